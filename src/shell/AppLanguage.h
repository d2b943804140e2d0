#pragma once
// What the program sets up on the application object before its first
// window: Chinese for Qt's own texts (file dialogs, the context menus of text
// boxes, calendar pop-ups), the Chinese locale for dates and numbers whatever
// the system's locale is, and the program's icon for every window.
#include <QIcon>
#include <QString>

class QApplication;

// Loads Qt's own Chinese translations (qtbase_zh_CN) from Qt's translation
// folder, or from translations/ beside the program when they are shipped
// there, and installs them. False when they could not be found (Qt's texts
// then stay English; the program runs on).
bool InstallChineseTranslations();

// Makes zh_CN the default locale of every widget and formatting call.
void UseChineseLocale();

// Qt's own file dialogs format dates by the system locale, which Qt reads
// from the environment when the application object is made: this sets that
// locale to zh_CN for this process (and what it starts), before the
// application object exists. The system's settings are not touched.
void UseChineseSystemLocale();

// The program's icon in the sizes it is drawn in.
QIcon ProgramIcon();

// All of the above on the application object.
void PrepareApplication(QApplication &app);
