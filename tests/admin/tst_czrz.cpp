/*
 * Tests the operation log window and its search dialog against a fresh application directory that
 * each test rebuilds in init, so row ids start at 1 and follow insert order. Rows go straight into
 * sp_czrzb through AddRow, and the window's dataset is read back with Ids to compare ids in
 * display order, newest first. The tests cover the first load of 100 rows and the full reload,
 * buttons and handlers gated by the operator's rights, every search box and date bound, the
 * dialog's defaults and key handling, a failing query, the saved grid layout, and opening through
 * the menu.
 */
#include <QtTest>

#include "shell/RegisterWindows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "platform/dialogs/WindowRegistry.h"
#include "admin/sp_czrz.h"
#include "admin/sp_czrzfind.h"
#include "shell/sp_main.h"
#include "shell/sp_mainmenu.h"

// The operation log window and its search dialog.
class TestOperationLogWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

    // Binds all six values as parameters and counts as success only when exactly one row was
    // inserted, so a failed insert stops the calling QVERIFY.
    static bool AddRow(const QString &when, const QString &code, const QString &name, const QString &what,
                       const QString &host, const QString &ip)
    {
        return Db::Change(QStringLiteral("insert into sp_czrzb (czrq, czybh, czyxm, nrms, jsjmc, ipdz) "
                                         "values (?, ?, ?, ?, ?, ?)"),
                          {when, code, name, what, host, ip})
               == 1;
    }

    // Reads the id column row by row in the dataset's own order, so comparisons also check the
    // sort order, newest first.
    static QList<int> Ids(const DataSet *ds)
    {
        QList<int> ids;
        for (int r = 0; r < ds->recordCount(); ++r)
            ids << ds->valueAt(r, QStringLiteral("id")).toInt();
        return ids;
    }

    // Inserts ids 1 to 4. The times sit on day edges (23:59:59 on 03-01, 00:00:00 on 03-02) to
    // check that date bounds include whole days. Code "0011" checks that a code search for "001"
    // does not match a prefix.
    void fourRows()
    {
        QVERIFY(AddRow("2024-03-01 08:00:00", "001", "张三", "登录系统", "PC-A", "192.168.1.10"));
        QVERIFY(AddRow("2024-03-01 23:59:59", "001", "张三", "退出系统", "PC-A", "192.168.1.10"));
        QVERIFY(AddRow("2024-03-02 00:00:00", "002", "李四", "登录系统", "PC-B", "10.0.0.5"));
        QVERIFY(AddRow("2024-03-05 12:00:00", "0011", "王五", "登录系统", "PC-C", "10.0.0.6"));
    }

private Q_SLOTS:
    void init()
    {
        // A new application directory per test gives each test its own database and its own layout
        // files.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // Administrator code with empty rights, the default operator for tests that don't set
        // their own.
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    }

    void cleanup()
    {
        // Dropping the directory after each test keeps rows and saved layouts from leaking into
        // the next test.
        m_app.reset();
    }

    void opensWithTheNewest100()
    {
        {
            // One transaction for the 150 inserts; without commit the guard leaves them out, and
            // the window would open on an empty table.
            Db::TransactionGuard tx;
            for (int i = 0; i < 150; ++i)
                QVERIFY(AddRow("2024-01-01 08:00:00", "00000", "管理员", "登录系统", "pc", "1.2.3.4"));
            QVERIFY(tx.commit());
        }
        Tsp_czrz_frm w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("操作日志"));
        // Only 100 of 150 rows load at first. They are the newest, so ids run from 150 down to 150
        // - 100 + 1 = 51.
        QCOMPARE(w.ADOQuery1->recordCount(), 100);
        QCOMPARE(Ids(w.ADOQuery1).first(), 150);
        QCOMPARE(Ids(w.ADOQuery1).last(), 51);
        QCOMPARE(w.DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
        QCOMPARE(w.DBGridEh1->footerText(1, 0), QStringLiteral("100"));
        QCOMPARE(w.DBGridEh1->frozenCols(), 2);
        QCOMPARE(w.DBGridEh1->column(4).width, 180);
        // The "all" command reloads without the 100-row limit, and the footer count follows the
        // reload.
        w.SpeedButton3->click(); // 全部&A
        QCOMPARE(w.ADOQuery1->recordCount(), 150);
        QCOMPARE(w.DBGridEh1->footerText(1, 0), QStringLiteral("150"));
    }

    // Each row pairs an operator code and rights string with whether the list commands
    // (SpeedButton3, SpeedButton5) and export (SpeedButton2) should be enabled. The administrator
    // code passes with empty rights.
    void buttonsFollowTheRights_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("exportAllowed");
        QTest::newRow("administrator") << "00000" << "" << true << true;
        QTest::newRow("export only") << "001" << "09a8z_2/09a8f2z_2/" << false << true;
        QTest::newRow("list only") << "001" << "09a8z_2/09a8f1z_2/09a8f2z_1/" << true << false;
        QTest::newRow("nothing") << "001" << "09a8z_2/" << false << false;
    }
    void buttonsFollowTheRights()
    {
        QFETCH(QString, code);
        QFETCH(QString, rights);
        QFETCH(bool, list);
        QFETCH(bool, exportAllowed);
        fourRows();
        CurrentOperator = Tsp_user{code, QStringLiteral("某人"), rights};
        Tsp_czrz_frm w;
        w.show();
        QCOMPARE(w.SpeedButton3->isEnabled(), list);
        QCOMPARE(w.SpeedButton5->isEnabled(), list);
        QCOMPARE(w.SpeedButton2->isEnabled(), exportAllowed);
        // SpeedButton1 and SpeedButton7 stay enabled whatever the rights.
        QVERIFY(w.SpeedButton1->isEnabled() && w.SpeedButton7->isEnabled());
        QCOMPARE(w.ADOQuery1->recordCount(), 4); // everybody sees the newest rows
        // The command itself refuses what the button would not offer.
        w.OpenList(QStringLiteral("select * from sp_czrzb where id=1"), {});
        w.SpeedButton3Click();
        QCOMPARE(w.ADOQuery1->recordCount(), list ? 4 : 1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("ip");
        // An empty date leaves its checkbox unchecked, so that bound is not applied.
        QTest::addColumn<QString>("from"); // empty: unchecked
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("nothing: all") << "" << "" << "" << "" << "" << "" << "" << QList<int>{4, 3, 2, 1};
        QTest::newRow("code is exact") << "001" << "" << "" << "" << "" << "" << "" << QList<int>{2, 1};
        QTest::newRow("name is exact") << "" << "李四" << "" << "" << "" << "" << "" << QList<int>{3};
        QTest::newRow("description contains") << "" << "" << "退出" << "" << "" << "" << "" << QList<int>{2};
        QTest::newRow("computer contains") << "" << "" << "" << "C-B" << "" << "" << "" << QList<int>{3};
        QTest::newRow("address contains") << "" << "" << "" << "" << "10.0.0" << "" << "" << QList<int>{4, 3};
        // From 2024-03-02 keeps id 3 at 00:00:00 and id 4 on 03-05.
        QTest::newRow("from a day on") << "" << "" << "" << "" << "" << "2024-03-02" << "" << QList<int>{4, 3};
        // Both bounds on 2024-03-01 keep id 2 at 23:59:59, so the upper bound runs to the end of
        // that day.
        QTest::newRow("one whole day") << "" << "" << "" << "" << "" << "2024-03-01" << "2024-03-01"
                                       << QList<int>{2, 1};
        // The upper bound 2024-03-02 includes id 3, stamped exactly at that day's midnight.
        QTest::newRow("up to a day, inclusive") << "" << "" << "" << "" << "" << "" << "2024-03-02"
                                                << QList<int>{3, 2, 1};
        QTest::newRow("range and operator") << "002" << "" << "" << "" << "" << "2024-03-01" << "2024-03-04"
                                            << QList<int>{3};
        // The quote is taken as part of the code, so no row matches and the list is empty.
        QTest::newRow("quote in a value") << "001' or '1'='1" << "" << "" << "" << "" << "" << "" << QList<int>{};
    }
    void search()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, what);
        QFETCH(QString, host);
        QFETCH(QString, ip);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, ids);
        fourRows();
        MessageRecorder rec;
        Tsp_czrz_frm w;
        w.show();
        Tsp_czrzfind_frm find(&w);
        find.show();
        find.Edit1->setText(code);
        find.Edit2->setText(name);
        find.Edit3->setText(what);
        find.Edit4->setText(host);
        find.Edit5->setText(ip);
        find.CheckBox1->setChecked(!from.isEmpty());
        if (!from.isEmpty())
            find.DateTimePicker1->setDate(QDate::fromString(from, Qt::ISODate));
        find.CheckBox2->setChecked(!to.isEmpty());
        if (!to.isEmpty())
            find.DateTimePicker2->setDate(QDate::fromString(to, Qt::ISODate));
        find.SpeedButton1->click();
        // A successful search shows no message.
        QCOMPARE(rec.count(), 0);
        QCOMPARE(Ids(w.ADOQuery1), ids);
        QVERIFY(find.isVisible()); // stays open for the next search
        // Searching only reads: the table still holds the four rows.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_czrzb")).toInt(), 4);
    }

    void searchDialogStartsWithTheCurrentYear()
    {
        Tsp_czrz_frm w;
        Tsp_czrzfind_frm find(&w);
        // Constructing the dialog with the window as parent makes it that window's single child of
        // this type.
        QCOMPARE(w.findChild<Tsp_czrzfind_frm *>(), &find); // the log window's one search
        find.show();
        const int year = QDate::currentDate().year();
        // Without stored choices the date range covers the current calendar year, January 1 to
        // December 31.
        QCOMPARE(find.DateTimePicker1->date(), QDate(year, 1, 1));
        QCOMPARE(find.DateTimePicker2->date(), QDate(year, 12, 31));
        QVERIFY(!find.CheckBox1->isChecked() && !find.CheckBox2->isChecked());
        QCOMPARE(find.DateTimePicker1->displayFormat(), QStringLiteral("yyyy'年'M'月'd'日'"));
        QTest::keyClicks(find.Edit3, QStringLiteral("ab1c"));
        // Typing into the description box turns letters to upper case, e.g. "ab1c" becomes "AB1C".
        QCOMPARE(find.Edit3->text(), QStringLiteral("AB1C"));
        find.Edit3->clear();
        // Enter in a box searches.
        fourRows();
        find.Edit2->setText(QStringLiteral("王五"));
        // Return in a box runs the same search as SpeedButton1, here the exact name of id 4.
        QTest::keyClick(find.Edit2, Qt::Key_Return);
        QCOMPARE(Ids(w.ADOQuery1), QList<int>{4});
    }

    void failedSearchIsReported()
    {
        fourRows();
        MessageRecorder rec;
        Tsp_czrz_frm w;
        w.show();
        Tsp_czrzfind_frm find(&w);
        find.show();
        // Renaming the table makes the search query fail while the window stays open.
        QVERIFY(Db::Change(QStringLiteral("alter table sp_czrzb rename to sp_czrzb_old")) >= 0);
        find.SpeedButton1->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("查询过程中出现错误!")});
        // After the error the dataset is left empty, not holding the earlier rows.
        QCOMPARE(w.ADOQuery1->recordCount(), 0);
    }

    void layoutIsKeptBetweenOpenings()
    {
        {
            Tsp_czrz_frm w;
            w.show();
            w.DBGridEh1->setColumnVisible(5, false);
            w.DBGridEh1->setColumnWidth(4, 240);
            // Closing writes the grid layout to table/czrz in the application directory.
            w.close();
        }
        QVERIFY(QFile::exists(m_app->file(QStringLiteral("table/czrz"))));
        Tsp_czrz_frm again;
        QVERIFY(!again.DBGridEh1->isColumnVisible(5));
        QCOMPARE(again.DBGridEh1->column(4).width, 240);
        // The reloaded layout keeps the hidden column and the new width, and still freezes two
        // columns.
        QCOMPARE(again.DBGridEh1->frozenCols(), 2);
    }

    void menuEntryOpensOneWindow()
    {
        Tsp_main_frm main;
        // The admin windows must be registered before the menu code N807 can be found and
        // dispatched.
        RegisterAdminWindows();
        QVERIFY(MenuEntryAvailable(QStringLiteral("N807")));
        DispatchMenuEntry(QStringLiteral("N807"));
        auto *first = FindChildWindow<Tsp_czrz_frm>(QStringLiteral("sp_czrz_frm"));
        QVERIFY(first);
        QVERIFY(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
        // A second dispatch brings back the existing subwindow instead of opening another.
        DispatchMenuEntry(QStringLiteral("N807"));
        QCOMPARE(FindChildWindow<Tsp_czrz_frm>(QStringLiteral("sp_czrz_frm")), first);
        first->SpeedButton7->click(); // 退出&Q
        // QTRY_VERIFY polls because the window may go away after the click has returned.
        QTRY_VERIFY(!FindChildWindow(QStringLiteral("sp_czrz_frm")));
    }
};

QTEST_MAIN(TestOperationLogWindow)
#include "tst_czrz.moc"
