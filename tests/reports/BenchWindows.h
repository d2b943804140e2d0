#pragma once
// The report benchmarks' common steps: a report window run the way the user
// runs it (its criteria dialog's 确定&Y: query, load into the window's
// dataset, grid, footers) and the statement it ran, with the same bound
// values, run directly; both times and their ratio printed.
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QString>
#include <QVariantList>
#include <cstdio>

#include "BenchReceipts.h"
#include "ReportFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "reports/CriteriaDialog.h"
#include "reports/MonthShapes.h" // BoundQuery

namespace benchwin {

// What the window did: its time, rows and footers, and the statement it ran.
struct Timing {
    double ms = 0;
    qint64 rows = 0;
    QString footers;
    QString sql;
    QVariantList params;
};

// The document dates (DateTimePicker1/2) on the whole of `year`.
inline void WholeYear(CriteriaDialog &d, int year)
{
    const int dates = d.indexOf(QStringLiteral("DateTimePicker1"));
    d.fromDate(dates)->setDate(QDate(year, 1, 1));
    d.toDate(dates)->setDate(QDate(year, 12, 31));
}

// The year box (DateTimePicker1) on `year`.
inline void ChooseYear(CriteriaDialog &d, int year)
{
    d.yearBox(d.indexOf(QStringLiteral("DateTimePicker1")))->setDate(QDate(year, 1, 1));
}

// The window as the user runs it: `choose` fills the dialog, then 确定&Y and
// the footers the grid shows.
template <class Window, class Dialog, class Choose>
Timing RunWindow(Choose choose)
{
    Window w;
    return RunWindow(w, std::make_unique<Dialog>(&w), choose);
}

// The same for a window made elsewhere, with its own criteria dialog.
template <class Choose>
Timing RunWindow(ReportWindow &w, std::unique_ptr<CriteriaDialog> dialog, Choose choose)
{
    w.show();
    CriteriaDialog &d = *dialog;
    d.show();
    choose(d);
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
    r.sql = w.ADOQuery1->sql();
    r.params = w.ADOQuery1->params();
    return r;
}

// Runs the window's statement directly and prints both times, their ratio,
// the peak memory and the window's footers.
inline void Compare(const char *name, const Timing &w)
{
    qint64 rows = 0;
    const double ms = benchdata::direct(w.sql, w.params, &rows);
    std::printf("%-22s window %9.1f ms (%lld rows)   direct SQL %9.1f ms (%lld rows)   ratio %.2f   peak %.0f MB\n"
                "%-22s footers: %s\n",
                name, w.ms, static_cast<long long>(w.rows), ms, static_cast<long long>(rows),
                ms > 0 ? w.ms / ms : 0.0, benchdata::peakMb(), "", qPrintable(w.footers.left(200)));
}

// A report over the whole of `year` by its document dates, and a yearly
// analysis of `year`, each compared with its statement run directly.
template <class Window, class Dialog>
void CompareDates(const char *name, int year)
{
    Compare(name, RunWindow<Window, Dialog>([year](CriteriaDialog &d) { WholeYear(d, year); }));
}

template <class Window, class Dialog>
void CompareYear(const char *name, int year)
{
    Compare(name, RunWindow<Window, Dialog>([year](CriteriaDialog &d) { ChooseYear(d, year); }));
}

inline void CompareDates(const char *name, int year, std::unique_ptr<ReportWindow> w)
{
    std::unique_ptr<CriteriaDialog> d(w->CreateCriteriaDialog());
    Compare(name, RunWindow(*w, std::move(d), [year](CriteriaDialog &c) { WholeYear(c, year); }));
}

inline void CompareYear(const char *name, int year, std::unique_ptr<ReportWindow> w)
{
    std::unique_ptr<CriteriaDialog> d(w->CreateCriteriaDialog());
    Compare(name, RunWindow(*w, std::move(d), [year](CriteriaDialog &c) { ChooseYear(c, year); }));
}

// The frame of a report benchmark: the line count from the command line
// (1,000,000 by default), a program folder of its own, the session, the
// data written by `fill(lines)` and analysed, the database warmed by reading
// `warm` as a running program has it, then `body()`; the messages shown
// meanwhile are printed at the end.
template <class Fill, class Body>
int Main(int argc, char **argv, const char *program, Fill fill, const BoundQuery &warm, Body body)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    if (lines <= 0) {
        std::fprintf(stderr, "usage: %s [lines]\n", program);
        return 2;
    }
    TestAppDir dir;
    if (!dir.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(dir.error()));
        return 1;
    }
    MessageRecorder messages;
    reportfx::Session();
    QElapsedTimer t;
    t.start();
    if (!fill(lines))
        return 1;
    Db::Exec(QStringLiteral("analyze"));
    std::printf("%d lines written in %.1f s\n", lines, t.nsecsElapsed() / 1e9);
    qint64 rows = 0;
    benchdata::direct(warm.sql, warm.params, &rows);
    body();
    if (messages.count() > 0)
        std::printf("messages: %s\n", qPrintable(messages.texts().join(QStringLiteral(" | "))));
    return 0;
}

} // namespace benchwin
