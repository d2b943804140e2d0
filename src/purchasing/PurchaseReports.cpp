#include "purchasing/PurchaseReports.h"

namespace {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using Picker = ReportCriterion::Picker;
using namespace Criteria;

enum class Doc { Requisition, Order, Receipt };

struct DocTexts {
    QString header; // sp_cgzhb
    QString lines;  // sp_cgzhjlb
    QString dateCaption;
};

DocTexts Texts(Doc doc)
{
    switch (doc) {
    case Doc::Requisition:
        return {QStringLiteral("sp_cgsqb"), QStringLiteral("sp_cgsqjlb"), QStringLiteral("申请日期")};
    case Doc::Order:
        return {QStringLiteral("sp_cgddb"), QStringLiteral("sp_cgddjlb"), QStringLiteral("订单日期")};
    case Doc::Receipt:
        break;
    }
    return {QStringLiteral("sp_cgzhb"), QStringLiteral("sp_cgzhjlb"), QStringLiteral("进货日期")};
}

ReportColumn Col(const char *field, const char *title, int width, Mask mask = Mask::None,
                 Footer footer = Footer::None)
{
    return {QString::fromUtf8(field), QString::fromUtf8(title), width, mask, footer};
}

// ------------------------------------------------------------------ queries

QString DetailHead(Doc doc)
{
    const DocTexts t = Texts(doc);
    QString header = QStringLiteral("a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,"
                                    "a.lxr_lxdh,a.sfsh,a.sfzf,");
    QString lines = QStringLiteral("b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz");
    switch (doc) {
    case Doc::Requisition:
        header += QStringLiteral("a.bmmc,a.hsl,a.jzfs");
        break;
    case Doc::Order:
        header += QStringLiteral("a.fkqx,a.hsl,a.jzfs");
        lines += QStringLiteral(",b.sqdh");
        break;
    case Doc::Receipt:
        header += QStringLiteral("a.fkqx,a.ckmc,a.hsl,a.jzfs,a.wldwdh");
        lines += QStringLiteral(",b.sqdh,b.dddh");
        break;
    }
    return QStringLiteral("select  %1,  %2  from  ( %3 as a left join %4 as b  on a.djbh=b.djbh) ")
        .arg(header, lines, t.header, t.lines);
}

// The average price is left empty where the quantities sum to zero; the
// sum is compared after rounding away what floating-point addition leaves
// over (0.1 + 0.2 - 0.3), so such a remainder never becomes a divisor.
QString SummaryHead(Doc doc)
{
    const DocTexts t = Texts(doc);
    return QStringLiteral("select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum(b.sl) as sumsl,  "
                          "sum(b.je) as sumwqsje,  "
                          "case when round(sum(b.sl),9)=0 then null else sum(b.je)/sum(b.sl) end as avgwqsdj  "
                          "from  (( %1 as a left join %2 as b  on a.djbh=b.djbh)  left join sp_spb as c  "
                          "on b.spbh=c.spbh) ")
        .arg(t.header, t.lines);
}

const QString DetailTail = QStringLiteral(" order by a.djbh,b.id ");
const QString SummaryTail =
    QStringLiteral(" group by  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz  order by b.spbh ");

// ------------------------------------------------------------------ columns

QVector<ReportColumn> DetailColumns(Doc doc)
{
    const DocTexts t = Texts(doc);
    QVector<ReportColumn> cols{
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        ReportColumn{QStringLiteral("kdrq"), t.dateCaption, 70},
    };
    if (doc == Doc::Receipt)
        cols << Col("ckmc", "入库仓库", 80);
    cols << Col("spbh", "商品编号", 60) << Col("spmc", "商品名称", 100) << Col("spgg", "商品规格", 60)
         << Col("spflmc", "分类名称", 60) << Col("spdwmc", "单位", 60)
         << Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum) << Col("dj", "单价", 60, Mask::Price)
         << Col("je", "金额", 70, Mask::Amount, Footer::AmountSum) << Col("hsl", "税率(%)", 60)
         << Col("jzfs", "结帐方式", 60) << Col("sptxm", "条形码", 100) << Col("wldwbh", "供应商编号", 80)
         << Col("wldwmc", "供应商名称", 100);
    switch (doc) {
    case Doc::Requisition:
        cols << Col("bmmc", "申请部门", 60);
        break;
    case Doc::Order:
        cols << Col("fkqx", "付款期限", 70);
        break;
    case Doc::Receipt:
        cols << Col("wldwdh", "供应商单号", 88) << Col("fkqx", "付款期限", 70);
        break;
    }
    cols << Col("dz", "地址", 120) << Col("dh", "电话", 100) << Col("cz", "传真", 100)
         << Col("lxr_xm", "联系人", 60) << Col("lxr_bm", "部门", 60) << Col("lxr_lxdh", "联系电话", 100)
         << Col("jbrxm", "经办人", 60) << Col("sfsh", "审核", 40) << Col("sfzf", "作废", 40);
    if (doc != Doc::Requisition)
        cols << Col("sqdh", "申请单号", 88);
    if (doc == Doc::Receipt)
        cols << Col("dddh", "订单单号", 88);
    cols << Col("bz", "备注", 150);
    return cols;
}

QVector<ReportColumn> SummaryColumns()
{
    return {
        Col("spbh", "商品编号", 60, Mask::None, Footer::Count),
        Col("spmc", "商品名称", 100),
        Col("spgg", "商品规格", 60),
        Col("spflmc", "分类名称", 60),
        Col("spdwmc", "单位", 60),
        Col("sumsl", "数量", 60, Mask::Quantity, Footer::QuantitySum),
        Col("avgwqsdj", "单价", 80, Mask::Price),
        Col("sumwqsje", "金额", 80, Mask::Amount, Footer::AmountSum),
        Col("sptxm", "条形码", 100),
        Col("spbz", "备注", 150),
    };
}

// ------------------------------------------------------------------ criteria

// The criteria every purchase report has, in the order their conditions are
// added: the goods (on the lines in detail reports, on the goods master in
// summary reports; the goods code always on the lines), the document and
// partner, the person, settlement, approval and void.
QVector<ReportCriterion> CommonCriteria(bool summary, int approvedTab)
{
    const QString g = summary ? QStringLiteral("c.") : QStringLiteral("b.");
    return {
        Code(QStringLiteral("商品编号"), QStringLiteral("Edit50"), QStringLiteral("b.spbh"), Picker::Goods,
             QStringLiteral("SpeedButton6"), 0),
        Text(QStringLiteral("商品名称%"), QStringLiteral("Edit51"), g + QStringLiteral("spmc"), 1),
        Text(QStringLiteral("条形码%"), QStringLiteral("Edit52"), g + QStringLiteral("sptxm"), 2),
        Text(QStringLiteral("商品规格%"), QStringLiteral("Edit53"), g + QStringLiteral("spgg"), 3),
        Tree(QStringLiteral("分类名称"), QStringLiteral("Edit54"), g + QStringLiteral("spflbh"), Picker::Category,
             QStringLiteral("SpeedButton8"), 4),
        List(QStringLiteral("单位"), QStringLiteral("ComboBox50"), g + QStringLiteral("spdwmc"),
             QStringLiteral("select dwmc from sp_dwb order by dwmc"), 5),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit62"), summary ? QStringLiteral("c.spbz") : QStringLiteral("b.bz"),
             6),
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit61"), QStringLiteral("a.djbh"), 7),
        Code(QStringLiteral("供应商编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh"), Picker::Partner,
             QStringLiteral("SpeedButton3"), 8),
        Text(QStringLiteral("供应商名称%"), QStringLiteral("Edit56"), QStringLiteral("a.wldwmc"), 9),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit57"), QStringLiteral("a.jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 10),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit58"), QStringLiteral("a.jbrxm"), 11),
        List(QStringLiteral("结帐方式"), QStringLiteral("ComboBox92"), QStringLiteral("a.jzfs"),
             QStringLiteral("select jzfs from sp_jzfsb order by jzfs"), 13),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox51"), QStringLiteral("a.sfsh"), QString(), approvedTab),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox52"), QStringLiteral("a.sfzf"), QStringLiteral("N"),
              approvedTab + 1),
    };
}

ReportCriterion DueDates(int tab)
{
    return Dates(QStringLiteral("付款期限"), QStringLiteral("DateTimePicker5"), QStringLiteral("DateTimePicker6"),
                 QStringLiteral("a.fkqx"), false, tab);
}

ReportCriterion DocumentDates(Doc doc, int tab)
{
    return Dates(Texts(doc).dateCaption, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
                 QStringLiteral("a.kdrq"), true, tab);
}

QVector<ReportCriterion> DocCriteria(Doc doc, bool summary)
{
    QVector<ReportCriterion> c;
    switch (doc) {
    case Doc::Requisition:
        c = CommonCriteria(summary, 14);
        c << Tree(QStringLiteral("申请部门"), QStringLiteral("Edit25"), QStringLiteral("a.bmbh"), Picker::Department,
                  QStringLiteral("SpeedButton7"), 12)
          << DocumentDates(doc, 16);
        break;
    case Doc::Order:
        c = CommonCriteria(summary, 14);
        c << Capitals(QStringLiteral("申请单号"), QStringLiteral("Edit78"), QStringLiteral("b.sqdh"), 12)
          << DocumentDates(doc, 16) << DueDates(18);
        break;
    case Doc::Receipt:
        c = CommonCriteria(summary, 17);
        c << Capitals(QStringLiteral("申请单号"), QStringLiteral("Edit78"), QStringLiteral("b.sqdh"), 14)
          << Capitals(QStringLiteral("订单单号"), QStringLiteral("Edit79"), QStringLiteral("b.dddh"), 15)
          << Text(QStringLiteral("供应商单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"), 16)
          << Warehouse(QStringLiteral("入库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"), 12)
          << DocumentDates(doc, 19) << DueDates(21);
        break;
    }
    return c;
}

// ------------------------------------------------------------------ specs

ReportSpec Detail(Doc doc, const char *unit, const char *caption, const char *menuCode)
{
    ReportSpec s;
    s.unit = QString::fromLatin1(unit);
    s.caption = QString::fromUtf8(caption);
    s.menuCode = QString::fromLatin1(menuCode);
    s.head = DetailHead(doc);
    s.tail = DetailTail;
    s.columns = DetailColumns(doc);
    s.stateColours = true;
    s.criteria = DocCriteria(doc, false);
    return s;
}

ReportSpec Summary(Doc doc, const char *unit, const char *caption, const char *menuCode)
{
    ReportSpec s;
    s.unit = QString::fromLatin1(unit);
    s.caption = QString::fromUtf8(caption);
    s.menuCode = QString::fromLatin1(menuCode);
    s.head = SummaryHead(doc);
    s.tail = SummaryTail;
    s.columns = SummaryColumns();
    s.criteria = DocCriteria(doc, true);
    return s;
}

} // namespace

ReportSpec CgsqmxReport()
{
    return Detail(Doc::Requisition, "sp_cgsqmx", "采购申请明细表", "04a1f2z");
}

ReportSpec CgsqhzReport()
{
    return Summary(Doc::Requisition, "sp_cgsqhz", "采购申请汇总表", "04a1f3z");
}

ReportSpec CgddmxReport()
{
    return Detail(Doc::Order, "sp_cgddmx", "采购订单明细表", "04a2f2z");
}

ReportSpec CgddhzReport()
{
    return Summary(Doc::Order, "sp_cgddhz", "采购订单汇总表", "04a2f3z");
}

ReportSpec CgzhmxReport()
{
    return Detail(Doc::Receipt, "sp_cgzhmx", "采购进货明细表", "04a3f2z");
}

ReportSpec CgzhhzReport()
{
    return Summary(Doc::Receipt, "sp_cgzhhz", "采购进货汇总表", "04a3f3z");
}
