/*
 * Builds the stock-alarm picker on GoodsListPicker. The constructor adds the four buttons and the
 * columns, loads the first 100 alarm rows and builds the category tree. load writes the
 * below-lower-limit union query and reopens the list; "全部&A", the tree double-click and the search
 * dialog's Search all call it without the limit. Choosing a row appends its goods through
 * appendForKind. OpenStockAlarmPicker creates the picker only when its variable is empty and
 * retargets it before each modal show.
 */
#include "pickers_stock/sp_kcbjselect.h"

#include <QPushButton>

#include "common/sp_public_unit.h"
#include "pickers_stock/sp_kcbjselect_find.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "reference/TreeCode.h"

namespace {

// The second union arm selects these after spbh and "0 as sumkcsl". Their order must match the b.
// columns of the first arm, because a union pairs columns by position.
const QString GoodsColumns = QStringLiteral(
    "spmc, spcbj, spjj, spbj, spzdbj, sppfj, spsj, spgg, spdwmc, sptxm, spflbh, spflmc, spkcxx, spkcsx, spbz, spty");

GoodsListPicker::Definition PickerDefinition()
{
    GoodsListPicker::Definition s;
    s.formName = QStringLiteral("sp_kcbjselect_frm");
    s.caption = QStringLiteral("库存报警信息");
    s.iniSection = QStringLiteral("KCBJ");
    s.pageCaption = QStringLiteral("     库存数量小于库存下限     ");
    return s;
}

QVector<DBGridColumn> AlarmColumns()
{
    using PickerUi::Column;
    const QString q = DisplaySettings.QuantityFormat;
    DBGridColumn sum = Column(QStringLiteral("sumkcsl"), QStringLiteral("库存数量"), 70, q);
    PickerUi::SumFooter(sum);
    return PickerUi::GoodsHeadColumns() << sum << PickerUi::LimitColumns(q);
}

QString AndClause(const QString &conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" and ") + conditions;
}

} // namespace

Tsp_kcbjselect_frm::Tsp_kcbjselect_frm(QWidget *parent) : GoodsListPicker(PickerDefinition(), parent)
{
    // Keeps the base class's list data set under the name the slots use.
    ADOQuery1 = listDataSet();
    SpeedButton1 = addButton(QStringLiteral("SpeedButton1"), QStringLiteral("全部&A"));
    SpeedButton3 = addButton(QStringLiteral("SpeedButton3"), QStringLiteral("选中&S"));
    SpeedButton2 = addButton(QStringLiteral("SpeedButton2"), QStringLiteral("查询&F"));
    SpeedButton6 = addButton(QStringLiteral("SpeedButton6"), QStringLiteral("退出&Q"));
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton2Click);
    // The quit button is wired to SpeedButton7Click, which rejects the dialog.
    connect(SpeedButton6, &QPushButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton7Click);
    setColumns(AlarmColumns());

    // The first list holds at most 100 rows. A failed query only shows a message, and the tree is
    // built either way.
    if (!load({}, true))
        Msg::Info(PickerMsg::SearchFailed);
    buildTree();
}

Tsp_kcbjselect_frm::~Tsp_kcbjselect_frm() = default;

bool Tsp_kcbjselect_frm::load(const QVector<GoodsCriterion> &criteria, bool first100)
{
    // Goods with stock rows whose sum is below the lower limit (goods that
    // are gone have no limit and never pass), then goods with a lower limit
    // and no stock row at all; the same conditions on both.
    QVariantList params;
    // Both renderings append to params in the order their clauses appear in the text, so each
    // condition's values are bound once for each arm.
    const QString grouped = RenderCriteria(
        criteria, [](const QString &column) { return QStringLiteral("p.") + column; }, &params);
    const QString bare = RenderCriteria(criteria, [](const QString &column) { return column; }, &params);
    // The outer select wraps the union so that the ordering and the optional limit act on the
    // combined rows, not on the first arm alone.
    QString sql =
        QStringLiteral("select * from (select p.* from (select a.spbh, sum(a.kcsl) as sumkcsl, ")
        + QStringLiteral("b.spmc, b.spcbj, b.spjj, b.spbj, b.spzdbj, b.sppfj, b.spsj, b.spgg, b.spdwmc, b.sptxm, "
                         "b.spflbh, b.spflmc, b.spkcxx, b.spkcsx, b.spbz, b.spty "
                         "from sp_spkcb as a left join sp_spb as b on a.spbh=b.spbh group by a.spbh, "
                         "b.spmc, b.spcbj, b.spjj, b.spbj, b.spzdbj, b.sppfj, b.spsj, b.spgg, b.spdwmc, b.sptxm, "
                         "b.spflbh, b.spflmc, b.spkcxx, b.spkcsx, b.spbz, b.spty) as p "
                         "where (p.sumkcsl<p.spkcxx)")
        + AndClause(grouped) + QStringLiteral(" union select spbh, 0 as sumkcsl, ") + GoodsColumns
        + QStringLiteral(" from sp_spb where spkcxx>0 and not exists "
                         "(select 1 from sp_spkcb as k where k.spbh=sp_spb.spbh)")
        + AndClause(bare) + QStringLiteral(") order by spbh");
    // The limit cuts the ordered alarm rows: the first 100 goods codes below their limit, not the
    // first 100 stock rows.
    if (first100)
        sql += QStringLiteral(" limit 100");
    return reopen(sql, params, QString());
}

bool Tsp_kcbjselect_frm::Search(const QVector<GoodsCriterion> &criteria)
{
    return load(criteria, false);
}

void Tsp_kcbjselect_frm::SpeedButton1Click()
{
    // allLoaded is told whether the unlimited load succeeded.
    allLoaded(load({}, false));
}

void Tsp_kcbjselect_frm::TreeView1DblClick()
{
    // Narrows both union arms to the selected node's category.
    if (!load(CategoryCriteria(selectedNodeCode()), false))
        Msg::Info(PickerMsg::SearchFailed);
}

void Tsp_kcbjselect_frm::SpeedButton2Click()
{
    // Passes a factory, so the search dialog is built only when runDialog calls it.
    runDialog([this] { return new Tsp_kcbjselect_find_frm(this); });
}

void Tsp_kcbjselect_frm::SpeedButton7Click()
{
    reject();
}

void Tsp_kcbjselect_frm::SpeedButton3Click()
{
    // Without a chosen row nothing is appended; otherwise the whole current row goes to
    // appendForKind.
    if (!rowChosen(ADOQuery1))
        return;
    appendForKind(*ADOQuery1);
}

void OpenStockAlarmPicker(QPointer<Tsp_kcbjselect_frm> &picker, const LineSink &sink, QWidget *parent)
{
    // A QPointer becomes null when its picker is destroyed, so a destroyed picker is recreated
    // here; an existing one keeps its list.
    if (!picker)
        picker = new Tsp_kcbjselect_frm(parent);
    // The target and caller code are reset on every open, so lines go to the caller that opened
    // the picker most recently.
    picker->setTarget(sink, StockAlarmPickerCallerCode(sink));
    picker->exec();
}
