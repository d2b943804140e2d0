// The five tree-list editors through their real buttons and keys, and the
// name look-up list of their name field.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "reference/NameLookup.h"
#include "reference/sp_treeedit.h"

// Drives the five tree-list editor windows the way a user would. Each test fills the list's table,
// opens the editor with open(), picks a node with select(), sets the name field and clicks the
// numbered SpeedButtons. It then checks the table, the tree widget and the messages caught by
// MessageRecorder. As the tests show, buttons 1 to 4 add a sibling, add a child, rename and
// delete. init sets a fresh app directory, message recorder and operator for every row, and
// cleanup tears them down in reverse order, editor first. The last tests cover the NameLookup list
// that F1 opens under a name field.
Q_DECLARE_METATYPE(TreeListKind)

namespace {

// Maps each list kind to its editor subclass. The trailing nullptr is reached only for a value
// outside the listed kinds.
TreeEditor *MakeEditor(TreeListKind kind)
{
    switch (kind) {
    case TreeListKind::GoodsCategories: return new Tsp_fl_frm;
    case TreeListKind::Departments: return new Tsp_bm_frm;
    case TreeListKind::Regions: return new Tsp_dq_frm;
    case TreeListKind::Industries: return new Tsp_hy_frm;
    case TreeListKind::PartnerCategories: return new Tsp_wldwfl_frm;
    }
    return nullptr;
}

// "0000" then level times "0001".
QString Deep(int level)
{
    // Level 19 is 4 + 19 * 4 = 80 characters, the length level19TakesSiblingsNotChildren checks.
    return QStringLiteral("0000") + QStringLiteral("0001").repeated(level);
}

// Inserts the given codes and names in one transaction, and each insert must affect exactly one
// row.
void InsertRows(const TreeList &l, const QVector<TreeRow> &rows)
{
    Db::TransactionGuard tx;
    for (const TreeRow &r : rows)
        QCOMPARE(Db::Change(QStringLiteral("insert into %1 (%2, %3) values (?, ?)").arg(l.table, l.codeColumn, l.nameColumn),
                            {r.code, r.name}),
                 1);
    QVERIFY(tx.commit());
}

// Names each row "n" + code, the captions the tests later look for.
void InsertCodes(const TreeList &l, const QStringList &codes)
{
    QVector<TreeRow> rows;
    for (const QString &c : codes)
        rows.append({c, QStringLiteral("n") + c});
    InsertRows(l, rows);
}

// Gives an empty string when the code has no row, which refusals uses to see that a vanished node
// stays gone.
QString NameOf(const TreeList &l, const QString &code)
{
    return Db::Scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(l.nameColumn, l.table, l.codeColumn), {code})
        .toString();
}

// Used to prove that a refused action stored nothing.
int RowCount(const TreeList &l)
{
    return Db::Scalar(QStringLiteral("select count(*) from %1").arg(l.table)).toInt();
}

// Captions of the direct children only, in tree order.
QStringList ChildCaptions(const QTreeWidgetItem *item)
{
    QStringList c;
    for (int i = 0; i < item->childCount(); ++i)
        c << item->child(i)->text(0);
    return c;
}

} // namespace

class TestTreeEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Catches every message box instead of showing it. Tests read texts, captions and question
    // flags, and can preset an answer with answerNext.
    std::unique_ptr<MessageRecorder> m_msgs;
    // Owned editor under test, replaced by each open() and destroyed in cleanup.
    std::unique_ptr<TreeEditor> m_ed;

    // Opens the editor of the list as the menu would (the table is read on
    // showing).
    TreeEditor *open(TreeListKind kind)
    {
        // reset deletes any editor a previous open() left.
        m_ed.reset(MakeEditor(kind));
        m_ed->show();
        // The table is read on showing, so waiting for exposure makes the nodes available. A
        // failed wait only warns, and the test goes on.
        if (!QTest::qWaitForWindowExposed(m_ed.get()))
            qWarning("editor not exposed");
        return m_ed.get();
    }
    QPushButton *button(int n) const
    {
        // Buttons are found by object name SpeedButton1 to SpeedButton5.
        return m_ed->findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(n));
    }
    void select(const QString &code)
    {
        QTreeWidgetItem *node = FindTreeNode(m_ed->treeView(), code);
        // A code missing from the tree fails with the code as message. QVERIFY2 returns only from
        // this helper.
        QVERIFY2(node, qPrintable(code));
        m_ed->treeView()->setCurrentItem(node);
    }
    void type(const QString &text)
    {
        // Sets the text directly, so no key events reach the field.
        m_ed->nameEdit()->setText(text);
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_msgs = std::make_unique<MessageRecorder>();
        // An operator with an empty rights field, under which every button works in the tests that
        // do not set rights.
        CurrentOperator = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    }
    void cleanup()
    {
        m_ed.reset();
        m_msgs.reset();
        m_app.reset();
    }

    void windowOfEachList_data();
    void windowOfEachList();
    void emptyListFirstChildAndRootSiblingRefused();
    void newCodeFollowsHighestChild();
    void refusals_data();
    void refusals();
    void tooManyCodes_data();
    void tooManyCodes();
    void level19TakesSiblingsNotChildren();
    void renameRewritesDependentCopy();
    void renameRootAndSameName();
    void deleteSubtreeThroughButton();
    void deleteRootKeepsRoot();
    void rightsDisableAndRefuse();
    void escClosesEnterAddsNothing();

    void lookupShowsAtMostFiveContaining_data();
    void lookupShowsAtMostFiveContaining();
    void lookupEnterAndDoubleClickCopy();
    void lookupHidesWhenFocusLeaves();
    void lookupHoldsBackTheDialogsEnter();
};

void TestTreeEditor::windowOfEachList_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::newRow("goods categories") << TreeListKind::GoodsCategories << "Tsp_fl_frm" << "sp_fl_frm" << "商品分类信息" << "分类名称";
    QTest::newRow("departments") << TreeListKind::Departments << "Tsp_bm_frm" << "sp_bm_frm" << "部门信息" << "部门名称";
    QTest::newRow("regions") << TreeListKind::Regions << "Tsp_dq_frm" << "sp_dq_frm" << "地区信息" << "地区名称";
    QTest::newRow("industries") << TreeListKind::Industries << "Tsp_hy_frm" << "sp_hy_frm" << "行业信息" << "行业名称";
    QTest::newRow("partner categories") << TreeListKind::PartnerCategories << "Tsp_wldwfl_frm" << "sp_wldwfl_frm" << "往来单位分类" << "分类名称";
}

void TestTreeEditor::windowOfEachList()
{
    QFETCH(TreeListKind, kind);
    QFETCH(QString, className);
    QFETCH(QString, formName);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    InsertCodes(TreeListOf(kind), {"00000001", "000000010001"});
    TreeEditor *ed = open(kind);
    QCOMPARE(QString::fromLatin1(ed->metaObject()->className()), className);
    QCOMPARE(ed->objectName(), formName);
    QCOMPARE(ed->windowTitle(), caption);
    QCOMPARE(ed->findChild<QLabel *>("Label1")->text(), label);
    // Captions of SpeedButton1 to SpeedButton5 in order, & mnemonics included.
    const QStringList texts{"添加同极&J", "添加子极&K", "修改&E", "删除&D", "退出&Q"};
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(button(i + 1)->text(), texts[i]);
    // Root with the caption, selected; every node expanded; focus in the name field.
    QTreeWidgetItem *root = ed->rootNode();
    QCOMPARE(root->text(0), caption);
    QCOMPARE(TreeNodeCode(root), QStringLiteral("0000"));
    QCOMPARE(ed->selectedNode(), root);
    QVERIFY(root->child(0)->isExpanded());
    QCOMPARE(root->child(0)->child(0)->text(0), QStringLiteral("n000000010001"));
    // Focus may reach the name field only after the window is exposed, so this polls.
    QTRY_COMPARE(QApplication::focusWidget(), ed->nameEdit());
}

void TestTreeEditor::emptyListFirstChildAndRootSiblingRefused()
{
    const TreeList &l = TreeListOf(TreeListKind::GoodsCategories);
    TreeEditor *ed = open(TreeListKind::GoodsCategories);
    QCOMPARE(ed->rootNode()->childCount(), 0);

    type("饮料");
    // With only the root present, button 1 is refused with one message, nothing is stored and the
    // typed name stays.
    button(1)->click();
    QCOMPARE(m_msgs->texts(), QStringList{"第一项只能添加子极!"});
    QCOMPARE(RowCount(l), 0);
    QCOMPARE(ed->nameEdit()->text(), QStringLiteral("饮料"));

    // A child of the root gets 00000001. The field is cleared and the selection stays on the root
    // instead of moving to the new node.
    button(2)->click();
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(NameOf(l, "00000001"), QStringLiteral("饮料"));
    QCOMPARE(ChildCaptions(ed->rootNode()), QStringList{"饮料"});
    QCOMPARE(TreeNodeCode(ed->rootNode()->child(0)), QStringLiteral("00000001"));
    QCOMPARE(ed->selectedNode(), ed->rootNode());
    QVERIFY(ed->nameEdit()->text().isEmpty());

    select("00000001");
    type("食品");
    // With 00000001 selected, button 1 adds sibling 00000002 and leaves the selection on 00000001,
    // so button 2 then adds child 000000010001 under it. No further message appears.
    button(1)->click();
    type("果汁");
    button(2)->click();
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(NameOf(l, "00000002"), QStringLiteral("食品"));
    QCOMPARE(NameOf(l, "000000010001"), QStringLiteral("果汁"));
    QCOMPARE(ChildCaptions(ed->rootNode()), (QStringList{"饮料", "食品"}));
    QCOMPARE(ChildCaptions(ed->rootNode()->child(0)), QStringList{"果汁"});
    QCOMPARE(TreeNodeCode(ed->selectedNode()), QStringLiteral("00000001"));
}

void TestTreeEditor::newCodeFollowsHighestChild()
{
    const TreeList &l = TreeListOf(TreeListKind::Regions);
    InsertCodes(l, {"00000001", "00000002", "00000005"});
    TreeEditor *ed = open(TreeListKind::Regions);
    type("新区");
    // The root has children 0001, 0002 and 0005, so the new child gets 0005 + 1 = 0006 and the
    // gaps stay empty.
    button(2)->click();
    QCOMPARE(NameOf(l, "00000006"), QStringLiteral("新区"));
    QCOMPARE(RowCount(l), 4);
    // Shown as the last child, carrying its code.
    QTreeWidgetItem *last = ed->rootNode()->child(3);
    QCOMPARE(last->text(0), QStringLiteral("新区"));
    QCOMPARE(TreeNodeCode(last), QStringLiteral("00000006"));
}

void TestTreeEditor::refusals_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    struct Texts {
        TreeListKind kind;
        const char *empty, *levels, *vanished, *refused;
    };
    // For each list: the texts for an empty name, too many levels, a node deleted from the table,
    // and a subtree with dependent rows.
    const Texts lists[] = {
        {TreeListKind::GoodsCategories, "分类名称不能为空!", "商品分类的级别太多,不符合实际,本次操作失败!",
         "您选中的商品分类信息可能被删除掉了,请重新打开此界面!", "商品表中已经存在这类商品了,不能删除!"},
        {TreeListKind::Departments, "部门名称不能为空!", "部门的级别太多,不符合实际,本次操作失败!",
         "您选中的部门信息可能被删除掉了,请重新打开此界面!", "这个部门已经有人员信息了,不能删除!"},
        {TreeListKind::Regions, "地区名称不能为空!", "地区的级别太多,不符合实际,本次操作失败!",
         "您选中的地区信息可能被删除掉了,请重新打开此界面!", "这个地区已经有往来单位信息了,不能删除!"},
        {TreeListKind::Industries, "行业名称不能为空!", "行业的级别太多,不符合实际,本次操作失败!",
         "您选中的行业信息可能被删除掉了,请重新打开此界面!", "这个行业已经有往来单位信息了,不能删除!"},
        {TreeListKind::PartnerCategories, "分类名称不能为空!", "分类的级别太多,不符合实际,本次操作失败!",
         "您选中的往来单位分类可能被删除掉了,请重新打开此界面!", "这个分类已经在往来单位信息中使用了,不能删除!"},
    };
    for (const Texts &t : lists) {
        const QString table = TreeListOf(t.kind).table;
        // Seven rows per list, named after the table and the situation. The what text chooses the
        // setup in refusals.
        auto row = [&](const char *what, const char *message) {
            QTest::addRow("%s: %s", qPrintable(table), what) << t.kind << QString::fromLatin1(what) << QString::fromUtf8(message);
        };
        row("empty name, sibling", t.empty);
        row("empty name, child", t.empty);
        row("empty name, rename", t.empty);
        row("child below level 19", t.levels);
        row("vanished node, sibling", t.vanished);
        row("vanished node, child", t.vanished);
        row("subtree referenced", t.refused);
    }
}

void TestTreeEditor::refusals()
{
    QFETCH(TreeListKind, kind);
    QFETCH(QString, what);
    QFETCH(QString, message);
    const TreeList &l = TreeListOf(kind);
    QStringList chain;
    // A chain from level 1 to 19 under the root, so Deep(19) is the deepest node allowed.
    for (int level = 1; level <= 19; ++level)
        chain << Deep(level);
    InsertCodes(l, chain);
    open(kind);

    int pressed = 0;
    select(Deep(1));
    // A name is typed in every row, and the empty-name rows then clear it again.
    type("名称");
    if (what.startsWith("empty name")) {
        type("");
        // The suffix picks the button: sibling 1, child 2, otherwise rename 3.
        pressed = what.endsWith("sibling") ? 1 : what.endsWith("child") ? 2 : 3;
    } else if (what == "child below level 19") {
        // A child of a level-19 node would need level 20.
        select(Deep(19));
        pressed = 2;
    } else if (what.startsWith("vanished")) {
        // Deleted behind the window's back.
        QCOMPARE(Db::Change(QStringLiteral("delete from %1 where %2 = ?").arg(l.table, l.codeColumn), {Deep(1)}), 1);
        // The tree still shows Deep(1) while its row is gone, so both add buttons must detect the
        // missing node.
        pressed = what.endsWith("sibling") ? 1 : 2;
    } else {
        const QString key = l.dependentTable == "sp_spb" ? "spbh" : l.dependentTable == "sp_ryb" ? "rybh" : "wldwbh";
        // A dependent row on Deep(12), eleven levels below the selected Deep(1), must refuse the
        // delete of Deep(1)'s subtree.
        QCOMPARE(Db::Change(QStringLiteral("insert into %1 (%2, %3) values ('K1', ?)")
                                .arg(l.dependentTable, key, l.dependentCodeColumn),
                            {Deep(12)}),
                 1);
        pressed = 4;
    }
    // Every refusal must leave the row count unchanged and show exactly one message with this
    // caption.
    const int rowsBefore = RowCount(l);
    button(pressed)->click();
    QCOMPARE(m_msgs->texts(), QStringList{message});
    QCOMPARE(m_msgs->shown().first().caption, QStringLiteral("信息框"));
    QCOMPARE(RowCount(l), rowsBefore);
    // Deep(1) keeps its original name, except in the vanished rows, where it has no row.
    QCOMPARE(NameOf(l, Deep(1)), what.startsWith("vanished") ? QString() : QStringLiteral("n") + Deep(1));
}

void TestTreeEditor::tooManyCodes_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<bool>("fullList");  // 10000 codes; otherwise the root holds 9999 children
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("message");
    // The root already has all 9999 children here, so adding a child of the root cannot get a
    // number.
    QTest::newRow("goods: 10000 codes, child of the root") << TreeListKind::GoodsCategories << true << "0000" << 2 << "商品分类数太多,不符合实际,本次操作失败!";
    // Parent 00000001 has a single child, so only the table total of 10000 codes can cause this
    // refusal.
    QTest::newRow("goods: 10000 codes, sibling of a leaf") << TreeListKind::GoodsCategories << true << "000000010001" << 1 << "商品分类数太多,不符合实际,本次操作失败!";
    QTest::newRow("departments: 10000 codes") << TreeListKind::Departments << true << "00000002" << 2 << "部门数太多,不符合实际,本次操作失败!";
    QTest::newRow("regions: 10000 codes") << TreeListKind::Regions << true << "00000002" << 1 << "地区数太多,不符合实际,本次操作失败!";
    QTest::newRow("industries: 10000 codes") << TreeListKind::Industries << true << "00000002" << 2 << "行业数太多,不符合实际,本次操作失败!";
    QTest::newRow("partner categories: 10000 codes") << TreeListKind::PartnerCategories << true << "00000002" << 1 << "分类数太多,不符合实际,本次操作失败!";
    // Without the extra row the table holds 9999 codes, all children of the root, and adding under
    // the root finds no free number.
    QTest::newRow("root full, child of the root") << TreeListKind::GoodsCategories << false << "0000" << 2 << "商品分类数太多,不符合实际,本次操作失败!";
    QTest::newRow("root full, sibling of a first-level node") << TreeListKind::Regions << false << "00009999" << 1 << "地区数太多,不符合实际,本次操作失败!";
}

void TestTreeEditor::tooManyCodes()
{
    QFETCH(TreeListKind, kind);
    QFETCH(bool, fullList);
    QFETCH(QString, node);
    QFETCH(int, pressed);
    QFETCH(QString, message);
    const TreeList &l = TreeListOf(kind);
    QStringList codes;
    // Codes 00000001 to 00009999, every child number of the root.
    for (int i = 1; i <= 9999; ++i)
        codes << QStringLiteral("0000%1").arg(i, 4, 10, QLatin1Char('0'));
    if (fullList)
        codes << "000000010001";
    InsertCodes(l, codes);
    open(kind);
    select(node);
    type("再加一个");
    button(pressed)->click();
    QCOMPARE(m_msgs->texts(), QStringList{message});
    // Nothing is stored and the typed name stays in the field.
    QCOMPARE(RowCount(l), codes.size());
    QCOMPARE(m_ed->nameEdit()->text(), QStringLiteral("再加一个"));
}

void TestTreeEditor::level19TakesSiblingsNotChildren()
{
    const TreeList &l = TreeListOf(TreeListKind::Departments);
    QStringList chain;
    for (int level = 1; level <= 19; ++level)
        chain << Deep(level);
    InsertCodes(l, chain);
    TreeEditor *ed = open(TreeListKind::Departments);
    select(Deep(19));
    type("末级");
    // The child of a level-19 node is refused, but the sibling is accepted. The limit applies to
    // the new code's level, not the selected node's.
    button(2)->click();
    QCOMPARE(m_msgs->texts(), QStringList{"部门的级别太多,不符合实际,本次操作失败!"});
    button(1)->click();
    QCOMPARE(m_msgs->count(), 1);
    // Parent Deep(18) has only child 0001, so the sibling takes 0002 and is 4 + 19 * 4 = 80
    // characters long.
    const QString sibling = Deep(18) + "0002";
    QCOMPARE(sibling.length(), 80);
    QCOMPARE(NameOf(l, sibling), QStringLiteral("末级"));
    QTreeWidgetItem *node = FindTreeNode(ed->treeView(), sibling);
    QVERIFY(node);
    QCOMPARE(TreeNodeCode(node->parent()), Deep(18));
}

void TestTreeEditor::renameRewritesDependentCopy()
{
    const TreeList &l = TreeListOf(TreeListKind::GoodsCategories);
    InsertRows(l, {{"00000001", "饮料"}, {"000000010001", "果汁"}, {"00000002", "食品"}});
    // Goods rows copying category names. Only G1 carries the code being renamed.
    QCOMPARE(Db::Change("insert into sp_spb (spbh, spflbh, spflmc) values ('G1', '00000001', '饮料'), "
                        "('G2', '000000010001', '果汁'), ('G3', '00000002', '食品')"),
             3);
    // sp_cgsqjlb also holds a copy of the name but is not the list's dependent table, so it must
    // keep the old name.
    QCOMPARE(Db::Change("insert into sp_cgsqjlb (djbh, spflbh, spflmc) values ('D1', '00000001', '饮料')"), 1);
    TreeEditor *ed = open(TreeListKind::GoodsCategories);
    select("00000001");
    // The new name includes a quote, which must be stored as typed.
    type("酒水'饮料");
    button(3)->click();
    // A successful rename shows no message, renames the selected item in place and clears the
    // field.
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(ed->selectedNode()->text(0), QStringLiteral("酒水'饮料"));
    QVERIFY(ed->nameEdit()->text().isEmpty());
    QCOMPARE(NameOf(l, "00000001"), QStringLiteral("酒水'饮料"));
    QSqlQuery q = Db::Exec("select spflmc from sp_spb order by spbh");
    QStringList copies;
    while (q.next())
        copies << q.value(0).toString();
    QCOMPARE(copies, (QStringList{"酒水'饮料", "果汁", "食品"}));
    QCOMPARE(Db::Scalar("select spflmc from sp_cgsqjlb").toString(), QStringLiteral("饮料"));
}

void TestTreeEditor::renameRootAndSameName()
{
    const TreeList &l = TreeListOf(TreeListKind::Departments);
    InsertRows(l, {{"00000001", "销售部"}});
    // A copy that differs shows whether anything was written.
    QCOMPARE(Db::Change("insert into sp_ryb (rybh, bmbh, rybm) values ('R1', '00000001', '旧名')"), 1);
    TreeEditor *ed = open(TreeListKind::Departments);
    type("总部");
    // The root is selected on opening and cannot be renamed, so its caption stays the list title.
    button(3)->click();
    QCOMPARE(m_msgs->texts(), QStringList{"第一项不能修改!"});
    QCOMPARE(ed->rootNode()->text(0), QStringLiteral("部门信息"));

    m_msgs->clear();
    select("00000001");
    type("销售部");
    // The same name as stored gives no message and clears the field, and the dependent copy is not
    // rewritten.
    button(3)->click();
    QCOMPARE(m_msgs->count(), 0);
    QVERIFY(ed->nameEdit()->text().isEmpty());
    QCOMPARE(Db::Scalar("select rybm from sp_ryb").toString(), QStringLiteral("旧名"));

    // A name of blanks is a name.
    type("  ");
    // Two blanks pass the empty-name check, so the name is not trimmed, and they are copied to the
    // dependent row.
    button(3)->click();
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(NameOf(l, "00000001"), QStringLiteral("  "));
    QCOMPARE(Db::Scalar("select rybm from sp_ryb").toString(), QStringLiteral("  "));
}

void TestTreeEditor::deleteSubtreeThroughButton()
{
    const TreeList &l = TreeListOf(TreeListKind::Industries);
    InsertCodes(l, {"00000001", "000000010001", "0000000100010001", "00000002", "00000003"});
    QCOMPARE(Db::Change("insert into sp_wldwb (wldwbh, hybh) values ('W1', '00000003')"), 1);
    TreeEditor *ed = open(TreeListKind::Industries);
    select("00000001");

    // The confirmation is answered No: one question is shown and nothing is deleted.
    m_msgs->answerNext(false);
    button(4)->click();
    QCOMPARE(m_msgs->texts(), QStringList{"指定的数据与它的子极都将被删除,真的要删除吗?"});
    QVERIFY(m_msgs->shown().first().question);
    QCOMPARE(RowCount(l), 5);

    m_msgs->clear();
    // Without a preset answer the delete goes ahead. 00000001 and its two descendants are removed,
    // leaving 5 - 3 = 2 rows.
    button(4)->click();
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(RowCount(l), 2);
    QCOMPARE(ChildCaptions(ed->rootNode()), (QStringList{"n00000002", "n00000003"}));
    QVERIFY(!FindTreeNode(ed->treeView(), "0000000100010001"));
    // The selection moved to a neighbour.
    QCOMPARE(TreeNodeCode(ed->selectedNode()), QStringLiteral("00000002"));

    // The last child, still referenced: refused, nothing asked.
    m_msgs->clear();
    select("00000003");
    // The reference check runs before any question, so only the refusal text appears.
    button(4)->click();
    QCOMPARE(m_msgs->texts(), QStringList{"这个行业已经有往来单位信息了,不能删除!"});
    QCOMPARE(RowCount(l), 2);
}

void TestTreeEditor::deleteRootKeepsRoot()
{
    const TreeList &l = TreeListOf(TreeListKind::PartnerCategories);
    InsertCodes(l, {"00000001", "000000010001", "00000002"});
    QCOMPARE(Db::Change("insert into sp_wldwb (wldwbh, flbh) values ('W1', '000000010001')"), 1);
    TreeEditor *ed = open(TreeListKind::PartnerCategories);
    // The root is selected on opening. Its subtree is every row, so one referenced grandchild
    // refuses the delete.
    button(4)->click();
    QCOMPARE(m_msgs->texts(), QStringList{"这个分类已经在往来单位信息中使用了,不能删除!"});
    QCOMPARE(RowCount(l), 3);

    QCOMPARE(Db::Change("delete from sp_wldwb"), 1);
    m_msgs->clear();
    // Once the reference is gone, confirming deletes all three rows. The root item stays as the
    // only top-level item, empty and selected.
    button(4)->click();
    QCOMPARE(m_msgs->count(), 1); // the question
    QCOMPARE(RowCount(l), 0);
    QCOMPARE(ed->treeView()->topLevelItemCount(), 1);
    QCOMPARE(ed->rootNode()->childCount(), 0);
    QCOMPARE(ed->selectedNode(), ed->rootNode());
}

void TestTreeEditor::rightsDisableAndRefuse()
{
    const TreeList &l = TreeListOf(TreeListKind::GoodsCategories);
    InsertRows(l, {{"00000001", "饮料"}});
    // Add allowed, rename switched off, delete not granted.
    CurrentOperator = {QStringLiteral("00007"), QStringLiteral("张三"), QStringLiteral("03b4f1z_0/03b4f2z_1/03b4z_0")};
    TreeEditor *ed = open(TreeListKind::GoodsCategories);
    QVERIFY(button(1)->isEnabled());
    QVERIFY(button(2)->isEnabled());
    QVERIFY(!button(3)->isEnabled());
    QVERIFY(!button(4)->isEnabled());
    QVERIFY(button(5)->isEnabled());

    select("00000001");
    type("改名");
    // Calling the click slots directly goes around the disabled buttons. They still change nothing
    // and show no message.
    ed->SpeedButton3Click();
    ed->SpeedButton4Click();
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(NameOf(l, "00000001"), QStringLiteral("饮料"));
    QCOMPARE(RowCount(l), 1);
    // Adding a child still works under these rights.
    button(2)->click();
    QCOMPARE(NameOf(l, "000000010001"), QStringLiteral("改名"));
}

void TestTreeEditor::escClosesEnterAddsNothing()
{
    const TreeList &l = TreeListOf(TreeListKind::Regions);
    TreeEditor *ed = open(TreeListKind::Regions);
    type("华东");
    // Return in the name field or in the tree adds no row and shows no message, and the window
    // stays open.
    QTest::keyClick(ed->nameEdit(), Qt::Key_Return);
    QTest::keyClick(ed->treeView(), Qt::Key_Return);
    QCOMPARE(RowCount(l), 0);
    QCOMPARE(m_msgs->count(), 0);
    QVERIFY(ed->isVisible());
    QTest::keyClick(ed->nameEdit(), Qt::Key_Escape);
    QVERIFY(!ed->isVisible());

    // Shown again to check that Escape from the tree hides the window too.
    ed->show();
    QTest::keyClick(ed->treeView(), Qt::Key_Escape);
    QVERIFY(!ed->isVisible());
}

void TestTreeEditor::lookupShowsAtMostFiveContaining_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    // Six of the ten names contain it, and the list shows at most five.
    QTest::newRow("six contain it") << "东" << 5;
    QTest::newRow("two contain it") << "北" << 2;
    // ASCII matching ignores case, so "ab" finds "xABy".
    QTest::newRow("ASCII letters in any case") << "ab" << 1;
    // % is matched as a character: "50%" contains "0%", but "500" does not.
    QTest::newRow("wildcards are plain characters") << "0%" << 1;
    QTest::newRow("none contains it") << "南极" << 0;
    QTest::newRow("empty field") << "" << 0;
}

void TestTreeEditor::lookupShowsAtMostFiveContaining()
{
    QFETCH(QString, typed);
    QFETCH(int, shown);
    const TreeList &l = TreeListOf(TreeListKind::Regions);
    InsertRows(l, {{"00000001", "华东"}, {"00000002", "东北"}, {"00000003", "山东"}, {"00000004", "广东"},
                   {"00000005", "东南亚"}, {"00000006", "远东"}, {"00000007", "西北"}, {"00000008", "xABy"},
                   {"00000009", "50%"}, {"00000010", "500"}});
    TreeEditor *ed = open(TreeListKind::Regions);
    // The lookup list belongs to the editor and starts hidden.
    NameLookup *list = ed->nameLookup();
    QCOMPARE(list->objectName(), QStringLiteral("DBGridEh1"));
    QVERIFY(!list->isVisible());
    type(typed);
    // F1 opens the list only when at least one name matches.
    QTest::keyClick(ed->nameEdit(), Qt::Key_F1);
    QCOMPARE(list->isVisible(), shown > 0);
    if (shown == 0)
        return;
    QCOMPARE(list->count(), shown);
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(list->item(i)->text().contains(typed, Qt::CaseInsensitive), qPrintable(list->item(i)->text()));
    // Just under the field.
    QCOMPARE(list->geometry().top(), ed->nameEdit()->mapTo(ed, QPoint(0, ed->nameEdit()->height())).y());
    // F2 hides the list and leaves the typed text as it was.
    QTest::keyClick(ed->nameEdit(), Qt::Key_F2);
    QVERIFY(!list->isVisible());
    QCOMPARE(ed->nameEdit()->text(), typed);
}

void TestTreeEditor::lookupEnterAndDoubleClickCopy()
{
    const TreeList &l = TreeListOf(TreeListKind::Departments);
    InsertRows(l, {{"00000001", "销售一部"}, {"00000002", "销售二部"}, {"00000003", "财务部"}});
    TreeEditor *ed = open(TreeListKind::Departments);
    NameLookup *list = ed->nameLookup();
    QLineEdit *edit = ed->nameEdit();

    type("销售");
    QTest::keyClick(edit, Qt::Key_F1);
    QCOMPARE(list->count(), 2);
    // The first match is current on opening, and a second Down stays on the last row instead of
    // wrapping.
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down); // stays on the last
    QCOMPARE(list->currentRow(), 1);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    const QString chosen = list->item(1)->text();
    // Return copies the current entry into the field and hides the list.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), chosen);
    QVERIFY(!list->isVisible());
    // Enter went to the list: nothing was added.
    QCOMPARE(RowCount(l), 3);
    QCOMPARE(m_msgs->count(), 0);

    type("部");
    QTest::keyClick(edit, Qt::Key_F1);
    QCOMPARE(list->count(), 3);
    QListWidgetItem *third = list->item(2);
    const QPoint at = list->visualItemRect(third).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double-click copies the third match into the field, hides the list and adds no row.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(edit->text(), third->text());
    QVERIFY(!list->isVisible());
    QCOMPARE(RowCount(l), 3);
}

void TestTreeEditor::lookupHidesWhenFocusLeaves()
{
    InsertRows(TreeListOf(TreeListKind::Industries), {{"00000001", "制造业"}});
    TreeEditor *ed = open(TreeListKind::Industries);
    NameLookup *list = ed->nameLookup();
    // Focus events go only to the active window, so the editor is activated before focus is moved.
    ed->activateWindow();
    ed->nameEdit()->setFocus();
    type("制造");
    QTest::keyClick(ed->nameEdit(), Qt::Key_F1);
    QVERIFY(list->isVisible());
    // Into the list: it stays.
    list->setFocus();
    // The wait gives a pending hide time to happen, so a list still visible afterwards really
    // stayed.
    QTest::qWait(20);
    QVERIFY(list->isVisible());
    ed->nameEdit()->setFocus();
    QTest::qWait(20);
    QVERIFY(list->isVisible());
    // Into the tree: it goes.
    ed->treeView()->setFocus();
    QTRY_VERIFY(!list->isVisible());
    // A click on the window's background hides it too.
    ed->nameEdit()->setFocus();
    QTest::keyClick(ed->nameEdit(), Qt::Key_F1);
    QVERIFY(list->isVisible());
    // A click near the bottom-right corner of the window hides the list at once.
    QTest::mouseClick(ed, Qt::LeftButton, {}, QPoint(ed->width() - 3, ed->height() - 3));
    QVERIFY(!list->isVisible());
}

void TestTreeEditor::lookupHoldsBackTheDialogsEnter()
{
    // Any dialog may put the list on its name field: its Enter (default
    // button or shortcut) confirms only while the list is hidden.
    InsertRows(TreeListOf(TreeListKind::Regions), {{"00000001", "华南"}, {"00000002", "华中"}});
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    auto *ok = new QPushButton("确定&Y", &dialog);
    ok->move(0, 40);
    ok->setDefault(true);
    int confirmed = 0;
    connect(ok, &QPushButton::clicked, [&] { ++confirmed; });
    // Qt::Key_Enter is the keypad key, separate from Return. This shortcut checks it apart from
    // the default button.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Enter), &dialog);
    int shortcutFired = 0;
    connect(shortcut, &QShortcut::activated, [&] { ++shortcutFired; });
    // Built for a plain QLineEdit from a table and column name, so the lookup works outside the
    // tree editors.
    auto *lookup = new NameLookup(edit, "sp_dqb", "dqmc");
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    edit->setText("华");
    QTest::keyClick(edit, Qt::Key_F1);
    QCOMPARE(lookup->count(), 2);
    QTest::keyClick(edit, Qt::Key_Down);
    // Return while the list shows picks the second match and does not click the default button.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), lookup->item(1)->text());
    QCOMPARE(confirmed, 0);
    QTest::keyClick(edit, Qt::Key_F1);
    QVERIFY(lookup->isVisible());
    // Keypad Enter while the list shows hides it without firing the shortcut.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shortcutFired, 0);
    QVERIFY(!lookup->isVisible());
    // Hidden: Enter reaches the dialog again.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(confirmed, 1);
    // With the list hidden, keypad Enter reaches the shortcut again.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shortcutFired, 1);
}

QTEST_MAIN(TestTreeEditor)
#include "tst_treeeditor.moc"
