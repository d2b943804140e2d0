#include "stock_documents/OtherStockReports.h"

#include "reports/DocumentReports.h"

namespace {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using namespace Criteria;
using namespace DocumentReports;

using Kind = StockKind;

const Kind Receipt = {"sp_qtrkb", "sp_qtrkjlb", "入库日期", "入库仓库"};
const Kind Issue = {"sp_qtckb", "sp_qtckjlb", "出库日期", "出库仓库"};

QVector<ReportColumn> DetailColumns(const Kind &k)
{
    return {
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        Col("kdrq", k.date, 70),
        Col("ckmc", k.warehouse, 80),
        Col("spbh", "商品编号", 60),
        Col("spmc", "商品名称", 100),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("spdwmc", "单位", 60),
        Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum),
        Col("dj", "单价", 60, Mask::Price),
        Col("je", "金额", 70, Mask::Amount, Footer::AmountSum),
        Col("hsl", "税率(%)", 60),
        Col("jzfs", "结帐方式", 60),
        Col("sptxm", "条形码", 100),
        Col("wldwbh", "往来单位编号", 85),
        Col("wldwmc", "往来单位名称", 120),
        Col("wldwdh", "往来单位单号", 88),
        Col("dz", "地址", 120),
        Col("dh", "电话", 100),
        Col("cz", "传真", 100),
        Col("lxr_xm", "联系人", 60),
        Col("lxr_bm", "部门", 60),
        Col("lxr_lxdh", "联系电话", 100),
        Col("jbrxm", "经办人", 60),
        Col("sfsh", "审核", 40),
        Col("sfzf", "作废", 40),
        Col("bz", "备注", 150),
    };
}

// The conditions in their order; the tab places follow the dialog's rows
// (warehouse | 结帐方式, 往来单位单号% alone, 审核 | 作废, the dates).
QVector<ReportCriterion> KindCriteria(const Kind &k, bool summary)
{
    QVector<ReportCriterion> c = CommonCriteria(summary, QStringLiteral("往来单位"), 15);
    ReportCriterion partnerNumber =
        Text(QStringLiteral("往来单位单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 14);
    partnerNumber.aloneInRow = true;
    c << partnerNumber
      << Warehouse(QString::fromUtf8(k.warehouse), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
      << DocumentDates(QString::fromUtf8(k.date), 17);
    return c;
}

ReportDefinition OtherStockDetail(const Kind &k, const char *unit, const char *caption, const char *menuCode)
{
    return KindDetail(k, unit, caption, menuCode,
                      CommonHeaderColumns() + QStringLiteral("a.ckmc,a.hsl,a.jzfs,a.wldwdh"), DetailColumns,
                      KindCriteria);
}

} // namespace

ReportDefinition QtrkmxReport()
{
    return OtherStockDetail(Receipt, "sp_qtrkmx", "其它入库明细表", "06b3f4z");
}

ReportDefinition QtrkhzReport()
{
    return KindSummary(Receipt, "sp_qtrkhz", "其它入库汇总表", "06b3f5z", KindCriteria);
}

ReportDefinition QtckmxReport()
{
    return OtherStockDetail(Issue, "sp_qtckmx", "其它出库明细表", "06b4f4z");
}

ReportDefinition QtckhzReport()
{
    return KindSummary(Issue, "sp_qtckhz", "其它出库汇总表", "06b4f5z", KindCriteria);
}
