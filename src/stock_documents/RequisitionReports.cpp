/*
 * Builds the requisition kinds' detail and summary reports from the shared document report
 * helpers, with a department in place of a partner and no prices or amounts. The detail names its
 * header and line fields and shows one row per line. The summary starts from the shared summary
 * report and then replaces its head and columns with a quantity-only sum. Both take one criteria
 * list: the common criteria without the partner conditions, plus department, warehouse and dates.
 */
#include "stock_documents/RequisitionReports.h"

#include "common/DocumentKind.h"
#include "reports/DocumentReports.h"

namespace {

using namespace DocumentReports;

QVector<ReportColumn> DetailColumns(const DocumentKind &kind)
{
    return {
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        ReportColumn{QStringLiteral("kdrq"), kind.dateCaption, 70},
        ReportColumn{QStringLiteral("ckmc"), kind.warehouseCaption, 80},
        Col("spbh", "商品编号", 60),
        Col("spmc", "商品名称", 100),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum),
        Col("spdwmc", "单位", 60),
        Col("sptxm", "条形码", 100),
        ReportColumn{QStringLiteral("bmmc"), kind.departmentCaption, 60},
        Col("jbrxm", "经办人", 60),
        Col("sfsh", "审核", 40),
        Col("sfzf", "作废", 40),
        Col("bz", "备注", 150),
    };
}

QVector<ReportColumn> QuantitySummaryColumns()
{
    return {
        Col("spbh", "商品编号", 60, Mask::None, Footer::Count),
        Col("spmc", "商品名称", 100),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("sumsl", "数量", 60, Mask::Quantity, Footer::QuantitySum),
        Col("spdwmc", "单位", 60),
        Col("sptxm", "条形码", 100),
        Col("spbz", "备注", 150),
    };
}

// The shared criteria without a partner and a settlement, then the
// department and the warehouse (their conditions after approval and void,
// their row before them) and the document dates.
QVector<ReportCriterion> KindCriteria(const DocumentKind &kind, bool summary)
{
    QVector<ReportCriterion> c;
    // The common criteria are asked for without a partner caption and with false as the last
    // argument. Any condition still returned on a.wldwbh or a.wldwmc is dropped by its column
    // name.
    for (const ReportCriterion &common : CommonCriteria(summary, QString(), 14, false))
        if (common.column != QLatin1String("a.wldwbh") && common.column != QLatin1String("a.wldwmc"))
            c << common;
    c << Tree(kind.departmentCaption, QStringLiteral("Edit25"), QStringLiteral("a.bmbh"), Picker::Department,
              QStringLiteral("SpeedButton7"), 12)
      << Warehouse(kind.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 13)
      << DocumentDates(kind.dateCaption, 16);
    return c;
}

} // namespace

ReportDefinition RequisitionReportDefinition(const DocumentKind &kind, KindReport report)
{
    if (report == KindReport::Summary) {
        // The head sums b.sl per goods under the name sumsl, and that is the field the sumsl
        // column of QuantitySummaryColumns reads.
        ReportDefinition s = KindSummaryReport(kind, KindCriteria(kind, true));
        // Quantities only: the lines have no amounts to sum.
        s.head = GoodsSummaryHead(QStringLiteral("sum(b.sl) as sumsl"), kind.headerTable(), kind.lineTable());
        s.columns = QuantitySummaryColumns();
        return s;
    }
    // Header fields come from alias a and line fields from b. Every column in DetailColumns reads
    // one of these fields, with sfsh and sfzf shown as 审核 and 作废.
    return KindDetailReport(kind, QStringLiteral("a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.bmmc,a.ckmc"),
                            QStringLiteral("b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.bz"),
                            DetailColumns(kind), KindCriteria(kind, false));
}
