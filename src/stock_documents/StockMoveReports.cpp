#include "stock_documents/StockMoveReports.h"

#include "common/DocumentKind.h"
#include "reports/DocumentReports.h"

namespace {

using namespace DocumentReports;

// A transfer names two warehouses, losses and overflows one.
bool TwoWarehouses(const DocumentKind &kind)
{
    return kind.approval == ApprovalKind::WarehouseTransfer;
}

// The transfer's two warehouse boxes, each with its own 多仓库.
QVector<ReportCriterion> TransferWarehouses()
{
    ReportCriterion in = Warehouse(QStringLiteral("入库仓库"), QStringLiteral("ComboBox4"), QStringLiteral("a.rkckmc"), 13);
    in.pickerButton = QStringLiteral("SpeedButton82");
    return {Warehouse(QStringLiteral("出库仓库"), QStringLiteral("ComboBox3"), QStringLiteral("a.ckckmc"), 12), in};
}

// The conditions in their order: the shared ones without a partner or
// settlement, then the warehouse boxes and the dates. In the dialog the
// warehouses come before 审核 | 作废; a single warehouse has its row alone.
QVector<ReportCriterion> KindCriteria(const DocumentKind &k, bool summary)
{
    QVector<ReportCriterion> c = CommonCriteria(summary, QString(), 14, false);
    if (!TwoWarehouses(k)) {
        ReportCriterion w = Warehouse(k.warehouseCaption, QStringLiteral("ComboBox120"),
                                      QStringLiteral("a.ckmc"), 12);
        w.aloneInRow = true;
        c << w;
    } else {
        c << TransferWarehouses();
    }
    c << DocumentDates(k.dateCaption, 16);
    return c;
}

QVector<ReportColumn> DetailColumns(const DocumentKind &k)
{
    QVector<ReportColumn> c{Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
                            ReportColumn{QStringLiteral("kdrq"), k.dateCaption, 70}};
    if (!TwoWarehouses(k))
        c << ReportColumn{QStringLiteral("ckmc"), k.warehouseCaption, 80};
    else
        c << Col("ckckmc", "出库仓库", 80) << Col("rkckmc", "入库仓库", 80);
    c << PricedGoodsColumns() << Col("sptxm", "条形码", 100)
      << Col("jbrxm", "经办人", 60) << Col("sfsh", "审核", 40) << Col("sfzf", "作废", 40) << Col("bz", "备注", 150);
    return c;
}

} // namespace

ReportDefinition StockMoveReport(const DocumentKind &kind, KindReport role)
{
    if (role == KindReport::Summary)
        return KindSummaryReport(kind, KindCriteria(kind, true));
    const QString warehouses = TwoWarehouses(kind) ? QStringLiteral("a.ckckmc,a.rkckmc") : QStringLiteral("a.ckmc");
    return KindDetailReport(kind, QStringLiteral("a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,") + warehouses,
                            CommonLineColumns(), DetailColumns(kind), KindCriteria(kind, false));
}
