/*
 * Writes fixture rows for the stock tests directly into the goods, warehouse, category, stock and
 * stocktaking tables, and reads stock rows back so tests can compare them. Each writer returns
 * true only when Db::Change returns exactly 1 for every statement it issues, which lets a test
 * wrap the call in QVERIFY. SetStock uses insert or replace instead of a plain insert. Row and
 * StockRow turn a stored stock row into one comparable value, and Column and FindRow read values
 * out of a DataSet by row index.
 */
#pragma once
// Small fixture writers for the stock tests: goods, warehouses, stock rows,
// stocktakings, and reading a stock row back.
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace StockTest {

// Only spbh and spmc have no default. A goods item built with just those two gets zero limits, an
// empty cost QVariant, no category and spty "N".
struct Goods {
    QString spbh;
    QString spmc;
    QVariant spkcxx = 0; // lower limit
    QVariant spkcsx = 0; // upper limit
    QVariant spcbj = QVariant();
    QString spflbh = QString();
    QString spty = QStringLiteral("N");
};

inline bool AddGoods(const Goods &g)
{
    // The spec, barcode and remark columns are derived from spbh; for G1 they become 规格G1, 69G1
    // and 备注G1. spflmc is the fixed 分类 only when a category code is given. The unit is always 个.
    return Db::Change(QStringLiteral("insert into sp_spb (spbh, spmc, spgg, spdwmc, sptxm, spflbh, spflmc, spkcxx, "
                                     "spkcsx, spcbj, spbz, spty) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {g.spbh, g.spmc, QStringLiteral("规格") + g.spbh, QStringLiteral("个"),
                       QStringLiteral("69") + g.spbh, g.spflbh, g.spflbh.isEmpty() ? QString() : QStringLiteral("分类"),
                       g.spkcxx, g.spkcsx, g.spcbj, QStringLiteral("备注") + g.spbh, g.spty})
           == 1;
}

inline bool AddWarehouse(const QString &ckbh, const QString &ckmc)
{
    return Db::Change(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (?, ?)"), {ckbh, ckmc}) == 1;
}

inline bool AddCategory(const QString &flbh, const QString &flmc)
{
    return Db::Change(QStringLiteral("insert into sp_flb (flbh, flmc) values (?, ?)"), {flbh, flmc}) == 1;
}

// The last three quantities default to 0, so SetStock("G1", "CK1", 5) writes kcsl 5 with rksl,
// cksl and qcsl all 0.
inline bool SetStock(const QString &spbh, const QString &ckbh, double kcsl, double rksl = 0, double cksl = 0,
                     double qcsl = 0)
{
    return Db::Change(QStringLiteral("insert or replace into sp_spkcb (spbh, ckbh, kcsl, rksl, cksl, qcsl) "
                                     "values (?, ?, ?, ?, ?, ?)"),
                      {spbh, ckbh, kcsl, rksl, cksl, qcsl})
           == 1;
}

// exists separates a missing row from a stored row whose quantities are all zero. operator== uses
// exact double equality on every field, so a test compares against values such as Row{true, 5, 0,
// 0, 0}.
struct Row {
    bool exists = false;
    double kcsl = 0, rksl = 0, cksl = 0, qcsl = 0;
    bool operator==(const Row &o) const
    {
        return exists == o.exists && kcsl == o.kcsl && rksl == o.rksl && cksl == o.cksl && qcsl == o.qcsl;
    }
};

inline Row StockRow(const QString &spbh, const QString &ckbh)
{
    QSqlQuery q = Db::Exec(QStringLiteral("select kcsl, rksl, cksl, qcsl from sp_spkcb where spbh=? and ckbh=?"),
                           {spbh, ckbh});
    Row r;
    // Only the first matching row is read. With no match, the default Row (exists false, all
    // zeros) is returned.
    if (q.next())
        r = {true, q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
    return r;
}

inline int StockRowCount(const QString &ckbh = QString())
{
    // An empty ckbh counts the stock rows of every warehouse; any other value counts only that
    // warehouse's rows.
    if (ckbh.isEmpty())
        return Db::Scalar(QStringLiteral("select count(*) from sp_spkcb")).toInt();
    return Db::Scalar(QStringLiteral("select count(*) from sp_spkcb where ckbh=?"), {ckbh}).toInt();
}

struct CountLine {
    QString spbh;
    double kcsl; // book quantity when counted
    double qcsl; // opening quantity when counted
    // pdsl is a QVariant, not a double, so a line can be written with a counted value that is not
    // a number.
    QVariant pdsl; // counted
};

inline bool AddStocktaking(const QString &djbh, const QString &ckbh, const QString &sfsh, const QString &sfzf,
                           const QVector<CountLine> &lines)
{
    // The header goes in first. The first statement that does not return 1 ends the call with
    // false, and rows written before it stay in the tables.
    if (Db::Change(QStringLiteral("insert into sp_sppdb (djbh, ckbh, sfsh, sfzf) values (?, ?, ?, ?)"),
                   {djbh, ckbh, sfsh, sfzf})
        != 1)
        return false;
    for (const CountLine &l : lines)
        if (Db::Change(QStringLiteral("insert into sp_sppdjlb (djbh, spbh, kcsl, qcsl, pdsl) values (?, ?, ?, ?, ?)"),
                       {djbh, l.spbh, l.kcsl, l.qcsl, l.pdsl})
            != 1)
            return false;
    return true;
}

// The values of one column over a dataset's rows, as text.
inline QStringList Column(const DataSet *ds, const QString &field)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r)
        out << ds->valueAt(r, field).toString();
    return out;
}

// The row of a dataset whose spbh is code, or -1.
inline int FindRow(const DataSet *ds, const QString &code, const QString &field = QStringLiteral("spbh"))
{
    // Matching is exact text comparison, so letter case matters and the first matching row wins.
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->valueAt(r, field).toString() == code)
            return r;
    return -1;
}

} // namespace StockTest
