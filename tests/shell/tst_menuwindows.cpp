// Every window that is built must open from its main-menu entry: the child
// windows inside the main window's area, the menu dialogs modally.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QtTest>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "documents/KindDefinition.h"
#include "shell/RegisterWindows.h"
#include "platform/dialogs/WindowRegistry.h"
#include "shell/sp_mainmenu.h"

// Checks that each built window opens from its main-menu entry. initTestCase builds one shared
// main window with an MDI area, the menu bar and its gating. The data function lists the fixed
// handler names plus the list, detail and summary handlers of every kind marked built.
// opensFromTheMenu triggers each handler's action, closing a modal dialog from a timer, or finding
// the child window by form name and closing it so the next row starts with an empty area.
class TestMenuWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Owned here and deleted in cleanupTestCase; the area and the menu bar are its children and go
    // with it.
    QMainWindow *m_main = nullptr;
    QMenuBar *m_bar = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 1};
        RegisterAllWindows();
        m_main = new QMainWindow;
        auto *area = new QMdiArea(m_main);
        area->setObjectName(QStringLiteral("MDIClient"));
        m_main->setCentralWidget(area);
        m_bar = BuildMainMenu(m_main);
        GateMainMenu(m_bar);
        m_main->resize(1100, 750);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanupTestCase()
    {
        // Child windows are closed first, while the main window holding their area still exists;
        // the app folder is released last.
        CloseAllChildWindows();
        delete m_main;
        m_app.reset();
    }

    void opensFromTheMenu_data()
    {
        QTest::addColumn<QString>("handler");
        // The entries whose windows are built; each must be on the menu.
        QStringList built{
            QStringLiteral("N300"), QStringLiteral("N301"), QStringLiteral("N302"), QStringLiteral("N305"),
            QStringLiteral("N306"), QStringLiteral("N307"), QStringLiteral("N308"), QStringLiteral("N309"),
            QStringLiteral("N310"), QStringLiteral("N312"), QStringLiteral("N313"), QStringLiteral("N316"),
            QStringLiteral("N807"), QStringLiteral("N646"), QStringLiteral("N647"), QStringLiteral("N648"),
            QStringLiteral("N311"), QStringLiteral("N314"),
            QStringLiteral("N415"), QStringLiteral("N416"), QStringLiteral("N417"), QStringLiteral("N418"),
            QStringLiteral("N419"),
            QStringLiteral("N543"), QStringLiteral("N544"), QStringLiteral("N503"), QStringLiteral("N504"),
            QStringLiteral("N508"), QStringLiteral("N509"),
            QStringLiteral("N706"), QStringLiteral("N707"), QStringLiteral("N708"), QStringLiteral("N709"),
            QStringLiteral("N710"), QStringLiteral("N711"), QStringLiteral("N712"), QStringLiteral("N713"),
        };
        // Every document kind whose windows are built: its list and its reports.
        int kinds = 0;
        for (const KindDefinition &definition : AllKindDefinitions()) {
            if (!definition.windows.built)
                continue;
            ++kinds;
            // Each built kind adds three rows: the 37 fixed names and at least three kinds give at
            // least 46 rows.
            built << definition.listHandler << definition.detailHandler << definition.summaryHandler;
        }
        QVERIFY(kinds >= 3); // requisitions, orders and receipts at least
        for (const QString &h : built)
            QTest::newRow(qPrintable(h)) << h;
    }

    void opensFromTheMenu()
    {
        QFETCH(QString, handler);
        const MainMenuEntry *entry = FindMainMenuEntry(handler);
        QVERIFY(entry);
        QVERIFY2(MenuEntryAvailable(handler), "entry has no window");
        // The action must be on the real bar, found by an object name equal to the handler, and
        // left enabled by the gating.
        auto *action = m_bar->findChild<QAction *>(handler);
        QVERIFY(action);
        QVERIFY(action->isEnabled());

        MessageRecorder rec;
        QString modalName;
        if (entry->kind == MainMenuEntry::Modal) {
            // Armed before trigger, because a modal entry's trigger does not return until its
            // dialog closes. The timer therefore fires inside the dialog's own loop, records its
            // object name and closes it. If no modal widget is up then, modalName stays empty and
            // the compare below fails.
            QTimer::singleShot(50, [&modalName] {
                if (QWidget *w = QApplication::activeModalWidget()) {
                    modalName = w->objectName();
                    w->close();
                }
            });
        }
        action->trigger();
        if (entry->kind == MainMenuEntry::Modal) {
            QCOMPARE(modalName, entry->formName);
        } else {
            QWidget *w = FindChildWindow(entry->formName);
            QVERIFY2(w, qPrintable(entry->formName));
            QCOMPARE(w->objectName(), entry->formName);
            action->trigger(); // the second use raises the same window
            QCOMPARE(FindChildWindow(entry->formName), w);
            CloseAllChildWindows();
            // Closing can finish only after later events, so the lookup is retried until the
            // window is gone, leaving the area empty for the next row.
            QTRY_VERIFY(!FindChildWindow(entry->formName));
        }
        // No message may have been shown while the entry opened and closed.
        QCOMPARE(rec.texts(), QStringList());
    }
};

QTEST_MAIN(TestMenuWindows)
#include "tst_menuwindows.moc"
