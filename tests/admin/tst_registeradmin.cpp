/*
 * Checks that the administration entries of the main menu are registered and open their windows.
 * initTestCase registers the handlers once for the whole run, and each test gets a fresh folder
 * and main window with operator "00000" logged in. Child windows open once, inside an MDI
 * subwindow, and a second dispatch returns the same window. Dialogs open modally and are answered
 * by WhenShown. The backup tile's save dialog is answered by a responder that cancels. cleanup
 * closes child windows and runs deferred deletions before the main window and folder go.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "AdminTestHelpers.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/WindowRegistry.h"
#include "admin/sp_gsxxsz.h"
#include "shell/sp_main.h"
#include "shell/sp_mainmenu.h"
#include "admin/sp_mmxg.h"
#include "admin/sp_qxsz.h"
#include "admin/sp_sjqk.h"
#include "admin/sp_xtcssz.h"
#include "shell/sp_zjm.h"

// Called once, in initTestCase; the handlers it registers are the ones the tests dispatch.
void RegisterAdminWindows();

// The administration entries of the main menu and their tiles open their
// windows.
class TestRegisterAdmin : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<Tsp_main_frm> m_main;

private Q_SLOTS:
    void initTestCase()
    {
        // Once per run, not in init: the registrations outlive each test's folder and main window.
        RegisterAdminWindows();
    }

    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_main = std::make_unique<Tsp_main_frm>();
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    }

    void cleanup()
    {
        CloseAllChildWindows();
        // Windows closed with deleteLater are destroyed now, while the main window and the
        // database folder still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_main.reset();
        m_app.reset();
    }

    void everyEntryIsAvailable_data()
    {
        QTest::addColumn<QString>("handler");
        // N804 to N806 are only checked for availability here.
        for (const char *h : {"N800", "N801", "N802", "N803", "N804", "N805", "N806", "N901"})
            QTest::newRow(h) << QString::fromLatin1(h);
    }
    void everyEntryIsAvailable()
    {
        QFETCH(QString, handler);
        QVERIFY(MenuEntryAvailable(handler));
    }

    void childWindowsOpenOnce_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("formName");
        QTest::newRow("数据清空设置") << "N800" << "sp_sjqk_frm";
        QTest::newRow("公司信息设置") << "N801" << "sp_gsxxsz_frm";
        QTest::newRow("权限设置") << "N803" << "sp_qxsz_frm";
    }
    void childWindowsOpenOnce()
    {
        QFETCH(QString, handler);
        QFETCH(QString, formName);
        DispatchMenuEntry(handler);
        QWidget *first = FindChildWindow(formName);
        QVERIFY(first);
        QCOMPARE(first->objectName(), formName);
        QVERIFY(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
        // The second dispatch must bring back the same window rather than open another.
        DispatchMenuEntry(handler);
        QCOMPARE(FindChildWindow(formName), first);
    }

    void dialogsOpenModally_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("系统初始设置") << "N802";
        QTest::newRow("修改密码") << "N901";
    }
    void dialogsOpenModally()
    {
        QFETCH(QString, handler);
        QString seen;
        // Both responders are set; only the dialog the handler opens fires, and rejecting it lets
        // the modal call return.
        WhenShown<Tsp_xtcssz_frm> settings([&](Tsp_xtcssz_frm *d) {
            seen = d->objectName() + QLatin1Char(':') + d->Edit1->text();
            d->reject();
        });
        WhenShown<Tsp_mmxg_frm> password([&](Tsp_mmxg_frm *d) {
            seen = d->objectName() + QLatin1Char(':') + d->Edit4->text();
            d->reject();
        });
        DispatchMenuEntry(handler);
        // N802's Edit1 shows "2", and N901's Edit4 shows the code of operator "00000" set in init.
        QCOMPARE(seen, handler == QLatin1String("N802") ? QStringLiteral("sp_xtcssz_frm:2")
                                                          : QStringLiteral("sp_mmxg_frm:00000"));
    }

    void backupFromItsTile()
    {
        Tsp_zjm_frm *tiles = ShowTilePage();
        QVERIFY(tiles);
        auto *tile = tiles->findChild<QLabel *>(QStringLiteral("Label805"));
        QVERIFY(tile);
        QString title;
        // A default SaveResult stands for a cancelled dialog; the responder is reset right after
        // the click, so it never reaches another test.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            title = r.title;
            return FileDlg::SaveResult{}; // cancelled
        });
        MessageRecorder rec;
        QTest::mouseClick(tile, Qt::LeftButton);
        FileDlg::SetSaveResponder(nullptr);
        QCOMPARE(title, QStringLiteral("备份数据库"));
        // Cancelling the save dialog shows no message at all.
        QCOMPARE(rec.count(), 0);
    }
};

QTEST_MAIN(TestRegisterAdmin)
#include "tst_registeradmin.moc"
