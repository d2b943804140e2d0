// The personnel list window and its add, edit, search and delete commands
// through the real widgets on a real database: numbering on and off, the
// "00000" refusal, the operator rename, filters, rights, red rows, layout
// and printing.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "PersonnelTestHelpers.h"
#include "TestSupport.h"
#include "platform/db/AppDir.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "reference/sp_ry.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_ryfind.h"
#include "reference/NameLookup.h"
#include "reference/TreeCode.h"
#include "reference/sp_ryupdate.h"
#include "reference/sp_treeselect.h"

using namespace PersonnelTest;

// Each test function starts from a fresh application directory made by init: logged in as "00000",
// default display settings, and three departments where 000000010001 lies below 00000001 and
// 00000002 stands apart. cleanup closes the list window before it removes the directory.
class TestPersonnel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Holds the list window between openList and cleanup. Each openList call replaces it, so at
    // most one list window stays alive after the call returns.
    std::unique_ptr<Tsp_ry_frm> m_list;

    // Builds the new window before the assignment destroys the old one. So in layoutKept the
    // second window reads the layout file that the first window wrote when it closed.
    Tsp_ry_frm *openList()
    {
        m_list = std::make_unique<Tsp_ry_frm>();
        m_list->show();
        return m_list.get();
    }

    // Counts every row in sp_ryb, active or deactivated, straight from the database rather than
    // from the list's dataset.
    static int Persons() { return Count(QStringLiteral("select count(*) from sp_ryb")); }

private Q_SLOTS:
    // QtTest runs this before every test function, so nothing a test writes reaches the next one.
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        // Resetting the settings keeps AutoNumbering, which some tests switch on, from leaking
        // into later tests. A test that does not set it therefore works with typed codes.
        DisplaySettings = Tsp_sz{};
        QVERIFY(AddDepartment(QStringLiteral("00000001"), QStringLiteral("销售部")));
        QVERIFY(AddDepartment(QStringLiteral("000000010001"), QStringLiteral("销售一组")));
        QVERIFY(AddDepartment(QStringLiteral("00000002"), QStringLiteral("财务部")));
    }
    // The list goes before the application directory because closing the list writes table/ryxx
    // into that directory.
    void cleanup()
    {
        m_list.reset();
        m_app.reset();
    }

    // Automatic numbering: the code box is locked and every saved person gets
    // the next free code; "还要添加数据吗?" Yes keeps the dialog for another.
    void addWithAutomaticNumbering()
    {
        // With numbering on, codes come from the RYBH series and the code box is read-only.
        DisplaySettings.AutoNumbering = 1;
        // The hand-entered RY000001 is already taken, so the first draw lands on RY000002, the
        // second on RY000003, and the series serial ends at "3".
        QVERIFY(AddPerson(QStringLiteral("RY000001"), QStringLiteral("手工")));
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        // Answers are used in order: Yes to the first "add more" question keeps the dialog open,
        // and No to the second closes it.
        messages.answerNext(true);
        messages.answerNext(false);
        // Built on the list's own dataset, so each save is appended to the open list as well as
        // written to sp_ryb.
        Tsp_ryadd_frm add(list->ADOQuery1);
        add.show();
        QVERIFY(add.Edit1->isReadOnly());
        add.Edit21->setText(QStringLiteral("张三"));
        add.Edit3->setText(QStringLiteral("销售一组"));
        // Sets the department code directly instead of going through the picker. Edit3's text is
        // stored as rybm and this code as bmbh.
        add.ChosenDepartmentCode = QStringLiteral("000000010001");
        add.Edit4->setText(QStringLiteral("经理"));
        add.SpeedButton1Click();
        QCOMPARE(add.Edit1->text(), QString()); // cleared for the next one
        QVERIFY(add.isVisible());
        add.Edit21->setText(QStringLiteral("李四"));
        add.SpeedButton1Click();
        QVERIFY(!add.isVisible());
        QCOMPARE(messages.texts(), QStringList({PersonnelMsg::AddMore, PersonnelMsg::AddMore}));

        QSqlQuery q = Db::Exec(QStringLiteral("select rybh, bmbh, rybm, ryzw, ryty from sp_ryb where ryxm='张三'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("RY000002"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("000000010001"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("销售一组"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("经理"));
        // A newly added person is stored with ryty 'N'. editRenamesOperator shows that ticking
        // CheckBox1 stores 'Y' instead.
        QCOMPARE(q.value(4).toString(), QStringLiteral("N"));
        QCOMPARE(Db::Scalar(QStringLiteral("select rybh from sp_ryb where ryxm='李四'")).toString(),
                 QStringLiteral("RY000003"));
        QCOMPARE(SeriesSerial(QStringLiteral("RYBH")), QStringLiteral("3"));
        // Three rows: the hand-added RY000001 plus the two saved through the dialog.
        QCOMPARE(list->ADOQuery1->recordCount(), 3); // appended to the list
    }

    // Numbering off: the typed code is checked; nothing is stored and the
    // series is not touched on a refusal.
    void addRefusals_data()
    {
        // Each row below is fed to addRefusals. Every row must be refused with exactly its message
        // and must leave both sp_ryb and sp_lsh unchanged.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("departmentCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty code") << "" << "甲" << "" << "" << PersonnelMsg::CodeEmpty;
        QTest::newRow("code taken") << "P1" << "甲" << "" << "" << PersonnelMsg::CodeTaken;
        // Lower-case "p1" still clashes with the stored "P1", so the code check ignores case.
        QTest::newRow("code taken, other case") << "p1" << "甲" << "" << "" << PersonnelMsg::CodeTaken;
        // "00000" is the code init logs in with. editRefusals shows it belongs to the operator
        // named 管理员.
        QTest::newRow("administrator's code") << "00000" << "甲" << "" << "" << PersonnelMsg::AdminCode;
        QTest::newRow("empty name") << "P2" << "" << "" << "" << PersonnelMsg::NameEmpty;
        // 00000009 is not among the departments seeded by init, so the chosen department no longer
        // exists.
        QTest::newRow("department gone") << "P2" << "甲" << "人事部" << "00000009" << PersonnelMsg::NoDepartment;
    }
    void addRefusals()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, department);
        QFETCH(QString, departmentCode);
        QFETCH(QString, message);
        // The existing P1 is what the two "code taken" rows collide with.
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("已有")));
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        Tsp_ryadd_frm add(list->ADOQuery1);
        add.show();
        // DisplaySettings was reset in init, so numbering is off and the code box must accept
        // typing.
        QVERIFY(!add.Edit1->isReadOnly());
        add.Edit1->setText(code);
        add.Edit21->setText(name);
        add.Edit3->setText(department);
        add.ChosenDepartmentCode = departmentCode;
        add.SpeedButton1Click();
        // Exactly one message per refusal, under the 信息框 caption. The dialog stays open so the
        // user can correct the entry.
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
        QVERIFY(add.isVisible());
        QCOMPARE(Persons(), 1);
        QCOMPARE(list->ADOQuery1->recordCount(), 1);
        // An empty sp_lsh shows that no number was drawn for a refused entry.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
    }

    // A typed code with numbering off, saved through the list's own button
    // and the modal dialog it opens.
    void addThroughListWithTypedCode()
    {
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        messages.answerNext(false);
        // OnModal runs this lambda when a modal window opens. The button click below blocks until
        // that window closes, and step.seen then holds the window's object name.
        OnModal step([](QWidget *w) {
            auto *add = qobject_cast<Tsp_ryadd_frm *>(w);
            QVERIFY(add);
            add->Edit1->setText(QStringLiteral("A01"));
            add->Edit21->setText(QStringLiteral("王五"));
            // Enter saves. The queued No answers the "add more" question, so the dialog closes and
            // click() returns.
            QTest::keyClick(add->Edit21, Qt::Key_Return); // Enter in the name box saves
        });
        list->button(MasterBrowser::CmdAdd)->click();
        QCOMPARE(step.seen, QStringLiteral("sp_ryadd_frm"));
        QCOMPARE(Db::Scalar(QStringLiteral("select ryxm from sp_ryb where rybh='A01'")).toString(),
                 QStringLiteral("王五"));
        // coalesce turns a NULL into 'x', so an empty result proves both bmbh and rybm were stored
        // as empty strings, not NULL.
        QCOMPARE(Db::Scalar(QStringLiteral("select coalesce(bmbh,'x') || coalesce(rybm,'x') from sp_ryb")).toString(),
                 QString()); // no department: both empty
        // A typed code never touches the series table.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
        QCOMPARE(list->ADOQuery1->recordCount(), 1);
    }

    // A save that fails after the draw gives the number back and leaves no
    // phantom row in the list; letters in the serial give the series message.
    void addFailuresAfterTheDraw()
    {
        DisplaySettings.AutoNumbering = 1;
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        bool ok = false;
        // The temporary trigger aborts every insert into sp_ryb. The save therefore fails after
        // the code has already been drawn.
        Db::Exec(QStringLiteral("create temp trigger refuse before insert on sp_ryb "
                                "begin select raise(abort, 'refused'); end"),
                 {}, &ok);
        QVERIFY(ok);
        Tsp_ryadd_frm add(list->ADOQuery1);
        add.show();
        add.Edit21->setText(QStringLiteral("张三"));
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{PersonnelMsg::SaveFailed});
        // No sp_lsh row remains, so the drawn number was handed back. The list shows no row for
        // the failed save.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
        QCOMPARE(list->ADOQuery1->recordCount(), 0);
        Db::Exec(QStringLiteral("drop trigger refuse"));

        // A non-numeric serial makes code generation itself fail, before any insert is attempted.
        Db::Exec(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('RYBH', '人员编号', 'abc', '')"));
        messages.clear();
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("生成人员编号时出现错误!")});
        QCOMPARE(Persons(), 0);

        // Retrying after the cause is gone saves what the boxes still hold.
        Db::Exec(QStringLiteral("update sp_lsh set lsh='0'"));
        messages.clear();
        messages.answerNext(false);
        // With the serial reset to '0', the next draw is 1, so the same dialog contents are saved
        // as RY000001.
        add.SpeedButton1Click();
        QCOMPARE(Db::Scalar(QStringLiteral("select ryxm from sp_ryb where rybh='RY000001'")).toString(),
                 QStringLiteral("张三"));
    }

    // A name change renames the operator of the same code, in the same save.
    void editRenamesOperator()
    {
        // P1 belongs to 销售部, so the edit dialog must load 00000001 as its chosen department.
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三"), QStringLiteral("00000001"),
                          QStringLiteral("销售部")));
        QVERIFY(AddPerson(QStringLiteral("P2"), QStringLiteral("李四")));
        // Db::Change returns the affected row count: one operator row for each person code.
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_czyb (czybh, czyxm, czymm, czyqx) values "
                                           "('P1', '张三', '', ''), ('P2', '李四', '', '')")),
                 2);
        Tsp_ry_frm *list = openList();
        // Sorting by rybh and moving to the first row makes P1 the current record, and the edit
        // dialog loads the current record.
        list->ADOQuery1->setSort(QStringLiteral("rybh"));
        list->ADOQuery1->first();
        MessageRecorder messages;
        Tsp_ryupdate_frm edit(list->ADOQuery1);
        edit.show();
        // The code box is disabled while editing, so the person's code stays fixed.
        QVERIFY(!edit.Edit1->isEnabled());
        QCOMPARE(edit.Edit1->text(), QStringLiteral("P1"));
        QCOMPARE(edit.ChosenDepartmentCode, QStringLiteral("00000001"));
        edit.Edit21->setText(QStringLiteral("张三丰"));
        edit.CheckBox1->setChecked(true);
        edit.Memo1->setPlainText(QStringLiteral("调岗"));
        edit.SpeedButton1Click();
        // A successful edit shows no message and closes the dialog.
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(!edit.isVisible());
        QCOMPARE(Db::Scalar(QStringLiteral("select czyxm from sp_czyb where czybh='P1'")).toString(),
                 QStringLiteral("张三丰"));
        // Only the operator whose code equals the edited person's code is renamed; P2's operator
        // keeps its name.
        QCOMPARE(Db::Scalar(QStringLiteral("select czyxm from sp_czyb where czybh='P2'")).toString(),
                 QStringLiteral("李四"));
        QSqlQuery q = Db::Exec(QStringLiteral("select ryxm, ryty, rybz, bmbh from sp_ryb where rybh='P1'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("张三丰"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("Y"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("调岗"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("00000001"));
        // The list's current row shows the new name without reopening the window.
        QCOMPARE(list->ADOQuery1->text(QStringLiteral("ryxm")), QStringLiteral("张三丰"));
    }

    void editRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << "P1" << "" << PersonnelMsg::NameEmpty;
        // Editing a person whose code is the administrator's is refused even when a name is given.
        QTest::newRow("administrator's code") << "00000" << "新名" << PersonnelMsg::AdminCode;
    }
    void editRefusals()
    {
        QFETCH(QString, code);
        QFETCH(QString, newName);
        QFETCH(QString, message);
        // The single person carries the row's code, so the edit dialog opens on that code.
        QVERIFY(AddPerson(code, QStringLiteral("旧名")));
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        Tsp_ryupdate_frm edit(list->ADOQuery1);
        edit.show();
        edit.Edit21->setText(newName);
        edit.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(edit.isVisible());
        // The refused edit leaves the only person row with its old name.
        QCOMPARE(Db::Scalar(QStringLiteral("select ryxm from sp_ryb")).toString(), QStringLiteral("旧名"));
        // The administrator keeps his name.
        QCOMPARE(Db::Scalar(QStringLiteral("select czyxm from sp_czyb where czybh='00000'")).toString(),
                 QStringLiteral("管理员"));
    }

    // "▼" chooses the department through the department picker; the root
    // empties both; closing the dialog frees the picker.
    void departmentPicker()
    {
        Tsp_ry_frm *list = openList();
        auto add = std::make_unique<Tsp_ryadd_frm>(list->ADOQuery1);
        add->show();
        // Opens the department picker with "▼" (SpeedButton4), selects the tree node with the
        // given code and confirms with SpeedButton6.
        auto choose = [&add](const QString &code) {
            OnModal step([code](QWidget *w) {
                auto *picker = qobject_cast<Tsp_bmselect_frm *>(w);
                QVERIFY(picker);
                picker->treeView()->setCurrentItem(FindTreeNode(picker->treeView(), code));
                picker->SpeedButton6Click();
            });
            add->SpeedButton4->click();
            QCOMPARE(step.seen, QStringLiteral("sp_bmselect_frm"));
        };
        choose(QStringLiteral("000000010001"));
        QCOMPARE(add->Edit3->text(), QStringLiteral("销售一组"));
        QCOMPARE(add->ChosenDepartmentCode, QStringLiteral("000000010001"));
        // QPointer becomes null once the picker is deleted, which the last check relies on.
        QPointer<Tsp_bmselect_frm> kept = add->DepartmentPicker.picker();
        QVERIFY(kept);
        // "0000" is the tree's root node. Choosing it clears both the department text and the
        // code.
        choose(QStringLiteral("0000"));
        // The second "▼" reuses the picker made by the first one instead of building a new picker.
        QCOMPARE(add->DepartmentPicker.picker(), kept.data()); // the same picker shown again
        QCOMPARE(add->Edit3->text(), QString());
        QCOMPARE(add->ChosenDepartmentCode, QString());
        // Only close() is called here; the unique_ptr still holds the dialog. So closing the
        // dialog, not destroying it, frees the picker.
        add->close();
        QVERIFY(!kept);
    }

    // F1 in the name box lists matching names; Enter then takes a name
    // instead of saving.
    void nameLookup()
    {
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三丰")));
        QVERIFY(AddPerson(QStringLiteral("P2"), QStringLiteral("李四")));
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        Tsp_ryadd_frm add(list->ADOQuery1);
        add.show();
        add.Edit21->setFocus();
        add.Edit21->setText(QStringLiteral("三"));
        // "三" is contained in 张三丰 but not in 李四, so the lookup lists one name.
        QTest::keyClick(add.Edit21, Qt::Key_F1);
        QVERIFY(add.nameLookup()->isShown());
        QCOMPARE(add.nameLookup()->count(), 1);
        // While the lookup list is shown, Enter takes the listed name. No save is attempted and no
        // refusal is shown.
        QTest::keyClick(add.Edit21, Qt::Key_Return);
        QCOMPARE(add.Edit21->text(), QStringLiteral("张三丰"));
        QVERIFY(messages.texts().isEmpty()); // nothing saved or refused
        QCOMPARE(Persons(), 2);
    }

    void editAndDeleteOnEmptyList()
    {
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        list->button(MasterBrowser::CmdEdit)->click();
        list->button(MasterBrowser::CmdDelete)->click();
        // Each command checks for an empty list and shows its own message; nothing opens.
        QCOMPARE(messages.texts(), QStringList({QStringLiteral("没有要修改的数据!"), QStringLiteral("没有要删除的数据!")}));
    }

    void deleteAsks()
    {
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三")));
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        // Only the first confirmation is answered No. The second click, with no answer queued,
        // goes ahead and deletes.
        messages.answerNext(false);
        list->button(MasterBrowser::CmdDelete)->click();
        QCOMPARE(Persons(), 1);
        list->button(MasterBrowser::CmdDelete)->click();
        QCOMPARE(Persons(), 0);
        QCOMPARE(list->ADOQuery1->recordCount(), 0);
        QCOMPARE(messages.texts(), QStringList(2, QStringLiteral("真的要删除这条数据吗?")));
        // The confirmation is shown as a question.
        QVERIFY(messages.shown().first().question);
    }

    // The first load shows 100 active persons; "全部&A" every person; the
    // tree and the status choice list a department's whole subtree.
    void listFilters()
    {
        // arg pads the number to three digits with zeros, e.g. 7 gives S007. That yields 110
        // active persons in 销售一组.
        for (int i = 0; i < 110; ++i)
            QVERIFY(AddPerson(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("销售"),
                              QStringLiteral("000000010001"), QStringLiteral("销售一组")));
        QVERIFY(AddPerson(QStringLiteral("T1"), QStringLiteral("部长"), QStringLiteral("00000001"),
                          QStringLiteral("销售部"), true));
        QVERIFY(AddPerson(QStringLiteral("F1"), QStringLiteral("会计"), QStringLiteral("00000002"),
                          QStringLiteral("财务部")));
        Tsp_ry_frm *list = openList();
        // 111 persons are active (110 S codes plus F1), but the first load stops at 100. T1 is
        // deactivated and is not shown.
        QCOMPARE(list->ADOQuery1->recordCount(), 100);
        QCOMPARE(list->TreeView1->topLevelItem(0)->text(0), QStringLiteral("部门信息"));

        QVERIFY(list->selectNode(QStringLiteral("00000001")));
        // Status 正常 with 00000001 selected lists the active persons of its whole subtree: the 110
        // S codes in 销售一组. T1 is deactivated and is left out.
        list->RadioGroup1Click(); // 正常
        QCOMPARE(list->ADOQuery1->recordCount(), 110);
        list->setStatusIndex(1);
        list->RadioGroup1Click();
        // Status 1 lists deactivated persons only; in this subtree that is T1 alone.
        QCOMPARE(list->ADOQuery1->recordCount(), 1);
        QCOMPARE(list->ADOQuery1->text(QStringLiteral("rybh")), QStringLiteral("T1"));
        list->setStatusIndex(2);
        list->RadioGroup1Click();
        // Status 2 lists both kinds in the subtree: 110 S codes plus T1 gives 111.
        QCOMPARE(list->ADOQuery1->recordCount(), 111);
        QVERIFY(list->selectNode(QStringLiteral("0000")));
        list->RadioGroup1Click();
        // At the root, status 2 adds F1 of 财务部, giving 112.
        QCOMPARE(list->ADOQuery1->recordCount(), 112);

        list->setStatusIndex(0);
        QVERIFY(list->selectNode(QStringLiteral("00000002")));
        // "全部&A" ignores the selected department and the 正常 status. It lists all 112 persons and
        // moves the tree selection back to the root.
        list->button(MasterBrowser::CmdAll)->click();
        QCOMPARE(list->ADOQuery1->recordCount(), 112);
        QCOMPARE(list->selectedNodeCode(), QStringLiteral("0000"));

        // A deactivated person is written in red.
        QVERIFY(list->ADOQuery1->setSort(QStringLiteral("rybh DESC")));
        // Sorted by rybh descending, T1 comes before every S code and F1, so row 0 holds the
        // deactivated person.
        const QModelIndex first = list->DBGridEh1->dataModel()->index(0, 0);
        QCOMPARE(list->ADOQuery1->valueAt(0, QStringLiteral("rybh")).toString(), QStringLiteral("T1"));
        QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        const QModelIndex second = list->DBGridEh1->dataModel()->index(1, 0);
        QVERIFY(second.data(Qt::ForegroundRole).value<QColor>() != QColor(Qt::red));
        // The grid footer shows the label 记录数 and the record count, 112.
        QCOMPARE(list->DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
        QCOMPARE(list->DBGridEh1->footerText(1, 0), QStringLiteral("112"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("departmentCode");
        QTest::addColumn<QString>("deactivated");
        QTest::addColumn<QStringList>("found");
        // An empty deactivated box applies no status filter, so the deactivated C is listed too.
        QTest::newRow("nothing filled lists everybody") << "" << "" << "" << "" << QStringList{"A", "B", "C", "D"};
        QTest::newRow("deactivated only") << "" << "" << "" << "Y" << QStringList{"C"};
        // The name matches by containment: 三 is in both 张三 and 三娃.
        QTest::newRow("name contained") << "" << "三" << "" << "" << QStringList{"A", "D"};
        // The department filter covers the subtree: A and C are in 销售一组 below 00000001, and B is
        // in 00000001 itself.
        QTest::newRow("department subtree") << "" << "" << "00000001" << "" << QStringList{"A", "B", "C"};
        // "b" finds B, so the code comparison ignores case.
        QTest::newRow("code exact") << "b" << "" << "" << "" << QStringList{"B"};
        // A typed quote finds nothing. The search also shows no error message, which the check in
        // search verifies.
        QTest::newRow("quote typed") << "" << "'" << "" << "" << QStringList{};
        // 三 matches A and D, 销售一组 leaves A and C, and "N" drops the deactivated C, leaving A.
        QTest::newRow("combined") << "" << "三" << "000000010001" << "N" << QStringList{"A"};
    }
    void search()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, departmentCode);
        QFETCH(QString, deactivated);
        QFETCH(QStringList, found);
        QVERIFY(AddPerson("A", "张三", "000000010001", "销售一组"));
        QVERIFY(AddPerson("B", "李四", "00000001", "销售部"));
        QVERIFY(AddPerson("C", "王五", "000000010001", "销售一组", true));
        QVERIFY(AddPerson("D", "三娃", "00000002", "财务部"));
        Tsp_ry_frm *list = openList();
        MessageRecorder messages;
        Tsp_ryfind_frm find(list->ADOQuery1);
        find.show();
        find.Edit1->setText(code);
        find.Edit2->setText(name);
        if (!departmentCode.isEmpty()) {
            // The box text is a placeholder that names no department. Rows still match by
            // ChosenDepartmentCode, so the search filters by the code, not by the text.
            find.Edit3->setText(QStringLiteral("某部门"));
            find.ChosenDepartmentCode = departmentCode;
        }
        find.ComboBox1->setEditText(deactivated);
        find.SpeedButton1Click();
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(find.isVisible()); // stays open for the next search
        QStringList codes;
        for (int r = 0; r < list->ADOQuery1->recordCount(); ++r)
            codes << list->ADOQuery1->valueAt(r, QStringLiteral("rybh")).toString();
        // The list order is not under test, so the codes are sorted before comparing.
        codes.sort();
        QCOMPARE(codes, found);
    }

    // Without "03a2f2z" the edit button is off and its handler refuses too;
    // a double click on a row does nothing.
    void rights()
    {
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三")));
        // Under this operator's rights string, the button and menu states checked below are the
        // expected ones.
        LogInAs(QStringLiteral("U1"), QStringLiteral("03a2f1z_0/03a2f2z_1/03a2f5z_0"));
        Tsp_ry_frm *list = openList();
        QVERIFY(list->button(MasterBrowser::CmdAdd)->isEnabled());
        QVERIFY(list->button(MasterBrowser::CmdImport)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdEdit)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdDelete)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdAll)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdExport)->isEnabled());
        QVERIFY(list->button(MasterBrowser::CmdPrint)->isEnabled());
        QVERIFY(list->button(MasterBrowser::CmdColumns)->isEnabled());
        QVERIFY(list->printAction(QStringLiteral("N1"))->isEnabled());
        QVERIFY(!list->printAction(QStringLiteral("N3"))->isEnabled());

        // Records whether any modal window opens, and closes it so the test cannot hang.
        bool opened = false;
        OnModal step([&opened](QWidget *w) {
            opened = true;
            w->close();
        });
        // The edit handler is called directly, bypassing the disabled button; it must refuse on
        // its own.
        list->SpeedButton3Click();
        const QModelIndex cell = list->DBGridEh1->dataModel()->index(0, 1);
        QTest::mouseDClick(list->DBGridEh1->viewport(), Qt::LeftButton, {},
                           list->DBGridEh1->visualRect(cell).center());
        list->SpeedButton4Click();
        // Gives a queued dialog time to appear before the checks.
        QTest::qWait(30);
        QVERIFY(!opened);
        // The person row is still there after all three attempts.
        QCOMPARE(Persons(), 1);
    }

    void doubleClickEdits()
    {
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三")));
        Tsp_ry_frm *list = openList();
        // Closes whatever modal window opens so the double click returns.
        OnModal step([](QWidget *w) { w->close(); });
        const QModelIndex cell = list->DBGridEh1->dataModel()->index(0, 1);
        QTest::mouseDClick(list->DBGridEh1->viewport(), Qt::LeftButton, {},
                           list->DBGridEh1->visualRect(cell).center());
        // A double click on a row opens the edit dialog when the operator has the rights.
        QCOMPARE(step.seen, QStringLiteral("sp_ryupdate_frm"));
    }

    // Closing keeps the grid layout in table/ryxx; the next window reads it.
    void layoutKept()
    {
        Tsp_ry_frm *list = openList();
        list->DBGridEh1->setColumnVisible(5, false);
        // Closing writes the grid layout, including the hidden column, to table/ryxx.
        list->close();
        QVERIFY(QFile::exists(m_app->file(QStringLiteral("table/ryxx"))));
        Tsp_ry_frm *again = openList();
        QVERIFY(!again->DBGridEh1->isColumnVisible(5));
        // The new window reads back two frozen columns along with the hidden one.
        QCOMPARE(again->DBGridEh1->frozenCols(), 2);
    }

    // "人员打印" fills the company and the operator into the shipped template.
    void printFillsTemplate()
    {
        QDir().mkpath(m_app->file(QStringLiteral("report")));
        // SourcePath locates the template shipped in the source tree, and the copy puts it in the
        // application's report directory.
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/report/sp_ryxx.frf")),
                            m_app->file(QStringLiteral("report/sp_ryxx.frf"))));
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三")));
        CurrentCompany.CompanyName = QStringLiteral("测试公司");
        Tsp_ry_frm *list = openList();
        QStringList texts;
        // The no-op hook keeps N1Click from showing a preview window. Resetting it to nullptr
        // afterwards restores the default for later tests.
        TfrReport::setPreviewHook([&texts](TfrPreviewForm *) {});
        list->N1Click();
        TfrReport::setPreviewHook(nullptr);
        // One page holds the company name, the logged-in operator's name and the person's name and
        // code.
        QCOMPARE(list->frReport1.pageCount(), 1);
        texts = list->frReport1.page(0).texts();
        QVERIFY(texts.contains(QStringLiteral("测试公司")));
        QVERIFY(texts.contains(CurrentOperator.OperatorName));
        QVERIFY(texts.contains(QStringLiteral("张三")));
        QVERIFY(texts.contains(QStringLiteral("P1")));
    }
};

// QTEST_MAIN provides main(). The .moc include is required because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestPersonnel)
#include "tst_personnel.moc"
