// Benchmark (not a test): the yearly purchase tables by goods and by
// supplier and the yearly purchase chart over 1,000,000 receipt lines
// (100,000 receipts of 10 lines, 2,000 goods, 200 suppliers, all in 2024),
// each run the way the user runs it (criteria dialog 确定&Y for 2024: query,
// load into the window's dataset, grid or chart, footers), next to the same
// SQL with the same bound values run directly (a forward-only query reading
// every value of every row). Prints both times and their ratio.
//
//   bench_analyses [lines]
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <cstdio>

#include "../reports/BenchReceipts.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "purchasing/PurchaseAnalyses.h"
#include "purchasing/sp_gysnfcgeb.h"
#include "purchasing/sp_gysnfcgebfind.h"
#include "purchasing/sp_nfcgeb.h"
#include "purchasing/sp_nfcgebfind.h"
#include "purchasing/sp_spnfcgeb.h"
#include "purchasing/sp_spnfcgebfind.h"

namespace {

constexpr int Year = 2024;

struct Timing {
    double ms = 0;
    qint64 rows = 0;
    QString footers;
};

// The window as the user runs it: 确定&Y on the year, then the footers.
template <class Window, class Dialog>
Timing windowRun()
{
    Window w;
    w.show();
    Dialog d(&w);
    d.show();
    d.yearBox(d.indexOf(QStringLiteral("DateTimePicker1")))->setDate(QDate(Year, 1, 1));
    QElapsedTimer t;
    t.start();
    d.SpeedButton1Click();
    QString f;
    for (int c = 0; c < w.DBGridEh1->columnCount(); ++c)
        f += w.DBGridEh1->footerText(1, c) + QLatin1Char(' ');
    Timing r;
    r.ms = t.nsecsElapsed() / 1e6;
    r.rows = w.ADOQuery1->recordCount();
    r.footers = f.simplified();
    return r;
}

void print(const char *name, const Timing &window, double directMs, qint64 directRows)
{
    std::printf("%-9s window %9.1f ms (%lld rows)   direct SQL %9.1f ms (%lld rows)   ratio %.2f   peak %.0f MB\n"
                "          footers: %s\n",
                name, window.ms, static_cast<long long>(window.rows), directMs, static_cast<long long>(directRows),
                directMs > 0 ? window.ms / directMs : 0.0, benchdata::peakMb(), qPrintable(window.footers));
}

template <class Window, class Dialog>
void table(const char *name, const YearlyTableSpec &spec)
{
    const Timing w = windowRun<Window, Dialog>();
    const BoundQuery q = MonthColumnsQuery(spec.source, spec.key, Year, SqlCondition{});
    qint64 rows = 0;
    const double ms = benchdata::direct(q.sql, q.params, &rows);
    print(name, w, ms, rows);
}

void chart()
{
    const Timing w = windowRun<Tsp_nfcgeb_frm, Tsp_nfcgebfind_frm>();
    const YearlyChartSpec spec = NfcgebChart();
    const BoundQuery q = MonthRowsQuery(spec.source, Year, SqlCondition{});
    qint64 rows = 0;
    const double ms = benchdata::direct(q.sql, q.params, &rows);
    print("chart", w, ms, rows);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    if (lines <= 0) {
        std::fprintf(stderr, "usage: bench_analyses [lines]\n");
        return 2;
    }
    TestAppDir dir;
    if (!dir.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(dir.error()));
        return 1;
    }
    MessageRecorder messages;
    DisplaySettings.QuantityFormat = QStringLiteral("0.##");
    DisplaySettings.PriceFormat = QStringLiteral("0.##");
    DisplaySettings.AmountFormat = QStringLiteral("0.##");
    CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};

    QElapsedTimer t;
    t.start();
    if (!benchdata::fill(lines))
        return 1;
    Db::Exec(QStringLiteral("analyze"));
    std::printf("%d lines in %d receipts written in %.1f s\n", lines,
                (lines + benchdata::LinesPerReceipt - 1) / benchdata::LinesPerReceipt, t.nsecsElapsed() / 1e9);

    // Warm the file and SQLite's cache as a running program has it.
    qint64 warm = 0;
    const BoundQuery q = MonthRowsQuery(NfcgebChart().source, Year, SqlCondition{});
    benchdata::direct(q.sql, q.params, &warm);

    table<Tsp_spnfcgeb_frm, Tsp_spnfcgebfind_frm>("goods", SpnfcgebTable());
    table<Tsp_gysnfcgeb_frm, Tsp_gysnfcgebfind_frm>("suppliers", GysnfcgebTable());
    chart();
    if (messages.count() > 0)
        std::printf("messages: %s\n", qPrintable(messages.texts().join(QStringLiteral(" | "))));
    return 0;
}
