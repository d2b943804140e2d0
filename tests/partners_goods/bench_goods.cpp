// Benchmark (not a test): the goods list window over a database of 100,000
// goods (a tenth of them deactivated, in 20 categories, with stock in five
// warehouses and a price row each for some). Times the window's first load
// (created and shown, first 100 goods, tree, stock and price tabs),
// "全部&A" (every goods item) and the quick search by code, by name and by
// barcode. Each step is printed next to the list's own statement with the
// same bound values run directly (a forward-only query reading every value of
// every row), with both row counts, their ratio and the step's peak memory.
//
//   bench_goods [goods]
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <cstdio>

#include "../reports/BenchReceipts.h" // benchdata::direct
#include "PeakMemory.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "partners_goods/sp_sp.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace {
bool Fill(int goods)
{
    Db::TransactionGuard tx;
    QSqlQuery q(Db::Connection());
    bool ok = tx.started();
    for (int c = 1; ok && c <= 20; ++c)
        ok = Db::Change(QStringLiteral("insert into sp_flb (flbh, flmc) values (?, ?)"),
                        {QStringLiteral("0000%1").arg(c, 4, 10, QLatin1Char('0')), QStringLiteral("分类%1").arg(c)})
             == 1;
    for (int w = 1; ok && w <= 5; ++w)
        ok = Db::Change(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (?, ?)"),
                        {QStringLiteral("CK%1").arg(w), QStringLiteral("仓库%1").arg(w)})
             == 1;
    ok = ok && Db::Change(QStringLiteral("insert into sp_dwb (dwmc) values ('个')")) == 1
         && Db::Change(QStringLiteral("insert into sp_wldwb (wldwbh, wldwmc, ty) values ('K1', '客户一', 'N')")) == 1;
    ok = ok && q.prepare(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spkcxx, "
                                        "spkcsx, spcbj, spjj, spbj, spzdbj, sppfj, spsj, spbz, spty) values "
                                        "(?, ?, ?, '规格', '个', ?, ?, 1, 100, 2.5, 3, 4, 3.5, 5, 6, '备注', ?)"));
    QSqlQuery stock(Db::Connection());
    QSqlQuery price(Db::Connection());
    ok = ok && stock.prepare(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values (?, ?, ?)"))
         && price.prepare(QStringLiteral("insert into sp_sp_khb (spbh, khbh, spdj, khlh, bz) values (?, 'K1', 1, '', '')"));
    for (int i = 1; ok && i <= goods; ++i) {
        const QString code = QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0'));
        const int category = i % 20 + 1;
        q.addBindValue(code);
        q.addBindValue(QStringLiteral("商品%1").arg(i));
        q.addBindValue(QStringLiteral("69%1").arg(i, 10, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("0000%1").arg(category, 4, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("分类%1").arg(category));
        q.addBindValue(i % 10 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        ok = q.exec();
        if (ok && i % 3 == 0) {
            stock.addBindValue(code);
            stock.addBindValue(QStringLiteral("CK%1").arg(i % 5 + 1));
            stock.addBindValue(double(i % 50));
            ok = stock.exec();
        }
        if (ok && i % 7 == 0) {
            price.addBindValue(code);
            ok = price.exec();
        }
    }
    return ok && tx.commit();
}

double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// A step begins: its timer starts and the peak memory counts anew.
void Begin(QElapsedTimer &t)
{
    peak::Reset();
    t.start();
}

// The step is over: its time, then the list's statement with its bound
// values run directly, both row counts, the ratio and the step's peak
// resident memory.
void Print(const char *what, const QElapsedTimer &t, const DataSet *ds)
{
    const double ms = Ms(t);
    const double peakMb = peak::Megabytes();
    qint64 rows = 0;
    const double direct = benchdata::direct(ds->sql(), ds->params(), &rows);
    std::printf("%-22s window %8.1f ms (%d rows)   direct SQL %8.1f ms (%lld rows)   ratio %5.2f   peak %.0f MB\n",
                what, ms, ds->recordCount(), direct, static_cast<long long>(rows), direct > 0 ? ms / direct : 0.0,
                peakMb);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int goods = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    TestAppDir dir;
    if (!dir.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(dir.error()));
        return 1;
    }
    CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    DisplaySettings = Tsp_sz{QStringLiteral("0.##"), QStringLiteral("0.##"), QStringLiteral("0.##"), 0};

    QElapsedTimer t;
    t.start();
    if (!Fill(goods)) {
        std::fprintf(stderr, "filling the database failed\n");
        return 1;
    }
    std::printf("database: %d goods filled in %.0f ms\n", goods, Ms(t));

    Begin(t);
    auto *list = new Tsp_sp_frm;
    list->show();
    QCoreApplication::processEvents();
    Print("first load", t, list->ADOQuery1);

    Begin(t);
    list->SpeedButton1Click();
    QCoreApplication::processEvents();
    Print("全部&A", t, list->ADOQuery1);

    const struct {
        const char *what;
        QLineEdit *box;
        QString text;
    } searches[] = {
        {"quick search, code", list->Edit1, QStringLiteral("SP054321")},
        {"quick search, name", list->Edit2, QStringLiteral("商品5432")},
        {"quick search, barcode", list->Edit3, QStringLiteral("0000054")},
    };
    for (const auto &s : searches) {
        list->Edit1->clear();
        list->Edit2->clear();
        list->Edit3->clear();
        s.box->setText(s.text);
        Begin(t);
        list->SpeedButton20Click();
        QCoreApplication::processEvents();
        Print(s.what, t, list->ADOQuery1);
    }
    delete list;
    return 0;
}
