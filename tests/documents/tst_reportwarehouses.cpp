// The warehouse lists of the kinds' detail and summary reports, once for
// every kind with a warehouse: a row per report with the box it fills and
// the refusal under the report's own warehouse caption.
#include <QSqlRecord>
#include <QtTest>
#include <memory>

#include "../reports/ReportFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"

using namespace reportfx;

namespace {

using Boxes = QMap<QString, QString>; // control name -> text

// The report window of a unit ("cgzhmx", "lydhz"), shown, with its criteria
// dialog shown.
Pair Open(const QString &unit)
{
    // Dropping the last two letters gives the kind, so "cgzhmx" opens kind "cgzh" and "spdbhz"
    // opens kind "spdb"; IsSummary chooses between the kind's summary and detail report windows.
    const QString code = unit.left(unit.size() - 2);
    return OpenPair(IsSummary(unit) ? KindWindows::Summary(code) : KindWindows::Detail(code));
}

// The seven documents of ReportFixtures.h in the kind's tables, with the
// columns the tables have: the partner, the warehouse (a transfer goes from
// the document's warehouse to the next one), the department.
bool InsertSevenDocuments(const QString &kind)
{
    const KindDefinition &k = KindWindows::Kind(kind);
    // The "where 1=2" query returns no rows, but its record still lists the table's columns, and
    // the insert below uses that list to keep only the columns this kind's header table actually
    // has.
    const QSqlRecord header = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(k.headerTable())).record();
    const QSqlRecord lines = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(k.lineTable())).record();
    // A transfer's incoming warehouse is the one after its outgoing warehouse, going round in a
    // cycle: A库 to B库, B库 to C库, C库 back to A库.
    static const QMap<QString, QString> next{{"A库", "B库"}, {"B库", "C库"}, {"C库", "A库"}};
    bool ok = true;
    for (const Doc &d : Docs()) {
        const QString ckmc = QString::fromUtf8(d.ckmc);
        // Every candidate column is listed here, and those the header table lacks are skipped. The
        // warehouse name is written as ckmc and also as ckckmc, which suits kinds whose table
        // names the outgoing side that way.
        QVariantMap columns{{"djbh", QString::fromLatin1(d.djbh)},
                            {"kdrq", QString::fromLatin1(d.kdrq)},
                            {"jbrbh", "P1"},
                            {"jbrxm", "张三"},
                            {"sfsh", d.approved ? "Y" : "N"},
                            {"sfzf", d.isVoid ? "Y" : "N"},
                            {"wldwbh", QString::fromLatin1(d.wldwbh)},
                            {"wldwmc", QString::fromLatin1(d.wldwbh) == QLatin1String("S1") ? "供应商甲" : "供应商乙"},
                            {"ckmc", ckmc},
                            {"ckckmc", ckmc},
                            {"rkckmc", next.value(ckmc)},
                            {"bmbh", QString::fromLatin1(d.bmbh)}};
        QStringList names, marks;
        QVariantList values;
        // The column names, the "?" placeholders and the values are appended together in the map's
        // key order, so the n-th placeholder binds the n-th value.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            if (header.indexOf(it.key()) < 0)
                continue;
            names << it.key();
            marks << QStringLiteral("?");
            values << it.value();
        }
        // Because of the "ok &&", once one insert fails every later Exec is skipped and the
        // function returns false, which fails the QVERIFY in the test.
        ok = ok && Exec(QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(k.headerTable(), names.join(','), marks.join(',')),
                        values);
        // When the line table has a dj column, je is stored as sl times dj (3 at 2.5 gives 7.5).
        // Without dj, only the quantity is written.
        const bool priced = lines.indexOf(QStringLiteral("dj")) >= 0;
        for (const Line &l : d.lines) {
            const QString spbh = QString::fromLatin1(l.spbh);
            if (priced)
                ok = ok && Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, sl, dj, je, bz) "
                                               "values (?, ?, ?, ?, ?, ?, '行备注')")
                                    .arg(k.lineTable()),
                                {QString::fromLatin1(d.djbh), spbh, QStringLiteral("行") + spbh, l.sl, l.dj,
                                 l.sl * l.dj});
            else
                ok = ok && Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, sl, bz) values (?, ?, ?, ?, '行备注')")
                                    .arg(k.lineTable()),
                                {QString::fromLatin1(d.djbh), spbh, QStringLiteral("行") + spbh, l.sl});
        }
    }
    return ok;
}

// What the report's query holds: "djbh:spbh" a detail row, "spbh=sumsl" a
// summary row.
QStringList Shown(const Pair &p, const QString &unit)
{
    // A detail report goes through DetailRows. A summary report gives one "spbh=sumsl" entry per
    // row, in the order the query returns them.
    const DataSet *ds = p.window->ADOQuery1;
    if (!IsSummary(unit))
        return DetailRows(ds);
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r)
        out << ds->valueAt(r, QStringLiteral("spbh")).toString() + QLatin1Char('=')
                   + ds->valueAt(r, QStringLiteral("sumsl")).toString();
    return out;
}

} // namespace

class TestReportWarehouses : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init and cleanup around each data row, so every row inserts its documents into
    // the state that openReportTest sets up.
    void init()
    {
        openReportTest();
    }

    void cleanup()
    {
        closeTestApp();
    }

    void malformedWarehouseList_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("before"); // the criteria of the rows shown first
        // A count of -1 only requires that the first run showed at least one row.
        QTest::addColumn<int>("count");    // how many rows they show (-1: some)
        QTest::addColumn<Boxes>("boxes");  // the malformed lists
        QTest::addColumn<QString>("message");
        // The first run either leaves the criteria alone or narrows them with Edit50 set to G1 or
        // G2, so the rows it keeps can be counted exactly.
        const Boxes none;
        const Boxes g1{{"Edit50", "G1"}};
        const Boxes g2{{"Edit50", "G2"}};
        QTest::newRow("cgzhmx") << "cgzhmx" << none << -1 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("cgthmx") << "cgthmx" << none << -1 << Boxes{{"ComboBox120", "A库/"}} << "出库仓库不规范!";
        QTest::newRow("cghhhz") << "cghhhz" << none << -1 << Boxes{{"ComboBox120", "\\A库"}} << "出库仓库不规范!";
        QTest::newRow("xschmx") << "xschmx" << g1 << 2 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        QTest::newRow("xsthmx") << "xsthmx" << g1 << 2 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("xsthhz") << "xsthhz" << g1 << 1 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("xshhmx") << "xshhmx" << g1 << 2 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        QTest::newRow("qtrkmx") << "qtrkmx" << g2 << 1 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("qtckhz") << "qtckhz" << g2 << 1 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        // Transfers have two lists: ComboBox3 for the outgoing warehouse and ComboBox4 for the
        // incoming one, and each has its own message.
        QTest::newRow("spdbmx transfer out") << "spdbmx" << g2 << 1 << Boxes{{"ComboBox3", "/A库"}}
                                             << "出库仓库不规范!";
        QTest::newRow("spdbhz transfer in") << "spdbhz" << g2 << 1 << Boxes{{"ComboBox4", "\\A库"}}
                                            << "入库仓库不规范!";
        // When both lists are malformed, only the outgoing message is expected, so the outgoing
        // list is checked first. In the next row, "/A库/" passes and the bad incoming "B库\\" is the
        // one refused.
        QTest::newRow("spdbmx transfer both") << "spdbmx" << g2 << 1 << Boxes{{"ComboBox3", "A库/"}, {"ComboBox4", "/B库"}}
                                              << "出库仓库不规范!";
        QTest::newRow("spdbmx transfer in after a good out")
            << "spdbmx" << g2 << 1 << Boxes{{"ComboBox3", "/A库/"}, {"ComboBox4", "B库\\"}} << "入库仓库不规范!";
        QTest::newRow("spbsmx") << "spbsmx" << g2 << 1 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        QTest::newRow("spbyhz") << "spbyhz" << g2 << 1 << Boxes{{"ComboBox120", "\\B库"}} << "入库仓库不规范!";
        // "A库/B库" neither begins nor ends with a separator, so it is malformed even though it
        // names two warehouses.
        QTest::newRow("jrdmx") << "jrdmx" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "入库仓库不规范!";
        QTest::newRow("jrghdhz") << "jrghdhz" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "出库仓库不规范!";
        QTest::newRow("hzdhz") << "hzdhz" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "入库仓库不规范!";
        QTest::newRow("zsdmx") << "zsdmx" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "出库仓库不规范!";
        QTest::newRow("lydmx") << "lydmx" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "出库仓库不规范!";
        QTest::newRow("lyghdhz") << "lyghdhz" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "入库仓库不规范!";
    }

    // A warehouse list that does not begin and end with its separator is
    // refused with its box's message under the report's own caption, runs
    // nothing and keeps the rows shown.
    void malformedWarehouseList()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, before);
        QFETCH(int, count);
        QFETCH(Boxes, boxes);
        QFETCH(QString, message);
        // The unit minus its two-letter report suffix names the kind whose tables receive the
        // seven documents.
        QVERIFY(InsertSevenDocuments(unit.left(unit.size() - 2)));
        Pair p = Open(unit);
        RunMay(*p.dialog, before);
        const QStringList shown = Shown(p, unit);
        if (count < 0)
            QVERIFY(!shown.isEmpty());
        else
            QCOMPARE(shown.size(), count);
        // Each box that the first run filled is blanked, so the second run changes the criteria
        // only by clearing those boxes and entering the malformed lists.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            boxes.insert(it.key(), QString());
        RunMay(*p.dialog, boxes);
        // Exactly one message is expected, the box's own text. A second message or a missing one
        // fails the row.
        QCOMPARE(m_messages->texts(), QStringList{message});
        // The rows equal the first run's rows, which shows that the refused criteria did not run
        // or replace the report's query.
        QCOMPARE(Shown(p, unit), shown);
    }
};

QTEST_MAIN(TestReportWarehouses)
#include "tst_reportwarehouses.moc"
