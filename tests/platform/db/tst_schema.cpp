// The database the build makes from db/*.sql: its tables, columns, keys,
// defaults and seed rows.
#include <QSet>
#include <QtTest>

#include "TestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/Migrations.h"

namespace {

// Returns the first column of every row the query gives, as text.
QStringList Strings(const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    QSqlQuery q = Db::Exec(sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList Columns(const QString &table)
{
    return Strings(QStringLiteral("select name from pragma_table_info(?) order by cid"), {table});
}

// Reports only whether the statement succeeded; any result rows are dropped.
bool Run(const QString &sql, const QVariantList &params = {}, QString *error = nullptr)
{
    bool ok = false;
    Db::Exec(sql, params, &ok, error);
    return ok;
}

// First columns of the indexes of a table, "col1,col2" each; unique ones
// are prefixed with "unique:".
QStringList IndexShapes(const QString &table)
{
    QStringList shapes;
    // unique is an SQLite keyword, hence the quotes; the list also holds the indexes SQLite makes
    // for UNIQUE and PRIMARY KEY constraints, while an INTEGER PRIMARY KEY has none.
    QSqlQuery q = Db::Exec(QStringLiteral("select name, \"unique\" from pragma_index_list(?)"), {table});
    while (q.next()) {
        const QStringList cols = Strings(
            QStringLiteral("select name from pragma_index_info(?) order by seqno"), {q.value(0)});
        // A unique index on spbh then ckbh gives unique:spbh,ckbh.
        shapes << (q.value(1).toInt() ? QStringLiteral("unique:") : QString()) + cols.join(u',');
    }
    return shapes;
}

// Tables that data clearing never names: the catalogues, the system row and
// settings, companies, and the tables it resets by statements of its own.
const QSet<QString> NotCleared = {
    QStringLiteral("sp_xtqxb"), QStringLiteral("sp_sjqkb"), QStringLiteral("sp_xtbb"),
    QStringLiteral("sp_szb"),   QStringLiteral("sp_gsxxb"), QStringLiteral("sp_czyb"),
    QStringLiteral("sp_jsqxb"), QStringLiteral("sp_lsh"),   QStringLiteral("sp_kdszb")};

// The 26 document-kind captions, each of which clearingCatalogue requires among the clearing
// captions.
const char *const KindNames[] = {
    "采购申请", "采购订单", "采购进货", "采购退货", "采购换货", "销售报价", "销售订单",
    "销售出货", "销售退货", "销售换货", "领用单",   "领用归还单", "借入单", "借入归还单",
    "借出单",   "借出归还单", "获赠单", "赠送单",   "商品调拨", "商品报损", "商品报溢",
    "其它入库", "其它出库", "商品盘点", "收款单",   "付款单"};

} // namespace

class TestSchema : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestAppDir> m_app;

private Q_SLOTS:
    void init()
    {
        // A fresh application directory and database for each test function, so one test's inserts
        // never reach the next.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    }
    void cleanup() { m_app.reset(); }

    void tableCount()
    {
        // Names starting with sqlite belong to SQLite itself, such as sqlite_sequence, and are
        // left out.
        const QVariant n = Db::Scalar(QStringLiteral(
            "select count(*) from sqlite_master where type='table' and name not like 'sqlite%'"));
        // The 80 tables of the index and the stock rows a stocktaking approval
        // replaced (sp_sppdkcb).
        QCOMPARE(n.toInt(), 81);
    }

    // A restore refuses a backup that lacks a table the program knows of a
    // new database: that list is the new database's, no more and no less.
    void programKnowsTheTablesOfANewDatabase()
    {
        QStringList made = Strings(QStringLiteral(
            "select name from sqlite_master where type='table' and name not like 'sqlite%'"));
        QStringList known = Db::SchemaTables();
        // Both lists are sorted so only their members count, not their order; a name listed twice
        // still fails.
        made.sort();
        known.sort();
        QCOMPARE(known, made);
    }

    void everyTableOfTheIndex_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("columns");
        // Column counts of every table; columns_data checks the names of a selection.
        const struct { const char *name; int columns; } tables[] = {
            {"sp_czyb", 4}, {"sp_jsqxb", 2}, {"sp_xtqxb", 4}, {"sp_szb", 3}, {"sp_gsxxb", 8},
            {"sp_czrzb", 7}, {"sp_lsh", 4}, {"sp_sjqkb", 4}, {"sp_xtbb", 2}, {"sp_kdszb", 4},
            {"sp_flb", 2}, {"sp_bmb", 2}, {"sp_dqb", 2}, {"sp_hyb", 2}, {"sp_wldwflb", 2},
            {"sp_dwb", 1}, {"sp_ckb", 2}, {"sp_jzfsb", 1}, {"sp_zffsb", 1}, {"sp_wldwlyb", 1},
            {"sp_zhxxb", 5}, {"sp_ryb", 7}, {"sp_wldwb", 37}, {"sp_wldw_lxrb", 8}, {"sp_spb", 17},
            {"sp_sp_khb", 6}, {"sp_sp_gysb", 6}, {"sp_spkcb", 6},
            {"sp_cgsqb", 31}, {"sp_cgsqjlb", 13}, {"sp_cgddb", 30}, {"sp_cgddjlb", 14},
            {"sp_cgzhb", 35}, {"sp_cgzhjlb", 15}, {"sp_cgthb", 31}, {"sp_cgthjlb", 16},
            {"sp_cghhb", 31}, {"sp_cghhjlb", 16}, {"sp_xsbjb", 38}, {"sp_xsbjjlb", 13},
            {"sp_xsddb", 41}, {"sp_xsddjlb", 13}, {"sp_xschb", 45}, {"sp_xschjlb", 14},
            {"sp_xsthb", 41}, {"sp_xsthjlb", 15}, {"sp_xshhb", 41}, {"sp_xshhjlb", 15},
            {"sp_lydb", 20}, {"sp_lydjlb", 11}, {"sp_lyghdb", 20}, {"sp_lyghdjlb", 11},
            {"sp_jrdb", 29}, {"sp_jrdjlb", 13}, {"sp_jrghdb", 29}, {"sp_jrghdjlb", 13},
            {"sp_jcdb", 29}, {"sp_jcdjlb", 13}, {"sp_jcghdb", 29}, {"sp_jcghdjlb", 13},
            {"sp_hzdb", 29}, {"sp_hzdjlb", 13}, {"sp_zsdb", 29}, {"sp_zsdjlb", 13},
            {"sp_spdbb", 21}, {"sp_spdbjlb", 13}, {"sp_spbsb", 19}, {"sp_spbsjlb", 13},
            {"sp_spbyb", 19}, {"sp_spbyjlb", 13}, {"sp_sppdb", 19}, {"sp_sppdjlb", 19},
            {"sp_sppdkcb", 8},
            {"sp_qtrkb", 31}, {"sp_qtrkjlb", 13}, {"sp_qtckb", 31}, {"sp_qtckjlb", 13},
            {"sp_skdb", 29}, {"sp_skdjlb", 10}, {"sp_fkdb", 29}, {"sp_fkdjlb", 10}};
        for (const auto &t : tables)
            QTest::newRow(t.name) << QString::fromLatin1(t.name) << t.columns;
    }
    void everyTableOfTheIndex()
    {
        QFETCH(QString, table);
        QFETCH(int, columns);
        QCOMPARE(Columns(table).size(), columns);
    }

    void columns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        // Columns are given space-separated in declaration order and compared in that order, so a
        // moved column fails as well.
        auto row = [](const char *table, const char *columns) {
            QTest::newRow(table) << QString::fromLatin1(table) << QString::fromLatin1(columns);
        };
        row("sp_czyb", "czybh czyxm czymm czyqx");
        row("sp_xtqxb", "qxbh qxmc pxbh px");
        row("sp_sjqkb", "qkmc bm pxbh px");
        row("sp_lsh", "dh mc lsh zhdh");
        row("sp_kdszb", "gjz mc bt sz");
        row("sp_spkcb", "spbh ckbh kcsl rksl cksl qcsl");
        row("sp_wldwb", "wldwbh wldwmc flbh flmc dz dh cz yb zcrq qyxz qygm dgrs zczj kfrq dqbh dqmc "
                        "hybh hymc wldwly jyzt cjrq jzfs hsl zzrq zrbh zrxm kfybh kfyxm gdybh gdyxm "
                        "ywybh ywyxm bmbh bmmc jycp bz ty");
        row("sp_spb", "spbh spmc sptxm spgg spdwmc spflbh spflmc spkcxx spkcsx spcbj spjj spbj spzdbj "
                      "sppfj spsj spbz spty");
        row("sp_cgzhb", "djbh kdrq czrq jbrbh jbrxm wldwbh wldwmc dz dh cz lxr_bh lxr_xm lxr_bm "
                        "lxr_lxdh wldwdh hsl jzfs fkqx ckbh ckmc ze bz czybh czyxm sfsh shrbh shrxm "
                        "shrq sfzf zfrbh zfrxm zfrq yje sfone sftwo");
        row("sp_cgzhjlb", "id djbh spbh spmc sptxm spgg spdwmc spflbh spflmc sl dj je bz sqdh dddh");
        row("sp_xschb", "djbh kdrq czrq jbrbh jbrxm wldwbh wldwmc dz dh cz zrbh zrxm kfybh kfyxm gdybh "
                        "gdyxm ywybh ywyxm bmbh bmmc lxr_bh lxr_xm lxr_bm lxr_lxdh wldwdh hsl jzfs "
                        "fkqx ckbh ckmc ze bz czybh czyxm sfsh shrbh shrxm shrq sfzf zfrbh zfrxm zfrq "
                        "yje sfone sftwo");
        row("sp_lydb", "djbh kdrq czrq jbrbh jbrxm bmbh bmmc ckbh ckmc bz czybh czyxm sfsh shrbh shrxm "
                       "shrq sfzf zfrbh zfrxm zfrq");
        row("sp_sppdjlb", "id djbh spbh spmc sptxm spgg spdwmc spflbh spflmc qcsl kcsl pdsl sysl dj "
                          "qcje kcje pdje syje bz");
        row("sp_sppdkcb", "id djbh spbh ckbh kcsl rksl cksl qcsl");
        row("sp_skdjlb", "id djbh dh rq ze yje wje bckje hsje bz");
        row("sp_spdbb", "djbh kdrq czrq jbrbh jbrxm ckckbh ckckmc rkckbh rkckmc ze bz czybh czyxm sfsh "
                        "shrbh shrxm shrq sfzf zfrbh zfrxm zfrq");
    }
    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QCOMPARE(Columns(table), columns.split(u' '));
    }

    // Declared type, NOT NULL, default and key of single columns.
    void declarations_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("notNull");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<bool>("key");
        // The default is the SQL text of the DEFAULT clause, so a text default keeps its quotes,
        // as in 'N', and no default reads as empty.
        auto row = [](const char *name, const char *t, const char *c, const char *type, bool nn,
                      const char *dflt, bool key) {
            QTest::newRow(name) << QString::fromLatin1(t) << QString::fromLatin1(c)
                                << QString::fromLatin1(type) << nn << QString::fromLatin1(dflt) << key;
        };
        // Key rows check pk; a text key such as djbh must also be NOT NULL.
        row("header key", "sp_cgzhb", "djbh", "TEXT", true, "", true);
        row("document date", "sp_cgzhb", "kdrq", "DATE", false, "", false);
        row("save moment", "sp_cgzhb", "czrq", "DATETIME", false, "", false);
        row("approval moment", "sp_cgzhb", "shrq", "DATETIME", false, "", false);
        row("due date", "sp_cgzhb", "fkqx", "DATE", false, "", false);
        row("tax rate nullable", "sp_cgzhb", "hsl", "REAL", false, "", false);
        row("approved flag", "sp_cgzhb", "sfsh", "TEXT", true, "'N'", false);
        row("settled amount", "sp_xschb", "yje", "REAL", true, "0", false);
        row("line autonumber", "sp_cgzhjlb", "id", "INTEGER", false, "", true);
        row("line quantity", "sp_cgzhjlb", "sl", "REAL", false, "", false);
        row("stock counter", "sp_spkcb", "kcsl", "REAL", true, "0", false);
        row("partner date", "sp_wldwb", "zcrq", "DATE", false, "", false);
        row("partner disabled", "sp_wldwb", "ty", "TEXT", true, "'N'", false);
        row("person disabled", "sp_ryb", "ryty", "TEXT", true, "'N'", false);
        row("goods disabled", "sp_spb", "spty", "TEXT", true, "'N'", false);
        row("settled document date", "sp_skdjlb", "rq", "DATE", false, "", false);
        row("log moment", "sp_czrzb", "czrq", "DATETIME", false, "", false);
        row("clearing order", "sp_sjqkb", "px", "INTEGER", false, "", false);
        row("permission order", "sp_xtqxb", "px", "INTEGER", false, "", false);
        row("series key", "sp_lsh", "dh", "TEXT", true, "", true);
    }
    void declarations()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        // notnull is quoted as an SQLite keyword; coalesce turns a missing default into the empty
        // string the data rows expect.
        QSqlQuery q = Db::Exec(QStringLiteral("select type, \"notnull\", coalesce(dflt_value, ''), pk "
                                              "from pragma_table_info(?) where name=?"),
                               {table, column});
        // No row means the table lacks that column.
        QVERIFY(q.next());
        QTEST(q.value(0).toString(), "type");
        QTEST(q.value(1).toInt() != 0, "notNull");
        QTEST(q.value(2).toString(), "defaultValue");
        QTEST(q.value(3).toInt() != 0, "key");
    }

    // The data layer tells dates by the declared type: every document date,
    // due date and line date is DATE, every moment DATETIME.
    void dateColumnsOfEveryTable()
    {
        // Columns are told apart by name across every table: a date name must be DATE, a moment
        // name DATETIME, and any other column may not have a type starting with DATE.
        const QSet<QString> days = {QStringLiteral("kdrq"), QStringLiteral("fkqx"), QStringLiteral("rq"),
                                    QStringLiteral("zcrq"), QStringLiteral("kfrq"), QStringLiteral("cjrq"),
                                    QStringLiteral("zzrq")};
        const QSet<QString> moments = {QStringLiteral("czrq"), QStringLiteral("shrq"),
                                       QStringLiteral("zfrq")};
        // Counts the date and moment columns matched; partner and log tables add more than the
        // headers and money lines, so only a floor is checked.
        int seen = 0;
        for (const QString &table : Db::TableNames()) {
            QSqlQuery q = Db::Exec(QStringLiteral("select name, type from pragma_table_info(?)"), {table});
            while (q.next()) {
                const QString name = q.value(0).toString();
                const QString type = q.value(1).toString();
                const QString where = table + u'.' + name;
                if (days.contains(name)) {
                    QVERIFY2(type == QLatin1String("DATE"), qPrintable(where));
                    ++seen;
                } else if (moments.contains(name)) {
                    QVERIFY2(type == QLatin1String("DATETIME"), qPrintable(where));
                    ++seen;
                } else {
                    QVERIFY2(!type.startsWith(QLatin1String("DATE")), qPrintable(where));
                }
            }
        }
        // 26 headers with kdrq, czrq, shrq, zfrq; 2 money line tables with rq.
        QVERIFY(seen >= 26 * 4 + 2);
    }

    void headerDefaults_data()
    {
        QTest::addColumn<QString>("sql");
        // Both rows must end with the same values: in SQLite an explicit NULL is stored as NULL,
        // not replaced by the DEFAULT, so the second row checks that the schema still yields N and
        // 0.
        QTest::newRow("columns omitted") << "insert into sp_cgzhb (djbh) values (?)";
        QTest::newRow("columns written empty")
            << "insert into sp_cgzhb (djbh, sfsh, sfzf, yje, sfone, sftwo) values (?, null, null, null, null, null)";
    }
    void headerDefaults()
    {
        QFETCH(QString, sql);
        QString error;
        // The selects below read the first row only, relying on this being the only header in the
        // table.
        QVERIFY2(Run(sql, {QStringLiteral("CJ2601010001")}, &error), qPrintable(error));
        QSqlQuery q = Db::Exec(QStringLiteral("select sfsh, sfzf, sfone, sftwo, yje from sp_cgzhb"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("N"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("N"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("N"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("N"));
        QVERIFY(!q.value(4).isNull());
        QCOMPARE(q.value(4).toDouble(), 0.0);
        // Settlement adds to the amount without guarding against NULL.
        QVERIFY(Run(QStringLiteral("update sp_cgzhb set yje=yje+12.5 where djbh=?"),
                    {QStringLiteral("cj2601010001")}));
        // The update found the row through the key typed in lower case and added 12.5 to the
        // default 0.
        QCOMPARE(Db::Scalar(QStringLiteral("select yje from sp_cgzhb")).toDouble(), 12.5);
    }

    void stockCountersStartAtZero()
    {
        // Only the key pair is given; all four counters must come out as 0, not NULL.
        QVERIFY(Run(QStringLiteral("insert into sp_spkcb (spbh, ckbh) values ('SP000001', 'CK0001')")));
        QSqlQuery q = Db::Exec(QStringLiteral("select kcsl, rksl, cksl, qcsl from sp_spkcb"));
        QVERIFY(q.next());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!q.value(i).isNull());
            QCOMPARE(q.value(i).toDouble(), 0.0);
        }
        // Stock may go negative: 0 minus 3 reads back as -3.
        QVERIFY(Run(QStringLiteral("update sp_spkcb set kcsl=kcsl-3, cksl=cksl+3")));
        QCOMPARE(Db::Scalar(QStringLiteral("select kcsl from sp_spkcb")).toDouble(), -3.0);
    }

    void stockPairIsUnique_data()
    {
        QTest::addColumn<QString>("spbh");
        QTest::addColumn<QString>("ckbh");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same pair") << "SP000001" << "CK0001" << false;
        QTest::newRow("same pair other case") << "sp000001" << "ck0001" << false;
        QTest::newRow("other warehouse") << "SP000001" << "CK0002" << true;
        QTest::newRow("other goods") << "SP000002" << "CK0001" << true;
    }
    void stockPairIsUnique()
    {
        QFETCH(QString, spbh);
        QFETCH(QString, ckbh);
        QFETCH(bool, accepted);
        const QString insert = QStringLiteral("insert into sp_spkcb (spbh, ckbh) values (?, ?)");
        // The base pair goes in first; the second insert succeeds only for a pair that differs,
        // and the case-shifted pair counts as the same, leaving one row.
        QVERIFY(Run(insert, {QStringLiteral("SP000001"), QStringLiteral("CK0001")}));
        QCOMPARE(Run(insert, {spbh, ckbh}), accepted);
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_spkcb")).toInt(), accepted ? 2 : 1);
    }

    // Codes and names compare without regard to letter case: a lookup finds
    // the row whatever the case typed, and a key differing only in case is a
    // duplicate.
    void codesIgnoreCase_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("keyColumn"); // the row's own key, when another column
        QTest::addColumn<bool>("unique");
        auto row = [](const char *t, const char *c, const char *key, bool unique) {
            QTest::addRow("%s.%s", t, c) << QString::fromLatin1(t) << QString::fromLatin1(c)
                                         << QString::fromLatin1(key) << unique;
        };
        row("sp_spb", "spbh", "", true);
        row("sp_spkcb", "spbh", "", false);
        row("sp_cgzhb", "djbh", "", true);
        row("sp_cgzhjlb", "djbh", "", false);
        row("sp_wldwb", "wldwbh", "", true);
        row("sp_wldw_lxrb", "wldwbh", "", false);
        row("sp_ryb", "rybh", "", true);
        row("sp_czyb", "czybh", "", true);
        row("sp_jsqxb", "jsmc", "", true);
        row("sp_lsh", "dh", "", true);
        row("sp_kdszb", "gjz", "", true);
        row("sp_flb", "flbh", "", true);
        row("sp_dwb", "dwmc", "", true);
        row("sp_ckb", "ckmc", "ckbh", true);
        row("sp_spb", "spmc", "spbh", false);
    }
    void codesIgnoreCase()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, keyColumn);
        QFETCH(bool, unique);
        // Table and column names come from the test's own list above.
        const QString insert = keyColumn.isEmpty()
            ? QStringLiteral("insert into %1 (%2) values (?)").arg(table, column)
            : QStringLiteral("insert into %1 (%2, %3) values (?, ?)").arg(table, column, keyColumn);
        // Gives the checked text plus, when keyColumn is set, the row's own key, K1 then K2, so a
        // rejection can only come from the checked column.
        auto values = [&](const char *text, const char *key) {
            QVariantList v{QString::fromLatin1(text)};
            if (!keyColumn.isEmpty())
                v << QString::fromLatin1(key);
            return v;
        };
        QString error;
        QVERIFY2(Run(insert, values("SP0001xY", "K1"), &error), qPrintable(error));
        // Equality finds the stored SP0001xY through the same code in other case.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from %1 where %2=?").arg(table, column),
                            {QStringLiteral("sp0001XY")})
                     .toInt(),
                 1);
        // A mixed-case LIKE prefix must also match the one stored row.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from %1 where %2 like ?").arg(table, column),
                            {QStringLiteral("sP00%")})
                     .toInt(),
                 1);
        // A second value differing only in case is rejected exactly where the column is unique.
        QCOMPARE(Run(insert, values("sp0001xy", "K2")), !unique);
    }

    void autonumberIncreases()
    {
        const QString insert = QStringLiteral("insert into sp_cgzhjlb (djbh, spbh) values ('CJ2601010001', ?)");
        QList<qint64> ids;
        // Codes go in out of order so that what comes back follows id order, not code order.
        for (const char *code : {"SP000003", "SP000001", "SP000002"}) {
            QVERIFY(Run(insert, {QString::fromLatin1(code)}));
            ids << Db::Scalar(QStringLiteral("select max(id) from sp_cgzhjlb")).toLongLong();
        }
        QVERIFY(ids[0] < ids[1] && ids[1] < ids[2]);
        // The document number in lower case still finds the rows, and ordering by id gives
        // insertion order.
        QCOMPARE(Strings(QStringLiteral("select spbh from sp_cgzhjlb where djbh='cj2601010001' order by id")),
                 (QStringList{"SP000003", "SP000001", "SP000002"}));
        // A deleted last number is never handed out again.
        QVERIFY(Run(QStringLiteral("delete from sp_cgzhjlb where id=?"), {ids[2]}));
        // The new id exceeds the deleted maximum, which SQLite ensures only for an AUTOINCREMENT
        // key; a plain rowid key may reuse max+1.
        QVERIFY(Run(insert, {QStringLiteral("SP000004")}));
        QVERIFY(Db::Scalar(QStringLiteral("select max(id) from sp_cgzhjlb")).toLongLong() > ids[2]);
    }

    void lookupIndexes()
    {
        // The stock table must carry the unique index on the goods and warehouse pair.
        QVERIFY(IndexShapes(QStringLiteral("sp_spkcb")).contains(QStringLiteral("unique:spbh,ckbh")));
        int lines = 0, headers = 0;
        for (const QString &table : Db::TableNames()) {
            const QStringList shapes = IndexShapes(table);
            const QStringList cols = Columns(table);
            // Line tables end in jlb and need an index on djbh alone; headers are the tables with
            // kdrq, whose first column must be djbh with a unique index, plus an index on kdrq;
            // tables that are neither, such as sp_sppdkcb, are skipped.
            if (table.endsWith(QLatin1String("jlb"))) {
                ++lines;
                QVERIFY2(shapes.contains(QStringLiteral("djbh")), qPrintable(table));
            } else if (cols.contains(QLatin1String("kdrq"))) {
                ++headers;
                QVERIFY2(shapes.contains(QStringLiteral("kdrq")), qPrintable(table));
                QCOMPARE(cols.first(), QStringLiteral("djbh"));
                QVERIFY2(shapes.contains(QStringLiteral("unique:djbh")), qPrintable(table));
            }
        }
        // 26 of each, one header and one line table per document kind.
        QCOMPARE(lines, 26);
        QCOMPARE(headers, 26);
    }

    void systemRow()
    {
        QSqlQuery q = Db::Exec(QStringLiteral("select xtmc, xtbb from sp_xtbb"));
        // Exactly one system row, with a fixed name and version.
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("qdmcgglxtzorizu"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("V2.07.08"));
        QVERIFY(!q.next());
    }

    void settingsRows_data()
    {
        QTest::addColumn<QString>("gjz");
        QTest::addColumn<QString>("mc");
        QTest::addColumn<QString>("sz");
        QTest::newRow("quantity") << "sn" << "数量" << "2";
        QTest::newRow("price") << "dj" << "单价" << "2";
        QTest::newRow("amount") << "ze" << "金额" << "2";
        QTest::newRow("numbering") << "bh" << "自动生成编号" << "1";
    }
    void settingsRows()
    {
        QFETCH(QString, gjz);
        // Exactly four settings rows; each data row checks the name and value stored under one
        // key.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_szb")).toInt(), 4);
        QSqlQuery q = Db::Exec(QStringLiteral("select mc, sz from sp_szb where gjz=?"), {gjz});
        QVERIFY(q.next());
        QTEST(q.value(0).toString(), "mc");
        QTEST(q.value(1).toString(), "sz");
    }

    void administrator()
    {
        QSqlQuery q = Db::Exec(QStringLiteral("select czyxm, czymm, czyqx from sp_czyb"));
        QVERIFY(q.next());
        // The only operator has code 00000 and empty password and rights; toString also gives an
        // empty string for NULL, so either passes.
        QCOMPARE(q.value(0).toString(), QStringLiteral("管理员"));
        QCOMPARE(q.value(1).toString(), QString());
        QCOMPARE(q.value(2).toString(), QString());
        QVERIFY(!q.next());
        QCOMPARE(Db::Scalar(QStringLiteral("select czybh from sp_czyb")).toString(), QStringLiteral("00000"));
    }

    // The clearing catalogue forms a tree, names only existing tables (never
    // its own catalogues or the system rows), covers every data table, and
    // carries the captions whose resets the clearing runs.
    void clearingCatalogue()
    {
        // bm holds slash-separated table names, pxbh the tree key of two characters per level, up
        // to five levels, and px the walk order.
        QSqlQuery q = Db::Exec(QStringLiteral("select qkmc, bm, pxbh, px from sp_sjqkb order by px"));
        const QStringList tables = Db::TableNames();
        QSet<QString> named, captions, pxs;
        int previousLevel = 0;
        int rows = 0;
        while (q.next()) {
            ++rows;
            const QString caption = q.value(0).toString();
            const QString pxbh = q.value(2).toString();
            // px values must not repeat, so the walk order is total.
            QVERIFY2(!pxs.contains(q.value(3).toString()), qPrintable(caption));
            pxs << q.value(3).toString();
            QVERIFY2(pxbh.size() % 2 == 0 && pxbh.size() >= 2 && pxbh.size() <= 10, qPrintable(caption));
            const int level = pxbh.size() / 2;
            QVERIFY2(level <= previousLevel + 1, qPrintable(caption)); // a parent comes first
            previousLevel = level;
            captions << caption;
            // SkipEmptyParts drops the empty part after a trailing slash, as in
            // sp_cgzhb/sp_cgzhjlb/, and an empty bm names no table at all.
            for (const QString &name : q.value(1).toString().split(u'/', Qt::SkipEmptyParts)) {
                QVERIFY2(tables.contains(name), qPrintable(caption + u' ' + name));
                QVERIFY2(!NotCleared.contains(name), qPrintable(caption + u' ' + name));
                named << name;
            }
        }
        QVERIFY(rows > 0);
        // Every table outside NotCleared must be named by some entry, so a new data table without
        // a clearing entry fails here.
        for (const QString &table : tables)
            QVERIFY2(NotCleared.contains(table) || named.contains(table), qPrintable(table));
        for (const char *kind : KindNames)
            QVERIFY2(captions.contains(QString::fromUtf8(kind)), kind);
        for (const char *item : {"权限设置", "人员信息", "往来单位信息", "商品信息"})
            QVERIFY2(captions.contains(QString::fromUtf8(item)), item);
        // The permissions entry has an empty table list, while a document kind lists its header
        // table and then its line table.
        QCOMPARE(Db::Scalar(QStringLiteral("select bm from sp_sjqkb where qkmc='权限设置'")).toString(),
                 QString());
        QCOMPARE(Db::Scalar(QStringLiteral("select bm from sp_sjqkb where qkmc='采购进货'")).toString(),
                 QStringLiteral("sp_cgzhb/sp_cgzhjlb/"));
    }
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
