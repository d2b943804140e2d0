#include <QtTest>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "platform/report/TfrReport.h"
#include "platform/dialogs/WindowRegistry.h"
#include "shell/sp_aab.h"
#include "shell/sp_main.h"
#include "shell/sp_zjm.h"

// The main window after a login: clock, connection watchdog and its reconnect
// prompt, closing the child windows, the report company name.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<Tsp_main_frm> m_main;

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_main = std::make_unique<Tsp_main_frm>();
    }

    void cleanup()
    {
        m_main.reset();
        m_app.reset();
    }

    void designedState()
    {
        QCOMPARE(m_main->objectName(), QStringLiteral("sp_main_frm"));
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Velmora软件"));
        QCOMPARE(sp_main_frm, m_main.get());
        QCOMPARE(m_main->Timer1->interval(), 1000);
        QCOMPARE(m_main->Timer2->interval(), 30000);
        QVERIFY(m_main->Timer1->isActive() && m_main->Timer2->isActive());
        QCOMPARE(m_main->MainShown, QStringLiteral("N"));
        QVERIFY(!m_main->RestartFlag);
        QCOMPARE(m_main->StatusText(0), QStringLiteral("公司名称:"));
        QCOMPARE(m_main->StatusText(1), QStringLiteral("服务器:"));
        QVERIFY(m_main->windowState() & Qt::WindowMaximized);
    }

    void clockShowsDateAndTime24Hours()
    {
        m_main->Timer1Timer();
        const QString text = m_main->StatusText(3);
        QVERIFY(text.startsWith(QStringLiteral("当前日期:")));
        const QDateTime shown = QDateTime::fromString(text.mid(5), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(shown.isValid(), qPrintable(text));
        QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 2);
    }

    void watchdogWaitsForTheMainWindow()
    {
        QVERIFY(QFile::rename(m_app->dbPath(), m_app->dbPath() + QStringLiteral(".away")));
        m_main->Timer2Timer(); // not shown yet: nothing happens
        QVERIFY(!sp_aab_frm);
        QVERIFY(m_main->Timer2->isActive());
        QVERIFY(QFile::rename(m_app->dbPath() + QStringLiteral(".away"), m_app->dbPath()));
    }

    // The database file goes away while the program runs: the prompt comes
    // once (the watchdog is off while it is open), "连接&O" fails while the
    // file is missing and resumes the watchdog once it is back.
    void watchdogPromptsOnceAndReconnects()
    {
        MessageRecorder rec;
        m_main->show();
        QCOMPARE(m_main->MainShown, QStringLiteral("Y"));
        m_main->Timer2->setInterval(20);
        m_main->Timer2->start();
        QTest::qWait(60);
        QVERIFY(!sp_aab_frm); // a good connection shows nothing

        const QString away = m_app->dbPath() + QStringLiteral(".away");
        QVERIFY(QFile::rename(m_app->dbPath(), away));

        QVector<Tsp_aab_frm *> prompts;
        QStringList messagesWhileMissing;
        bool timerOffInPrompt = false;
        QElapsedTimer clock;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *prompt = qobject_cast<Tsp_aab_frm *>(QApplication::activeModalWidget());
            if (!prompt)
                return;
            if (!prompts.contains(prompt)) {
                prompts << prompt;
                clock.start();
                return;
            }
            if (clock.elapsed() < 150) // several watchdog periods with the prompt open
                return;
            timerOffInPrompt = !m_main->Timer2->isActive();
            if (messagesWhileMissing.isEmpty()) {
                prompt->SpeedButton1->click(); // file still missing
                messagesWhileMissing = rec.texts();
                QFile::rename(away, m_app->dbPath());
                return;
            }
            prompt->SpeedButton1->click();
        });
        poll.start();
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.isEmpty() && !QApplication::activeModalWidget(), 5000);
        QTest::qWait(100); // more watchdog periods with the database back
        poll.stop();

        QCOMPARE(prompts.size(), 1);
        QVERIFY(timerOffInPrompt);
        QCOMPARE(messagesWhileMissing, QStringList{QStringLiteral("数据库连接失败!")});
        QCOMPARE(rec.count(), 1);
        QVERIFY(!sp_aab_frm);
        QVERIFY(m_main->Timer2->isActive());
        QVERIFY(Db::IsOpen());
        QVERIFY(m_main->ProbeConnection());
    }

    void promptIgnoresEscape()
    {
        Tsp_aab_frm prompt(m_main.get());
        prompt.show();
        QTest::keyClick(&prompt, Qt::Key_Escape);
        QVERIFY(prompt.isVisible());
        QCOMPARE(prompt.windowTitle(), QStringLiteral("提示信息"));
    }

    void closeAllChildWindowsKeepsTheTilePage()
    {
        m_main->show();
        QVERIFY(FindChildWindow(QStringLiteral("sp_zjm_frm")));
        for (const char *name : {"sp_test_a", "sp_test_b"})
            QVERIFY(SingletonChildWindow(QString::fromLatin1(name), [] { return new QWidget; }));
        QCOMPARE(m_main->MDIClient->subWindowList().size(), 3);
        m_main->N4Click();
        QTRY_COMPARE(m_main->MDIClient->subWindowList().size(), 1);
        QVERIFY(FindChildWindow(QStringLiteral("sp_zjm_frm")));
        QVERIFY(!FindChildWindow(QStringLiteral("sp_test_a")));
    }

    void activationKeepsTheUsersWindowInFront()
    {
        m_main->show();
        m_main->activateWindow();
        QTRY_VERIFY(m_main->isActiveWindow());
        QWidget *work = SingletonChildWindow(QStringLiteral("sp_test_a"), [] { return new QWidget; });
        QVERIFY(work);
        QCOMPARE(m_main->MDIClient->activeSubWindow()->widget(), work);
        // A modal dialog comes and goes: the main window is activated again.
        {
            QDialog dialog(m_main.get());
            dialog.show();
            dialog.activateWindow();
            QTRY_VERIFY(dialog.isActiveWindow());
        }
        m_main->activateWindow();
        QTRY_VERIFY(m_main->isActiveWindow());
        QCOMPARE(m_main->MDIClient->activeSubWindow()->widget(), work);
        QVERIFY(FindChildWindow(QStringLiteral("sp_zjm_frm")));
    }

    void reportGetsTheCompanyName()
    {
        CurrentCompany.CompanyName = QStringLiteral("青岛某某商贸有限公司");
        TfrReport report;
        TfrObject memo;
        memo.name = QStringLiteral("Memo100");
        report.reportTemplate().objects << memo;
        m_main->SetReportCompanyName(&report);
        QCOMPARE(report.FindObject(QStringLiteral("Memo100"))->Text(), CurrentCompany.CompanyName);
        m_main->SetReportCompanyName(nullptr); // never fails
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
