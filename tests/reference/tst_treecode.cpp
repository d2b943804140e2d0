// Tree codes: levels, the next free child code, the tree built from a table,
// the rename that rewrites the dependent copy and the subtree delete with
// its guard.
#include <QtTest>

#include <QTreeWidget>

#include "TestSupport.h"
#include "platform/db/Database.h"
#include "reference/TreeCode.h"

// Exercises the tree-code helpers against a database that init creates for every test and data
// row. The tests assume each table starts empty. A code is the four-character root followed by one
// four-digit group per level. The tests check level and parent arithmetic, how NextTreeCode picks
// a child number, and how BuildCodeTree turns ordered rows into a QTreeWidget while dropping rows
// without a parent. They also check that RenameTreeNode rewrites one dependent copy inside a
// transaction, and that SubtreeReferenced and DeleteSubtree treat a code as the prefix of its
// whole subtree.
Q_DECLARE_METATYPE(TreeListKind)

namespace {

// Shortcut for the goods-category list, used where any tree list will do.
const TreeList &Goods()
{
    return TreeListOf(TreeListKind::GoodsCategories);
}

// Inserts one row per code, named "n" + code so tests can predict captions. All inserts share one
// transaction, and each must change exactly one row, so a duplicate code fails the test. A failing
// QCOMPARE returns only from this helper, not from the calling test.
void InsertCodes(const TreeList &list, const QStringList &codes)
{
    Db::TransactionGuard tx;
    for (const QString &code : codes)
        QCOMPARE(Db::Change(QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                                .arg(list.table, list.codeColumn, list.nameColumn),
                            {code, QStringLiteral("n") + code}),
                 1);
    QVERIFY(tx.commit());
}

// Returns every code of the list sorted by code, so deleteSubtree can compare against an ordered
// expected list.
QStringList StoredCodes(const TreeList &list)
{
    QStringList codes;
    QSqlQuery q = Db::Exec(QStringLiteral("select %1 from %2 order by %1").arg(list.codeColumn, list.table));
    while (q.next())
        codes << q.value(0).toString();
    return codes;
}

// "caption[child,child[grandchild]]" with the codes left out.
QString Shape(const QTreeWidgetItem *item)
{
    // Recurses depth-first in child order, so the string also checks sibling order. A leaf gets no
    // brackets: a root R with one leaf child n1 gives "R[n1]".
    QString s = item->text(0);
    if (item->childCount() == 0)
        return s;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << Shape(item->child(i));
    return s + QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
}

// A code of the given level: "0000" then level times "0001".
QString Deep(int level)
{
    // Level 19 gives 4 + 19 * 4 = 80 characters, the deepest code levels_data accepts as valid.
    return TreeCode::Root + QStringLiteral("0001").repeated(level);
}

// Key column of each dependent master table.
QString KeyOf(const QString &table)
{
    // Any table other than sp_spb and sp_ryb falls through to wldwbh, which covers sp_wldwb, the
    // dependent table of regions, industries and partner categories.
    if (table == QLatin1String("sp_spb"))
        return QStringLiteral("spbh");
    if (table == QLatin1String("sp_ryb"))
        return QStringLiteral("rybh");
    return QStringLiteral("wldwbh");
}

// Adds a dependent row whose code column points at a tree node and whose name column holds a copy
// of a name, giving rename and delete something to find.
void InsertDependent(const TreeList &list, const QString &key, const QString &code, const QString &copy)
{
    QCOMPARE(Db::Change(QStringLiteral("insert into %1 (%2, %3, %4) values (?, ?, ?)")
                            .arg(list.dependentTable, KeyOf(list.dependentTable),
                                 list.dependentCodeColumn, list.dependentNameColumn),
                        {key, code, copy}),
             1);
}

QString DependentCopy(const TreeList &list, const QString &key)
{
    return Db::Scalar(QStringLiteral("select %1 from %2 where %3 = ?")
                          .arg(list.dependentNameColumn, list.dependentTable, KeyOf(list.dependentTable)),
                      {key})
        .toString();
}

} // namespace

// Each slot runs against the TestAppDir made in init; cleanup resets it so the next slot starts
// from empty tables.
class TestTreeCode : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;

private Q_SLOTS:
    void init()
    {
        // QtTest calls init and cleanup around every data row as well, so data rows never see each
        // other's inserts.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    }
    void cleanup() { m_app.reset(); }

    void levels_data();
    void levels();

    void nextCode_data();
    void nextCode();
    void nextCodeFullParent();

    void buildShape_data();
    void buildShape();
    void buildFromTableInCodeOrder();

    void renameRewritesOnlyThatNodesCopy_data();
    void renameRewritesOnlyThatNodesCopy();
    void renameRollsBackOnFailure();

    void deleteGuard_data();
    void deleteGuard();
    void deleteSubtree_data();
    void deleteSubtree();
};

void TestTreeCode::levels_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("valid");
    // The root has level 0 and an empty parent, yet it is not a valid node code. Parent cuts off
    // the last four characters: "000000019999" gives "00000001".
    QTest::newRow("root") << "0000" << 0 << "" << false;
    QTest::newRow("first level") << "00000001" << 1 << "0000" << true;
    QTest::newRow("second level") << "000000019999" << 2 << "00000001" << true;
    QTest::newRow("level 19") << Deep(19) << 19 << Deep(18) << true;
    QTest::newRow("level 20") << Deep(20) << 20 << Deep(19) << false;
    // A length that is not 4 + 4k. Level still gives (9 - 4) / 4 = 1 by integer division, and
    // Parent still cuts four characters to "00000", but IsValid rejects it.
    QTest::newRow("ragged length") << "000000011" << 1 << "00000" << false;
}

void TestTreeCode::levels()
{
    QFETCH(QString, code);
    QFETCH(int, level);
    QFETCH(QString, parent);
    QFETCH(bool, valid);
    QCOMPARE(TreeCode::Level(code), level);
    QCOMPARE(TreeCode::Parent(code), parent);
    QCOMPARE(TreeCode::IsValid(code), valid);
    // The code plus % as a LIKE pattern matches the node and every descendant, since descendants
    // share its prefix.
    QCOMPARE(TreeCode::SubtreePattern(code), code + "%");
}

void TestTreeCode::nextCode_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("status");
    const int ok = int(NextCodeStatus::Ok);
    QTest::newRow("first child of the root") << QStringList{} << "0000" << "00000001" << ok;
    // The new number is one past the highest existing child, so the gaps 0003 and 0004 stay
    // unused.
    QTest::newRow("gaps are not filled")
        << QStringList{"00000001", "00000002", "00000005"} << "0000" << "00000006" << ok;
    // With 9999 taken there is no number above the highest, so the lowest free number is used:
    // 0001 and 0002 exist, giving 0003.
    QTest::newRow("after 9999 the first free number")
        << QStringList{"00000001", "00000002", "00009999"} << "0000" << "00000003" << ok;
    QTest::newRow("after 9999 with 0001 free")
        << QStringList{"00000002", "00009999"} << "0000" << "00000001" << ok;
    // Only codes exactly one level below the parent count. 0007 is the highest child of 00000001,
    // giving 0008, and its grandchild is ignored.
    QTest::newRow("grandchildren do not count")
        << QStringList{"00000001", "000000010007", "0000000100070009"} << "00000001" << "000000010008" << ok;
    QTest::newRow("children of other parents do not count")
        << QStringList{"00000001", "00000002", "000000020007"} << "00000001" << "000000010001" << ok;
    // A level-18 parent still gets a level-19 child, the deepest valid level.
    QTest::newRow("child of a level-18 node")
        << QStringList{Deep(18)} << Deep(18) << Deep(19) << ok;
    // A child whose last group is not a number makes the call fail with an empty code.
    QTest::newRow("highest child is no number")
        << QStringList{"0000000x"} << "0000" << "" << int(NextCodeStatus::Failed);
}

void TestTreeCode::nextCode()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, parent);
    QFETCH(QString, expected);
    QFETCH(int, status);
    InsertCodes(Goods(), existing);
    // got starts as Failed, so an Ok result proves NextTreeCode wrote the status.
    NextCodeStatus got = NextCodeStatus::Failed;
    QCOMPARE(NextTreeCode(Goods(), parent, &got), expected);
    QCOMPARE(int(got), status);
}

void TestTreeCode::nextCodeFullParent()
{
    // Every child number of the parent is taken: no code of 5 digits.
    QStringList all;
    // Child builds each child code of 00000003 for numbers 1 to MaxChildren, filling every child
    // number.
    for (int i = 1; i <= TreeCode::MaxChildren; ++i)
        all << TreeCode::Child(QStringLiteral("00000003"), i);
    InsertCodes(TreeListOf(TreeListKind::Regions), all);
    // got starts as Ok, so Full proves the status was written.
    NextCodeStatus got = NextCodeStatus::Ok;
    QCOMPARE(NextTreeCode(TreeListOf(TreeListKind::Regions), QStringLiteral("00000003"), &got), QString());
    QCOMPARE(got, NextCodeStatus::Full);
    // Its siblings' children are unaffected.
    QCOMPARE(NextTreeCode(TreeListOf(TreeListKind::Regions), QStringLiteral("00000004"), &got),
             QStringLiteral("000000040001"));
    QCOMPARE(got, NextCodeStatus::Ok);
}

void TestTreeCode::buildShape_data()
{
    QTest::addColumn<QStringList>("codes"); // in code order; each named "n" + code
    QTest::addColumn<QString>("shape");
    // With no rows the tree holds only the root, captioned with the given title.
    QTest::newRow("empty list") << QStringList{} << "R";
    QTest::newRow("nesting in code order")
        << QStringList{"00000001", "000000010001", "000000010002", "0000000100020001", "00000002"}
        << "R[n00000001[n000000010001,n000000010002[n0000000100020001]],n00000002]";
    // 0000000200010001 has no row for 00000002 or 000000020001, so it and its own child are
    // dropped. A node attaches only under an existing parent.
    QTest::newRow("orphan and everything below it skipped")
        << QStringList{"00000001", "0000000200010001", "00000002000100010001", "00000003"}
        << "R[n00000001,n00000003]";
    // 0000000100010001 lacks its level-2 parent 000000010001, so it is dropped even though
    // 00000001 exists.
    QTest::newRow("missing middle level skips the subtree")
        << QStringList{"00000001", "0000000100010001", "00000002", "000000020001"}
        << "R[n00000001,n00000002[n000000020001]]";
    // "000001" and "0000000101" are not 4 + 4k long and are skipped, while the valid codes still
    // nest.
    QTest::newRow("ragged lengths skipped")
        << QStringList{"000001", "00000001", "0000000101", "000000010001"}
        << "R[n00000001[n000000010001]]";
    // 00010001 does not start with the root code 0000, so it has no place in the tree.
    QTest::newRow("not below the root code")
        << QStringList{"00000001", "00010001"} << "R[n00000001]";
    // The empty expected shape tells buildShape to walk the chain instead of comparing a string.
    QTest::newRow("19 levels shown, the 20th not")
        << QStringList{Deep(1), Deep(2), Deep(3), Deep(4), Deep(5), Deep(6), Deep(7), Deep(8), Deep(9), Deep(10),
                       Deep(11), Deep(12), Deep(13), Deep(14), Deep(15), Deep(16), Deep(17), Deep(18), Deep(19),
                       Deep(20)}
        << QString();
}

void TestTreeCode::buildShape()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, shape);
    QVector<TreeRow> rows;
    for (const QString &c : codes)
        rows.append({c, QStringLiteral("n") + c});
    QTreeWidget tree;
    // A stale item is added first. The single top-level item checked below shows that
    // BuildCodeTree clears the tree before building.
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("stale")}));
    QTreeWidgetItem *root = BuildCodeTree(&tree, QStringLiteral("R"), rows);
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(TreeNodeCode(root), QStringLiteral("0000"));
    if (shape.isEmpty()) {
        // The deepest node shown is at level 19 and carries its code.
        QTreeWidgetItem *node = root;
        int depth = 0;
        while (node->childCount() > 0) {
            node = node->child(0);
            ++depth;
        }
        QCOMPARE(depth, 19);
        QCOMPARE(TreeNodeCode(node), Deep(19));
        return;
    }
    QCOMPARE(Shape(root), shape);
}

void TestTreeCode::buildFromTableInCodeOrder()
{
    const TreeList &l = TreeListOf(TreeListKind::Departments);
    // Inserted out of order; the build reads them in code order.
    InsertCodes(l, {"000000020001", "00000002", "00000001", "0000000300010001", "000000010001"});
    QTreeWidget tree;
    // This overload reads the list's own table and captions the root with the list's title, the
    // first word of the expected shape.
    QVERIFY(BuildCodeTree(&tree, l));
    QCOMPARE(Shape(tree.topLevelItem(0)), QStringLiteral("部门信息[n00000001[n000000010001],n00000002[n000000020001]]"));
    // FindTreeNode looks a node up by its stored code, not by its caption.
    QTreeWidgetItem *node = FindTreeNode(&tree, QStringLiteral("000000020001"));
    QVERIFY(node);
    QCOMPARE(node->text(0), QStringLiteral("n000000020001"));
    QCOMPARE(TreeNodeCode(node->parent()), QStringLiteral("00000002"));
}

void TestTreeCode::renameRewritesOnlyThatNodesCopy_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<QString>("ownTable");      // table.code.name
    QTest::addColumn<QString>("dependent");     // table.code.copy
    // Each row pins the list's table and columns, and those of its dependent table, so
    // TreeListOf's mapping is checked too.
    QTest::newRow("goods categories") << TreeListKind::GoodsCategories << "sp_flb.flbh.flmc" << "sp_spb.spflbh.spflmc";
    QTest::newRow("departments") << TreeListKind::Departments << "sp_bmb.bmbh.bmmc" << "sp_ryb.bmbh.rybm";
    QTest::newRow("regions") << TreeListKind::Regions << "sp_dqb.dqbh.dqmc" << "sp_wldwb.dqbh.dqmc";
    QTest::newRow("industries") << TreeListKind::Industries << "sp_hyb.hybh.hymc" << "sp_wldwb.hybh.hymc";
    QTest::newRow("partner categories") << TreeListKind::PartnerCategories << "sp_wldwflb.flbh.flmc" << "sp_wldwb.flbh.flmc";
}

void TestTreeCode::renameRewritesOnlyThatNodesCopy()
{
    QFETCH(TreeListKind, kind);
    QFETCH(QString, ownTable);
    QFETCH(QString, dependent);
    const TreeList &l = TreeListOf(kind);
    QCOMPARE(QStringList({l.table, l.codeColumn, l.nameColumn}).join('.'), ownTable);
    QCOMPARE(QStringList({l.dependentTable, l.dependentCodeColumn, l.dependentNameColumn}).join('.'), dependent);

    InsertCodes(l, {"00000001", "000000010001", "00000002"});
    // K2 points at a child of the renamed node and K3 at another node. Only K1 may change, so the
    // rename matches the code exactly, not as a subtree prefix.
    InsertDependent(l, "K1", "00000001", "old");
    InsertDependent(l, "K2", "000000010001", "child");
    InsertDependent(l, "K3", "00000002", "other");
    // Copies outside the dependent table stay as they are.
    QCOMPARE(Db::Change("insert into sp_cgsqjlb (djbh, spflbh, spflmc) values ('D1', '00000001', 'old')"), 1);
    // No list names bmbh/bmmc of sp_wldwb as its dependent columns, so this bmmc copy must stay
    // "old" in every row.
    QCOMPARE(Db::Change("insert into sp_wldwb (wldwbh, bmbh, bmmc) values ('P9', '00000001', 'old')"), 1);

    // The new name contains single quotes and must come back unchanged from both tables.
    QVERIFY(RenameTreeNode(l, "00000001", "new 'quoted'"));
    QCOMPARE(Db::Scalar(QString("select %1 from %2 where %3 = '00000001'").arg(l.nameColumn, l.table, l.codeColumn)).toString(),
             QStringLiteral("new 'quoted'"));
    QCOMPARE(DependentCopy(l, "K1"), QStringLiteral("new 'quoted'"));
    QCOMPARE(DependentCopy(l, "K2"), QStringLiteral("child"));
    QCOMPARE(DependentCopy(l, "K3"), QStringLiteral("other"));
    QCOMPARE(Db::Scalar("select spflmc from sp_cgsqjlb where djbh = 'D1'").toString(), QStringLiteral("old"));
    QCOMPARE(Db::Scalar("select bmmc from sp_wldwb where wldwbh = 'P9'").toString(), QStringLiteral("old"));
    // The child node's own name is untouched as well.
    QCOMPARE(Db::Scalar(QString("select %1 from %2 where %3 = '000000010001'").arg(l.nameColumn, l.table, l.codeColumn)).toString(),
             QStringLiteral("n000000010001"));
}

void TestTreeCode::renameRollsBackOnFailure()
{
    const TreeList &l = Goods();
    InsertCodes(l, {"00000001"});
    InsertDependent(l, "K1", "00000001", "old");
    // The list's own update fails after the dependent copy was rewritten.
    QVERIFY(Db::Change("create trigger no_rename before update on sp_flb begin select raise(abort, 'refused'); end") >= 0);
    QString error;
    // The failed rename returns false and hands back the database message, which carries the
    // trigger's text.
    QVERIFY(!RenameTreeNode(l, "00000001", "new", &error));
    QVERIFY(error.contains("refused"));
    // The dependent copy is "old" again and no transaction is left open, so both writes ran in one
    // transaction that was rolled back.
    QCOMPARE(DependentCopy(l, "K1"), QStringLiteral("old"));
    QVERIFY(!Db::InTransaction());
}

void TestTreeCode::deleteGuard_data()
{
    QTest::addColumn<TreeListKind>("kind");
    QTest::addColumn<QString>("referenced"); // the code a dependent row carries
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("refused");
    // Five rows per list. A dependent row on the node, or anywhere below it, refuses the delete.
    // The root covers every code. References to a sibling or to the node's parent do not count.
    for (TreeListKind kind : AllTreeLists()) {
        const QString name = TreeListOf(kind).table;
        QTest::addRow("%s: the node itself", qPrintable(name)) << kind << "00000001" << "00000001" << true;
        QTest::addRow("%s: deep below", qPrintable(name)) << kind << "0000000100020003" << "00000001" << true;
        QTest::addRow("%s: the root", qPrintable(name)) << kind << "000000020001" << "0000" << true;
        QTest::addRow("%s: a sibling", qPrintable(name)) << kind << "00000002" << "00000001" << false;
        QTest::addRow("%s: the parent", qPrintable(name)) << kind << "00000001" << "000000010002" << false;
    }
}

void TestTreeCode::deleteGuard()
{
    QFETCH(TreeListKind, kind);
    QFETCH(QString, referenced);
    QFETCH(QString, node);
    QFETCH(bool, refused);
    const TreeList &l = TreeListOf(kind);
    InsertDependent(l, "K1", referenced, "x");
    bool ok = false;
    QCOMPARE(SubtreeReferenced(l, node, &ok), refused);
    // ok must come back true in every row, so each refused result comes from a query that ran.
    QVERIFY(ok);
}

void TestTreeCode::deleteSubtree_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("left");
    // A leaf's delete removes only that row.
    QTest::newRow("leaf") << "000000010002" << QStringList{"00000001", "000000010001", "0000000100010001", "00000002", "000000020001"};
    // Deleting 00000001 removes it with both its descendants; 00000002 and its child stay.
    QTest::newRow("subtree") << "00000001" << QStringList{"00000002", "000000020001"};
    // Deleting the root code removes every stored row, since every code starts with 0000.
    QTest::newRow("root") << "0000" << QStringList{};
}

void TestTreeCode::deleteSubtree()
{
    QFETCH(QString, node);
    QFETCH(QStringList, left);
    const TreeList &l = TreeListOf(TreeListKind::Industries);
    InsertCodes(l, {"00000001", "000000010001", "0000000100010001", "000000010002", "00000002", "000000020001"});
    // Every case must report a positive result before the remaining codes are compared.
    QVERIFY(DeleteSubtree(l, node) > 0);
    QCOMPARE(StoredCodes(l), left);
}

QTEST_MAIN(TestTreeCode)
#include "tst_treecode.moc"
