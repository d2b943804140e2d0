/*
 * Calls FormShow after the base show handling, only for showings the program makes.
 */
#include "platform/dialogs/FormDialog.h"

#include <QShowEvent>

void FormDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}
