/*
 * Holds the count sheet's rules apart from any window: its message texts, its field lists, loading
 * a warehouse's stock rows, reading one goods' current book quantities, recalculating a posted
 * line and scanning the sheet. LoadCountSheet fills the dataset in one query with unrounded
 * amounts; RecalculateCountLine then rewrites each posted line's derived fields with rounding, and
 * CountedTotal sums pdje as it is held. HasGoods searches the lines for a goods code.
 */
#include "stock_documents/StocktakingSheet.h"

#include <QSqlQuery>

#include "common/sp_public_unit.h"
#include "pickers_stock/PickedGoods.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace StocktakingSheet {

QString NegativeCountAtSave(const QString &spbh)
{
    return QStringLiteral("商品编号") + spbh + QStringLiteral("的盘点数量不能为负数,请将盘点数量为负数的清零后再保存!");
}

QString EmptySheetQuestion(const QString &warehouseName)
{
    return QStringLiteral("仓库") + warehouseName + QStringLiteral("中没有任何数据,是否真的要保存?");
}

const QStringList &QuantityFields()
{
    // Built once on first call and returned by reference; the order is qcsl, kcsl, pdsl, sysl.
    static const QStringList fields = {QStringLiteral("qcsl"), QStringLiteral("kcsl"), QStringLiteral("pdsl"),
                                       QStringLiteral("sysl")};
    return fields;
}

const QStringList &AmountFields()
{
    static const QStringList fields = {QStringLiteral("qcje"), QStringLiteral("kcje"), QStringLiteral("pdje"),
                                       QStringLiteral("syje")};
    return fields;
}

QVector<DataSet::Field> CountSheetFields()
{
    QVector<DataSet::Field> fields;
    // Both lambdas append to fields, so the order of the calls below fixes the dataset's field
    // order; number fields get width 0.
    const auto text = [&](const char *name, int width) {
        fields.push_back({QString::fromLatin1(name), DataSet::FieldKind::Text, width});
    };
    const auto number = [&](const char *name) { fields.push_back({QString::fromLatin1(name), DataSet::FieldKind::Float, 0}); };
    text("djbh", 100);
    text("spbh", 100);
    number("kcsl");
    number("qcsl");
    number("pdsl");
    number("sysl");
    text("bz", 250);
    text("spmc", 100);
    text("spgg", 100);
    text("spdwmc", 100);
    text("sptxm", 100);
    text("spflbh", 250);
    text("spflmc", 100);
    number("dj");
    number("qcje");
    number("kcje");
    number("pdje");
    number("syje");
    return fields;
}

QString PriceColumn(const QString &priceSourceCode, const QString &fallbackColumn)
{
    // "7" is tested before PriceSourceColumn is called, so it always gives no column and
    // LoadCountSheet then uses a price of 0.
    if (priceSourceCode == QLatin1String("7"))
        return QString();
    const QString column = PriceSourceColumn(priceSourceCode);
    // Any code for which PriceSourceColumn gives no column, for example an unknown one, falls back
    // to fallbackColumn.
    return column.isEmpty() ? fallbackColumn : column;
}

bool LoadCountSheet(DataSet *sheet, const QString &warehouseName, const QString &priceSourceCode,
                    const QString &fallbackPriceColumn, QString *error)
{
    // The price column is one of the goods table's six price columns (or
    // none); the warehouse name is bound.
    const QString column = PriceColumn(priceSourceCode, fallbackPriceColumn);
    // coalesce turns a missing goods record (left join) or a null price into 0. The column name is
    // put into the SQL text; only the warehouse name is bound.
    const QString price = column.isEmpty() ? QStringLiteral("0") : QStringLiteral("coalesce(b.%1, 0)").arg(column);
    // A negative book quantity is counted as 0: with kcsl -3 and dj 2 the line gets pdsl 0, sysl 3
    // and syje 6.
    const QString counted = QStringLiteral("(case when a.kcsl < 0 then 0 else a.kcsl end)");
    // The arg call fills %1 with the price and %2 with the counted quantity. The filter on c.ckmc
    // drops every stock row whose warehouse has no sp_ckb record.
    const QString sql =
        QStringLiteral("select a.spbh, a.kcsl, a.qcsl, %2 as pdsl, %2 - a.kcsl as sysl, '' as bz, '' as djbh, "
                       "%1 as dj, a.kcsl * %1 as kcje, %2 * %1 as pdje, %2 * %1 - a.kcsl * %1 as syje, "
                       "a.qcsl * %1 as qcje, b.spmc, b.spgg, b.spdwmc, b.sptxm, b.spflbh, b.spflmc "
                       "from (sp_spkcb as a left join sp_spb as b on a.spbh = b.spbh) "
                       "left join sp_ckb as c on a.ckbh = c.ckbh "
                       "where c.ckmc = ? order by a.spbh")
            .arg(price, counted);
    return sheet->loadFromQuery(sql, {warehouseName}, error);
}

bool StockRowBook(const QString &spbh, const QString &warehouseName, double *kcsl, double *qcsl, bool *ok)
{
    *kcsl = 0;
    *qcsl = 0;
    bool good = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select a.kcsl, a.qcsl from sp_spkcb as a "
                                          "join sp_ckb as c on a.ckbh = c.ckbh "
                                          "where a.spbh = ? and c.ckmc = ? limit 1"),
                           {spbh, warehouseName}, &good);
    // ok is optional and tells a failed query apart from a missing row; either way the function
    // returns false.
    if (ok)
        *ok = good;
    if (!good || !q.next())
        return false;
    *kcsl = q.value(0).toDouble();
    *qcsl = q.value(1).toDouble();
    return true;
}

// The steps run in order and stop at a refusal: a negative pdsl leaves djbh and the rounded pdsl
// written but sysl, dj and the amounts as they were. Example: pdsl 5, kcsl 3, qcsl 4, dj 2 with no
// rounding change gives sysl 2, qcje 8, kcje 6, pdje 10, syje 4.
QString RecalculateCountLine(DataSet &line, const QString &number)
{
    const auto number_of = [&line](const char *field) { return line.value(QString::fromLatin1(field)).toDouble(); };
    line.setValue(QStringLiteral("djbh"), number);
    const double pdsl = RoundQuantity(number_of("pdsl"));
    line.setValue(QStringLiteral("pdsl"), pdsl);
    if (pdsl < 0)
        return CountNegative;
    // sysl uses the rounded kcsl, though kcsl itself is not written back.
    line.setValue(QStringLiteral("sysl"), RoundQuantity(pdsl - RoundQuantity(number_of("kcsl"))));
    const double dj = RoundPrice(number_of("dj"));
    line.setValue(QStringLiteral("dj"), dj);
    if (dj < 0)
        return PriceNegative;
    const double kcje = LineAmount(number_of("kcsl"), dj);
    const double pdje = LineAmount(pdsl, dj);
    line.setValue(QStringLiteral("qcje"), LineAmount(number_of("qcsl"), dj));
    line.setValue(QStringLiteral("kcje"), kcje);
    line.setValue(QStringLiteral("pdje"), pdje);
    // syje is taken from the two amounts as stored, so it is the difference of the rounded
    // amounts.
    line.setValue(QStringLiteral("syje"), RoundAmount(pdje - kcje));
    return QString();
}

double CountedTotal(const DataSet &sheet)
{
    const int pdje = sheet.fieldIndex(QStringLiteral("pdje"));
    double sum = 0;
    // A missing pdje field or an empty sheet skips the loop and gives 0.
    for (int row = 0; pdje >= 0 && row < sheet.recordCount(); ++row)
        sum += sheet.valueAt(row, pdje).toDouble();
    return RoundAmount(sum);
}

bool HasGoods(const DataSet &sheet, const QString &spbh)
{
    const int field = sheet.fieldIndex(QStringLiteral("spbh"));
    // Codes compare without letter case; a sheet with no spbh field never matches.
    for (int row = 0; field >= 0 && row < sheet.recordCount(); ++row)
        if (sheet.valueAt(row, field).toString().compare(spbh, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace StocktakingSheet
