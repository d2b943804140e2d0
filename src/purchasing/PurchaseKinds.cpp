#include "purchasing/PurchaseKinds.h"

#include "documents/DocumentFactories.h"
#include "documents/StandardHeaderBlocks.h"
#include "purchasing/PurchaseDocuments.h"
#include "purchasing/PurchaseReturnDocuments.h"
#include "purchasing/sp_cgddglselect.h"
#include "purchasing/sp_cgddhz.h"
#include "purchasing/sp_cgddmx.h"
#include "purchasing/sp_cgsqglselect.h"
#include "purchasing/sp_cgsqhz.h"
#include "purchasing/sp_cgsqmx.h"
#include "purchasing/sp_cgzhgl.h"
#include "purchasing/sp_cgzhgladd.h"
#include "purchasing/sp_cgzhglfind.h"
#include "purchasing/sp_cgzhglselect.h"
#include "purchasing/sp_cgzhglsz.h"
#include "purchasing/sp_cgzhglupdate.h"
#include "purchasing/sp_cgzhhz.h"
#include "purchasing/sp_cgzhhzfind.h"
#include "purchasing/sp_cgzhmx.h"
#include "purchasing/sp_djdr_cgzh.h"

namespace {

using C = PopupCommand;
namespace B = StandardHeaderBlock;

// What every purchase kind shares: the supplier in Edit3, purchase prices
// (进价, PriceSourceCode "2"), priced lines and the approve caption.
KindDefinition PurchaseKind(const char *code, const char *name, const char *series, const char *prefix,
                          const char *handlers)
{
    KindDefinition s = NewKindDefinition(code, name, series, prefix, handlers);
    s.partnerRole = PartnerRole::Supplier;
    s.lineShape = LineShape::Priced;
    s.defaultPriceCode = QStringLiteral("2");
    s.fallbackPriceField = QStringLiteral("spjj");
    s.approveCaption = QStringLiteral("审核&W");
    return s;
}

KindDefinition Requisition()
{
    KindDefinition s = PurchaseKind("cgsq", "采购申请", "CS", "04a1", "N400 N401 N402");
    s.approval = ApprovalKind::StatusOnly;
    s.addPickerCode = 1;
    s.addRowPickerCode = 2;
    s.editPickerCode = 3;
    s.editRowPickerCode = 4;
    s.stockAlarmPicker = {1, 2};
    s.supplierGoodsPicker = {10, 11};
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz"});
    s.entrySettingItems = {"jbr", "sqbm", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("采购申请单.xlsx");
    s.hasSfone = true;
    s.dateCaption = QStringLiteral("申请日期");
    s.popup = {{"MenuItem2", C::SupplierGoods}, {"N1", C::StockAlarm}};
    s.blocks = {B::DateAndStaff(), B::Department(), B::Number(), B::Partner(), B::TaxAndSettlement(), B::Remark()};
    s.search.offered = true;
    s.search.department = true;
    s.printFields = {{"Memo29", "bmmc"}};
    s.windows.built = true;
    s.windows.list = WindowOf<Tsp_cgsqgl_frm>();
    s.windows.add = ListDialogOf<Tsp_cgsqgladd_frm>();
    s.windows.edit = ListDialogOf<Tsp_cgsqglupdate_frm>();
    s.windows.settings = DialogOf<Tsp_cgsqglsz_frm>();
    s.windows.search = SearchDialogOf<Tsp_cgsqglfind_frm>();
    s.windows.import = DialogOf<Tsp_djdr_cgsq_frm>();
    s.windows.detailReport = WindowOf<Tsp_cgsqmx_frm>();
    s.windows.summaryReport = WindowOf<Tsp_cgsqhz_frm>();
    return s;
}

KindDefinition Order()
{
    KindDefinition s = PurchaseKind("cgdd", "采购订单", "CD", "04a2", "N403 N404 N405");
    s.approval = ApprovalKind::StatusOnly;
    s.addPickerCode = 11;
    s.addRowPickerCode = 12;
    s.editPickerCode = 13;
    s.editRowPickerCode = 14;
    s.stockAlarmPicker = {3, 4};
    s.supplierGoodsPicker = {12, 13};
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "sqdh"});
    s.links = {{"sqdh", "申请单号"}};
    s.entrySettingItems = {"jbr", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("采购订单.xlsx");
    s.hasSfone = true;
    s.dateCaption = QStringLiteral("订单日期");
    s.routes = {{"cgsq", "sqdh", "sfone", "N2", "采购申请", {1, 2}, "CGSQGL", SourcePickerOf<Tsp_cgsqglselect_frm>()}};
    s.popup = {{"N2", C::Source}, {"MenuItem2", C::SupplierGoods}, {"N1", C::StockAlarm}};
    // The due date (付款期限) stands in the partner's document block.
    s.blocks = {B::DateAndStaff(), B::PartnerDocument(), B::Number(), B::Partner(), B::TaxAndSettlement(),
                B::Remark()};
    s.search.offered = true;
    s.search.dueDate = true;
    s.windows.built = true;
    s.windows.list = WindowOf<Tsp_cgddgl_frm>();
    s.windows.add = ListDialogOf<Tsp_cgddgladd_frm>();
    s.windows.edit = ListDialogOf<Tsp_cgddglupdate_frm>();
    s.windows.settings = DialogOf<Tsp_cgddglsz_frm>();
    s.windows.search = SearchDialogOf<Tsp_cgddglfind_frm>();
    s.windows.import = DialogOf<Tsp_djdr_cgdd_frm>();
    s.windows.detailReport = WindowOf<Tsp_cgddmx_frm>();
    s.windows.summaryReport = WindowOf<Tsp_cgddhz_frm>();
    return s;
}

KindDefinition Receipt()
{
    KindDefinition s = PurchaseKind("cgzh", "采购进货", "CJ", "04a3", "N406 N407 N408");
    s.approval = ApprovalKind::WarehouseStock;
    s.direction = StockDirection::StockIn;
    s.warehouseBox = QStringLiteral("ComboBox120");
    s.warehouseCaption = QStringLiteral("入库仓库");
    s.addPickerCode = 15;
    s.addRowPickerCode = 16;
    s.editPickerCode = 17;
    s.editRowPickerCode = 18;
    s.stockPicker = {13, 14};
    s.stockAlarmPicker = {5, 6};
    s.supplierGoodsPicker = {14, 15};
    s.latestPurchasePicker = {1, 2};
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "sqdh", "dddh"});
    s.links = {{"sqdh", "申请单号"}, {"dddh", "订单单号"}};
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("采购进货单.xlsx");
    s.hasSfone = true;
    s.hasSftwo = true;
    s.dateCaption = QStringLiteral("进货日期");
    s.routes = {{"cgdd", "dddh", "sfone", "N1", "采购订单", {1, 2}, "CGDDGL", SourcePickerOf<Tsp_cgddglselect_frm>()}};
    s.popup = {{"N1", C::Source},
               {"MenuItem2", C::SupplierGoods},
               {"N3", C::LatestPurchase},
               {"N2", C::StockAlarm},
               {"MenuItem3", C::Stock}};
    s.blocks = {B::DateAndStaff(), B::Warehouse(), B::PartnerDocument(), B::Number(),
                B::Partner(),      B::TaxAndSettlement(), B::Remark()};
    s.search.offered = true;
    s.search.partnerDocNo = true;
    s.search.warehouse = true;
    s.search.dueDate = true;
    s.windows.built = true;
    s.windows.list = WindowOf<Tsp_cgzhgl_frm>();
    s.windows.add = ListDialogOf<Tsp_cgzhgladd_frm>();
    s.windows.edit = ListDialogOf<Tsp_cgzhglupdate_frm>();
    s.windows.settings = DialogOf<Tsp_cgzhglsz_frm>();
    s.windows.search = SearchDialogOf<Tsp_cgzhglfind_frm>();
    s.windows.import = DialogOf<Tsp_djdr_cgzh_frm>();
    s.windows.detailReport = WindowOf<Tsp_cgzhmx_frm>();
    s.windows.summaryReport = WindowOf<Tsp_cgzhhz_frm>();
    return s;
}

// Returns and exchanges take lines of purchase receipts; a receipt can be
// taken once into a return (sfone) and once into an exchange (sftwo), and
// only receipts of the document's own supplier (the routes' samePartner).
KindDefinition ReceiptFollower(const char *code, const char *name, const char *series, const char *prefix,
                             const char *handlers)
{
    KindDefinition s = PurchaseKind(code, name, series, prefix, handlers);
    s.approval = ApprovalKind::WarehouseStock;
    s.direction = StockDirection::StockOut;
    s.warehouseBox = QStringLiteral("ComboBox120");
    s.warehouseCaption = QStringLiteral("出库仓库");
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "sqdh", "dddh", "zhdh"});
    s.links = {{"sqdh", "申请单号"}, {"dddh", "订单单号"}, {"zhdh", "进货单号"}};
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.popup = {{"MenuItem3", C::Source}, {"MenuItem2", C::SupplierGoods}, {"N1", C::Stock}};
    s.blocks = {B::DateAndStaff(), B::Warehouse(), B::PartnerDocument(), B::Number(),
                B::Partner(),      B::TaxAndSettlement(), B::Remark()};
    s.search.offered = true;
    s.search.partnerDocNo = true;
    s.search.warehouse = true;
    s.windows.built = true;
    return s;
}

KindDefinition Return()
{
    KindDefinition s = ReceiptFollower("cgth", "采购退货", "CT", "04a4", "N409 N410 N411");
    s.addPickerCode = 19;
    s.addRowPickerCode = 20;
    s.editPickerCode = 21;
    s.editRowPickerCode = 22;
    s.stockPicker = {19, 20};
    s.supplierGoodsPicker = {16, 17};
    s.importTemplate = QStringLiteral("采购退货单.xlsx");
    s.dateCaption = QStringLiteral("退货日期");
    s.routes = {
        {"cgzh", "zhdh", "sfone", "MenuItem3", "采购进货", {1, 2}, "CGZHGL", SourcePickerOf<Tsp_cgzhglselect_frm>(), true}};
    s.windows.list = WindowOf<Tsp_cgthgl_frm>();
    s.windows.add = ListDialogOf<Tsp_cgthgladd_frm>();
    s.windows.edit = ListDialogOf<Tsp_cgthglupdate_frm>();
    s.windows.settings = DialogOf<Tsp_cgthglsz_frm>();
    s.windows.search = SearchDialogOf<Tsp_cgthglfind_frm>();
    s.windows.import = DialogOf<Tsp_djdr_cgth_frm>();
    s.windows.detailReport = WindowOf<Tsp_cgthmx_frm>();
    s.windows.summaryReport = WindowOf<Tsp_cgthhz_frm>();
    return s;
}

KindDefinition Exchange()
{
    KindDefinition s = ReceiptFollower("cghh", "采购换货", "CH", "04a5", "N412 N413 N414");
    s.addPickerCode = 23;
    s.addRowPickerCode = 24;
    s.editPickerCode = 25;
    s.editRowPickerCode = 26;
    s.stockPicker = {21, 22};
    s.supplierGoodsPicker = {18, 19};
    s.importTemplate = QStringLiteral("采购换货单.xlsx");
    s.dateCaption = QStringLiteral("换货日期");
    s.routes = {
        {"cgzh", "zhdh", "sftwo", "MenuItem3", "采购进货", {7, 8}, "CGZHGL", SourcePickerOf<Tsp_cgzhglselect_frm>(), true}};
    s.windows.list = WindowOf<Tsp_cghhgl_frm>();
    s.windows.add = ListDialogOf<Tsp_cghhgladd_frm>();
    s.windows.edit = ListDialogOf<Tsp_cghhglupdate_frm>();
    s.windows.settings = DialogOf<Tsp_cghhglsz_frm>();
    s.windows.search = SearchDialogOf<Tsp_cghhglfind_frm>();
    s.windows.import = DialogOf<Tsp_djdr_cghh_frm>();
    s.windows.detailReport = WindowOf<Tsp_cghhmx_frm>();
    s.windows.summaryReport = WindowOf<Tsp_cghhhz_frm>();
    return s;
}

} // namespace

void RegisterPurchaseKinds()
{
    for (const KindDefinition &definition : {Requisition(), Order(), Receipt(), Return(), Exchange()})
        RegisterKindDefinition(definition);
}
