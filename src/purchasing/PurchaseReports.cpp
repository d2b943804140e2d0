/*
 * Builds the ten purchase reports from one enum of document kinds. Texts gives each kind's header
 * table, line table and date caption, and PurchaseDetailHead, DetailColumns and DocCriteria add
 * the kind's own fields around the shared pieces from DocumentReports. PurchaseDetail joins query,
 * columns and criteria into a detail report, while PurchaseSummary passes only the two table names
 * and the summary criteria. Each public function picks its kind and gives the unit name, caption
 * and menu code. A new Doc value needs a case in every switch here, or Texts falls back to the
 * receipt tables and the other switches add nothing for it.
 */
#include "purchasing/PurchaseReports.h"

#include "reports/DocumentReports.h"

namespace {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using Picker = ReportCriterion::Picker;
using namespace Criteria;
using namespace DocumentReports;

// Returns and exchanges take their lines from purchase receipts: they carry
// the receipt's number (zhdh) and have no due date.
enum class Doc { Requisition, Order, Receipt, Return, Exchange };

// True only for returns and exchanges, whose lines come from receipts; DetailColumns uses it to
// add the outgoing warehouse column and the zhdh column.
bool FollowsReceipt(Doc doc)
{
    return doc == Doc::Return || doc == Doc::Exchange;
}

// dateCaption titles both the kdrq column and the document-date criterion, so one text serves the
// column and the search.
struct DocTexts {
    QString header; // sp_cgzhb
    QString lines;  // sp_cgzhjlb
    QString dateCaption;
};

DocTexts Texts(Doc doc)
{
    switch (doc) {
    case Doc::Requisition:
        return {QStringLiteral("sp_cgsqb"), QStringLiteral("sp_cgsqjlb"), QStringLiteral("申请日期")};
    case Doc::Order:
        return {QStringLiteral("sp_cgddb"), QStringLiteral("sp_cgddjlb"), QStringLiteral("订单日期")};
    case Doc::Return:
        return {QStringLiteral("sp_cgthb"), QStringLiteral("sp_cgthjlb"), QStringLiteral("退货日期")};
    case Doc::Exchange:
        return {QStringLiteral("sp_cghhb"), QStringLiteral("sp_cghhjlb"), QStringLiteral("换货日期")};
    case Doc::Receipt:
        break;
    }
    // Reached by Doc::Receipt and by any value without a case above, so the receipt tables are the
    // fallback.
    return {QStringLiteral("sp_cgzhb"), QStringLiteral("sp_cgzhjlb"), QStringLiteral("进货日期")};
}

// ------------------------------------------------------------------ queries

QString PurchaseDetailHead(Doc doc)
{
    const DocTexts t = Texts(doc);
    QString header = CommonHeaderColumns();
    QString lines = CommonLineColumns();
    // Header fields are appended with no leading comma and line fields with one. For Doc::Return
    // the header gains "a.ckmc,a.hsl,a.jzfs,a.wldwdh" and the lines ",b.sqdh,b.dddh,b.zhdh"; a
    // requisition adds no line fields at all.
    switch (doc) {
    case Doc::Requisition:
        header += QStringLiteral("a.bmmc,a.hsl,a.jzfs");
        break;
    case Doc::Order:
        header += QStringLiteral("a.fkqx,a.hsl,a.jzfs");
        lines += QStringLiteral(",b.sqdh");
        break;
    case Doc::Receipt:
        header += QStringLiteral("a.fkqx,a.ckmc,a.hsl,a.jzfs,a.wldwdh");
        lines += QStringLiteral(",b.sqdh,b.dddh");
        break;
    case Doc::Return:
    case Doc::Exchange:
        header += QStringLiteral("a.ckmc,a.hsl,a.jzfs,a.wldwdh");
        lines += QStringLiteral(",b.sqdh,b.dddh,b.zhdh");
        break;
    }
    // Header fields carry the a. prefix and line fields b., the same prefixes the criteria fields
    // in DocCriteria use.
    return DetailHead(header, lines, t.header, t.lines);
}

// ------------------------------------------------------------------ columns

QVector<ReportColumn> DetailColumns(Doc doc)
{
    const DocTexts t = Texts(doc);
    // Column order: number and date, then the warehouse where the kind has one, then the item and
    // supplier columns all kinds share, kind-specific fields, contact and status columns, the
    // chain of source numbers, and the remark last.
    QVector<ReportColumn> cols{
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        ReportColumn{QStringLiteral("kdrq"), t.dateCaption, 70},
    };
    // Only receipts and the two receipt-following kinds get ckmc, and its caption tells whether
    // goods come in or go out; requisitions and orders have no warehouse column.
    if (doc == Doc::Receipt)
        cols << Col("ckmc", "入库仓库", 80);
    if (FollowsReceipt(doc))
        cols << Col("ckmc", "出库仓库", 80);
    cols << Col("spbh", "商品编号", 60) << Col("spmc", "商品名称", 100) << Col("spgg", "商品规格", 60)
         << Col("spflmc", "分类名称", 60) << Col("spdwmc", "单位", 60)
         << Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum) << Col("dj", "单价", 60, Mask::Price)
         << Col("je", "金额", 70, Mask::Amount, Footer::AmountSum) << Col("hsl", "税率(%)", 60)
         << Col("jzfs", "结帐方式", 60) << Col("sptxm", "条形码", 100) << Col("wldwbh", "供应商编号", 80)
         << Col("wldwmc", "供应商名称", 100);
    switch (doc) {
    case Doc::Requisition:
        cols << Col("bmmc", "申请部门", 60);
        break;
    case Doc::Order:
        cols << Col("fkqx", "付款期限", 70);
        break;
    case Doc::Receipt:
        cols << Col("wldwdh", "供应商单号", 88) << Col("fkqx", "付款期限", 70);
        break;
    case Doc::Return:
    case Doc::Exchange:
        cols << Col("wldwdh", "供应商单号", 88);
        break;
    }
    cols << Col("dz", "地址", 120) << Col("dh", "电话", 100) << Col("cz", "传真", 100)
         << Col("lxr_xm", "联系人", 60) << Col("lxr_bm", "部门", 60) << Col("lxr_lxdh", "联系电话", 100)
         << Col("jbrxm", "经办人", 60) << Col("sfsh", "审核", 40) << Col("sfzf", "作废", 40);
    // The source-number columns grow along the chain: an order shows sqdh, a receipt sqdh and
    // dddh, and a return or exchange also zhdh. Each matches a b. field that PurchaseDetailHead
    // queries for the same kind, so the two lists change together.
    if (doc != Doc::Requisition)
        cols << Col("sqdh", "申请单号", 88);
    if (doc == Doc::Receipt || FollowsReceipt(doc))
        cols << Col("dddh", "订单单号", 88);
    if (FollowsReceipt(doc))
        cols << Col("zhdh", "进货单号", 88);
    cols << Col("bz", "备注", 150);
    return cols;
}

// ------------------------------------------------------------------ criteria

QVector<ReportCriterion> DocCriteria(Doc doc, bool summary)
{
    const QString supplier = QStringLiteral("供应商");
    const QString dates = Texts(doc).dateCaption;
    QVector<ReportCriterion> c;
    // summary is only passed on to CommonCriteria; the rest depends on kind alone. Returns and
    // exchanges get no due-date criterion, matching their lack of fkqx, and only requisitions
    // filter by department through a.bmbh.
    switch (doc) {
    case Doc::Requisition:
        c = CommonCriteria(summary, supplier, 14);
        c << Tree(QStringLiteral("申请部门"), QStringLiteral("Edit25"), QStringLiteral("a.bmbh"), Picker::Department,
                  QStringLiteral("SpeedButton7"), 12)
          << DocumentDates(dates, 16);
        break;
    case Doc::Order:
        c = CommonCriteria(summary, supplier, 14);
        c << Capitals(QStringLiteral("申请单号"), QStringLiteral("Edit78"), QStringLiteral("b.sqdh"), 12)
          << DocumentDates(dates, 16) << DueDates(QStringLiteral("付款期限"), 18);
        break;
    case Doc::Receipt:
        c = CommonCriteria(summary, supplier, 17);
        c << Capitals(QStringLiteral("申请单号"), QStringLiteral("Edit78"), QStringLiteral("b.sqdh"), 14)
          << Capitals(QStringLiteral("订单单号"), QStringLiteral("Edit79"), QStringLiteral("b.dddh"), 15)
          << Text(QStringLiteral("供应商单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 16)
          << Warehouse(QStringLiteral("入库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
          << DocumentDates(dates, 19) << DueDates(QStringLiteral("付款期限"), 21);
        break;
    case Doc::Return:
    case Doc::Exchange:
        c = CommonCriteria(summary, supplier, 18);
        c << Capitals(QStringLiteral("申请单号"), QStringLiteral("Edit78"), QStringLiteral("b.sqdh"), 14)
          << Capitals(QStringLiteral("订单单号"), QStringLiteral("Edit79"), QStringLiteral("b.dddh"), 15)
          << Capitals(QStringLiteral("进货单号"), QStringLiteral("Edit80"), QStringLiteral("b.zhdh"), 16)
          << Text(QStringLiteral("供应商单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 17)
          << Warehouse(QStringLiteral("出库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
          << DocumentDates(dates, 20);
        break;
    }
    return c;
}

// ------------------------------------------------------------------ definitions

ReportDefinition PurchaseDetail(Doc doc, const char *unit, const char *caption, const char *menuCode)
{
    // The detail report gets its query, column list and criteria from the kind. The summary below
    // gets only the two table names and criteria built with summary set.
    return Detail(unit, caption, menuCode, PurchaseDetailHead(doc), DetailColumns(doc), DocCriteria(doc, false));
}

ReportDefinition PurchaseSummary(Doc doc, const char *unit, const char *caption, const char *menuCode)
{
    const DocTexts t = Texts(doc);
    return Summary(unit, caption, menuCode, t.header, t.lines, DocCriteria(doc, true));
}

} // namespace

// Each report function builds a new definition on every call. A detail report and its summary
// share the Doc, so they read the same header and line tables.
ReportDefinition CgsqmxReport()
{
    return PurchaseDetail(Doc::Requisition, "sp_cgsqmx", "采购申请明细表", "04a1f2z");
}

ReportDefinition CgsqhzReport()
{
    return PurchaseSummary(Doc::Requisition, "sp_cgsqhz", "采购申请汇总表", "04a1f3z");
}

ReportDefinition CgddmxReport()
{
    return PurchaseDetail(Doc::Order, "sp_cgddmx", "采购订单明细表", "04a2f2z");
}

ReportDefinition CgddhzReport()
{
    return PurchaseSummary(Doc::Order, "sp_cgddhz", "采购订单汇总表", "04a2f3z");
}

ReportDefinition CgzhmxReport()
{
    return PurchaseDetail(Doc::Receipt, "sp_cgzhmx", "采购进货明细表", "04a3f2z");
}

ReportDefinition CgzhhzReport()
{
    return PurchaseSummary(Doc::Receipt, "sp_cgzhhz", "采购进货汇总表", "04a3f3z");
}

ReportDefinition CgthmxReport()
{
    return PurchaseDetail(Doc::Return, "sp_cgthmx", "采购退货明细表", "04a4f2z");
}

ReportDefinition CgthhzReport()
{
    return PurchaseSummary(Doc::Return, "sp_cgthhz", "采购退货汇总表", "04a4f3z");
}

ReportDefinition CghhmxReport()
{
    return PurchaseDetail(Doc::Exchange, "sp_cghhmx", "采购换货明细表", "04a5f2z");
}

ReportDefinition CghhhzReport()
{
    return PurchaseSummary(Doc::Exchange, "sp_cghhhz", "采购换货汇总表", "04a5f3z");
}
