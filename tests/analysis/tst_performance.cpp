// The performance reports over a fixture of shipments (ShipmentFixtures.h):
// every line amount credited in full to the department and each staff role
// recorded on its shipment, by department subtree and by person, with the
// shipments that record nobody first.
#include <QtTest>

#include <QLineEdit>

#include "ShipmentFixtures.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"

using namespace shipfx;

namespace {

// The role's name column of a unit ("zryjhz" → "zrxm").
QString NameField(const QString &unit)
{
    static const QHash<QString, QString> fields{
        {"bm", "bmmc"}, {"zr", "zrxm"}, {"kfy", "kfyxm"}, {"gdy", "gdyxm"}, {"ywy", "ywyxm"}};
    return fields.value(unit.left(unit.indexOf(QLatin1String("yj"))));
}

void Run(CriteriaDialog &d, const Boxes &boxes, const Picks &picks, const QDate &from, const QDate &to)
{
    Pick(d, picks);
    RunDates(d, from, to, boxes);
}

} // namespace

class TestPerformance : public QObject {
    Q_OBJECT

    shipfx::Session m_session;

private Q_SLOTS:
    void init() { m_session.start(); }
    void cleanup()
    {
        m_session.end();
    }

    // ---------------------------------------------------------------- summaries

    void summaries_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows"); // name|sumwqsje
        const QDate jan1(2024, 1, 1), dec31(2024, 12, 31);
        // Shipments without a person (never filled, or empty texts) are one
        // row with an empty name, before every named person.
        QTest::newRow("directors") << "zryjhz" << Boxes{} << Picks{} << jan1 << dec31
                                   << QStringList{"|37", "张主任|49", "李主任|8"};
        QTest::newRow("developers") << "kfyyjhz" << Boxes{} << Picks{} << jan1 << dec31
                                    << QStringList{"|37", "开发乙|8", "开发甲|49"};
        QTest::newRow("order followers") << "gdyyjhz" << Boxes{} << Picks{} << jan1 << dec31
                                         << QStringList{"|37", "跟单乙|8", "跟单甲|49"};
        QTest::newRow("salesmen") << "ywyyjhz" << Boxes{} << Picks{} << jan1 << dec31
                                  << QStringList{"|37", "业务乙|8", "业务甲|49"};
        // Each department its own row, nothing rolled up into its parent.
        QTest::newRow("departments") << "bmyjhz" << Boxes{} << Picks{} << jan1 << dec31
                                     << QStringList{"|37", "市场部|23", "销售一组|8", "销售部|26"};
        // A department and every department below it.
        QTest::newRow("department subtree") << "bmyjhz" << Boxes{} << Picks{{"Edit25", "00000001"}} << jan1 << dec31
                                            << QStringList{"销售一组|8", "销售部|26"};
        QTest::newRow("department leaf") << "bmyjhz" << Boxes{} << Picks{{"Edit25", "000000010001"}} << jan1 << dec31
                                         << QStringList{"销售一组|8"};
        // Void shipments only while 作废 says "N"; approval only when asked.
        QTest::newRow("void too") << "zryjhz" << Boxes{{"ComboBox52", ""}} << Picks{} << jan1 << dec31
                                  << QStringList{"|37", "张主任|1049", "李主任|8"};
        QTest::newRow("void only") << "zryjhz" << Boxes{{"ComboBox52", "Y"}} << Picks{} << jan1 << dec31
                                   << QStringList{"张主任|1000"};
        QTest::newRow("approved only") << "ywyyjhz" << Boxes{{"ComboBox51", "Y"}} << Picks{} << jan1 << dec31
                                       << QStringList{"业务甲|26"};
        // A person by code, and by the name recorded with the code.
        QTest::newRow("person code") << "zryjhz" << Boxes{{"Edit57", "z1"}} << Picks{} << jan1 << dec31
                                     << QStringList{"张主任|49"};
        QTest::newRow("code of one, name of another") << "zryjhz" << Boxes{{"Edit57", "Z1"}, {"Edit58", "李主任"}}
                                                      << Picks{} << jan1 << dec31 << QStringList{};
        // Goods criteria: the line's code, the goods' current master data
        // (a line of goods missing from the master, and a shipment without
        // lines, drop out).
        QTest::newRow("goods code") << "zryjhz" << Boxes{{"Edit50", "G2"}} << Picks{} << jan1 << dec31
                                    << QStringList{"张主任|20"};
        QTest::newRow("goods' remark") << "zryjhz" << Boxes{{"Edit62", "常用"}} << Picks{} << jan1 << dec31
                                       << QStringList{"|5", "张主任|29"};
        QTest::newRow("goods' unit") << "kfyyjhz" << Boxes{{"ComboBox50", "片"}} << Picks{} << jan1 << dec31
                                     << QStringList{"|2", "开发乙|8"};
        // A shipment without lines still gives its person a row, of 0.
        QTest::newRow("only a shipment without lines") << "zryjhz" << Boxes{} << Picks{} << QDate(2024, 7, 1)
                                                       << QDate(2024, 7, 31) << QStringList{"李主任|0"};
        QTest::newRow("customer") << "gdyyjhz" << Boxes{{"Edit55", "K2"}, {"ComboBox120", "A库"}} << Picks{} << jan1
                                  << dec31 << QStringList{"|7"};
    }

    void summaries()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(Picks, picks);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        Pair p = Open(unit);
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0);
        Run(*p.dialog, boxes, picks, from, to);
        QCOMPARE(m_session.messages->texts(), QStringList{});
        QCOMPARE(GridRows(p.window->DBGridEh1, {NameField(unit), QStringLiteral("sumwqsje")}), rows);
    }

    // Two persons with one name, or one person under two names, are two rows.
    void codeAndNameMakeARow()
    {
        QVERIFY(Exec("update sp_xschb set zrbh='Z9' where djbh='X04'"));
        QVERIFY(Exec("update sp_xschb set zrxm='李老师' where djbh='X09'"));
        Pair p = Open(QStringLiteral("zryjhz"));
        RunDates(*p.dialog, QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(GridRows(p.window->DBGridEh1, {"zrxm", "sumwqsje"}),
                 (QStringList{"|37", "张主任|26", "张主任|23", "李主任|8", "李老师|0"}));
    }

    // ---------------------------------------------------------------- details

    void details_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QStringList>("rows"); // name|djbh|spbh|je
        // Ordered by the role's name (nobody first), customer, goods, date;
        // a shipment without lines is one row with empty goods.
        QTest::newRow("directors") << "zryjmx" << Boxes{} << Picks{}
                                   << QStringList{"|X06|G9|30",       "|X07|G1|5",        "|X07|G3|2",
                                                  "张主任|X02|G1|20", "张主任|X04|G1|9",  "张主任|X02|G2|6",
                                                  "张主任|X04|G2|14", "李主任|X09||0",    "李主任|X03|G3|8"};
        QTest::newRow("department subtree") << "bmyjmx" << Boxes{} << Picks{{"Edit25", "00000001"}}
                                            << QStringList{"销售一组|X09||0", "销售一组|X03|G3|8", "销售部|X02|G1|20",
                                                           "销售部|X02|G2|6"};
        QTest::newRow("salesman by code and name") << "ywyyjmx" << Boxes{{"Edit57", "Y2"}, {"Edit58", "业务乙"}} << Picks{}
                                                   << QStringList{"业务乙|X09||0", "业务乙|X03|G3|8"};
        // Goods criteria test the copies in the lines, which drops shipments
        // without lines.
        QTest::newRow("line's goods name") << "gdyyjmx" << Boxes{{"Edit51", "行G2"}} << Picks{}
                                           << QStringList{"跟单甲|X02|G2|6", "跟单甲|X04|G2|14"};
        QTest::newRow("line's remark") << "kfyyjmx" << Boxes{{"Edit62", "备注G3"}} << Picks{}
                                       << QStringList{"|X07|G3|2", "开发乙|X03|G3|8"};
        QTest::newRow("goods master's name") << "zryjmx" << Boxes{{"Edit51", "螺母"}} << Picks{} << QStringList{};
        QTest::newRow("document number") << "bmyjmx" << Boxes{{"Edit61", "X04"}} << Picks{}
                                         << QStringList{"市场部|X04|G1|9", "市场部|X04|G2|14"};
    }

    void details()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(Picks, picks);
        QFETCH(QStringList, rows);
        Pair p = Open(unit);
        Run(*p.dialog, boxes, picks, QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(m_session.messages->texts(), QStringList{});
        QCOMPARE(GridRows(p.window->DBGridEh1, {NameField(unit), "djbh", "spbh", "je"}), rows);
    }

    // The summary of a role totals what its detail lists under the same
    // criteria; void rows show red and approved ones blue once 作废 is
    // emptied.
    void summaryTotalsTheDetail()
    {
        for (const char *role : {"bm", "zr", "kfy", "gdy", "ywy"}) {
            Pair detail = Open(QString::fromLatin1(role) + "yjmx");
            Pair summary = Open(QString::fromLatin1(role) + "yjhz");
            for (Pair *p : {&detail, &summary})
                RunDates(*p->dialog, QDate(2024, 1, 1), QDate(2024, 12, 31), {{"ComboBox52", ""}});
            QCOMPARE(Footer(detail.window->DBGridEh1, "je"), QStringLiteral("1094"));
            QCOMPARE(Footer(summary.window->DBGridEh1, "sumwqsje"), QStringLiteral("1094"));
            QCOMPARE(detail.window->DBGridEh1->footerText(1, 0), QStringLiteral("10"));
            QCOMPARE(Footer(detail.window->DBGridEh1, "sl"), QStringLiteral("115"));
        }
        Pair p = Open(QStringLiteral("zryjmx"));
        RunDates(*p.dialog, QDate(2024, 1, 1), QDate(2024, 12, 31), {{"ComboBox52", ""}});
        const DataSetModel *m = p.window->DBGridEh1->dataModel();
        QStringList colours;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QColor c = m->data(m->index(r, 1), Qt::ForegroundRole).value<QColor>();
            if (c == QColor(Qt::red) || c == QColor(Qt::blue))
                colours << p.window->ADOQuery1->valueAt(r, "djbh").toString() + (c == QColor(Qt::red) ? " red" : " blue");
        }
        QCOMPARE(colours, (QStringList{"X02 blue", "X02 blue", "X05 red"}));
    }

    // The grids as the window shows them: the role's own name column first
    // and not repeated among the other roles; summaries have two columns,
    // no frozen one and no column dialog.
    void columns()
    {
        Pair d = Open(QStringLiteral("gdyyjmx"));
        QStringList fields;
        for (int c = 0; c < d.window->DBGridEh1->columnCount(); ++c)
            fields << d.window->DBGridEh1->column(c).fieldName;
        QCOMPARE(fields.first(), QStringLiteral("gdyxm"));
        QCOMPARE(fields.count(QStringLiteral("gdyxm")), 1);
        QVERIFY(fields.contains("zrxm") && fields.contains("kfyxm") && fields.contains("ywyxm") && fields.contains("bmmc"));
        QCOMPARE(fields.size(), 34);
        QCOMPARE(d.window->DBGridEh1->frozenCols(), 2);
        QCOMPARE(d.window->DBGridEh1->column(0).title, QStringLiteral("跟单员"));

        Pair s = Open(QStringLiteral("bmyjhz"));
        QCOMPARE(s.window->DBGridEh1->columnCount(), 2);
        QCOMPARE(s.window->DBGridEh1->column(0).title, QStringLiteral("所属部门"));
        QCOMPARE(s.window->DBGridEh1->frozenCols(), 0);
        QVERIFY(!s.window->SpeedButton4);
        // The department box is read-only and filled by its picker.
        QVERIFY(s.dialog->lineEdit(s.dialog->indexOf("Edit25"))->isReadOnly());
        QCOMPARE(s.dialog->indexOf("Edit57"), -1);
        QCOMPARE(s.dialog->text(s.dialog->indexOf("ComboBox52")), QStringLiteral("N"));
    }
};

QTEST_MAIN(TestPerformance)
#include "tst_performance.moc"
