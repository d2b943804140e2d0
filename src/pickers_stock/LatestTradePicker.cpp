/*
 * Supplier last-purchase and customer last-shipment pickers share LatestTradePicker, differing
 * only in the Side record (tables, titles, ini section, find form, caller-code function). load
 * builds one statement giving, for each goods traded with the partner, the latest document date
 * and the highest line price on that date, joined to the goods data. Creation and partner changes
 * load the first 100 rows; "全部&A", the tree and the find dialog load every matching row. "选中&S"
 * appends using that latest price.
 */
#include "pickers_stock/LatestTradePicker.h"

#include <QPushButton>
#include <memory>

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "reference/ReferencePicker.h"
#include "reference/TreeCode.h"

class Tsp_spselect_frm;

namespace {

GoodsListPicker::Definition PickerDefinition(const LatestTradePicker::Side &side)
{
    // Only the name, caption and ini section are set: these pickers have no status choice, stock
    // tab, quick search or page.
    GoodsListPicker::Definition s;
    s.formName = side.formName;
    s.caption = side.caption;
    s.iniSection = side.iniSection;
    return s;
}

QVector<DBGridColumn> LatestColumns(const LatestTradePicker::Side &side)
{
    using PickerUi::Column;
    // The latest price and date follow the goods head columns; the date's title comes from the
    // side.
    return PickerUi::GoodsHeadColumns()
           << Column(QStringLiteral("avgwqszjdj"), QStringLiteral("最近单价"), 70, DisplaySettings.PriceFormat)
           << Column(QStringLiteral("zjkdrq"), side.dateTitle, 90)
           << Column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100)
           << Column(QStringLiteral("spbz"), QStringLiteral("商品备注"), 150);
}

} // namespace

LatestTradePicker::LatestTradePicker(const Side &side, const QString &partnerCode, QWidget *parent)
    : GoodsListPicker(PickerDefinition(side), parent), m_side(side)
{
    // ADOQuery1 is the base's list dataset under the name the handlers use.
    ADOQuery1 = listDataSet();
    using P = LatestTradePicker;
    SpeedButton1 = addButton(QStringLiteral("SpeedButton1"), QStringLiteral("全部&A"), &P::SpeedButton1Click);
    SpeedButton3 = addButton(QStringLiteral("SpeedButton3"), QStringLiteral("选中&S"), &P::SpeedButton3Click);
    SpeedButton2 = addButton(QStringLiteral("SpeedButton2"), QStringLiteral("查询&F"), &P::SpeedButton2Click);
    SpeedButton7 = addButton(QStringLiteral("SpeedButton7"), QStringLiteral("退出&Q"), &P::SpeedButton7Click);
    setColumns(LatestColumns(side));

    // The partner's first 100 rows are loaded before the tree is built; a failed load here shows
    // no message.
    LoadPartner(partnerCode);
    buildTree();
}

LatestTradePicker::~LatestTradePicker() = default;

bool LatestTradePicker::load(const QVector<GoodsCriterion> &criteria, bool first100)
{
    // The same conditions (partner, not void, the goods') choose the goods
    // and the documents their latest date and highest price come from.
    QVariantList once;
    // The same where clause appears in two subqueries, which is why the parameters are passed
    // twice.
    QString where = QStringLiteral(" where a.wldwbh = ? and a.sfzf<>'Y'");
    once << m_partner;
    const QString goods = RenderCriteria(
        criteria,
        [](const QString &column) {
            // spbh is qualified with the line table b, every other goods column with sp_spb as c;
            // a criterion on spmc becomes c.spmc.
            return (column == QLatin1String("spbh") ? QStringLiteral("b.") : QStringLiteral("c.")) + column;
        },
        &once);
    if (!goods.isEmpty())
        where += QStringLiteral(" and ") + goods;
    const QString join = QStringLiteral(" from %1 as a inner join %2 as b on a.djbh=b.djbh "
                                        "left join sp_spb as c on b.spbh=c.spbh "
                                        "left join sp_wldwb as d on a.wldwbh=d.wldwbh")
                             .arg(m_side.headerTable, m_side.lineTable);
    // One row per goods: its latest document date with this partner.
    const QString latestDate = QStringLiteral("select b.spbh, max(a.kdrq) as zjkdrq") + join + where
                               + QStringLiteral(" group by b.spbh");
    const QString prices = QStringLiteral("select b.spbh, a.kdrq, b.dj as avgwqsdj") + join + where;
    // Joining back on goods and date keeps every line from that latest date, so several lines on
    // that day give several prices.
    const QString onLatest = QStringLiteral("select a.spbh, a.zjkdrq, b.avgwqsdj from (") + latestDate
                             + QStringLiteral(") as a inner join (") + prices
                             + QStringLiteral(") as b on a.spbh=b.spbh and a.zjkdrq=b.kdrq");
    // The maximum keeps one price per goods: lines at 5 and 6 on the latest date give 6.
    const QString highest = QStringLiteral("select a.spbh, a.zjkdrq, max(a.avgwqsdj) as avgwqszjdj from (")
                            + onLatest + QStringLiteral(") as a group by a.spbh, a.zjkdrq");
    QString sql = QStringLiteral("select a.spbh, a.zjkdrq, a.avgwqszjdj, b.spmc, b.sptxm, b.spgg, b.spdwmc, "
                                 "b.spflbh, b.spflmc, b.spbz from (")
                  + highest + QStringLiteral(") as a inner join sp_spb as b on a.spbh=b.spbh order by a.spbh");
    // The limit comes after "order by a.spbh", so it keeps the first 100 goods by code.
    if (first100)
        sql += QStringLiteral(" limit 100");
    // The parameter list is doubled to match the two copies of the where clause: partner P and a
    // name criterion give [P, name, P, name].
    return reopen(sql, once + once, QString());
}

bool LatestTradePicker::LoadPartner(const QString &partnerCode)
{
    // The code is stored before loading, so it stays the picker's partner even when the load
    // fails.
    m_partner = partnerCode;
    return load({}, true);
}

bool LatestTradePicker::Search(const QVector<GoodsCriterion> &criteria)
{
    return load(criteria, false);
}

void LatestTradePicker::SpeedButton1Click()
{
    allLoaded(load({}, false));
}

void LatestTradePicker::TreeView1DblClick()
{
    // All rows of the selected node's category are loaded, with a message on failure.
    if (!load(CategoryCriteria(selectedNodeCode()), false))
        Msg::Info(PickerMsg::SearchFailed);
}

void LatestTradePicker::SpeedButton2Click()
{
    runDialog([this] { return createFindDialog(); });
}

void LatestTradePicker::SpeedButton7Click()
{
    reject();
}

void LatestTradePicker::SpeedButton3Click()
{
    if (!rowChosen(ADOQuery1))
        return;
    AppendRules rules;
    // Disabled goods are not refused here, and the price comes from the latest-price column.
    rules.refuseDisabled = false;
    rules.priceColumn = QStringLiteral("avgwqszjdj");
    appendForKind(*ADOQuery1, rules);
}

// ---------------------------------------------------------------- search dialog

LatestTradeFindDialog::LatestTradeFindDialog(LatestTradePicker *picker)
    : StockCriteriaDialog(picker->side().findFormName,
                          {{Box::GoodsCode, QStringLiteral("Edit21")},
                           {Box::Name, QStringLiteral("Edit22")},
                           {Box::Barcode, QStringLiteral("Edit23")},
                           {Box::Spgg, QStringLiteral("Edit24")},
                           {Box::Category, QStringLiteral("Edit25")},
                           {Box::Unit, QStringLiteral("ComboBox1")},
                           {Box::Remark, QStringLiteral("Edit1")}},
                          picker),
      m_picker(picker)
{
    fillBoxes();
}

bool LatestTradeFindDialog::RunSearch(QString *)
{
    // Reloads the picker's list with the dialog's goods criteria, every matching row.
    return m_picker->Search(goodsCriteria());
}

void LatestTradeFindDialog::done(int result)
{
    // Runs on every closing of the search dialog, before the base handles the result.
    FreePicker<Tsp_spselect_frm>();
    StockCriteriaDialog::done(result);
}

// ---------------------------------------------------------------- the twins

LatestTradePicker::Side Tsp_gysspzjjhjlselect_frm::PickerSide()
{
    Side s;
    s.formName = QStringLiteral("sp_gysspzjjhjlselect_frm");
    s.caption = QStringLiteral("供应商--商品最近进货记录");
    s.headerTable = QStringLiteral("sp_cgzhb");
    s.lineTable = QStringLiteral("sp_cgzhjlb");
    s.dateTitle = QStringLiteral("最近进货日期");
    s.iniSection = QStringLiteral("GYSSPZJJHJL");
    s.findFormName = QStringLiteral("sp_gysspzjjhjlselect_find_frm");
    // OpenPartnerBoundPicker calls this function with the sink to get the caller code for the
    // opening.
    s.targetCode = &LatestPurchaseCallerCode;
    return s;
}

Tsp_gysspzjjhjlselect_frm::Tsp_gysspzjjhjlselect_frm(const QString &partnerCode, QWidget *parent)
    : LatestTradePicker(PickerSide(), partnerCode, parent)
{
}

QDialog *Tsp_gysspzjjhjlselect_frm::createFindDialog()
{
    return new Tsp_gysspzjjhjlselect_find_frm(this);
}

LatestTradePicker::Side Tsp_khspzjjhjlselect_frm::PickerSide()
{
    Side s;
    s.formName = QStringLiteral("sp_khspzjjhjlselect_frm");
    s.caption = QStringLiteral("客户--商品最近出货记录");
    s.headerTable = QStringLiteral("sp_xschb");
    s.lineTable = QStringLiteral("sp_xschjlb");
    s.dateTitle = QStringLiteral("最近出货日期");
    s.iniSection = QStringLiteral("KHSPZJJHJL");
    s.findFormName = QStringLiteral("sp_khspzjjhjlselect_find_frm");
    s.targetCode = &LatestShipmentCallerCode;
    return s;
}

Tsp_khspzjjhjlselect_frm::Tsp_khspzjjhjlselect_frm(const QString &partnerCode, QWidget *parent)
    : LatestTradePicker(PickerSide(), partnerCode, parent)
{
}

QDialog *Tsp_khspzjjhjlselect_frm::createFindDialog()
{
    return new Tsp_khspzjjhjlselect_find_frm(this);
}

// ---------------------------------------------------------------- openers

bool OpenLatestPurchasePicker(QPointer<Tsp_gysspzjjhjlselect_frm> &picker, const LineSink &sink,
                              const QString &partnerCode, QWidget *parent)
{
    // All three opening steps, including the empty-partner message and the reload for a new
    // partner, happen in OpenPartnerBoundPicker.
    return OpenPartnerBoundPicker(picker, sink, partnerCode, parent);
}

bool OpenLatestShipmentPicker(QPointer<Tsp_khspzjjhjlselect_frm> &picker, const LineSink &sink,
                              const QString &partnerCode, QWidget *parent)
{
    return OpenPartnerBoundPicker(picker, sink, partnerCode, parent);
}
