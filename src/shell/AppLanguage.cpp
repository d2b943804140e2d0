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

namespace {
// The few texts of Qt's file dialogs that Qt's own Chinese translations do
// not carry.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            if (qstrcmp(source, "Folder") == 0)
                return QStringLiteral("文件夹");
            if (qstrcmp(source, "Drive") == 0)
                return QStringLiteral("驱动器");
        }
        return QString();
    }
};
} // namespace

bool InstallChineseTranslations()
{
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    QCoreApplication::installTranslator(new MissingQtTexts(qApp));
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

void UseChineseSystemLocale()
{
    // LC_ALL would outrank these; it is only set where someone wants every
    // program in one language, which is theirs to choose.
    if (!qEnvironmentVariableIsEmpty("LC_ALL"))
        return;
    qputenv("LC_TIME", "zh_CN.UTF-8");
    qputenv("LC_NUMERIC", "zh_CN.UTF-8");
    qputenv("LC_MESSAGES", "zh_CN.UTF-8");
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
