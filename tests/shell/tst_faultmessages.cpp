// No database or driver text reaches the user: every window, opened on a
// database whose tables are gone, shows only sentences of its own, and the
// technical detail lands in the fault log in the program's folder.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QtTest>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/faults/Faults.h"
#include "platform/dialogs/FileDialogs.h"
#include "shell/RegisterWindows.h"
#include "platform/dialogs/WindowRegistry.h"
#include "admin/sp_gsxxsz.h"
#include "shell/sp_mainmenu.h"
#include "admin/sp_qxsz.h"
#include "admin/sp_sjqk.h"

namespace {

// Two English words in a row: a driver's sentence ("no such table",
// "database is locked"), never one of the program's messages.
bool LooksTechnical(const QString &text)
{
    // Two runs of two or more Latin letters, joined by spaces or colons, match; "no such table"
    // matches at "no such". Fault::IsTechnical catches driver texts the pattern misses. The
    // expression is static, so it is compiled once.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}[ :]+[A-Za-z]{2,}"));
    return words.match(text).hasMatch() || Fault::IsTechnical(text);
}

// The whole log is read, or an empty string if it cannot be opened. A missing log therefore fails
// the later contains() check.
QString LogText()
{
    QFile f(Fault::LogFilePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestFaultMessages : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    QMainWindow *m_main = nullptr;

    // sp_xtbb is left in place, while every other table is dropped. Each window's first read then
    // fails, and Db::Change must not report an error for any drop.
    void DropAllTables()
    {
        for (const QString &table : Db::TableNames())
            if (table != QLatin1String("sp_xtbb"))
                QVERIFY(Db::Change(QStringLiteral("drop table ") + table) >= 0);
    }

private Q_SLOTS:
    // One main window, with its MDI area and menu, serves the whole run. The windows that menu
    // entries open are closed after each entry and each test.
    void initTestCase()
    {
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 1};
        RegisterAllWindows();
        m_main = new QMainWindow;
        m_main->setCentralWidget(new QMdiArea(m_main));
        BuildMainMenu(m_main);
        m_main->resize(1100, 750);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    // A fresh folder for every test means tables dropped or sabotaged in one test are back for the
    // next.
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    }

    // Deferred deletes are delivered so closed windows are really gone before their folder is
    // removed.
    void cleanup()
    {
        CloseAllChildWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
    }

    void cleanupTestCase()
    {
        delete m_main;
        CurrentOperator = Tsp_user{};
    }

    void everyWindowKeepsDriverTextsToItself()
    {
        DropAllTables();
        QStringList leaked;
        int failures = 0;
        // Every file request gets an empty result, so no real file dialog appears. Both responders
        // are cleared after the loop.
        FileDlg::SetSaveResponder([](const FileDlg::SaveRequest &) { return FileDlg::SaveResult{}; });
        FileDlg::SetOpenResponder([](const FileDlg::OpenRequest &) { return FileDlg::SaveResult{}; });
        for (const MainMenuEntry &e : MainMenuEntries()) {
            if (e.kind == MainMenuEntry::Special || !MenuEntryAvailable(e.handlerName))
                continue;
            MessageRecorder rec;
            rec.setDefaultAnswer(false);
            // Every 20 ms the active modal dialog is closed, so an entry that opens one cannot
            // stop the loop.
            QTimer closer;
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout, [] {
                if (QWidget *w = QApplication::activeModalWidget())
                    w->close();
            });
            closer.start();
            DispatchMenuEntry(e.handlerName);
            closer.stop();
            QCoreApplication::processEvents();
            // Every recorded message counts as a failure the window met. Those that look technical
            // are listed with the handler that produced them.
            for (const QString &text : rec.texts()) {
                ++failures;
                if (LooksTechnical(text))
                    leaked << e.handlerName + QStringLiteral(": ") + text;
            }
            CloseAllChildWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        FileDlg::SetSaveResponder(nullptr);
        FileDlg::SetOpenResponder(nullptr);
        QCOMPARE(leaked, QStringList());
        // More than ten messages in all shows the dropped tables were actually reached. The driver
        // text itself must be found in the log instead.
        QVERIFY2(failures > 10, "the windows met no failure at all");
        QVERIFY(LogText().contains(QStringLiteral("no such table")));
        QCOMPARE(QFileInfo(Fault::LogFilePath()).absolutePath(), QFileInfo(m_app->path()).absoluteFilePath());
    }

    // Where a window's list cannot be read or a row cannot be written, it
    // says so in its own words.
    void windowsNameWhatFailed_data()
    {
        // sabotage holds SQL statements separated by '|'. For "company delete", a row is added and
        // then a trigger aborts any delete, so the list reads and only the delete fails.
        QTest::addColumn<QString>("sabotage");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        QTest::newRow("company list") << "drop table sp_gsxxb" << "companies" << "读取数据时出现错误!";
        QTest::newRow("company delete")
            << "insert into sp_gsxxb (gsmc) values ('甲')|"
               "create trigger t before delete on sp_gsxxb begin select raise(abort, 'no delete'); end"
            << "company delete" << "删除数据时出现错误!";
        QTest::newRow("operators") << "drop table sp_czyb" << "permissions" << "读取数据时出现错误!";
        QTest::newRow("clearing catalogue") << "drop table sp_sjqkb" << "data clearing" << "读取数据时出现错误!";
    }
    void windowsNameWhatFailed()
    {
        QFETCH(QString, sabotage);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        for (const QString &sql : sabotage.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            QVERIFY2(Db::Change(sql) >= 0, qPrintable(sql));
        MessageRecorder rec;
        // The "compan" prefix covers both company rows. Clearing before the delete drops the
        // list's own messages, so only the delete's texts are checked.
        if (command.startsWith(QLatin1String("compan"))) {
            Tsp_gsxxsz_frm window;
            window.show();
            if (command == QLatin1String("company delete")) {
                rec.clear();
                window.SpeedButton4Click();
            }
        } else if (command == QLatin1String("permissions")) {
            Tsp_qxsz_frm window;
            window.show();
        } else {
            Tsp_sjqk_frm window;
            window.show();
        }
        // The last message must be the expected sentence, and no recorded text may look technical.
        QCOMPARE(rec.last(), expected);
        QVERIFY(!LooksTechnical(rec.texts().join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestFaultMessages)
#include "tst_faultmessages.moc"
