#include "stock_documents/StocktakingReports.h"

#include "reports/DocumentReports.h"

namespace {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using Picker = ReportCriterion::Picker;
using namespace Criteria;
using namespace DocumentReports;

const QString HeaderTable = QStringLiteral("sp_sppdb");
const QString LineTable = QStringLiteral("sp_sppdjlb");

// 盘点仓库 and each date range have a row of their own in the dialog.
QVector<ReportCriterion> CountCriteria(bool summary)
{
    const QString g = summary ? QStringLiteral("c.") : QStringLiteral("b.");
    QVector<ReportCriterion> c{
        Code(QStringLiteral("商品编号"), QStringLiteral("Edit50"), QStringLiteral("b.spbh"), Picker::Goods,
             QStringLiteral("SpeedButton6"), 0),
        Text(QStringLiteral("商品名称%"), QStringLiteral("Edit51"), g + QStringLiteral("spmc"), 1),
        Text(QStringLiteral("条形码%"), QStringLiteral("Edit52"), g + QStringLiteral("sptxm"), 2),
        Text(QStringLiteral("商品规格%"), QStringLiteral("Edit53"), g + QStringLiteral("spgg"), 3),
        Tree(QStringLiteral("分类名称"), QStringLiteral("Edit54"), g + QStringLiteral("spflbh"), Picker::Category,
             QStringLiteral("SpeedButton8"), 4),
        List(QStringLiteral("单位"), QStringLiteral("ComboBox50"), g + QStringLiteral("spdwmc"),
             QStringLiteral("select dwmc from sp_dwb order by dwmc"), 5),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit12"), summary ? QStringLiteral("c.spbz") : QStringLiteral("b.bz"),
             6),
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("a.djbh"), 7),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("a.jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 8),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("a.jbrxm"), 9),
        Warehouse(QStringLiteral("盘点仓库"), QStringLiteral("ComboBox3"), QStringLiteral("a.ckmc"), 10),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("a.sfsh"), QString(), 11),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("a.sfzf"), QStringLiteral("N"), 12),
        DocumentDates(QStringLiteral("盘点日期"), 13),
        Dates(QStringLiteral("审核日期"), QStringLiteral("DateTimePicker5"), QStringLiteral("DateTimePicker6"),
              QStringLiteral("a.shrq"), false, 15),
    };
    for (ReportCriterion &r : c)
        r.aloneInRow = r.kind == ReportCriterion::Kind::Warehouse || r.kind == ReportCriterion::Kind::DateRange;
    return c;
}

// The four quantities ("总计") and four amounts ("总额") of a count, under
// their names with `prefix` ("sum" in the summary).
QVector<ReportColumn> CountColumns(const char *prefix, bool withPrice)
{
    const QString p = QString::fromLatin1(prefix);
    const auto col = [&p](const char *field, const char *title, Mask mask, Footer footer) {
        return ReportColumn{p + QString::fromLatin1(field), QString::fromUtf8(title), 60, mask, footer};
    };
    QVector<ReportColumn> c{col("qcsl", "期初数量", Mask::Quantity, Footer::QuantitySum),
                            col("kcsl", "库存数量", Mask::Quantity, Footer::QuantitySum),
                            col("pdsl", "盘点数量", Mask::Quantity, Footer::QuantitySum),
                            col("sysl", "损溢数量", Mask::Quantity, Footer::QuantitySum)};
    if (withPrice)
        c << Col("dj", "单价", 60, Mask::Price);
    c << col("qcje", "期初金额", Mask::Amount, Footer::AmountSum) << col("kcje", "库存金额", Mask::Amount, Footer::AmountSum)
      << col("pdje", "盘点金额", Mask::Amount, Footer::AmountSum) << col("syje", "损溢金额", Mask::Amount, Footer::AmountSum);
    return c;
}

QVector<ReportColumn> GoodsColumns()
{
    return {Col("spbh", "商品编号", 60), Col("spmc", "商品名称", 100), Col("spgg", "商品规格", 60),
            Col("spflmc", "分类名称", 60), Col("spdwmc", "单位", 60)};
}

} // namespace

ReportDefinition SppdmxReport()
{
    QVector<ReportColumn> columns{Col("djbh", "单据编号", 80, Mask::None, Footer::Count), Col("kdrq", "盘点日期", 70),
                                  Col("ckmc", "盘点仓库", 80)};
    columns << GoodsColumns() << CountColumns("", true) << Col("sptxm", "条形码", 100) << Col("jbrxm", "经办人", 60)
            << Col("sfsh", "审核", 40) << Col("shrq", "审核日期", 110) << Col("sfzf", "作废", 40)
            << Col("bz", "备注", 150);
    const QString head = DetailHead(QStringLiteral("a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.ckmc,a.shrq"),
                                    QStringLiteral("b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,  "
                                                   "b.dj,b.kcje,b.pdje,b.syje,  b.qcje,b.qcsl,b.kcsl,b.pdsl,b.sysl,b.bz"),
                                    HeaderTable, LineTable);
    return Detail("sp_sppdmx", "商品盘点明细表", "06b5f2z", head, columns, CountCriteria(false));
}

ReportDefinition SppdhzReport()
{
    ReportDefinition s = Summary("sp_sppdhz", "商品盘点汇总表", "06b5f3z", HeaderTable, LineTable, CountCriteria(true));
    // Only stocktakings with lines: header and lines inner-joined.
    s.head = QStringLiteral("select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum(b.qcsl) as sumqcsl,  "
                            "sum(b.kcsl) as sumkcsl,sum(b.pdsl) as sumpdsl,sum(b.sysl) as sumsysl,  "
                            "sum(b.qcje) as sumqcje,  sum(b.kcje) as sumkcje,sum(b.pdje) as sumpdje,"
                            "sum(b.syje) as sumsyje  from  (( sp_sppdb as a inner join sp_sppdjlb as b  "
                            "on a.djbh=b.djbh)  left join sp_spb as c  on b.spbh=c.spbh) ");
    s.columns = GoodsColumns();
    s.columns[0].footer = Footer::Count;
    s.columns << CountColumns("sum", false) << Col("sptxm", "条形码", 100) << Col("spbz", "备注", 150);
    return s;
}

Tsp_sppdmx_frm::Tsp_sppdmx_frm(QWidget *parent) : ReportWindow(SppdmxReport(), parent) {}

CriteriaDialog *Tsp_sppdmx_frm::CreateCriteriaDialog()
{
    return new Tsp_sppdmxfind_frm(this);
}

Tsp_sppdhz_frm::Tsp_sppdhz_frm(QWidget *parent) : ReportWindow(SppdhzReport(), parent) {}

CriteriaDialog *Tsp_sppdhz_frm::CreateCriteriaDialog()
{
    return new Tsp_sppdhzfind_frm(this);
}
