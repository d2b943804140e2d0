#pragma once
// The count sheet of a stocktaking (商品盘点): one line per goods of the
// counted warehouse, with the stock row's opening quantity qcsl and book
// quantity kcsl as they stood when the sheet was loaded, the counted
// quantity pdsl, the difference sysl = pdsl - kcsl, the unit price dj and
// the four amounts qcje, kcje, pdje, syje (quantity × dj; syje = pdje -
// kcje). The entry and edit dialogs hold it in their line dataset; these
// are its rules, apart from any window.
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/db/DataSet.h"

namespace StocktakingSheet {

inline const QString DuplicateGoods = QStringLiteral("商品盘点中已经添加了这个商品编号!");
inline const QString CountNegative = QStringLiteral("必须为不能小于零的小数类型的盘点数量!");
inline const QString PriceNegative = QStringLiteral("必须为不能小于零的小数类型的单价!");
// "商品编号" + spbh + "的盘点数量不能为负数,请将盘点数量为负数的清零后再保存!"
QString NegativeCountAtSave(const QString &spbh);
// "仓库" + name + "中没有任何数据,是否真的要保存?"
QString EmptySheetQuestion(const QString &warehouseName);

// The quantity and amount fields of a count line.
const QStringList &QuantityFields(); // qcsl kcsl pdsl sysl
const QStringList &AmountFields();   // qcje kcje pdje syje

// The fields of the count sheet: djbh, spbh, kcsl, qcsl, pdsl, sysl, bz,
// spmc, spgg, spdwmc, sptxm, spflbh, spflmc, dj, qcje, kcje, pdje, syje;
// texts 100 wide, spflbh and bz 250.
QVector<DataSet::Field> CountSheetFields();

// The goods price column a price source code names for the count sheet:
// "1".."6" their column, "7" none (the price is 0), anything else the
// fallback column.
QString PriceColumn(const QString &priceSourceCode, const QString &fallbackColumn);

// Replaces every line of `sheet` by the stock rows of the warehouse named
// `warehouseName` (its sp_ckb name), goods code order. Each line: spbh,
// kcsl and qcsl of the row; pdsl = kcsl, or 0 when kcsl is below 0; sysl =
// pdsl - kcsl; dj the goods price of the price source; kcje = kcsl × dj,
// pdje = pdsl × dj, syje = pdje - kcje, qcje = qcsl × dj, unrounded; the goods
// texts from the goods record; djbh and bz empty. A row whose goods no
// longer exist loads with empty goods texts and price 0. Goods without a
// stock row in the warehouse are not loaded. False (with the database's
// text in error) when the rows cannot be read; the sheet is then unchanged.
bool LoadCountSheet(DataSet *sheet, const QString &warehouseName, const QString &priceSourceCode,
                    const QString &fallbackPriceColumn, QString *error = nullptr);

// The opening and book quantities of goods spbh in the warehouse named
// `warehouseName` as its stock row holds them now. False when the goods has
// no row there (both 0) or the row cannot be read (ok false).
bool StockRowBook(const QString &spbh, const QString &warehouseName, double *kcsl, double *qcsl,
                  bool *ok = nullptr);

// The line check and arithmetic, run on the line being posted (appended or
// edited): djbh := number; pdsl rounded to the quantity setting (empty: 0),
// refused below 0 (CountNegative); sysl := round(pdsl - round(kcsl)); dj
// rounded to the price setting (empty: 0), refused below 0 (PriceNegative);
// qcje, kcje, pdje := round(round(quantity) × round(dj)) by the amount
// setting; syje := round(pdje - kcje). Returns the refusal, or an empty text.
QString RecalculateCountLine(DataSet &line, const QString &number);

// The counted total of the sheet: the sum of pdje as held, rounded by the
// amount setting (the header's ze and the capitals of the print).
double CountedTotal(const DataSet &sheet);

// Whether the sheet holds a line of goods spbh (letter case ignored).
bool HasGoods(const DataSet &sheet, const QString &spbh);

} // namespace StocktakingSheet
