// Benchmark (not a test): the document framework on a large purchase-receipt
// database: 100,000 receipts with 1,000,000 lines (2,000 goods, 3 warehouses,
// 200 suppliers, stock rows for every goods in every warehouse). Each step is
// timed the way the program does it and beside the same work written as
// plain SQL on the same connection, in the same run; the medians of several
// runs and their ratio are printed:
//   approve   a 1,000-line receipt through ApprovalService::Run, and back
//             (unapprove), against begin / read lines / 1,000 stock upserts /
//             header update / commit;
//   open      the list window DocumentListWindow (newest 100 headers and the lines
//             of the current one) against those two selects;
//   全部&A    every header in the open list against the select of them all;
//   save      a 100-line receipt through DocumentSaver::SaveNewDocument
//             against a number draw from sp_lsh and the inserts.
//
//   bench_documents [runs]
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "PeakMemory.h"
#include "TestSupport.h"
#include "documents/KindDefinition.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "engine/ApprovalService.h"
#include "engine/DocumentSaver.h"
#include "purchasing/PurchaseKinds.h"
#include "KindWindows.h"

namespace {

// 100,000 receipts in all, including the big one. They are spread over the 366 days of the year in
// number order.
constexpr int Receipts = 100000;
// Total line count across all receipts. At 335, fill checks that exactly this many were written,
// so a change here must keep the 10-or-9 split in fill arithmetically possible.
constexpr int Lines = 1000000;
// Its goods are codes 0 to 999. Each appears once, and all sit in BigWarehouse. So each approval
// touches 1,000 distinct stock rows.
constexpr int BigLines = 1000;       // the receipt that is approved
// BigAt is 50,000. It is even, so by the r % 2 rule it would be unapproved anyway, and fill also
// forces it to stay unapproved.
constexpr int BigAt = Receipts / 2;  // its place in the year
constexpr int SavedLines = 100;      // the receipt that is saved
constexpr int GoodsCount = 2000;
constexpr int Suppliers = 200;
// It must match the warehouse index 1 that fill gives the big receipt. It is also the warehouse
// the saved receipt names.
const QString BigWarehouse = QStringLiteral("W1");

// Zero-pads to four digits, e.g. g = 7 gives "G0007". Codes run from G0000 to G1999.
QString goodsCode(int g) { return QStringLiteral("G%1").arg(g, 4, 10, QLatin1Char('0')); }

// Runs an already prepared and bound query. On failure it prints the driver's error and returns
// false, and callers roll back or give up.
bool exec(QSqlQuery &q)
{
    if (q.exec())
        return true;
    std::fprintf(stderr, "sql: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Prepares on the shared connection and binds the parameters by position. The "?" marks in sql
// must match params in number and order.
bool exec(const QString &sql, const QVariantList &params = {})
{
    QSqlQuery q(Db::Connection());
    if (!q.prepare(sql)) {
        std::fprintf(stderr, "sql: %s\n", qPrintable(q.lastError().text()));
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    return exec(q);
}

// Reads every value of every row; the number of rows.
qint64 readAll(QSqlQuery &q)
{
    // The column count is taken once. Calling value on each column makes the plain side fetch
    // every value, as a window filling its grid would.
    const int n = q.record().count();
    qint64 rows = 0;
    while (q.next()) {
        ++rows;
        for (int i = 0; i < n; ++i)
            q.value(i);
    }
    return rows;
}

// ------------------------------------------------------------------ the database

// Receipts numbered as the program numbers them (series, save date, serial
// restarting each month), spread over 2024 in number order; every other one
// approved. Receipt BigAt is unapproved and has BigLines lines of different
// goods in warehouse W1; the others share the remaining lines, 10 or 9 each.
bool fill(QString *bigNumber, QString *newestNumber)
{
    // All setup runs in one transaction on the shared connection, and the commit at 339 ends it.
    // Without the transaction, each of the million inserts would commit on its own.
    QSqlDatabase db = Db::Connection();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spjj, spbz) "
                             "values (?, ?, ?, ?, '个', ?, ?, ?, '')"));
    // The goods price 1.5 + (g % 100) * 0.25 is reused for line prices, e.g. g = 37 gives 10.75.
    for (int g = 0; g < GoodsCount; ++g) {
        q.bindValue(0, goodsCode(g));
        q.bindValue(1, QStringLiteral("商品%1").arg(g));
        q.bindValue(2, QStringLiteral("69%1").arg(g, 11, 10, QLatin1Char('0')));
        q.bindValue(3, QStringLiteral("规格%1").arg(g % 50));
        q.bindValue(4, QStringLiteral("000%1").arg(1 + g % 9));
        q.bindValue(5, QStringLiteral("分类%1").arg(1 + g % 9));
        q.bindValue(6, 1.5 + (g % 100) * 0.25);
        if (!exec(q))
            return false;
    }
    // Warehouses W0, W1 and W2.
    for (int w = 0; w < 3; ++w)
        if (!exec(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (?, ?)"),
                  {QStringLiteral("W%1").arg(w), QStringLiteral("仓库%1").arg(w)}))
            return false;
    // Suppliers S000 to S199, matching the codes that receipt headers pick with r % Suppliers.
    for (int s = 0; s < Suppliers; ++s)
        if (!exec(QStringLiteral("insert into sp_wldwb (wldwbh, wldwmc, flbh, flmc, dz, dh, cz, jzfs, hsl) "
                                 "values (?, ?, '01', '供应商', '某市某路1号', '010-1234567', '010-7654321', '月结', 17)"),
                  {QStringLiteral("S%1").arg(s, 3, 10, QLatin1Char('0')), QStringLiteral("供应商%1").arg(s)}))
            return false;
    // 2,000 goods times 3 warehouses gives 6,000 stock rows, each starting at 500. Approving
    // therefore updates existing rows rather than inserting.
    q.prepare(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl, cksl, qcsl) values (?, ?, 500, 500, 0, 0)"));
    for (int g = 0; g < GoodsCount; ++g)
        for (int w = 0; w < 3; ++w) {
            q.bindValue(0, goodsCode(g));
            q.bindValue(1, QStringLiteral("W%1").arg(w));
            if (!exec(q))
                return false;
        }

    QSqlQuery h(db);
    h.prepare(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, czrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, cz, "
                             "lxr_xm, lxr_bm, lxr_lxdh, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, bz, czybh, czyxm, "
                             "sfsh, shrbh, shrxm, shrq, sfzf) values (?, ?, ?, 'P01', '张三', ?, ?, '某市某路1号', "
                             "'010-1234567', '010-7654321', '李四', '采购部', '13800000000', ?, 17, '月结', ?, ?, ?, "
                             "?, '', '00000', '管理员', ?, ?, ?, ?, 'N')"));
    QSqlQuery l(db);
    l.prepare(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, "
                             "je, bz, sqdh, dddh) values (?, ?, ?, ?, ?, '个', ?, ?, ?, ?, ?, '', '', '')"));
    const QDate start(2024, 1, 1);
    int serial = 0, month = 0, other = 0;
    qint64 written = 0;
    // (1,000,000 − 1,000) − 9 × 99,999 = 99,009 receipts get 10 lines and the other 990 get 9.
    // Check: 99,009 × 10 + 990 × 9 = 999,000.
    const int othersWithTen = (Lines - BigLines) - 9 * (Receipts - 1); // the rest have 9 lines
    for (int r = 0; r < Receipts; ++r) {
        // The day offset is r × 366 / Receipts, computed in 64 bits. r = 0 gives the first day and
        // r = 99,999 gives offset 365, the last day of the leap year.
        const QDate day = start.addDays(static_cast<int>(static_cast<qint64>(r) * 366 / Receipts));
        // The serial restarts at each new month, as the program's numbering does. About 8,500
        // receipts per month fit within four digits.
        if (day.month() != month) {
            month = day.month();
            serial = 0;
        }
        // CJ, then the date as yyMMdd, then a four-digit serial. The first receipt gets CJ,
        // start's yyMMdd, and 0001.
        const QString djbh = QStringLiteral("CJ") + day.toString(QStringLiteral("yyMMdd"))
                             + QStringLiteral("%1").arg(++serial, 4, 10, QLatin1Char('0'));
        const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
        const bool big = r == BigAt;
        // The counter other counts only the ordinary receipts. So the first 99,009 of them get 10
        // lines and the rest get 9.
        const int lines = big ? BigLines : (other++ < othersWithTen ? 10 : 9);
        // Odd r is approved, but never the big receipt, which approve/unapprove needs in the
        // unapproved state.
        const bool approved = !big && r % 2;
        const int warehouse = big ? 1 : r % 3;
        const int supplier = r % Suppliers;
        double ze = 0;
        QVector<QVariantList> rows;
        for (int i = 0; i < lines; ++i) {
            // Within an ordinary receipt, i × 13 stays below 130, so its up to ten goods are
            // distinct. The big receipt takes goods 0 to 999 in order.
            const int g = big ? i : (r * 7 + i * 13) % GoodsCount;
            // Quantities cycle from 1 to 50 over the running line count, so neighbouring receipts
            // differ.
            const double sl = 1 + (written + i) % 50;
            const double dj = 1.5 + (g % 100) * 0.25;
            rows.push_back({djbh, goodsCode(g), QStringLiteral("商品%1").arg(g),
                            QStringLiteral("69%1").arg(g, 11, 10, QLatin1Char('0')), QStringLiteral("规格%1").arg(g % 50),
                            QStringLiteral("000%1").arg(1 + g % 9), QStringLiteral("分类%1").arg(1 + g % 9), sl, dj,
                            sl * dj});
            ze += sl * dj;
        }
        // Order follows the fourteen "?" marks in h: djbh, kdrq, czrq, supplier code and name,
        // wldwdh, fkqx, warehouse code and name, ze, sfsh, then the approver's code, name and
        // time. Unapproved receipts get empty approver fields and a null time.
        const QVariantList header{djbh,
                                  date,
                                  date + QStringLiteral(" 10:00:00"),
                                  QStringLiteral("S%1").arg(supplier, 3, 10, QLatin1Char('0')),
                                  QStringLiteral("供应商%1").arg(supplier),
                                  QStringLiteral("PO%1").arg(r),
                                  date,
                                  QStringLiteral("W%1").arg(warehouse),
                                  QStringLiteral("仓库%1").arg(warehouse),
                                  ze,
                                  approved ? QStringLiteral("Y") : QStringLiteral("N"),
                                  approved ? QStringLiteral("00000") : QString(""),
                                  approved ? QStringLiteral("管理员") : QString(""),
                                  approved ? QVariant(date + QStringLiteral(" 16:00:00")) : QVariant()};
        for (int i = 0; i < header.size(); ++i)
            h.bindValue(i, header.at(i));
        if (!exec(h))
            return false;
        for (const QVariantList &row : rows) {
            for (int i = 0; i < row.size(); ++i)
                l.bindValue(i, row.at(i));
            if (!exec(l))
                return false;
        }
        // Feeds both the quantity cycle and the final count check.
        written += lines;
        if (big)
            *bigNumber = djbh;
        *newestNumber = djbh;
    }
    // The series stands at the last number issued.
    if (!exec(QStringLiteral("delete from sp_lsh where dh='CJ'"))
        || !exec(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('CJ', '采购进货', ?, ?)"),
                 {QString::number(serial), *newestNumber}))
        return false;
    // Guards the 10-or-9 arithmetic. A mismatch aborts before commit.
    if (written != Lines) {
        std::fprintf(stderr, "wrote %lld lines\n", static_cast<long long>(written));
        return false;
    }
    // After this commit, sp_lsh holds the last month's final serial and the newest number, which
    // plainSave and the program's save read.
    return db.commit();
}

// ------------------------------------------------------------------ timing

double median(QVector<double> v)
{
    // v is taken by value, so sorting leaves the caller's timings untouched. For an even count the
    // two middle values are averaged, e.g. {1,2,3,4} gives 2.5. The vector must not be empty,
    // which runs ≥ 1 ensures.
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
}

// One program time and one plain time per run, filled in the same loop iteration. The two medians
// are therefore over equal counts.
struct Times {
    QVector<double> program, plain;
};

// The time is returned even when work fails. A failure only ever clears *ok, never sets it, so one
// bad step marks the whole run failed.
double timed(const std::function<bool()> &work, bool *ok)
{
    QElapsedTimer t;
    t.start();
    const bool good = work();
    const double ms = t.nsecsElapsed() / 1e6;
    if (!good)
        *ok = false;
    return ms;
}

void print(const char *name, const Times &t, const QString &note = QString())
{
    // A plain median of zero prints a ratio of 0 instead of dividing.
    const double p = median(t.program), s = median(t.plain);
    std::printf("%-22s program %9.2f ms   plain SQL %9.2f ms   ratio %6.2f%s%s\n", name, p, s, s > 0 ? p / s : 0.0,
                note.isEmpty() ? "" : "   ", qPrintable(note));
}

// SQLite's total() yields 0.0 rather than null when no rows match. This is the sum that the
// approve checks compare.
double warehouseStock(const QString &ckbh)
{
    return Db::Scalar(QStringLiteral("select total(kcsl) from sp_spkcb where ckbh=?"), {ckbh}).toDouble();
}

// ------------------------------------------------------------------ plain SQL

// Approval (sign +1) or its reversal (-1) of a stock-in receipt.
bool plainApproval(const QString &djbh, int sign)
{
    // Everything runs in one transaction, so a failed upsert or update leaves stock and header as
    // they were.
    QSqlDatabase db = Db::Connection();
    if (!db.transaction())
        return false;
    QSqlQuery head(db);
    // Only a not-voided receipt in the opposite state is found. Approving an already approved
    // receipt finds no row, rolls back, and returns false.
    head.prepare(QStringLiteral("select ckbh from sp_cgzhb where djbh=? and sfsh=? and sfzf='N'"));
    head.bindValue(0, djbh);
    head.bindValue(1, sign > 0 ? QStringLiteral("N") : QStringLiteral("Y"));
    if (!exec(head) || !head.next()) {
        db.rollback();
        return false;
    }
    const QString ckbh = head.value(0).toString();
    // Finishes each statement before the next one runs on the same connection.
    head.finish();
    QSqlQuery read(db);
    read.setForwardOnly(true);
    // The lines are read in id order and collected before any upsert, so reading and writing never
    // interleave.
    read.prepare(QStringLiteral("select spbh, sl from sp_cgzhjlb where djbh=? order by id"));
    read.bindValue(0, djbh);
    if (!exec(read)) {
        db.rollback();
        return false;
    }
    QVector<QPair<QString, double>> lines;
    while (read.next())
        lines.push_back({read.value(0).toString(), read.value(1).toDouble()});
    read.finish();
    QSqlQuery upsert(db);
    // A missing stock row is created with qcsl 0. An existing one has its kcsl and rksl increased
    // by the signed quantity, so sign −1 exactly undoes +1.
    upsert.prepare(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl, qcsl) values (?, ?, ?, ?, 0) "
                                  "on conflict (spbh, ckbh) do update set kcsl=kcsl+excluded.kcsl, "
                                  "rksl=rksl+excluded.rksl"));
    for (const auto &line : lines) {
        upsert.bindValue(0, line.first);
        upsert.bindValue(1, ckbh);
        upsert.bindValue(2, sign * line.second);
        upsert.bindValue(3, sign * line.second);
        if (!exec(upsert)) {
            db.rollback();
            return false;
        }
    }
    QSqlQuery update(db);
    if (sign > 0) {
        update.prepare(QStringLiteral("update sp_cgzhb set sfsh='Y', shrbh=?, shrxm=?, shrq=? "
                                      "where djbh=? and sfsh='N' and sfzf='N'"));
        update.bindValue(0, CurrentOperator.OperatorCode);
        update.bindValue(1, CurrentOperator.OperatorName);
        update.bindValue(2, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        update.bindValue(3, djbh);
    } else {
        update.prepare(QStringLiteral("update sp_cgzhb set sfsh='N', shrbh='', shrxm='', shrq=null "
                                      "where djbh=? and sfsh='Y' and sfzf='N'"));
        update.bindValue(0, djbh);
    }
    // The guarded update must hit exactly one header. A state changed meanwhile rolls back the
    // stock changes too.
    if (!exec(update) || update.numRowsAffected() != 1) {
        db.rollback();
        return false;
    }
    return db.commit();
}

// The list's headers (newest 100 or all) and the lines of the first.
bool plainList(const QString &headerSelect, bool all, qint64 *headers, qint64 *lines)
{
    // Mirrors what the list window loads: headers newest-number first, then the lines of the top
    // one.
    QSqlQuery h(Db::Connection());
    h.setForwardOnly(true);
    if (!h.prepare(headerSelect + QStringLiteral(" order by djbh desc") + (all ? QString() : QStringLiteral(" limit 100")))
        || !exec(h))
        return false;
    // Column position of djbh, used to keep the first row's number, which is the newest receipt.
    const int djbhAt = h.record().indexOf(QStringLiteral("djbh"));
    const int n = h.record().count();
    QString first;
    qint64 rows = 0;
    while (h.next()) {
        if (rows++ == 0)
            first = h.value(djbhAt).toString();
        for (int i = 0; i < n; ++i)
            h.value(i);
    }
    *headers = rows;
    // The all-headers case reads headers only and leaves *lines untouched.
    if (all)
        return true;
    QSqlQuery l(Db::Connection());
    l.setForwardOnly(true);
    // Lines of the newest header, read forward-only the same way as the headers.
    if (!l.prepare(QStringLiteral("select * from sp_cgzhjlb where djbh=? order by id")))
        return false;
    l.bindValue(0, first);
    if (!exec(l))
        return false;
    *lines = readAll(l);
    return true;
}

// A header and its lines under a number drawn from sp_lsh as the program
// draws it (serial restarting with the month, numbers already taken skipped).
bool plainSave(const QVariantMap &header, const DataSet &lines, QString *number)
{
    // Draw, number store and both inserts share one transaction, so fail() undoes the serial
    // advance as well.
    QSqlDatabase db = Db::Connection();
    if (!db.transaction())
        return false;
    const auto fail = [&] {
        db.rollback();
        return false;
    };
    QSqlQuery series(db);
    series.prepare(QStringLiteral("select lsh, zhdh from sp_lsh where dh='CJ'"));
    if (!exec(series) || !series.next())
        return fail();
    // The serial is stored as text in lsh and converted here.
    qint64 serial = series.value(0).toString().toLongLong();
    const QString zhdh = series.value(1).toString();
    series.finish();
    const QDate today = QDate::currentDate();
    // Characters 2 to 5 of the last number (CJyyMMddnnnn) are its yyMM. If they differ from
    // today's month, the serial restarts from 0.
    if (zhdh.mid(2, 4) != today.toString(QStringLiteral("yyMM")))
        serial = 0;
    QSqlQuery taken(db);
    taken.prepare(QStringLiteral("select 1 from sp_cgzhb where djbh=? limit 1"));
    // Taken numbers are skipped. The program's save and this one draw from the same series in
    // alternation, so each sees the other's numbers.
    do {
        *number = QStringLiteral("CJ") + today.toString(QStringLiteral("yyMMdd"))
                  + QStringLiteral("%1").arg(++serial, 4, 10, QLatin1Char('0'));
        taken.bindValue(0, *number);
        if (!exec(taken))
            return fail();
    } while (taken.next());
    taken.finish();
    QSqlQuery store(db);
    // Stores the serial and number just drawn, so the next draw starts after them.
    store.prepare(QStringLiteral("update sp_lsh set lsh=?, zhdh=? where dh='CJ'"));
    store.bindValue(0, QString::number(serial));
    store.bindValue(1, *number);
    if (!exec(store))
        return fail();

    // djbh and czrq come first, then the map's keys in QVariantMap order. Names, marks and values
    // are appended together, so they stay aligned.
    QStringList names{QStringLiteral("djbh"), QStringLiteral("czrq")}, marks{QStringLiteral("?"), QStringLiteral("?")};
    QVariantList values{*number, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    QSqlQuery h(db);
    h.prepare(QStringLiteral("insert into sp_cgzhb (%1) values (%2)").arg(names.join(QLatin1Char(',')),
                                                                           marks.join(QLatin1Char(','))));
    for (int i = 0; i < values.size(); ++i)
        h.bindValue(i, values.at(i));
    if (!exec(h))
        return fail();

    // djbh is left out here because it is bound separately from the drawn number, overriding the
    // blank the entry lines carry.
    QStringList fields;
    for (const DataSet::Field &f : lines.fields())
        if (f.name != QLatin1String("djbh"))
            fields << f.name;
    QSqlQuery l(db);
    // One "?" for djbh, then ",?" per remaining field. With fourteen line fields that gives
    // fourteen marks in all.
    l.prepare(QStringLiteral("insert into sp_cgzhjlb (djbh,%1) values (?%2)")
                  .arg(fields.join(QLatin1Char(',')), QStringLiteral(",?").repeated(fields.size())));
    for (int row = 0; row < lines.recordCount(); ++row) {
        l.bindValue(0, *number);
        for (int i = 0; i < fields.size(); ++i)
            l.bindValue(i + 1, lines.valueAt(row, fields.at(i)));
        if (!exec(l))
            return fail();
    }
    return db.commit();
}

// ------------------------------------------------------------------ the entry form's values

// The header as the entry form hands it to the save: the blocks' values and
// the lines' total.
QVariantMap entryHeader(double total)
{
    // kdrq is today, and the warehouse is BigWarehouse. Each save is unapproved (sfsh N), so it
    // does not change stock.
    return {{"kdrq", QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))},
            {"fkqx", QVariant()},
            {"jbrbh", "P01"},
            {"jbrxm", "张三"},
            {"ckbh", BigWarehouse},
            {"ckmc", "仓库1"},
            {"wldwdh", "PO-NEW"},
            {"wldwbh", "S007"},
            {"wldwmc", "供应商7"},
            {"dz", "某市某路1号"},
            {"dh", "010-1234567"},
            {"cz", "010-7654321"},
            {"lxr_bh", ""},
            {"lxr_xm", ""},
            {"lxr_bm", ""},
            {"lxr_lxdh", ""},
            {"hsl", 17.0},
            {"jzfs", "月结"},
            {"bz", ""},
            {"czybh", CurrentOperator.OperatorCode},
            {"czyxm", CurrentOperator.OperatorName},
            {"sfsh", "N"},
            {"sfzf", "N"},
            {"ze", total}};
}

// The entry form's line dataset: the kind's line fields (sl, dj, je numbers,
// the rest texts), one row per goods as the picker fills it.
void entryLines(const DocumentKind &kind, DataSet *lines, double *total)
{
    // Field kinds follow the kind's lineFields list, in its order.
    QVector<DataSet::Field> fields;
    for (const QString &f : kind.lineFields) {
        // sl, dj and je are floats. spflbh and bz are 250-wide texts, and the other fields are
        // 100-wide.
        const bool number = f == QLatin1String("sl") || f == QLatin1String("dj") || f == QLatin1String("je");
        const bool wide = f == QLatin1String("spflbh") || f == QLatin1String("bz");
        fields.push_back(number ? DataSet::Field{f, DataSet::FieldKind::Float, 0}
                                : DataSet::Field{f, DataSet::FieldKind::Text, wide ? 250 : 100});
    }
    lines->setFields(fields);
    lines->createDataSet();
    *total = 0;
    for (int i = 0; i < SavedLines; ++i) {
        // Goods 1000 + 7i, i.e. 1000 to 1693, all inside the 2,000 created.
        const int g = 1000 + i * 7;
        // Quantities 1 to 20, with the same price formula as fill. je is sl × dj, and total sums
        // them for the header's ze.
        const double sl = 1 + i % 20, dj = 1.5 + (g % 100) * 0.25;
        lines->append();
        // Blank number, as the picker leaves it. The saves assign the real one.
        lines->setValue(QStringLiteral("djbh"), QString(""));
        lines->setValue(QStringLiteral("spbh"), goodsCode(g));
        lines->setValue(QStringLiteral("spmc"), QStringLiteral("商品%1").arg(g));
        lines->setValue(QStringLiteral("sptxm"), QStringLiteral("69%1").arg(g, 11, 10, QLatin1Char('0')));
        lines->setValue(QStringLiteral("spgg"), QStringLiteral("规格%1").arg(g % 50));
        lines->setValue(QStringLiteral("spdwmc"), QStringLiteral("个"));
        lines->setValue(QStringLiteral("spflbh"), QStringLiteral("000%1").arg(1 + g % 9));
        lines->setValue(QStringLiteral("spflmc"), QStringLiteral("分类%1").arg(1 + g % 9));
        lines->setValue(QStringLiteral("sl"), sl);
        lines->setValue(QStringLiteral("dj"), dj);
        lines->setValue(QStringLiteral("je"), sl * dj);
        lines->setValue(QStringLiteral("bz"), QString(""));
        lines->setValue(QStringLiteral("sqdh"), QString(""));
        lines->setValue(QStringLiteral("dddh"), QString(""));
        // Each row is posted before the next append.
        lines->post();
        *total += sl * dj;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // An explicitly set platform is kept. Otherwise it runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Must come before FindDocumentKind at 636, which dereferences the found kind unchecked.
    RegisterPurchaseKinds();
    // A non-numeric argument converts to 0 and gets the usage message.
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: bench_documents [runs]\n");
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
    const DocumentKind &kind = *FindDocumentKind(QStringLiteral("cgzh"));

    QElapsedTimer t;
    t.start();
    QString big, newest;
    if (!fill(&big, &newest))
        return 1;
    // Gathers table statistics once the data is in, so query plans match a settled database.
    Db::Exec(QStringLiteral("analyze"));
    std::printf("%d receipts, %d lines written in %.1f s (approved receipt %s, %d lines; newest %s); %d runs, "
                "medians\n",
                Receipts, Lines, t.nsecsElapsed() / 1e9, qPrintable(big), BigLines, qPrintable(newest), runs);
    // Warm the file as a running program has it.
    Db::Scalar(QStringLiteral("select total(length(spmc)) from sp_cgzhjlb"));
    // Reads a column over every line and header row to bring both tables into cache before timing.
    Db::Scalar(QStringLiteral("select total(length(wldwmc)) from sp_cgzhb"));

    // Cleared by any failed timed step or by the stock check. It decides the exit code.
    bool ok = true;

    // ---- 1. approve the 1,000-line receipt and take it back
    {
        Times approve, unapprove;
        // Stock of W1 before any run, the baseline both approvals must return to.
        const double before = warehouseStock(BigWarehouse);
        double afterProgram = 0, afterPlain = 0;
        for (int r = 0; r < runs; ++r) {
            QString message;
            QVariantMap written;
            // Each run alternates program approve, unapprove, then plain approve, unapprove. Every
            // pair returns the receipt to unapproved, so the next step finds it in the right
            // state.
            approve.program << timed([&] {
                return ApprovalService::Run(kind, ApprovalAction::Approve, big, &message, &written);
            }, &ok);
            // Only the last run's value survives, which is enough since each run starts from the
            // same stock.
            afterProgram = warehouseStock(BigWarehouse);
            unapprove.program << timed([&] {
                return ApprovalService::Run(kind, ApprovalAction::Unapprove, big, &message, &written);
            }, &ok);
            if (!message.isEmpty())
                std::fprintf(stderr, "approval: %s\n", qPrintable(message));
            approve.plain << timed([&] { return plainApproval(big, +1); }, &ok);
            afterPlain = warehouseStock(BigWarehouse);
            unapprove.plain << timed([&] { return plainApproval(big, -1); }, &ok);
        }
        const double after = warehouseStock(BigWarehouse);
        print("approve 1,000 lines", approve,
              QStringLiteral("stock of %1: %2 -> %3 (plain %4)")
                  .arg(BigWarehouse)
                  .arg(before, 0, 'f', 2)
                  .arg(afterProgram, 0, 'f', 2)
                  .arg(afterPlain, 0, 'f', 2));
        print("unapprove 1,000 lines", unapprove, QStringLiteral("stock back to %1").arg(after, 0, 'f', 2));
        // These are exact double comparisons. Both sides add and subtract the same quantities, and
        // any drift or disagreement fails the run.
        if (before != after || afterProgram != afterPlain) {
            std::fprintf(stderr, "the approvals disagree\n");
            ok = false;
        }
    }

    // ---- 2. open the list window; 3. 全部&A in it
    {
        QString headerSelect;
        {
            // A throwaway window only supplies the header select the plain side repeats. It is
            // destroyed before any timing.
            DocumentListWindow probe(KindWindows::Kind("cgzh"));
            headerSelect = probe.HeaderSelect();
        }
        Times open, all;
        // Per run, built is the constructor time and shown is the show() time after it. Painting
        // is the remainder of the open time.
        QVector<double> built, shown; // where the window's opening time goes
        qint64 programHeaders = 0, programLines = 0, plainHeaders = 0, plainLines = 0;
        qint64 allProgram = 0, allPlain = 0, none = 0;
        for (int r = 0; r < runs; ++r) {
            std::unique_ptr<DocumentListWindow> w;
            QElapsedTimer part;
            // The open time covers construction, show and the event processing that follows.
            open.program << timed([&] {
                part.start();
                w = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
                built << part.nsecsElapsed() / 1e6;
                w->show(); // FormShow: rights, layouts, newest 100, their lines
                shown << part.nsecsElapsed() / 1e6 - built.last();
                // Lets queued paint and layout events run so they count in the window's time.
                QApplication::processEvents();
                return w->ADOQuery1->isOpen();
            }, &ok);
            // Row counts are compared with the plain side in the printed note, e.g. 100/100
            // headers.
            programHeaders = w->ADOQuery1->recordCount();
            programLines = w->ClientDataSet1->recordCount();
            open.plain << timed([&] { return plainList(headerSelect, false, &plainHeaders, &plainLines); }, &ok);

            all.program << timed([&] {
                // Clicking on the open window reloads its headers. The count afterwards is set
                // beside the plain select of all headers.
                w->SpeedButton1->click();
                QApplication::processEvents();
                return w->ADOQuery1->isOpen();
            }, &ok);
            allProgram = w->ADOQuery1->recordCount();
            all.plain << timed([&] { return plainList(headerSelect, true, &allPlain, &none); }, &ok);
            // Each run opens a fresh window, so no run reuses another's loaded data.
            w->close();
        }
        print("open list window", open,
              QStringLiteral("headers %1/%2, lines %3/%4; construct %5 ms, show %6 ms, paint the rest")
                  .arg(programHeaders)
                  .arg(plainHeaders)
                  .arg(programLines)
                  .arg(plainLines)
                  .arg(median(built), 0, 'f', 2)
                  .arg(median(shown), 0, 'f', 2));
        print("全部&A", all, QStringLiteral("headers %1/%2").arg(allProgram).arg(allPlain));
    }

    // ---- 4. save a 100-line receipt
    {
        // Built once and reused, so every run saves the same 100 lines and the same header total.
        DataSet lines;
        double total = 0;
        entryLines(kind, &lines, &total);
        const QVariantMap header = entryHeader(total);
        Times save;
        QString programNumber, plainNumber;
        for (int r = 0; r < runs; ++r) {
            save.program << timed([&] {
                // Each run stores a new receipt under a freshly drawn number. Failure details go
                // to stderr.
                const DocumentSaveResult result = DocumentSaver::SaveNewDocument(kind, header, lines);
                if (!result.ok)
                    std::fprintf(stderr, "save: %s %s\n", qPrintable(result.message), qPrintable(result.error));
                programNumber = result.number;
                return result.ok;
            }, &ok);
            save.plain << timed([&] { return plainSave(header, lines, &plainNumber); }, &ok);
        }
        // Confirms the last program-saved receipt holds all 100 lines.
        const int stored = Db::Scalar(QStringLiteral("select count(*) from sp_cgzhjlb where djbh=?"), {programNumber}).toInt();
        print("save 100 lines", save,
              QStringLiteral("last numbers %1 (%2 lines) / %3").arg(programNumber).arg(stored).arg(plainNumber));
    }

    // Peak for the whole process, including setup.
    std::printf("peak memory %.0f MB\n", peak::Megabytes());
    if (messages.count() > 0)
        std::printf("messages: %s\n", qPrintable(messages.texts().join(QStringLiteral(" | "))));
    // Any failed step makes the exit code 1, though all timings are still printed.
    if (!ok)
        std::fprintf(stderr, "a step failed\n");
    return ok ? 0 : 1;
}
