/*
 * Fills the two pages of the stock-alarm window on top of StockPagesWindow. WindowTexts gives the
 * captions, the rights prefix and each page's print, design and report settings. The constructor
 * puts the same columns and the same red-row rule on both grids. selectText writes each page's SQL
 * and is shared by two callers: PageSql, for the window's own views (first 100, all, category
 * subtree), and Search, for the criteria dialogs, which then reloads through ReloadPage.
 * ShowFindDialog opens the page's own criteria dialog modally.
 */
#include "pickers_stock/sp_kcbj.h"

#include "common/sp_public_unit.h"
#include "pickers_stock/StockCriteria.h"
#include "pickers_stock/sp_kcbj1_find.h"
#include "pickers_stock/sp_kcbj2_find.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "reference/TreeCode.h"

using namespace StockUi;

namespace {

StockPagesWindow::Texts WindowTexts()
{
    StockPagesWindow::Texts t;
    t.formName = QStringLiteral("sp_kcbj_frm");
    t.caption = QStringLiteral("库存报警信息");
    t.rightsPrefix = QStringLiteral("06b7");
    t.pages[0] = {QStringLiteral("     库存数量小于库存下限     "), QStringLiteral("库存数量小于库存下限打印"),
                  QStringLiteral("库存数量小于库存下限设计"), QStringLiteral("库存数量小于库存下限"),
                  QStringLiteral("report/sp_kcbj1.frf"), QStringLiteral("kcbj1")};
    t.pages[1] = {QStringLiteral("     库存数量大于库存上限     "), QStringLiteral("库存数量大于库存上限打印"),
                  QStringLiteral("库存数量大于库存上限设计"), QStringLiteral("库存数量大于库存上限"),
                  QStringLiteral("report/sp_kcbj2.frf"), QStringLiteral("kcbj2")};
    return t;
}

// The quantity format is read from DisplaySettings each time the columns are built, and the summed
// stock column gets a "总计" sum footer between the goods head and the limit columns.
QVector<DBGridColumn> Columns()
{
    const QString q = DisplaySettings.QuantityFormat;
    DBGridColumn sum = Column(QStringLiteral("sumkcsl"), QStringLiteral("库存数量"), 80, q, true);
    SumFooter(sum, QStringLiteral("总计"));
    return GoodsHeadColumns(100, 150, 90) << sum << LimitColumns(q);
}

// The stock rows grouped per goods, with the goods' columns (empty for
// goods that are gone).
const QString Grouped = QStringLiteral(
    "select a.spbh, sum(a.kcsl) as sumkcsl, b.spmc, b.spgg, b.spdwmc, b.sptxm, b.spflbh, b.spflmc, b.spkcxx, "
    "b.spkcsx, b.spbz, b.spty from sp_spkcb as a left join sp_spb as b on a.spbh=b.spbh "
    "group by a.spbh, b.spmc, b.spgg, b.spdwmc, b.sptxm, b.spflbh, b.spflmc, b.spkcxx, b.spkcsx, b.spbz, b.spty");

// An empty condition string gives an empty string, so the queries need no separate no-condition
// form.
QString AndClause(const QString &conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" and ") + conditions;
}

} // namespace

Tsp_kcbj_frm::Tsp_kcbj_frm(QWidget *parent) : StockPagesWindow(WindowTexts(), parent)
{
    // Both page grids get identical columns, two frozen columns and the same colour rule.
    for (DBGridEh *grid : {DBGridEh1, DBGridEh2}) {
        grid->setColumns(Columns());
        grid->setFrozenCols(2);
        DataSet *query = grid->dataSource();
        // The lambda captures the data set pointer taken here, so each drawn row is looked up by
        // index in that data set.
        grid->setRowFontColorRule([query](int row) -> QColor {
            // Disabled goods (spty "Y") are drawn red; any other value returns an empty QColor.
            if (query->valueAt(row, QStringLiteral("spty")).toString() == QLatin1String("Y"))
                return QColor(255, 0, 0);
            return QColor();
        });
    }
}

QString Tsp_kcbj_frm::selectText(int page, const QVector<GoodsCriterion> &criteria, bool first100,
                                 QVariantList *params) const
{
    // The alarm test comes first, the row limit after it.
    const QString grouped = RenderCriteria(
        criteria, [](const QString &column) { return QStringLiteral("p.") + column; }, params);
    QString sql;
    // Page 0 is the below-lower-limit page; any other page value takes the above-upper-limit
    // branch.
    if (page == 0) {
        // Rendered after grouped, so params holds the first arm's values and then the second
        // arm's, the same order as their placeholders in the text; each condition is therefore
        // bound twice.
        const QString bare = RenderCriteria(criteria, [](const QString &column) { return column; }, params);
        // The outer select wraps the union so that "order by spbh" and any later limit apply to
        // the combined rows. The second arm supplies goods with a lower limit above 0 and no stock
        // row, with 0 as sumkcsl.
        sql = QStringLiteral("select * from (select p.* from (") + Grouped
              + QStringLiteral(") as p where (p.sumkcsl<p.spkcxx)") + AndClause(grouped)
              + QStringLiteral(" union select spbh, 0 as sumkcsl, spmc, spgg, spdwmc, sptxm, spflbh, spflmc, spkcxx, "
                               "spkcsx, spbz, spty from sp_spb where spkcxx>0 and not exists "
                               "(select 1 from sp_spkcb as k where k.spbh=sp_spb.spbh)")
              + AndClause(bare) + QStringLiteral(") order by spbh");
    } else {
        // "p.spkcsx>0" is required because 0 means no upper limit; without it, goods with any
        // positive stock and no limit would match.
        sql = QStringLiteral("select p.* from (") + Grouped
              + QStringLiteral(") as p where (p.sumkcsl>p.spkcsx) and (p.spkcsx>0)") + AndClause(grouped)
              + QStringLiteral(" order by p.spbh");
    }
    // Appended last, so the limit cuts rows that are already filtered and ordered; for example,
    // the first 100 codes that are in alarm.
    if (first100)
        sql += QStringLiteral(" limit 100");
    return sql;
}

QString Tsp_kcbj_frm::PageSql(int page, View view, const QString &category, QVariantList *params) const
{
    QVector<GoodsCriterion> criteria;
    // Only the category view filters, and the root category adds no criterion, so its view shows
    // every alarm row. Only View::First sets the 100-row limit.
    if (view == View::Category && !TreeCode::IsRoot(category))
        criteria.push_back({QStringLiteral("spflbh"), GoodsCriterion::Prefix, category});
    return selectText(page, criteria, view == View::First, params);
}

bool Tsp_kcbj_frm::Search(int page, const QVector<GoodsCriterion> &criteria, QString *error)
{
    QVariantList params;
    // Criteria searches always load without the row limit.
    const QString sql = selectText(page, criteria, false, &params);
    return ReloadPage(page, sql, params, error);
}

// Each dialog is a modal local and is destroyed when exec returns; while it is open, its searches
// reach this window through Search.
void Tsp_kcbj_frm::ShowFindDialog(int page)
{
    if (page == 0) {
        Tsp_kcbj1_find_frm dialog(this);
        dialog.exec();
    } else {
        Tsp_kcbj2_find_frm dialog(this);
        dialog.exec();
    }
}
