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

constexpr int LinesPerReceipt = 10;
constexpr int GoodsCount = 2000;

// Peak resident memory of this process in MB.
double peakMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024.0;
    return -1;
}

bool exec(QSqlQuery &q)
{
    if (q.exec())
        return true;
    std::fprintf(stderr, "setup: %s\n", qPrintable(q.lastError().text()));
    return false;
}

bool fill(int lines)
{
    QSqlDatabase db = Db::Connection();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spbz) "
                             "values (?, ?, ?, ?, '个', ?, ?, '')"));
    for (int g = 0; g < GoodsCount; ++g) {
        q.bindValue(0, QStringLiteral("G%1").arg(g, 4, 10, QLatin1Char('0')));
        q.bindValue(1, QStringLiteral("商品%1").arg(g));
        q.bindValue(2, QStringLiteral("69%1").arg(g, 11, 10, QLatin1Char('0')));
        q.bindValue(3, QStringLiteral("规格%1").arg(g % 50));
        q.bindValue(4, QStringLiteral("000%1").arg(1 + g % 9));
        q.bindValue(5, QStringLiteral("分类%1").arg(1 + g % 9));
        if (!exec(q))
            return false;
    }
    QSqlQuery h(db);
    h.prepare(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, cz, lxr_xm, "
                             "lxr_bm, lxr_lxdh, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, bz, sfsh, sfzf) values "
                             "(?, ?, 'P01', '张三', ?, ?, '某市某路1号', '010-1234567', '010-7654321', '李四', "
                             "'采购部', '13800000000', ?, 17, '月结', ?, ?, ?, 0, '', ?, 'N')"));
    QSqlQuery l(db);
    l.prepare(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, "
                             "je, bz, sqdh, dddh) values (?, ?, ?, ?, ?, '个', ?, ?, ?, ?, ?, '', '', '')"));
    const int receipts = (lines + LinesPerReceipt - 1) / LinesPerReceipt;
    const QDate start(2024, 1, 1);
    int written = 0;
    for (int r = 0; r < receipts; ++r) {
        const QString djbh = QStringLiteral("CJ24%1").arg(r, 6, 10, QLatin1Char('0'));
        const QString day = start.addDays(r % 366).toString(QStringLiteral("yyyy-MM-dd"));
        const int supplier = r % 200;
        h.bindValue(0, djbh);
        h.bindValue(1, day);
        h.bindValue(2, QStringLiteral("S%1").arg(supplier, 3, 10, QLatin1Char('0')));
        h.bindValue(3, QStringLiteral("供应商%1").arg(supplier));
        h.bindValue(4, QStringLiteral("PO%1").arg(r));
        h.bindValue(5, day);
        h.bindValue(6, QStringLiteral("W%1").arg(r % 3));
        h.bindValue(7, QStringLiteral("仓库%1").arg(r % 3));
        h.bindValue(8, r % 2 ? QStringLiteral("Y") : QStringLiteral("N"));
        if (!exec(h))
            return false;
        for (int i = 0; i < LinesPerReceipt && written < lines; ++i, ++written) {
            const int g = (r * 7 + i * 13) % GoodsCount;
            const double sl = 1 + (written % 50);
            const double dj = 1.5 + (g % 100) * 0.25;
            l.bindValue(0, djbh);
            l.bindValue(1, QStringLiteral("G%1").arg(g, 4, 10, QLatin1Char('0')));
            l.bindValue(2, QStringLiteral("商品%1").arg(g));
            l.bindValue(3, QStringLiteral("69%1").arg(g, 11, 10, QLatin1Char('0')));
            l.bindValue(4, QStringLiteral("规格%1").arg(g % 50));
            l.bindValue(5, QStringLiteral("000%1").arg(1 + g % 9));
            l.bindValue(6, QStringLiteral("分类%1").arg(1 + g % 9));
            l.bindValue(7, sl);
            l.bindValue(8, dj);
            l.bindValue(9, sl * dj);
            if (!exec(l))
                return false;
        }
    }
    return db.commit();
}

// The same statement and values, every value of every row read.
double direct(const ReportSpec &spec, const ReportWhere &where, qint64 *rows)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(Db::Connection());
    q.setForwardOnly(true);
    q.prepare(spec.sql(where.clause));
    for (int i = 0; i < where.params.size(); ++i)
        q.bindValue(i, where.params.at(i));
    if (!q.exec()) {
        std::fprintf(stderr, "direct: %s\n", qPrintable(q.lastError().text()));
        return -1;
    }
    const int n = q.record().count();
    qint64 count = 0, values = 0;
    while (q.next()) {
        ++count;
        for (int i = 0; i < n; ++i)
            values += q.value(i).isNull() ? 0 : 1;
    }
    *rows = count;
    return t.nsecsElapsed() / 1e6;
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
