// Benchmark (not a test): the goods list window over a database of 100,000
// goods (a tenth of them deactivated, in 20 categories, with stock in five
// warehouses and a price row each for some). Times the window's first load
// (created and shown, first 100 goods, tree, stock and price tabs),
// "全部&A" (every goods item) and the quick search by code, by name and by
// barcode, each next to the list's own SQL and values run directly (a plain
// query loop reading every value), and prints them with their ratio and the
// peak memory.
//
//   bench_goods [goods]
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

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

// The dataset's statement and values run directly, every value read.
double Direct(const DataSet *ds)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = Db::Exec(ds->sql(), ds->params());
    const int n = q.record().count();
    qint64 values = 0;
    while (q.next())
        for (int i = 0; i < n; ++i)
            values += q.value(i).isNull() ? 0 : 1;
    return Ms(t);
}

void Print(const char *what, double ms, const DataSet *ds)
{
    const double direct = Direct(ds);
    std::printf("%-21s%8.1f ms  (%d rows)   same SQL directly %8.1f ms   ratio %5.2f\n", what, ms, ds->recordCount(),
                direct, direct > 0 ? ms / direct : 0.0);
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

    t.start();
    auto *list = new Tsp_sp_frm;
    list->show();
    QCoreApplication::processEvents();
    Print("first load:", Ms(t), list->ADOQuery1);

    t.start();
    list->SpeedButton1Click();
    QCoreApplication::processEvents();
    Print("全部&A:", Ms(t), list->ADOQuery1);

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
        t.start();
        list->SpeedButton20Click();
        QCoreApplication::processEvents();
        Print(s.what, Ms(t), list->ADOQuery1);
    }
    delete list;
    std::printf("peak memory %.0f MB\n", peak::Megabytes());
    return 0;
}
