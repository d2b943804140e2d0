/*
 * Builds the search dialog shared by the stock windows and turns what is typed into bound SQL
 * conditions. The constructor lays out one labelled row per box definition, looking up each box's
 * label, goods column and match kind in Info, and keeps every control in m_boxes by box kind.
 * goodsCriteria reads the non-empty boxes into GoodsCriterion values, and RenderCriteria turns
 * these into "column = ?" or "column like ?" text with the values in a separate list. The "▼" and
 * 多仓库 buttons fill boxes from pickers, which done frees on close. Enter in any box and 确定&Y run
 * the subclass's RunSearch.
 */
#include "pickers_stock/StockCriteria.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QShowEvent>
#include <QSqlRecord>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "pickers_stock/GoodsValuePicker.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/sp_find_ck_select.h"
#include "reference/TreeCode.h"
#include "reference/sp_treeselect.h"

namespace {

const QString SearchFailed = QStringLiteral("查询过程中出现错误!");

// Fixed facts of one box kind: the label shown beside it, the goods column it filters, how its
// text matches, and whether it is an editable combo box instead of a line edit.
struct BoxInfo {
    QString label;
    QString column; // empty: no goods condition (warehouse)
    GoodsCriterion::Match match;
    bool combo;
};

// The labels ending in "%" belong to exactly the Contains boxes, so a user can see which boxes
// match anywhere in the text. The Category box matches by prefix on the category code, not by the
// shown text.
BoxInfo Info(StockCriteriaDialog::Box box)
{
    using B = StockCriteriaDialog::Box;
    switch (box) {
    case B::GoodsCode:
        return {QStringLiteral("商品编号"), QStringLiteral("spbh"), GoodsCriterion::Equal, false};
    case B::Name:
        return {QStringLiteral("商品名称%"), QStringLiteral("spmc"), GoodsCriterion::Contains, false};
    case B::Barcode:
        return {QStringLiteral("条形码%"), QStringLiteral("sptxm"), GoodsCriterion::Contains, false};
    case B::Spgg:
        return {QStringLiteral("商品规格%"), QStringLiteral("spgg"), GoodsCriterion::Contains, false};
    case B::Category:
        return {QStringLiteral("分类名称"), QStringLiteral("spflbh"), GoodsCriterion::Prefix, false};
    case B::Unit:
        return {QStringLiteral("单位"), QStringLiteral("spdwmc"), GoodsCriterion::Equal, true};
    case B::Warehouse:
        return {QStringLiteral("仓库名称"), QString(), GoodsCriterion::Equal, true};
    case B::Disabled:
        return {QStringLiteral("停用"), QStringLiteral("spty"), GoodsCriterion::Equal, true};
    case B::Remark:
        return {QStringLiteral("备注%"), QStringLiteral("spbz"), GoodsCriterion::Contains, false};
    }
    // Reached only for a value outside the enum; gives an empty label and column.
    return {};
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Without auto-default, Enter is not taken by whichever push button has focus; eventFilter
    // handles Enter for the boxes instead.
    b->setAutoDefault(false);
    return b;
}

// Refills a combo box from one column of a query. If the query fails, the box is left empty.
// Either way nothing is selected and the edit text is cleared afterwards, so the box reads as
// empty and goodsCriteria skips it until the user picks or types a value.
void FillCombo(QComboBox *box, const QString &sql, const QString &column)
{
    box->clear();
    bool ok = false;
    QSqlQuery q = Db::Exec(sql, {}, &ok);
    if (ok) {
        const int field = q.record().indexOf(column);
        while (q.next())
            box->addItem(q.value(field).toString());
    }
    box->setCurrentIndex(-1);
    box->clearEditText();
}

} // namespace

// For node "0102" this gives one condition, spflbh like "0102%" once rendered, so the goods of the
// node and of every node under it match. A node that TreeCode::IsRoot accepts gives no condition
// at all, so every category is shown.
QVector<GoodsCriterion> CategoryCriteria(const QString &nodeCode)
{
    if (TreeCode::IsRoot(nodeCode))
        return {};
    return {{QStringLiteral("spflbh"), GoodsCriterion::Prefix, nodeCode}};
}

// Each condition adds one "?" and exactly one value to params, in the same order, so the text and
// the values stay aligned. Example: {spbh Equal "A01"} and {spmc Contains "tea"} with qualify
// adding "a." give "a.spbh = ? and a.spmc like ?" and append "A01" then "%tea%". An empty list
// returns an empty string and leaves params untouched. Typed "%" or "_" are not escaped and act as
// wildcards.
QString RenderCriteria(const QVector<GoodsCriterion> &criteria,
                       const std::function<QString(const QString &column)> &qualify, QVariantList *params)
{
    QStringList parts;
    for (const GoodsCriterion &c : criteria) {
        const QString column = qualify(c.column);
        switch (c.match) {
        case GoodsCriterion::Equal:
            parts << column + QStringLiteral(" = ?");
            *params << c.value;
            break;
        case GoodsCriterion::Contains:
            parts << column + QStringLiteral(" like ?");
            *params << QStringLiteral("%") + c.value + QStringLiteral("%");
            break;
        case GoodsCriterion::Prefix:
            parts << column + QStringLiteral(" like ?");
            *params << c.value + QStringLiteral("%");
            break;
        }
    }
    return parts.join(QStringLiteral(" and "));
}

QVector<StockCriteriaDialog::BoxDefinition> StockCriteriaDialog::GoodsBoxes(const QVector<BoxDefinition> &more)
{
    // The constructor lays out rows in vector order, so the shared boxes always come first, `more`
    // next and the remark last.
    QVector<BoxDefinition> boxes{{Box::GoodsCode, QStringLiteral("Edit21")}, {Box::Name, QStringLiteral("Edit22")},
                           {Box::Barcode, QStringLiteral("Edit23")},   {Box::Spgg, QStringLiteral("Edit24")},
                           {Box::Category, QStringLiteral("Edit25")},  {Box::Unit, QStringLiteral("ComboBox1")}};
    boxes << more;
    boxes.append({Box::Remark, QStringLiteral("Edit1")});
    return boxes;
}

StockCriteriaDialog::StockCriteriaDialog(const QString &formName, const QVector<BoxDefinition> &boxes, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询"));

    auto *grid = new QGridLayout;
    int row = 0;
    for (const BoxDefinition &definition : boxes) {
        const BoxInfo info = Info(definition.box);
        grid->addWidget(new QLabel(info.label, this), row, 0);
        QWidget *control = nullptr;
        if (info.combo) {
            auto *combo = new QComboBox(this);
            // NoInsert keeps typed text out of the item list, so an entry the user types does not
            // become a choice for later searches.
            combo->setEditable(true); // typing allowed
            combo->setInsertPolicy(QComboBox::NoInsert);
            // The disabled flag has a fixed Y/N list and starts blank. The unit and warehouse
            // lists are loaded later by fillBoxes.
            if (definition.box == Box::Disabled) {
                combo->addItems({QStringLiteral("Y"), QStringLiteral("N")});
                combo->setCurrentIndex(-1);
                combo->clearEditText();
            }
            control = combo;
        } else {
            auto *edit = new QLineEdit(this);
            // The category box is read-only because its shown text is only a name. The code
            // actually searched is kept in m_categoryCode and set only through the category
            // picker.
            if (definition.box == Box::Category) {
                edit->setReadOnly(true);
                QPalette p = edit->palette();
                p.setColor(QPalette::Base, Qt::cyan); // aqua
                edit->setPalette(p);
            }
            control = edit;
        }
        control->setObjectName(definition.objectName);
        // Keys reach an editable combo box through its line edit.
        auto *combo = qobject_cast<QComboBox *>(control);
        (combo ? static_cast<QWidget *>(combo->lineEdit()) : control)->installEventFilter(this);
        // A box kind listed twice would replace the earlier control here, and the lookups would
        // then find only the last one.
        m_boxes.insert(int(definition.box), control);
        grid->addWidget(control, row, 1);
        if (definition.box == Box::GoodsCode) {
            // Only the boxes that have a picker get a third-column button. Dialogs without these
            // boxes leave the matching SpeedButton pointers null, which done checks.
            SpeedButton6 = Button(this, QStringLiteral("SpeedButton6"), QStringLiteral("▼"));
            SpeedButton6->setToolTip(QStringLiteral("选择"));
            connect(SpeedButton6, &QPushButton::clicked, this, &StockCriteriaDialog::SpeedButton6Click);
            grid->addWidget(SpeedButton6, row, 2);
        } else if (definition.box == Box::Category) {
            SpeedButton8 = Button(this, QStringLiteral("SpeedButton8"), QStringLiteral("▼"));
            connect(SpeedButton8, &QPushButton::clicked, this, &StockCriteriaDialog::SpeedButton8Click);
            grid->addWidget(SpeedButton8, row, 2);
        } else if (definition.box == Box::Warehouse) {
            SpeedButton81 = NewWarehousesButton(this);
            connect(SpeedButton81, &QPushButton::clicked, this, &StockCriteriaDialog::SpeedButton81Click);
            grid->addWidget(SpeedButton81, row, 2);
        }
        ++row;
    }

    SpeedButton1 = Button(this, QStringLiteral("SpeedButton1"), QStringLiteral("确定&Y"));
    SpeedButton2 = Button(this, QStringLiteral("SpeedButton2"), QStringLiteral("退出&Q"));
    connect(SpeedButton1, &QPushButton::clicked, this, &StockCriteriaDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &StockCriteriaDialog::SpeedButton2Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

QLineEdit *StockCriteriaDialog::lineEdit(Box box) const
{
    // Null when the box is absent or is a combo box, so callers can tell the two control kinds
    // apart this way.
    return qobject_cast<QLineEdit *>(m_boxes.value(int(box)));
}

QComboBox *StockCriteriaDialog::comboBox(Box box) const
{
    return qobject_cast<QComboBox *>(m_boxes.value(int(box)));
}

// Keeps the code for searching and shows the node's text. The two may differ, for example a code
// "0102" shown as its category name.
void StockCriteriaDialog::setCategory(const QString &code, const QString &text)
{
    m_categoryCode = code;
    if (QLineEdit *e = lineEdit(Box::Category))
        e->setText(text);
}

QVector<GoodsCriterion> StockCriteriaDialog::goodsCriteria() const
{
    // The warehouse box is left out because it has no goods column. Subclasses read it separately
    // through warehouseText.
    static const Box order[] = {Box::GoodsCode, Box::Name,     Box::Barcode, Box::Spgg,  Box::Category,
                                Box::Unit,      Box::Disabled, Box::Remark};
    QVector<GoodsCriterion> out;
    for (Box box : order) {
        QWidget *w = m_boxes.value(int(box));
        if (!w)
            continue;
        // Texts are taken as typed, without trimming.
        const QString text = lineEdit(box) ? lineEdit(box)->text() : comboBox(box)->currentText();
        // An empty box adds no condition, so a dialog left blank yields an empty list and no
        // filter.
        if (text.isEmpty())
            continue;
        const BoxInfo info = Info(box);
        // For the category, the emptiness test uses the shown text, but the value passed on is the
        // kept code.
        out.push_back({info.column, info.match, box == Box::Category ? m_categoryCode : text});
    }
    return out;
}

QString StockCriteriaDialog::warehouseText() const
{
    QComboBox *box = comboBox(Box::Warehouse);
    return box ? box->currentText() : QString();
}

void StockCriteriaDialog::fillBoxes()
{
    if (QComboBox *unit = comboBox(Box::Unit))
        FillCombo(unit, QStringLiteral("select dwmc from sp_dwb order by dwmc"), QStringLiteral("dwmc"));
    if (QComboBox *warehouse = comboBox(Box::Warehouse))
        FillCombo(warehouse, QStringLiteral("select ckmc from sp_ckb order by ckmc"), QStringLiteral("ckmc"));
}

// Clears the kept category code on each programmatic showing; a subclass's FormShow override may
// refill boxes at the same point.
void StockCriteriaDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when the window system merely shows it again
        FormShow();
}

void StockCriteriaDialog::FormShow()
{
    m_categoryCode.clear();
}

void StockCriteriaDialog::SpeedButton1Click()
{
    QString refusal;
    // On refusal both the subclass's refusal text and the general search-failed message are handed
    // to Msg::Failure. The dialog stays open either way.
    if (!RunSearch(&refusal))
        Msg::Failure(refusal, SearchFailed);
}

void StockCriteriaDialog::SpeedButton2Click()
{
    reject();
}

void StockCriteriaDialog::SpeedButton6Click()
{
    QString code;
    // The goods code box is only written when the picker reports a choice; a cancelled pick leaves
    // the typed code as it was.
    if (PickGoodsCode(m_goodsPicker, this, &code))
        if (QLineEdit *e = lineEdit(Box::GoodsCode))
            e->setText(code);
}

void StockCriteriaDialog::SpeedButton8Click()
{
    if (const auto category = m_categoryPicker.pick(this))
        setCategory(category->NodeCode, category->NodeText);
}

void StockCriteriaDialog::SpeedButton81Click()
{
    QComboBox *box = comboBox(Box::Warehouse);
    if (!box)
        return;
    // The picker's text replaces the edit text instead of selecting a list item, so it can hold a
    // value the loaded list lacks.
    if (const auto warehouses = m_warehousePicker.pick(this))
        box->setEditText(warehouses->WarehouseText);
}

// Accept, reject and Esc all pass through done, so the pickers are released however the dialog
// closes. Each kept picker is freed only when its button exists, and the warehouse picker only
// while its button is visible. m_goodsPicker is a QPointer, so it reads null if the picker was
// already destroyed.
void StockCriteriaDialog::done(int result)
{
    delete m_goodsPicker;
    if (SpeedButton8)
        m_categoryPicker.free();
    if (SpeedButton81 && !SpeedButton81->isHidden())
        m_warehousePicker.free();
    QDialog::done(result);
}

// Watched objects are the line edits and the line edits inside the combo boxes. Only a combo's
// inner line edit has a QComboBox as its parent, so the list check applies just to combo boxes.
bool StockCriteriaDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *combo = qobject_cast<QComboBox *>(watched->parent());
            if (combo && combo->view() && combo->view()->isVisible())
                return false; // the open list takes the key
            SpeedButton1Click();
            // Consuming the key keeps Enter from also reaching the dialog's own key handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
