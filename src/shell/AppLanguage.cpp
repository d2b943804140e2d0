#include "shell/AppLanguage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/db/AppDir.h"

static void InitIconResources()
{
    // The icons live in this static library's resources: make sure they are
    // linked and registered.
    Q_INIT_RESOURCE(shell_icons);
}

bool InstallChineseTranslations()
{
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    auto *translator = new QTranslator(qApp);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QStringList folders{AppPath(QStringLiteral("translations")),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString &folder : folders) {
        if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
            && QCoreApplication::installTranslator(translator)) {
            installed = translator;
            return true;
        }
    }
    delete translator;
    return false;
}

void UseChineseLocale()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

QIcon ProgramIcon()
{
    InitIconResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/sp_app_%1.png").arg(size), QSize(size, size));
    return icon;
}

void PrepareApplication(QApplication &app)
{
    UseChineseLocale();
    InstallChineseTranslations();
    app.setWindowIcon(ProgramIcon());
}
