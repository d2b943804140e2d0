#include "analysis/SalesAnalyses.h"

#include <algorithm>

#include "reports/DocumentReports.h"

namespace {

using namespace ReportTerms;
using DocumentReports::Col;

// ------------------------------------------------------------------ sources

// The shipment lines (a header, b lines), the goods master c and the
// customer's partner row e, left joined so that a line keeps counting when
// either is missing.
const QString ShipmentLines = QStringLiteral(" sp_xschb as a inner join sp_xschjlb as b on a.djbh=b.djbh ");
const QString WithGoods = QStringLiteral(" left join sp_spb as c on b.spbh=c.spbh ");
const QString WithCustomer = QStringLiteral(" left join sp_wldwb as e on e.wldwbh=a.wldwbh ");

// A line's cost price: the goods' current one, 0 when there is none.
const QString CostPrice = QStringLiteral("coalesce(c.spcbj,0)");

// What one line contributes to a measure.
struct Measure {
    const char *field;
    const char *title;
    QString line; // an expression over a, b and (costed) c
    Mask mask;
    bool costed;  // reads the cost price: the goods master is joined
};

const Measure Quantity{"sumsl", "销售量", QStringLiteral("b.sl"), Mask::Quantity, false};
const Measure Amount{"sumwqsje", "销售额", QStringLiteral("b.je"), Mask::Amount, false};
const Measure Cost{"sumcbje", "成本额", QStringLiteral("b.sl*") + CostPrice, Mask::Amount, true};
const Measure Profit{"xsmlwqs", "销售利润", QStringLiteral("b.je-b.sl*") + CostPrice, Mask::Amount, true};

ReportColumn Column(const Measure &m, int width)
{
    return Col(m.field, m.title, width, m.mask, m.mask == Mask::Quantity ? Footer::QuantitySum : Footer::AmountSum);
}

// The two keys a row of the analyses stands for, with what describes them.
const MonthKey GoodsKey{QStringLiteral("b.spbh"), QStringLiteral("spbh"), QStringLiteral("sp_spb"),
                        QStringLiteral("spbh"),
                        {QStringLiteral("spmc"), QStringLiteral("sptxm"), QStringLiteral("spgg"),
                         QStringLiteral("spdwmc"), QStringLiteral("spflmc"), QStringLiteral("spbz")}};
const MonthKey CustomerKey{QStringLiteral("a.wldwbh"), QStringLiteral("wldwbh"), QStringLiteral("sp_wldwb"),
                           QStringLiteral("wldwbh"),
                           {QStringLiteral("wldwmc"), QStringLiteral("dqmc"), QStringLiteral("hymc")}};

// A goods row: code, names, the measures, barcode and remark.
QVector<ReportColumn> GoodsColumns(const QVector<ReportColumn> &measures, int narrow = 60, int remark = 150)
{
    QVector<ReportColumn> cols{
        Col("spbh", "商品编号", 60, Mask::None, Footer::Count), Col("spmc", "商品名称", 100),
        Col("spgg", "商品规格", narrow),  Col("spflmc", "分类名称", narrow),
        Col("spdwmc", "单位", 60),
    };
    return cols << measures << Col("sptxm", "条形码", 100) << Col("spbz", "备注", remark);
}

// A customer row: code, current name, region and industry, the measures.
QVector<ReportColumn> CustomerColumns(const QVector<ReportColumn> &measures, int narrow = 80,
                                      Footer count = Footer::Count)
{
    QVector<ReportColumn> cols{
        Col("wldwbh", "客户编号", 80, Mask::None, count),
        Col("wldwmc", "客户名称", 150),
        Col("dqmc", "所在地区", narrow),
        Col("hymc", "所属行业", narrow),
    };
    return cols << measures;
}

// ------------------------------------------------------------------ sums per key

// Sums per key: the matching lines summed once per key, then the key's
// describing columns read from its master (a key missing from the master
// keeps its row with those columns empty). `derived` are further columns of
// the row, over the sums (s) and the master row (d).
void SumsPerKey(ReportDefinition &s, const MonthKey &key, const QString &from, const QVector<Measure> &measures,
                const QStringList &derived, const QString &order)
{
    QStringList outer{QStringLiteral("s.") + key.name}, inner{key.expression + QStringLiteral(" as ") + key.name};
    for (const QString &c : key.columns)
        outer << QStringLiteral("d.") + c;
    for (const Measure &m : measures) {
        const QString field = QString::fromLatin1(m.field);
        outer << QStringLiteral("s.") + field;
        inner << QStringLiteral("sum(%1) as %2").arg(m.line, field);
    }
    outer << derived;
    s.head = QStringLiteral("select %1 from (select %2 from %3")
                 .arg(outer.join(QLatin1Char(',')), inner.join(QLatin1Char(',')), from);
    s.tail = QStringLiteral(" group by %1) as s left join %2 as d on d.%3=s.%4 order by %5")
                 .arg(key.expression, key.master, key.masterKey, key.name, order);
}

// The summed amount over the summed quantity; empty where the quantities
// sum to zero (a floating-point remainder such as 0.1+0.2-0.3 included).
const QString AverageUnitPrice =
    QStringLiteral("case when round(s.sumsl,9)=0 then null else s.sumwqsje/s.sumsl end as avgdj");

// ------------------------------------------------------------------ criteria

ReportCriterion IssuingWarehouse(int tab)
{
    return Warehouse(QStringLiteral("出库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), tab);
}

ReportCriterion ShipmentDates(int tab)
{
    return DocumentReports::DocumentDates(QStringLiteral("出货日期"), tab);
}

ReportCriterion DueDates(int tab)
{
    return DocumentReports::DueDates(QStringLiteral("收款期限"), tab);
}

ReportCriterion Category(const QString &goods, int tab)
{
    return Tree(QStringLiteral("分类名称"), QStringLiteral("Edit54"), goods + QStringLiteral(".spflbh"),
                Picker::Category, QStringLiteral("SpeedButton8"), tab);
}

ReportCriterion Region(int tab)
{
    return Tree(QStringLiteral("所在地区"), QStringLiteral("Edit60"), QStringLiteral("e.dqbh"), Picker::Region,
                QStringLiteral("SpeedButton60"), tab);
}

ReportCriterion Industry(int tab)
{
    return Tree(QStringLiteral("所属行业"), QStringLiteral("Edit61"), QStringLiteral("e.hybh"), Picker::Industry,
                QStringLiteral("SpeedButton61"), tab);
}

// The goods and customer boxes of the detail, summary and yearly reports:
// the goods tested on `goods` ("b": the copies in the lines, "c": the goods
// master; the code always on the line), the customer's name on
// `customerName`, region and industry on the partner row.
QVector<ReportCriterion> GoodsAndCustomer(const QString &goods, const QString &customerName)
{
    return DocumentReports::GoodsNameCriteria(goods)
           << IssuingWarehouse(5)
           << Code(QStringLiteral("客户编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh"), Picker::Partner,
                   QStringLiteral("SpeedButton3"), 6)
           << Text(QStringLiteral("客户名称%"), QStringLiteral("Edit56"), customerName, 7) << Region(8) << Industry(9);
}

// ------------------------------------------------------------------ definitions

ReportDefinition Named(const char *unit, const char *caption, const char *menuCode)
{
    ReportDefinition s;
    s.unit = QString::fromLatin1(unit);
    s.caption = QString::fromUtf8(caption);
    s.menuCode = QString::fromLatin1(menuCode);
    return s;
}

// A sales analysis: void shipments never count.
ReportDefinition Analysis(const char *unit, const char *caption, const char *menuCode)
{
    ReportDefinition s = Named(unit, caption, menuCode);
    s.condition = QStringLiteral("a.sfzf<>'Y'");
    return s;
}

// A ranking: the measures shown, ordered by the last of them descending,
// then by the code. One measure stands alone; cost, amount and profit stand
// together, narrower.
QString RankingOrder(const QVector<Measure> &shown, const MonthKey &key)
{
    return QStringLiteral("s.%1 desc,s.%2").arg(QString::fromLatin1(shown.last().field), key.name);
}

QVector<ReportColumn> RankingColumns(const QVector<Measure> &shown)
{
    QVector<ReportColumn> cols;
    for (const Measure &m : shown)
        cols << Column(m, shown.size() > 1 ? 70 : m.mask == Mask::Quantity ? 60 : 100);
    return cols;
}

ReportDefinition GoodsRanking(const char *unit, const char *caption, const char *menuCode, const QVector<Measure> &shown)
{
    ReportDefinition s = Analysis(unit, caption, menuCode);
    // The goods master also serves the category criterion.
    SumsPerKey(s, GoodsKey, ShipmentLines + WithGoods, shown, {}, RankingOrder(shown, GoodsKey));
    s.columns = shown.size() > 1 ? GoodsColumns(RankingColumns(shown), 80, 200) : GoodsColumns(RankingColumns(shown));
    s.criteria = {Category(QStringLiteral("c"), 1), IssuingWarehouse(0), ShipmentDates(2)};
    return s;
}

ReportDefinition CustomerRanking(const char *unit, const char *caption, const char *menuCode, const QVector<Measure> &shown)
{
    ReportDefinition s = Analysis(unit, caption, menuCode);
    const bool costed = std::any_of(shown.cbegin(), shown.cend(), [](const Measure &m) { return m.costed; });
    SumsPerKey(s, CustomerKey, ShipmentLines + (costed ? WithGoods : QString()) + WithCustomer, shown, {},
               RankingOrder(shown, CustomerKey));
    s.columns = CustomerColumns(RankingColumns(shown));
    s.criteria = {Region(1), Industry(2), IssuingWarehouse(0), ShipmentDates(3)};
    return s;
}

// The shipment's own columns, as copied onto it when it was saved.
QString ShipmentColumns()
{
    return DocumentReports::CommonHeaderColumns() + QStringLiteral("a.fkqx,a.ckmc,a.hsl,a.jzfs,a.wldwdh");
}

// One row per line with its cost and profit.
ReportDefinition SalesDetail(const char *unit, const char *caption, const char *menuCode, bool byGoods)
{
    ReportDefinition s = Analysis(unit, caption, menuCode);
    s.head = QStringLiteral("select %1,b.spbh,b.spmc,b.sptxm,b.spgg,b.spflmc,b.bz,c.spdwmc,b.sl as sumsl,"
                            "%2 as avgcbj,%3 as sumcbje,b.je as sumwqsje,"
                            "case when round(b.sl,9)=0 then null else b.je/b.sl end as avgdj,%4 as xsmlwqs from %5")
                 .arg(ShipmentColumns(), CostPrice, Cost.line, Profit.line, ShipmentLines + WithGoods + WithCustomer);
    s.tail = byGoods ? QStringLiteral(" order by b.spbh,a.wldwbh,a.kdrq,b.id ")
                     : QStringLiteral(" order by a.wldwbh,b.spbh,a.kdrq,b.id ");
    const QVector<ReportColumn> goods{
        Col("spbh", "商品编号", 60), Col("spmc", "商品名称", 100), Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60), Col("spdwmc", "单位", 60),
    };
    const QVector<ReportColumn> measures{
        Column(Quantity, 60),         Col("avgcbj", "成本价", 60, Mask::Price), Column(Cost, 70),
        Col("avgdj", "单价", 60, Mask::Price), Column(Amount, 70),            Column(Profit, 70),
        Col("hsl", "税率(%)", 60),    Col("jzfs", "结帐方式", 60),             Col("sptxm", "条形码", 100),
    };
    const QVector<ReportColumn> shipment{Col("djbh", "单据编号", 80), Col("kdrq", "出货日期", 70)};
    const QVector<ReportColumn> customer{Col("wldwbh", "客户编号", 80), Col("wldwmc", "客户名称", 100)};
    if (byGoods) {
        s.columns = goods;
        s.columns << measures << Col("djbh", "单据编号", 80) << Col("ckmc", "出库仓库", 80)
                  << Col("kdrq", "出货日期", 70) << customer << Col("wldwdh", "客户单号", 88);
    } else {
        s.columns = customer;
        s.columns << goods << measures << Col("ckmc", "出库仓库", 80) << Col("wldwdh", "客户单号", 88) << shipment;
    }
    s.columns.first().footer = Footer::Count;
    s.columns << Col("fkqx", "收款期限", 70) << Col("dz", "地址", 120) << Col("dh", "电话", 100)
              << Col("cz", "传真", 100) << Col("lxr_xm", "联系人", 60) << Col("lxr_bm", "部门", 60)
              << Col("lxr_lxdh", "联系电话", 100) << Col("jbrxm", "经办人", 60) << Col("sfsh", "审核", 40)
              << Col("sfzf", "作废", 40) << Col("bz", "备注", 150);
    s.stateColours = true; // approved blue; void shipments never reach these rows
    s.columnDialogWidth = 180;
    s.criteria = GoodsAndCustomer(QStringLiteral("b"), QStringLiteral("a.wldwmc"));
    s.criteria << ShipmentDates(10) << DueDates(11);
    return s;
}

// Summaries test the goods' current master data (c).
QVector<ReportCriterion> SummaryCriteria(const QString &customerName)
{
    QVector<ReportCriterion> c = GoodsAndCustomer(QStringLiteral("c"), customerName);
    return c << ShipmentDates(10) << DueDates(11);
}

ReportDefinition GoodsSummary()
{
    ReportDefinition s = Analysis("sp_spxshz", "商品销售汇总表", "05a6f2z");
    SumsPerKey(s, GoodsKey, ShipmentLines + WithGoods + WithCustomer, {Quantity, Cost, Amount, Profit},
               {QStringLiteral("coalesce(d.spcbj,0) as avgcbj"), AverageUnitPrice}, QStringLiteral("s.spbh"));
    s.columns = GoodsColumns({Column(Quantity, 60), Col("avgcbj", "成本价", 60, Mask::Price), Column(Cost, 70),
                              Col("avgdj", "单价", 60, Mask::Price), Column(Amount, 70), Column(Profit, 70)});
    s.columnDialogWidth = 180;
    s.criteria = SummaryCriteria(QStringLiteral("a.wldwmc"));
    return s;
}

ReportDefinition CustomerSummary()
{
    ReportDefinition s = Analysis("sp_khxshz", "客户销售汇总表", "05a6f4z");
    SumsPerKey(s, CustomerKey, ShipmentLines + WithGoods + WithCustomer, {Quantity, Cost, Amount, Profit}, {},
               QStringLiteral("s.wldwbh"));
    s.columns = CustomerColumns({Column(Quantity, 60), Column(Cost, 70), Column(Amount, 70), Column(Profit, 70)}, 60,
                                Footer::None);
    s.criteria = SummaryCriteria(QStringLiteral("e.wldwmc"));
    return s;
}

// ------------------------------------------------------------------ yearly

ReportCriterion TheYear(int tab)
{
    return Year(QStringLiteral("年份"), QStringLiteral("DateTimePicker1"), tab);
}

YearlyChartDefinition Chart(const char *unit, const char *caption, const char *menuCode, const Measure &m)
{
    YearlyChartDefinition c;
    c.report = Analysis(unit, caption, menuCode);
    c.report.quitButton = QStringLiteral("SpeedButton4");
    c.report.criteria = {IssuingWarehouse(0), TheYear(1)};
    c.source = MonthSource{ShipmentLines + (m.costed ? WithGoods : QString()), m.line};
    c.measure = QString::fromUtf8(m.title);
    c.sumName = QString::fromLatin1(m.field);
    return c;
}

YearlyTableDefinition Table(const char *unit, const char *caption, const char *menuCode, const Measure &m, bool byGoods)
{
    YearlyTableDefinition t;
    t.report = Analysis(unit, caption, menuCode);
    t.measure = QString::fromUtf8(m.title);
    const QVector<ReportColumn> months = MonthAmountColumns(t.measure, m.mask);
    t.report.columns = byGoods ? GoodsColumns(months) : CustomerColumns(months, 60);
    if (m.mask != Mask::Quantity)
        t.report.columnDialogWidth = 180;
    t.report.criteria = GoodsAndCustomer(QStringLiteral("c"), byGoods ? QStringLiteral("a.wldwmc")
                                                                      : QStringLiteral("e.wldwmc"));
    t.report.criteria << TheYear(10);
    t.source = MonthSource{ShipmentLines + WithGoods + WithCustomer, m.line};
    t.key = byGoods ? GoodsKey : CustomerKey;
    return t;
}

// ------------------------------------------------------------------ performance

// The department or staff role a shipment is credited to.
struct Role {
    const char *code;  // "zrbh"
    const char *name;  // "zrxm"
    const char *label; // "主任"
};

const Role Department{"bmbh", "bmmc", "所属部门"};
const Role Director{"zrbh", "zrxm", "主任"};
const Role Developer{"kfybh", "kfyxm", "开发员"};
const Role Follower{"gdybh", "gdyxm", "跟单员"};
const Role Salesman{"ywybh", "ywyxm", "业务员"};
const Role *const Roles[] = {&Director, &Developer, &Follower, &Salesman, &Department};

QString Field(const char *column)
{
    return QStringLiteral("a.") + QString::fromLatin1(column);
}

// The performance criteria, in the order their conditions are added: those
// of every document report (the goods on the copies in the lines in detail
// reports, on the goods master in summaries; the shipment and customer;
// settlement, approval, void "N" at first) with the role in place of the
// handler (a department and every department below it, or a person by code
// and recorded name), then order number, the customer's number, warehouse
// and the two date ranges.
QVector<ReportCriterion> PerformanceCriteria(const Role &role, bool summary)
{
    QVector<ReportCriterion> c = DocumentReports::CommonCriteria(summary, QStringLiteral("客户"), 16);
    const int handler = 10; // 经办人编号, then 经办人姓名
    Q_ASSERT(c.at(handler).column == QLatin1String("a.jbrbh") && c.at(handler + 1).column == QLatin1String("a.jbrxm"));
    const QString label = QString::fromUtf8(role.label);
    if (&role == &Department) {
        c[handler] = Tree(label, QStringLiteral("Edit25"), Field(role.code), Picker::Department,
                          QStringLiteral("SpeedButton7"), handler);
        c.remove(handler + 1);
    } else {
        c[handler] = Code(label + QStringLiteral("编号"), QStringLiteral("Edit57"), Field(role.code), Picker::Person,
                          QStringLiteral("SpeedButton4"), handler);
        c[handler + 1] = Text(label + QStringLiteral("姓名"), QStringLiteral("Edit58"), Field(role.name), handler + 1);
    }
    c << Capitals(QStringLiteral("订单单号"), QStringLiteral("Edit79"), QStringLiteral("b.dddh"), 14)
      << Text(QStringLiteral("客户单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 15)
      << IssuingWarehouse(12) << ShipmentDates(18) << DueDates(19);
    return c;
}

// Shipments with their lines; a shipment without lines keeps one row.
const QString ShipmentsAndLines = QStringLiteral(" sp_xschb as a left join sp_xschjlb as b on a.djbh=b.djbh ");

ReportDefinition PerformanceDetail(const char *unit, const char *caption, const char *menuCode, const Role &role)
{
    QVector<ReportColumn> columns{
        Col(role.name, role.label, 60, Mask::None, Footer::Count),
        Col("wldwbh", "客户编号", 80),
        Col("wldwmc", "客户名称", 100),
        Col("spbh", "商品编号", 60),
        Col("spmc", "商品名称", 100),
        Col("kdrq", "出货日期", 70),
        Col("djbh", "单据编号", 80),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("spdwmc", "单位", 60),
        Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum),
        Col("dj", "单价", 60, Mask::Price),
        Col("je", "金额", 70, Mask::Amount, Footer::AmountSum),
        Col("hsl", "税率(%)", 60),
        Col("jzfs", "结帐方式", 60),
        Col("sptxm", "条形码", 100),
        Col("ckmc", "出库仓库", 80),
        Col("wldwdh", "客户单号", 88),
        Col("fkqx", "收款期限", 70),
        Col("dz", "地址", 120),
        Col("dh", "电话", 100),
        Col("cz", "传真", 100),
    };
    for (const Role *other : Roles)
        if (other != &role)
            columns << Col(other->name, other->label, 60);
    columns << Col("lxr_xm", "联系人", 60) << Col("lxr_bm", "部门", 60) << Col("lxr_lxdh", "联系电话", 100)
            << Col("jbrxm", "经办人", 60) << Col("sfsh", "审核", 40) << Col("sfzf", "作废", 40)
            << Col("dddh", "订单单号", 88) << Col("bz", "备注", 150);
    ReportDefinition s = DocumentReports::Detail(
        unit, caption, menuCode,
        DocumentReports::DetailHead(ShipmentColumns() + QStringLiteral(",a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc"),
                                    DocumentReports::CommonLineColumns() + QStringLiteral(",b.dddh"),
                                    QStringLiteral("sp_xschb"), QStringLiteral("sp_xschjlb")),
        columns, PerformanceCriteria(role, false));
    s.tail = QStringLiteral(" order by %1,a.wldwbh,b.spbh,a.kdrq,a.djbh,b.id ").arg(Field(role.name));
    s.columnDialogWidth = 180;
    return s;
}

// The amounts per recorded code and name of the role, by name (then code).
// A shipment that records nobody (no code and no name, empty or never
// filled) counts under one row with an empty name, before every name.
ReportDefinition PerformanceSummary(const char *unit, const char *caption, const char *menuCode, const Role &role)
{
    ReportDefinition s = Named(unit, caption, menuCode);
    const QString name = QString::fromLatin1(role.name);
    const QString nameValue = QStringLiteral("coalesce(%1,'') collate nocase").arg(Field(role.name));
    const QString codeValue = QStringLiteral("coalesce(%1,'') collate nocase").arg(Field(role.code));
    s.head = QStringLiteral("select %1 as %2,sum(b.je) as sumwqsje from %3")
                 .arg(nameValue, name, ShipmentsAndLines + QStringLiteral(" left join sp_spb as c on b.spbh=c.spbh "));
    s.tail = QStringLiteral(" group by %1,%2 order by %3,%1 ").arg(codeValue, nameValue, name);
    s.columns = {
        Col(role.name, role.label, 80, Mask::None, Footer::Count),
        Col("sumwqsje", "销售额", 120, Mask::Amount, Footer::AmountSum),
    };
    s.frozenCols = 0;
    s.columnDialog = false;
    s.criteria = PerformanceCriteria(role, true);
    return s;
}

} // namespace

// ------------------------------------------------------------------ the windows' definitions

ReportDefinition SpxslphbReport() { return GoodsRanking("sp_spxslphb", "商品销售量排行榜", "05a5f1z", {Quantity}); }
ReportDefinition SpxsephbReport() { return GoodsRanking("sp_spxsephb", "商品销售额排行榜", "05a5f2z", {Amount}); }
ReportDefinition SpxslrphbReport()
{
    return GoodsRanking("sp_spxslrphb", "商品销售利润排行榜", "05a5f3z", {Cost, Amount, Profit});
}
ReportDefinition KhxsephbReport() { return CustomerRanking("sp_khxsephb", "客户销售额排行榜", "05a5f4z", {Amount}); }
ReportDefinition KhxslrphbReport()
{
    return CustomerRanking("sp_khxslrphb", "客户销售利润排行榜", "05a5f5z", {Cost, Amount, Profit});
}

ReportDefinition SpxsmxReport() { return SalesDetail("sp_spxsmx", "商品销售明细表", "05a6f1z", true); }
ReportDefinition SpxshzReport() { return GoodsSummary(); }
ReportDefinition KhxsmxReport() { return SalesDetail("sp_khxsmx", "客户销售明细表", "05a6f3z", false); }
ReportDefinition KhxshzReport() { return CustomerSummary(); }

YearlyChartDefinition NfxsebChart() { return Chart("sp_nfxseb", "年份销售额表", "05a7f1z", Amount); }
YearlyChartDefinition NfxslrbChart() { return Chart("sp_nfxslrb", "年份销售利润表", "05a7f2z", Profit); }

YearlyTableDefinition SpnfxslbTable() { return Table("sp_spnfxslb", "商品年份销售量表", "05a7f3z", Quantity, true); }
YearlyTableDefinition SpnfxsebTable() { return Table("sp_spnfxseb", "商品年份销售额表", "05a7f4z", Amount, true); }
YearlyTableDefinition SpnfxslrbTable() { return Table("sp_spnfxslrb", "商品年份销售利润表", "05a7f5z", Profit, true); }
YearlyTableDefinition KhnfxsebTable() { return Table("sp_khnfxseb", "客户年份销售额表", "05a7f6z", Amount, false); }
YearlyTableDefinition KhnfxslrbTable() { return Table("sp_khnfxslrb", "客户年份销售利润表", "05a7f7z", Profit, false); }

ReportDefinition BmyjmxReport() { return PerformanceDetail("sp_bmyjmx", "部门业绩明细表", "05a8f1z", Department); }
ReportDefinition ZryjmxReport() { return PerformanceDetail("sp_zryjmx", "主任业绩明细表", "05a8f2z", Director); }
ReportDefinition KfyyjmxReport() { return PerformanceDetail("sp_kfyyjmx", "开发员业绩明细表", "05a8f3z", Developer); }
ReportDefinition GdyyjmxReport() { return PerformanceDetail("sp_gdyyjmx", "跟单员业绩明细表", "05a8f4z", Follower); }
ReportDefinition YwyyjmxReport() { return PerformanceDetail("sp_ywyyjmx", "业务员业绩明细表", "05a8f5z", Salesman); }
ReportDefinition BmyjhzReport() { return PerformanceSummary("sp_bmyjhz", "部门业绩汇总表", "05a8f6z", Department); }
ReportDefinition ZryjhzReport() { return PerformanceSummary("sp_zryjhz", "主任业绩汇总表", "05a8f7z", Director); }
ReportDefinition KfyyjhzReport() { return PerformanceSummary("sp_kfyyjhz", "开发员业绩汇总表", "05a8f8z", Developer); }
ReportDefinition GdyyjhzReport() { return PerformanceSummary("sp_gdyyjhz", "跟单员业绩汇总表", "05a8f9z", Follower); }
ReportDefinition YwyyjhzReport() { return PerformanceSummary("sp_ywyyjhz", "业务员业绩汇总表", "05a8g1z", Salesman); }
