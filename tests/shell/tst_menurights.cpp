// Every gated menu entry checks its right where it runs: reached without the
// right (a tile, a direct call, an action that was never greyed), it opens
// nothing, asks nothing and changes nothing; with the right it does its work.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "platform/dialogs/FileDialogs.h"
#include "shell/RegisterWindows.h"
#include "platform/dialogs/WindowRegistry.h"
#include "admin/sp_bfsjk.h"
#include "shell/sp_mainmenu.h"

namespace {

// What an entry did when it ran: windows, dialogs, messages, file dialogs.
struct Effects {
    // Object names of the widgets inside the child host's sub-windows once the entry has run, read
    // before they are closed.
    QStringList childWindows;
    QStringList modalDialogs;
    QStringList messages;
    int fileDialogs = 0;
    // True when the entry left a trace of any of the four kinds; a refused entry must make this
    // false.
    bool any() const
    {
        return !childWindows.isEmpty() || !modalDialogs.isEmpty() || !messages.isEmpty() || fileDialogs > 0;
    }
};

// Runs one entry through DispatchMenuEntry and records what it did. File dialogs are answered by
// responders that count them and return an empty result. Messages are recorded, with No as the
// default answer. A modal dialog is caught by a 20 ms poll, which notes it and closes it.
// Afterwards it clears the responders, closes every child window and flushes deferred deletes, so
// the next run starts from an empty host.
Effects Run(const QString &handler)
{
    Effects e;
    // The responders capture e by reference, so they are reset to null before e leaves scope.
    FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &) {
        ++e.fileDialogs;
        return FileDlg::SaveResult{};
    });
    FileDlg::SetOpenResponder([&](const FileDlg::OpenRequest &) {
        ++e.fileDialogs;
        return FileDlg::SaveResult{};
    });
    MessageRecorder rec;
    rec.setDefaultAnswer(false); // a question asked is an effect; No keeps it harmless
    // A modal dialog the entry opens is noted and closed.
    QTimer closer;
    closer.setInterval(20);
    // The poll fires from inside the modal loop of a dialog the entry opens, so DispatchMenuEntry
    // can return instead of blocking the test.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            e.modalDialogs << w->objectName();
            w->close();
        }
    });
    closer.start();
    DispatchMenuEntry(handler);
    closer.stop();
    // When there is no child host, no child windows are recorded.
    if (ChildHost())
        for (QMdiSubWindow *sub : ChildHost()->subWindowList())
            if (sub->widget())
                e.childWindows << sub->widget()->objectName();
    e.messages = rec.texts();
    FileDlg::SetSaveResponder(nullptr);
    FileDlg::SetOpenResponder(nullptr);
    // Windows are closed and their deferred deletes run here, so one row's windows never show up
    // in the next row's effects.
    CloseAllChildWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return e;
}

} // namespace

class TestMenuRights : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Created in initTestCase and deleted in cleanupTestCase.
    QMainWindow *m_main = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 1};
        DatabaseProgressDialog::TimerInterval = 1;
        RegisterAllWindows();
        m_main = new QMainWindow;
        auto *area = new QMdiArea(m_main);
        m_main->setCentralWidget(area);
        // Gives the bare window the menu bar whose actions greyedExactlyWhereRefused looks up by
        // handler name.
        BuildMainMenu(m_main);
        m_main->resize(1100, 750);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanupTestCase()
    {
        CurrentOperator = Tsp_user{};
        CloseAllChildWindows();
        delete m_main;
        m_app.reset();
    }

    void everyGatedEntryChecksItsRight_data()
    {
        QTest::addColumn<QString>("handler");
        // Every entry with a permission code is counted, but only those MenuEntryAvailable accepts
        // become rows. The total of 142 makes adding or ungating an entry fail here.
        int gated = 0;
        for (const MainMenuEntry &e : MainMenuEntries()) {
            if (e.permissionCode.isEmpty())
                continue;
            ++gated;
            if (MenuEntryAvailable(e.handlerName))
                QTest::newRow(qPrintable(e.handlerName + QLatin1Char(' ') + e.caption)) << e.handlerName;
        }
        QCOMPARE(gated, 142);
    }
    void everyGatedEntryChecksItsRight()
    {
        QFETCH(QString, handler);
        const MainMenuEntry *entry = FindMainMenuEntry(handler);
        QVERIFY(entry);
        const QString code = entry->permissionCode;
        // The row count of sp_czrzb before the refused run; a refused call must leave it
        // unchanged.
        const int logRows = Db::Scalar(QStringLiteral("select count(*) from sp_czrzb")).toInt();

        // Every other right, but not this one.
        CurrentOperator = Tsp_user{QStringLiteral("001"), QStringLiteral("张三"), code + QStringLiteral("_1/")};
        // The rights string holds only this entry's code with the suffix _1, which must read as
        // refused; the same code with _2 below must read as granted.
        QVERIFY(!MenuEntryAllowed(handler));
        const Effects refused = Run(handler);
        QVERIFY2(!refused.any(), qPrintable(QStringLiteral("windows %1, dialogs %2, messages %3, file dialogs %4")
                                                .arg(refused.childWindows.join(','), refused.modalDialogs.join(','),
                                                     refused.messages.join(','))
                                                .arg(refused.fileDialogs)));
        QVERIFY(Db::IsOpen());
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_czrzb")).toInt(), logRows);

        // With the right, the same call does its work.
        CurrentOperator = Tsp_user{QStringLiteral("001"), QStringLiteral("张三"), code + QStringLiteral("_2/")};
        QVERIFY(MenuEntryAllowed(handler));
        const Effects allowed = Run(handler);
        QVERIFY(allowed.any());
        // For an entry that opens a child window, exactly its own form must be open, and nothing
        // else.
        if (entry->kind == MainMenuEntry::Child)
            QCOMPARE(allowed.childWindows, QStringList{entry->formName});
        QVERIFY(Db::IsOpen());
    }

    // The greying of the menu and the refusal of the dispatch are one test.
    void greyedExactlyWhereRefused()
    {
        CurrentOperator = Tsp_user{QStringLiteral("001"), QStringLiteral("张三"),
                                   QStringLiteral("03a1z_2/03a2z_1/09a1z_1/09a4z_2/")};
        // Greys the actions from the mixed rights just set, so each action's enabled state can be
        // compared with MenuEntryAllowed.
        GateMainMenu(m_main->menuBar());
        for (const MainMenuEntry &e : MainMenuEntries()) {
            auto *action = m_main->menuBar()->findChild<QAction *>(e.handlerName);
            QVERIFY(action);
            // Entries that are not available are skipped, so their actions are not compared.
            if (MenuEntryAvailable(e.handlerName))
                QCOMPARE(action->isEnabled(), MenuEntryAllowed(e.handlerName));
        }
        QVERIFY(MenuEntryAllowed(QStringLiteral("N300")));
        QVERIFY(!MenuEntryAllowed(QStringLiteral("N301")));
        QVERIFY(!MenuEntryAllowed(QStringLiteral("N800")));
        QVERIFY(MenuEntryAllowed(QStringLiteral("N803")));
        // N43 has no permission code, so it is allowed even though it is absent from the rights
        // string.
        QVERIFY(MenuEntryAllowed(QStringLiteral("N43"))); // ungated
        // The administrator, whose rights string is empty, is allowed N800, which the mixed rights
        // above refused.
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        QVERIFY(MenuEntryAllowed(QStringLiteral("N800")));
    }
};

QTEST_MAIN(TestMenuRights)
#include "tst_menurights.moc"
