// Benchmark (not a test): a big result shown in a DBGridEh with footers
// (row count and sums), as the big lists and reports show it, against the
// same SQL run directly (a plain query loop reading every value). The grid's
// dataset is windowed: the rows stay in a snapshot, the grid reads the rows
// on screen, footers are summed in SQL. Each run is a process of its own and
// prints its time and peak memory growth; the ratios follow. Steps on the
// shown grid (scrolling, a title-click sort, jumping to the last row, reading
// every row as print and export do) are timed apart. For comparison the same
// rows fully loaded into memory (the dataset as small lists use it) and a
// loop keeping every row.
//
//   bench_grid [rows]            (100000 by default; 1000000 for the big run)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "PeakMemory.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"

namespace {
constexpr int Columns = 20;

struct Measure {
    qint64 startKb = 0;
    QElapsedTimer timer;
    void start()
    {
        peak::Reset();
        startKb = peak::CurrentKilobytes();
        timer.start();
    }
    double ms() const { return timer.nsecsElapsed() / 1e6; }
    double peakMb() const { return (peak::Kilobytes() - startKb) / 1024.0; }
};

QString columnName(int i)
{
    return QStringLiteral("c%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// Columns 1-8 text, 9-16 real, 17-18 integer, 19-20 dates.
bool createDatabase(const QString &path, int rows)
{
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-setup"));
        db.setDatabaseName(path);
        if (db.open()) {
            QStringList defs{QStringLiteral("id integer primary key")};
            for (int i = 0; i < Columns; ++i)
                defs << columnName(i) + (i < 8 ? " text" : i < 16 ? " real" : i < 18 ? " integer" : " date");
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("create table big (%1)").arg(defs.join(',')));
            db.transaction();
            QStringList marks;
            for (int i = 0; i < Columns; ++i)
                marks << QStringLiteral("?");
            QStringList names;
            for (int i = 0; i < Columns; ++i)
                names << columnName(i);
            ok = ok && q.prepare(QStringLiteral("insert into big (%1) values (%2)").arg(names.join(','), marks.join(',')));
            for (int r = 0; ok && r < rows; ++r) {
                for (int i = 0; i < Columns; ++i) {
                    QVariant v;
                    if (i < 8)
                        v = QStringLiteral("商品%1-%2").arg(r).arg(i);
                    else if (i < 16)
                        v = (r % 997) * 1.37 + i * 0.01;
                    else if (i < 18)
                        v = qlonglong(r * 7 + i);
                    else
                        v = QStringLiteral("2024-%1-%2").arg(1 + r % 12, 2, 10, QLatin1Char('0')).arg(1 + r % 28, 2, 10, QLatin1Char('0'));
                    q.bindValue(i, v);
                }
                ok = q.exec();
            }
            ok = ok && db.commit();
            if (!ok)
                std::fprintf(stderr, "setup: %s\n", qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-setup"));
    return ok;
}

// Reads every value; with keep, also holds them all in memory as a loaded
// dataset must (the reference for the dataset's memory).
qint64 plainLoop(bool keep = false)
{
    QSqlQuery q(Db::Connection());
    q.setForwardOnly(true);
    qint64 n = 0;
    if (!q.exec(QStringLiteral("select * from big order by id")))
        return -1;
    QVector<QVector<QVariant>> kept;
    while (q.next()) {
        if (keep) {
            QVector<QVariant> row(Columns + 1);
            for (int i = 0; i < Columns + 1; ++i)
                row[i] = q.value(i);
            kept.push_back(std::move(row));
            n += Columns + 1;
        } else {
            for (int i = 0; i < Columns + 1; ++i)
                n += q.value(i).isNull() ? 0 : 1;
        }
    }
    return n;
}

// One measured run in this process: "plain", "kept", "grid" (windowed) or
// "loaded". Prints one line "ms mb [detail]" for the parent.
int runPhase(const QString &phase, const QString &path)
{
    QString err;
    if (!Db::Open(path, &err)) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(err));
        return 1;
    }
    plainLoop(); // the database file and SQLite's cache warm, as for every run
    Measure m;
    m.start();
    if (phase == QLatin1String("plain") || phase == QLatin1String("kept")) {
        plainLoop(phase == QLatin1String("kept"));
        std::printf("%.1f %.1f\n", m.ms(), m.peakMb());
        return 0;
    }

    QElapsedTimer step;
    step.start();
    const bool windowed = phase == QLatin1String("grid");
    DataSet ds;
    ds.setWindowed(windowed);
    ds.setSql(QStringLiteral("select * from big order by id"));
    if (!ds.open(&err)) {
        std::fprintf(stderr, "dataset: %s\n", qPrintable(err));
        return 1;
    }
    const double openMs = step.nsecsElapsed() / 1e6;
    step.restart();

    DBGridEh view;
    QVector<DBGridColumn> cols;
    for (int i = 0; i < Columns; ++i) {
        DBGridColumn c;
        c.fieldName = columnName(i);
        c.title = QStringLiteral("列%1").arg(i + 1);
        if (i == 0)
            c.footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
        if (i >= 8 && i < 16) {
            c.displayFormat = QStringLiteral("0.##");
            c.footers = {DBGridFooter::label(QStringLiteral("总计")), DBGridFooter::sum()};
        }
        cols << c;
    }
    view.setColumns(cols);
    view.setFrozenCols(2);
    view.setDataSource(&ds);
    const double setupMs = step.nsecsElapsed() / 1e6;
    step.restart();

    QString footers;
    for (int c = 0; c < Columns; ++c)
        footers += view.footerText(1, c) + QLatin1Char(' ');
    const double footerMs = step.nsecsElapsed() / 1e6;
    step.restart();

    view.resize(1200, 800);
    view.show();
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    const double showMs = step.nsecsElapsed() / 1e6;
    const double totalMs = m.ms();
    const double totalMb = m.peakMb();

    // Steps on the shown grid, outside the comparison.
    step.restart();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    view.viewport()->repaint();
    const double paintMs = step.nsecsElapsed() / 1e6;
    step.restart();
    view.titleClick(9); // sort by a number column
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    const double sortMs = step.nsecsElapsed() / 1e6;
    step.restart();
    ds.moveTo(ds.recordCount() - 1);
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    const double jumpMs = step.nsecsElapsed() / 1e6;
    step.restart();
    qint64 values = 0;
    ds.disableControls(); // as a window reading every row does
    for (ds.first(); !ds.eof(); ds.next())
        for (int f = 0; f < ds.fieldCount(); ++f)
            values += ds.value(f).isNull() ? 0 : 1;
    ds.enableControls();
    const double readMs = step.nsecsElapsed() / 1e6;

    std::printf("%.1f %.1f open %.1f ms, grid set up %.1f ms, footers %.1f ms, shown %.1f ms; then scroll+repaint "
                "%.1f ms, title-click sort %.1f ms, jump to last row %.1f ms, every row read %.1f ms; rows held %d; "
                "peak with the steps +%.1f MB; footers: %s\n",
                totalMs, totalMb, openMs, setupMs, footerMs, showMs, paintMs, sortMs, jumpMs, readMs,
                ds.rowsInMemory(), m.peakMb(), qPrintable(footers.simplified()));
    return 0;
}

struct PhaseResult {
    bool ok = false;
    double ms = 0;
    double mb = 0;
    QString detail;
};

PhaseResult spawnPhase(const QString &phase, const QString &path)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--phase"), phase, path});
    PhaseResult r;
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return r;
    const QString line = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    const QStringList parts = line.split(' ');
    r.ms = parts.value(0).toDouble(&r.ok);
    r.mb = parts.value(1).toDouble();
    r.detail = parts.mid(2).join(' ');
    return r;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--phase"))
        return runPhase(args.at(2), args.at(3));

    const int rows = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdb"));
    std::printf("creating %d rows x %d columns...\n", rows, Columns);
    std::fflush(stdout);
    if (!createDatabase(path, rows)) {
        std::fprintf(stderr, "cannot create the benchmark database\n");
        return 1;
    }
    // Each run in a process of its own, so that memory one run gave back
    // cannot hide the next run's peak. The fully loaded grid is left out of
    // the big run (it needs gigabytes).
    const PhaseResult plain = spawnPhase(QStringLiteral("plain"), path);
    const PhaseResult kept = spawnPhase(QStringLiteral("kept"), path);
    const PhaseResult grid = spawnPhase(QStringLiteral("grid"), path);
    const PhaseResult loaded = rows <= 200000 ? spawnPhase(QStringLiteral("loaded"), path) : PhaseResult();
    if (!plain.ok || !kept.ok || !grid.ok) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    std::printf("same SQL run directly (loop)    : %9.1f ms  peak memory +%7.1f MB\n", plain.ms, plain.mb);
    std::printf("loop keeping the rows           : %9.1f ms  peak memory +%7.1f MB\n", kept.ms, kept.mb);
    std::printf("grid over a windowed dataset    : %9.1f ms  peak memory +%7.1f MB\n", grid.ms, grid.mb);
    std::printf("   %s\n", qPrintable(grid.detail));
    if (loaded.ok) {
        std::printf("grid over the rows all loaded   : %9.1f ms  peak memory +%7.1f MB\n", loaded.ms, loaded.mb);
        std::printf("   %s\n", qPrintable(loaded.detail));
    }
    std::printf("ratio grid / same SQL directly  : time %.2f  peak memory +%.1f MB\n", grid.ms / qMax(plain.ms, 0.001),
                grid.mb);
    std::printf("ratio grid / loop keeping rows  : time %.2f  memory %.2f\n", grid.ms / qMax(kept.ms, 0.001),
                grid.mb / qMax(kept.mb, 0.1));
    return 0;
}
