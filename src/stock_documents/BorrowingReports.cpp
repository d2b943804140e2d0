#include "stock_documents/BorrowingReports.h"

#include "common/DocumentKind.h"
#include "reports/DocumentReports.h"

namespace {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using namespace Criteria;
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
        Col("spdwmc", "单位", 60),
        Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum),
        Col("dj", "单价", 60, Mask::Price),
        Col("je", "金额", 70, Mask::Amount, Footer::AmountSum),
        Col("hsl", "税率(%)", 60),
        Col("sptxm", "条形码", 100),
        Col("wldwbh", "往来单位编号", 80),
        Col("wldwmc", "往来单位名称", 100),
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

// The shared criteria without a settlement, then the warehouse (its
// condition added after approval and void, its box before them) and the
// document dates.
QVector<ReportCriterion> KindCriteria(const DocumentKind &kind, bool summary)
{
    QVector<ReportCriterion> c = CommonCriteria(summary, QStringLiteral("往来单位"), 13, false);
    c << Warehouse(kind.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
      << DocumentDates(kind.dateCaption, 15);
    return c;
}

} // namespace

ReportDefinition BorrowingReportDefinition(const DocumentKind &kind, BorrowingReport report)
{
    const bool summary = report == BorrowingReport::Summary;
    const QByteArray unit = (QStringLiteral("sp_") + kind.code + (summary ? QStringLiteral("hz") : QStringLiteral("mx")))
                                .toLatin1();
    const QByteArray caption = (kind.name + (summary ? QStringLiteral("汇总表") : QStringLiteral("明细表"))).toUtf8();
    const QByteArray menuCode = (summary ? kind.summaryMenuCode() : kind.detailMenuCode()).toLatin1();
    if (summary)
        return Summary(unit.constData(), caption.constData(), menuCode.constData(), kind.headerTable(),
                       kind.lineTable(), KindCriteria(kind, true));
    const QString head = DetailHead(CommonHeaderColumns() + QStringLiteral("a.ckmc,a.hsl"), CommonLineColumns(),
                                    kind.headerTable(), kind.lineTable());
    return Detail(unit.constData(), caption.constData(), menuCode.constData(), head, DetailColumns(kind),
                  KindCriteria(kind, false));
}
