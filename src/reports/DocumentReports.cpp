#include "reports/DocumentReports.h"

namespace DocumentReports {

using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
using Picker = ReportCriterion::Picker;
using namespace Criteria;

ReportColumn Col(const char *field, const char *title, int width, Mask mask, Footer footer)
{
    return {QString::fromUtf8(field), QString::fromUtf8(title), width, mask, footer};
}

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
    return QStringLiteral("select  %1,  %2  from  ( %3 as a left join %4 as b  on a.djbh=b.djbh) ")
        .arg(headerColumns, lineColumns, headerTable, lineTable);
}

// The average price is left empty where the quantities sum to zero; the
// sum is compared after rounding away what floating-point addition leaves
// over (0.1 + 0.2 - 0.3), so such a remainder never becomes a divisor.
QString SummaryHead(const QString &headerTable, const QString &lineTable)
{
    return QStringLiteral("select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum(b.sl) as sumsl,  "
                          "sum(b.je) as sumwqsje,  "
                          "case when round(sum(b.sl),9)=0 then null else sum(b.je)/sum(b.sl) end as avgwqsdj  "
                          "from  (( %1 as a left join %2 as b  on a.djbh=b.djbh)  left join sp_spb as c  "
                          "on b.spbh=c.spbh) ")
        .arg(headerTable, lineTable);
}

namespace {
const QString DetailTail = QStringLiteral(" order by a.djbh,b.id ");
const QString SummaryTail =
    QStringLiteral(" group by  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz  order by b.spbh ");
} // namespace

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

QVector<ReportCriterion> CommonCriteria(bool summary, const QString &partner, int approvedTab, bool settlement)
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
        Text(QStringLiteral("备注%"), QStringLiteral("Edit62"), summary ? QStringLiteral("c.spbz") : QStringLiteral("b.bz"),
             6),
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit61"), QStringLiteral("a.djbh"), 7),
    };
    if (!partner.isEmpty())
        c << Code(partner + QStringLiteral("编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh"), Picker::Partner,
                  QStringLiteral("SpeedButton3"), 8)
          << Text(partner + QStringLiteral("名称%"), QStringLiteral("Edit56"), QStringLiteral("a.wldwmc"), 9);
    c << Code(QStringLiteral("经办人编号"), QStringLiteral("Edit57"), QStringLiteral("a.jbrbh"), Picker::Person,
              QStringLiteral("SpeedButton4"), 10)
      << Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit58"), QStringLiteral("a.jbrxm"), 11);
    if (settlement)
        c << List(QStringLiteral("结帐方式"), QStringLiteral("ComboBox92"), QStringLiteral("a.jzfs"),
                  QStringLiteral("select jzfs from sp_jzfsb order by jzfs"), 13);
    c << YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox51"), QStringLiteral("a.sfsh"), QString(), approvedTab)
      << YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox52"), QStringLiteral("a.sfzf"), QStringLiteral("N"),
               approvedTab + 1);
    return c;
}

ReportCriterion DocumentDates(const QString &label, int tab)
{
    return Dates(label, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"),
                 true, tab);
}

ReportCriterion DueDates(const QString &label, int tab)
{
    return Dates(label, QStringLiteral("DateTimePicker5"), QStringLiteral("DateTimePicker6"), QStringLiteral("a.fkqx"),
                 false, tab);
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

ReportDefinition KindDetail(const StockKind &kind, const char *unit, const char *caption, const char *menuCode,
                      const QString &headerColumns, StockKindColumns columns, StockKindCriteria criteria)
{
    const QString head = DetailHead(headerColumns, CommonLineColumns(), QString::fromLatin1(kind.header),
                                    QString::fromLatin1(kind.lines));
    return Detail(unit, caption, menuCode, head, columns(kind), criteria(kind, false));
}

ReportDefinition KindSummary(const StockKind &kind, const char *unit, const char *caption, const char *menuCode,
                       StockKindCriteria criteria)
{
    return Summary(unit, caption, menuCode, QString::fromLatin1(kind.header), QString::fromLatin1(kind.lines),
                   criteria(kind, true));
}

} // namespace DocumentReports
