// Benchmark (not a test): the five sales rankings and the yearly tables of
// goods amounts and customer profits over 1,000,000 shipment lines (100,000
// shipments of 10 lines, 2,000 goods, nine in ten with a cost price, 200
// customers, all in 2024, every tenth shipment void), each run the way the
// user runs it (criteria dialog 确定&Y: query, load into the window's
// dataset, grid, footers), next to the statement the window ran, with the
// same bound values, run directly (a forward-only query reading every value
// of every row). Prints both times and their ratio.
//
//   bench_salesanalyses [lines]
#include "../reports/BenchWindows.h"
#include "analysis/SalesAnalysisWindows.h"

namespace {

constexpr int Year = 2024;
constexpr int Customers = 200;

bool fill(int lines)
{
    QSqlDatabase db = Db::Connection();
    db.transaction();
    if (!benchdata::fillGoods(db, true))
        return false;
    QSqlQuery c(db);
    c.prepare(QStringLiteral("insert into sp_wldwb (wldwbh, wldwmc, dqbh, dqmc, hybh, hymc) values (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < Customers; ++i) {
        c.bindValue(0, QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')));
        c.bindValue(1, QStringLiteral("客户%1").arg(i));
        c.bindValue(2, QStringLiteral("0000000%1").arg(1 + i % 5));
        c.bindValue(3, QStringLiteral("地区%1").arg(1 + i % 5));
        c.bindValue(4, QStringLiteral("0000000%1").arg(1 + i % 7));
        c.bindValue(5, QStringLiteral("行业%1").arg(1 + i % 7));
        if (!benchdata::exec(c))
            return false;
    }
    QSqlQuery h(db);
    h.prepare(QStringLiteral("insert into sp_xschb (djbh, kdrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, cz, lxr_xm, "
                             "lxr_bm, lxr_lxdh, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, zrbh, zrxm, kfybh, kfyxm, "
                             "gdybh, gdyxm, ywybh, ywyxm, bmbh, bmmc, sfsh, sfzf) values (?, ?, 'P01', '张三', ?, ?, "
                             "'某市某路1号', '010-1234567', '010-7654321', '李四', '销售部', '13800000000', ?, 17, "
                             "'月结', ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    benchdata::LineWriter lineWriter(db, QStringLiteral("sp_xschjlb"), lines);
    const QDate start(Year, 1, 1);
    for (int s = 0; s < lineWriter.documents(); ++s) {
        const QString djbh = QStringLiteral("XC24%1").arg(s, 6, 10, QLatin1Char('0'));
        const QString day = start.addDays(s % 366).toString(QStringLiteral("yyyy-MM-dd"));
        const int customer = s % Customers;
        const int person = s % 12;
        QVariantList values{djbh, day, QStringLiteral("K%1").arg(customer, 3, 10, QLatin1Char('0')),
                            QStringLiteral("客户%1").arg(customer), QStringLiteral("SO%1").arg(s), day,
                            QStringLiteral("W%1").arg(s % 3), QStringLiteral("仓库%1").arg(s % 3)};
        for (const char *role : {"Z", "F", "D", "Y"})
            values << QStringLiteral("%1%2").arg(QLatin1String(role)).arg(person)
                   << QStringLiteral("%1员%2").arg(QLatin1String(role)).arg(person);
        values << QStringLiteral("0000000%1").arg(1 + s % 6) << QStringLiteral("部门%1").arg(1 + s % 6)
               << (s % 2 ? QStringLiteral("Y") : QStringLiteral("N"))
               << (s % 10 == 9 ? QStringLiteral("Y") : QStringLiteral("N"));
        for (int k = 0; k < values.size(); ++k)
            h.bindValue(k, values.at(k));
        if (!benchdata::exec(h) || !lineWriter.write(djbh, s))
            return false;
    }
    return db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    const BoundQuery warm{QStringLiteral("select count(*), sum(b.je), sum(c.spcbj) from sp_xschb as a join sp_xschjlb "
                                         "as b on a.djbh=b.djbh left join sp_spb as c on c.spbh=b.spbh"),
                          {}};
    return benchwin::Main(argc, argv, "bench_salesanalyses", fill, warm, [] {
        using namespace benchwin;
        CompareDates<Tsp_spxslphb_frm, Tsp_spxslphbfind_frm>("goods by quantity", Year);
        CompareDates<Tsp_spxsephb_frm, Tsp_spxsephbfind_frm>("goods by amount", Year);
        CompareDates<Tsp_spxslrphb_frm, Tsp_spxslrphbfind_frm>("goods by profit", Year);
        CompareDates<Tsp_khxsephb_frm, Tsp_khxsephbfind_frm>("customers by amount", Year);
        CompareDates<Tsp_khxslrphb_frm, Tsp_khxslrphbfind_frm>("customers by profit", Year);
        CompareYear<Tsp_spnfxseb_frm, Tsp_spnfxsebfind_frm>("yearly goods amounts", Year);
        CompareYear<Tsp_khnfxslrb_frm, Tsp_khnfxslrbfind_frm>("yearly customer profit", Year);
    });
}
