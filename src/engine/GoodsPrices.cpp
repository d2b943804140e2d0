/*
 * Turns a price source code into a goods price column, and reads a picked row's line price by it,
 * using the kind's fallback column for any code it does not know.
 */
#include "engine/GoodsPrices.h"

#include "platform/db/DataSet.h"

QString PriceSourceColumn(const QString &priceSourceCode)
{
    static const QString columns[] = {QStringLiteral("spcbj"),  QStringLiteral("spjj"),  QStringLiteral("spbj"),
                                      QStringLiteral("spzdbj"), QStringLiteral("sppfj"), QStringLiteral("spsj")};
    if (priceSourceCode.size() == 1) {
        // Code "3" gives n = 2, spbj. "0", "8" or any other single character falls outside 0..5
        // and gives empty.
        const int n = priceSourceCode.at(0).unicode() - '1';
        if (n >= 0 && n < 6)
            return columns[n];
    }
    return QString();
}

QVariant GoodsLinePrice(const DataSet &picked, const QString &priceSourceCode, const DocumentKind &kind)
{
    if (kind.lineShape == LineShape::Unpriced || kind.lineShape == LineShape::Settlement)
        return QVariant();
    if (priceSourceCode == QLatin1String("7"))
        return 0.0;
    QString column = PriceSourceColumn(priceSourceCode);
    if (column.isEmpty())
        column = kind.fallbackPriceField;
    return picked.value(column);
}
