// The stocktaking detail and summary reports over stocktakings written
// straight into the tables, driven through their criteria dialogs: the
// lines and the eight sums for the stocktaking dates or the approval dates,
// void stocktakings left out, the counted warehouse filter and its refusal.
//
// Goods G1..G4 and warehouses A库 B库 C库 (ReportFixtures.h). Each line's
// amounts are its quantities times its price:
//   P1 2024-05-01           A库 approved 2024-05-02 10:00  G1 1/10/8/-2 x 2, G2 0/5/6/1 x 3
//   P2 2024-05-31 23:59:00  B库                            G1 2/4/4/0 x 2.5
//   P3 2024-06-01           A库 approved 2024-06-01        G1 0/100/100/0 x 1   (after May)
//   P4 2024-05-15           A库 void                       G1 0/7/7/0 x 1
//   P5 2024-05-10           C库 approved 2024-05-31 23:00  no lines
//   P6 2024-04-20           B库 approved 2024-05-20        G2 0/1/3/2 x 3       (counted in April)
// (quantities opening/book/counted/difference).
#include <QtTest>

#include <functional>
#include <memory>

#include "../reports/ReportDriving.h"
#include "../reports/ReportFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"

using namespace reportfx;

namespace {

using Boxes = QMap<QString, QString>; // control name -> text

struct CountLine {
    const char *spbh;
    double qcsl, kcsl, pdsl, sysl, dj;
};

struct Count {
    const char *djbh, *kdrq, *ckmc, *shrq;
    bool isVoid;
    QVector<CountLine> lines;
};

bool InsertCounts()
{
    const QVector<Count> counts{
        {"P1", "2024-05-01", "A库", "2024-05-02 10:00:00", false, {{"G1", 1, 10, 8, -2, 2}, {"G2", 0, 5, 6, 1, 3}}},
        {"P2", "2024-05-31 23:59:00", "B库", nullptr, false, {{"G1", 2, 4, 4, 0, 2.5}}},
        {"P3", "2024-06-01", "A库", "2024-06-01 00:00:00", false, {{"G1", 0, 100, 100, 0, 1}}},
        {"P4", "2024-05-15", "A库", nullptr, true, {{"G1", 0, 7, 7, 0, 1}}},
        {"P5", "2024-05-10", "C库", "2024-05-31 23:00:00", false, {}},
        {"P6", "2024-04-20", "B库", "2024-05-20 09:00:00", false, {{"G2", 0, 1, 3, 2, 3}}},
    };
    bool ok = true;
    for (const Count &c : counts) {
        const QString djbh = QString::fromLatin1(c.djbh);
        ok = ok && Exec(QStringLiteral("insert into sp_sppdb (djbh, kdrq, ckmc, jbrbh, jbrxm, sfsh, shrq, sfzf) "
                                       "values (?, ?, ?, 'P1', '张三', ?, ?, ?)"),
                        {djbh, QString::fromLatin1(c.kdrq), QString::fromUtf8(c.ckmc), c.shrq ? "Y" : "N",
                         c.shrq ? QVariant(QString::fromLatin1(c.shrq)) : QVariant(), c.isVoid ? "Y" : "N"});
        for (const CountLine &l : c.lines)
            // The line keeps an old name of the goods; summaries show the current one.
            ok = ok && Exec(QStringLiteral("insert into sp_sppdjlb (djbh, spbh, spmc, dj, qcsl, kcsl, pdsl, sysl, "
                                           "qcje, kcje, pdje, syje, bz) values (?, ?, '旧名', ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                           "'行备注')"),
                            {djbh, QString::fromLatin1(l.spbh), l.dj, l.qcsl, l.kcsl, l.pdsl, l.sysl, l.qcsl * l.dj,
                             l.kcsl * l.dj, l.pdsl * l.dj, l.sysl * l.dj});
    }
    return ok;
}

const QStringList Sums{"qcsl", "kcsl", "pdsl", "sysl", "qcje", "kcje", "pdje", "syje"};

// The fields of a row: the goods code (and the document number in the
// detail) and the four quantities and four amounts as shown.
QStringList Fields(bool summary)
{
    QStringList f = summary ? QStringList{"spbh"} : QStringList{"djbh", "spbh"};
    for (const QString &s : Sums)
        f << (summary ? "sum" + s : s);
    return f;
}

// The count footer and the eight sums' footers, joined by "|".
QString SumFooters(const DBGridEh *grid, bool summary)
{
    QStringList out{grid->footerText(1, 0)};
    for (const QString &s : Sums)
        out << grid->footerText(1, grid->columnIndex(summary ? "sum" + s : s));
    return out.join(QLatin1Char('|'));
}

Pair Open(bool summary)
{
    return OpenPair(summary ? KindWindows::Summary(QStringLiteral("sppd")) : KindWindows::Detail(QStringLiteral("sppd")));
}

} // namespace

class TestStocktakingReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        QVERIFY(InsertCounts());
    }

    void cleanup()
    {
        closeTestApp();
    }

    // The detail shows each line's unit price, the summary has none (its
    // columns are the eight sums). The windows' names, columns, boxes and
    // templates are tested with every kind's in documents/tst_kindreports.
    void unitPriceInDetailOnly()
    {
        for (const bool summary : {false, true}) {
            Pair p = Open(summary);
            QCOMPARE(p.window->DBGridEh1->columnIndex(QStringLiteral("dj")) >= 0, !summary);
        }
    }

    void rows_data()
    {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("byApproval"); // the approval dates in May instead of the stocktaking dates
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");
        QTest::newRow("detail May") << false << false << Boxes{}
                                    << QStringList{"P1|G1|1|10|8|-2|2|20|16|-4", "P1|G2|0|5|6|1|0|15|18|3",
                                                   "P2|G1|2|4|4|0|5|10|10|0", "P5||0|0|0|0|0|0|0|0"}
                                    << "4|3|19|18|-1|7|45|44|-1";
        QTest::newRow("summary May") << true << false << Boxes{}
                                     << QStringList{"G1|3|14|12|-2|7|30|26|-4", "G2|0|5|6|1|0|15|18|3"}
                                     << "2|3|19|18|-1|7|45|44|-1";
        QTest::newRow("summary May void too")
            << true << false << Boxes{{"ComboBox2", ""}}
            << QStringList{"G1|3|21|19|-2|7|37|33|-4", "G2|0|5|6|1|0|15|18|3"} << "2|3|26|25|-1|7|52|51|-1";
        QTest::newRow("detail approved in May")
            << false << true << Boxes{}
            << QStringList{"P1|G1|1|10|8|-2|2|20|16|-4", "P1|G2|0|5|6|1|0|15|18|3", "P5||0|0|0|0|0|0|0|0",
                           "P6|G2|0|1|3|2|0|3|9|6"}
            << "4|1|16|17|1|2|38|43|5";
        QTest::newRow("summary approved in May")
            << true << true << Boxes{} << QStringList{"G1|1|10|8|-2|2|20|16|-4", "G2|0|6|9|3|0|18|27|9"}
            << "2|1|16|17|1|2|38|43|5";
        QTest::newRow("detail warehouses A and C")
            << false << false << Boxes{{"ComboBox3", "/A库/C库/"}}
            << QStringList{"P1|G1|1|10|8|-2|2|20|16|-4", "P1|G2|0|5|6|1|0|15|18|3", "P5||0|0|0|0|0|0|0|0"}
            << "3|1|15|14|-1|2|35|34|-1";
        QTest::newRow("summary all but A") << true << false << Boxes{{"ComboBox3", "\\A库\\"}}
                                           << QStringList{"G1|2|4|4|0|5|10|10|0"} << "1|2|4|4|0|5|10|10|0";
        // The summary's goods name is the goods master's, not the line's.
        QTest::newRow("summary goods name") << true << false << Boxes{{"Edit51", "螺母"}}
                                            << QStringList{"G2|0|5|6|1|0|15|18|3"} << "1|0|5|6|1|0|15|18|3";
        QTest::newRow("detail line name") << false << false << Boxes{{"Edit51", "旧"}, {"Edit50", "G2"}}
                                          << QStringList{"P1|G2|0|5|6|1|0|15|18|3"} << "1|0|5|6|1|0|15|18|3";
    }

    // Count lines (detail) and the eight sums per goods (summary) of May's
    // stocktakings, or of those approved in May; a stocktaking without lines
    // is a detail row only.
    void rows()
    {
        QFETCH(bool, summary);
        QFETCH(bool, byApproval);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        Pair p = Open(summary);
        const int counted = p.dialog->indexOf(QStringLiteral("DateTimePicker1"));
        const int approved = p.dialog->indexOf(QStringLiteral("DateTimePicker5"));
        const int used = byApproval ? approved : counted;
        p.dialog->fromDate(counted)->setChecked(!byApproval);
        p.dialog->toDate(counted)->setChecked(!byApproval);
        p.dialog->fromDate(used)->setChecked(true);
        p.dialog->toDate(used)->setChecked(true);
        p.dialog->fromDate(used)->setDate(QDate(2024, 5, 1));
        p.dialog->toDate(used)->setDate(QDate(2024, 5, 31));
        reportdrive::SetBoxes(*p.dialog, boxes);
        p.dialog->SpeedButton1Click();
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(reportdrive::GridRows(p.window->DBGridEh1, Fields(summary)), rows);
        QCOMPARE(SumFooters(p.window->DBGridEh1, summary), footers);
    }

    // A counted-warehouse list not closed by its separator is refused and
    // keeps the rows shown.
    void malformedWarehouseList()
    {
        Pair p = Open(false);
        RunMay(*p.dialog, {{"Edit50", "G2"}});
        QCOMPARE(p.window->ADOQuery1->recordCount(), 1);
        RunMay(*p.dialog, {{"Edit50", ""}, {"ComboBox3", "/A库"}});
        QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("盘点仓库不规范!")});
        QCOMPARE(p.window->ADOQuery1->recordCount(), 1);
    }
};

QTEST_MAIN(TestStocktakingReports)
#include "tst_stocktakingreports.moc"
