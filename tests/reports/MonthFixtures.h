#pragma once
// Purchase receipts across two years (and the days around them), written
// straight into the test database for the month shapes and the yearly
// purchase windows.
//
//   djbh  kdrq                 supplier  warehouse  state       lines (goods amount)
//   R01   2023-12-31 23:59:00  S1        A库                    G1 10
//   R02   2024-01-01           S1        A库                    G1 5
//   R03   2024-01-31 23:59:59  S2        B库                    G2 6
//   R04   2024-02-01 00:00:00  S2        A库        approved    G1 4
//   R05   2024-02-29           S1        B库                    G2 7, G1 0.1, G1 0.2
//   R06   2024-03-01           S1        A库                    G1 8
//   R07   2024-06-15           S1        A库        void        G1 1000
//   R08   2024-06-16           S3        C'库                   G9 11   (G9 and S3 in no master table)
//   R09   2024-12-31 23:00:00  S2        A库                    G3 9
//   R10   2025-01-01           S1        A库                    G1 100
//   R11   2024-07-01           S2        B库                    no lines
//
// Goods G1 螺丝 (category 0001), G2 螺母 (00010001), G3 垫片 (0002); suppliers
// S1 供应商甲 (region 华北), S2 供应商乙 (华南). S1's receipts carry the name
// 甲方旧名, the name it had before it was renamed.
//
// So in 2024: January 11, February 11.3, March 8, June 11, December 9, the
// other months nothing.
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QtTest>

#include "platform/db/Database.h"

namespace monthfx {

inline bool Exec(const QString &sql, const QVariantList &params = {})
{
    bool ok = false;
    QString error;
    Db::Exec(sql, params, &ok, &error);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(error));
    return ok;
}

struct Line {
    const char *spbh;
    double je;
};

struct Receipt {
    const char *djbh;
    const char *kdrq;
    const char *wldwbh;
    const char *ckmc;
    bool approved;
    bool isVoid;
    QVector<Line> lines;
};

inline const QVector<Receipt> &Receipts()
{
    static const QVector<Receipt> receipts{
        {"R01", "2023-12-31 23:59:00", "S1", "A库", false, false, {{"G1", 10}}},
        {"R02", "2024-01-01", "S1", "A库", false, false, {{"G1", 5}}},
        {"R03", "2024-01-31 23:59:59", "S2", "B库", false, false, {{"G2", 6}}},
        {"R04", "2024-02-01 00:00:00", "S2", "A库", true, false, {{"G1", 4}}},
        {"R05", "2024-02-29", "S1", "B库", false, false, {{"G2", 7}, {"G1", 0.1}, {"G1", 0.2}}},
        {"R06", "2024-03-01", "S1", "A库", false, false, {{"G1", 8}}},
        {"R07", "2024-06-15", "S1", "A库", false, true, {{"G1", 1000}}},
        {"R08", "2024-06-16", "S3", "C'库", false, false, {{"G9", 11}}},
        {"R09", "2024-12-31 23:00:00", "S2", "A库", false, false, {{"G3", 9}}},
        {"R10", "2025-01-01", "S1", "A库", false, false, {{"G1", 100}}},
        {"R11", "2024-07-01", "S2", "B库", false, false, {}},
    };
    return receipts;
}

// Goods, suppliers, warehouses and the receipts above.
inline bool InsertReceipts()
{
    bool ok = Exec(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spflbh, spflmc, spdwmc, spbz) values "
                                  "('G1', '螺丝', '6901', 'M3', '0001', '五金', '个', ''), "
                                  "('G2', '螺母', '6902', 'M4', '00010001', '小五金', '个', ''), "
                                  "('G3', '垫片', '6903', 'D5', '0002', '辅料', '片', '进口')"))
              && Exec(QStringLiteral("insert into sp_wldwb (wldwbh, wldwmc, dqmc, hymc) values "
                                     "('S1', '供应商甲', '华北', '五金'), ('S2', '供应商乙', '华南', '机电')"))
              && Exec(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('W1', 'A库'), ('W2', 'B库'), "
                                     "('W3', 'C''库')"));
    for (const Receipt &r : Receipts()) {
        const QString code = QString::fromLatin1(r.wldwbh);
        const QString name = code == QLatin1String("S1")   ? QStringLiteral("甲方旧名")
                             : code == QLatin1String("S2") ? QStringLiteral("供应商乙")
                                                           : QStringLiteral("无名");
        ok = ok && Exec(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, wldwbh, wldwmc, ckmc, sfsh, sfzf) "
                                       "values (?, ?, ?, ?, ?, ?, ?)"),
                        {QString::fromLatin1(r.djbh), QString::fromLatin1(r.kdrq), code, name,
                         QString::fromUtf8(r.ckmc), r.approved ? "Y" : "N", r.isVoid ? "Y" : "N"});
        for (const Line &l : r.lines)
            ok = ok && Exec(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, spmc, sl, dj, je) "
                                           "values (?, ?, ?, 1, ?, ?)"),
                            {QString::fromLatin1(r.djbh), QString::fromLatin1(l.spbh),
                             QStringLiteral("行") + QString::fromLatin1(l.spbh), l.je, l.je});
    }
    return ok;
}

} // namespace monthfx
