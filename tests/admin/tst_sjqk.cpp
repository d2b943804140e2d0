/*
 * Tests the data clearing window Tsp_sjqk_frm against a fresh test database for each test. Each
 * test starts with one row in each table plus the keyed rows from FillEverything. Most tests open
 * the window, check nodes of its TriStateTree through checkOnly and click SpeedButton4. They then
 * compare the messages MessageRecorder captured and the row counts or key lists taken before and
 * after. RunDataClearing and ClearingResets are also called directly, without the window.
 */
#include <QtTest>

#include <QPlainTextEdit>
#include <QPushButton>

#include "AdminTestHelpers.h"
#include "TestSupport.h"
#include "documents/KindDefinition.h"
#include "platform/db/Database.h"
#include "shell/RegisterWindows.h"
#include "admin/TriStateTree.h"
#include "admin/sp_sjqk.h"

namespace {

// One row in each of the tables and settings a clearing may touch.
bool FillEverything()
{
    // All inserts share one transaction, so FillEverything reports success only if the final
    // commit succeeds.
    Db::TransactionGuard tx;
    for (const QString &table : Db::TableNames()) {
        // The catalogue table sp_sjqkb is left unfilled: an extra row there would add a tree node
        // and change the count compared against it. The listed tables and SQLite's own tables are
        // skipped too.
        if (table == QLatin1String("sp_xtqxb") || table == QLatin1String("sp_sjqkb")
            || table == QLatin1String("sp_xtbb") || table.startsWith(QLatin1String("sqlite")))
            continue;
        // A row of defaults where the table allows one; tables with required
        // columns get theirs below.
        Db::Change(QStringLiteral("insert into %1 default values").arg(table));
    }
    // These rows give the keys the tests inspect. Clearing 采购进货 must drop series CJ but keep CD
    // and SPBH, and drop cgzhgl_dj and cgzhgl_ck but keep cgddgl_dj. Clearing permissions must
    // drop operator 001 and role 仓管.
    const QStringList extra = {
        "insert into sp_czyb (czybh, czyxm) values ('001', '张三')",
        "insert into sp_jsqxb (jsmc) values ('仓管'), ('管理员')",
        "insert into sp_lsh (dh, lsh) values ('CJ', '5'), ('CD', '3'), ('SPBH', '9')",
        "insert into sp_kdszb (gjz, sz) values ('cgzhgl_dj', '1'), ('cgzhgl_ck', 'A'), ('cgddgl_dj', '2')",
        "insert into sp_gsxxb (gsmc) values ('我的公司')",
    };
    // The default-values inserts above are not checked, since some tables may refuse them. These
    // rows are checked: Db::Change returns a negative count on failure.
    for (const QString &sql : extra)
        if (Db::Change(sql) < 0)
            return false;
    return tx.commit();
}

// Row counts of every table, "name=count".
QStringList Counts()
{
    // The entries follow the order of Db::TableNames, so two snapshots compare equal only when
    // every table has the same count.
    QStringList out;
    for (const QString &table : Db::TableNames())
        out << table + QLatin1Char('=') + QString::number(RowCount(table));
    return out;
}

QStringList Keys(const QString &table, const QString &column)
{
    QStringList out;
    // The column and table are pasted into the SQL text, so callers pass only fixed names.
    // Ordering by the column keeps the list comparable.
    QSqlQuery q = Db::Exec(QStringLiteral("select %1 from %2 order by %1").arg(column, table));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace

// Data clearing: the catalogue tree, what one item empties and resets,
// and that a clearing is all or nothing.
class TestDataClearing : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Held as a member so cleanup can destroy the window before the program folder it uses.
    std::unique_ptr<Tsp_sjqk_frm> m_window;

    Tsp_sjqk_frm *openWindow()
    {
        m_window = std::make_unique<Tsp_sjqk_frm>();
        m_window->show();
        return m_window.get();
    }

    // Leaves only the named items checked.
    void checkOnly(Tsp_sjqk_frm *w, const QStringList &captions)
    {
        // SpeedButton8 first unchecks every node; each caption is then toggled through the
        // mouse-down handler. A missing caption makes QVERIFY2 return from checkOnly and fail the
        // test.
        w->SpeedButton8->click();
        for (const QString &caption : captions) {
            QTreeWidgetItem *node = w->FindNode(caption);
            QVERIFY2(node, qPrintable(caption));
            w->TreeView2MouseDown(node);
        }
    }

private Q_SLOTS:
    void init()
    {
        // Document kinds are registered before the folder is built, so the catalogue and
        // AllDocumentKinds agree.
        RegisterAllDocumentKinds();
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        QVERIFY(FillEverything());
    }

    void cleanup()
    {
        // The window goes first, because it still refers to the database inside m_app.
        m_window.reset();
        m_app.reset();
    }

    void windowOpensWithEveryItemChecked()
    {
        Tsp_sjqk_frm *w = openWindow();
        QCOMPARE(w->objectName(), QStringLiteral("sp_sjqk_frm"));
        // The tree has one node per catalogue row, and the first top-level node starts collapsed.
        QCOMPARE(w->TreeView2->Nodes().size(), RowCount(QStringLiteral("sp_sjqkb")));
        QVERIFY(!w->TreeView2->topLevelItem(0)->isExpanded());
        for (QTreeWidgetItem *node : w->TreeView2->Nodes())
            QCOMPARE(TriStateTree::NodeState(node), 2);
        QVERIFY(w->Memo1->isReadOnly());
        QVERIFY(w->Memo1->toPlainText().startsWith(QStringLiteral("注意:请在右边的清空列表中打勾选择对应要\n")));
    }

    // Every table the catalogue names is one of the database's tables, and
    // every document kind is in the catalogue under its own name.
    void catalogueNamesOnlyOurTables()
    {
        // Each bm value is a '/'-separated list of tables; the trailing slash leaves an empty
        // piece, which is skipped.
        const QStringList tables = Db::TableNames();
        QSqlQuery q = Db::Exec(QStringLiteral("select qkmc, bm from sp_sjqkb"));
        QStringList captions;
        while (q.next()) {
            captions << q.value(0).toString();
            for (const QString &name : q.value(1).toString().split(QLatin1Char('/'), Qt::SkipEmptyParts))
                QVERIFY2(tables.contains(name), qPrintable(name));
        }
        for (const DocumentKind &kind : AllDocumentKinds())
            QVERIFY2(captions.contains(kind.name), qPrintable(kind.name));
    }

    void clearingOneDocumentKind()
    {
        Tsp_sjqk_frm *w = openWindow();
        checkOnly(w, {QStringLiteral("采购进货")});
        // With only its child 采购进货 checked, the parent 采购管理 reports state 3, not the 2 of a fully
        // checked node.
        QCOMPARE(TriStateTree::NodeState(w->FindNode(QStringLiteral("采购管理"))), 3);
        QStringList before = Counts();
        MessageRecorder rec;
        // The recorder answers the confirmation, so the clearing runs and the completion message
        // follows.
        w->SpeedButton4->click();
        QCOMPARE(rec.texts(), (QStringList{"清空后数据将不能恢复,真的要清空选择的项目吗?", "数据清空完毕!"}));
        // Exactly its two tables, its series row and its entry settings.
        QCOMPARE(RowCount(QStringLiteral("sp_cgzhb")), 0);
        QCOMPARE(RowCount(QStringLiteral("sp_cgzhjlb")), 0);
        // CJ is the only series row removed of the three.
        QCOMPARE(Keys(QStringLiteral("sp_lsh"), QStringLiteral("dh")), (QStringList{"CD", "SPBH"}));
        // The entry-setting keys removed are those matching the kind's code + "gl_%" reset, here
        // cgzhgl_dj and cgzhgl_ck.
        QCOMPARE(Keys(QStringLiteral("sp_kdszb"), QStringLiteral("gjz")), QStringList{"cgddgl_dj"});
        QStringList after = Counts();
        // The four touched tables are dropped from both snapshots, so the comparison proves no
        // other table changed.
        for (const QString &t : QStringList{"sp_cgzhb", "sp_cgzhjlb", "sp_lsh", "sp_kdszb"}) {
            before.removeIf([t](const QString &s) { return s.startsWith(t + QLatin1Char('=')); });
            after.removeIf([t](const QString &s) { return s.startsWith(t + QLatin1Char('=')); });
        }
        QCOMPARE(after, before);
    }

    void permissionsItemKeepsAdministratorAndBuiltInRole()
    {
        // Called without the window. The administrator 00000 and the role 管理员 survive, while the
        // added operator 001 and role 仓管 are deleted.
        QVERIFY(RunDataClearing({{QStringLiteral("权限设置"), QString()}}));
        QCOMPARE(Keys(QStringLiteral("sp_czyb"), QStringLiteral("czybh")), QStringList{"00000"});
        QCOMPARE(Keys(QStringLiteral("sp_jsqxb"), QStringLiteral("jsmc")), QStringList{"管理员"});
    }

    void everythingChecked()
    {
        Tsp_sjqk_frm *w = openWindow();
        MessageRecorder rec;
        // Every node is checked on opening, so this clears every catalogue item.
        w->SpeedButton4->click();
        QCOMPARE(rec.last(), QStringLiteral("数据清空完毕!"));
        QSqlQuery q = Db::Exec(QStringLiteral("select bm from sp_sjqkb"));
        while (q.next())
            for (const QString &name : q.value(0).toString().split(QLatin1Char('/'), Qt::SkipEmptyParts))
                QVERIFY2(RowCount(name) == 0, qPrintable(name));
        QCOMPARE(RowCount(QStringLiteral("sp_lsh")), 0);
        QCOMPARE(RowCount(QStringLiteral("sp_kdszb")), 0);
        // Only the administrator's row is left in sp_czyb.
        QCOMPARE(RowCount(QStringLiteral("sp_czyb")), 1);
        QCOMPARE(RowCount(QStringLiteral("sp_gsxxb")) > 0, true); // not in the catalogue
    }

    void nothingChecked_data()
    {
        QTest::addColumn<bool>("checkOne");
        QTest::addColumn<QStringList>("messages");
        // Two ways of doing nothing: no item checked stops at the warning, while an item checked
        // and the confirmation answered No stops at the question.
        QTest::newRow("nothing checked") << false << QStringList{"至少要选择一项要清空的项目!"};
        QTest::newRow("answered No") << true << QStringList{"清空后数据将不能恢复,真的要清空选择的项目吗?"};
    }
    void nothingChecked()
    {
        QFETCH(bool, checkOne);
        QFETCH(QStringList, messages);
        Tsp_sjqk_frm *w = openWindow();
        checkOnly(w, checkOne ? QStringList{QStringLiteral("商品信息")} : QStringList{});
        const QStringList before = Counts();
        MessageRecorder rec;
        // Answers No to the confirmation.
        rec.setDefaultAnswer(false);
        w->SpeedButton4->click();
        QCOMPARE(rec.texts(), messages);
        // Neither path may change any row count.
        QCOMPARE(Counts(), before);
    }

    // A failure anywhere rolls the whole clearing back: a later item's table
    // refuses the delete, or the catalogue names a table the program does
    // not have.
    void failureMidwayChangesNothing_data()
    {
        // Three faults, each hitting 销售订单, which is checked after items that clear successfully.
        // In the first, a trigger aborts deletes from sp_xsddb. In the second, bm names a table
        // that does not exist. In the third, bm holds a second statement that must not run; its
        // sp_gsxxb count is covered by Counts.
        QTest::addColumn<QString>("fault");
        QTest::newRow("statement fails") << "create trigger keep_sales before delete on sp_xsddb "
                                            "begin select raise(abort, 'kept'); end";
        QTest::newRow("unknown table") << "update sp_sjqkb set bm='sp_xsddb/sp_no_such_table/' where qkmc='销售订单'";
        QTest::newRow("name with SQL in it") << "update sp_sjqkb set bm='sp_xsddb; delete from sp_gsxxb/' "
                                                "where qkmc='销售订单'";
    }
    void failureMidwayChangesNothing()
    {
        QFETCH(QString, fault);
        // Gives sp_xsddb a known row, so its delete has something to refuse.
        QVERIFY(Db::Change(QStringLiteral("insert into sp_xsddb (djbh) values ('XD001')")) == 1);
        QVERIFY(Db::Change(fault) >= 0);
        Tsp_sjqk_frm *w = openWindow();
        // Items before the faulty one are cleared first.
        checkOnly(w, {QStringLiteral("权限设置"), QStringLiteral("采购进货"), QStringLiteral("销售订单"),
                      QStringLiteral("商品信息")});
        const QStringList before = Counts();
        // The series keys are taken as well, so the reset already done for 采购进货 must also come
        // back.
        const QStringList series = Keys(QStringLiteral("sp_lsh"), QStringLiteral("dh"));
        MessageRecorder rec;
        w->SpeedButton4->click();
        QCOMPARE(rec.last(), QStringLiteral("数据清空时出现错误!"));
        QCOMPARE(Counts(), before);
        QCOMPARE(Keys(QStringLiteral("sp_lsh"), QStringLiteral("dh")), series);
        // The failed clearing must not leave a transaction open.
        QVERIFY(!Db::InTransaction());
    }

    void resetsOfEveryKind()
    {
        for (const DocumentKind &kind : AllDocumentKinds()) {
            // Every kind has exactly two resets. The first takes its series, e.g. CJ. The second
            // takes its code + "gl_%" pattern for entry-setting keys.
            const QVector<ClearingStatement> resets = ClearingResets(kind.name);
            QCOMPARE(resets.size(), 2);
            QCOMPARE(resets.at(0).params, QVariantList{kind.series});
            QCOMPARE(resets.at(1).params, QVariantList{kind.code + QStringLiteral("gl_%")});
        }
        // 商品信息 resets only the SPBH series, and 仓库信息 resets nothing.
        const QVector<ClearingStatement> goods = ClearingResets(QStringLiteral("商品信息"));
        QCOMPARE(goods.size(), 1);
        QCOMPARE(goods.first().params, QVariantList{QStringLiteral("SPBH")});
        QVERIFY(ClearingResets(QStringLiteral("仓库信息")).isEmpty());
    }
};

QTEST_MAIN(TestDataClearing)
#include "tst_sjqk.moc"
