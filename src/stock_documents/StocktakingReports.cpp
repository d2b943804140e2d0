/*
 * Builds the detail and summary reports of stocktaking. CountCriteria adds the count's own
 * conditions after the shared goods ones, on a (header), b (line) or c (goods master in the
 * summary). CountColumns makes the four quantity and four amount columns under a name prefix.
 * StocktakingReport chooses by role: the summary replaces the kind summary's head query by
 * per-goods sums of the eight line fields and rebuilds its columns to match; the detail passes the
 * header fields, the line fields, the columns and the criteria to KindDetailReport.
 */
#include "stock_documents/StocktakingReports.h"

#include "common/DocumentKind.h"
#include "reports/DocumentReports.h"

namespace {

using namespace DocumentReports;

// 盘点仓库 and each date range have a row of their own in the dialog.
QVector<ReportCriterion> CountCriteria(const DocumentKind &kind, bool summary)
{
    QVector<ReportCriterion> c = GoodsCriteria(summary);
    // The remark is matched on the goods master's spbz in the summary and on the line's bz in the
    // detail.
    c << Text(QStringLiteral("备注%"), QStringLiteral("Edit12"), summary ? QStringLiteral("c.spbz") : QStringLiteral("b.bz"),
              6)
      << Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("a.djbh"), 7)
      << Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("a.jbrbh"), Picker::Person,
              QStringLiteral("SpeedButton4"), 8)
      << Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("a.jbrxm"), 9)
      << Warehouse(kind.warehouseCaption, QStringLiteral("ComboBox3"), QStringLiteral("a.ckmc"), 10)
      << YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("a.sfsh"), QString(), 11)
      << YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("a.sfzf"), QStringLiteral("N"), 12)
      << DocumentDates(kind.dateCaption, 13)
      << Dates(QStringLiteral("审核日期"), QStringLiteral("DateTimePicker5"), QStringLiteral("DateTimePicker6"),
               QStringLiteral("a.shrq"), false, 15);
    // Every criterion's aloneInRow is set here, including the goods ones: true only for warehouses
    // and date ranges, false for all others, whatever was set before.
    for (ReportCriterion &r : c)
        r.aloneInRow = r.kind == ReportCriterion::Kind::Warehouse || r.kind == ReportCriterion::Kind::DateRange;
    return c;
}

// The four quantities ("总计") and four amounts ("总额") of a count, under
// their names with `prefix` ("sum" in the summary).
QVector<ReportColumn> CountColumns(const char *prefix, bool withPrice)
{
    const QString p = QString::fromLatin1(prefix);
    // The name is prefix + field, so with "sum" the columns match the aliases sumqcsl and the rest
    // in the summary's head query; each is 60 wide.
    const auto col = [&p](const char *field, const char *title, Mask mask, Footer footer) {
        return ReportColumn{p + QString::fromLatin1(field), QString::fromUtf8(title), 60, mask, footer};
    };
    QVector<ReportColumn> c{col("qcsl", "期初数量", Mask::Quantity, Footer::QuantitySum),
                            col("kcsl", "库存数量", Mask::Quantity, Footer::QuantitySum),
                            col("pdsl", "盘点数量", Mask::Quantity, Footer::QuantitySum),
                            col("sysl", "损溢数量", Mask::Quantity, Footer::QuantitySum)};
    // The summary's head query selects no dj, so the price column appears only in the detail.
    if (withPrice)
        c << Col("dj", "单价", 60, Mask::Price);
    // The order is the four quantities, the price when present, then the four amounts.
    c << col("qcje", "期初金额", Mask::Amount, Footer::AmountSum) << col("kcje", "库存金额", Mask::Amount, Footer::AmountSum)
      << col("pdje", "盘点金额", Mask::Amount, Footer::AmountSum) << col("syje", "损溢金额", Mask::Amount, Footer::AmountSum);
    return c;
}

} // namespace

ReportDefinition StocktakingReport(const DocumentKind &kind, KindReport role)
{
    if (role == KindReport::Summary) {
        ReportDefinition s = KindSummaryReport(kind, CountCriteria(kind, true));
        // Each sum is aliased with the "sum" prefix that CountColumns("sum", false) uses for its
        // column names.
        s.head = GoodsSummaryHead(QStringLiteral("sum(b.qcsl) as sumqcsl,  sum(b.kcsl) as sumkcsl,sum(b.pdsl) as sumpdsl,"
                                                 "sum(b.sysl) as sumsysl,  sum(b.qcje) as sumqcje,  "
                                                 "sum(b.kcje) as sumkcje,sum(b.pdje) as sumpdje,sum(b.syje) as sumsyje"),
                                  kind.headerTable(), kind.lineTable(), true);
        s.columns = GoodsColumns();
        // The first goods column's footer counts the rows.
        s.columns[0].footer = Footer::Count;
        // spbz is the goods master's remark, the same field the summary's 备注% condition filters.
        s.columns << CountColumns("sum", false) << Col("sptxm", "条形码", 100) << Col("spbz", "备注", 150);
        return s;
    }
    QVector<ReportColumn> columns{Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
                                  ReportColumn{QStringLiteral("kdrq"), kind.dateCaption, 70},
                                  ReportColumn{QStringLiteral("ckmc"), kind.warehouseCaption, 80}};
    columns << GoodsColumns() << CountColumns("", true) << Col("sptxm", "条形码", 100) << Col("jbrxm", "经办人", 60)
            << Col("sfsh", "审核", 40) << Col("shrq", "审核日期", 110) << Col("sfzf", "作废", 40)
            << Col("bz", "备注", 150);
    // The header fields come from a and the line fields from b; the field names must be the same
    // as the column names above, such as dj and qcsl.
    return KindDetailReport(kind, QStringLiteral("a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.ckmc,a.shrq"),
                            QStringLiteral("b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,  "
                                           "b.dj,b.kcje,b.pdje,b.syje,  b.qcje,b.qcsl,b.kcsl,b.pdsl,b.sysl,b.bz"),
                            columns, CountCriteria(kind, false));
}
