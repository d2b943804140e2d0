/*
 * Builds the detail and summary report definitions for a money kind. Both read the kind's header
 * table as a, left-joined with its line table as b, so a document without lines still yields one
 * row, and both count coalesce(b.bckje,a.ze). The summary also joins the partner table as c and
 * groups by partner. The two reports share their criteria and differ only in where the partner
 * name is matched.
 */
#include "money/MoneyReports.h"

#include "documents/KindDefinition.h"

namespace {

using namespace ReportTerms;

// Columns default to no mask and no footer; amount columns ask for the amount mask and a sum, the
// partner number for a count.
ReportColumn Col(const QString &field, const QString &title, int width, Mask mask = Mask::None,
                 Footer footer = Footer::None)
{
    ReportColumn c;
    c.field = field;
    c.title = title;
    c.width = width;
    c.mask = mask;
    c.footer = footer;
    return c;
}

// The amount a row counts: the line's, or the header's total for a document
// without lines.
const QString CountedAmount = QStringLiteral("coalesce(b.bckje,a.ze)");

QString Unit(const DocumentKind &kind, const char *report)
{
    // For code "skd" and report "mx" this gives "sp_skdmx".
    return QStringLiteral("sp_") + kind.code + QString::fromLatin1(report);
}

QString Caption(const DocumentKind &kind, const char *report)
{
    // Appends the report word to the kind's name, as 收款单 + 明细表.
    return kind.name + QString::fromUtf8(report);
}

} // namespace

// Field names carry the alias of the query they filter: a for the header, b for the lines, c for
// the partner table, which only the summary joins.
QVector<ReportCriterion> MoneyReportCriteria(const DocumentKind &kind, bool summary)
{
    ReportCriterion zffs = List(QStringLiteral("支付方式"), QStringLiteral("ComboBox67"), QStringLiteral("a.zffs"),
                                QStringLiteral("select zffs from sp_zffsb order by zffs"), 6);
    zffs.capitals = true;
    ReportCriterion zhmc = List(QStringLiteral("账户名称"), QStringLiteral("ComboBox68"), QStringLiteral("a.zhmc"),
                                QStringLiteral("select zhmc from sp_zhxxb order by zhmc"), 7);
    zhmc.capitals = true;
    // 备注% matches the line remark b.bz; a document without lines has no line row, so b.bz is null
    // there.
    return {
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("a.djbh"), 0),
        Capitals(kind.settledWord + QStringLiteral("单号"), QStringLiteral("Edit70"), QStringLiteral("b.dh"), 1),
        Code(QStringLiteral("往来单位编号"), QStringLiteral("Edit3"), QStringLiteral("a.wldwbh"), Picker::Partner,
             QStringLiteral("SpeedButton3"), 2),
        Text(QStringLiteral("往来单位名称%"), QStringLiteral("Edit4"),
             summary ? QStringLiteral("c.wldwmc") : QStringLiteral("a.wldwmc"), 3),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("a.jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 4),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("a.jbrxm"), 5),
        zffs,
        zhmc,
        Text(QStringLiteral("原始单号%"), QStringLiteral("Edit69"), QStringLiteral("a.ysdh"), 8),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("a.sfsh"), QString(), 10),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("a.sfzf"), QStringLiteral("N"), 11),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit2"), QStringLiteral("b.bz"), 9),
        Dates(kind.dateCaption, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
              QStringLiteral("a.kdrq"), true, 12),
    };
}

ReportDefinition MoneyDetailReport(const DocumentKind &kind)
{
    // The two words are joined into the column titles below, as settledWord + 单号 for djdh.
    const QString doc = kind.settledWord;
    const QString done = kind.settlingWord;
    ReportDefinition s;
    s.unit = Unit(kind, "mx");
    s.caption = Caption(kind, "明细表");
    s.menuCode = kind.detailMenuCode();
    // The left join keeps a header with no lines as one row whose b columns are null, so bckje
    // falls back to a.ze; with lines, each line is a row carrying its own bckje. Example: a typed
    // total of 500 gives one row of 500; lines of 200 and 300 give two rows, summing to 500 in the
    // footer.
    s.head = QStringLiteral("select a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,"
                            "a.sfsh,a.sfzf,a.zffs,a.zhmc,a.ysdh, b.dh as djdh,b.rq,b.ze,b.yje,b.wje,")
             + CountedAmount
             + QStringLiteral(" as bckje,b.hsje,b.bz from (%1 as a left join %2 as b on a.djbh=b.djbh) ")
                   .arg(kind.headerTable(), kind.lineTable());
    // Rows run by partner, then document, then line in id order; a document without lines has a
    // null b.id.
    s.tail = QStringLiteral(" order by a.wldwbh,a.djbh,b.id ");
    s.columns = {
        Col(QStringLiteral("wldwbh"), QStringLiteral("往来单位编号"), 80, Mask::None, Footer::Count),
        Col(QStringLiteral("wldwmc"), QStringLiteral("往来单位名称"), 100),
        Col(QStringLiteral("djbh"), QStringLiteral("单据编号"), 80),
        Col(QStringLiteral("kdrq"), kind.dateCaption, 70),
        Col(QStringLiteral("djdh"), doc + QStringLiteral("单号"), 88),
        Col(QStringLiteral("rq"), doc + QStringLiteral("日期"), 70),
        Col(QStringLiteral("bckje"), QStringLiteral("本次") + done + QStringLiteral("款金额"), 80, Mask::Amount,
            Footer::AmountSum),
        Col(QStringLiteral("zffs"), QStringLiteral("支付方式"), 60),
        Col(QStringLiteral("zhmc"), QStringLiteral("账户名称"), 60),
        Col(QStringLiteral("ysdh"), QStringLiteral("原始单号"), 88),
        Col(QStringLiteral("ze"), doc + QStringLiteral("总额"), 70, Mask::Amount, Footer::AmountSum),
        Col(QStringLiteral("yje"), QStringLiteral("已") + done + QStringLiteral("金额"), 70, Mask::Amount,
            Footer::AmountSum),
        Col(QStringLiteral("wje"), QStringLiteral("未") + done + QStringLiteral("金额"), 70, Mask::Amount,
            Footer::AmountSum),
        Col(QStringLiteral("hsje"), QStringLiteral("还剩金额"), 70, Mask::Amount, Footer::AmountSum),
        Col(QStringLiteral("dz"), QStringLiteral("地址"), 120),
        Col(QStringLiteral("dh"), QStringLiteral("电话"), 100),
        Col(QStringLiteral("cz"), QStringLiteral("传真"), 100),
        Col(QStringLiteral("lxr_xm"), QStringLiteral("联系人"), 60),
        Col(QStringLiteral("lxr_bm"), QStringLiteral("部门"), 60),
        Col(QStringLiteral("lxr_lxdh"), QStringLiteral("联系电话"), 100),
        Col(QStringLiteral("jbrxm"), QStringLiteral("经办人"), 60),
        Col(QStringLiteral("sfsh"), QStringLiteral("审核"), 40),
        Col(QStringLiteral("sfzf"), QStringLiteral("作废"), 40),
        Col(QStringLiteral("bz"), QStringLiteral("备注"), 150),
    };
    // Keeps the first two columns, partner number and name, fixed.
    s.frozenCols = 2;
    s.stateColours = true;
    s.columnDialogWidth = 180;
    s.criteria = MoneyReportCriteria(kind, false);
    return s;
}

ReportDefinition MoneySummaryReport(const DocumentKind &kind)
{
    ReportDefinition s;
    s.unit = Unit(kind, "hz");
    s.caption = Caption(kind, "汇总表");
    s.menuCode = kind.summaryMenuCode();
    // Sums the counted amount per partner, taking the name from the partner list c, not the
    // document. Example: a partner with a lineless 500 document and a document with lines of 200
    // and 300 gets sumwqsje 1000.
    s.head = QStringLiteral("select a.wldwbh,c.wldwmc, sum(") + CountedAmount
             + QStringLiteral(") as sumwqsje from ((%1 as a left join %2 as b on a.djbh=b.djbh) "
                              "left join sp_wldwb as c on c.wldwbh=a.wldwbh) ")
                   .arg(kind.headerTable(), kind.lineTable());
    // The name is grouped with the number because it is selected without aggregation.
    s.tail = QStringLiteral(" group by a.wldwbh,c.wldwmc order by a.wldwbh ");
    s.columns = {
        Col(QStringLiteral("wldwbh"), QStringLiteral("往来单位编号"), 80, Mask::None, Footer::Count),
        Col(QStringLiteral("wldwmc"), QStringLiteral("往来单位名称"), 150),
        Col(QStringLiteral("sumwqsje"), kind.settlingWord + QStringLiteral("款金额"), 100, Mask::Amount,
            Footer::AmountSum),
    };
    s.frozenCols = 0;
    s.stateColours = false;
    s.columnDialog = false;
    s.quitButton = QStringLiteral("SpeedButton4");
    s.criteria = MoneyReportCriteria(kind, true);
    return s;
}

ReportDefinition MoneyReport(const DocumentKind &kind, KindReport role)
{
    // Any role other than Summary yields the detail report.
    return role == KindReport::Summary ? MoneySummaryReport(kind) : MoneyDetailReport(kind);
}
