/*
 * The stock picker lists stock rows joined to their goods and warehouse, limited to the warehouse
 * name held in m_warehouse. The constructor and LoadWarehouse load only the first 100 rows. 全部&A,
 * a tree node and Search reload every matching row through reopen. 选中&S appends the current row's
 * goods through appendForKind. OpenStockPicker keeps one picker in a QPointer and reloads it when
 * the caller's warehouse name differs.
 */
#include "pickers_stock/sp_spkcselect.h"

#include <QPushButton>

#include "common/sp_public_unit.h"
#include "pickers_stock/sp_spkcselect_find.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "reference/TreeCode.h"

namespace {

const QString LoadFailed = QStringLiteral("加载商品库存信息时出现错误!");
const QString UnitMissing = QStringLiteral("此商品的单位不能为空,可能此商品信息已经删除!");

// One line per stock row; goods and warehouse joined, so that a row whose
// goods or warehouse is gone still shows with empty names.
const QString Select = QStringLiteral(
    "select a.spbh, a.kcsl as sumkcsl, b.spmc, b.sptxm, b.spgg, b.spdwmc, b.spflbh, b.spflmc, b.spkcxx, "
    "b.spkcsx, b.spcbj, b.spjj, b.spbj, b.spzdbj, b.sppfj, b.spsj, b.spbz, b.spty, c.ckmc "
    "from sp_spkcb as a left join sp_spb as b on a.spbh=b.spbh left join sp_ckb as c on a.ckbh=c.ckbh");
// Rows are ordered by warehouse name, then goods code. Where a limit is added, it comes after this
// order.
const QString Order = QStringLiteral(" order by c.ckmc, a.spbh");
const QString First100 = QStringLiteral(" limit 100");

GoodsListPicker::Definition PickerDefinition()
{
    GoodsListPicker::Definition s;
    s.formName = QStringLiteral("sp_spkcselect_frm");
    s.caption = QStringLiteral("商品库存信息");
    s.listName = QStringLiteral("ADOQuery2");
    s.gridName = QStringLiteral("DBGridEh2");
    s.treeName = QStringLiteral("TreeView2");
    s.iniSection = QStringLiteral("SPKC");
    return s;
}

QVector<DBGridColumn> StockColumns()
{
    using PickerUi::Column;
    const QString q = DisplaySettings.QuantityFormat;
    // The goods head columns come first, then quantity and warehouse name, then the stock limit
    // columns.
    return PickerUi::GoodsHeadColumns() << Column(QStringLiteral("sumkcsl"), QStringLiteral("库存数量"), 70, q, true)
                                        << Column(QStringLiteral("ckmc"), QStringLiteral("仓库名称"), 90)
                                        << PickerUi::LimitColumns(q);
}

// The warehouse condition: none for an empty name.
QString WarehouseWhere(const QString &name, QVariantList *params)
{
    // An empty name adds no condition, so every warehouse is listed. Otherwise the text starts
    // with " where " so it can follow Select directly.
    if (name.isEmpty())
        return QString();
    *params << name;
    return QStringLiteral(" where c.ckmc = ?");
}

} // namespace

Tsp_spkcselect_frm::Tsp_spkcselect_frm(const QString &warehouseName, QWidget *parent)
    : GoodsListPicker(PickerDefinition(), parent)
{
    ADOQuery2 = listDataSet();
    SpeedButton1 = addButton(QStringLiteral("SpeedButton1"), QStringLiteral("全部&A"));
    SpeedButton6 = addButton(QStringLiteral("SpeedButton6"), QStringLiteral("选中&S"));
    SpeedButton5 = addButton(QStringLiteral("SpeedButton5"), QStringLiteral("查询&F"));
    SpeedButton7 = addButton(QStringLiteral("SpeedButton7"), QStringLiteral("退出&Q"));
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton5Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton7Click);
    setColumns(StockColumns());

    // The first 100 rows of the warehouse named at creation; the tree only
    // after they loaded.
    if (LoadWarehouse(warehouseName))
        buildTree();
    else
        Msg::Info(LoadFailed);
}

Tsp_spkcselect_frm::~Tsp_spkcselect_frm() = default;

bool Tsp_spkcselect_frm::LoadWarehouse(const QString &warehouseName)
{
    // The name is stored before the query runs, so warehouse() reports it whether or not the load
    // succeeds.
    m_warehouse = warehouseName;
    QVariantList params;
    const QString where = WarehouseWhere(warehouseName, &params);
    return reopen(Select + where + Order + First100, params, QString());
}

bool Tsp_spkcselect_frm::Search(const QString &conditions, const QVariantList &params)
{
    QString sql = Select;
    // Callers give conditions without the keyword. Empty conditions list every stock row.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions;
    return reopen(sql + Order, params, QString());
}

void Tsp_spkcselect_frm::SpeedButton1Click()
{
    QVariantList params;
    const QString where = WarehouseWhere(m_warehouse, &params);
    // The root is selected only after a successful reload.
    if (reopen(Select + where + Order, params, LoadFailed))
        selectRoot();
}

void Tsp_spkcselect_frm::TreeView2DblClick()
{
    QStringList parts;
    QVariantList params;
    // The kept warehouse is always applied to a tree search. The node's category subtree on
    // b.spflbh is then added beside it.
    if (!m_warehouse.isEmpty()) {
        parts << QStringLiteral("c.ckmc = ?");
        params << m_warehouse;
    }
    addNodeCondition(QStringLiteral("b.spflbh"), &parts, &params);
    if (!Search(parts.join(QStringLiteral(" and ")), params))
        Msg::Info(PickerMsg::SearchFailed);
}

void Tsp_spkcselect_frm::SpeedButton5Click()
{
    // The factory builds a new search dialog, tied to this picker, whenever runDialog needs one.
    runDialog([this] { return new Tsp_spkcselect_find_frm(this); });
}

void Tsp_spkcselect_frm::SpeedButton7Click()
{
    reject();
}

void Tsp_spkcselect_frm::SpeedButton6Click()
{
    if (!rowChosen(ADOQuery2))
        return;
    // The unit is read from the joined goods columns. A stock row whose goods record is gone has
    // an empty unit and is refused here.
    if (ADOQuery2->text(QStringLiteral("spdwmc")).isEmpty()) {
        Msg::Info(UnitMissing);
        return;
    }
    AppendRules rules;
    // Disabled goods are appended like any other.
    rules.refuseDisabled = false;
    appendForKind(*ADOQuery2, rules);
}

void OpenStockPicker(QPointer<Tsp_spkcselect_frm> &picker, const LineSink &sink, const QString &warehouseName,
                     QWidget *parent)
{
    // Only an existing picker loaded for another warehouse is reloaded. If that reload fails,
    // nothing is shown and no new picker is created.
    if (picker && picker->warehouse() != warehouseName && !picker->LoadWarehouse(warehouseName))
        return;
    if (!picker)
        picker = new Tsp_spkcselect_frm(warehouseName, parent);
    // The target is set at every opening, so a kept picker appends to the dialog that opened it
    // this time.
    picker->setTarget(sink, StockPickerCallerCode(sink));
    picker->exec();
}
