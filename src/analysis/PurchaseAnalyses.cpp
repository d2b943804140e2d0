/*
 * Builds the definitions of the purchase analyses over receipt headers a and lines b.
 * GoodsAndSupplier, ReceiptDates and TheYear supply the criteria the reports share; ReceiptLines
 * is the inner join every yearly source starts from, extended with the goods master e and, for
 * suppliers, the partner row c. The price analysis groups a windowed subquery per goods, the price
 * history lists lines directly, and the yearly chart and tables hand a MonthSource and MonthKey to
 * the yearly windows.
 */
#include "analysis/PurchaseAnalyses.h"

#include "reports/DocumentReports.h"

namespace {

using namespace ReportTerms;
using DocumentReports::Analysis; // rights "f1".."f4", void receipts never count
using DocumentReports::Col;

// The goods and supplier boxes every analysis has; `goods` and `partner`
// are the aliases their names are tested on, `partnerName` the column of
// 供应商名称%.
QVector<ReportCriterion> GoodsAndSupplier(const QString &goods, const QString &partnerName)
{
    // The warehouse box is appended last but carries dialog order 5, ahead of the supplier boxes
    // at 6 and 7; the goods boxes come first from GoodsNameCriteria on alias goods.
    return DocumentReports::GoodsNameCriteria(goods)
           << Code(QStringLiteral("供应商编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh"), Picker::Partner,
                   QStringLiteral("SpeedButton3"), 6)
           << Text(QStringLiteral("供应商名称%"), QStringLiteral("Edit56"), partnerName, 7)
           << Warehouse(QStringLiteral("入库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 5);
}

ReportCriterion ReceiptDates()
{
    // Ticked at first (true) and placed at dialog order 8, after the supplier and warehouse boxes.
    return Dates(QStringLiteral("进货日期"), QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
                 QStringLiteral("a.kdrq"), true, 8);
}

ReportCriterion TheYear(int tab)
{
    return Year(QStringLiteral("年份"), QStringLiteral("DateTimePicker1"), tab);
}

// An inner join: a receipt without lines contributes nothing.
const QString ReceiptLines = QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh ");

} // namespace

ReportDefinition CgjgfxbReport()
{
    ReportDefinition s = Analysis("sp_cgjgfxb", "采购价格分析表", "04a6z");
    // Every matching line once, with its goods' latest matching date beside
    // it; then per goods the prices, the latest date and the highest price
    // paid on it.
    s.head = QStringLiteral(
        "select x.spbh,x.spmc,x.sptxm,x.spgg,x.spdwmc,x.spflmc,x.spbz,  max(x.dj) as wmaxdj,  min(x.dj) as wmindj,  "
        "case when round(sum(x.sl),9)=0 then null else sum(x.je)/sum(x.sl) end as wavgdj,  "
        "max(x.kdrq) as zjkdrq,  max(case when x.kdrq=x.lastdate then x.dj end) as avgwqszjdj  "
        "from (select b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,a.kdrq,b.dj,b.sl,b.je,  "
        "max(a.kdrq) over (partition by b.spbh) as lastdate  "
        "from ((sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh)  "
        "left join sp_spb as c on b.spbh=c.spbh)  left join sp_wldwb as d on a.wldwbh=d.wldwbh ");
    // The tail closes the subquery, so a where clause placed between head and tail filters lines
    // before lastdate is taken. Example for one goods: lines (1 Mar, dj 10, sl 2, je 20), (5 Mar,
    // dj 12, sl 3, je 36), (5 Mar, dj 11, sl 1, je 11) give highest 12, lowest 10, average 67/6 ≈
    // 11.17, latest date 5 Mar and 最近单价 12, the highest price on that date.
    s.tail = QStringLiteral(" ) as x  group by x.spbh,x.spmc,x.sptxm,x.spgg,x.spdwmc,x.spflmc,x.spbz  "
                            "order by x.spbh ");
    s.columns = {
        Col("spbh", "商品编号", 60, Mask::None, Footer::Count),
        Col("spmc", "商品名称", 100),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("spdwmc", "单位", 60),
        Col("wavgdj", "平均单价", 70, Mask::Price),
        Col("wmaxdj", "最高单价", 70, Mask::Price),
        Col("wmindj", "最低单价", 70, Mask::Price),
        Col("avgwqszjdj", "最近单价", 70, Mask::Price),
        Col("zjkdrq", "最近进货日期", 80),
        Col("sptxm", "条形码", 100),
        Col("spbz", "备注", 150),
    };
    // Goods names are tested on the master c and the supplier name on d, the partner's current
    // row, not the name copied onto the receipt.
    s.criteria = GoodsAndSupplier(QStringLiteral("c"), QStringLiteral("d.wldwmc"));
    s.criteria << ReceiptDates();
    return s;
}

ReportDefinition SplsjgbReport()
{
    ReportDefinition s = Analysis("sp_splsjgb", "商品历史价格表", "04a7z");
    // Example: a line with je 50 and sl 4 shows 12.5 as 单价 and 50 as 金额.
    s.head = QStringLiteral("select  a.djbh,a.kdrq,a.wldwbh,a.wldwmc,  b.spbh,b.spmc,b.sptxm,b.spgg,b.spflmc,b.bz,  "
                            "c.spdwmc,  b.sl as sl,  b.je as sumwqsje,  b.je/b.sl as avgwqsdj  "
                            "from  (sp_cgzhb as a inner join sp_cgzhjlb as b  on a.djbh=b.djbh)  "
                            "left join sp_spb as c  on b.spbh=c.spbh ");
    // Within a goods the newest receipt comes first, ties broken by supplier code.
    s.tail = QStringLiteral(" order by b.spbh,a.kdrq desc,a.wldwbh ");
    s.columns = {
        Col("spbh", "商品编号", 60, Mask::None, Footer::Count),
        Col("spmc", "商品名称", 100),
        Col("kdrq", "进货日期", 70),
        Col("wldwbh", "供应商编号", 80),
        Col("wldwmc", "供应商名称", 100),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("spdwmc", "单位", 60),
        Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum),
        Col("avgwqsdj", "单价", 60, Mask::Price),
        Col("sumwqsje", "金额", 70, Mask::Amount, Footer::AmountSum),
        Col("sptxm", "条形码", 100),
        Col("bz", "备注", 150),
    };
    // The names as they were on the receipt.
    s.criteria = GoodsAndSupplier(QStringLiteral("b"), QStringLiteral("a.wldwmc"));
    s.criteria << ReceiptDates();
    return s;
}

YearlyChartDefinition NfcgebChart()
{
    YearlyChartDefinition c;
    c.report = Analysis("sp_nfcgeb", "年份采购额表", "04a8z");
    // The chart names SpeedButton4 as its quit button; the tables set none here.
    c.report.quitButton = QStringLiteral("SpeedButton4");
    c.report.criteria = {
        Warehouse(QStringLiteral("入库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 0),
        TheYear(1),
    };
    // Months sum line amounts b.je, not a receipt total, over ReceiptLines alone.
    c.source = MonthSource{ReceiptLines, QStringLiteral("b.je")};
    c.measure = QStringLiteral("采购额");
    return c;
}

YearlyTableDefinition SpnfcgebTable()
{
    YearlyTableDefinition t;
    t.report = Analysis("sp_spnfcgeb", "商品年份采购额表", "04a9z");
    t.measure = QStringLiteral("采购额");
    t.report.columns = {
        Col("spbh", "商品编号", 60, Mask::None, Footer::Count),
        Col("spmc", "商品名称", 100),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("spdwmc", "单位", 60),
    };
    t.report.columns << MonthAmountColumns(t.measure) << Col("sptxm", "条形码", 100) << Col("spbz", "备注", 150);
    // Goods boxes test the joined master e; the supplier name is the one copied onto the receipt,
    // a.wldwmc.
    t.report.criteria = GoodsAndSupplier(QStringLiteral("e"), QStringLiteral("a.wldwmc"));
    t.report.criteria << TheYear(8);
    // A left join keeps lines whose goods code has no master row in the sums.
    t.source = MonthSource{ReceiptLines + QStringLiteral(" left join sp_spb as e on e.spbh=b.spbh "),
                           QStringLiteral("b.je")};
    // Groups by the line's goods code b.spbh and reads its six describing columns from sp_spb.
    t.key = MonthKey{QStringLiteral("b.spbh"), QStringLiteral("spbh"), QStringLiteral("sp_spb"), QStringLiteral("spbh"),
                     {QStringLiteral("spmc"), QStringLiteral("sptxm"), QStringLiteral("spgg"), QStringLiteral("spdwmc"),
                      QStringLiteral("spflmc"), QStringLiteral("spbz")}};
    return t;
}

YearlyTableDefinition GysnfcgebTable()
{
    YearlyTableDefinition t;
    t.report = Analysis("sp_gysnfcgeb", "供应商年份采购额表", "04b1z");
    t.measure = QStringLiteral("采购额");
    t.report.columns = {
        Col("wldwbh", "供应商编号", 80, Mask::None, Footer::Count),
        Col("wldwmc", "供应商名称", 100),
        Col("dqmc", "所在地区", 60),
        Col("hymc", "所属行业", 60),
    };
    t.report.columns << MonthAmountColumns(t.measure);
    // Here the supplier name is tested on c, the current partner row, while the goods boxes still
    // test e.
    t.report.criteria = GoodsAndSupplier(QStringLiteral("e"), QStringLiteral("c.wldwmc"));
    t.report.criteria << TheYear(8);
    // Both joins are left joins, so a missing partner or goods row still leaves the line counted.
    t.source = MonthSource{ReceiptLines + QStringLiteral(" left join sp_wldwb as c on c.wldwbh=a.wldwbh "
                                                         " left join sp_spb as e on e.spbh=b.spbh "),
                           QStringLiteral("b.je")};
    // Groups by the receipt's supplier code and reads name, region and industry from sp_wldwb.
    t.key = MonthKey{QStringLiteral("a.wldwbh"), QStringLiteral("wldwbh"), QStringLiteral("sp_wldwb"),
                     QStringLiteral("wldwbh"), {QStringLiteral("wldwmc"), QStringLiteral("dqmc"), QStringLiteral("hymc")}};
    return t;
}
