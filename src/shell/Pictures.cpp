/*
 * Loads pictures from the program's folder; a missing one gives a null pixmap.
 */
#include "shell/Pictures.h"

#include "platform/db/AppDir.h"

QPixmap LoadPicture(const QString &fileName)
{
    return QPixmap(AppPath(fileName));
}
