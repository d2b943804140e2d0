// Benchmark (not a test): the purchase-receipt detail and summary reports
// over 1,000,000 document lines (100,000 receipts of 10 lines, 2,000 goods,
// all in 2024), each run the way the user runs it (criteria dialog 确定&Y:
// query, load into the window's dataset, grid reset, footers), next to the
// same SQL with the same bound values run directly (a forward-only query
// reading every value of every row). Prints both times and their ratio.
//
//   bench_reports [lines]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

#include "BenchReceipts.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgzhhz.h"
#include "purchasing/sp_cgzhhzfind.h"
#include "purchasing/sp_cgzhmx.h"
#include "purchasing/sp_cgzhmxfind.h"

namespace {

using benchdata::fill;
using benchdata::LinesPerReceipt;
using benchdata::peakMb;

// The same statement and values, every value of every row read.
double direct(const ReportSpec &spec, const ReportWhere &where, qint64 *rows)
{
    return benchdata::direct(spec.sql(where.clause), where.params, rows);
}

// The report as the user runs it: the dialog's 确定&Y on the whole year, then
// the footers the grid shows.
template <class Window, class Dialog>
double report(ReportWhere *where, qint64 *rows, QString *footers)
{
    Window w;
    w.show();
    Dialog d(&w);
    d.show();
    const int dates = d.indexOf(QStringLiteral("DateTimePicker1"));
    d.fromDate(dates)->setDate(QDate(2024, 1, 1));
    d.toDate(dates)->setDate(QDate(2024, 12, 31));
    QString message;
    BuildReportWhere(d.criteria(), d.inputs(), where, &message);

    QElapsedTimer t;
    t.start();
    d.SpeedButton1Click();
    QString f;
    for (int c = 0; c < w.DBGridEh1->columnCount(); ++c)
        f += w.DBGridEh1->footerText(1, c) + QLatin1Char(' ');
    const double ms = t.nsecsElapsed() / 1e6;
    *rows = w.ADOQuery1->recordCount();
    *footers = f.simplified();
    return ms;
}

template <class Window, class Dialog>
void compare(const char *name, const ReportSpec &spec)
{
    ReportWhere where;
    qint64 reportRows = 0, directRows = 0;
    QString footers;
    const double reportMs = report<Window, Dialog>(&where, &reportRows, &footers);
    const double directMs = direct(spec, where, &directRows);
    std::printf("%-8s report %9.1f ms (%lld rows)   direct SQL %9.1f ms (%lld rows)   ratio %.2f   peak %.0f MB\n"
                "         footers: %s\n",
                name, reportMs, static_cast<long long>(reportRows), directMs, static_cast<long long>(directRows),
                directMs > 0 ? reportMs / directMs : 0.0, peakMb(), qPrintable(footers));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    if (lines <= 0) {
        std::fprintf(stderr, "usage: bench_reports [lines]\n");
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
    if (!fill(lines))
        return 1;
    Db::Exec(QStringLiteral("analyze"));
    std::printf("%d lines in %d receipts written in %.1f s\n", lines, (lines + LinesPerReceipt - 1) / LinesPerReceipt,
                t.nsecsElapsed() / 1e9);

    // Warm the file and SQLite's cache as a running program has it.
    qint64 warm = 0;
    direct(CgzhmxReport(), ReportWhere(), &warm);

    compare<Tsp_cgzhmx_frm, Tsp_cgzhmxfind_frm>("detail", CgzhmxReport());
    compare<Tsp_cgzhhz_frm, Tsp_cgzhhzfind_frm>("summary", CgzhhzReport());
    if (messages.count() > 0)
        std::printf("messages: %s\n", qPrintable(messages.texts().join(QStringLiteral(" | "))));
    return 0;
}
