/*
 * Builds the goods tables that the goods windows share: the eight goods numbers with their
 * rounding kind, the grid columns for goods and price rows, the SQL for price rows and for stock
 * per warehouse, and the goods delete. Two static PriceSide values hold every table, field, label
 * and message that differs between customer and supplier prices. PriceListSql, LoadPriceList and
 * PriceColumns read only from a PriceSide, so one body of code serves both sides. The lookup lists
 * are function-local statics, built on the first call and then shared by reference.
 */
#include "partners_goods/GoodsRecords.h"


#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "reference/DialogParts.h"

const QVector<GoodsNumber> &GoodsNumbers()
{
    // The two stock limits come first and are the only entries with quantity true; the six prices
    // follow with false.
    static const QVector<GoodsNumber> numbers{
        {QStringLiteral("spkcxx"), QStringLiteral("库存下限"), true},
        {QStringLiteral("spkcsx"), QStringLiteral("库存上限"), true},
        {QStringLiteral("spcbj"), QStringLiteral("成本价"), false},
        {QStringLiteral("spjj"), QStringLiteral("进价"), false},
        {QStringLiteral("spbj"), QStringLiteral("报价"), false},
        {QStringLiteral("spzdbj"), QStringLiteral("最低报价"), false},
        {QStringLiteral("sppfj"), QStringLiteral("批发价"), false},
        {QStringLiteral("spsj"), QStringLiteral("零售价"), false},
    };
    return numbers;
}

double RoundGoodsNumber(const GoodsNumber &number, double value)
{
    // The flag alone picks the rounding: spkcxx goes through RoundQuantity, while spjj or any
    // other price goes through RoundPrice.
    return number.quantity ? RoundQuantity(value) : RoundPrice(value);
}

namespace {
// The format defaults to a null QString, so a column built without one gets no display format set.
DBGridColumn Column(const QString &field, const QString &title, int width, const QString &format = QString())
{
    DBGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.displayFormat = format;
    return c;
}
} // namespace

QVector<DBGridColumn> GoodsColumns()
{
    // The masks are read on every call, so a column list built after the display settings change
    // uses the new masks.
    const QString quantity = DisplaySettings.QuantityFormat;
    const QString price = DisplaySettings.PriceFormat;
    DBGridColumn code = Column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 80);
    // In the goods grid the label and the row count both sit under the code column, unlike the
    // price grid, which splits them.
    code.footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    return {code,
            Column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 120),
            Column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 80),
            Column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 80),
            Column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 40),
            Column(QStringLiteral("spcbj"), QStringLiteral("成本价"), 60, price),
            Column(QStringLiteral("spjj"), QStringLiteral("进价"), 60, price),
            Column(QStringLiteral("spbj"), QStringLiteral("报价"), 60, price),
            Column(QStringLiteral("spzdbj"), QStringLiteral("最低报价"), 60, price),
            Column(QStringLiteral("sppfj"), QStringLiteral("批发价"), 60, price),
            Column(QStringLiteral("spsj"), QStringLiteral("零售价"), 60, price),
            Column(QStringLiteral("spkcxx"), QStringLiteral("库存下限"), 60, quantity),
            Column(QStringLiteral("spkcsx"), QStringLiteral("库存上限"), 60, quantity),
            Column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100),
            Column(QStringLiteral("spty"), QStringLiteral("停用"), 40),
            Column(QStringLiteral("spbz"), QStringLiteral("备注"), 150)};
}

// ---------------------------------------------------------------- price lists

const PriceSide &CustomerPrices()
{
    // The immediately invoked lambda fills the static once. The save and pending messages are the
    // GoodsMsg constants themselves, so the price side and the goods dialogs show the same texts.
    static const PriceSide side = [] {
        PriceSide s;
        s.customer = true;
        s.table = QStringLiteral("sp_sp_khb");
        s.partnerField = QStringLiteral("khbh");
        s.nameField = QStringLiteral("khmc");
        s.partNoField = QStringLiteral("khlh");
        s.caption = QStringLiteral("客户--商品关联");
        s.codeLabel = QStringLiteral("客户编号");
        s.nameLabel = QStringLiteral("客户名称");
        s.partNoLabel = QStringLiteral("客户料号");
        s.msgCodeEmpty = QStringLiteral("客户编号不能为空!");
        s.msgCodeUnknown = QStringLiteral("客户信息中没有这个客户编号!");
        s.msgDeactivated = QStringLiteral("这个客户编号已经被停用,不能再用!");
        s.msgAlreadyListed = QStringLiteral("此客户已经与这个商品关联过了,是否还要关联?");
        s.msgLoadFailed = QStringLiteral("加载客户--商品关联时出现错误!");
        s.msgSaveFailed = GoodsMsg::CustomerSaveFailed;
        s.msgPending = GoodsMsg::CustomerTabPending;
        return s;
    }();
    return side;
}

const PriceSide &SupplierPrices()
{
    // The same shape as the customer side, with only the values changed; a field added to
    // PriceSide must be set in both lambdas.
    static const PriceSide side = [] {
        PriceSide s;
        s.customer = false;
        s.table = QStringLiteral("sp_sp_gysb");
        s.partnerField = QStringLiteral("gysbh");
        s.nameField = QStringLiteral("gysmc");
        s.partNoField = QStringLiteral("gyslh");
        s.caption = QStringLiteral("供应商--商品关联");
        s.codeLabel = QStringLiteral("供应商编号");
        s.nameLabel = QStringLiteral("供应商名称");
        s.partNoLabel = QStringLiteral("供应商料号");
        s.msgCodeEmpty = QStringLiteral("供应商编号不能为空!");
        s.msgCodeUnknown = QStringLiteral("供应商信息中没有这个供应商编号!");
        s.msgDeactivated = QStringLiteral("这个供应商编号已经被停用,不能再用!");
        s.msgAlreadyListed = QStringLiteral("此供应商已经与这个商品关联过了,是否还要关联?");
        s.msgLoadFailed = QStringLiteral("加载供应商--商品关联时出现错误!");
        s.msgSaveFailed = GoodsMsg::SupplierSaveFailed;
        s.msgPending = GoodsMsg::SupplierTabPending;
        return s;
    }();
    return side;
}

QString PriceListSql(const PriceSide &side)
{
    // %3 appears twice, as the join column and the sort column. For the customer side this gives
    // "select a.*, b.wldwmc as khmc from sp_sp_khb as a left join sp_wldwb as b on a.khbh =
    // b.wldwbh where a.spbh = ? order by a.khbh". The left join keeps a price row even when no
    // partner matches, and its name is then null.
    return QStringLiteral("select a.*, b.wldwmc as %1 from %2 as a left join sp_wldwb as b on a.%3 = b.wldwbh "
                          "where a.spbh = ? order by a.%3")
        .arg(side.nameField, side.table, side.partnerField);
}

bool LoadPriceList(DataSet *query, const PriceSide &side, const QString &goodsCode, QString *error)
{
    // The query is closed before its statement and parameters are replaced. The update table is
    // the price table keyed by id, so the joined name column is only read and never written.
    query->close();
    query->setSql(PriceListSql(side));
    query->setParams({goodsCode});
    query->setUpdateTable(side.table, {QStringLiteral("id")}, QStringLiteral("id"));
    return query->open(error);
}

QVector<DBGridColumn> PriceColumns(const PriceSide &side)
{
    // The label goes under the code column and the count under the name column, one footer each.
    DBGridColumn code = Column(side.partnerField, side.codeLabel, 80);
    code.footers = {DBGridFooter::label(QStringLiteral("记录数"))};
    DBGridColumn name = Column(side.nameField, side.nameLabel, 140);
    name.footers = {DBGridFooter::count()};
    return {code, name, Column(QStringLiteral("spdj"), QStringLiteral("单价"), 70, DisplaySettings.PriceFormat),
            Column(side.partNoField, side.partNoLabel, 90), Column(QStringLiteral("bz"), QStringLiteral("备注"), 150)};
}

// ---------------------------------------------------------------- stock

QString GoodsStockSql()
{
    // The join starts from the warehouse table, so every warehouse gives a row; kcsl is null where
    // sp_spkcb has no row for this goods item.
    return QStringLiteral("select a.ckmc, b.kcsl from sp_ckb as a left join "
                          "(select ckbh, kcsl from sp_spkcb where spbh = ?) as b on a.ckbh = b.ckbh "
                          "order by b.kcsl desc");
}

// ---------------------------------------------------------------- delete

bool DeleteCurrentGoods(DataSet *goods)
{
    // Only the supplier-price and customer-price deletes go to DeleteHostRow with the host row;
    // each takes the goods code at its one placeholder, and stock rows in sp_spkcb are not among
    // them.
    return DeleteHostRow(goods, {QStringLiteral("delete from sp_sp_gysb where spbh = ?"),
                                 QStringLiteral("delete from sp_sp_khb where spbh = ?")});
}
