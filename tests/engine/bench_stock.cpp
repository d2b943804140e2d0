// Benchmark (not a test): one approval-sized batch of stock movements (1,000
// lines in one transaction) through ApplyStockMovement and through one
// StockMovementBatch, against the same changes written as plain SQL (one update per line, an
// insert where the row is missing), once with the statements prepared once
// for the batch and once prepared per line as Db::Change does. Each run
// starts from a fresh copy of the same database; the medians of several runs
// are printed, for the movements alone and with the commit, with the ratios.
//
//   bench_stock [movements] [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "PeakMemory.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "engine/StockService.h"
#include "platform/db/Database.h"

namespace {

// Started by timeRun; each side notes the time its movements took before it
// commits.
QElapsedTimer g_timer;
double g_movesMs = 0;

bool commitTimed(Db::TransactionGuard &tx)
{
    g_movesMs = g_timer.nsecsElapsed() / 1e6;
    return tx.commit();
}

struct Move {
    StockDirection dir;
    QString spbh;
    QString ckbh;
    double qty;
};

// 200 goods in two warehouses, every goods stocked in W1 only: a quarter of
// the batch finds no row and appends one.
bool seed()
{
    Db::TransactionGuard tx;
    for (int i = 0; i < 200; ++i)
        if (Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl) values (?, 'W1', 100, 100)"),
                       {QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0'))})
            != 1)
            return false;
    return tx.commit();
}

QVector<Move> batch(int n)
{
    QVector<Move> moves;
    for (int i = 0; i < n; ++i)
        moves.push_back({i % 3 ? StockDirection::StockOut : StockDirection::StockIn,
                         QStringLiteral("G%1").arg((i * 7) % 200, 4, 10, QLatin1Char('0')),
                         i % 4 == 3 ? QStringLiteral("W2") : QStringLiteral("W1"), 1.25 + (i % 5)});
    return moves;
}

bool viaService(const QVector<Move> &moves)
{
    Db::TransactionGuard tx;
    for (const Move &m : moves)
        if (!ApplyStockMovement(m.dir, m.spbh, m.ckbh, m.qty))
            return false;
    return commitTimed(tx);
}

bool viaBatch(const QVector<Move> &moves)
{
    Db::TransactionGuard tx;
    StockMovementBatch batch;
    for (const Move &m : moves)
        if (!batch.apply(m.dir, m.spbh, m.ckbh, m.qty))
            return false;
    return commitTimed(tx);
}

bool viaPlainSql(const QVector<Move> &moves)
{
    Db::TransactionGuard tx;
    QSqlQuery in(Db::Connection()), out(Db::Connection()), insert(Db::Connection());
    if (!in.prepare(QStringLiteral("update sp_spkcb set kcsl=kcsl+?, rksl=rksl+? where spbh=? and ckbh=?"))
        || !out.prepare(QStringLiteral("update sp_spkcb set kcsl=kcsl-?, cksl=cksl+? where spbh=? and ckbh=?"))
        || !insert.prepare(
            QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl, cksl, qcsl) values (?, ?, ?, ?, ?, 0)")))
        return false;
    for (const Move &m : moves) {
        const bool isIn = m.dir == StockDirection::StockIn;
        QSqlQuery &q = isIn ? in : out;
        q.bindValue(0, m.qty);
        q.bindValue(1, m.qty);
        q.bindValue(2, m.spbh);
        q.bindValue(3, m.ckbh);
        if (!q.exec())
            return false;
        if (q.numRowsAffected() == 0) {
            insert.bindValue(0, m.spbh);
            insert.bindValue(1, m.ckbh);
            insert.bindValue(2, isIn ? m.qty : -m.qty);
            insert.bindValue(3, isIn ? m.qty : 0.0);
            insert.bindValue(4, isIn ? 0.0 : m.qty);
            if (!insert.exec())
                return false;
        }
    }
    return commitTimed(tx);
}

// The same statements, prepared for every line.
bool viaPlainSqlPerLine(const QVector<Move> &moves)
{
    Db::TransactionGuard tx;
    for (const Move &m : moves) {
        const bool isIn = m.dir == StockDirection::StockIn;
        const int n = Db::Change(isIn ? QStringLiteral("update sp_spkcb set kcsl=kcsl+?, rksl=rksl+? where spbh=? and ckbh=?")
                                      : QStringLiteral("update sp_spkcb set kcsl=kcsl-?, cksl=cksl+? where spbh=? and ckbh=?"),
                                 {m.qty, m.qty, m.spbh, m.ckbh});
        if (n < 0)
            return false;
        if (n == 0
            && Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl, cksl, qcsl) values (?, ?, ?, ?, ?, 0)"),
                          {m.spbh, m.ckbh, isIn ? m.qty : -m.qty, isIn ? m.qty : 0.0, isIn ? 0.0 : m.qty})
                   != 1)
            return false;
    }
    return commitTimed(tx);
}

struct Timing {
    double moves = -1; // the movements, before the commit
    double total = -1; // commit included
};

// One run on a fresh database; negative times on failure.
Timing timeRun(const std::function<bool(const QVector<Move> &)> &run, const QVector<Move> &moves)
{
    TestAppDir app;
    if (!app.ok() || !seed())
        return {};
    g_timer.start();
    if (!run(moves))
        return {};
    return {g_movesMs, g_timer.nsecsElapsed() / 1e6};
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 7;
    DisplaySettings.QuantityFormat = QStringLiteral("0.##");
    const QVector<Move> moves = batch(n);

    using Run = std::function<bool(const QVector<Move> &)>;
    constexpr int Sides = 4;
    const Run sides[Sides] = {viaService, viaBatch, viaPlainSql, viaPlainSqlPerLine};
    const char *names[Sides] = {"ApplyStockMovement", "StockMovementBatch", "plain SQL, prepared once",
                                "plain SQL, prepared per line"};
    QVector<double> moveTimes[Sides], totalTimes[Sides];
    for (int r = 0; r < runs; ++r) {
        // Rotate the order so no side always runs first.
        for (int k = 0; k < Sides; ++k) {
            const int side = (r + k) % Sides;
            const Timing t = timeRun(sides[side], moves);
            if (t.total < 0) {
                std::fprintf(stderr, "a run failed\n");
                return 1;
            }
            moveTimes[side] << t.moves;
            totalTimes[side] << t.total;
        }
    }
    double m[Sides], t[Sides];
    for (int k = 0; k < Sides; ++k) {
        m[k] = median(moveTimes[k]);
        t[k] = median(totalTimes[k]);
    }
    std::printf("stock movements: %d in one transaction, median of %d runs\n", n, runs);
    std::printf("  %-30s %10s %12s %14s\n", "", "movements", "per line", "with commit");
    for (int k = 0; k < Sides; ++k)
        std::printf("  %-30s %7.2f ms %9.1f us %11.2f ms\n", names[k], m[k], m[k] * 1000 / n, t[k]);
    std::printf("  ratio ApplyStockMovement / plain SQL prepared once:     %5.2f (with commit %.2f)\n", m[0] / m[2],
                t[0] / t[2]);
    std::printf("  ratio ApplyStockMovement / plain SQL prepared per line: %5.2f (with commit %.2f)\n", m[0] / m[3],
                t[0] / t[3]);
    std::printf("  ratio StockMovementBatch / plain SQL prepared once:     %5.2f (with commit %.2f)\n", m[1] / m[2],
                t[1] / t[2]);
    std::printf("  peak memory %.0f MB\n", peak::Megabytes());
    return 0;
}
