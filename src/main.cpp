/*
 * Sets the Chinese locale before the application exists, then runs it.
 */
#include <QApplication>

#include "shell/AppLanguage.h"
#include "shell/Startup.h"

int main(int argc, char *argv[])
{
    UseChineseSystemLocale();
    QApplication app(argc, argv);
    return RunProgram(app);
}
