/*
 * Tests the permissions window against a fresh test folder for each test. init builds the folder
 * and a main window, and logs in operator "00000" with an empty rights string. cleanup tears these
 * down in reverse order, the window first. The helpers find nodes by permission code and list
 * items by their key, and write a whole tree's states as one string so a single QCOMPARE covers
 * every node. The tests click the window's buttons, set current items, record message boxes with
 * MessageRecorder and answer dialogs through WhenShown as they appear. They then check both the
 * widgets and the rows of sp_czyb and sp_jsqxb.
 */
#include <QtTest>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "AdminTestHelpers.h"
#include "../shell/ShellTestHelpers.h"
#include "TestSupport.h"
#include "common/Password.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "admin/TriStateTree.h"
#include "admin/sp_jsadd.h"
#include "shell/sp_main.h"
#include "shell/sp_mainmenu.h"
#include "admin/sp_mmsrjm.h"
#include "admin/sp_mmxg.h"
#include "admin/sp_qxsz.h"
#include "admin/sp_ryselect02.h"
#include "shell/sp_userenter.h"

namespace {

// Searches every node of the tree for one whose node data equals the permission code and returns
// the first match, or null; callers that pass the result on to NodeState or ClickStatePicture rely
// on the code being in the tree.
QTreeWidgetItem *NodeOf(TriStateTree *tree, const QString &code)
{
    for (QTreeWidgetItem *node : tree->Nodes())
        if (TriStateTree::NodeData(node) == code)
            return node;
    return nullptr;
}

// Only top-level items are searched, and the key is column 0's Qt::UserRole data, not the shown
// text: operator "002" is listed as "[002]李四" but found by "002". A miss gives null, and
// setCurrentItem(nullptr) then clears the selection.
QTreeWidgetItem *ItemOf(QTreeWidget *list, const QString &key)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            return list->topLevelItem(i);
    return nullptr;
}

// Shown texts of the top-level items in list order, so a whole list is compared in one step.
QStringList ListTexts(QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

// The states of a small tree in tree order: "A:2 A1:1 ...".
QString States(TriStateTree *tree)
{
    // The numbers are NodeState's raw values; as the triStateRules rows show, 1 is unchecked, 2
    // checked and 3 partly checked.
    QStringList out;
    for (QTreeWidgetItem *node : tree->Nodes())
        out << node->text(0) + QLatin1Char(':') + QString::number(TriStateTree::NodeState(node));
    return out.join(QLatin1Char(' '));
}

// Clicks a node's state picture with the mouse.
void ClickStatePicture(TriStateTree *tree, QTreeWidgetItem *node)
{
    // Ancestors are expanded and the tree scrolled first, so that the node's row is visible in the
    // viewport where the click lands.
    for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(node);
    // The click goes to the viewport rather than to the item API, so it passes through the same
    // mouse handling a user's click does, including the refusal to change a tree while its page
    // only browses.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->StatePictureRect(node).center());
}

bool AddPerson(const QString &code, const QString &name, const QString &deactivated = QStringLiteral("N"))
{
    // Inserts straight into sp_ryb and is true only when exactly one row changed; the third column
    // is "Y" for the deactivated person in pickerRefusals.
    return Db::Change(QStringLiteral("insert into sp_ryb (rybh, ryxm, ryty) values (?, ?, ?)"),
                      {code, name, deactivated})
           == 1;
}

bool MoveToPerson(DataSet *ds, const QString &code)
{
    // Scans the rows loaded in the data set for the rybh code and moves its cursor there; false
    // when the code is not among the loaded rows.
    for (int row = 0; row < ds->recordCount(); ++row)
        if (ds->valueAt(row, QStringLiteral("rybh")).toString() == code)
            return ds->moveTo(row);
    return false;
}

} // namespace

// The permissions window: the trees built from the catalogue, the tri-state
// rules, the rights strings, the operator and role commands and their
// guards, and a role's rights reaching the menu of an operator who logs in.
class TestPermissions : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // The main window lives through each test because the login test reads its menu; cleanup
    // resets it only after the window and the login dialog are gone.
    std::unique_ptr<Tsp_main_frm> m_main;
    // The single window under test; openWindow replaces any earlier one.
    std::unique_ptr<Tsp_qxsz_frm> m_window;

    Tsp_qxsz_frm *openWindow()
    {
        // A new window for each call, shown at once; the tests read its selections right after
        // this returns.
        m_window = std::make_unique<Tsp_qxsz_frm>();
        m_window->show();
        return m_window.get();
    }

private Q_SLOTS:
    void init()
    {
        // A fresh folder for every test, so rows from earlier tests never count: guards expects
        // sp_czyb to hold the administrator's row alone.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_main = std::make_unique<Tsp_main_frm>();
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    }

    void cleanup()
    {
        // Window first, while the database and main window still exist; then the login dialog the
        // last test keeps in the global sp_userenter_frm, nulled so that a later cleanup does not
        // delete it again.
        m_window.reset();
        delete sp_userenter_frm;
        sp_userenter_frm = nullptr;
        m_main.reset();
        m_app.reset();
    }

    // Every catalogue row is a node, under the nearest row one level up, and
    // every menu code is a node.
    void treeFollowsTheCatalogue()
    {
        TriStateTree tree;
        // One node per catalogue row: the node count is compared with the row count of sp_xtqxb,
        // and every node starts checked.
        QVERIFY(BuildPermissionTree(&tree));
        const QList<QTreeWidgetItem *> nodes = tree.Nodes();
        QCOMPARE(nodes.size(), RowCount(QStringLiteral("sp_xtqxb")));
        QStringList groups;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            groups << tree.topLevelItem(i)->text(0);
        QCOMPARE(groups, (QStringList{"基础信息", "采购管理", "销售管理", "库存管理", "应收应付", "系统设置"}));
        for (QTreeWidgetItem *node : nodes) {
            QCOMPARE(TriStateTree::NodeState(node), int(TriStateTree::Checked));
            if (QTreeWidgetItem *parent = node->parent()) {
                // "04a3f1z" hangs under "04a3z".
                const QString code = TriStateTree::NodeData(node);
                const QString parentCode = TriStateTree::NodeData(parent);
                // For "04a3f1z" under "04a3z", chopped(1) gives "04a3", which the child starts
                // with, and the lengths differ by 2 (7 against 5).
                QVERIFY2(code.startsWith(parentCode.chopped(1)) && code.size() == parentCode.size() + 2,
                         qPrintable(code + QStringLiteral(" under ") + parentCode));
            }
        }
        // Entries with no permission code are skipped; each of the others must have a node, so
        // rights can be granted for it.
        for (const MainMenuEntry &e : MainMenuEntries())
            if (!e.permissionCode.isEmpty())
                QVERIFY2(NodeOf(&tree, e.permissionCode), qPrintable(e.permissionCode));
    }

    // start is the state every node starts in (1 all unchecked, 2 all checked); clicks are
    // captions toggled in order. For "check one leaf", A2a becomes 2, A2 with one child checked
    // becomes 3, A with A1 unchecked and A2 partly checked becomes 3, and B is untouched.
    void triStateRules_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("states");
        QTest::newRow("check one leaf") << 1 << QStringList{"A2a"} << "A:3 A1:1 A2:3 A2a:2 A2b:1 B:1";
        QTest::newRow("last sibling checks the parent") << 1 << QStringList{"A2a", "A2b"}
                                                         << "A:3 A1:1 A2:2 A2a:2 A2b:2 B:1";
        QTest::newRow("all children check every ancestor") << 1 << QStringList{"A2a", "A2b", "A1"}
                                                            << "A:2 A1:2 A2:2 A2a:2 A2b:2 B:1";
        QTest::newRow("uncheck one leaf") << 2 << QStringList{"A2a"} << "A:3 A1:2 A2:3 A2a:1 A2b:2 B:2";
        QTest::newRow("uncheck a subtree while a sibling stays") << 2 << QStringList{"A2a", "A2b"}
                                                                  << "A:3 A1:2 A2:1 A2a:1 A2b:1 B:2";
        QTest::newRow("nothing left unchecks the ancestors") << 2 << QStringList{"A2", "A1"}
                                                              << "A:1 A1:1 A2:1 A2a:1 A2b:1 B:2";
        // Clicking A while it is partly checked (3) checks its whole subtree rather than
        // unchecking it.
        QTest::newRow("partly checked node checks all") << 2 << QStringList{"A2a", "A"}
                                                         << "A:2 A1:2 A2:2 A2a:2 A2b:2 B:2";
    }
    void triStateRules()
    {
        QFETCH(int, start);
        QFETCH(QStringList, clicks);
        QFETCH(QString, states);
        TriStateTree tree;
        // Rows are caption, node data and level code, and the levels go in two-digit steps ("0102"
        // under "01"). The "odd length" row and the level-3 row with no level-2 parent never
        // appear in the expected strings, so the tree holds no node for them.
        BuildLevelTree(&tree,
                       {{"A", "a", "01"}, {"A1", "a1", "0101"}, {"A2", "a2", "0102"}, {"A2a", "a2a", "010201"},
                        {"A2b", "a2b", "010202"}, {"odd length", "y", "011"}, {"B", "b", "02"},
                        {"no level-2 node above", "x", "020101"}},
                       start);
        for (const QString &caption : clicks) {
            const QList<QTreeWidgetItem *> found = tree.findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
            // Each caption must match exactly one node anywhere in the tree; ToggleNode then
            // applies the rules without a mouse click.
            QCOMPARE(found.size(), 1);
            ToggleNode(found.first());
        }
        QCOMPARE(States(&tree), states);
    }

    void rightsStringRoundTrip()
    {
        TriStateTree tree;
        BuildLevelTree(&tree, {{"基础信息", "03z", "03"}, {"部门信息", "03a1z", "0301"},
                               {"添加", "03a1f1z", "030101"}, {"修改", "03a1f2z", "030102"}},
                       TriStateTree::Checked);
        // 03a1f2z is missing from the string (the catalogue grew).
        LoadRightsString(&tree, QStringLiteral("03z_3/03a1z_3/03a1f1z_2/"));
        QCOMPARE(States(&tree), QStringLiteral("基础信息:3 部门信息:3 添加:2 修改:1"));
        // RightsStringOf writes "code_state/" for every node in tree order, so the missing code
        // comes back as "03a1f2z_1/".
        QCOMPARE(RightsStringOf(&tree), QStringLiteral("03z_3/03a1z_3/03a1f1z_2/03a1f2z_1/"));
        // Only a code whose state is 2 in the operator's string is allowed.
        const Tsp_user op{QStringLiteral("001"), QString(), RightsStringOf(&tree)};
        QVERIFY(RightsAllow(op, QStringLiteral("03a1f1z")));
        QVERIFY(!RightsAllow(op, QStringLiteral("03a1f2z")));
    }

    void showSelectsAdministratorAndBuiltInRole()
    {
        QVERIFY(AddOperator(QStringLiteral("002"), QStringLiteral("李四"), QString(), QStringLiteral("03z_1/")));
        // 管理员 has no row in sp_jsqxb; the role lists still show it first (and keep it after 销售 is
        // deleted below).
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_jsqxb (jsmc, jsqx) values ('销售', '')")), 1);
        Tsp_qxsz_frm *w = openWindow();
        QCOMPARE(w->objectName(), QStringLiteral("sp_qxsz_frm"));
        QCOMPARE(ListTexts(w->TreeView1), (QStringList{"[00000]管理员", "[002]李四"}));
        QCOMPARE(ListTexts(w->TreeView3), (QStringList{"管理员", "销售"}));
        QCOMPARE(ListTexts(w->TreeView5), (QStringList{"管理员", "销售"}));
        QCOMPARE(w->SelectedOperator(), QStringLiteral("00000"));
        QCOMPARE(w->GroupBox1->title(), QStringLiteral("操作员:[00000]管理员"));
        QCOMPARE(w->GroupBox3->title(), QStringLiteral("角色:管理员"));
        // The administrator and the 管理员 role have no unchecked node in any of the three trees.
        for (TriStateTree *tree : {w->TreeView2, w->TreeView4, w->TreeView6})
            QVERIFY(!RightsStringOf(tree).contains(QStringLiteral("_1/")));
        // Selecting the operator loads his rights.
        w->TreeView1->setCurrentItem(ItemOf(w->TreeView1, QStringLiteral("002")));
        // 002's string "03z_1/" does not name 03a1z, which therefore loads as unchecked; selecting
        // him does not start editing.
        QCOMPARE(TriStateTree::NodeState(NodeOf(w->TreeView2, QStringLiteral("03a1z"))), 1);
        QVERIFY(!w->OperatorEditing());
    }

    void guards_data()
    {
        QTest::addColumn<QString>("button");
        // When false, both the operator and role selections that openWindow made are cleared; each
        // row presses only one button, so clearing the other list has no effect on it.
        QTest::addColumn<bool>("select"); // keep the first items selected
        QTest::addColumn<QString>("message");
        QTest::newRow("edit administrator") << "SpeedButton2" << true << "管理员不能被修改!";
        QTest::newRow("delete administrator") << "SpeedButton3" << true << "管理员不能被删除!";
        QTest::newRow("edit role 管理员") << "SpeedButton32" << true << "管理员不能被修改!";
        QTest::newRow("delete role 管理员") << "SpeedButton33" << true << "管理员不能被删除!";
        QTest::newRow("edit no operator") << "SpeedButton2" << false << "没有选中要修改的操作员!";
        QTest::newRow("delete no operator") << "SpeedButton3" << false << "没有选中要删除的操作员!";
        QTest::newRow("edit no role") << "SpeedButton32" << false << "没有选中要修改的角色!";
        QTest::newRow("delete no role") << "SpeedButton33" << false << "没有选中要删除的角色!";
    }
    void guards()
    {
        QFETCH(QString, button);
        QFETCH(bool, select);
        QFETCH(QString, message);
        Tsp_qxsz_frm *w = openWindow();
        if (!select) {
            w->TreeView1->setCurrentItem(nullptr);
            w->TreeView5->setCurrentItem(nullptr);
        }
        MessageRecorder rec;
        w->findChild<QPushButton *>(button)->click();
        // Exactly one message, the refusal, with no confirmation question, and no row of sp_czyb
        // is removed.
        QCOMPARE(rec.texts(), QStringList{message});
        QVERIFY(!w->OperatorEditing() && !w->RoleEditing());
        QCOMPARE(RowCount(QStringLiteral("sp_czyb")), 1);
    }

    // Trees change only while their page edits; 取消&C after 分配 keeps the
    // stored rights.
    void editingAndCancel()
    {
        const QString stored = QStringLiteral("03z_3/03a1z_2/");
        QVERIFY(AddOperator(QStringLiteral("002"), QStringLiteral("李四"), QString(), stored));
        Tsp_qxsz_frm *w = openWindow();
        w->TreeView1->setCurrentItem(ItemOf(w->TreeView1, QStringLiteral("002")));
        QTreeWidgetItem *node = NodeOf(w->TreeView2, QStringLiteral("03a2z"));
        ClickStatePicture(w->TreeView2, node);
        // 03a2z is not in the stored string, so it is 1, and the click while browsing leaves it at
        // 1.
        QCOMPARE(TriStateTree::NodeState(node), 1); // browsing: view only
        // SpeedButton12 (分配) and SpeedButton4 (save) stay disabled while the operator page
        // browses.
        QVERIFY(!w->SpeedButton12->isEnabled() && !w->SpeedButton4->isEnabled());

        w->SpeedButton2->click();
        QVERIFY(w->OperatorEditing());
        // While editing, the operator list and the add (SpeedButton1) and password (SpeedButton8)
        // buttons are disabled, so the selection cannot change under the edit.
        QVERIFY(!w->TreeView1->isEnabled() && !w->SpeedButton1->isEnabled() && !w->SpeedButton8->isEnabled());
        QVERIFY(w->SpeedButton12->isEnabled() && w->SpeedButton6->isEnabled());
        ClickStatePicture(w->TreeView2, node);
        QCOMPARE(TriStateTree::NodeState(node), 2);
        w->SpeedButton12->click(); // 分配 the role 管理员: everything checked
        QVERIFY(!RightsStringOf(w->TreeView2).contains(QStringLiteral("_1/")));
        // SpeedButton5 cancels the edit: the tree reloads from the stored string and the database
        // keeps it.
        w->SpeedButton5->click();
        QVERIFY(!w->OperatorEditing());
        QCOMPARE(TriStateTree::NodeState(NodeOf(w->TreeView2, QStringLiteral("03a2z"))), 1);
        QCOMPARE(Db::Scalar(QStringLiteral("select czyqx from sp_czyb where czybh='002'")).toString(), stored);
    }

    void addRoleChecksItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "角色名称不能为空!";
        QTest::newRow("taken") << "销售" << "已经存在这个角色了,请输入另外一个!";
        // "Sales" is refused because 'sales' exists, so names are compared without regard to
        // letter case; 管理员 is refused though no row holds it.
        QTest::newRow("taken, other letter case") << "Sales" << "已经存在这个角色了,请输入另外一个!";
        QTest::newRow("built in") << "管理员" << "已经存在这个角色了,请输入另外一个!";
        QTest::newRow("new") << "仓管" << "";
    }
    void addRoleChecksItsName()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Two rows in sp_jsqxb, and the same two plus 管理员 in the lists; an accepted name makes 4
        // list items and 3 rows.
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_jsqxb (jsmc, jsqx) values ('销售', ''), ('sales', '')")), 2);
        Tsp_qxsz_frm *w = openWindow();
        MessageRecorder rec;
        Tsp_jsadd_frm dialog(w);
        dialog.Edit1->setText(name);
        // SpeedButton1Click returns true only when the name is accepted; acceptance also puts the
        // role page into editing, with the new role selected on both pages.
        QCOMPARE(dialog.SpeedButton1Click(), message.isEmpty());
        QCOMPARE(rec.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(RowCount(QStringLiteral("sp_jsqxb")), message.isEmpty() ? 3 : 2);
        QCOMPARE(w->RoleEditing(), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(w->SelectedRole(w->TreeView5), name);
            QCOMPARE(w->SelectedRole(w->TreeView3), name);
            QCOMPARE(w->TreeView5->topLevelItemCount(), 4);
            QVERIFY(!RightsStringOf(w->TreeView6).contains(QStringLiteral("_2/"))); // all unchecked
        }
    }

    void deleteRoleLeavesOperatorsTheirRights()
    {
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_jsqxb (jsmc, jsqx) values ('销售', '03z_2/')")), 1);
        QVERIFY(AddOperator(QStringLiteral("002"), QStringLiteral("李四"), QString(), QStringLiteral("03z_2/")));
        Tsp_qxsz_frm *w = openWindow();
        w->TreeView5->setCurrentItem(ItemOf(w->TreeView5, QStringLiteral("销售")));
        MessageRecorder rec;
        // No answer is queued, and the role is still deleted, so the recorder's default answer
        // lets the confirmation go ahead.
        w->SpeedButton33->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("是否真的要删除这个角色?")});
        QCOMPARE(ListTexts(w->TreeView3), QStringList{QStringLiteral("管理员")});
        QCOMPARE(ListTexts(w->TreeView5), QStringList{QStringLiteral("管理员")});
        QCOMPARE(RowCount(QStringLiteral("sp_jsqxb")), 0);
        // The operator keeps "03z_2/": his rights string is his own, not a link to the role.
        QCOMPARE(Db::Scalar(QStringLiteral("select czyqx from sp_czyb where czybh='002'")).toString(),
                 QStringLiteral("03z_2/"));
    }

    void deleteOperator_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void deleteOperator()
    {
        QFETCH(bool, yes);
        QVERIFY(AddOperator(QStringLiteral("002"), QStringLiteral("李四"), QString()));
        Tsp_qxsz_frm *w = openWindow();
        w->TreeView1->setCurrentItem(ItemOf(w->TreeView1, QStringLiteral("002")));
        MessageRecorder rec;
        rec.answerNext(yes);
        w->SpeedButton3->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("是否真的要删除这个操作员?")});
        // With No, both the row and the list item of 002 remain.
        QCOMPARE(RowCount(QStringLiteral("sp_czyb")), yes ? 1 : 2);
        QCOMPARE(w->TreeView1->topLevelItemCount(), yes ? 1 : 2);
    }

    void setPasswordOpensWithTheSelectedOperator()
    {
        QVERIFY(AddOperator(QStringLiteral("002"), QStringLiteral("李四"), QString()));
        Tsp_qxsz_frm *w = openWindow();
        w->TreeView1->setCurrentItem(ItemOf(w->TreeView1, QStringLiteral("002")));
        QString code, name;
        // Reads the fields the dialog opened with, then rejects it so the modal call returns;
        // fired() shows the dialog appeared at all.
        WhenShown<Tsp_mmxg03_frm> step([&](Tsp_mmxg03_frm *d) {
            code = d->Edit4->text();
            name = d->Edit5->text();
            d->reject();
        });
        w->SpeedButton8->click();
        QVERIFY(step.fired());
        QCOMPARE(code, QStringLiteral("002"));
        QCOMPARE(name, QStringLiteral("李四"));
    }

    void pickerRefusals_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("message");
        QTest::newRow("deactivated") << "009" << "这个人员信息已经被停用,不能再用!";
        QTest::newRow("already an operator") << "002" << "已经有这个操作员了!";
        QTest::newRow("password cancelled") << "003" << "";
    }
    void pickerRefusals()
    {
        QFETCH(QString, person);
        QFETCH(QString, message);
        QVERIFY(AddPerson(QStringLiteral("002"), QStringLiteral("李四")));
        QVERIFY(AddPerson(QStringLiteral("003"), QStringLiteral("王五")));
        // "Y" in ryty marks 009 as deactivated; 002 is already an operator, and 003 is the only
        // one who reaches the password dialog.
        QVERIFY(AddPerson(QStringLiteral("009"), QStringLiteral("停用人"), QStringLiteral("Y")));
        QVERIFY(AddOperator(QStringLiteral("002"), QStringLiteral("李四"), QString()));
        Tsp_qxsz_frm *w = openWindow();
        Tsp_ryselect02_frm picker(w);
        picker.SpeedButton1Click(); // every person, deactivated ones too
        QVERIFY(MoveToPerson(picker.ADOQuery1, person));
        // Cancels the first-password dialog through its SpeedButton2; in the rows with a refusal
        // message it is never shown.
        WhenShown<Tsp_mmsrjm_frm> cancel([](Tsp_mmsrjm_frm *d) { d->SpeedButton2->click(); });
        MessageRecorder rec;
        picker.ChooseOperator();
        QCOMPARE(rec.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(cancel.fired(), message.isEmpty());
        if (message.isEmpty())
            QCOMPARE(picker.PickState, 1);
        // No row is added to sp_czyb in any row, refused or cancelled.
        QCOMPARE(RowCount(QStringLiteral("sp_czyb")), 2);
        QVERIFY(!w->OperatorEditing());
    }

    // The whole way: a person becomes an operator with a first password, a
    // role is granted one menu entry through its tree and saved, the role is
    // assigned to the operator and saved; when he logs in, the menu offers
    // him that entry and not the others.
    void roleGrantedThroughTreeGatesTheMenuAtLogin()
    {
        QVERIFY(AddPerson(QStringLiteral("001"), QStringLiteral("张三")));
        // Menu windows for N300 and N301; they are unregistered at the end so that no later test
        // in this run sees them.
        RegisterMenuWindow(QStringLiteral("N300"), [] { return new QDialog; });
        RegisterMenuWindow(QStringLiteral("N301"), [] { return new QWidget; });
        Tsp_qxsz_frm *w = openWindow();
        MessageRecorder rec;

        // 添加&N on the operator page: the picker, then the first password.
        WhenShown<Tsp_mmsrjm_frm> password([](Tsp_mmsrjm_frm *d) {
            d->Edit1->setText(QStringLiteral("pw"));
            d->Edit2->setText(QStringLiteral("pw"));
            d->SpeedButton1->click();
        });
        // If 001 is not found, the picker is closed rather than left open, so the click at
        // SpeedButton1 returns and fired() then fails.
        WhenShown<Tsp_ryselect02_frm> choose([](Tsp_ryselect02_frm *p) {
            if (MoveToPerson(p->ADOQuery1, QStringLiteral("001")))
                p->button(MasterBrowser::CmdSelect)->click();
            else
                p->close();
        });
        w->SpeedButton1->click();
        QVERIFY(choose.fired() && password.fired());
        QCOMPARE(w->SelectedOperator(), QStringLiteral("001"));
        QVERIFY(w->OperatorEditing());
        QVERIFY(!w->OperatorPicker->isVisible());
        // The stored password is checked through PasswordMatches, not compared as text with "pw".
        QVERIFY(PasswordMatches(
            Db::Scalar(QStringLiteral("select czymm from sp_czyb where czybh='001'")).toString(), QStringLiteral("pw")));
        w->SpeedButton5->click(); // back to browsing, nothing saved yet

        // A role with "部门信息" (and its commands) granted.
        WhenShown<Tsp_jsadd_frm> addRole([](Tsp_jsadd_frm *d) {
            d->Edit1->setText(QStringLiteral("部门管理"));
            d->SpeedButton1->click();
        });
        w->SpeedButton31->click();
        QVERIFY(addRole.fired());
        QVERIFY(w->RoleEditing());
        // Checking 03a1z checks its commands as well, and 03z with other children unchecked
        // becomes partly checked (3).
        ClickStatePicture(w->TreeView6, NodeOf(w->TreeView6, QStringLiteral("03a1z")));
        QCOMPARE(TriStateTree::NodeState(NodeOf(w->TreeView6, QStringLiteral("03z"))), 3);
        w->SpeedButton34->click();
        QVERIFY(!w->RoleEditing());
        // The operator page shows the same role and follows the save.
        QCOMPARE(w->GroupBox3->title(), QStringLiteral("角色:部门管理"));
        QCOMPARE(RightsStringOf(w->TreeView4), RightsStringOf(w->TreeView6));

        // Assign it to the operator and save.
        w->TreeView1->setCurrentItem(ItemOf(w->TreeView1, QStringLiteral("001")));
        w->SpeedButton2->click();
        w->TreeView3->setCurrentItem(ItemOf(w->TreeView3, QStringLiteral("部门管理")));
        w->SpeedButton12->click();
        w->SpeedButton4->click();
        QVERIFY(!w->OperatorEditing());
        // Two confirmations: one for saving the role (SpeedButton34) and one for saving the
        // operator (SpeedButton4).
        QCOMPARE(rec.texts().count(QStringLiteral("是否真的要保存?")), 2);
        const QString rights = Db::Scalar(QStringLiteral("select czyqx from sp_czyb where czybh='001'")).toString();
        // 03z is partly checked, 03a1z and its first command checked, and 03a2z, outside the role,
        // unchecked.
        QVERIFY(rights.startsWith(QStringLiteral("03z_3/03a1z_2/03a1f1z_2/")));
        QVERIFY(rights.contains(QStringLiteral("/03a2z_1/")));
        m_window.reset();

        // He logs in.
        CurrentOperator = Tsp_user{};
        sp_userenter_frm = new Tsp_userenter_frm;
        sp_userenter_frm->show();
        QVERIFY(TypeLogin(sp_userenter_frm, QStringLiteral("张三[001]"), QStringLiteral("pw")));
        QCOMPARE(CurrentOperator.OperatorCode, QStringLiteral("001"));
        // With these rights, N300's action is enabled and N301's is not.
        QVERIFY(m_main->MainMenu1->findChild<QAction *>(QStringLiteral("N300"))->isEnabled());
        QVERIFY(!m_main->MainMenu1->findChild<QAction *>(QStringLiteral("N301"))->isEnabled());
        RegisterMenuWindow(QStringLiteral("N300"), {});
        RegisterMenuWindow(QStringLiteral("N301"), {});
    }
};

QTEST_MAIN(TestPermissions)
#include "tst_qxsz.moc"
