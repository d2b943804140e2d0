// The stock documents: issues to departments and their returns (lyd,
// lyghd), borrowing in and out with their returns (jrd, jrghd, jcd, jcghd),
// gifts received and given (hzd, zsd), transfers (spdb), losses and
// surpluses (spbs, spby), other receipts and issues (qtrk, qtck) and
// stocktaking (sppd).
#include "engine/kinds/KindCatalogue.h"

namespace {

// Code, name, number series, rights prefix, the menu handlers of the list
// and its two reports, and the import template in the folder "excel".
struct StockIdentity {
    const char *code, *name, *series, *prefix, *handlers, *importTemplate;
};

KindData StockKindOf(const StockIdentity &id, const char *dateCaption)
{
    KindData s = NewKindData(id.code, id.name, id.series, id.prefix, id.handlers);
    s.dateCaption = QString::fromUtf8(dateCaption);
    s.approveCaption = QStringLiteral("审核&S");
    s.lineShape = LineShape::Priced;
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz"});
    s.importTemplate = QString::fromUtf8(id.importTemplate);
    return s;
}

void StockGoodsPickers(KindData &s, int add, PickerCodes stock)
{
    SetGoodsPickers(s, add);
    s.stockPicker = stock;
}

void StockPrices(KindData &s, bool purchase)
{
    s.defaultPriceCode = purchase ? QStringLiteral("2") : QStringLiteral("6");
    s.fallbackPriceField = purchase ? QStringLiteral("spjj") : QStringLiteral("spsj");
}

// Issues to a requesting department and their returns: unpriced lines; the
// list shows the department where others show the partner, and 数量 before
// 单位.
KindData DepartmentIssueData(const StockIdentity &id, const char *dateCaption, const char *departmentCaption,
                             StockDirection direction, int add, PickerCodes stock)
{
    KindData s = StockKindOf(id, dateCaption);
    s.approveCaption = QStringLiteral("审核&W");
    SetOneWarehouse(s, direction);
    StockGoodsPickers(s, add, stock);
    s.lineShape = LineShape::Unpriced;
    s.lineFields = GoodsLineFields({"sl", "bz"});
    s.entrySettingItems = {"jbr", "ckmc", "sqbm"};
    s.popup = {{"N1", PopupCommand::Stock}};
    s.departmentCaption = QString::fromUtf8(departmentCaption);
    s.listColumns = {{"djbh", 88}, {"kdrq", 70},  {"ckmc", 80},  {"bmmc", 60},  {"sfsh", 40},
                     {"shrxm", 50}, {"sfzf", 40},  {"zfrxm", 50}, {"jbrxm", 50}, {"czyxm", 50},
                     {"czrq", 110}, {"shrq", 110}, {"zfrq", 110}, {"bz", 150}};
    // The department stands where the partner's number stands on other prints.
    s.printFields = {{"Memo29", "bmmc"}, {"Memo450", "ckmc"}};
    s.listShape.quantityBeforeUnit = true;
    return s;
}

// Goods to or from any partner, with both partner-goods pickers under the
// same codes.
KindData PartnerStockData(const StockIdentity &id, const char *dateCaption, StockDirection direction,
                          bool purchasePrices, int add, PickerCodes stock, PickerCodes partnerGoods)
{
    KindData s = StockKindOf(id, dateCaption);
    SetOneWarehouse(s, direction);
    StockGoodsPickers(s, add, stock);
    StockPrices(s, purchasePrices);
    s.partnerRole = PartnerRole::Any;
    s.supplierGoodsPicker = partnerGoods;
    s.customerGoodsPicker = partnerGoods;
    return s;
}

// Borrowing and gifts: a partner and a tax rate, approved with "审核&W";
// the popup 客户--商品关联, 供应商--商品关联, 商品库存信息.
KindData BorrowingData(const StockIdentity &id, const char *dateCaption, StockDirection direction,
                       bool purchasePrices, int add, PickerCodes stock, PickerCodes partnerGoods)
{
    KindData s = PartnerStockData(id, dateCaption, direction, purchasePrices, add, stock, partnerGoods);
    s.approveCaption = QStringLiteral("审核&W");
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "dj"};
    s.popup = {{"MenuItem3", PopupCommand::CustomerGoods},
               {"MenuItem2", PopupCommand::SupplierGoods},
               {"N1", PopupCommand::Stock}};
    s.listShape.headerWidths = {{QStringLiteral("ckmc"), 80}};
    return s;
}

// Other receipts and issues: a partner with tax and settlement and the
// partner's own number (往来单位单号), no due date and no source documents.
KindData OtherStockData(const StockIdentity &id, const char *dateCaption, StockDirection direction,
                        bool purchasePrices, int add, PickerCodes stock, PickerCodes partnerGoods)
{
    KindData s = PartnerStockData(id, dateCaption, direction, purchasePrices, add, stock, partnerGoods);
    s.detailMenuNumber = 4;
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.popup = {{"MenuItem3", PopupCommand::CustomerGoods},
               {"MenuItem2", PopupCommand::SupplierGoods},
               {"N1", PopupCommand::Stock}};
    s.search = {.offered = true, .partnerDocNo = true, .warehouse = true};
    // The printed partner block has objects of its own.
    s.printFields = {{"Memo99", "wldwdh"}, {"Memo29", "wldwbh"}, {"Memo33", "wldwmc"}, {"Memo36", "dh"},
                     {"Memo38", "cz"},     {"Memo47", "dz"},     {"Memo42", "lxr_xm"}, {"Memo43", "lxr_bm"},
                     {"Memo46", "lxr_lxdh"}};
    return s;
}

// Losses and surpluses: one warehouse, no partner; the warehouse is printed
// under an object of its own.
KindData AdjustmentData(const StockIdentity &id, const char *dateCaption, StockDirection direction, int add,
                        PickerCodes stock)
{
    KindData s = StockKindOf(id, dateCaption);
    SetOneWarehouse(s, direction);
    StockGoodsPickers(s, add, stock);
    StockPrices(s, true);
    s.entrySettingItems = {"jbr", "ckmc", "dj"};
    s.popup = {{"N1", PopupCommand::Stock}};
    s.printFields = {{QStringLiteral("Memo450"), QStringLiteral("ckmc")}};
    return s;
}

KindData TransferData()
{
    KindData s = StockKindOf({"spdb", "商品调拨", "KB", "06a9", "N624 N625 N626", "商品调拨单.xlsx"}, "调拨日期");
    s.approval = ApprovalKind::WarehouseTransfer;
    // The out-warehouse box; the in-warehouse box sits beside it.
    s.warehouseBox = QStringLiteral("ComboBox1");
    s.warehouseCaption = QStringLiteral("出库仓库");
    StockGoodsPickers(s, 75, {3, 4});
    StockPrices(s, true);
    s.entrySettingItems = {"jbr", "ckck", "rkck", "dj"};
    // The default warehouses have no required box (the entry forms always
    // require both) and may not be the same.
    const QString warehouses = QStringLiteral("select ckmc from sp_ckb order by ckmc");
    OwnEntryItem in = OwnListItem("rkck", "入库仓库", {}, "ComboBox2", warehouses);
    in.differentFrom = QStringLiteral("ckck");
    in.sameMessage = QStringLiteral("入库仓库与出库仓库不能为相同的仓库!");
    s.ownEntryItems = {OwnListItem("ckck", "出库仓库", {}, "ComboBox1", warehouses), in};
    s.popup = {{"N1", PopupCommand::Stock}};
    return s;
}

KindData StocktakingData()
{
    KindData s = StockKindOf({"sppd", "商品盘点", "KP", "06b5", "N643 N644 N645", "商品盘点单.xlsx"}, "盘点日期");
    s.approval = ApprovalKind::StocktakingReplace;
    s.warehouseCaption = QStringLiteral("盘点仓库");
    StockGoodsPickers(s, 95, {});
    s.lineShape = LineShape::Count;
    s.defaultPriceCode = QStringLiteral("2");
    s.fallbackPriceField = QStringLiteral("spcbj");
    s.lineFields = GoodsLineFields({"qcsl", "kcsl", "pdsl", "sysl", "bz", "dj", "qcje", "kcje", "pdje", "syje"});
    s.entrySettingItems = {"jbr", "dj"};
    return s;
}

} // namespace

QVector<KindData> StockKindData()
{
    using D = StockDirection;
    return {
        DepartmentIssueData({"lyd", "领用单", "KL", "06a1", "N600 N601 N602", "领用单.xlsx"}, "领用日期", "领用部门",
                            D::StockOut, 43, {37, 38}),
        DepartmentIssueData({"lyghd", "领用归还单", "KT", "06a2", "N603 N604 N605", "领用归还单.xlsx"}, "归还日期",
                            "归还部门", D::StockIn, 47, {39, 40}),
        BorrowingData({"jrd", "借入单", "KJ", "06a3", "N606 N607 N608", "借入单.xlsx"}, "借入日期", D::StockIn, true,
                      51, {25, 26}, {31, 32}),
        BorrowingData({"jrghd", "借入归还单", "KK", "06a4", "N609 N610 N611", "借入归还单.xlsx"}, "归还日期",
                      D::StockOut, true, 55, {31, 32}, {33, 34}),
        BorrowingData({"jcd", "借出单", "KD", "06a5", "N612 N613 N614", "借出单.xlsx"}, "借出日期", D::StockOut,
                      false, 59, {33, 34}, {35, 36}),
        BorrowingData({"jcghd", "借出归还单", "KE", "06a6", "N615 N616 N617", "借出归还单.xlsx"}, "归还日期",
                      D::StockIn, false, 63, {27, 28}, {37, 38}),
        BorrowingData({"hzd", "获赠单", "KH", "06a7", "N618 N619 N620", "获赠单.xlsx"}, "获赠日期", D::StockIn, true,
                      67, {29, 30}, {39, 40}),
        BorrowingData({"zsd", "赠送单", "KZ", "06a8", "N621 N622 N623", "赠送单.xlsx"}, "赠送日期", D::StockOut,
                      false, 71, {35, 36}, {41, 42}),
        TransferData(),
        AdjustmentData({"spbs", "商品报损", "KS", "06b1", "N627 N628 N629", "商品报损单.xlsx"}, "报损日期",
                       D::StockOut, 79, {5, 6}),
        AdjustmentData({"spby", "商品报溢", "KY", "06b2", "N630 N631 N632", "商品报溢单.xlsx"}, "报溢日期",
                       D::StockIn, 83, {7, 8}),
        OtherStockData({"qtrk", "其它入库", "KR", "06b3", "N633 N636 N637", "其它入库单.xlsx"}, "入库日期",
                       D::StockIn, true, 87, {9, 10}, {43, 44}),
        OtherStockData({"qtck", "其它出库", "KC", "06b4", "N638 N641 N642", "其它出库单.xlsx"}, "出库日期",
                       D::StockOut, false, 91, {11, 12}, {45, 46}),
        StocktakingData(),
    };
}
