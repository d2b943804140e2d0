#include "stock_documents/StockMoveReports.h"

#include "reports/DocumentReports.h"

namespace {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using namespace Criteria;
using namespace DocumentReports;

using Kind = StockKind; // a transfer has two warehouses, no single one

const Kind Transfer = {"sp_spdbb", "sp_spdbjlb", "调拨日期", nullptr};
const Kind Loss = {"sp_spbsb", "sp_spbsjlb", "报损日期", "出库仓库"};
const Kind Overflow = {"sp_spbyb", "sp_spbyjlb", "报溢日期", "入库仓库"};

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
QVector<ReportCriterion> KindCriteria(const Kind &k, bool summary)
{
    QVector<ReportCriterion> c = CommonCriteria(summary, QString(), 14, false);
    if (k.warehouse) {
        ReportCriterion w = Warehouse(QString::fromUtf8(k.warehouse), QStringLiteral("ComboBox120"),
                                      QStringLiteral("a.ckmc"), 12);
        w.aloneInRow = true;
        c << w;
    } else {
        c << TransferWarehouses();
    }
    c << DocumentDates(QString::fromUtf8(k.date), 16);
    return c;
}

QVector<ReportColumn> DetailColumns(const Kind &k)
{
    QVector<ReportColumn> c{Col("djbh", "单据编号", 80, Mask::None, Footer::Count), Col("kdrq", k.date, 70)};
    if (k.warehouse)
        c << Col("ckmc", k.warehouse, 80);
    else
        c << Col("ckckmc", "出库仓库", 80) << Col("rkckmc", "入库仓库", 80);
    c << Col("spbh", "商品编号", 60) << Col("spmc", "商品名称", 100) << Col("spgg", "商品规格", 60)
      << Col("spflmc", "分类名称", 60) << Col("spdwmc", "单位", 60)
      << Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum) << Col("dj", "单价", 60, Mask::Price)
      << Col("je", "金额", 70, Mask::Amount, Footer::AmountSum) << Col("sptxm", "条形码", 100)
      << Col("jbrxm", "经办人", 60) << Col("sfsh", "审核", 40) << Col("sfzf", "作废", 40) << Col("bz", "备注", 150);
    return c;
}

ReportDefinition StockMoveDetail(const Kind &k, const char *unit, const char *caption, const char *menuCode)
{
    const QString warehouses = k.warehouse ? QStringLiteral("a.ckmc") : QStringLiteral("a.ckckmc,a.rkckmc");
    return KindDetail(k, unit, caption, menuCode, QStringLiteral("a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,") + warehouses,
                      DetailColumns, KindCriteria);
}

} // namespace

ReportDefinition SpdbmxReport()
{
    return StockMoveDetail(Transfer, "sp_spdbmx", "商品调拨明细表", "06a9f2z");
}

ReportDefinition SpdbhzReport()
{
    return KindSummary(Transfer, "sp_spdbhz", "商品调拨汇总表", "06a9f3z", KindCriteria);
}

ReportDefinition SpbsmxReport()
{
    return StockMoveDetail(Loss, "sp_spbsmx", "商品报损明细表", "06b1f2z");
}

ReportDefinition SpbshzReport()
{
    return KindSummary(Loss, "sp_spbshz", "商品报损汇总表", "06b1f3z", KindCriteria);
}

ReportDefinition SpbymxReport()
{
    return StockMoveDetail(Overflow, "sp_spbymx", "商品报溢明细表", "06b2f2z");
}

ReportDefinition SpbyhzReport()
{
    return KindSummary(Overflow, "sp_spbyhz", "商品报溢汇总表", "06b2f3z", KindCriteria);
}
