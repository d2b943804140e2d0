/*
 * Builds the report definitions of the document kinds: column lists, SQL heads and tails, criteria
 * lists, and the detail and summary definitions made from them. PartnerDocumentReport is the entry
 * point; it picks a summary or a detail report and reads the PartnerReportShape flags. A detail
 * report gets its header column list, its line columns with the link fields, its columns
 * (PartnerDetailColumns) and its criteria (PartnerCriteria). KindDetailReport and
 * KindSummaryReport call Detail or Summary with empty names and then set the unit, caption and
 * menu code from the kind. PartnerCriteria gives out the tab places first and passes the next free
 * place to CommonCriteria, so 审核 and 作废 follow the kind's own boxes.
 */
#include "reports/DocumentReports.h"

#include "common/DocumentKind.h"

namespace DocumentReports {

using namespace ReportTerms;

// Field and title are decoded as UTF-8, so the Chinese titles survive; mask and footer default to
// None.
ReportColumn Col(const char *field, const char *title, int width, Mask mask, Footer footer)
{
    return {QString::fromUtf8(field), QString::fromUtf8(title), width, mask, footer};
}

QVector<ReportColumn> GoodsColumns()
{
    return {Col("spbh", "商品编号", 60), Col("spmc", "商品名称", 100), Col("spgg", "商品规格", 60),
            Col("spflmc", "分类名称", 60), Col("spdwmc", "单位", 60)};
}

QVector<ReportColumn> PricedGoodsColumns()
{
    // Adds three columns to the five goods columns: the quantity and amount columns total in the
    // footer, the price only gets a mask.
    return GoodsColumns() << Col("sl", "数量", 60, Mask::Quantity, Footer::QuantitySum) << Col("dj", "单价", 60, Mask::Price)
                          << Col("je", "金额", 70, Mask::Amount, Footer::AmountSum);
}

QVector<ReportColumn> AddressColumns()
{
    return {Col("dz", "地址", 120), Col("dh", "电话", 100), Col("cz", "传真", 100)};
}

QVector<ReportColumn> ContactAndStateColumns()
{
    return {Col("lxr_xm", "联系人", 60),    Col("lxr_bm", "部门", 60), Col("lxr_lxdh", "联系电话", 100),
            Col("jbrxm", "经办人", 60),     Col("sfsh", "审核", 40),   Col("sfzf", "作废", 40)};
}

// The trailing comma lets callers append more header fields directly; PartnerDocumentReport always
// appends at least a.hsl and a.jzfs, so its select list never ends in a comma.
QString CommonHeaderColumns()
{
    return QStringLiteral("a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,"
                          "a.sfsh,a.sfzf,");
}

QString CommonLineColumns()
{
    return QStringLiteral("b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz");
}

QString DetailHead(const QString &headerColumns, const QString &lineColumns, const QString &headerTable,
                   const QString &lineTable)
{
    // A left join, so a header without lines still gives one row, with null line columns.
    return QStringLiteral("select  %1,  %2  from  ( %3 as a left join %4 as b  on a.djbh=b.djbh) ")
        .arg(headerColumns, lineColumns, headerTable, lineTable);
}

// The average price is left empty where the quantities sum to zero; the
// sum is compared after rounding away what floating-point addition leaves
// over (0.1 + 0.2 - 0.3), so such a remainder never becomes a divisor.
QString SummaryHead(const QString &headerTable, const QString &lineTable)
{
    // Uses the default left join, so all headers without lines fall into one group whose goods
    // code is null.
    return GoodsSummaryHead(QStringLiteral("sum(b.sl) as sumsl,  sum(b.je) as sumwqsje,  "
                                           "case when round(sum(b.sl),9)=0 then null else sum(b.je)/sum(b.sl) end "
                                           "as avgwqsdj"),
                            headerTable, lineTable);
}

QString GoodsSummaryHead(const QString &sums, const QString &headerTable, const QString &lineTable, bool withLinesOnly)
{
    // `c` is always left-joined, so a line whose code is missing from sp_spb still counts, with
    // empty goods columns.
    return QStringLiteral("select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  %1  "
                          "from  (( %2 as a %3 join %4 as b  on a.djbh=b.djbh)  left join sp_spb as c  "
                          "on b.spbh=c.spbh) ")
        .arg(sums, headerTable, withLinesOnly ? QStringLiteral("inner") : QStringLiteral("left"), lineTable);
}

namespace {
// Orders rows by document number, then by b.id, which keeps each document's lines in their stored
// order.
const QString DetailTail = QStringLiteral(" order by a.djbh,b.id ");
// Groups by every column GoodsSummaryHead selects outside `sums`; the two lists must change
// together or the query is refused.
const QString SummaryTail =
    QStringLiteral(" group by  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz  order by b.spbh ");
} // namespace

QVector<ReportColumn> SummaryColumns()
{
    // The fields match the aliases built in SummaryHead (sumsl, avgwqsdj, sumwqsje); the Count
    // footer on spbh counts goods rows.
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

QVector<ReportCriterion> GoodsNameCriteria(const QString &goods)
{
    // The alias plus a dot, e.g. "c" gives "c.spmc".
    const QString g = goods + QLatin1Char('.');
    return {
        Code(QStringLiteral("商品编号"), QStringLiteral("Edit50"), QStringLiteral("b.spbh"), Picker::Goods,
             QStringLiteral("SpeedButton6"), 0),
        Text(QStringLiteral("商品名称%"), QStringLiteral("Edit51"), g + QStringLiteral("spmc"), 1),
        Text(QStringLiteral("条形码%"), QStringLiteral("Edit52"), g + QStringLiteral("sptxm"), 2),
        Text(QStringLiteral("商品规格%"), QStringLiteral("Edit53"), g + QStringLiteral("spgg"), 3),
        Tree(QStringLiteral("分类名称"), QStringLiteral("Edit54"), g + QStringLiteral("spflbh"), Picker::Category,
             QStringLiteral("SpeedButton8"), 4),
    };
}

QVector<ReportCriterion> GoodsCriteria(bool summary)
{
    // Summaries filter on the goods master `c`; detail reports filter on the line copies in `b`.
    const QString goods = summary ? QStringLiteral("c") : QStringLiteral("b");
    return GoodsNameCriteria(goods) << List(QStringLiteral("单位"), QStringLiteral("ComboBox50"),
                                            goods + QStringLiteral(".spdwmc"),
                                            QStringLiteral("select dwmc from sp_dwb order by dwmc"), 5);
}

QVector<ReportCriterion> CommonCriteria(bool summary, const QString &partner, int approvedTab, bool settlement)
{
    QVector<ReportCriterion> c = GoodsCriteria(summary);
    c << Text(QStringLiteral("备注%"), QStringLiteral("Edit62"), summary ? QStringLiteral("c.spbz") : QStringLiteral("b.bz"),
              6)
      << Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit61"), QStringLiteral("a.djbh"), 7);
    // With no partner word the code and name boxes are left out, and tabs 8 and 9 stay unused.
    if (!partner.isEmpty())
        c << Code(partner + QStringLiteral("编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh"), Picker::Partner,
                  QStringLiteral("SpeedButton3"), 8)
          << Text(partner + QStringLiteral("名称%"), QStringLiteral("Edit56"), QStringLiteral("a.wldwmc"), 9);
    c << Code(QStringLiteral("经办人编号"), QStringLiteral("Edit57"), QStringLiteral("a.jbrbh"), Picker::Person,
              QStringLiteral("SpeedButton4"), 10)
      << Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit58"), QStringLiteral("a.jbrxm"), 11);
    // 结帐方式 takes tab 13; tab 12 is left for the box PartnerCriteria places beside it.
    if (settlement)
        c << List(QStringLiteral("结帐方式"), QStringLiteral("ComboBox92"), QStringLiteral("a.jzfs"),
                  QStringLiteral("select jzfs from sp_jzfsb order by jzfs"), 13);
    // 审核 starts empty, so approval does not filter until chosen; 作废 starts on "N".
    c << YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox51"), QStringLiteral("a.sfsh"), QString(), approvedTab)
      << YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox52"), QStringLiteral("a.sfzf"), QStringLiteral("N"),
               approvedTab + 1);
    return c;
}

ReportCriterion DocumentDates(const QString &label, int tab)
{
    // The `true` makes these dates start ticked; DueDates passes false.
    return Dates(label, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"),
                 true, tab);
}

ReportCriterion DueDates(const QString &label, int tab)
{
    return Dates(label, QStringLiteral("DateTimePicker5"), QStringLiteral("DateTimePicker6"), QStringLiteral("a.fkqx"),
                 false, tab);
}

ReportDefinition Analysis(const char *unit, const char *caption, const char *menuCode)
{
    // Sets no head, tail, columns or criteria; the caller fills those in, while the condition
    // always leaves out void documents.
    ReportDefinition s;
    s.unit = QString::fromLatin1(unit);
    s.caption = QString::fromUtf8(caption);
    s.menuCode = QString::fromLatin1(menuCode);
    s.rightInfix = QStringLiteral("f");
    s.columnDialogWidth = 180;
    s.condition = QStringLiteral("a.sfzf<>'Y'");
    return s;
}

ReportDefinition Detail(const char *unit, const char *caption, const char *menuCode, const QString &head,
                  const QVector<ReportColumn> &columns, const QVector<ReportCriterion> &criteria)
{
    ReportDefinition s;
    s.unit = QString::fromLatin1(unit);
    s.caption = QString::fromUtf8(caption);
    s.menuCode = QString::fromLatin1(menuCode);
    s.head = head;
    s.tail = DetailTail;
    s.columns = columns;
    // Only detail reports colour their rows by state; Summary leaves this at its default.
    s.stateColours = true;
    s.criteria = criteria;
    return s;
}

ReportDefinition Summary(const char *unit, const char *caption, const char *menuCode, const QString &headerTable,
                   const QString &lineTable, const QVector<ReportCriterion> &criteria)
{
    ReportDefinition s;
    s.unit = QString::fromLatin1(unit);
    s.caption = QString::fromUtf8(caption);
    s.menuCode = QString::fromLatin1(menuCode);
    s.head = SummaryHead(headerTable, lineTable);
    s.tail = SummaryTail;
    s.columns = SummaryColumns();
    s.criteria = criteria;
    return s;
}

ReportDefinition KindDetailReport(const DocumentKind &kind, const QString &headerColumns, const QString &lineColumns,
                                  const QVector<ReportColumn> &columns, const QVector<ReportCriterion> &criteria)
{
    // The names are overwritten below; for a kind code "xx" the unit becomes "sp_xxmx".
    ReportDefinition s = Detail("", "", "", DetailHead(headerColumns, lineColumns, kind.headerTable(), kind.lineTable()),
                                columns, criteria);
    s.unit = QStringLiteral("sp_") + kind.code + QStringLiteral("mx");
    s.caption = kind.name + QStringLiteral("明细表");
    s.menuCode = kind.detailMenuCode();
    return s;
}

ReportDefinition KindSummaryReport(const DocumentKind &kind, const QVector<ReportCriterion> &criteria)
{
    ReportDefinition s = Summary("", "", "", kind.headerTable(), kind.lineTable(), criteria);
    s.unit = QStringLiteral("sp_") + kind.code + QStringLiteral("hz");
    s.caption = kind.name + QStringLiteral("汇总表");
    s.menuCode = kind.summaryMenuCode();
    return s;
}

namespace {

QString DueCaption(const DocumentKind &kind)
{
    // Customer kinds show 收款期限; every other role shows 付款期限.
    return kind.partnerRole == PartnerRole::Customer ? QStringLiteral("收款期限") : QStringLiteral("付款期限");
}

QVector<ReportColumn> PartnerDetailColumns(const DocumentKind &kind, const PartnerReportShape &shape)
{
    const QString partner = kind.partnerWord();
    QVector<ReportColumn> cols{
        Col("djbh", "单据编号", 80, Mask::None, Footer::Count),
        ReportColumn{QStringLiteral("kdrq"), kind.dateCaption, 70},
    };
    // The warehouse column follows the date, before the goods.
    if (shape.warehouse)
        cols << ReportColumn{QStringLiteral("ckmc"), kind.warehouseCaption, 80};
    cols << PricedGoodsColumns() << Col("hsl", "税率(%)", 60)
         << Col("jzfs", "结帐方式", 60) << Col("sptxm", "条形码", 100)
         << ReportColumn{QStringLiteral("wldwbh"), partner + QStringLiteral("编号"), 80}
         << ReportColumn{QStringLiteral("wldwmc"), partner + QStringLiteral("名称"), 100};
    if (shape.department)
        cols << ReportColumn{QStringLiteral("bmmc"), kind.departmentCaption, 60};
    if (shape.partnerDocNo)
        cols << ReportColumn{QStringLiteral("wldwdh"), partner + QStringLiteral("单号"), 88};
    if (shape.dueDate)
        cols << ReportColumn{QStringLiteral("fkqx"), DueCaption(kind), 70};
    cols << AddressColumns();
    if (shape.staff)
        cols << Col("zrxm", "主任", 60) << Col("kfyxm", "开发员", 60) << Col("gdyxm", "跟单员", 60)
             << Col("ywyxm", "业务员", 60) << Col("bmmc", "所属部门", 60);
    cols << ContactAndStateColumns();
    // Every link gets a column 88 wide, even past the fourth, which has no criterion box.
    for (const auto &[field, title] : shape.links)
        cols << ReportColumn{field, title, 88};
    cols << Col("bz", "备注", 150);
    return cols;
}

QVector<ReportCriterion> PartnerCriteria(const DocumentKind &kind, const PartnerReportShape &shape, bool summary)
{
    // Only the first four links get a box; the loop below stops at four.
    static const char *const linkBoxes[] = {"Edit78", "Edit79", "Edit80", "Edit81"};
    QVector<ReportCriterion> own; // in the order their conditions are added
    if (shape.department)
        own << Tree(kind.departmentCaption, QStringLiteral("Edit25"), QStringLiteral("a.bmbh"), Picker::Department,
                    QStringLiteral("SpeedButton7"));
    QVector<ReportCriterion> links;
    for (int i = 0; i < shape.links.size() && i < 4; ++i)
        links << Capitals(shape.links.at(i).second, QString::fromLatin1(linkBoxes[i]),
                          QStringLiteral("b.") + shape.links.at(i).first);
    own << links;
    ReportCriterion number;
    if (shape.partnerDocNo) {
        number = Text(kind.partnerWord() + QStringLiteral("单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"));
        own << number;
    }
    if (shape.warehouse)
        own << Warehouse(kind.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc"));

    // The places: beside 结帐方式 first, then from 14 on.
    QVector<ReportCriterion *> order;
    const auto find = [&own](const QString &objectName) -> ReportCriterion * {
        for (ReportCriterion &c : own)
            if (c.objectName == objectName)
                return &c;
        return nullptr;
    };
    // The beside box is the warehouse, else the department, else the first link, else none; e.g.
    // with a warehouse and a department, the department is neither beside nor in `rest` and gets
    // no place here.
    ReportCriterion *beside = shape.warehouse    ? find(QStringLiteral("ComboBox120"))
                              : shape.department ? find(QStringLiteral("Edit25"))
                              : !links.isEmpty()  ? find(QString::fromLatin1(linkBoxes[0]))
                                                  : nullptr;
    QVector<ReportCriterion *> rest;
    // `rest` keeps link order and skips the beside box, so that box is not placed twice.
    for (const ReportCriterion &l : links)
        if (ReportCriterion *c = find(l.objectName); c != beside)
            rest << c;
    if (ReportCriterion *c = find(QStringLiteral("Edit77"))) {
        // Example with paired numbering, no warehouse or department and two links: the first link
        // sits beside at 12 and rest is [link 2], which is odd, so the number goes first (14) and
        // link 2 comes next (15). With three links, rest has two, so the number comes after them
        // at 16, alone in its row.
        if (shape.partnerNumberPaired && rest.size() % 2 == 1)
            rest.prepend(c);
        else {
            c->aloneInRow = shape.partnerNumberPaired && !rest.isEmpty();
            rest << c;
        }
    }
    if (beside)
        beside->tab = 12;
    int tab = 14;
    for (ReportCriterion *c : rest)
        c->tab = tab++;
    // At least 14, even when rest is empty. Example: with two boxes in rest, tab ends at 16: 审核
    // 16, 作废 17, the document dates 18, the due dates 20.
    const int approved = qMax(14, tab);
    QVector<ReportCriterion> c = CommonCriteria(summary, kind.partnerWord(), approved);
    c << own << DocumentDates(kind.dateCaption, approved + 2);
    if (shape.dueDate)
        c << DueDates(DueCaption(kind), approved + 4);
    return c;
}

} // namespace

ReportDefinition PartnerDocumentReport(const DocumentKind &kind, KindReport role, const PartnerReportShape &shape)
{
    // Summaries skip the header and line column lists; only the criteria depend on the shape.
    if (role == KindReport::Summary)
        return KindSummaryReport(kind, PartnerCriteria(kind, shape, true));
    QStringList header;
    if (shape.department)
        header << QStringLiteral("a.bmmc");
    if (shape.dueDate)
        header << QStringLiteral("a.fkqx");
    if (shape.warehouse)
        header << QStringLiteral("a.ckmc");
    // Always present, so the joined list is never empty after CommonHeaderColumns' trailing comma.
    header << QStringLiteral("a.hsl") << QStringLiteral("a.jzfs");
    if (shape.partnerDocNo)
        header << QStringLiteral("a.wldwdh");
    if (shape.staff)
        header << QStringLiteral("a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc");
    QString lines = CommonLineColumns();
    // Each link field is added as ",b.<field>" after CommonLineColumns, which ends without a
    // comma.
    for (const auto &link : shape.links)
        lines += QStringLiteral(",b.") + link.first;
    return KindDetailReport(kind, CommonHeaderColumns() + header.join(QLatin1Char(',')), lines,
                            PartnerDetailColumns(kind, shape), PartnerCriteria(kind, shape, false));
}

} // namespace DocumentReports
