/*
 * The stock-on-hand window, built as two pages of StockPagesWindow. It supplies the page texts,
 * grid columns and per-page SQL, and adds a quantity filter to each page. After every load,
 * AfterOpen copies the loaded rows into m_loaded. Choosing a filter item rebuilds that page's
 * dataset from the copy without a new query. BeforeReload switches the filter off and clears the
 * copy, so each fresh load starts unfiltered. Page 0 sums kcsl per goods; page 1 lists each stock
 * row with its warehouse name.
 */
#include "pickers_stock/sp_spkc.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "common/sp_public_unit.h"
#include "pickers_stock/StockCriteria.h"
#include "pickers_stock/sp_spkc1_find.h"
#include "pickers_stock/sp_spkc2_find.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "reference/TreeCode.h"

using namespace StockUi;

namespace {

// The "off" item of the filter boxes. applyQuantityFilter and Passes compare item text, so this
// text must match the first box item exactly.
const QString FilterOff = QStringLiteral("  ");

StockPagesWindow::Texts WindowTexts()
{
    StockPagesWindow::Texts t;
    t.formName = QStringLiteral("sp_spkc_frm");
    t.caption = QStringLiteral("商品库存信息");
    t.rightsPrefix = QStringLiteral("06b6");
    t.pages[0] = {QStringLiteral("     总仓库     "), QStringLiteral("总仓库打印"), QStringLiteral("总仓库设计"),
                  QStringLiteral("总库存信息"), QStringLiteral("report/sp_spkc1.frf"), QStringLiteral("spkc1")};
    t.pages[1] = {QStringLiteral("     子仓库     "), QStringLiteral("子仓库打印"), QStringLiteral("子仓库设计"),
                  QStringLiteral("子库存信息"), QStringLiteral("report/sp_spkc2.frf"), QStringLiteral("spkc2")};
    return t;
}

// Only page 1 gets the ckmc column, because the page 0 query selects no warehouse name.
QVector<DBGridColumn> Columns(bool perWarehouse)
{
    const QString q = DisplaySettings.QuantityFormat;
    DBGridColumn spbh = Column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 100);
    // The goods-code column carries a row count in its footer, and the quantity column carries a
    // total labelled 总计.
    CountFooter(spbh);
    DBGridColumn sum = Column(QStringLiteral("sumkcsl"), QStringLiteral("库存数量"), 80, q, true);
    SumFooter(sum, QStringLiteral("总计"));
    QVector<DBGridColumn> cols = {
        spbh,
        Column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 150),
        Column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 90),
        Column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 90),
        Column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 50),
        sum,
    };
    if (perWarehouse)
        cols << Column(QStringLiteral("ckmc"), QStringLiteral("仓库名称"), 100);
    cols << Column(QStringLiteral("spkcxx"), QStringLiteral("库存下限"), 70, q)
         << Column(QStringLiteral("spkcsx"), QStringLiteral("库存上限"), 70, q)
         << Column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100)
         << Column(QStringLiteral("spbz"), QStringLiteral("备注"), 150);
    return cols;
}

QComboBox *QuantityFilterBox(QWidget *parent, const QString &name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems({FilterOff, QStringLiteral(">0"), QStringLiteral(">=0"), QStringLiteral("=0"),
                   QStringLiteral("<=0"), QStringLiteral("<0")});
    // Index 0 is FilterOff, so every box starts with the filter off.
    box->setCurrentIndex(0);
    return box;
}

// Whether a quantity passes a filter item; the quantity is taken as shown.
bool Passes(double quantity, const QString &item)
{
    // The quantity is rounded before the comparison. A remainder that rounds to 0 therefore passes
    // "=0" and fails ">0".
    const double v = RoundQuantity(quantity);
    if (item == QLatin1String(">0"))
        return v > 0;
    if (item == QLatin1String(">=0"))
        return v >= 0;
    if (item == QLatin1String("=0"))
        return v == 0;
    if (item == QLatin1String("<=0"))
        return v <= 0;
    if (item == QLatin1String("<0"))
        return v < 0;
    // Any other text, FilterOff included, lets the row through.
    return true;
}

} // namespace

Tsp_spkc_frm::Tsp_spkc_frm(QWidget *parent) : StockPagesWindow(WindowTexts(), parent)
{
    DBGridEh1->setColumns(Columns(false));
    DBGridEh2->setColumns(Columns(true));
    for (DBGridEh *grid : {DBGridEh1, DBGridEh2})
        grid->setFrozenCols(2);

    ComboBox1 = QuantityFilterBox(TabSheet1, QStringLiteral("ComboBox1"));
    ComboBox2 = QuantityFilterBox(TabSheet2, QStringLiteral("ComboBox2"));
    // After the buttons, which stand edge to edge, the filter keeps a little
    // room of its own.
    for (int page : {0, 1}) {
        QHBoxLayout *bar = pageToolbar(page);
        QWidget *sheet = page == 0 ? TabSheet1 : TabSheet2;
        // Each insert goes in front of the layout's last item. Spacing, label, spacing and box
        // therefore end up in that order ahead of it.
        bar->insertSpacing(bar->count() - 1, 2);
        bar->insertWidget(bar->count() - 1, new QLabel(QStringLiteral("库存数量"), sheet));
        bar->insertSpacing(bar->count() - 1, 2);
        bar->insertWidget(bar->count() - 1, page == 0 ? ComboBox1 : ComboBox2);
    }
    // activated is emitted only on a user choice, including a reselection of the same item.
    // Setting the index in code never runs the filter.
    connect(ComboBox1, &QComboBox::activated, this, &Tsp_spkc_frm::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &Tsp_spkc_frm::ComboBox2Change);

    // Page 总仓库: green below the lower limit, blue above a set upper limit
    // (blue wins). An empty limit counts 0.
    DBGridEh1->setRowFontColorRule([this](int row) -> QColor {
        const double sum = ADOQuery1->valueAt(row, QStringLiteral("sumkcsl")).toDouble();
        const double lower = ADOQuery1->valueAt(row, QStringLiteral("spkcxx")).toDouble();
        const double upper = ADOQuery1->valueAt(row, QStringLiteral("spkcsx")).toDouble();
        // An invalid QColor is returned when neither rule matches.
        QColor c;
        if (lower > sum)
            c = QColor(0, 128, 0);
        // Example: lower 30, upper 15, sum 20. The first test sets green, then this test
        // overwrites it with blue. With upper 0 this test never applies, whatever the sum.
        if (sum > upper && upper > 0)
            c = QColor(0, 0, 255);
        return c;
    });
}

QString Tsp_spkc_frm::selectText(int page, const QString &where, bool first100) const
{
    // Callers pass the condition without the keyword; an empty condition adds nothing.
    const QString filter = where.isEmpty() ? QString() : QStringLiteral(" where ") + where;
    QString sql;
    if (page == 0)
        sql = QStringLiteral("select a.spbh, b.spmc, b.spgg, b.spdwmc, b.sptxm, b.spflmc, b.spkcxx, b.spkcsx, b.spbz, "
                             "sum(a.kcsl) as sumkcsl from sp_spkcb as a left join sp_spb as b on a.spbh=b.spbh")
              + filter
              + QStringLiteral(" group by a.spbh, b.spmc, b.spgg, b.spdwmc, b.sptxm, b.spflmc, b.spkcxx, b.spkcsx, "
                               "b.spbz order by a.spbh");
    else
        sql = QStringLiteral("select a.spbh, b.spmc, b.spgg, b.spdwmc, b.sptxm, b.spflbh, b.spflmc, b.spkcxx, "
                             "b.spkcsx, b.spbz, c.ckmc, a.kcsl as sumkcsl from sp_spkcb as a "
                             "left join sp_spb as b on a.spbh=b.spbh left join sp_ckb as c on a.ckbh=c.ckbh")
              + filter + QStringLiteral(" order by c.ckmc, a.spbh");
    // The limit follows the order by, so it keeps the first 100 rows in code order.
    if (first100)
        sql += QStringLiteral(" limit 100");
    return sql;
}

QString Tsp_spkc_frm::PageSql(int page, View view, const QString &category, QVariantList *params) const
{
    QString where;
    // The root node adds no condition. Any other node matches its whole category subtree through a
    // like pattern.
    if (view == View::Category && !TreeCode::IsRoot(category)) {
        where = QStringLiteral("b.spflbh like ?");
        *params << TreeCode::SubtreePattern(category);
    }
    // Only View::First is capped at 100 rows.
    return selectText(page, where, view == View::First);
}

bool Tsp_spkc_frm::Search(int page, const QVector<GoodsCriterion> &criteria, const SqlCondition &warehouse,
                          QString *error)
{
    // The goods code tests the stock row, the rest the goods' own columns.
    QVariantList params;
    QStringList parts;
    // spbh is tested on the stock row, so it still matches rows whose goods record is gone. Every
    // other column goes to the joined goods.
    const QString goods = RenderCriteria(
        criteria,
        [](const QString &column) {
            return column == QLatin1String("spbh") ? QStringLiteral("a.spbh") : QStringLiteral("b.") + column;
        },
        &params);
    if (!goods.isEmpty())
        parts << goods;
    // The warehouse condition is used only on page 1, because the page 0 query does not join
    // sp_ckb and has no c.ckmc.
    if (page == 1 && !warehouse.isEmpty()) {
        parts << warehouse.clause;
        params << warehouse.params;
    }
    // The parts are joined with "and". With no parts, the page query runs without a where clause.
    return ReloadPage(page, selectText(page, parts.join(QStringLiteral(" and ")), false), params, error);
}

void Tsp_spkc_frm::ShowFindDialog(int page)
{
    if (page == 0) {
        // A modal dialog on the stack, destroyed once exec returns.
        Tsp_spkc1_find_frm dialog(this);
        dialog.exec();
    } else {
        Tsp_spkc2_find_frm dialog(this);
        dialog.exec();
    }
}

void Tsp_spkc_frm::BeforeReload(int page)
{
    // A reload switches the filter off; the box keeps showing its item.
    m_filtered[page] = false;
    // The old copy is dropped so that AfterOpen can fill it afresh from the new load.
    m_loaded[page].clear();
}

void Tsp_spkc_frm::AfterOpen(int page)
{
    // Every loaded row is copied in query order. The filter always starts from this full set,
    // never from an already filtered one.
    DataSet *query = StockPagesWindow::pageQuery(page);
    QVector<QVector<QVariant>> rows;
    rows.reserve(query->recordCount());
    for (int r = 0; r < query->recordCount(); ++r)
        rows.push_back(query->rowAt(r));
    m_loaded[page] = std::move(rows);
}

void Tsp_spkc_frm::ComboBox1Change()
{
    applyQuantityFilter(0, ComboBox1->currentText());
}

void Tsp_spkc_frm::ComboBox2Change()
{
    applyQuantityFilter(1, ComboBox2->currentText());
}

void Tsp_spkc_frm::applyQuantityFilter(int page, const QString &item)
{
    DataSet *query = StockPagesWindow::pageQuery(page);
    // A page that has never loaded has nothing to filter.
    if (!query->isOpen())
        return;
    const bool on = item != FilterOff;
    // Switching off a filter that is not in force leaves the dataset as it is, since it already
    // holds every row.
    if (!on && !m_filtered[page])
        return;
    // The loaded rows are laid out again, without a query: every row for
    // "  ", else those whose quantity passes; the sort in force stays.
    const int field = query->fieldIndex(QStringLiteral("sumkcsl"));
    // The sort is read before the rebuild and set again afterwards, so the grid keeps its order.
    const QString sort = query->sort();
    // Controls stay detached while rows are appended one by one, and are attached again only once
    // the rebuild is done.
    query->disableControls();
    query->createDataSet();
    for (const QVector<QVariant> &row : std::as_const(m_loaded[page])) {
        if (on && !Passes(row.value(field).toDouble(), item))
            continue;
        query->append();
        for (int f = 0; f < row.size(); ++f)
            query->setValue(f, row.at(f));
        query->post();
    }
    query->mergeChangeLog();
    if (!sort.isEmpty())
        query->setSort(sort);
    // The cursor goes back to the first row of the rebuilt set.
    query->first();
    query->enableControls();
    // The state is recorded so that a later choice of "  " knows the full set must be rebuilt.
    m_filtered[page] = on;
}
