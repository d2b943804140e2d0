// The purchase analyses: price analysis, goods price history, the yearly
// purchase chart and the yearly tables by goods and by supplier, driven
// through their windows and criteria dialogs on real receipts.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "../reports/MonthFixtures.h"
#include "../reports/ReportDriving.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/chart/DBChart.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "analysis/PurchaseAnalyses.h"
#include "shell/AreaRegistration.h"

using namespace reportdrive;

namespace {

// Owns the report window and its criteria dialog; members are destroyed in reverse order, so the
// dialog goes before the window it was created from.
struct Pair {
    std::unique_ptr<ReportWindow> window;
    std::unique_ptr<CriteriaDialog> dialog;
};

// The window of a unit, shown, with its criteria dialog shown.
Pair Open(const QString &unit)
{
    // Open expects a unit that is a key of the map below; the window is then made by the matching
    // factory from AnalysisMenuWindows, the same one the menu uses.
    Pair p;
    // The windows as the menu makes them (AnalysisMenuWindows).
    static const QMap<QString, QString> handlers = {{"cgjgfxb", "N415"},
                                                    {"splsjgb", "N416"},
                                                    {"nfcgeb", "N417"},
                                                    {"spnfcgeb", "N418"},
                                                    {"gysnfcgeb", "N419"}};
    // Each entry pairs a handler name with a factory; qobject_cast gives null for an object that
    // is not a ReportWindow.
    for (const auto &[handler, make] : AnalysisMenuWindows())
        if (handler == handlers.value(unit))
            p.window.reset(qobject_cast<ReportWindow *>(make()));
    // The window is shown first, then asked for its own criteria dialog, which Pair takes over and
    // shows so that key clicks and visibility checks act on a visible dialog.
    p.window->show();
    p.dialog.reset(p.window->CreateCriteriaDialog());
    p.dialog->show();
    return p;
}

// "01月=0" … as the chart window's list shows its twelve rows.
QStringList ChartRows(const DBGridEh *grid)
{
    // One "month|amount" string per row, the form that Months() builds for the expected twelve
    // rows and that BarsOfMonths turns into chart points.
    return GridRows(grid, {QStringLiteral("yearmonth"), QStringLiteral("sumwqsje")});
}

// Joins the texts of every prepared page in page order, so a test can look for a string anywhere
// in the printout or count how often it appears; a report with no pages gives an empty list.
QStringList PrintedTexts(const TfrReport *report)
{
    QStringList texts;
    for (const TfrPreparedPage &page : report->pages())
        texts << page.texts();
    return texts;
}

} // namespace

// TestAppFixture supplies openTestApp/closeTestApp, m_app for files and m_messages, which records
// the message boxes each step shows.
class TestPurchaseAnalyses : public QObject, public TestAppFixture {
    Q_OBJECT

private Q_SLOTS:
    // Every test starts a fresh application, so receipts inserted or rights set by one test never
    // reach another.
    void init()
    {
        openTestApp();
        // These formats fix how the expected texts read: quantities and amounts with "0.##" drop
        // trailing zeros (11.30 shows as "11.3"), prices with "0.00" keep two places (9.5 shows as
        // "9.50").
        DisplaySettings.QuantityFormat = QStringLiteral("0.##");
        DisplaySettings.PriceFormat = QStringLiteral("0.00");
        DisplaySettings.AmountFormat = QStringLiteral("0.##");
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        CurrentCompany.CompanyName = QStringLiteral("测试商贸公司");
        // Every expected month, table row and history line below is computed from these receipts;
        // if the insert fails, init fails and the test does not run.
        QVERIFY(monthfx::InsertReceipts());
    }

    // The save responders and the preview hook are lambdas that capture a test's locals by
    // reference; clearing them here keeps them from being called after those locals are gone.
    void cleanup()
    {
        FileDlg::SetSaveResponder(nullptr);
        TfrReport::setPreviewHook({});
        closeTestApp();
    }

    // ---------------------------------------------------------------- chart

    // The chart window opens on the twelve months at 0, then shows the
    // chosen year: a receipt on the first and on the last day of a month
    // (at 23:59:59) in that month, the leap day in February, void receipts
    // never, unapproved ones always.
    void chartShowsTheMonthsOfTheChosenYear()
    {
        Pair p = Open(QStringLiteral("nfcgeb"));
        // The cast is unchecked; it relies on the handler for nfcgeb making a YearlyChartWindow.
        auto *w = static_cast<YearlyChartWindow *>(p.window.get());
        // Before any query the window already lists all twelve months at 0, and its titles carry
        // no year.
        QCOMPARE(ChartRows(w->DBGridEh1), Months({}));
        // Footer row 1, column 0 holds the row count, which stays 12 because every month is always
        // listed.
        QCOMPARE(w->DBGridEh1->footerText(1, 0), QStringLiteral("12"));
        QCOMPARE(w->DBChart1->title(), QStringLiteral("采购额图表"));
        QCOMPARE(w->ReportTitle, QStringLiteral("采购额表"));
        QCOMPARE(w->DBChart1->pointCount(), 12);
        QCOMPARE(ChartPoints(w->DBChart1), BarsOfMonths(Months({})));

        RunYear(*p.dialog, 2024);
        QCOMPARE(m_messages->count(), 0);
        // The 2024 receipts add up to 11 + 11.3 + 8 + 11 + 9 = 50.3, the total the amount footer
        // shows below.
        QCOMPARE(ChartRows(w->DBGridEh1), Months({{1, "11"}, {2, "11.3"}, {3, "8"}, {6, "11"}, {12, "9"}}));
        // A month without receipts reads 0 in the list and has no bar.
        QCOMPARE(ChartPoints(w->DBChart1), BarsOfMonths(ChartRows(w->DBGridEh1)));
        // Index 3 is April: the label stays but the value is empty, so a month at 0 draws no bar.
        QCOMPARE(ChartPoints(w->DBChart1).at(3), QStringLiteral("04月|"));
        QCOMPARE(w->DBGridEh1->footerText(1, 0), QStringLiteral("12"));
        QCOMPARE(w->DBGridEh1->footerText(1, 1), QStringLiteral("50.3"));
        QCOMPARE(w->DBChart1->title(), QStringLiteral("2024年采购额图表"));
        QCOMPARE(w->ReportTitle, QStringLiteral("2024年采购额表"));
        QCOMPARE(w->DBChart1->seriesTitle(), QStringLiteral("采购额"));
        // Chart points are indexed from 0, so point 1 is February and its mark shows February's
        // 11.3.
        QCOMPARE(w->DBChart1->pointLabel(1), QStringLiteral("02月"));
        QCOMPARE(w->DBChart1->markText(1), QStringLiteral("11.3"));

        // Another year changes list, bars and titles.
        RunYear(*p.dialog, 2025);
        // Only January has receipts in 2025, so every other month returns to 0 rather than keeping
        // its 2024 value.
        QCOMPARE(ChartRows(w->DBGridEh1), Months({{1, "100"}}));
        QCOMPARE(w->DBChart1->markText(0), QStringLiteral("100"));
        QCOMPARE(w->DBChart1->title(), QStringLiteral("2025年采购额图表"));
        QCOMPARE(w->ReportTitle, QStringLiteral("2025年采购额表"));
        // The dialog stays open for the next year.
        QVERIFY(p.dialog->isVisible());
    }

    // Warehouse syntax: a bare name, a slash-delimited list, a backslash-delimited list meaning
    // every warehouse except those, and "/" as a list holding only the empty name; the apostrophe
    // in C'库 must match as written.
    void chartWarehouses_data()
    {
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QStringList>("rows");
        // The "one" and "list" rows add up to the full 2024 year (January 5 + 6 = 11, February 4 +
        // 7.3 = 11.3), and "all but A库" gives the same rows as the B库/C'库 list.
        QTest::newRow("one") << "A库" << Months({{1, "5"}, {2, "4"}, {3, "8"}, {12, "9"}});
        QTest::newRow("list") << "/B库/C'库/" << Months({{1, "6"}, {2, "7.3"}, {6, "11"}});
        QTest::newRow("all but") << "\\A库\\" << Months({{1, "6"}, {2, "7.3"}, {6, "11"}});
        QTest::newRow("empty name only") << "/" << Months({});
    }

    // ComboBox120 is the warehouse box; the grid and the chart must both follow the filter.
    void chartWarehouses()
    {
        QFETCH(QString, warehouse);
        QFETCH(QStringList, rows);
        Pair p = Open(QStringLiteral("nfcgeb"));
        RunYear(*p.dialog, 2024, {{QStringLiteral("ComboBox120"), warehouse}});
        QCOMPARE(m_messages->count(), 0);
        QCOMPARE(ChartRows(p.window->DBGridEh1), rows);
        QCOMPARE(ChartPoints(static_cast<YearlyChartWindow *>(p.window.get())->DBChart1), BarsOfMonths(rows));
    }

    // A malformed warehouse list runs nothing: rows and titles stay.
    void chartRefusesAMalformedList()
    {
        // Querying 2025 first leaves recognisable rows and titles, so a refused 2024 run can be
        // told apart from a run that returned nothing.
        Pair p = Open(QStringLiteral("nfcgeb"));
        auto *w = static_cast<YearlyChartWindow *>(p.window.get());
        RunYear(*p.dialog, 2025);
        // "/A库" opens a list with a slash but never closes it, which the dialog rejects with a
        // message before running anything.
        RunYear(*p.dialog, 2024, {{QStringLiteral("ComboBox120"), QStringLiteral("/A库")}});
        QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("入库仓库不规范!")});
        QCOMPARE(ChartRows(w->DBGridEh1), Months({{1, "100"}}));
        QCOMPARE(w->DBChart1->title(), QStringLiteral("2025年采购额图表"));
        QCOMPARE(w->ReportTitle, QStringLiteral("2025年采购额表"));
    }

    // 导出&C: the list through the grid export, the chart as a bitmap that
    // reads back as a picture of the chart's size.
    void chartExports()
    {
        Pair p = Open(QStringLiteral("nfcgeb"));
        auto *w = static_cast<YearlyChartWindow *>(p.window.get());
        RunYear(*p.dialog, 2024);
        QCOMPARE(w->MenuItem1->text(), QStringLiteral("年份采购额列表"));
        QCOMPARE(w->MenuItem3->text(), QStringLiteral("年份采购额图表"));

        // m_app->file gives a path inside the test application's folder; the responder hands it
        // back as the chosen file with no extension.
        const QString file = m_app->file(QStringLiteral("chart"));
        FileDlg::SaveRequest asked;
        // The responder records the request so the proposed file name can be checked, and accepts
        // with the fixed file and index 1.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            asked = r;
            return FileDlg::SaveResult{true, file, 1};
        });
        w->MenuItem3Click();
        QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("图像导出成功!")});
        QVERIFY(asked.fileName.startsWith(QStringLiteral("年份采购额图表")));
        // The picture export appends ".bmp" to the chosen name, so the file is read back under
        // that name.
        QImageReader reader(file + QStringLiteral(".bmp"));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        // The bitmap is read back as an image the size of the chart widget.
        QCOMPARE(reader.read().size(), w->DBChart1->size());

        // The responder is still set, so the list export only has its proposed file name checked
        // here.
        w->MenuItem1Click();
        QVERIFY(asked.fileName.startsWith(QStringLiteral("年份采购额列表")));
    }

    // The print carries the chosen year in "Memo40".
    void chartPrintCarriesTheYear()
    {
        // The print loads its template from the application's report folder, so the shipped
        // sp_nfcgeb.frf is copied there first.
        QDir().mkpath(m_app->file(QStringLiteral("report")));
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/report/sp_nfcgeb.frf")),
                            m_app->file(QStringLiteral("report/sp_nfcgeb.frf"))));
        Pair p = Open(QStringLiteral("nfcgeb"));
        int previews = 0;
        // The hook replaces the preview window with a counter, so printing does not block the
        // test.
        TfrReport::setPreviewHook([&](TfrPreviewForm *) { ++previews; });
        // Printing before any query uses the title without a year.
        p.window->N1Click();
        QVERIFY(PrintedTexts(p.window->frReport1.get()).contains(QStringLiteral("采购额表")));
        RunYear(*p.dialog, 2024);
        p.window->N1Click();
        // Each N1Click prepares and previews the report once, so two prints give two previews.
        QCOMPARE(previews, 2);
        const QStringList texts = PrintedTexts(p.window->frReport1.get());
        QVERIFY(texts.contains(QStringLiteral("2024年采购额表")));
        QVERIFY(texts.contains(QStringLiteral("测试商贸公司")));
        QVERIFY(texts.contains(QStringLiteral("管理员")));
        // Of the twelve months, five have 2024 receipts (January, February, March, June,
        // December), which leaves the seven zeros counted below.
        QVERIFY(texts.contains(QStringLiteral("02月")));
        // The seven months without receipts print as 0, as the list shows them.
        QCOMPARE(texts.count(QStringLiteral("0")), 7);
    }

    void chartRights_data()
    {
        QTest::addColumn<QString>("rights");
        // One digit per control in this order; the rights string is a slash-separated list of
        // keys, and only keys of this window's menu code 04a8 count.
        QTest::addColumn<QString>("enabled"); // query, print, design, list, picture
        QTest::newRow("none") << "" << "00000";
        QTest::newRow("export only") << "04a8f4z_0" << "00011";
        QTest::newRow("all") << "04a8f1z_0/04a8f2z_0/04a8f3z_0/04a8f4z_0" << "11111";
        QTest::newRow("other window's keys") << "04a9f1z_0/04a9f4z_0" << "00000";
    }

    // 打印&P and 导出&C stay enabled; the export right enables both export
    // entries, and their handlers refuse without it.
    void chartRights()
    {
        QFETCH(QString, rights);
        QFETCH(QString, enabled);
        // The operator code differs from the one set in init, and its rights come from the data
        // row.
        CurrentOperator = Tsp_user{QStringLiteral("00007"), QStringLiteral("甲"), rights};
        // The window is built directly from its definition rather than through Open, so no
        // criteria dialog is created.
        YearlyChartWindow w(NfcgebChart());
        w.show();
        // Each bool becomes "1" or "0", giving a five-character string to compare with the data
        // column.
        const QString state = QString::number(w.SpeedButton1->isEnabled()) + QString::number(w.N1->isEnabled())
                              + QString::number(w.N3->isEnabled()) + QString::number(w.MenuItem1->isEnabled())
                              + QString::number(w.MenuItem3->isEnabled());
        QCOMPARE(state, enabled);
        // SpeedButton2 and SpeedButton3 are the print and export buttons, enabled whatever the
        // rights.
        QVERIFY(w.SpeedButton2->isEnabled() && w.SpeedButton3->isEnabled());
        // 退出&Q is the fourth button; there is no column dialog.
        QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("SpeedButton4"))->text(), QStringLiteral("退出&Q"));
        // A column dialog would be SpeedButton5; the chart window has none.
        QCOMPARE(w.findChildren<QPushButton *>(QStringLiteral("SpeedButton5")).size(), 0);

        int asked = 0;
        // Counts how many times a handler gets as far as asking for a file.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &) {
            ++asked;
            return FileDlg::SaveResult{};
        });
        w.MenuItem3Click();
        w.MenuItem1Click();
        // Both handlers ask only when the export right is present; every data row enables list and
        // picture together, so the count is either 2 or 0.
        QCOMPARE(asked, enabled.at(4) == QLatin1Char('1') ? 2 : 0);
    }

    // The year box shows this year when the dialog opens (only its year is
    // used); Enter in it runs the query.
    void yearBox()
    {
        Pair p = Open(QStringLiteral("spnfcgeb"));
        // indexOf finds the box by its object name, and yearBox returns it as a date edit whose
        // format shows only the year.
        QDateEdit *box = p.dialog->yearBox(p.dialog->indexOf(QStringLiteral("DateTimePicker1")));
        QCOMPARE(box->objectName(), QStringLiteral("DateTimePicker1"));
        QCOMPARE(box->displayFormat(), QStringLiteral("yyyy年"));
        const QDate today = QDate::currentDate();
        // The dialog opens on the first of the current month.
        QCOMPARE(box->date(), QDate(today.year(), today.month(), 1));
        // December 31 is picked on purpose: only the year is used, so the query covers all of
        // 2024.
        box->setDate(QDate(2024, 12, 31));
        QTest::keyClick(box, Qt::Key_Return);
        // Four rows are the four goods with 2024 receipts, G1, G2, G3 and G9, as in the goods
        // table below.
        QCOMPARE(p.window->ADOQuery1->recordCount(), 4);
        // Enter runs the query and leaves the dialog open; Escape then closes it.
        QVERIFY(p.dialog->isVisible());
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!p.dialog->isVisible());
    }

    // ---------------------------------------------------------------- tables

    void tables_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        // The key is a goods code or a supplier code; allyear comes before the twelve months, the
        // same order MonthFields() gives.
        QTest::addColumn<QStringList>("rows"); // key|allyear|01月|…|12月
        // Each allyear is the sum of its months, for example G1's 5 + 4.3 + 8 = 17.3.
        QTest::newRow("goods") << "spnfcgeb" << Boxes{}
                               << QStringList{"G1|17.3|5|4.3|8|0|0|0|0|0|0|0|0|0", "G2|13|6|7|0|0|0|0|0|0|0|0|0|0",
                                              "G3|9|0|0|0|0|0|0|0|0|0|0|0|9", "G9|11|0|0|0|0|0|11|0|0|0|0|0|0"};
        QTest::newRow("suppliers") << "gysnfcgeb" << Boxes{}
                                   << QStringList{"S1|20.3|5|7.3|8|0|0|0|0|0|0|0|0|0",
                                                  "S2|19|6|4|0|0|0|0|0|0|0|0|0|9",
                                                  "S3|11|0|0|0|0|0|11|0|0|0|0|0|0"};
        // 供应商名称%: the name on the receipt in the goods table, the
        // partner's current name in the supplier table.
        QTest::newRow("goods of the receipt name") << "spnfcgeb" << Boxes{{"Edit56", "旧名"}}
                                                   << QStringList{"G1|13.3|5|0.3|8|0|0|0|0|0|0|0|0|0",
                                                                  "G2|7|0|7|0|0|0|0|0|0|0|0|0|0"};
        // In the supplier table the name criterion tests the partner's current name, so a name
        // found only on old receipts matches nothing.
        QTest::newRow("supplier by its old name") << "gysnfcgeb" << Boxes{{"Edit56", "旧名"}} << QStringList{};
        QTest::newRow("supplier by its name") << "gysnfcgeb" << Boxes{{"Edit56", "甲"}}
                                              << QStringList{"S1|20.3|5|7.3|8|0|0|0|0|0|0|0|0|0"};
        // Goods criteria narrow the suppliers' amounts to those goods.
        QTest::newRow("suppliers of 螺母") << "gysnfcgeb" << Boxes{{"Edit51", "螺母"}}
                                          << QStringList{"S1|7|0|7|0|0|0|0|0|0|0|0|0|0",
                                                         "S2|6|6|0|0|0|0|0|0|0|0|0|0|0"};
        QTest::newRow("goods into B库") << "spnfcgeb" << Boxes{{"ComboBox120", "/B库/"}}
                                        << QStringList{"G1|0.3|0|0.3|0|0|0|0|0|0|0|0|0|0",
                                                       "G2|13|6|7|0|0|0|0|0|0|0|0|0|0"};
        // The lower-case code "s2" still finds S2, and its goods add up to 4 + 6 + 9 = 19, S2's
        // own yearly total.
        QTest::newRow("one supplier's goods") << "spnfcgeb" << Boxes{{"Edit55", "s2"}}
                                              << QStringList{"G1|4|0|4|0|0|0|0|0|0|0|0|0|0",
                                                             "G2|6|6|0|0|0|0|0|0|0|0|0|0|0",
                                                             "G3|9|0|0|0|0|0|0|0|0|0|0|0|9"};
    }

    void tables()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        Pair p = Open(unit);
        // The table opens without rows until a query runs.
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0); // opens without rows
        RunYear(*p.dialog, 2024, boxes);
        QCOMPARE(m_messages->count(), 0);
        // The goods table is keyed by goods code (spbh), the supplier table by partner code
        // (wldwbh).
        const QString key = unit == QLatin1String("spnfcgeb") ? QStringLiteral("spbh") : QStringLiteral("wldwbh");
        QCOMPARE(GridRows(p.window->DBGridEh1, QStringList{key} + MonthFields()), rows);
    }

    // Each row's year is the sum of its months, and so are the footers,
    // also for amounts that do not add up exactly in binary.
    void tableYearIsTheSumOfItsMonths()
    {
        // Thirty receipts on the 28th, a day every month has, spread over the twelve months; odd
        // ones go to S1, even ones to S2, and every third one (i % 3 == 0) carries G3 instead of
        // G1.
        for (int i = 0; i < 30; ++i) {
            const QString djbh = QStringLiteral("X%1").arg(i);
            QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, wldwbh) values (?, ?, ?)"),
                                  {djbh, QDate(2024, 1 + i % 12, 28).toString(Qt::ISODate),
                                   i % 2 ? QStringLiteral("S1") : QStringLiteral("S2")}));
            // Amounts such as 0.71 for i = 7 have no exact binary value, so the sums are tested
            // with rounding error in play.
            QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, je) values (?, ?, ?)"),
                                  {djbh, i % 3 ? QStringLiteral("G1") : QStringLiteral("G3"), 0.1 * i + 0.01}));
        }
        for (const char *unit : {"spnfcgeb", "gysnfcgeb"}) {
            Pair p = Open(QString::fromLatin1(unit));
            RunYear(*p.dialog, 2024);
            const DataSet *ds = p.window->ADOQuery1;
            // Both tables have at least three rows: the goods G1, G2, G3 and G9, and the suppliers
            // S1, S2 and S3.
            QVERIFY(ds->recordCount() >= 3);
            for (int r = 0; r < ds->recordCount(); ++r) {
                double months = 0;
                // MonthFields() begins with allyear, so mid(1) leaves exactly the twelve month
                // columns.
                for (const QString &f : MonthFields().mid(1))
                    months += ds->valueAt(r, f).toDouble();
                // QCOMPARE on doubles is a fuzzy comparison, so it tolerates differences in the
                // last bits but not a missing month.
                QCOMPARE(ds->valueAt(r, QStringLiteral("allyear")).toDouble(), months);
            }
            const DBGridEh *g = p.window->DBGridEh1;
            double footers = 0;
            for (const QString &f : MonthFields().mid(1))
                footers += g->footerText(1, g->columnIndex(f)).toDouble();
            // Footers are formatted texts, so both sides are re-rendered with two decimals before
            // being compared.
            QCOMPARE(QString::number(footers, 'f', 2),
                     QString::number(g->footerText(1, g->columnIndex(QStringLiteral("allyear"))).toDouble(), 'f', 2));
        }
    }

    // The amount columns share the upper title 采购额; two columns frozen.
    void tableTitles()
    {
        for (const char *unit : {"spnfcgeb", "gysnfcgeb"}) {
            Pair p = Open(QString::fromLatin1(unit));
            const DBGridEh *g = p.window->DBGridEh1;
            // Two title levels: the shared upper title 采购额 and the month below it, joined with "|"
            // in a column's title.
            QCOMPARE(g->titleLevels(), 2);
            QCOMPARE(g->column(g->columnIndex(QStringLiteral("month03"))).title, QStringLiteral("采购额|03月"));
            // The group under 采购额 has 13 columns: allyear and the twelve months.
            QCOMPARE(g->titleGroup(g->columnIndex(QStringLiteral("allyear"))).size(), 13);
            QCOMPARE(g->frozenCols(), 2);
            // Footer row 0 carries the label 总额 under December; row 1, column 0 is the row count,
            // 0 before any query.
            QCOMPARE(g->footerText(0, g->columnIndex(QStringLiteral("month12"))), QStringLiteral("总额"));
            QCOMPARE(g->footerText(1, 0), QStringLiteral("0"));
        }
    }

    // ---------------------------------------------------------------- prices

    // Per goods: highest, lowest and weighted average price, the latest date
    // (time of day included) and the highest price paid on it.
    void priceAnalysis()
    {
        // P3 is void (sfzf "Y") and drops out; P4 keeps a time of day in its date.
        const QVariantList receipts[] = {
            {"P1", "2024-05-01", "S1", "N"}, {"P2", "2024-05-20", "S2", "N"},
            {"P3", "2024-05-25", "S1", "Y"}, {"P4", "2024-05-20 08:30:00", "S1", "N"},
        };
        for (const QVariantList &r : receipts)
            QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, wldwbh, sfzf) values (?,?,?,?)"), r));
        // Columns are number, goods, quantity, price, amount; the averages weigh the amount
        // column, not quantity times price.
        const QVariantList lines[] = {
            {"P1", "G1", 10, 8, 80},  {"P1", "G2", 1, 5, 6}, // an amount typed by hand weighs as typed
            {"P2", "G1", 2, 8, 16},   {"P2", "G1", 1, 9.5, 9.5},
            {"P3", "G1", 1, 100, 100}, // void
            {"P4", "G3", 1, 4, 4},    {"P4", "G3", -1, 3, -3}, // quantities sum to 0
        };
        for (const QVariantList &l : lines)
            QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, sl, dj, je) values (?,?,?,?,?)"),
                                  l));
        Pair p = Open(QStringLiteral("cgjgfxb"));
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0);
        const QStringList fields{"spbh", "spmc", "wavgdj", "wmaxdj", "wmindj", "avgwqszjdj", "zjkdrq"};
        RunDates(*p.dialog, QDate(2024, 5, 1), QDate(2024, 5, 31));
        // G1 averages (80 + 16 + 9.5) / (10 + 2 + 1) = 105.5 / 13 ≈ 8.12, and 9.50 is the highest
        // price on its latest date, the 20th; G2's average is its typed 6 over quantity 1; G3's
        // quantities sum to 0 and its average shows 0.00.
        QCOMPARE(GridRows(p.window->DBGridEh1, fields),
                 (QStringList{"G1|螺丝|8.12|9.50|8.00|9.50|2024-05-20", "G2|螺母|6.00|5.00|5.00|5.00|2024-05-01",
                              "G3|垫片|0.00|4.00|3.00|4.00|2024-05-20 08:30:00"}));
        // The supplier's current name (S1 is 供应商甲 now).
        RunDates(*p.dialog, QDate(2024, 5, 1), QDate(2024, 5, 31), {{"Edit56", "供应商甲"}});
        // Only S1's receipts remain: G1 keeps P1's 8.00 since P2 belongs to S2, and G3 still comes
        // from P4.
        QCOMPARE(GridRows(p.window->DBGridEh1, {"spbh", "wmaxdj"}), (QStringList{"G1|8.00", "G2|5.00", "G3|4.00"}));
        QCOMPARE(m_messages->count(), 0);
    }

    // Every line, newest first within a goods, with the names on the
    // receipt and the effective price.
    void priceHistory()
    {
        // With quantity 2, R05's G2 line has the effective price 7 / 2 = 3.50 shown below.
        QVERIFY(monthfx::Exec(QStringLiteral("update sp_cgzhjlb set sl=2 where djbh='R05' and spbh='G2'")));
        Pair p = Open(QStringLiteral("splsjgb"));
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0);
        RunDates(*p.dialog, QDate(2024, 1, 1), QDate(2024, 2, 29));
        // The footer adds 0.1 + 0.2 + 4 + 5 + 7 + 6 = 22.3.
        QCOMPARE(GridRows(p.window->DBGridEh1, {"spbh", "spmc", "kdrq", "wldwmc", "spdwmc", "avgwqsdj", "sumwqsje"}),
                 (QStringList{"G1|行G1|2024-02-29|甲方旧名|个|0.10|0.1", "G1|行G1|2024-02-29|甲方旧名|个|0.20|0.2",
                              "G1|行G1|2024-02-01 00:00:00|供应商乙|个|4.00|4", "G1|行G1|2024-01-01|甲方旧名|个|5.00|5",
                              "G2|行G2|2024-02-29|甲方旧名|个|3.50|7",
                              "G2|行G2|2024-01-31 23:59:59|供应商乙|个|6.00|6"}));
        QCOMPARE(p.window->DBGridEh1->footerText(1, p.window->DBGridEh1->columnIndex(QStringLiteral("sumwqsje"))),
                 QStringLiteral("22.3"));
        // Names as they were on the receipt.
        RunDates(*p.dialog, QDate(2024, 1, 1), QDate(2024, 12, 31), {{"Edit56", "旧名"}, {"Edit51", "行G2"}});
        // 旧名 matches the supplier name stored on the receipt (甲方旧名), and 行G2 matches the goods
        // name copied into the line, so only the February G2 line remains.
        QCOMPARE(GridRows(p.window->DBGridEh1, {"spbh", "kdrq"}), (QStringList{"G2|2024-02-29"}));
    }

    // ---------------------------------------------------------------- all five

    void windows_data()
    {
        // Each window's unit, its caption, and the menu code its right keys are built from.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("menuCode");
        QTest::newRow("price analysis") << "cgjgfxb" << "采购价格分析表" << "04a6z";
        QTest::newRow("price history") << "splsjgb" << "商品历史价格表" << "04a7z";
        QTest::newRow("yearly chart") << "nfcgeb" << "年份采购额表" << "04a8z";
        QTest::newRow("goods table") << "spnfcgeb" << "商品年份采购额表" << "04a9z";
        QTest::newRow("supplier table") << "gysnfcgeb" << "供应商年份采购额表" << "04b1z";
    }

    // Names, rights and the shipped template of each window.
    void windows()
    {
        QFETCH(QString, unit);
        QFETCH(QString, caption);
        QFETCH(QString, menuCode);
        {
            Pair p = Open(unit);
            // The window is named sp_<unit>_frm and its dialog sp_<unit>find_frm.
            QCOMPARE(p.window->objectName(), "sp_" + unit + "_frm");
            QCOMPARE(p.dialog->objectName(), "sp_" + unit + "find_frm");
            QCOMPARE(p.dialog->windowTitle(), QStringLiteral("查询"));
            QCOMPARE(p.window->windowTitle(), caption);
            QCOMPARE(p.window->N1->text(), caption + "打印");
            QCOMPARE(p.window->N3->text(), caption + "设计");
            QCOMPARE(p.window->definition().menuCode, menuCode);
            // The analyses' keys: the menu code with f1..f4 before its "z".
            for (int k = 1; k <= 4; ++k) {
                // For example 04a6z gives 04a6f1z through 04a6f4z.
                const QString key = menuCode.chopped(1) + QStringLiteral("f%1z").arg(k);
                QCOMPARE(p.window->definition().rightCode(k), key);
                // Each key must exist exactly once in sp_xtqxb.
                QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {key}).toInt(), 1);
            }
            // The shipped template fills Memo100 and Memo18 and prints fields of the query.
            TfrTemplate t;
            QString error;
            QVERIFY2(t.load(SourcePath("resources/" + p.window->definition().templatePath()), &error), qPrintable(error));
            QVERIFY(t.object("Memo100") && t.object("Memo18"));
            for (const TfrObject &o : std::as_const(t.objects)) {
                if (o.band != TfrBandType::MasterData)
                    continue;
                // A master-data object's text such as "[spbh]" loses its first and last
                // characters, leaving the field name that the query must have.
                const QString field = o.text.mid(1, o.text.size() - 2);
                QVERIFY2(o.text.startsWith('[') && p.window->ADOQuery1->hasField(field), qPrintable(o.text));
            }
        }
        // Without the query key the dialog does not open.
        CurrentOperator = Tsp_user{QStringLiteral("00007"), QStringLiteral("甲"), QString()};
        // This operator has an empty rights string, so every key of the window is missing.
        Pair p = Open(unit);
        QVERIFY(!p.window->SpeedButton1->isEnabled());
        QVERIFY(!p.window->N1->isEnabled() && !p.window->N3->isEnabled());
        QString modal;
        // The single-shot runs on the next event pass; it records and closes any modal window, so
        // an unexpected dialog cannot block the test.
        QTimer::singleShot(0, this, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                modal = m->objectName();
                m->close();
            }
        });
        // The dialog Open created is destroyed first, so any modal window seen afterwards can only
        // come from the click.
        p.dialog.reset();
        // The handler is called directly although its button is disabled, so the handler itself
        // has to refuse.
        p.window->SpeedButton1Click();
        // Runs the queued single-shot, after the handler has had its chance to open a dialog.
        QCoreApplication::processEvents();
        QCOMPARE(modal, QString());
    }
};

// Makes main create the application object and run each private slot in order, with init and
// cleanup around each test.
QTEST_MAIN(TestPurchaseAnalyses)
#include "tst_purchaseanalyses.moc"
