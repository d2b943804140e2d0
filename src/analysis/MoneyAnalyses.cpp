/*
 * Builds the definitions behind the money analyses: the open-amount lists and analyses of
 * shipments and purchase receipts, and the yearly totals of money receipts and payments, overall
 * and per partner. A Side carries every table name and label that differs between collecting and
 * paying, so OpenAmountHead, OpenAmountColumns and OpenAmountCriteria each produce both variants
 * from one body. DueList and SettlementAnalysis combine those three with opposite flags for column
 * placement, initially ticked date range, ordering and the due-date requirement. Chart and
 * PartnerTable fill yearly definitions over MoneyDocuments.
 */
#include "analysis/MoneyAnalyses.h"

#include <utility>

#include "reports/DocumentReports.h"

namespace {

using namespace ReportTerms;
using DocumentReports::Analysis; // rights "f1".."f4", void documents never count
using DocumentReports::Col;

// ------------------------------------------------------------------ open amounts

// What differs between the side of the shipments (to collect) and that of
// the purchase receipts (to pay).
struct Side {
    // The header table, read under alias a by OpenAmountHead; its lines are never joined in this
    // file.
    const char *table;
    const char *partner;   // 客户, 供应商: labels its code, name and document number
    const char *warehouse; // the warehouse box and column
    const char *date;      // the document date
    const char *due;       // the due date
    const char *total;
    const char *settled;
    const char *open;
    const char *status;    // the status group
    const char *settledItem;
    const char *openItem;
    // Width of the three amount columns: 80 for receivables, 70 for payables.
    int amountWidth;
    // Adds ten staff and department fields to the select and five name columns to the grid; both
    // read this one flag, so the grid never names a field the select lacks.
    bool salesStaff;       // shipments carry their sales staff
};

// Initialised by position, so the strings must follow Side's field order; swapping two members
// swaps labels or SQL names without any error.
const Side Receivables{"sp_xschb", "客户", "出库仓库", "出货日期", "收款期限", "出货总额", "已收金额", "未收金额",
                       "收款状态", "已收款", "未收款", 80, true};
const Side Payables{"sp_cgzhb", "供应商", "入库仓库", "进货日期", "付款期限", "进货总额", "已付金额", "未付金额",
                    "付款状态", "已付款", "未付款", 70, false};

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The header's columns the windows show and print, and the open amount.
QString OpenAmountHead(const Side &side)
{
    QString columns = QStringLiteral(
        "a.djbh,a.kdrq,a.czrq,a.fkqx,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.wldwdh,a.lxr_bh,a.lxr_xm,a.lxr_bm,"
        "a.lxr_lxdh,a.ckmc,a.hsl,a.jzfs,a.ze,a.yje,a.jbrbh,a.jbrxm,a.czybh,a.czyxm,a.sfsh,a.shrbh,a.shrxm,"
        "a.shrq,a.sfzf,a.zfrbh,a.zfrxm,a.zfrq,a.bz");
    if (side.salesStaff)
        columns += QStringLiteral(",a.zrbh,a.zrxm,a.kfybh,a.kfyxm,a.gdybh,a.gdyxm,a.ywybh,a.ywyxm,a.bmbh,a.bmmc");
    // The open amount is computed, not stored: ze 1000 and yje 300 give wje 700, and an overpaid
    // document (ze 500, yje 600) gives -100. %2 is the side's table, so both sides share one head.
    return QStringLiteral("select %1,  (a.ze-a.yje) as wje  from  %2 as a ").arg(columns, Utf8(side.table));
}

// The grid: partner, then the due date before the document (the lists) or
// behind it (the analyses), the three amounts and the rest of the header.
QVector<ReportColumn> OpenAmountColumns(const Side &side, bool dueFirst)
{
    const QString partner = Utf8(side.partner);
    // The first column counts rows in its footer; the partner label comes from Side, e.g. 客户编号 or
    // 供应商编号.
    QVector<ReportColumn> cols{
        {QStringLiteral("wldwbh"), partner + QStringLiteral("编号"), 85, Mask::None, Footer::Count},
        {QStringLiteral("wldwmc"), partner + QStringLiteral("名称"), 120},
    };
    const ReportColumn due{QStringLiteral("fkqx"), Utf8(side.due), 70};
    if (dueFirst)
        cols << due;
    // With dueFirst the order runs 编号, 名称, due date, 单据编号, warehouse, document date; without it
    // the due date follows the document date.
    cols << Col("djbh", "单据编号", 88) << ReportColumn{QStringLiteral("ckmc"), Utf8(side.warehouse), 80}
         << ReportColumn{QStringLiteral("kdrq"), Utf8(side.date), 70};
    if (!dueFirst)
        cols << due;
    // Three amount columns titled from Side, e.g. 出货总额, 已收金额, 未收金额 for receivables, each
    // amountWidth wide with an amount sum footer.
    for (const auto &[field, title] : {std::pair{"ze", side.total}, {"yje", side.settled}, {"wje", side.open}})
        cols << ReportColumn{QString::fromLatin1(field), Utf8(title), side.amountWidth, Mask::Amount,
                             Footer::AmountSum};
    cols << Col("hsl", "税率(%)", 50) << Col("jzfs", "结帐方式", 60)
         << ReportColumn{QStringLiteral("wldwdh"), partner + QStringLiteral("单号"), 88} << Col("dz", "地址", 120)
         << Col("dh", "电话", 100) << Col("cz", "传真", 100);
    if (side.salesStaff)
        cols << Col("zrxm", "主任", 60) << Col("kfyxm", "开发员", 60) << Col("gdyxm", "跟单员", 60)
             << Col("ywyxm", "业务员", 60) << Col("bmmc", "所属部门", 60);
    cols << Col("lxr_xm", "联系人", 60) << Col("lxr_bm", "部门", 60) << Col("lxr_lxdh", "联系电话", 100)
         << Col("sfsh", "审核", 40) << Col("shrxm", "审核人", 50) << Col("sfzf", "作废", 40)
         << Col("zfrxm", "作废人", 50) << Col("jbrxm", "经办人", 50) << Col("czyxm", "操作员", 50)
         << Col("shrq", "审核日期", 110) << Col("zfrq", "作废日期", 110) << Col("czrq", "操作日期", 110)
         << Col("bz", "备注", 150);
    return cols;
}

// The criteria in the dialog's order. `byDocumentDate`: the document dates
// start ticked and the due dates unticked (the analyses); the other way
// round for the lists.
QVector<ReportCriterion> OpenAmountCriteria(const Side &side, bool byDocumentDate)
{
    const QString partner = Utf8(side.partner);
    // The last argument is the dialog order 0 to 11, the widget names are the same for both sides,
    // and byDocumentDate and its negation go to the two date ranges, so exactly one of them starts
    // ticked.
    return {
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit61"), QStringLiteral("a.djbh"), 0),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox51"), QStringLiteral("a.sfsh"), QString(), 1),
        Code(partner + QStringLiteral("编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh"), Picker::Partner,
             QStringLiteral("SpeedButton3"), 2),
        Text(partner + QStringLiteral("名称%"), QStringLiteral("Edit56"), QStringLiteral("a.wldwmc"), 3),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit57"), QStringLiteral("a.jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 4),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit58"), QStringLiteral("a.jbrxm"), 5),
        Warehouse(Utf8(side.warehouse), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 6),
        List(QStringLiteral("结帐方式"), QStringLiteral("ComboBox92"), QStringLiteral("a.jzfs"),
             QStringLiteral("select jzfs from sp_jzfsb order by jzfs"), 7),
        Text(partner + QStringLiteral("单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 8),
        Dates(Utf8(side.date), QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
              QStringLiteral("a.kdrq"), byDocumentDate, 9),
        Dates(Utf8(side.due), QStringLiteral("DateTimePicker5"), QStringLiteral("DateTimePicker6"),
              QStringLiteral("a.fkqx"), !byDocumentDate, 10),
        Choice(Utf8(side.status), QStringLiteral("RadioGroup1"),
               {QStringLiteral("所有"), Utf8(side.settledItem), Utf8(side.openItem)},
               {QString(), QStringLiteral("(a.ze<=a.yje)"), QStringLiteral("(a.ze>a.yje)")}, 11),
    };
}

// 应收款列表 / 应付款列表: by due date.
OpenAmountDefinition DueList(const char *unit, const char *caption, const char *menuCode, const Side &side)
{
    // true fills dueDateRequired, which OpenAmountWindow turns into a.fkqx is not null when
    // neither due date is ticked.
    OpenAmountDefinition o{Analysis(unit, caption, menuCode), true};
    o.report.head = OpenAmountHead(side);
    // Rows run by partner, then due date, then number, matching the due date placed right after
    // the partner names.
    o.report.tail = QStringLiteral(" order by a.wldwbh,a.fkqx,a.djbh ");
    o.report.columns = OpenAmountColumns(side, true);
    o.report.stateColours = true; // approved blue; void documents never reach these rows
    o.report.criteria = OpenAmountCriteria(side, false);
    return o;
}

// 出货收款分析表 / 进货付款分析表: by document date.
OpenAmountDefinition SettlementAnalysis(const char *unit, const char *caption, const char *menuCode, const Side &side)
{
    // false: no due-date condition is added by the window, so with both due dates unticked
    // documents without a due date stay in.
    OpenAmountDefinition o{Analysis(unit, caption, menuCode), false};
    o.report.head = OpenAmountHead(side);
    // No due date in the order: rows run by partner and document number only.
    o.report.tail = QStringLiteral(" order by a.wldwbh,a.djbh ");
    o.report.columns = OpenAmountColumns(side, false);
    o.report.stateColours = true;
    o.report.criteria = OpenAmountCriteria(side, true);
    return o;
}

// ------------------------------------------------------------------ yearly

// The money receipts or payments: header a, its amount ze.
MonthSource MoneyDocuments(const char *table, const QString &joins = QString())
{
    // joins are appended after the alias, so PartnerTable's source reads " sp_skdb as a  left join
    // sp_wldwb as c ..."; the amount summed is the header's ze.
    return MonthSource{QStringLiteral(" %1 as a ").arg(QString::fromLatin1(table)) + joins, QStringLiteral("a.ze")};
}

YearlyChartDefinition Chart(const char *unit, const char *caption, const char *menuCode, const char *table,
                      const char *measure)
{
    YearlyChartDefinition c;
    c.report = Analysis(unit, caption, menuCode);
    // A single criterion, the year, at dialog order 0; these charts have no warehouse box.
    c.report.criteria = {Year(QStringLiteral("年份"), QStringLiteral("DateTimePicker1"), 0)};
    c.source = MoneyDocuments(table);
    c.measure = Utf8(measure);
    c.listWidth = 160;
    return c;
}

YearlyTableDefinition PartnerTable(const char *unit, const char *caption, const char *menuCode, const char *table,
                             const char *measure)
{
    YearlyTableDefinition t;
    t.report = Analysis(unit, caption, menuCode);
    t.measure = Utf8(measure);
    t.report.columns = {
        Col("wldwbh", "往来单位编号", 80, Mask::None, Footer::Count),
        Col("wldwmc", "往来单位名称", 120),
        Col("dqmc", "所在地区", 60),
        Col("hymc", "所属行业", 60),
    };
    t.report.columns << MonthAmountColumns(t.measure);
    // The partner row c serves the region and industry criteria only; the
    // names come from the partner list after summing.
    t.report.criteria = {
        Tree(QStringLiteral("所在地区"), QStringLiteral("Edit60"), QStringLiteral("c.dqbh"), Picker::Region,
             QStringLiteral("SpeedButton60"), 0),
        Tree(QStringLiteral("所属行业"), QStringLiteral("Edit61"), QStringLiteral("c.hybh"), Picker::Industry,
             QStringLiteral("SpeedButton61"), 1),
        Year(QStringLiteral("年份"), QStringLiteral("DateTimePicker1"), 2),
    };
    // A left join, so money documents whose partner code has no sp_wldwb row still add to the
    // sums.
    t.source = MoneyDocuments(table, QStringLiteral(" left join sp_wldwb as c on c.wldwbh=a.wldwbh "));
    // Groups by a.wldwbh, names the result wldwbh, and reads wldwmc, dqmc and hymc from the
    // sp_wldwb row whose wldwbh matches.
    t.key = MonthKey{QStringLiteral("a.wldwbh"), QStringLiteral("wldwbh"), QStringLiteral("sp_wldwb"),
                     QStringLiteral("wldwbh"), {QStringLiteral("wldwmc"), QStringLiteral("dqmc"), QStringLiteral("hymc")}};
    return t;
}

} // namespace

// Receivables and Payables differ only in their Side; the unit, caption and menu code are passed
// on to Analysis.
OpenAmountDefinition YsklbReport() { return DueList("sp_ysklb", "应收款列表", "07a3z", Receivables); }
OpenAmountDefinition YfklbReport() { return DueList("sp_yfklb", "应付款列表", "07a4z", Payables); }
OpenAmountDefinition ChskfxbReport() { return SettlementAnalysis("sp_chskfxb", "出货收款分析表", "07a9z", Receivables); }
OpenAmountDefinition JhfkfxbReport() { return SettlementAnalysis("sp_jhfkfxb", "进货付款分析表", "07b1z", Payables); }

YearlyChartDefinition NfskebChart() { return Chart("sp_nfskeb", "年份收款额表", "07a5z", "sp_skdb", "收款额"); }
YearlyChartDefinition NffkebChart() { return Chart("sp_nffkeb", "年份付款额表", "07a6z", "sp_fkdb", "付款额"); }

YearlyTableDefinition WldwnfskebTable()
{
    // Receipts per partner summed from sp_skdb; the payment table below differs only in its table,
    // names and measure.
    return PartnerTable("sp_wldwnfskeb", "往来单位年份收款额表", "07a7z", "sp_skdb", "收款额");
}
YearlyTableDefinition WldwnffkebTable()
{
    return PartnerTable("sp_wldwnffkeb", "往来单位年份付款额表", "07a8z", "sp_fkdb", "付款额");
}
