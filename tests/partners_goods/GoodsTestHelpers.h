/*
 * Inserts single rows into the goods tables through Db::Change and reads results back as text
 * lists that tests compare. Each Add helper returns true only when exactly one row changed. The
 * Goods struct has defaults, so a test sets only the fields it checks. AddGoods writes that struct
 * and fills the remaining columns with fixed empty text or zero. Rows and Column flatten query and
 * dataset results into strings. SetDisplay resets the global DisplaySettings that the dialogs
 * format and round by.
 */
#pragma once
// Small helpers of the goods tests: rows on the real database, the display
// settings, and reading a query's codes.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "../reference/PersonnelTestHelpers.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace GoodsTest {

using PersonnelTest::Count;
using PersonnelTest::LogInAs;
using PersonnelTest::OnModal;
using PersonnelTest::SeriesSerial;

inline bool AddUnit(const QString &name)
{
    // Db::Change returns the number of changed rows. Comparing it with 1 turns any other outcome,
    // a failed insert included, into false.
    return Db::Change(QStringLiteral("insert into sp_dwb (dwmc) values (?)"), {name}) == 1;
}

inline bool AddCategory(const QString &code, const QString &name)
{
    return Db::Change(QStringLiteral("insert into sp_flb (flbh, flmc) values (?, ?)"), {code, name}) == 1;
}

inline bool AddPartner(const QString &code, const QString &name, bool deactivated = false)
{
    // The flag is stored as the text "Y" or "N" in ty, not as a boolean.
    return Db::Change(QStringLiteral("insert into sp_wldwb (wldwbh, wldwmc, ty) values (?, ?, ?)"),
                      {code, name, deactivated ? QStringLiteral("Y") : QStringLiteral("N")})
           == 1;
}

inline bool AddWarehouse(const QString &code, const QString &name)
{
    return Db::Change(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (?, ?)"), {code, name}) == 1;
}

inline bool AddStock(const QString &goods, const QString &warehouse, double quantity)
{
    return Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values (?, ?, ?)"),
                      {goods, warehouse, quantity})
           == 1;
}

// One goods row for AddGoods. The unit defaults to "个", which the tests' setup adds as a listed
// unit. The limits and retail price default to zero.
struct Goods {
    QString code;
    QString name;
    QString unit = QStringLiteral("个");
    QString categoryCode;
    QString categoryName;
    QString barcode;
    bool deactivated = false;
    double lower = 0;
    double upper = 0;
    double retail = 0;
};

inline bool AddGoods(const Goods &g)
{
    // The remaining price columns, the specification and the remark are written as fixed '' or 0.
    // Bound values follow the placeholders' order, so retail lands in spsj and the Y/N flag in
    // spty.
    return Db::Change(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, "
                                     "spkcxx, spkcsx, spcbj, spjj, spbj, spzdbj, sppfj, spsj, spbz, spty) "
                                     "values (?, ?, ?, '', ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, ?, '', ?)"),
                      {g.code, g.name, g.barcode, g.unit, g.categoryCode, g.categoryName, g.lower, g.upper,
                       g.retail, g.deactivated ? QStringLiteral("Y") : QStringLiteral("N")})
           == 1;
}

// Shorthand for a row with only code, name and flag set. Every other field keeps its Goods
// default.
inline bool AddGoods(const QString &code, const QString &name, bool deactivated = false)
{
    Goods g;
    g.code = code;
    g.name = name;
    g.deactivated = deactivated;
    return AddGoods(g);
}

inline bool AddPrice(const QString &table, const QString &goods, const QString &partner, double price,
                     const QString &partNo = QString())
{
    // Any table name other than sp_sp_khb gets the gysbh/gyslh column names, so the same insert
    // also serves sp_sp_gysb.
    const QString partnerField = table == QLatin1String("sp_sp_khb") ? QStringLiteral("khbh") : QStringLiteral("gysbh");
    const QString partNoField = table == QLatin1String("sp_sp_khb") ? QStringLiteral("khlh") : QStringLiteral("gyslh");
    // Table and column names are spliced in with arg because placeholders carry only values. The
    // remark column is fixed to ''.
    return Db::Change(QStringLiteral("insert into %1 (spbh, %2, spdj, %3, bz) values (?, ?, ?, ?, '')")
                          .arg(table, partnerField, partNoField),
                      {goods, partner, price, partNo})
           == 1;
}

// Rows of a statement as "a|b|c" texts, in its order.
inline QStringList Rows(const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    QSqlQuery q = Db::Exec(sql, params);
    while (q.next()) {
        QStringList cells;
        // Every column of the record is read, so the text follows the select list's order. A NULL
        // cell reads as empty text.
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The values of one field over a dataset's rows, sorted.
inline QStringList Column(const DataSet *ds, const QString &field)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r)
        out << ds->valueAt(r, field).toString();
    // Sorting makes the comparison independent of the dataset's row order.
    out.sort();
    return out;
}

// Settings as the login leaves them.
inline void SetDisplay(const QString &quantity = QStringLiteral("0.##"), const QString &price = QStringLiteral("0.##"),
                       int autoNumbering = 0)
{
    // The third mask is always "0.##". Only the quantity mask, the price mask and the numbering
    // switch vary between tests.
    DisplaySettings = Tsp_sz{quantity, price, QStringLiteral("0.##"), autoNumbering};
}

} // namespace GoodsTest
