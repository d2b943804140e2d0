#include <QtTest>

#include "TestSupport.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "shell/Startup.h"

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingDatabaseEndsWithMessage()
    {
        QTemporaryDir dir;
        SetAppDir(dir.path());
        MessageRecorder rec;
        QCOMPARE(RunProgram(*qApp), 1);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("系统启动时异常!")});
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("sp_data.pdb"))));
        SetAppDir(QString());
    }

    void opensTheDatabaseAndShowsTheMainWindow()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        MessageRecorder rec;
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("sp_main_frm") && w->isVisible()) {
                    QVERIFY(Db::IsOpen());
                    w->close();
                }
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QCOMPARE(rec.count(), 0);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
