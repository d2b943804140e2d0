#pragma once
// The data of the report benchmarks: purchase receipts of 10 lines over
// 2,000 goods and 200 suppliers, one receipt a day through 2024 (366 days,
// over and over), every other one approved; the goods and the line writer
// other documents' benchmarks use too; and the peak memory of the process.
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

#include "PeakMemory.h"
#include "platform/db/Database.h"

namespace benchdata {

constexpr int LinesPerReceipt = 10;
constexpr int GoodsCount = 2000;

// Peak resident memory of this process in MB.
inline double peakMb()
{
    return peak::Megabytes();
}

inline bool exec(QSqlQuery &q)
{
    if (q.exec())
        return true;
    std::fprintf(stderr, "setup: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// The goods G0000 … G1999; with cost prices, every tenth goods has none.
inline bool fillGoods(QSqlDatabase db, bool costPrices = false)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spbz, spcbj) "
                             "values (?, ?, ?, ?, '个', ?, ?, '', ?)"));
    for (int g = 0; g < GoodsCount; ++g) {
        q.bindValue(0, QStringLiteral("G%1").arg(g, 4, 10, QLatin1Char('0')));
        q.bindValue(1, QStringLiteral("商品%1").arg(g));
        q.bindValue(2, QStringLiteral("69%1").arg(g, 11, 10, QLatin1Char('0')));
        q.bindValue(3, QStringLiteral("规格%1").arg(g % 50));
        q.bindValue(4, QStringLiteral("000%1").arg(1 + g % 9));
        q.bindValue(5, QStringLiteral("分类%1").arg(1 + g % 9));
        q.bindValue(6, costPrices && g % 10 ? QVariant(1.0 + (g % 100) * 0.2) : QVariant());
        if (!exec(q))
            return false;
    }
    return true;
}

// The document lines: `lineTable` prepared once, then LinesPerReceipt lines
// of a document at a time over the goods, until `lines` are written.
class LineWriter {
public:
    LineWriter(QSqlDatabase db, const QString &lineTable, int lines) : m_q(db), m_lines(lines)
    {
        m_q.prepare(QStringLiteral("insert into %1 (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, "
                                   "je, bz) values (?, ?, ?, ?, ?, '个', ?, ?, ?, ?, ?, '')")
                        .arg(lineTable));
    }
    // The lines of the document number r.
    bool write(const QString &djbh, int r)
    {
        for (int i = 0; i < LinesPerReceipt && m_written < m_lines; ++i, ++m_written) {
            const int g = (r * 7 + i * 13) % GoodsCount;
            const double sl = 1 + (m_written % 50);
            const double dj = 1.5 + (g % 100) * 0.25;
            m_q.bindValue(0, djbh);
            m_q.bindValue(1, QStringLiteral("G%1").arg(g, 4, 10, QLatin1Char('0')));
            m_q.bindValue(2, QStringLiteral("商品%1").arg(g));
            m_q.bindValue(3, QStringLiteral("69%1").arg(g, 11, 10, QLatin1Char('0')));
            m_q.bindValue(4, QStringLiteral("规格%1").arg(g % 50));
            m_q.bindValue(5, QStringLiteral("000%1").arg(1 + g % 9));
            m_q.bindValue(6, QStringLiteral("分类%1").arg(1 + g % 9));
            m_q.bindValue(7, sl);
            m_q.bindValue(8, dj);
            m_q.bindValue(9, sl * dj);
            if (!exec(m_q))
                return false;
        }
        return true;
    }
    // The documents the lines need.
    int documents() const { return (m_lines + LinesPerReceipt - 1) / LinesPerReceipt; }

private:
    QSqlQuery m_q;
    int m_lines;
    int m_written = 0;
};

inline bool fill(int lines)
{
    QSqlDatabase db = Db::Connection();
    db.transaction();
    if (!fillGoods(db))
        return false;
    QSqlQuery h(db);
    h.prepare(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, cz, lxr_xm, "
                             "lxr_bm, lxr_lxdh, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, bz, sfsh, sfzf) values "
                             "(?, ?, 'P01', '张三', ?, ?, '某市某路1号', '010-1234567', '010-7654321', '李四', "
                             "'采购部', '13800000000', ?, 17, '月结', ?, ?, ?, 0, '', ?, 'N')"));
    LineWriter lineWriter(db, QStringLiteral("sp_cgzhjlb"), lines);
    const QDate start(2024, 1, 1);
    for (int r = 0; r < lineWriter.documents(); ++r) {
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
        if (!exec(h) || !lineWriter.write(djbh, r))
            return false;
    }
    return db.commit();
}

// A statement with its values run directly: a forward-only query reading
// every value of every row. Milliseconds; the row count into *rows.
inline double direct(const QString &sql, const QVariantList &params, qint64 *rows)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(Db::Connection());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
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

} // namespace benchdata
