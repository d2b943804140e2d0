// The purchase kinds: requisitions (cgsq), orders (cgdd), receipts (cgzh),
// returns (cgth) and exchanges (cghh).
#include "engine/kinds/KindCatalogue.h"

namespace {

// Approval only sets the status here, and there is no SetOneWarehouse call, so the requisition has
// neither a warehouse nor a stock direction.
KindData PurchaseRequisitionData()
{
    KindData s = NewPartnerKindData("cgsq", "采购申请", "CS", "04a1", "N400 N401 N402", PartnerRole::Supplier);
    s.approval = ApprovalKind::StatusOnly;
    SetGoodsPickers(s, 1);
    s.stockAlarmPicker = {1, 2};
    s.supplierGoodsPicker = {10, 11};
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz"});
    s.entrySettingItems = {"jbr", "sqbm", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("采购申请单.xlsx");
    s.hasSfone = true;
    s.dateCaption = QStringLiteral("申请日期");
    s.popup = {{"MenuItem2", PopupCommand::SupplierGoods}, {"N1", PopupCommand::StockAlarm}};
    // Designated initialisers: every search option not named keeps its default, so only offered
    // and department searches are switched on.
    s.search = {.offered = true, .department = true};
    // The requisition alone prints the department: Memo29 is filled from bmmc.
    s.printFields = {{"Memo29", "bmmc"}};
    return s;
}

KindData PurchaseOrderData()
{
    KindData s = NewPartnerKindData("cgdd", "采购订单", "CD", "04a2", "N403 N404 N405", PartnerRole::Supplier);
    s.approval = ApprovalKind::StatusOnly;
    SetGoodsPickers(s, 11);
    s.stockAlarmPicker = {3, 4};
    s.supplierGoodsPicker = {12, 13};
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "sqdh"});
    // The link field sqdh is the one that the route below names, and N2 is the same menu item the
    // popup binds to Source.
    s.links = {{"sqdh", "申请单号"}};
    s.entrySettingItems = {"jbr", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("采购订单.xlsx");
    s.hasSfone = true;
    s.dateCaption = QStringLiteral("订单日期");
    // Orders take lines only from requisitions, marking sfone on the requisition taken.
    s.routes = {{"cgsq", "sqdh", "sfone", "N2", "采购申请", {1, 2}, "CGSQGL"}};
    s.popup = {{"N2", PopupCommand::Source},
               {"MenuItem2", PopupCommand::SupplierGoods},
               {"N1", PopupCommand::StockAlarm}};
    s.search = {.offered = true, .dueDate = true};
    return s;
}

KindData PurchaseReceiptData()
{
    KindData s = NewPartnerKindData("cgzh", "采购进货", "CJ", "04a3", "N406 N407 N408", PartnerRole::Supplier);
    // The receipt is the only purchase kind that adds stock; ckmc in entrySettingItems goes with
    // its single warehouse.
    SetOneWarehouse(s, StockDirection::StockIn);
    SetGoodsPickers(s, 15);
    s.stockPicker = {13, 14};
    s.stockAlarmPicker = {5, 6};
    s.supplierGoodsPicker = {14, 15};
    s.latestPurchasePicker = {1, 2};
    // The line keeps both sqdh and dddh, so a requisition number carried on an order line survives
    // into the receipt, even though the route reads only orders.
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "sqdh", "dddh"});
    s.links = {{"sqdh", "申请单号"}, {"dddh", "订单单号"}};
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("采购进货单.xlsx");
    // Both flags are set because one receipt may feed one return (sfone) and one exchange (sftwo).
    s.hasSfone = true;
    s.hasSftwo = true;
    s.dateCaption = QStringLiteral("进货日期");
    s.routes = {{"cgdd", "dddh", "sfone", "N1", "采购订单", {1, 2}, "CGDDGL"}};
    s.popup = {{"N1", PopupCommand::Source},
               {"MenuItem2", PopupCommand::SupplierGoods},
               {"N3", PopupCommand::LatestPurchase},
               {"N2", PopupCommand::StockAlarm},
               {"MenuItem3", PopupCommand::Stock}};
    s.search = {.offered = true, .partnerDocNo = true, .warehouse = true, .dueDate = true};
    return s;
}

// Returns and exchanges take lines of purchase receipts; a receipt can be
// taken once into a return (sfone) and once into an exchange (sftwo), and
// only receipts of the document's own supplier (the routes' samePartner).
KindData PurchaseReceiptFollowerData(const char *code, const char *name, const char *series, const char *prefix,
                                     const char *handlers)
{
    KindData s = NewPartnerKindData(code, name, series, prefix, handlers, PartnerRole::Supplier);
    // Returns and exchanges both move stock out of their warehouse, the opposite of the receipt
    // they follow.
    SetOneWarehouse(s, StockDirection::StockOut);
    // zhdh is added after the receipt's own link fields, so a line keeps the requisition, order
    // and receipt numbers together.
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "sqdh", "dddh", "zhdh"});
    s.links = {{"sqdh", "申请单号"}, {"dddh", "订单单号"}, {"zhdh", "进货单号"}};
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.popup = {{"MenuItem3", PopupCommand::Source},
               {"MenuItem2", PopupCommand::SupplierGoods},
               {"N1", PopupCommand::Stock}};
    s.search = {.offered = true, .partnerDocNo = true, .warehouse = true};
    return s;
}

KindData PurchaseReturnData()
{
    // The return differs from the exchange only in its picker numbers, its template, its date
    // caption and its route flag.
    KindData s = PurchaseReceiptFollowerData("cgth", "采购退货", "CT", "04a4", "N409 N410 N411");
    SetGoodsPickers(s, 19);
    s.stockPicker = {19, 20};
    s.supplierGoodsPicker = {16, 17};
    s.importTemplate = QStringLiteral("采购退货单.xlsx");
    s.dateCaption = QStringLiteral("退货日期");
    // The route marks sfone on the receipt, so a receipt already taken into a return is not
    // offered again for a return, though it may still go into an exchange.
    s.routes = {{"cgzh", "zhdh", "sfone", "MenuItem3", "采购进货", {1, 2}, "CGZHGL", true}};
    return s;
}

KindData PurchaseExchangeData()
{
    KindData s = PurchaseReceiptFollowerData("cghh", "采购换货", "CH", "04a5", "N412 N413 N414");
    SetGoodsPickers(s, 23);
    s.stockPicker = {21, 22};
    s.supplierGoodsPicker = {18, 19};
    s.importTemplate = QStringLiteral("采购换货单.xlsx");
    s.dateCaption = QStringLiteral("换货日期");
    // The exchange marks sftwo on the receipt, independent of any return taken from it.
    s.routes = {{"cgzh", "zhdh", "sftwo", "MenuItem3", "采购进货", {7, 8}, "CGZHGL", true}};
    return s;
}

} // namespace

// This order, from requisition to exchange, is the registration order, and it sets the place of
// the purchase kinds at the head of AllKindData.
QVector<KindData> PurchaseKindData()
{
    return {PurchaseRequisitionData(), PurchaseOrderData(), PurchaseReceiptData(), PurchaseReturnData(),
            PurchaseExchangeData()};
}
