// The shipped permission catalogue sp_xtqxb: the permissions window builds its
// trees from it (order by px, level = length of pxbh / 2, parent = nearest
// preceding row one level up) and every rights string is written in its order,
// so a missing code or a broken order silently denies or misplaces a right.
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "TestSupport.h"
#include "platform/db/Database.h"

namespace {

// One catalogue row: code is qxbh, caption is qxmc, and key is pxbh, whose length gives the tree
// level.
struct Row {
    QString code;
    QString caption;
    QString key;
};

// Level of a code: 1 + the number of letter-digit pairs after the two group
// digits ("04z" 1, "04a1z" 2, "04a1f1z" 3, "04a1f1k1z" 4).
int CodeLevel(const QString &code)
{
    static const QRegularExpression pair(QStringLiteral("[a-z][0-9]"));
    // The middle drops the two group digits and the trailing z: for 04a1f1z it is a1f1, two pairs,
    // so level 3.
    const QString middle = code.mid(2, code.size() - 3);
    int n = 0;
    for (auto it = pair.globalMatch(middle); it.hasNext(); it.next())
        ++n;
    return 1 + n;
}

// Drops the trailing z, so 04a1f1z gives 04a1f1 and a child's stem starts with its parent's stem.
QString Stem(const QString &code) { return code.left(code.size() - 1); }

} // namespace

class TestPermissions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void codesAreUniqueAndWellFormed();
    void keyLengthFollowsCodeLevel();
    void parentsComeBeforeTheirChildren();
    void captions_data();
    void captions();
    void documentKindRights_data();
    void documentKindRights();
    void catalogueSize();

private:
    std::unique_ptr<TestAppDir> m_app;
    QVector<Row> m_rows;
    QHash<QString, QString> m_captionOf;
};

void TestPermissions::initTestCase()
{
    // One application directory with its database serves every test of this class and is released
    // in cleanupTestCase.
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    bool ok = false;
    QString error;
    // Rows are read in px order, the order the permissions window builds its trees in.
    QSqlQuery q = Db::Exec(QStringLiteral("select qxbh, qxmc, pxbh from sp_xtqxb order by px"), {},
                           &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    while (q.next()) {
        m_rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        // A duplicate code would overwrite the earlier caption here; codesAreUniqueAndWellFormed
        // catches that case.
        m_captionOf.insert(m_rows.last().code, m_rows.last().caption);
    }
    QVERIFY(!m_rows.isEmpty());
}

void TestPermissions::cleanupTestCase()
{
    m_app.reset();
}

void TestPermissions::codesAreUniqueAndWellFormed()
{
    // A code is a group from 03 to 09, any number of letter-digit pairs, then z.
    static const QRegularExpression shape(QStringLiteral("^0[3-9]([a-z][0-9])*z$"));
    QSet<QString> seen;
    for (const Row &r : m_rows) {
        QVERIFY2(shape.match(r.code).hasMatch(), qPrintable(r.code));
        QVERIFY2(!seen.contains(r.code), qPrintable(QStringLiteral("duplicate ") + r.code));
        seen.insert(r.code);
        QVERIFY2(!r.caption.isEmpty(), qPrintable(r.code));
    }
    // The rights test finds a code by substring search in the rights string:
    // no code may occur inside another one.
    for (const Row &a : m_rows)
        for (const Row &b : m_rows)
            if (a.code != b.code && b.code.contains(a.code))
                QFAIL(qPrintable(a.code + QStringLiteral(" inside ") + b.code));
    // As many distinct px values as rows means no two rows share a px, so ordering by px is total.
    const int px = Db::Scalar(QStringLiteral("select count(distinct px) from sp_xtqxb")).toInt();
    QCOMPARE(px, m_rows.size());
}

void TestPermissions::keyLengthFollowsCodeLevel()
{
    for (const Row &r : m_rows) {
        const int level = CodeLevel(r.code);
        // Levels run from 1 to 4 with two key characters per level: 04a1f1z, level 3, needs a
        // six-character pxbh.
        QVERIFY2(level >= 1 && level <= 4, qPrintable(r.code));
        QVERIFY2(r.key.size() == 2 * level,
                 qPrintable(r.code + QStringLiteral(" has pxbh ") + r.key));
    }
}

void TestPermissions::parentsComeBeforeTheirChildren()
{
    // Holds the most recent row of each level while walking in px order, so the entry one level up
    // is the nearest preceding row at that level.
    QHash<int, Row> lastOfLevel;
    for (const Row &r : m_rows) {
        const int level = r.key.size() / 2;
        if (level == 1) {
            // A group's key is its group digits: 04z has key 04.
            QVERIFY2(r.key == r.code.left(2), qPrintable(r.code));
        } else {
            QVERIFY2(lastOfLevel.contains(level - 1), qPrintable(r.code + QStringLiteral(" has no parent")));
            const Row parent = lastOfLevel.value(level - 1);
            QVERIFY2(r.key.startsWith(parent.key),
                     qPrintable(r.code + QStringLiteral(" key ") + r.key + QStringLiteral(" under ") + parent.key));
            // The node hangs under the node its code extends.
            QVERIFY2(Stem(r.code).startsWith(Stem(parent.code)),
                     qPrintable(r.code + QStringLiteral(" under ") + parent.code));
        }
        // Recording this row makes it the parent of the rows that follow; since levels stop at 4,
        // clearing through 5 drops every deeper branch so no later row attaches to a stale parent.
        lastOfLevel.insert(level, r);
        // a new node closes every deeper branch
        for (int deeper = level + 1; deeper <= 5; ++deeper)
            lastOfLevel.remove(deeper);
    }
}

void TestPermissions::captions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    // Spot checks of single captions across groups 03 to 09 and all four depths, including command
    // captions that carry an ampersand shortcut letter.
    QTest::newRow("group") << "04z" << "采购管理";
    QTest::newRow("menu entry") << "03a1z" << "部门信息";
    QTest::newRow("entry after gap") << "03b8z" << "往来单位来源";
    QTest::newRow("tree editor add") << "03a9f1z" << "添加同极&J、添加子极&K";
    QTest::newRow("goods add and import") << "03b6f1z" << "添加&N、导入&R";
    QTest::newRow("submenu") << "04a1z" << "采购申请";
    QTest::newRow("submenu entry") << "04a1f1z" << "采购申请管理";
    QTest::newRow("receipt approve") << "04a3f1k5z" << "审核&W";
    QTest::newRow("order approve") << "04a2f1k5z" << "审核&W";
    QTest::newRow("order settings") << "04a1f1l2z" << "设置&H";
    QTest::newRow("analysis print") << "04a6f2z" << "采购价格分析表打印";
    QTest::newRow("shipment list") << "05a2f1z" << "销售出货管理";
    QTest::newRow("sales order detail") << "05a1f4z" << "销售订单明细表";
    QTest::newRow("last performance") << "05a8g1z" << "业务员业绩汇总表";
    QTest::newRow("transfer approve") << "06a9f1k5z" << "审核&S";
    QTest::newRow("stocktaking list") << "06b5f1z" << "商品盘点管理";
    QTest::newRow("other issue summary design") << "06b4f5k3z" << "其它出库汇总表设计";
    QTest::newRow("payment list") << "07a2f1z" << "付款单管理";
    QTest::newRow("receipt exports") << "07a1f1l1z" << "收款单列表、收款单明细信息";
    QTest::newRow("permissions") << "09a4z" << "权限设置";
    QTest::newRow("company all") << "09a2f4z" << "全部&A、查询&F";
    QTest::newRow("log export") << "09a8f2z" << "导出&C";
}

void TestPermissions::captions()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QVERIFY2(m_captionOf.contains(code), qPrintable(code + QStringLiteral(" missing")));
    QCOMPARE(m_captionOf.value(code), caption);
}

void TestPermissions::documentKindRights_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("summary");
    // Each document kind has a submenu prefix plus its detail and summary report entries; 05a1,
    // 05a2, 06b3 and 06b4 use f4 and f5, the other 22 use f2 and f3.
    const struct {
        const char *prefix;
        const char *detail;
        const char *summary;
    } kinds[] = {
        {"04a1", "f2", "f3"}, {"04a2", "f2", "f3"}, {"04a3", "f2", "f3"}, {"04a4", "f2", "f3"},
        {"04a5", "f2", "f3"}, {"05a9", "f2", "f3"}, {"05a1", "f4", "f5"}, {"05a2", "f4", "f5"},
        {"05a3", "f2", "f3"}, {"05a4", "f2", "f3"}, {"06a1", "f2", "f3"}, {"06a2", "f2", "f3"},
        {"06a3", "f2", "f3"}, {"06a4", "f2", "f3"}, {"06a5", "f2", "f3"}, {"06a6", "f2", "f3"},
        {"06a7", "f2", "f3"}, {"06a8", "f2", "f3"}, {"06a9", "f2", "f3"}, {"06b1", "f2", "f3"},
        {"06b2", "f2", "f3"}, {"06b3", "f4", "f5"}, {"06b4", "f4", "f5"}, {"06b5", "f2", "f3"},
        {"07a1", "f2", "f3"}, {"07a2", "f2", "f3"},
    };
    for (const auto &k : kinds)
        QTest::newRow(k.prefix) << QString::fromLatin1(k.prefix) << QString::fromLatin1(k.detail)
                                << QString::fromLatin1(k.summary);
}

void TestPermissions::documentKindRights()
{
    QFETCH(QString, prefix);
    QFETCH(QString, detail);
    QFETCH(QString, summary);
    // For prefix 04a1 this expects 04a1f1z, 04a1f2z and 04a1f3z, then commands k1 to k9 and
    // exports l1 and l2 under f1, then k1 to k4 under each report: 22 codes in all.
    QStringList expected{prefix + "f1z", prefix + detail + "z", prefix + summary + "z"};
    for (int i = 1; i <= 9; ++i)
        expected << prefix + QStringLiteral("f1k%1z").arg(i);
    expected << prefix + "f1l1z" << prefix + "f1l2z";
    for (const QString &report : {detail, summary})
        for (int i = 1; i <= 4; ++i)
            expected << prefix + report + QStringLiteral("k%1z").arg(i);
    for (const QString &code : expected)
        QVERIFY2(m_captionOf.contains(code), qPrintable(code + QStringLiteral(" missing")));
    // the submenu node that holds the three entries
    QVERIFY2(m_captionOf.contains(prefix + "z"), qPrintable(prefix + QStringLiteral("z missing")));
}

void TestPermissions::catalogueSize()
{
    // The windows test 870 distinct codes; on top come the six menu groups and
    // the submenus (level-2 nodes whose entries carry commands of their own).
    QStringList deepest;
    // Stems of the level-4 codes, each a command under an entry under a submenu.
    for (const Row &r : m_rows)
        if (CodeLevel(r.code) == 4)
            deepest << Stem(r.code);
    int groups = 0, submenus = 0;
    for (const Row &r : m_rows) {
        // A level-2 code counts as a submenu when some level-4 stem starts with its stem, as 04a1z
        // does through 04a1f1k5z; a level-2 menu entry with no such descendant counts among the
        // 870.
        const int level = CodeLevel(r.code);
        if (level == 1)
            ++groups;
        else if (level == 2 && std::any_of(deepest.cbegin(), deepest.cend(), [&](const QString &d) {
                     return d.startsWith(Stem(r.code));
                 }))
            ++submenus;
    }
    QCOMPARE(groups, 6);
    QCOMPARE(submenus, 30);
    // 6 groups, 30 submenus and 870 other codes make 906 rows.
    QCOMPARE(m_rows.size() - groups - submenus, 870);
}

QTEST_MAIN(TestPermissions)
#include "tst_permissions.moc"
