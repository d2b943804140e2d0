/*
 * Builds the detail or summary report of an other-stock kind from the shared document report
 * helpers. The detail's columns start with number, date and warehouse under the kind's own
 * captions. Priced goods, tax rate, settlement, barcode, partner, address, contact and state
 * columns follow, with the remark last. Both reports share one criteria list: the common criteria
 * plus the partner's own number, the warehouse and the document dates.
 */
#include "stock_documents/OtherStockReports.h"

#include "common/DocumentKind.h"
#include "reports/DocumentReports.h"

namespace {

using namespace DocumentReports;

QVector<ReportColumn> OtherStockColumns(const DocumentKind &k)
{
    QVector<ReportColumn> c{
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        ReportColumn{QStringLiteral("kdrq"), k.dateCaption, 70},
        ReportColumn{QStringLiteral("ckmc"), k.warehouseCaption, 80},
    };
    c << PricedGoodsColumns() << Col("hsl", "税率(%)", 60) << Col("jzfs", "结帐方式", 60) << Col("sptxm", "条形码", 100)
      << Col("wldwbh", "往来单位编号", 85) << Col("wldwmc", "往来单位名称", 120) << Col("wldwdh", "往来单位单号", 88)
      << AddressColumns() << ContactAndStateColumns() << Col("bz", "备注", 150);
    return c;
}

// The conditions in their order; the tab places follow the dialog's rows
// (warehouse | 结帐方式, 往来单位单号% alone, 审核 | 作废, the dates).
QVector<ReportCriterion> OtherStockCriteria(const DocumentKind &k, bool summary)
{
    QVector<ReportCriterion> c = CommonCriteria(summary, QStringLiteral("往来单位"), 15);
    ReportCriterion partnerNumber =
        Text(QStringLiteral("往来单位单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 14);
    partnerNumber.aloneInRow = true;
    c << partnerNumber
      << Warehouse(k.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
      << DocumentDates(k.dateCaption, 17);
    return c;
}

} // namespace

ReportDefinition OtherStockReport(const DocumentKind &kind, KindReport role)
{
    // The summary gets only the kind and the summary criteria, so no column list or query fields
    // are passed here.
    if (role == KindReport::Summary)
        return KindSummaryReport(kind, OtherStockCriteria(kind, true));
    // The detail query adds warehouse, tax rate, settlement and partner number to the common
    // header fields, which lets the ckmc, hsl, jzfs and wldwdh columns be filled from the header
    // alias a.
    return KindDetailReport(kind, CommonHeaderColumns() + QStringLiteral("a.ckmc,a.hsl,a.jzfs,a.wldwdh"),
                            CommonLineColumns(), OtherStockColumns(kind), OtherStockCriteria(kind, false));
}
