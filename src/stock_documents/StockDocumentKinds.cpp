#include "stock_documents/StockDocumentKinds.h"

#include "documents/KindDefinition.h"
#include "documents/StandardHeaderBlocks.h"
#include "stock_documents/AdjustmentKinds.h"
#include "stock_documents/BorrowingKinds.h"
#include "stock_documents/BorrowingReports.h"
#include "stock_documents/OtherStockDocuments.h"
#include "stock_documents/OtherStockReports.h"
#include "stock_documents/RequisitionKinds.h"
#include "stock_documents/StockMoveReports.h"
#include "stock_documents/StocktakingKind.h"
#include "stock_documents/TransferKind.h"

namespace {

using C = PopupCommand;
namespace B = StandardHeaderBlock;

// Code, name, number series, rights prefix, the menu handlers of the list
// and its two reports, and the import template in the folder "excel".
struct Identity {
    const char *code, *name, *series, *prefix, *handlers, *importTemplate;
};

KindDefinition StockKind(const Identity &id, const char *dateCaption)
{
    KindDefinition s = NewKindDefinition(id.code, id.name, id.series, id.prefix, id.handlers);
    s.dateCaption = QString::fromUtf8(dateCaption);
    s.approveCaption = QStringLiteral("审核&S");
    s.lineShape = LineShape::Priced;
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz"});
    s.importTemplate = QString::fromUtf8(id.importTemplate);
    return s;
}

void GoodsPickers(KindDefinition &s, int add, PickerCodes stock)
{
    SetGoodsPickers(s, add);
    s.stockPicker = stock;
}

void Prices(KindDefinition &s, bool purchase)
{
    s.defaultPriceCode = purchase ? QStringLiteral("2") : QStringLiteral("6");
    s.fallbackPriceField = purchase ? QStringLiteral("spjj") : QStringLiteral("spsj");
}

// Issues to a requesting department and their returns: unpriced lines.
KindDefinition DepartmentIssue(const Identity &id, const char *dateCaption, const char *departmentCaption,
                               bool statesFirst, StockDirection direction, int add, PickerCodes stock)
{
    KindDefinition s = StockKind(id, dateCaption);
    s.approveCaption = QStringLiteral("审核&W");
    SetOneWarehouse(s, direction);
    GoodsPickers(s, add, stock);
    s.lineShape = LineShape::Unpriced;
    s.lineFields = GoodsLineFields({"sl", "bz"});
    s.entrySettingItems = {"jbr", "ckmc", "sqbm"};
    s.popup = {{"N1", C::Stock}};
    s.departmentCaption = QString::fromUtf8(departmentCaption);
    s.searchCriteria = [statesFirst](const KindDefinition &definition) {
        return RequisitionSearchCriteria(definition, statesFirst);
    };
    CompleteRequisitionKind(s);
    return s;
}

// Goods to or from any partner, with both partner-goods pickers under the
// same codes.
KindDefinition PartnerStock(const Identity &id, const char *dateCaption, StockDirection direction, bool purchasePrices,
                          int add, PickerCodes stock, PickerCodes partnerGoods)
{
    KindDefinition s = StockKind(id, dateCaption);
    SetOneWarehouse(s, direction);
    GoodsPickers(s, add, stock);
    Prices(s, purchasePrices);
    s.partnerRole = PartnerRole::Any;
    s.supplierGoodsPicker = partnerGoods;
    s.customerGoodsPicker = partnerGoods;
    s.popup = {{"N1", C::Stock}, {"MenuItem2", C::SupplierGoods}, {"MenuItem3", C::CustomerGoods}};
    return s;
}

// Borrowing and gifts: a partner and a tax rate, approved with "审核&W";
// the popup 客户--商品关联, 供应商--商品关联, 商品库存信息; header blocks date
// and staff, warehouse, number, partner with contact, tax rate, remark; their
// own search (BorrowingKinds.h).
KindDefinition Borrowing(const Identity &id, const char *dateCaption, StockDirection direction, bool purchasePrices,
                       int add, PickerCodes stock, PickerCodes partnerGoods)
{
    KindDefinition s = PartnerStock(id, dateCaption, direction, purchasePrices, add, stock, partnerGoods);
    s.approveCaption = QStringLiteral("审核&W");
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "dj"};
    s.popup = {{"MenuItem3", C::CustomerGoods}, {"MenuItem2", C::SupplierGoods}, {"N1", C::Stock}};
    s.searchCriteria = BorrowingSearchCriteria;
    s.blocks = {B::DateAndStaff(), B::Warehouse(), B::Number(), B::Partner(), B::TaxAndSettlement(), B::Remark()};
    s.listShape.headerWidths = {{QStringLiteral("ckmc"), 80}};
    s.reports = BorrowingReportDefinition;
    s.windows.built = true;
    return s;
}

// Other receipts and issues: a partner with tax and settlement and the
// partner's own number (往来单位单号), no due date and no source documents.
KindDefinition OtherStock(const Identity &id, const char *dateCaption, StockDirection direction, bool purchasePrices,
                        int add, PickerCodes stock, PickerCodes partnerGoods)
{
    KindDefinition s = PartnerStock(id, dateCaption, direction, purchasePrices, add, stock, partnerGoods);
    s.detailMenuNumber = 4;
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.popup = {{"MenuItem3", C::CustomerGoods}, {"MenuItem2", C::SupplierGoods}, {"N1", C::Stock}};
    // The partner's number stands before the document number.
    s.blocks = {B::DateAndStaff(), B::Warehouse(),        B::PartnerDocument(), B::Number(),
                B::Partner(),      B::TaxAndSettlement(), B::Remark()};
    s.search = {.offered = true, .partnerDocNo = true, .warehouse = true};
    // The printed partner block has objects of its own.
    s.printFields = {{"Memo99", "wldwdh"}, {"Memo29", "wldwbh"}, {"Memo33", "wldwmc"}, {"Memo36", "dh"},
                     {"Memo38", "cz"},     {"Memo47", "dz"},     {"Memo42", "lxr_xm"}, {"Memo43", "lxr_bm"},
                     {"Memo46", "lxr_lxdh"}};
    s.reports = OtherStockReport;
    s.windows.settings = [code = s.code](QWidget *opener) -> QDialog * {
        return new OtherStockSettingsDialog(code, opener);
    };
    s.windows.built = true;
    return s;
}

// Losses and surpluses: one warehouse, no partner.
KindDefinition Adjustment(const Identity &id, const char *dateCaption, StockDirection direction, int add,
                        PickerCodes stock)
{
    KindDefinition s = StockKind(id, dateCaption);
    SetOneWarehouse(s, direction);
    GoodsPickers(s, add, stock);
    Prices(s, true);
    s.entrySettingItems = {"jbr", "ckmc", "dj"};
    s.popup = {{"N1", C::Stock}};
    s.reports = StockMoveReport;
    StateAdjustmentWindows(s);
    return s;
}

KindDefinition OtherReceipt()
{
    KindDefinition s = OtherStock({"qtrk", "其它入库", "KR", "06b3", "N633 N636 N637", "其它入库单.xlsx"}, "入库日期",
                                StockDirection::StockIn, true, 87, {9, 10}, {43, 44});
    return s;
}

KindDefinition OtherIssue()
{
    KindDefinition s = OtherStock({"qtck", "其它出库", "KC", "06b4", "N638 N641 N642", "其它出库单.xlsx"}, "出库日期",
                                StockDirection::StockOut, false, 91, {11, 12}, {45, 46});
    return s;
}

KindDefinition Transfer()
{
    KindDefinition s = StockKind({"spdb", "商品调拨", "KB", "06a9", "N624 N625 N626", "商品调拨单.xlsx"}, "调拨日期");
    s.approval = ApprovalKind::WarehouseTransfer;
    // The out-warehouse box; the in-warehouse box sits beside it.
    s.warehouseBox = QStringLiteral("ComboBox1");
    s.warehouseCaption = QStringLiteral("出库仓库");
    GoodsPickers(s, 75, {3, 4});
    Prices(s, true);
    s.entrySettingItems = {"jbr", "ckck", "rkck", "dj"};
    // The default warehouses have no required box (the entry forms always
    // require both) and may not be the same.
    const QString warehouses = QStringLiteral("select ckmc from sp_ckb order by ckmc");
    OwnEntryItem in = OwnListItem("rkck", "入库仓库", {}, "ComboBox2", warehouses);
    in.differentFrom = QStringLiteral("ckck");
    in.sameMessage = QStringLiteral("入库仓库与出库仓库不能为相同的仓库!");
    s.ownEntryItems = {OwnListItem("ckck", "出库仓库", {}, "ComboBox1", warehouses), in};
    s.popup = {{"N1", C::Stock}};
    s.reports = StockMoveReport;
    StateTransferWindows(s);
    return s;
}

KindDefinition Loss()
{
    KindDefinition s = Adjustment({"spbs", "商品报损", "KS", "06b1", "N627 N628 N629", "商品报损单.xlsx"}, "报损日期",
                                StockDirection::StockOut, 79, {5, 6});
    return s;
}

KindDefinition Overflow()
{
    KindDefinition s = Adjustment({"spby", "商品报溢", "KY", "06b2", "N630 N631 N632", "商品报溢单.xlsx"}, "报溢日期",
                                StockDirection::StockIn, 83, {7, 8});
    return s;
}

KindDefinition Stocktaking()
{
    KindDefinition s = StockKind({"sppd", "商品盘点", "KP", "06b5", "N643 N644 N645", "商品盘点单.xlsx"}, "盘点日期");
    s.approval = ApprovalKind::StocktakingReplace;
    s.warehouseCaption = QStringLiteral("盘点仓库");
    GoodsPickers(s, 95, {});
    s.lineShape = LineShape::Count;
    s.defaultPriceCode = QStringLiteral("2");
    s.fallbackPriceField = QStringLiteral("spcbj");
    s.lineFields = GoodsLineFields({"qcsl", "kcsl", "pdsl", "sysl", "bz", "dj", "qcje", "kcje", "pdje", "syje"});
    s.entrySettingItems = {"jbr", "dj"};
    StateStocktakingWindows(s);
    return s;
}

} // namespace

void RegisterStockDocumentKinds()
{
    using D = StockDirection;
    const KindDefinition definitions[] = {
        DepartmentIssue({"lyd", "领用单", "KL", "06a1", "N600 N601 N602", "领用单.xlsx"}, "领用日期", "领用部门", true,
                        D::StockOut, 43, {37, 38}),
        DepartmentIssue({"lyghd", "领用归还单", "KT", "06a2", "N603 N604 N605", "领用归还单.xlsx"}, "归还日期",
                        "归还部门", false, D::StockIn, 47, {39, 40}),
        Borrowing({"jrd", "借入单", "KJ", "06a3", "N606 N607 N608", "借入单.xlsx"}, "借入日期", D::StockIn,
                           true, 51, {25, 26}, {31, 32}),
        Borrowing({"jrghd", "借入归还单", "KK", "06a4", "N609 N610 N611", "借入归还单.xlsx"}, "归还日期",
                           D::StockOut, true, 55, {31, 32}, {33, 34}),
        Borrowing({"jcd", "借出单", "KD", "06a5", "N612 N613 N614", "借出单.xlsx"}, "借出日期", D::StockOut,
                           false, 59, {33, 34}, {35, 36}),
        Borrowing({"jcghd", "借出归还单", "KE", "06a6", "N615 N616 N617", "借出归还单.xlsx"}, "归还日期",
                           D::StockIn, false, 63, {27, 28}, {37, 38}),
        Borrowing({"hzd", "获赠单", "KH", "06a7", "N618 N619 N620", "获赠单.xlsx"}, "获赠日期", D::StockIn, true, 67,
             {29, 30}, {39, 40}),
        Borrowing({"zsd", "赠送单", "KZ", "06a8", "N621 N622 N623", "赠送单.xlsx"}, "赠送日期", D::StockOut, false, 71,
             {35, 36}, {41, 42}),
        Transfer(),
        Loss(),
        Overflow(),
        OtherReceipt(),
        OtherIssue(),
        Stocktaking(),
    };
    for (const KindDefinition &definition : definitions)
        RegisterKindDefinition(definition);
}
