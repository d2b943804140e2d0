#pragma once
// Goods (sp_spb) with their customer prices (sp_sp_khb) and supplier prices
// (sp_sp_gysb): the messages, the eight numbers of a goods item, the grid
// columns, the price-list queries and the delete that the goods list window,
// the goods dialogs, the goods import and the goods picker share.
//
// Stored numbers: the two stock limits are rounded by QuantityFormat and the
// six prices (and a price row's spdj) by PriceFormat, as the display masks
// show them; every one of them is at least 0.
#include <QString>
#include <QVariantList>
#include <QVector>

#include "platform/grid/DataSetModel.h"

class DataSet;

namespace GoodsMsg {
inline const QString CustomerTabPending = QStringLiteral("客户--商品关联没有保存!");
inline const QString SupplierTabPending = QStringLiteral("供应商--商品关联没有保存!");
inline const QString CodeEmpty = QStringLiteral("商品编号不能为空!");
inline const QString CodeTaken = QStringLiteral("已经存在这个商品编号,请输入另外一个!");
inline const QString NameEmpty = QStringLiteral("商品名称不能为空!");
inline const QString UnitEmpty = QStringLiteral("单位不能为空!");
inline const QString UnitUnknown = QStringLiteral("没有这个单位,请从下拉框中选择!");
inline const QString CategoryUnknown = QStringLiteral("没有这个分类名称!");
inline const QString LowerAboveUpper = QStringLiteral("库存下限不能大于库存上限!");
inline const QString CodeDrawFailed = QStringLiteral("生成商品编号时出现错误!");
inline const QString SaveFailed = QStringLiteral("保存数据时出现错误!");
inline const QString CustomerSaveFailed = QStringLiteral("保存客户--商品关联时出现错误!");
inline const QString SupplierSaveFailed = QStringLiteral("保存供应商--商品关联时出现错误!");
inline const QString AddMore = QStringLiteral("还要添加数据吗?");
inline const QString NothingToEdit = QStringLiteral("没有要修改的数据!");
inline const QString NothingToDelete = QStringLiteral("没有要删除的数据!");
inline const QString AskDelete = QStringLiteral("真的要删除这条数据吗?");
inline const QString DeleteFailed = QStringLiteral("删除数据时出现错误!");
inline const QString SearchFailed = QStringLiteral("查询过程中出现错误!");
inline const QString PriceNotNumber = QStringLiteral("您输入的不是小数类型的单价!");
inline const QString PriceNegative = QStringLiteral("单价不能小于零!");

// "您输入的不是小数类型的库存下限!" and "库存下限不能小于零!" for a label.
inline QString NotNumber(const QString &label)
{
    return QStringLiteral("您输入的不是小数类型的") + label + QStringLiteral("!");
}
inline QString Negative(const QString &label)
{
    return label + QStringLiteral("不能小于零!");
}
} // namespace GoodsMsg

// The eight numbers of a goods item, in the order the dialogs check them.
struct GoodsNumber {
    QString field; // "spkcxx"
    QString label; // "库存下限"
    bool quantity; // a stock limit (QuantityFormat); otherwise a price (PriceFormat)
};
const QVector<GoodsNumber> &GoodsNumbers();
// The value as stored: rounded by the number's display mask.
double RoundGoodsNumber(const GoodsNumber &number, double value);

// The goods grid of the list window: code, name, model (规格), category,
// unit, the six prices, the limits, barcode, deactivated, remark; "记录数"
// and the row count under the code; numbers shown with the display masks.
QVector<DBGridColumn> GoodsColumns();

// ---------------------------------------------------------------- price lists

// What tells the customer prices from the supplier prices.
struct PriceSide {
    bool customer = true;
    QString table;        // "sp_sp_khb"
    QString partnerField; // "khbh"
    QString nameField;    // "khmc", the partner's name (never stored)
    QString partNoField;  // "khlh"
    QString caption;      // "客户--商品关联"
    QString codeLabel;    // "客户编号"
    QString nameLabel;    // "客户名称"
    QString partNoLabel;  // "客户料号"
    QString msgCodeEmpty;
    QString msgCodeUnknown;
    QString msgDeactivated;
    QString msgAlreadyListed;
    QString msgLoadFailed;
    QString msgSaveFailed;
    QString msgPending;
};
const PriceSide &CustomerPrices();
const PriceSide &SupplierPrices();

// The price rows of one goods item with the partner's name, ordered by the
// partner's code; the value bound is the goods code.
QString PriceListSql(const PriceSide &side);
// Reopens a query with the goods item's price rows (update table and key set
// to the price table and its id). False with the error when it fails.
bool LoadPriceList(DataSet *query, const PriceSide &side, const QString &goodsCode, QString *error = nullptr);
// The columns of a price grid: partner code and name, price (PriceFormat),
// part number and remark; "记录数" and the row count under the first two.
QVector<DBGridColumn> PriceColumns(const PriceSide &side);

// ---------------------------------------------------------------- stock

// Every warehouse with the goods item's quantity on hand (empty where it
// holds none), largest quantity first; the value bound is the goods code.
QString GoodsStockSql();

// ---------------------------------------------------------------- delete

// Deletes the current goods row of the query (its update table sp_spb) with
// its customer and supplier prices, in one transaction, and takes the row
// out of the query's rows. Stock rows and documents naming the goods are not
// looked at. False when anything failed: nothing is deleted then and the
// query shows what it showed.
bool DeleteCurrentGoods(DataSet *goods);
