// The five tree pickers: the choice handed back, on the root and on every way
// of closing without one; the tree kept between showings, for every caller of
// a list's picker.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_treeselect.h"

// Drives the five tree-picker dialogs against a TestAppDir that init creates anew for each test
// function or data row, along with a message recorder and the current operator. Each test fills
// the list's table with three rows, builds the picker and shows it modally. execWith and PickWith
// queue their action on a zero-delay timer so that it runs inside the dialog's own event loop,
// then hide or close the window so the blocking call returns. Results are read through choice(),
// the selected and expanded nodes, and the database. The metatype declaration lets TreeListKind
// serve as a data column.
Q_DECLARE_METATYPE(TreeListKind)

namespace {

// Maps each list kind to its picker class; the caller owns the new object, and a value outside the
// enum gives nullptr.
TreePicker *MakePicker(TreeListKind kind)
{
    switch (kind) {
    case TreeListKind::GoodsCategories: return new Tsp_flselect_frm;
    case TreeListKind::Departments: return new Tsp_bmselect_frm;
    case TreeListKind::Regions: return new Tsp_dqselect_frm;
    case TreeListKind::Industries: return new Tsp_hyselect_frm;
    case TreeListKind::PartnerCategories: return new Tsp_wldwflselect_frm;
    }
    return nullptr;
}

// Inserts each row into the list's own table through its code and name columns, and checks that
// every insert changed exactly one row.
void InsertRows(const TreeList &l, const QVector<TreeRow> &rows)
{
    for (const TreeRow &r : rows)
        QCOMPARE(Db::Change(QStringLiteral("insert into %1 (%2, %3) values (?, ?)").arg(l.table, l.codeColumn, l.nameColumn),
                            {r.code, r.name}),
                 1);
}

// Codes nest by prefix: "000000010001" lengthens "00000001" by four digits, so 上海 sits under 华东,
// and the tree has two top branches, only the first with a child.
const QVector<TreeRow> Rows = {{"00000001", "华东"}, {"000000010001", "上海"}, {"00000002", "华北"}};

// Picks through a caller's kept picker; `act` runs on the picker shown,
// which is then closed when it is still open.
template <class P>
std::optional<TreeNodePick> PickWith(KeptPicker<P> &caller, std::function<void(TreePicker *)> act)
{
    // caller.pick() blocks in the modal loop, so the action is queued to run inside that loop,
    // where the picker is the active modal widget; if none is found, act never runs.
    QTimer::singleShot(0, [act] {
        auto *p = qobject_cast<TreePicker *>(QApplication::activeModalWidget());
        if (!p)
            return;
        act(p);
        // A choosing action has already hidden the window; otherwise closing it ends the modal
        // loop so that pick returns instead of hanging.
        if (p->isVisible())
            p->close();
    });
    return caller.pick();
}

// The node selected in a picker, and whether a node is open.
QString Selected(TreePicker *p)
{
    return TreeNodeCode(p->selectedNode());
}

bool Open(TreePicker *p, const QString &code)
{
    QTreeWidgetItem *node = FindTreeNode(p->treeView(), code);
    // A code with no node counts as not open.
    return node && node->isExpanded();
}

// Two callers of one list's picker, each keeping its own; the first leaves
// the branch 00000001 closed and `left` selected.
template <class P>
void CallersShare(TreeListKind kind, bool expandedAgain, const QString &left)
{
    InsertRows(TreeListOf(kind), Rows);
    // Both callers keep a picker of the same class, each holding its own instance.
    KeptPicker<P> first, second;
    // The first showing makes no choice: PickWith closes it after the branch is collapsed.
    PickWith(first, [left](TreePicker *p) {
        p->treeView()->setCurrentItem(FindTreeNode(p->treeView(), left));
        FindTreeNode(p->treeView(), "00000001")->setExpanded(false);
    });
    // This row is added after the first caller's picker was built, so it appears only in a tree
    // that is read again.
    InsertRows(TreeListOf(kind), {{"00000003", "新"}});

    QString selected;
    // Starts opposite to the expected value, so the comparison fails if the action never runs.
    bool open = !expandedAgain;
    const auto node = PickWith(second, [&](TreePicker *p) {
        selected = Selected(p);
        open = Open(p, "00000001");
        p->treeView()->setCurrentItem(FindTreeNode(p->treeView(), "00000003"));
        // Chooses without the button; 新 can be chosen only if the second picker read the new row.
        p->SpeedButton6Click();
    });
    QCOMPARE(selected, left);
    QCOMPARE(open, expandedAgain);
    QVERIFY(node);
    QCOMPARE(node->NodeText, QStringLiteral("新"));

    // The first caller's picker, built before the node was added, stands
    // where the second's showing left it.
    PickWith(first, [&](TreePicker *p) {
        selected = Selected(p);
        open = Open(p, "00000001");
    });
    // The first picker now shows 00000003, a node it did not have when it was built.
    QCOMPARE(selected, QStringLiteral("00000003"));
    QCOMPARE(open, expandedAgain);

    // Once a caller has freed its picker, the next showing starts afresh.
    second.free(); // the second window closes
    PickWith(first, [&](TreePicker *p) {
        selected = Selected(p);
        open = Open(p, "00000001");
    });
    // A fresh start selects the root, whose code is "0000", with the branch expanded again.
    QCOMPARE(selected, QStringLiteral("0000"));
    QVERIFY(open);
}

} // namespace

// Each test function creates its picker through create, which m_picker then owns; button, select
// and execWith all act on that picker.
class TestTreePicker : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Counts the messages shown during a test; choiceFillsTheListsRecord expects none.
    std::unique_ptr<MessageRecorder> m_msgs;
    // Kept across showings within one test, so later showings see the tree and choice left by
    // earlier ones.
    std::unique_ptr<TreePicker> m_picker;

    // Rows go in before construction because the picker builds its tree when it is created.
    TreePicker *create(TreeListKind kind)
    {
        InsertRows(TreeListOf(kind), Rows);
        m_picker.reset(MakePicker(kind));
        return m_picker.get();
    }
    // Finds a button by its object name SpeedButtonN, giving null if there is none.
    QPushButton *button(int n) const
    {
        return m_picker->findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(n));
    }
    void select(const QString &code)
    {
        QTreeWidgetItem *node = FindTreeNode(m_picker->treeView(), code);
        QVERIFY2(node, qPrintable(code));
        m_picker->treeView()->setCurrentItem(node);
    }
    // Shows the picker modally as a caller does; `act` runs inside.
    void execWith(std::function<void()> act)
    {
        // The timer's context is the picker, so the action is dropped if the picker is destroyed
        // first; waiting for exposure makes sure the act runs on a shown window.
        QTimer::singleShot(0, m_picker.get(), [this, act] {
            if (QTest::qWaitForWindowExposed(m_picker.get()))
                act();
            else
                QTest::qFail("picker not shown", __FILE__, __LINE__);
            // Hiding a dialog ends its exec loop.
            if (m_picker->isVisible()) // the act did not close it: do not hang
                m_picker->hide();
        });
        m_picker->exec();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_msgs = std::make_unique<MessageRecorder>();
        // The operator whose rights the other tests use; rightsLeaveChoosing replaces it with one
        // that may only choose.
        CurrentOperator = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    }
    void cleanup()
    {
        // Tears down in reverse order of creation, so the picker goes first.
        m_picker.reset();
        m_msgs.reset();
        m_app.reset();
    }

    void choiceFillsTheListsRecord_data();
    void choiceFillsTheListsRecord();
    void rootGivesEmptyCode();
    void closingWithoutChoice_data();
    void closingWithoutChoice();
    void doubleClickAnywhereChooses();
    void treeKeptBetweenShowings_data();
    void treeKeptBetweenShowings();
    void callersShareWhereThePickerStands_data();
    void callersShareWhereThePickerStands();
    void editsInThePickerCanBeChosen();
    void rightsLeaveChoosing();
};

void TestTreePicker::choiceFillsTheListsRecord_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("caption");
    QTest::newRow("goods categories") << TreeListKind::GoodsCategories << "Tsp_flselect_frm" << "sp_flselect_frm" << "商品分类信息";
    QTest::newRow("departments") << TreeListKind::Departments << "Tsp_bmselect_frm" << "sp_bmselect_frm" << "部门信息";
    QTest::newRow("regions") << TreeListKind::Regions << "Tsp_dqselect_frm" << "sp_dqselect_frm" << "地区信息";
    QTest::newRow("industries") << TreeListKind::Industries << "Tsp_hyselect_frm" << "sp_hyselect_frm" << "行业信息";
    QTest::newRow("partner categories") << TreeListKind::PartnerCategories << "Tsp_wldwflselect_frm" << "sp_wldwflselect_frm" << "往来单位分类";
}

void TestTreePicker::choiceFillsTheListsRecord()
{
    QFETCH(TreeListKind, kind);
    QFETCH(QString, className);
    QFETCH(QString, formName);
    QFETCH(QString, caption);
    TreePicker *p = create(kind);
    QCOMPARE(QString::fromLatin1(p->metaObject()->className()), className);
    QCOMPARE(p->objectName(), formName);
    QCOMPARE(p->windowTitle(), caption);
    // Button 6 is the choose button in every test below.
    QCOMPARE(button(6)->text(), QStringLiteral("选中&S"));
    // Built at creation, before any showing: root selected, all expanded.
    QCOMPARE(p->rootNode()->text(0), caption);
    QCOMPARE(p->selectedNode(), p->rootNode());
    QVERIFY(FindTreeNode(p->treeView(), "00000001")->isExpanded());

    execWith([&] {
        // Nothing is chosen when a showing starts.
        QVERIFY(!p->choice());
        select("000000010001");
        button(6)->click();
    });
    QVERIFY(p->choice());
    QCOMPARE(p->choice()->NodeCode, QStringLiteral("000000010001"));
    QCOMPARE(p->choice()->NodeText, QStringLiteral("上海"));
    QVERIFY(!p->isVisible());
    // Choosing shows no message.
    QCOMPARE(m_msgs->count(), 0);
}

void TestTreePicker::rootGivesEmptyCode()
{
    // A node is chosen first, so the root's result below must replace a real choice.
    create(TreeListKind::Regions);
    execWith([&] {
        select("00000002");
        button(6)->click();
    });
    QCOMPARE(m_picker->choice()->NodeText, QStringLiteral("华北"));
    execWith([&] {
        select("0000");
        button(6)->click();
    });
    // Choosing the root gives a choice with an empty code and text, which is not the same as
    // having no choice.
    QVERIFY(m_picker->choice());
    QVERIFY(m_picker->choice()->NodeCode.isEmpty());
    QVERIFY(m_picker->choice()->NodeText.isEmpty());
}

void TestTreePicker::closingWithoutChoice_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc in the name field") << "esc-edit";
    QTest::newRow("Esc in the tree") << "esc-tree";
    QTest::newRow("exit button") << "exit";
    QTest::newRow("close box") << "close";
}

void TestTreePicker::closingWithoutChoice()
{
    QFETCH(QString, how);
    create(TreeListKind::Industries);
    // A first choice, then a showing closed without one.
    execWith([&] {
        select("00000002");
        button(6)->click();
    });
    QVERIFY(m_picker->choice());
    // Records whether the earlier choice was cleared when the picker was shown again.
    bool emptiedWhenShown = false;
    execWith([&] {
        emptiedWhenShown = !m_picker->choice();
        select("000000010001");
        // Each data row closes in a different way after selecting a node, and none of them may
        // count as a choice.
        if (how == "esc-edit")
            QTest::keyClick(m_picker->nameEdit(), Qt::Key_Escape);
        else if (how == "esc-tree")
            QTest::keyClick(m_picker->treeView(), Qt::Key_Escape);
        else if (how == "exit")
            button(5)->click();
        else
            m_picker->close();
    });
    QVERIFY(emptiedWhenShown);
    QVERIFY(!m_picker->choice());
    // Hidden, not freed: the caller keeps it.
    QVERIFY(m_picker);
    // Only hidden, so the next execWith can show the same object again.
    QVERIFY(!m_picker->isVisible());
}

void TestTreePicker::doubleClickAnywhereChooses()
{
    create(TreeListKind::GoodsCategories);
    execWith([&] {
        QTreeWidget *tree = m_picker->treeView();
        QTreeWidgetItem *node = FindTreeNode(tree, "00000002");
        // The single click makes the node current before the double click on the same point.
        const QPoint at = tree->visualItemRect(node).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    });
    QVERIFY(m_picker->choice());
    QCOMPARE(m_picker->choice()->NodeCode, QStringLiteral("00000002"));

    // On the empty area below the nodes: the selected node is chosen.
    execWith([&] {
        select("000000010001");
        QTreeWidget *tree = m_picker->treeView();
        // A point near the bottom of the viewport, below the three nodes, so no item is hit and
        // the current node is chosen.
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
    });
    QVERIFY(m_picker->choice());
    QCOMPARE(m_picker->choice()->NodeCode, QStringLiteral("000000010001"));
    QCOMPARE(m_picker->choice()->NodeText, QStringLiteral("上海"));
}

void TestTreePicker::treeKeptBetweenShowings_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<bool>("expandedAgain");
    QTest::newRow("departments keep the collapsed branch") << TreeListKind::Departments << false;
    QTest::newRow("regions expand everything again") << TreeListKind::Regions << true;
}

void TestTreePicker::treeKeptBetweenShowings()
{
    QFETCH(TreeListKind, kind);
    QFETCH(bool, expandedAgain);
    create(kind);
    execWith([&] {
        FindTreeNode(m_picker->treeView(), "00000001")->setExpanded(false);
        select("00000002");
        button(6)->click();
    });
    // Rows added meanwhile do not appear: the tree is not read again.
    InsertRows(TreeListOf(kind), {{"00000003", "新"}});
    // Set opposite to the expected value, so the comparison fails if the action never runs.
    bool expanded = !expandedAgain;
    QString selected;
    execWith([&] {
        expanded = FindTreeNode(m_picker->treeView(), "00000001")->isExpanded();
        selected = TreeNodeCode(m_picker->selectedNode());
        // Waits until focus reaches the name field, which each showing gives it.
        QTRY_COMPARE(QApplication::focusWidget(), m_picker->nameEdit());
        button(5)->click();
    });
    QCOMPARE(expanded, expandedAgain);
    QCOMPARE(selected, QStringLiteral("00000002"));
    // The picker's tree was not read again, so the added row has no node.
    QVERIFY(!FindTreeNode(m_picker->treeView(), "00000003"));
}

// A second caller's picker of a list starts where the first's showing left
// the tree (its selected node and closed branches, a closed branch holding
// the selected node too), read again with the nodes added since; the
// first's next showing where the second's left it. A caller closing makes
// the next showing start afresh.
void TestTreePicker::callersShareWhereThePickerStands_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<bool>("expandedAgain");
    QTest::addColumn<QString>("left"); // the node selected
    const struct {
        const char *name;
        TreeListKind kind;
    } lists[] = {{"goods categories", TreeListKind::GoodsCategories},
                 {"departments", TreeListKind::Departments},
                 {"regions, expanded at every showing", TreeListKind::Regions},
                 {"industries", TreeListKind::Industries},
                 {"partner categories", TreeListKind::PartnerCategories}};
    for (const auto &l : lists) {
        // Only the regions picker expands every branch again when shown.
        const bool again = l.kind == TreeListKind::Regions;
        // Each list gets two rows: one selecting a top node, one selecting the child inside the
        // branch that gets collapsed.
        QTest::addRow("%s", l.name) << l.kind << again << "00000002";
        QTest::addRow("%s, selected in the closed branch", l.name) << l.kind << again << "000000010001";
    }
}

void TestTreePicker::callersShareWhereThePickerStands()
{
    QFETCH(TreeListKind, kind);
    QFETCH(bool, expandedAgain);
    QFETCH(QString, left);
    // CallersShare is templated on the picker class, so each kind needs its own instantiation; the
    // kind itself only chooses the table to insert into.
    switch (kind) {
    case TreeListKind::GoodsCategories: CallersShare<Tsp_flselect_frm>(kind, expandedAgain, left); break;
    case TreeListKind::Departments: CallersShare<Tsp_bmselect_frm>(kind, expandedAgain, left); break;
    case TreeListKind::Regions: CallersShare<Tsp_dqselect_frm>(kind, expandedAgain, left); break;
    case TreeListKind::Industries: CallersShare<Tsp_hyselect_frm>(kind, expandedAgain, left); break;
    case TreeListKind::PartnerCategories: CallersShare<Tsp_wldwflselect_frm>(kind, expandedAgain, left); break;
    }
}

void TestTreePicker::editsInThePickerCanBeChosen()
{
    create(TreeListKind::PartnerCategories);
    execWith([&] {
        select("00000001");
        m_picker->nameEdit()->setText("华东区");
        // Button 3 saves the new name to the selected node, and choosing then reports the edited
        // text.
        button(3)->click();
        button(6)->click();
    });
    QVERIFY(m_picker->choice());
    QCOMPARE(m_picker->choice()->NodeText, QStringLiteral("华东区"));

    execWith([&] {
        select("00000002");
        m_picker->nameEdit()->setText("北京");
        // Button 2 adds a child named 北京 under 00000002; its code, 000000020001, extends the
        // parent's code.
        button(2)->click();
        select("000000020001");
        button(6)->click();
    });
    QCOMPARE(m_picker->choice()->NodeCode, QStringLiteral("000000020001"));
    QCOMPARE(m_picker->choice()->NodeText, QStringLiteral("北京"));
    // The edits reach the table: three rows plus the one added gives four, and the rename adds
    // none.
    QCOMPARE(Db::Scalar("select flmc from sp_wldwflb where flbh = '000000020001'").toString(), QStringLiteral("北京"));
    QCOMPARE(Db::Scalar("select count(*) from sp_wldwflb").toInt(), 4);
}

void TestTreePicker::rightsLeaveChoosing()
{
    // An operator for whom, as checked below, the edit buttons 1 to 4 are disabled and only
    // buttons 5 and 6 are enabled.
    CurrentOperator = {QStringLiteral("00009"), QStringLiteral("李四"), QStringLiteral("03a1z_0")};
    create(TreeListKind::Departments);
    bool editing = true;
    bool choosing = false;
    execWith([&] {
        editing = button(1)->isEnabled() || button(2)->isEnabled() || button(3)->isEnabled() || button(4)->isEnabled();
        choosing = button(5)->isEnabled() && button(6)->isEnabled();
        select("00000002");
        m_picker->nameEdit()->setText("x");
        // Calling the slot directly gets past the disabled button; the row count staying at 3
        // shows that the add was refused.
        m_picker->SpeedButton2Click(); // refused where it runs
        button(6)->click();
    });
    QVERIFY(!editing);
    QVERIFY(choosing);
    QVERIFY(m_picker->choice());
    QCOMPARE(m_picker->choice()->NodeCode, QStringLiteral("00000002"));
    QCOMPARE(Db::Scalar("select count(*) from sp_bmb").toInt(), 3);
}

// QTEST_MAIN creates the QApplication that the widgets and modal loops need.
QTEST_MAIN(TestTreePicker)
#include "tst_treepicker.moc"
