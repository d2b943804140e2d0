#pragma once
// The price a new goods line takes from the goods record, by the price
// source code of the opening dialog (its PriceSourceCode):
// the goods pickers and the line import share it.
#include <QString>
#include <QVariant>

#include "common/DocumentKind.h"

class DataSet;

// The goods price column a PriceSourceCode names ("1" spcbj … "6" spsj);
// empty for "7" and for every other text.
QString PriceSourceColumn(const QString &priceSourceCode);

// The line price of the picked row: "1".."6" its column of that code, "7"
// 0, any other text (also an empty one; the comparison is on the exact
// text) the kind's fallback column. The value is taken as the row holds it,
// without rounding. Null for kinds without prices.
QVariant GoodsLinePrice(const DataSet &picked, const QString &priceSourceCode, const DocumentKind &kind);
