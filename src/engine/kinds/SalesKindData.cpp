// The sales kinds: quotations (xsbj), orders (xsdd), shipments (xsch),
// returns (xsth) and exchanges (xshh).
#include "common/sp_public_unit.h"
#include "engine/kinds/KindCatalogue.h"

namespace {

// The header grid of the customer documents: the customer's number and due
// date after the settlement, his staff and department after the fax. The
// shipment shows its issuing warehouse after the date.
QVector<ListColumn> CustomerDocumentColumns(bool warehouse)
{
    QVector<ListColumn> c = {{"djbh", 88}, {"kdrq", 70}};
    if (warehouse)
        c.append({"ckmc", 80});
    c.append({{"wldwbh", 85},  {"wldwmc", 120}, {"ze", 70},     {"hsl", 50},      {"jzfs", 60},   {"fkqx", 70},
              {"wldwdh", 88},  {"dz", 120},     {"dh", 100},    {"cz", 100},      {"zrxm", 60},   {"kfyxm", 60},
              {"gdyxm", 60},   {"ywyxm", 60},   {"bmmc", 60},   {"lxr_xm", 60},   {"lxr_bm", 60}, {"lxr_lxdh", 100},
              {"sfsh", 40},    {"shrxm", 50},   {"sfzf", 40},   {"zfrxm", 50},    {"jbrxm", 50},  {"czyxm", 50},
              {"czrq", 110},   {"shrq", 110},   {"zfrq", 110},  {"bz", 150}});
    return c;
}

void SalesPickers(KindData &s, int add, int customerGoodsAdd)
{
    SetGoodsPickers(s, add);
    s.customerGoodsPicker = {customerGoodsAdd, customerGoodsAdd + 1};
}

// The print names the company's own phone and fax.
QHash<QString, std::function<QString()>> CompanyPhoneAndFax()
{
    return {{"Memo38", [] { return CurrentCompany.CompanyPhone; }},
            {"Memo62", [] { return CurrentCompany.CompanyFax; }}};
}

KindData QuotationData()
{
    KindData s = NewPartnerKindData("xsbj", "销售报价", "XB", "05a9", "N542 N543 N544", PartnerRole::Customer);
    s.approval = ApprovalKind::StatusOnly;
    SalesPickers(s, 151, 18);
    s.defaultPriceCode = QStringLiteral("3");
    s.fallbackPriceField = QStringLiteral("spbj");
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz"});
    s.entrySettingItems = {"jbr", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("销售报价单.xlsx");
    s.dateCaption = QStringLiteral("报价日期");
    s.popup = {{"MenuItem2", PopupCommand::CustomerGoods}};
    s.search = {.offered = true};
    // The quotation has no due date or customer's number: those columns drop
    // out, being no columns of its table.
    s.listColumns = CustomerDocumentColumns(false);
    s.printExtras = CompanyPhoneAndFax();
    return s;
}

KindData SalesOrderData()
{
    KindData s = NewPartnerKindData("xsdd", "销售订单", "XD", "05a1", "N500 N503 N504", PartnerRole::Customer);
    s.detailMenuNumber = 4;
    s.approval = ApprovalKind::StatusOnly;
    SalesPickers(s, 27, 10);
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz"});
    s.entrySettingItems = {"jbr", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("销售订单.xlsx");
    s.hasSfone = true;
    // The order names the day the customer wants the goods shipped.
    s.dateCaption = QStringLiteral("出货日期");
    s.popup = {{"MenuItem2", PopupCommand::CustomerGoods}};
    s.search = {.offered = true, .partnerDocNo = true, .dueDate = true};
    s.listColumns = CustomerDocumentColumns(false);
    return s;
}

KindData ShipmentData()
{
    KindData s = NewPartnerKindData("xsch", "销售出货", "XC", "05a2", "N505 N508 N509", PartnerRole::Customer);
    s.detailMenuNumber = 4;
    SetOneWarehouse(s, StockDirection::StockOut);
    SalesPickers(s, 31, 12);
    s.stockPicker = {17, 18};
    s.latestShipmentPicker = {1, 2};
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "dddh"});
    s.links = {{"dddh", "订单单号"}};
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.importTemplate = QStringLiteral("销售出货单.xlsx");
    s.hasSfone = true;
    s.hasSftwo = true;
    s.dateCaption = QStringLiteral("出货日期");
    s.routes = {{"xsdd", "dddh", "sfone", "N1", "销售订单", {1, 2}, "CSDDGL"}};
    s.popup = {{"N1", PopupCommand::Source},
               {"MenuItem2", PopupCommand::CustomerGoods},
               {"N2", PopupCommand::LatestShipment},
               {"MenuItem3", PopupCommand::Stock}};
    s.search = {.offered = true, .partnerDocNo = true, .warehouse = true, .dueDate = true};
    s.listColumns = CustomerDocumentColumns(true);
    s.printExtras = CompanyPhoneAndFax();
    return s;
}

// Returns and exchanges take lines of shipments; a shipment can be taken
// once into a return (sfone) and once into an exchange (sftwo). The header
// has the customer's number but no due date.
KindData ShipmentFollowerData(const char *code, const char *name, const char *series, const char *prefix,
                              const char *handlers)
{
    KindData s = NewPartnerKindData(code, name, series, prefix, handlers, PartnerRole::Customer);
    s.lineFields = GoodsLineFields({"sl", "dj", "je", "bz", "dddh", "chdh"});
    s.links = {{"dddh", "订单单号"}, {"chdh", "出货单号"}};
    s.entrySettingItems = {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"};
    s.popup = {{"N1", PopupCommand::Source},
               {"MenuItem2", PopupCommand::CustomerGoods},
               {"MenuItem3", PopupCommand::Stock}};
    s.listColumns = CustomerDocumentColumns(true);
    s.search = {.offered = true, .partnerDocNo = true, .warehouse = true};
    return s;
}

KindData SalesReturnData()
{
    KindData s = ShipmentFollowerData("xsth", "销售退货", "XT", "05a3", "N510 N511 N512");
    SetOneWarehouse(s, StockDirection::StockIn);
    SalesPickers(s, 35, 14);
    s.stockPicker = {15, 16};
    s.importTemplate = QStringLiteral("销售退货单.xlsx");
    s.dateCaption = QStringLiteral("退货日期");
    s.routes = {{"xsch", "chdh", "sfone", "N1", "销售出货", {1, 2}, "XSCHGL"}};
    return s;
}

KindData SalesExchangeData()
{
    KindData s = ShipmentFollowerData("xshh", "销售换货", "XH", "05a4", "N513 N514 N515");
    SetOneWarehouse(s, StockDirection::StockOut);
    SalesPickers(s, 39, 16);
    s.stockPicker = {23, 24};
    s.importTemplate = QStringLiteral("销售换货单.xlsx");
    s.dateCaption = QStringLiteral("换货日期");
    s.routes = {{"xsch", "chdh", "sftwo", "N1", "销售出货", {3, 4}, "XSCHGL"}};
    return s;
}

} // namespace

QVector<KindData> SalesKindData()
{
    return {QuotationData(), SalesOrderData(), ShipmentData(), SalesReturnData(), SalesExchangeData()};
}
