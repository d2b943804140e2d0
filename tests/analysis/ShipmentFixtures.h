#pragma once
// Sales shipments across 2024 and the days around it, written straight into
// the test database for the sales analyses, and the windows of the analyses
// opened by unit with their criteria dialogs.
//
//   djbh kdrq                 customer warehouse state     lines (goods qty amount)     主任 / 部门
//   X01  2023-12-31 23:59:00  K1       A库                 G1 1 10                      Z1 张主任 / 销售部
//   X02  2024-01-01           K1       A库       approved  G1 2 20, G2 1 6              Z1 张主任 / 销售部
//   X03  2024-01-31 23:59:59  K2       B库                 G3 4 8                       Z2 李主任 / 销售一组
//   X04  2024-02-29           K1       B库                 G1 1 9, G2 2 14              Z1 张主任 / 市场部
//   X05  2024-03-01           K2       A库       void      G1 100 1000                  Z1 张主任 / 销售部
//   X06  2024-06-16           K3       C'库                G9 3 30                      (never filled)
//   X07  2024-12-31 23:00:00  K2       A库                 G3 2 2, G1 0 5               (empty texts)
//   X08  2025-01-01           K1       A库                 G1 1 100                     Z1 张主任 / 销售部
//   X09  2024-07-01           K2       B库                 no lines                     Z2 李主任 / 销售一组
//
// The other roles follow the director: 开发员 F1/F2, 跟单员 D1/D2, 业务员
// Y1/Y2 with names 开发甲/开发乙 … where the director is Z1/Z2.
//
// Goods: G1 螺丝 (category 00000001 五金, cost price 2), G2 螺母
// (000000010001 小五金 below 五金, no cost price), G3 垫片 (00000002 辅料,
// cost price 3); G9 is in no master table. The lines carry the names 行G1 …,
// the unit 行个 and the category 00000001 (G2: 00000002) as copied when they
// were saved. Customers: K1 客户甲 (region 00000001 华北, industry 00000001
// 五金; its shipments carry its old name 甲方旧名), K2 客户乙 (region
// 000000010001 北京 below 华北, industry 00000002 机电); K3 is in no master
// table. Departments 00000001 销售部, 000000010001 销售一组 below it,
// 00000002 市场部.
//
// So in 2024 (void and other years left out):
//   goods      quantity  amount  cost  profit
//   G1         3         34      6     28
//   G2         3         20      0     20
//   G3         6         10      18    -8
//   G9         3         30      0     30
//   customers  K1 49 / cost 6 / profit 43, K2 15 / 18 / -3, K3 30 / 0 / 30
//   months     amount: Jan 34, Feb 23, Jun 30, Dec 7; profit: Jan 18, Feb 21, Jun 30, Dec 1
#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QtTest>
#include <memory>

#include "../reports/ReportDriving.h"
#include "../reports/ReportFixtures.h"
#include "TestSupport.h"
#include "analysis/SalesAnalysisWindows.h"

namespace shipfx {

using namespace reportdrive;
using reportfx::Exec;
using reportfx::Pair;

struct Line {
    const char *spbh;
    double sl;
    double je;
};

struct Shipment {
    const char *djbh;
    const char *kdrq;
    const char *wldwbh;
    const char *ckmc;
    char state;       // ' ', 'A' approved, 'V' void
    int person;       // 1, 2: the staff of Z1 or Z2; 0: never filled; -1: empty texts
    const char *bmbh; // department
    QVector<Line> lines;
};

inline const QVector<Shipment> &Shipments()
{
    static const QVector<Shipment> shipments{
        {"X01", "2023-12-31 23:59:00", "K1", "A库", ' ', 1, "00000001", {{"G1", 1, 10}}},
        {"X02", "2024-01-01", "K1", "A库", 'A', 1, "00000001", {{"G1", 2, 20}, {"G2", 1, 6}}},
        {"X03", "2024-01-31 23:59:59", "K2", "B库", ' ', 2, "000000010001", {{"G3", 4, 8}}},
        {"X04", "2024-02-29", "K1", "B库", ' ', 1, "00000002", {{"G1", 1, 9}, {"G2", 2, 14}}},
        {"X05", "2024-03-01", "K2", "A库", 'V', 1, "00000001", {{"G1", 100, 1000}}},
        {"X06", "2024-06-16", "K3", "C'库", ' ', 0, nullptr, {{"G9", 3, 30}}},
        {"X07", "2024-12-31 23:00:00", "K2", "A库", ' ', -1, "", {{"G3", 2, 2}, {"G1", 0, 5}}},
        {"X08", "2025-01-01", "K1", "A库", ' ', 1, "00000001", {{"G1", 1, 100}}},
        {"X09", "2024-07-01", "K2", "B库", ' ', 2, "000000010001", {}},
    };
    return shipments;
}

inline QString DepartmentName(const QString &code)
{
    static const QHash<QString, QString> names{{"00000001", "销售部"}, {"000000010001", "销售一组"}, {"00000002", "市场部"}};
    return names.value(code, QStringLiteral(""));
}

inline bool InsertShipments()
{
    bool ok =
        Exec("insert into sp_spb (spbh, spmc, sptxm, spgg, spflbh, spflmc, spdwmc, spbz, spcbj) values "
             "('G1', '螺丝', '6901', 'M3', '00000001', '五金', '个', '常用', 2), "
             "('G2', '螺母', '6902', 'M4', '000000010001', '小五金', '个', '', null), "
             "('G3', '垫片', '6903', 'D5', '00000002', '辅料', '片', '进口', 3)")
        && Exec("insert into sp_wldwb (wldwbh, wldwmc, dqbh, dqmc, hybh, hymc) values "
                "('K1', '客户甲', '00000001', '华北', '00000001', '五金'), ('K2', '客户乙', '000000010001', '北京', '00000002', '机电')")
        && Exec("insert into sp_dqb (dqbh, dqmc) values ('00000001', '华北'), ('000000010001', '北京'), ('00000002', '华南')")
        && Exec("insert into sp_hyb (hybh, hymc) values ('00000001', '五金'), ('00000002', '机电')")
        && Exec("insert into sp_bmb (bmbh, bmmc) values ('00000001', '销售部'), ('000000010001', '销售一组'), "
                "('00000002', '市场部')")
        && Exec("insert into sp_ckb (ckbh, ckmc) values ('W1', 'A库'), ('W2', 'B库'), ('W3', 'C''库')");
    for (const Shipment &s : Shipments()) {
        const QString customer = QString::fromLatin1(s.wldwbh);
        const QString name = customer == QLatin1String("K1")   ? QStringLiteral("甲方旧名")
                             : customer == QLatin1String("K2") ? QStringLiteral("客户乙")
                                                               : QStringLiteral("散客");
        // The staff: code and name of each role, or empty texts, or nothing.
        QVariantList staff;
        const QStringList prefixes{"Z", "F", "D", "Y"};
        const QStringList names{"%1主任", "开发%1", "跟单%1", "业务%1"};
        for (int r = 0; r < 4; ++r) {
            if (s.person > 0) {
                staff << prefixes.at(r) + QString::number(s.person)
                      << names.at(r).arg(s.person == 1 ? (r == 0 ? "张" : "甲") : (r == 0 ? "李" : "乙"));
            } else if (s.person < 0) {
                staff << QString("") << QString("");
            } else {
                staff << QVariant() << QVariant();
            }
        }
        const QString bmbh = s.bmbh ? QString::fromLatin1(s.bmbh) : QString();
        staff << (s.bmbh ? QVariant(bmbh) : QVariant()) << (s.bmbh ? QVariant(DepartmentName(bmbh)) : QVariant());
        QVariantList header{QString::fromLatin1(s.djbh), QString::fromLatin1(s.kdrq), customer, name,
                            QString::fromUtf8(s.ckmc), s.state == 'A' ? "Y" : "N", s.state == 'V' ? "Y" : "N"};
        ok = ok && Exec("insert into sp_xschb (djbh, kdrq, wldwbh, wldwmc, ckmc, sfsh, sfzf, zrbh, zrxm, kfybh, kfyxm, "
                        "gdybh, gdyxm, ywybh, ywyxm, bmbh, bmmc, jzfs, dz) "
                        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '月结', '某路1号')",
                        header + staff);
        for (const Line &l : s.lines) {
            const QString spbh = QString::fromLatin1(l.spbh);
            ok = ok && Exec("insert into sp_xschjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, je, "
                            "bz) values (?, ?, ?, ?, 'L', '行个', ?, ?, ?, ?, ?, ?)",
                            {QString::fromLatin1(s.djbh), spbh, QStringLiteral("行") + spbh,
                             QStringLiteral("txm") + spbh, spbh == QLatin1String("G2") ? "00000002" : "00000001",
                             QStringLiteral("行分类"), l.sl, l.sl == 0 ? 0 : l.je / l.sl, l.je,
                             QStringLiteral("备注") + spbh});
        }
    }
    return ok;
}

// A test's own program folder holding the shipments above, the report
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
        QVERIFY(InsertShipments());
    }
    void end()
    {
        messages.reset();
        app.reset();
    }
};

// ------------------------------------------------------------------ windows

// The window of a unit ("spxslphb"), shown, with its criteria dialog shown.
inline reportfx::Pair Open(const QString &unit)
{
    static const QHash<QString, reportfx::Pair (*)()> makers{
        {"spxslphb", &reportfx::OpenPair<Tsp_spxslphb_frm, Tsp_spxslphbfind_frm>},
        {"spxsephb", &reportfx::OpenPair<Tsp_spxsephb_frm, Tsp_spxsephbfind_frm>},
        {"spxslrphb", &reportfx::OpenPair<Tsp_spxslrphb_frm, Tsp_spxslrphbfind_frm>},
        {"khxsephb", &reportfx::OpenPair<Tsp_khxsephb_frm, Tsp_khxsephbfind_frm>},
        {"khxslrphb", &reportfx::OpenPair<Tsp_khxslrphb_frm, Tsp_khxslrphbfind_frm>},
        {"spxsmx", &reportfx::OpenPair<Tsp_spxsmx_frm, Tsp_spxsmxfind_frm>},
        {"spxshz", &reportfx::OpenPair<Tsp_spxshz_frm, Tsp_spxshzfind_frm>},
        {"khxsmx", &reportfx::OpenPair<Tsp_khxsmx_frm, Tsp_khxsmxfind_frm>},
        {"khxshz", &reportfx::OpenPair<Tsp_khxshz_frm, Tsp_khxshzfind_frm>},
        {"nfxseb", &reportfx::OpenPair<Tsp_nfxseb_frm, Tsp_nfxsebfind_frm>},
        {"nfxslrb", &reportfx::OpenPair<Tsp_nfxslrb_frm, Tsp_nfxslrbfind_frm>},
        {"spnfxslb", &reportfx::OpenPair<Tsp_spnfxslb_frm, Tsp_spnfxslbfind_frm>},
        {"spnfxseb", &reportfx::OpenPair<Tsp_spnfxseb_frm, Tsp_spnfxsebfind_frm>},
        {"spnfxslrb", &reportfx::OpenPair<Tsp_spnfxslrb_frm, Tsp_spnfxslrbfind_frm>},
        {"khnfxseb", &reportfx::OpenPair<Tsp_khnfxseb_frm, Tsp_khnfxsebfind_frm>},
        {"khnfxslrb", &reportfx::OpenPair<Tsp_khnfxslrb_frm, Tsp_khnfxslrbfind_frm>},
        {"bmyjmx", &reportfx::OpenPair<Tsp_bmyjmx_frm, Tsp_bmyjmxfind_frm>},
        {"zryjmx", &reportfx::OpenPair<Tsp_zryjmx_frm, Tsp_zryjmxfind_frm>},
        {"kfyyjmx", &reportfx::OpenPair<Tsp_kfyyjmx_frm, Tsp_kfyyjmxfind_frm>},
        {"gdyyjmx", &reportfx::OpenPair<Tsp_gdyyjmx_frm, Tsp_gdyyjmxfind_frm>},
        {"ywyyjmx", &reportfx::OpenPair<Tsp_ywyyjmx_frm, Tsp_ywyyjmxfind_frm>},
        {"bmyjhz", &reportfx::OpenPair<Tsp_bmyjhz_frm, Tsp_bmyjhzfind_frm>},
        {"zryjhz", &reportfx::OpenPair<Tsp_zryjhz_frm, Tsp_zryjhzfind_frm>},
        {"kfyyjhz", &reportfx::OpenPair<Tsp_kfyyjhz_frm, Tsp_kfyyjhzfind_frm>},
        {"gdyyjhz", &reportfx::OpenPair<Tsp_gdyyjhz_frm, Tsp_gdyyjhzfind_frm>},
        {"ywyyjhz", &reportfx::OpenPair<Tsp_ywyyjhz_frm, Tsp_ywyyjhzfind_frm>},
    };
    const auto make = makers.value(unit);
    return make ? make() : reportfx::Pair{};
}

// Every unit, for tests over all the windows.
inline QStringList Units()
{
    return {"spxslphb", "spxsephb", "spxslrphb", "khxsephb", "khxslrphb", "spxsmx",  "spxshz",  "khxsmx",  "khxshz",
            "nfxseb",   "nfxslrb",  "spnfxslb",  "spnfxseb", "spnfxslrb", "khnfxseb", "khnfxslrb", "bmyjmx", "zryjmx",
            "kfyyjmx",  "gdyyjmx",  "ywyyjmx",   "bmyjhz",   "zryjhz",   "kfyyjhz", "gdyyjhz", "ywyyjhz"};
}

// Picked tree nodes by control name ("Edit54" -> "00000001"): the box
// shows a name, the code is kept.
using Picks = QMap<QString, QString>;

inline void Pick(CriteriaDialog &d, const Picks &picks)
{
    for (auto it = picks.cbegin(); it != picks.cend(); ++it) {
        const int i = d.indexOf(it.key());
        QVERIFY2(i >= 0, qPrintable(it.key()));
        d.setPickedNode(i, it.value(), QStringLiteral("节点") + it.value());
    }
}

// The shipments of 2024.
inline void Run2024(CriteriaDialog &d, const Boxes &boxes = {})
{
    RunDates(d, QDate(2024, 1, 1), QDate(2024, 12, 31), boxes);
}

// The footer sum under a column.
inline QString Footer(const DBGridEh *grid, const QString &field)
{
    return grid->footerText(1, grid->columnIndex(field));
}

} // namespace shipfx
