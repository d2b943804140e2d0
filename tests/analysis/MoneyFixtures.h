#pragma once
// Shipments and purchase receipts with their settled amounts, and money
// receipts and payments across 2024, written straight into the test
// database for the money analyses; their windows opened by unit.
//
// Shipments and receipts are dated around the current month (T its first
// day, L its last day), because the criteria dialogs start on this month:
//
//   djbh  kdrq       fkqx       partner  ze   yje  state
//   C1    T - 40     T          K1       100  30   approved   open 70, due this month
//   C2    T          L          K1       50   50              settled, due this month
//   C3    T + 2      (none)     K2       80   0               no due date
//   C4    T          L + 1      K2       20   25              overpaid, due next month
//   C5    T          T          K1       999  0    void
//   C6    T - 1      T - 1      K2       0    0               zero total, due last month
//   P1    T          T          S1       60   10              open 50
//   P2    T          (none)     S1       40   40              settled, no due date
//   P3    T          T          S1       77   0    void
// Warehouses: C1, C2, P1 A库; the others B库.
//
// Money receipts (sp_skdb), amounts and dates:
//   R01 2023-12-31 23:59:59 K4 10; R02 2024-01-01 K1 100 (approved); R03 2024-01-31 23:59:59 K2 20;
//   R04 2024-02-01 00:00:00 K1 5; R05 2024-02-29 K3 7; R06 2024-03-15 K2 1000 (void);
//   R07 2024-03-15 K2 3.5; R08 2024-12-31 23:00:00 K1 40; R09 2025-01-01 K1 60
//   so 2024: Jan 120, Feb 12, Mar 3.5, Dec 40 (175.5); K1 145, K2 23.5, K3 7.
// Payments (sp_fkdb): F01 2024-06-30 S1 30; F02 2024-07-01 S1 12; F03 2024-06-10 S2 99 (void).
// Partners: K1 客户甲 (华北 00000001, 五金 00000001), K2 客户乙 (北京
// 000000010001 below 华北, 机电 00000002), K4 客户丁 (华南 00000002), S1
// 供应商甲 (华南, 机电), S2 供应商乙; K3 is in no partner row.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <tuple>
#include <QtTest>
#include <memory>

#include "../reports/ReportDriving.h"
#include "../reports/ReportFixtures.h"
#include "TestSupport.h"
#include "analysis/MoneyAnalysisWindows.h"
#include "common/DateFormats.h"

namespace moneyfx {

using namespace reportdrive;
using reportfx::Exec;
using reportfx::Pair;

inline QDate FirstOfMonth()
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

inline QDate LastOfMonth()
{
    return FirstOfMonth().addMonths(1).addDays(-1);
}

struct Settled {
    const char *djbh;
    QDate kdrq;
    QDate fkqx; // null: none
    const char *partner;
    double ze;
    double yje;
    char state; // ' ', 'A' approved, 'V' void
    const char *ckmc;
};

inline QVariant Day(const QDate &d)
{
    return d.isValid() ? QVariant(d.toString(DateFormats::ShortDate)) : QVariant();
}

inline bool InsertSettled(const QString &table, const QVector<Settled> &docs)
{
    bool ok = true;
    for (const Settled &d : docs)
        ok = ok && Exec(QStringLiteral("insert into %1 (djbh, kdrq, fkqx, wldwbh, wldwmc, ckmc, ze, yje, sfsh, sfzf, "
                                       "jzfs, jbrbh, jbrxm, wldwdh) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '月结', "
                                       "'P1', '张三', ?)")
                            .arg(table),
                        {QString::fromLatin1(d.djbh), Day(d.kdrq), Day(d.fkqx), QString::fromLatin1(d.partner),
                         QStringLiteral("名") + QString::fromLatin1(d.partner), QString::fromUtf8(d.ckmc), d.ze, d.yje,
                         d.state == 'A' ? "Y" : "N", d.state == 'V' ? "Y" : "N",
                         QStringLiteral("单") + QString::fromLatin1(d.djbh)});
    return ok;
}

inline bool InsertMoney(const QString &table, const QVector<std::tuple<const char *, const char *, const char *, double, char>> &docs)
{
    bool ok = true;
    for (const auto &[djbh, kdrq, partner, ze, state] : docs)
        ok = ok && Exec(QStringLiteral("insert into %1 (djbh, kdrq, wldwbh, wldwmc, ze, sfsh, sfzf) "
                                       "values (?, ?, ?, ?, ?, ?, ?)")
                            .arg(table),
                        {QString::fromLatin1(djbh), QString::fromLatin1(kdrq), QString::fromLatin1(partner),
                         QStringLiteral("名") + QString::fromLatin1(partner), ze, state == 'A' ? "Y" : "N",
                         state == 'V' ? "Y" : "N"});
    return ok;
}

inline bool InsertAll()
{
    const QDate t = FirstOfMonth(), l = LastOfMonth();
    return Exec("insert into sp_wldwb (wldwbh, wldwmc, dqbh, dqmc, hybh, hymc) values "
                "('K1', '客户甲', '00000001', '华北', '00000001', '五金'), "
                "('K2', '客户乙', '000000010001', '北京', '00000002', '机电'), "
                "('K4', '客户丁', '00000002', '华南', '00000001', '五金'), "
                "('S1', '供应商甲', '00000002', '华南', '00000002', '机电'), ('S2', '供应商乙', '', '', '', '')")
           && Exec("insert into sp_dqb (dqbh, dqmc) values ('00000001', '华北'), ('000000010001', '北京'), "
                   "('00000002', '华南')")
           && Exec("insert into sp_hyb (hybh, hymc) values ('00000001', '五金'), ('00000002', '机电')")
           && Exec("insert into sp_ckb (ckbh, ckmc) values ('W1', 'A库'), ('W2', 'B库')")
           && Exec("insert into sp_jzfsb (jzfs) values ('月结'), ('现金')")
           && InsertSettled(QStringLiteral("sp_xschb"),
                            {{"C1", t.addDays(-40), t, "K1", 100, 30, 'A', "A库"},
                             {"C2", t, l, "K1", 50, 50, ' ', "A库"},
                             {"C3", t.addDays(2), QDate(), "K2", 80, 0, ' ', "B库"},
                             {"C4", t, l.addDays(1), "K2", 20, 25, ' ', "B库"},
                             {"C5", t, t, "K1", 999, 0, 'V', "B库"},
                             {"C6", t.addDays(-1), t.addDays(-1), "K2", 0, 0, ' ', "B库"}})
           && InsertSettled(QStringLiteral("sp_cgzhb"), {{"P1", t, t, "S1", 60, 10, ' ', "A库"},
                                                         {"P2", t, QDate(), "S1", 40, 40, ' ', "B库"},
                                                         {"P3", t, t, "S1", 77, 0, 'V', "B库"}})
           && InsertMoney(QStringLiteral("sp_skdb"), {{"R01", "2023-12-31 23:59:59", "K4", 10, ' '},
                                                      {"R02", "2024-01-01", "K1", 100, 'A'},
                                                      {"R03", "2024-01-31 23:59:59", "K2", 20, ' '},
                                                      {"R04", "2024-02-01 00:00:00", "K1", 5, ' '},
                                                      {"R05", "2024-02-29", "K3", 7, ' '},
                                                      {"R06", "2024-03-15", "K2", 1000, 'V'},
                                                      {"R07", "2024-03-15", "K2", 3.5, ' '},
                                                      {"R08", "2024-12-31 23:00:00", "K1", 40, ' '},
                                                      {"R09", "2025-01-01", "K1", 60, ' '}})
           && InsertMoney(QStringLiteral("sp_fkdb"), {{"F01", "2024-06-30", "S1", 30, ' '},
                                                      {"F02", "2024-07-01", "S1", 12, ' '},
                                                      {"F03", "2024-06-10", "S2", 99, 'V'}});
}

// A test's own program folder holding the documents above, the report
// session (masks "0.##", the administrator) and the messages recorded.
struct Session {
    std::unique_ptr<TestAppDir> app;
    std::unique_ptr<MessageRecorder> messages;

    void start()
    {
        app = std::make_unique<TestAppDir>();
        QVERIFY2(app->ok(), qPrintable(app->error()));
        messages = std::make_unique<MessageRecorder>();
        reportfx::Session();
        QVERIFY(InsertAll());
    }
    void end()
    {
        messages.reset();
        app.reset();
    }
};

// The window of a unit ("ysklb"), shown, with its criteria dialog shown.
inline Pair Open(const QString &unit)
{
    static const QHash<QString, Pair (*)()> makers{
        {"ysklb", &reportfx::OpenPair<Tsp_ysklb_frm, Tsp_ysklbfind_frm>},
        {"yfklb", &reportfx::OpenPair<Tsp_yfklb_frm, Tsp_yfklbfind_frm>},
        {"chskfxb", &reportfx::OpenPair<Tsp_chskfxb_frm, Tsp_chskfxbfind_frm>},
        {"jhfkfxb", &reportfx::OpenPair<Tsp_jhfkfxb_frm, Tsp_jhfkfxbfind_frm>},
        {"nfskeb", &reportfx::OpenPair<Tsp_nfskeb_frm, Tsp_nfskebfind_frm>},
        {"nffkeb", &reportfx::OpenPair<Tsp_nffkeb_frm, Tsp_nffkebfind_frm>},
        {"wldwnfskeb", &reportfx::OpenPair<Tsp_wldwnfskeb_frm, Tsp_wldwnfskebfind_frm>},
        {"wldwnffkeb", &reportfx::OpenPair<Tsp_wldwnffkeb_frm, Tsp_wldwnffkebfind_frm>},
    };
    const auto make = makers.value(unit);
    return make ? make() : Pair{};
}

inline QStringList Units()
{
    return {"ysklb", "yfklb", "chskfxb", "jhfkfxb", "nfskeb", "nffkeb", "wldwnfskeb", "wldwnffkeb"};
}

// Picked tree nodes by control name ("Edit60" -> "00000001"; "" the root).
using Picks = QMap<QString, QString>;

// The footer sum under a column.
inline QString Footer(const DBGridEh *grid, const QString &field)
{
    return grid->footerText(1, grid->columnIndex(field));
}

} // namespace moneyfx
