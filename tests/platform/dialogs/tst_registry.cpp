/*
 * Tests the registry of child windows kept inside an MDI area. SingletonChildWindow makes a named
 * window through a factory on the first request and raises the same window on later ones.
 * FindChildWindow looks a window up by that name. Closing by any route forgets the name at once
 * and frees the window when deferred deletions run. CloseAllChildWindows passes over windows that
 * refuse, and factories that fail are logged instead of shown. ShowMenuDialog runs a modal dialog
 * that is made anew each time, and PlacedFrame is plain geometry. init builds a fresh main window
 * whose area is registered through SetChildHost, and cleanup tears it down.
 */
#include <QtTest>

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

#include "TestSupport.h"
#include "platform/faults/Faults.h"
#include "platform/dialogs/WindowRegistry.h"

namespace {

// A child window that counts how often it was made.
int g_made = 0;

// Counts every factory call in g_made, so a test can tell a reused window from a new one.
QWidget *MakeChild(const QString &title)
{
    ++g_made;
    auto *w = new QWidget;
    w->setWindowTitle(title);
    return w;
}

// A child that refuses to close (as the tile page does).
class Stubborn : public QWidget {
protected:
    // Ignoring the close event leaves the window open, so close() on it returns without closing.
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

// deleteLater only schedules a deletion; delivering DeferredDelete events carries it out, and the
// three passes catch deletions that are queued while others run.
void FlushDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
    QMainWindow *m_main = nullptr;
    QMdiArea *m_area = nullptr;

    // Inside a QMdiArea a widget's parent is its QMdiSubWindow frame; qobject_cast gives null when
    // the widget is not inside one.
    QMdiSubWindow *frameOf(QWidget *w) const { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); }

private Q_SLOTS:
    void init()
    {
        g_made = 0;
        m_main = new QMainWindow;
        m_area = new QMdiArea(m_main);
        m_area->setObjectName(QStringLiteral("MDIClient"));
        m_main->setCentralWidget(m_area);
        m_main->resize(900, 600);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // Registers the area as the place for child windows; cleanup unregisters it only after the
        // main window, and the area with it, has been deleted.
        SetChildHost(m_area);
    }

    void cleanup()
    {
        // Deleting the main window takes the area and every subwindow with it; the flush then runs
        // any deleteLater still pending before the next test begins.
        delete m_main;
        FlushDeletes();
        SetChildHost(nullptr);
    }

    void childOpensOnceAndIsRaisedLater()
    {
        // The window gets the requested object name, which is the key the registry looks it up by.
        QWidget *a = SingletonChildWindow(QStringLiteral("sp_a_frm"), [] { return MakeChild(QStringLiteral("A")); });
        QVERIFY(a);
        QCOMPARE(a->objectName(), QStringLiteral("sp_a_frm"));
        QCOMPARE(frameOf(a)->mdiArea(), m_area);
        QWidget *b = SingletonChildWindow(QStringLiteral("sp_b_frm"), [] { return MakeChild(QStringLiteral("B")); });
        // Each new window becomes the active subwindow.
        QCOMPARE(m_area->activeSubWindow(), frameOf(b));

        // Minimising first means the repeated request has to restore the window as well as
        // activate it.
        frameOf(a)->showMinimized();
        QWidget *again = SingletonChildWindow(QStringLiteral("sp_a_frm"), [] { return MakeChild(QStringLiteral("A")); });
        QCOMPARE(again, a);
        // g_made is still 2, so the second request for sp_a_frm called no factory.
        QCOMPARE(g_made, 2);
        QCOMPARE(m_area->subWindowList().size(), 2);
        QCOMPARE(m_area->activeSubWindow(), frameOf(a));
        QVERIFY(!frameOf(a)->isMinimized());
        QCOMPARE(FindChildWindow(QStringLiteral("sp_a_frm")), a);
        // The template form returns the window cast to the given type.
        QCOMPARE(FindChildWindow<QWidget>(QStringLiteral("sp_b_frm")), b);
    }

    void closingFreesAndForgets_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("its frame's close box") << 0;
        QTest::newRow("its own exit command") << 1;
        QTest::newRow("close all child windows") << 2;
    }
    void closingFreesAndForgets()
    {
        QFETCH(int, how);
        const auto make = [] { return MakeChild(QStringLiteral("A")); };
        QPointer<QWidget> a = SingletonChildWindow(QStringLiteral("sp_a_frm"), make);
        QPointer<QMdiSubWindow> frame = frameOf(a);
        // The three routes are closing the MDI frame, closing the widget itself, and the close-all
        // call.
        if (how == 0)
            frame->close();
        else if (how == 1)
            a->close();
        else
            CloseAllChildWindows();
        // Forgotten at once, freed when the deferred deletions run.
        QVERIFY(!FindChildWindow(QStringLiteral("sp_a_frm")));
        FlushDeletes();
        QVERIFY(a.isNull());
        QVERIFY(frame.isNull());
        QVERIFY(m_area->subWindowList().isEmpty());

        QWidget *fresh = SingletonChildWindow(QStringLiteral("sp_a_frm"), make);
        QVERIFY(fresh);
        // The fresh window costs a second factory call, so the registry kept no pointer to the
        // freed one.
        QCOMPARE(g_made, 2);
        QCOMPARE(m_area->subWindowList().size(), 1);
    }

    void closeAllLeavesWindowsThatRefuse()
    {
        SingletonChildWindow(QStringLiteral("sp_a_frm"), [] { return MakeChild(QStringLiteral("A")); });
        // The refusing window sits between two ordinary ones, so close-all has to carry on past a
        // refusal.
        QWidget *stay = SingletonChildWindow(QStringLiteral("sp_stay_frm"), [] { return new Stubborn; });
        SingletonChildWindow(QStringLiteral("sp_b_frm"), [] { return MakeChild(QStringLiteral("B")); });
        CloseAllChildWindows();
        FlushDeletes();
        // Only the refusing window remains, still registered under its name.
        QCOMPARE(m_area->subWindowList().size(), 1);
        QCOMPARE(FindChildWindow(QStringLiteral("sp_stay_frm")), stay);
        QVERIFY(!FindChildWindow(QStringLiteral("sp_a_frm")));
        QVERIFY(!FindChildWindow(QStringLiteral("sp_b_frm")));
    }

    void failuresAreSwallowed_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("throws");
        QTest::newRow("child window, factory throws") << false << true;
        QTest::newRow("child window, factory gives nothing") << false << false;
        QTest::newRow("menu dialog, factory throws") << true << true;
        QTest::newRow("menu dialog, factory gives nothing") << true << false;
    }
    void failuresAreSwallowed()
    {
        QFETCH(bool, modal);
        QFETCH(bool, throws);
        QTemporaryDir logDir;
        Fault::SetLogFolder(logDir.path());
        MessageRecorder rec;
        // The two cases are a factory that throws and one that returns null; both must leave no
        // window, no registry entry and no message box.
        const WindowFactory bad = [throws]() -> QWidget * {
            if (throws)
                throw std::runtime_error("cannot open the window");
            return nullptr;
        };
        // Only SingletonChildWindow returns a window to check, which must be null; the menu dialog
        // is judged by the checks after it.
        if (modal)
            ShowMenuDialog(QStringLiteral("sp_bad_frm"), bad);
        else
            QVERIFY(!SingletonChildWindow(QStringLiteral("sp_bad_frm"), bad));
        QCOMPARE(rec.count(), 0);
        QVERIFY(!FindChildWindow(QStringLiteral("sp_bad_frm")));
        QVERIFY(m_area->subWindowList().isEmpty());
        // Only the failure goes to the fault log, with the window's name.
        QFile log(Fault::LogFilePath());
        const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        Fault::SetLogFolder(QString());
        // Only a throw reaches the log, with its message and the window's name; a null result
        // writes nothing.
        QCOMPARE(logged.contains(QStringLiteral("cannot open the window")), throws);
        QCOMPARE(logged.contains(QStringLiteral("sp_bad_frm")), throws);
        // The next request is served normally.
        QVERIFY(SingletonChildWindow(QStringLiteral("sp_bad_frm"), [] { return MakeChild(QStringLiteral("A")); }));
    }

    void menuDialogIsModalAndFreedEachTime()
    {
        int made = 0;
        QList<QPointer<QDialog>> shown;
        bool wasModal = false;
        QWidget *owner = nullptr;
        // Each call makes a new, parentless QDialog, so the owner seen later must have been set by
        // ShowMenuDialog.
        const auto make = [&made] {
            ++made;
            return new QDialog;
        };
        for (int round = 0; round < 2; ++round) {
            // The zero timer fires inside the modal loop that ShowMenuDialog runs, so the checks
            // see the dialog while it is up; reject then ends that loop.
            QTimer::singleShot(0, this, [&] {
                auto *dlg = FindChildWindow<QDialog>(QStringLiteral("sp_d_frm"));
                if (!dlg)
                    return;
                // The dialog must be the application's current modal widget, not merely visible.
                wasModal = QApplication::activeModalWidget() == dlg;
                owner = dlg->parentWidget();
                shown << dlg;
                dlg->reject();
            });
            ShowMenuDialog(QStringLiteral("sp_d_frm"), make);
            QCOMPARE(shown.size(), round + 1);
            QVERIFY(wasModal);
            QCOMPARE(owner, m_main);
            QVERIFY(shown.last().isNull()); // freed when the modal show returned
            QVERIFY(!FindChildWindow(QStringLiteral("sp_d_frm")));
        }
        // Two rounds mean two factory calls: unlike a child window, the dialog is never reused.
        QCOMPARE(made, 2);
        QVERIFY(m_area->subWindowList().isEmpty());
    }

    void placedFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("around");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("placed");
        // A picker of 1266×668 inside a frame of 8-pixel borders and a 28-pixel
        // title bar, on 1366×768 above a 40-pixel taskbar: centred on the
        // whole screen its frame would end at 749, under the taskbar.
        const QRect aboveTaskbar(0, 0, 1366, 728);
        // Centred in the 1366×728 area: x = (1366 − 1282) / 2 = 42 and y = (728 − 704) / 2 = 12,
        // so the frame ends at 716.
        QTest::newRow("picker above a taskbar") << QSize(1282, 704) << aboveTaskbar << aboveTaskbar
                                                << QRect(42, 12, 1282, 704);
        // The area starts at x 48: x = 48 + (1318 − 1282) / 2 = 66 and y = (768 − 704) / 2 = 32.
        QTest::newRow("picker beside a taskbar on the left")
            << QSize(1282, 704) << QRect(48, 0, 1318, 768) << QRect(48, 0, 1318, 768) << QRect(66, 32, 1282, 704);
        // On the second screen x = 1366 + (1920 − 800) / 2 = 1926 and y = (1040 − 600) / 2 = 220.
        QTest::newRow("on a second screen") << QSize(800, 600) << QRect(1366, 0, 1920, 1040)
                                            << QRect(1366, 0, 1920, 1040) << QRect(1926, 220, 800, 600);
        // Centring on the window gives x = (1366 − 400) / 2 = 483 and y = 400 + (600 − 300) / 2 =
        // 550; the bottom at 850 passes the area's 728, so y moves up to 728 − 300 = 428.
        QTest::newRow("centred on a window low on the screen: up to the taskbar")
            << QSize(400, 300) << QRect(0, 400, 1366, 600) << aboveTaskbar << QRect(483, 428, 400, 300);
        // Centring gives x = −900 + (1000 − 400) / 2 = −600, which is pulled in to the area's left
        // edge at 0; y = 100 + (400 − 300) / 2 = 150 already fits.
        QTest::newRow("centred on a window off the left edge")
            << QSize(400, 300) << QRect(-900, 100, 1000, 400) << aboveTaskbar << QRect(0, 150, 400, 300);
        // Centring would give x = (1366 − 1500) / 2 = −67, off the area, so a frame wider and
        // taller than the area goes to its top left corner.
        QTest::newRow("larger than the area: at its top left") << QSize(1500, 800) << aboveTaskbar << aboveTaskbar
                                                               << QRect(0, 0, 1500, 800);
    }

    // A window's frame goes centred where it is asked and inside the
    // screen's available area.
    void placedFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, around);
        QFETCH(QRect, area);
        QFETCH(QRect, placed);
        // PlacedFrame takes only sizes and rectangles, so the placement is checked without any
        // window or screen.
        QCOMPARE(PlacedFrame(frame, around, area), placed);
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
