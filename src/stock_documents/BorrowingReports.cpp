/*
 * Makes the detail and summary report definitions of a borrowing, lending or gift kind. Both use
 * one set of criteria, built with a flag for the summary, and the detail report also carries its
 * own column list.
 */
#include "stock_documents/BorrowingReports.h"

#include "common/DocumentKind.h"
#include "reports/DocumentReports.h"

namespace {

using namespace DocumentReports;

QVector<ReportColumn> BorrowingColumns(const DocumentKind &kind)
{
    // The date and warehouse columns take the kind's own captions; the other columns are fixed.
    QVector<ReportColumn> c{
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        ReportColumn{QStringLiteral("kdrq"), kind.dateCaption, 70},
        ReportColumn{QStringLiteral("ckmc"), kind.warehouseCaption, 80},
    };
    c << PricedGoodsColumns() << Col("hsl", "税率(%)", 60) << Col("sptxm", "条形码", 100)
      << Col("wldwbh", "往来单位编号", 80) << Col("wldwmc", "往来单位名称", 100) << AddressColumns()
      << ContactAndStateColumns() << Col("bz", "备注", 150);
    return c;
}

// The shared criteria without a settlement, then the warehouse (its
// condition added after approval and void, its box before them) and the
// document dates.
QVector<ReportCriterion> BorrowingCriteria(const DocumentKind &kind, bool summary)
{
    QVector<ReportCriterion> c = CommonCriteria(summary, QStringLiteral("往来单位"), 13, false);
    c << Warehouse(kind.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
      << DocumentDates(kind.dateCaption, 15);
    return c;
}

} // namespace

ReportDefinition BorrowingReportDefinition(const DocumentKind &kind, KindReport report)
{
    if (report == KindReport::Summary)
        return KindSummaryReport(kind, BorrowingCriteria(kind, true));
    // The header's warehouse and tax rate are added to the shared header columns, so the detail
    // rows can fill ckmc and hsl.
    return KindDetailReport(kind, CommonHeaderColumns() + QStringLiteral("a.ckmc,a.hsl"), CommonLineColumns(),
                            BorrowingColumns(kind), BorrowingCriteria(kind, false));
}
