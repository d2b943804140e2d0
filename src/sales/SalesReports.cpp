/*
 * Builds the detail and summary ReportDefinitions of the five sales kinds from one Doc value.
 * Texts gives each kind's header table, line table and date caption. SalesDetailHead gives the
 * columns the detail query reads, DetailColumns the grid, and DocCriteria the filters. SalesDetail
 * and SalesSummary hand these to DocumentReports' Detail and Summary, and the ten public functions
 * only fix each report's unit name, caption and menu code.
 */
#include "sales/SalesReports.h"

#include "reports/DocumentReports.h"

namespace {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using namespace Criteria;
using namespace DocumentReports;

// Returns and exchanges take their lines from shipments: each line carries
// the shipment's number (chdh) beside its order's; they have no due date.
enum class Doc { Quotation, Order, Shipment, Return, Exchange };

// True for the kinds whose lines come from shipments; together with Doc::Shipment it decides which
// kinds get the warehouse and source-number columns.
bool FollowsShipment(Doc doc)
{
    return doc == Doc::Return || doc == Doc::Exchange;
}

// The per-kind names: the header table, the line table and the caption of the document date.
struct DocTexts {
    QString header; // sp_xschb
    QString lines;  // sp_xschjlb
    QString dateCaption;
};

// Doc::Shipment breaks out of the switch and takes the return after it.
DocTexts Texts(Doc doc)
{
    switch (doc) {
    case Doc::Quotation:
        return {QStringLiteral("sp_xsbjb"), QStringLiteral("sp_xsbjjlb"), QStringLiteral("报价日期")};
    case Doc::Order:
        return {QStringLiteral("sp_xsddb"), QStringLiteral("sp_xsddjlb"), QStringLiteral("出货日期")};
    case Doc::Return:
        return {QStringLiteral("sp_xsthb"), QStringLiteral("sp_xsthjlb"), QStringLiteral("退货日期")};
    case Doc::Exchange:
        return {QStringLiteral("sp_xshhb"), QStringLiteral("sp_xshhjlb"), QStringLiteral("换货日期")};
    case Doc::Shipment:
        break;
    }
    return {QStringLiteral("sp_xschb"), QStringLiteral("sp_xschjlb"), QStringLiteral("出货日期")};
}

// The warehouse the goods leave, or for returns the one they come back to.
QString WarehouseCaption(Doc doc)
{
    return doc == Doc::Return ? QStringLiteral("入库仓库") : QStringLiteral("出库仓库");
}

// Appended last to every detail header, after the kind's own columns.
const char *const StaffColumns = "a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc";

// Each header addition ends with a comma so StaffColumns can follow it, and each line addition
// starts with one. For a return the header gains a.ckmc,a.hsl,a.jzfs,a.wldwdh and then the staff
// columns, and the lines gain b.dddh and b.chdh.
QString SalesDetailHead(Doc doc)
{
    const DocTexts t = Texts(doc);
    QString header = CommonHeaderColumns();
    QString lines = CommonLineColumns();
    switch (doc) {
    case Doc::Quotation:
        header += QStringLiteral("a.hsl,a.jzfs,");
        break;
    case Doc::Order:
        header += QStringLiteral("a.fkqx,a.hsl,a.jzfs,a.wldwdh,");
        break;
    case Doc::Shipment:
        header += QStringLiteral("a.fkqx,a.ckmc,a.hsl,a.jzfs,a.wldwdh,");
        lines += QStringLiteral(",b.dddh");
        break;
    case Doc::Return:
    case Doc::Exchange:
        header += QStringLiteral("a.ckmc,a.hsl,a.jzfs,a.wldwdh,");
        lines += QStringLiteral(",b.dddh,b.chdh");
        break;
    }
    header += QString::fromLatin1(StaffColumns);
    return DetailHead(header, lines, t.header, t.lines);
}

// The order of the appends is the order of the grid's columns. A quotation gets no ckmc, wldwdh,
// fkqx, dddh or chdh. An order adds wldwdh and fkqx. A return adds ckmc under 入库仓库, wldwdh, dddh
// and chdh, but no fkqx.
QVector<ReportColumn> DetailColumns(Doc doc)
{
    QVector<ReportColumn> cols{
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        ReportColumn{QStringLiteral("kdrq"), Texts(doc).dateCaption, 70},
    };
    // Shipments, returns and exchanges have a warehouse, and WarehouseCaption picks its label.
    if (doc == Doc::Shipment || FollowsShipment(doc))
        cols << ReportColumn{QStringLiteral("ckmc"), WarehouseCaption(doc), 80};
    cols << Col("spbh", "商品编号", 60) << Col("spmc", "商品名称", 100) << Col("spgg", "商品规格", 60)
         << Col("spflmc", "分类名称", 60) << Col("spdwmc", "单位", 60)
         << Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum) << Col("dj", "单价", 60, Mask::Price)
         << Col("je", "金额", 70, Mask::Amount, Footer::AmountSum) << Col("hsl", "税率(%)", 60)
         << Col("jzfs", "结帐方式", 60) << Col("sptxm", "条形码", 100) << Col("wldwbh", "客户编号", 80)
         << Col("wldwmc", "客户名称", 100);
    // 客户单号 appears for every kind except quotations.
    if (doc != Doc::Quotation)
        cols << Col("wldwdh", "客户单号", 88);
    // Only orders and shipments have a due date.
    if (doc == Doc::Order || doc == Doc::Shipment)
        cols << Col("fkqx", "收款期限", 70);
    cols << Col("dz", "地址", 120) << Col("dh", "电话", 100) << Col("cz", "传真", 100) << Col("zrxm", "主任", 60)
         << Col("kfyxm", "开发员", 60) << Col("gdyxm", "跟单员", 60) << Col("ywyxm", "业务员", 60)
         << Col("bmmc", "所属部门", 60) << Col("lxr_xm", "联系人", 60) << Col("lxr_bm", "部门", 60)
         << Col("lxr_lxdh", "联系电话", 100) << Col("jbrxm", "经办人", 60) << Col("sfsh", "审核", 40)
         << Col("sfzf", "作废", 40);
    // The source order number appears on shipment, return and exchange lines.
    if (doc == Doc::Shipment || FollowsShipment(doc))
        cols << Col("dddh", "订单单号", 88);
    // The source shipment number appears only on return and exchange lines.
    if (FollowsShipment(doc))
        cols << Col("chdh", "出货单号", 88);
    cols << Col("bz", "备注", 150);
    return cols;
}

// The criteria in the order their conditions are added; the tab places
// follow the dialog's rows (结帐方式 beside the warehouse or the customer's
// document number, then 审核 | 作废, then the dates).
QVector<ReportCriterion> DocCriteria(Doc doc, bool summary)
{
    const QString customer = QStringLiteral("客户");
    const QString dates = Texts(doc).dateCaption;
    const QString due = QStringLiteral("收款期限");
    // Shared by orders, shipments, returns and exchanges; returns and exchanges change a copy of
    // it.
    const ReportCriterion customerNumber =
        Text(QStringLiteral("客户单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 14);
    QVector<ReportCriterion> c;
    switch (doc) {
    case Doc::Quotation:
        c = CommonCriteria(summary, customer, 14);
        // The last number of each added criterion is its tab place in the dialog, the value
        // alone.tab overrides below.
        c << DocumentDates(dates, 16);
        break;
    case Doc::Order:
        c = CommonCriteria(summary, customer, 15);
        c << customerNumber << DocumentDates(dates, 17) << DueDates(due, 19);
        break;
    case Doc::Shipment:
        c = CommonCriteria(summary, customer, 16);
        c << Capitals(QStringLiteral("订单单号"), QStringLiteral("Edit78"), QStringLiteral("b.dddh"), 15)
          << customerNumber
          << Warehouse(QStringLiteral("出库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
          << DocumentDates(dates, 18) << DueDates(due, 20);
        break;
    case Doc::Return:
    case Doc::Exchange:
        // 订单单号 | 出货单号 on the row under the warehouse, 客户单号% alone below.
        c = CommonCriteria(summary, customer, 17);
        // A copy, so orders and shipments keep tab 14 and the shared row; here the criterion moves
        // to tab 16 on a row of its own.
        ReportCriterion alone = customerNumber;
        alone.tab = 16;
        alone.aloneInRow = true;
        c << Capitals(QStringLiteral("订单单号"), QStringLiteral("Edit78"), QStringLiteral("b.dddh"), 14)
          << Capitals(QStringLiteral("出货单号"), QStringLiteral("Edit79"), QStringLiteral("b.chdh"), 15) << alone
          << Warehouse(WarehouseCaption(doc), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
          << DocumentDates(dates, 19);
        break;
    }
    return c;
}

// Within DocCriteria only CommonCriteria receives the summary flag, false here and true for
// summaries.
ReportDefinition SalesDetail(Doc doc, const char *unit, const char *caption, const char *menuCode)
{
    return Detail(unit, caption, menuCode, SalesDetailHead(doc), DetailColumns(doc), DocCriteria(doc, false));
}

// A summary takes only the two table names and the criteria, with no query head or column list.
ReportDefinition SalesSummary(Doc doc, const char *unit, const char *caption, const char *menuCode)
{
    const DocTexts t = Texts(doc);
    return Summary(unit, caption, menuCode, t.header, t.lines, DocCriteria(doc, true));
}

} // namespace

// Each public function pairs one kind with its report's unit name, caption and menu code.
ReportDefinition XsbjmxReport()
{
    return SalesDetail(Doc::Quotation, "sp_xsbjmx", "销售报价明细表", "05a9f2z");
}

ReportDefinition XsbjhzReport()
{
    return SalesSummary(Doc::Quotation, "sp_xsbjhz", "销售报价汇总表", "05a9f3z");
}

ReportDefinition XsddmxReport()
{
    return SalesDetail(Doc::Order, "sp_xsddmx", "销售订单明细表", "05a1f4z");
}

ReportDefinition XsddhzReport()
{
    return SalesSummary(Doc::Order, "sp_xsddhz", "销售订单汇总表", "05a1f5z");
}

ReportDefinition XschmxReport()
{
    return SalesDetail(Doc::Shipment, "sp_xschmx", "销售出货明细表", "05a2f4z");
}

ReportDefinition XschhzReport()
{
    return SalesSummary(Doc::Shipment, "sp_xschhz", "销售出货汇总表", "05a2f5z");
}

ReportDefinition XsthmxReport()
{
    return SalesDetail(Doc::Return, "sp_xsthmx", "销售退货明细表", "05a3f2z");
}

ReportDefinition XsthhzReport()
{
    return SalesSummary(Doc::Return, "sp_xsthhz", "销售退货汇总表", "05a3f3z");
}

ReportDefinition XshhmxReport()
{
    return SalesDetail(Doc::Exchange, "sp_xshhmx", "销售换货明细表", "05a4f2z");
}

ReportDefinition XshhhzReport()
{
    return SalesSummary(Doc::Exchange, "sp_xshhhz", "销售换货汇总表", "05a4f3z");
}
