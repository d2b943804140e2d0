/*
 * Builds one price-list tab and runs its small row editor over an in-memory DataSet whose changes
 * are only logged until the goods dialog writes them. The constructor lays out the toolbar, the
 * boxes and the grid, then wires the buttons and the list's currentChanged and reset signals to
 * the slots. AddClick or EditClick starts a pending row; SaveClick checks it against sp_wldwb and
 * posts it into the list, and CancelClick drops it. setState switches which buttons and boxes are
 * usable, and showCurrent copies the current row into the boxes. The dialog calls writeChanges
 * inside its save and committed once that save has gone through.
 */
#include "partners_goods/PriceListTab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/ColumnWidths.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"

namespace {
bool IsEnter(const QEvent *event)
{
    // Callers must check first that the event is a KeyPress; eventFilter does so before calling
    // this.
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString Text(const QString &s)
{
    // A null string becomes an empty one, so a cleared box stores an empty text in the list rather
    // than a null.
    return s.isNull() ? QStringLiteral("") : s;
}
} // namespace

PriceListTab::PriceListTab(const PriceSide &side, KeptPicker<Tsp_wldwselect_frm> &partnerPicker, QWidget *parent)
    : QWidget(parent), m_side(side), m_partnerPicker(partnerPicker)
{
    const bool customer = side.customer;
    // Picks the customer or the supplier object name; for example, name("Edit13", "Edit10") gives
    // Edit13 on the customer tab and Edit10 on the supplier tab.
    auto name = [customer](const char *c, const char *s) { return QString::fromLatin1(customer ? c : s); };

    list = new DataSet(this);
    list->setObjectName(name("ClientDataSet5", "ClientDataSet1"));
    list->setFields({{QStringLiteral("id"), DataSet::FieldKind::Integer, 0},
                     {QStringLiteral("spbh"), DataSet::FieldKind::Text, 100},
                     {side.partnerField, DataSet::FieldKind::Text, 100},
                     {side.nameField, DataSet::FieldKind::Text, 100},
                     {QStringLiteral("spdj"), DataSet::FieldKind::Float, 0},
                     {side.partNoField, DataSet::FieldKind::Text, 100},
                     {QStringLiteral("bz"), DataSet::FieldKind::Text, 250}});
    // With cached updates, post only adds to the list's change log keyed on id; nothing is written
    // until writeChanges calls applyUpdates.
    list->setUpdateTable(side.table, {QStringLiteral("id")}, QStringLiteral("id"));
    list->setCachedUpdates(true);
    list->createDataSet();

    // Numbers the buttons from 20 on the customer tab and from 30 on the supplier tab; for
    // example, i = 3 gives SpeedButton23 (保存) or SpeedButton33, and the ▼ button is first + 5, so
    // 25 or 35.
    const int first = customer ? 20 : 30;
    const char *captions[] = {"添加&N", "修改&E", "删除&D", "保存&S", "取消&C"};
    QPushButton **buttons[] = {&addButton, &editButton, &deleteButton, &saveButton, &cancelButton};
    auto *toolbar = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        QPushButton *b = NewBarButton(this, QStringLiteral("SpeedButton%1").arg(first + i), QString::fromUtf8(captions[i]));
        // The bar buttons never take focus, so a click leaves focus in the box being edited.
        b->setFocusPolicy(Qt::NoFocus);
        toolbar->addWidget(b);
        *buttons[i] = b;
    }
    toolbar->addStretch();
    pickButton = new QPushButton(QStringLiteral("▼"), this);
    pickButton->setObjectName(QStringLiteral("SpeedButton%1").arg(first + 5));
    pickButton->setToolTip(QStringLiteral("选择"));
    pickButton->setAutoDefault(false);
    pickButton->setFocusPolicy(Qt::NoFocus);
    pickButton->setFixedWidth(28);

    auto edit = [this](const QString &objectName) {
        auto *e = new QLineEdit(this);
        e->setObjectName(objectName);
        // Each line box sends its events to this tab's eventFilter, which turns Enter into a save
        // and runs the partner lookup when focus leaves the code box.
        e->installEventFilter(this);
        return e;
    };
    codeBox = edit(name("Edit13", "Edit10"));
    nameBox = edit(name("Edit14", "Edit11"));
    // Only the lookup in CodeExit, the picker and SaveClick fill the name box.
    nameBox->setReadOnly(true);
    priceBox = edit(name("Edit81", "Edit91"));
    partNoBox = edit(name("Edit82", "Edit92"));
    remarkBox = new QPlainTextEdit(this);
    remarkBox->setObjectName(name("Memo3", "Memo2"));
    remarkBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on from the remark instead of inserting a tab character.
    remarkBox->setTabChangesFocus(true);
    remarkBox->setMaximumHeight(60);

    LimitToColumn(codeBox, side.table, side.partnerField);
    LimitToColumn(partNoBox, side.table, side.partNoField);
    LimitToColumn(remarkBox, side.table, QStringLiteral("bz"));

    codeLabel = new QLabel(side.codeLabel, this);
    // The code is the only box SaveClick insists on, and its label is the only one shown in red.
    codeLabel->setStyleSheet(QStringLiteral("color: red;"));
    auto blue = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setStyleSheet(QStringLiteral("color: blue;"));
        return l;
    };
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(codeBox, 1);
    codeRow->addWidget(pickButton);
    auto *form = new QFormLayout;
    form->addRow(codeLabel, codeRow);
    form->addRow(blue(side.nameLabel), nameBox);
    form->addRow(blue(QStringLiteral("備注")), remarkBox);
    form->addRow(blue(QStringLiteral("单价")), priceBox);
    form->addRow(blue(side.partNoLabel), partNoBox);

    auto *left = new QVBoxLayout;
    left->addLayout(toolbar);
    left->addLayout(form);
    left->addStretch();

    grid = new DBGridEh(this);
    grid->setObjectName(name("DBGridEh5", "DBGridEh2"));
    grid->setDataSource(list);
    grid->setColumns(PriceColumns(side));
    grid->setFrozenCols(2);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(2, 2, 2, 2);
    main->addLayout(left);
    main->addWidget(grid, 1);

    connect(addButton, &QPushButton::clicked, this, &PriceListTab::AddClick);
    connect(editButton, &QPushButton::clicked, this, &PriceListTab::EditClick);
    connect(deleteButton, &QPushButton::clicked, this, &PriceListTab::DeleteClick);
    connect(saveButton, &QPushButton::clicked, this, &PriceListTab::SaveClick);
    connect(cancelButton, &QPushButton::clicked, this, &PriceListTab::CancelClick);
    connect(pickButton, &QPushButton::clicked, this, &PriceListTab::PickClick);
    // Both moving to another row and emptying or reloading the list refresh the boxes.
    connect(list, &DataSet::currentChanged, this, &PriceListTab::AfterScroll);
    connect(list, &DataSet::reset, this, &PriceListTab::AfterScroll);

    setState(State::Browsing);
    showCurrent();
}

// ---------------------------------------------------------------- state

void PriceListTab::setState(State state)
{
    m_state = state;
    // While a row is pending, the grid is disabled so the cursor stays on that row until it is
    // saved or cancelled.
    const bool browsing = state == State::Browsing;
    addButton->setEnabled(browsing);
    editButton->setEnabled(browsing);
    deleteButton->setEnabled(browsing);
    saveButton->setEnabled(!browsing);
    cancelButton->setEnabled(!browsing);
    pickButton->setEnabled(!browsing);
    codeBox->setReadOnly(browsing);
    priceBox->setReadOnly(browsing);
    partNoBox->setReadOnly(browsing);
    remarkBox->setReadOnly(browsing);
    grid->setEnabled(browsing);
}

void PriceListTab::showCurrent()
{
    // While adding, the boxes start empty even though append has made a row; an empty list or no
    // current row also clears them.
    if (m_state == State::Adding || list->isEmpty() || list->recNo() < 0) {
        codeBox->clear();
        nameBox->clear();
        priceBox->clear();
        partNoBox->clear();
        remarkBox->clear();
        return;
    }
    codeBox->setText(list->text(m_side.partnerField));
    nameBox->setText(list->text(m_side.nameField));
    const QVariant price = list->value(QStringLiteral("spdj"));
    // A null price leaves the box blank; any other price is shown through FormatByMask with an
    // empty mask.
    priceBox->setText(price.isNull() ? QString() : FormatByMask(price.toDouble(), QString()));
    partNoBox->setText(list->text(m_side.partNoField));
    remarkBox->setPlainText(list->text(QStringLiteral("bz")));
}

void PriceListTab::AfterScroll()
{
    showCurrent();
}

bool PriceListTab::copyFrom(const DataSet *source, QString *error)
{
    // The list is emptied first, so a null or closed source, or a failed load, leaves an empty
    // list.
    clearList();
    if (!source || !source->isOpen())
        return true; // nothing loaded: an empty list
    // Runs the source's own statement and parameters again to load the list.
    return list->loadFromQuery(source->sql(), source->params(), error);
}

void PriceListTab::clearList()
{
    // A pending insert or edit is cancelled before the rows are emptied.
    if (list->state() == DataSet::State::Insert || list->state() == DataSet::State::Edit)
        list->cancel();
    list->emptyDataSet();
    setState(State::Browsing);
    showCurrent();
}

bool PriceListTab::writeChanges(const QString &goodsCode, QString *error)
{
    // Only the add dialog's tabs have no goods-code box, so their rows are stamped here with the
    // new code. For example, with three rows, each gets spbh = goodsCode and is posted, and the
    // cursor then goes back to the row it was on.
    if (!m_goodsCodeBox && !list->isEmpty()) {
        // Rows of a new goods item learn its code only now.
        const int keep = list->recNo();
        list->disableControls();
        for (int r = 0; r < list->recordCount(); ++r) {
            list->moveTo(r);
            list->setValue(QStringLiteral("spbh"), goodsCode);
            list->post();
        }
        list->moveTo(keep);
        list->enableControls();
    }
    return list->applyUpdates(error);
}

void PriceListTab::committed()
{
    // Merging the log makes the written rows count as stored, so a later writeChanges does not
    // write them again.
    list->mergeChangeLog();
}

// ---------------------------------------------------------------- commands

void PriceListTab::AddClick()
{
    // Ignored while a row is pending; the same guard applies to edit and delete.
    if (isPending())
        return;
    // The state is set before append, so any refresh that append triggers already sees Adding and
    // clears the boxes.
    setState(State::Adding);
    codeBox->setFocus();
    list->append();
    showCurrent();
}

void PriceListTab::EditClick()
{
    if (isPending())
        return;
    if (list->isEmpty()) {
        Msg::Info(GoodsMsg::NothingToEdit);
        return;
    }
    setState(State::Changing);
    codeBox->setFocus();
    // The boxes keep the current row's values; SaveClick writes them back into this row.
    list->edit();
}

void PriceListTab::DeleteClick()
{
    if (isPending())
        return;
    if (list->isEmpty()) {
        Msg::Info(GoodsMsg::NothingToDelete);
        return;
    }
    if (Msg::Ask(GoodsMsg::AskDelete)) {
        // The removal only enters the change log; showCurrent then shows whichever row has become
        // current.
        list->remove();
        showCurrent();
    }
}

void PriceListTab::PickClick()
{
    if (!isPending())
        return;
    // If the picker yields nothing, the code and name boxes are left unchanged.
    if (const auto partner = m_partnerPicker.pick()) {
        codeBox->setText(partner->PartnerCode);
        nameBox->setText(partner->PartnerName);
    }
}

void PriceListTab::CodeExit()
{
    // In browsing the code box is read-only, so leaving it runs no lookup.
    if (codeBox->isReadOnly())
        return;
    const QString code = codeBox->text();
    if (code.isEmpty()) {
        nameBox->clear();
        return;
    }
    QSqlQuery q = Db::Exec(QStringLiteral("select wldwmc from sp_wldwb where wldwbh = ? limit 1"), {code});
    // An unknown code clears the name, just as an empty one does.
    nameBox->setText(q.next() ? q.value(0).toString() : QString());
}

bool PriceListTab::partnerListed(const QString &code) const
{
    // The current row is skipped because it is the one being added or changed; the match ignores
    // letter case, so "ab01" matches "AB01".
    const int self = list->recNo();
    for (int r = 0; r < list->recordCount(); ++r)
        if (r != self && list->valueAt(r, m_side.partnerField).toString().compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void PriceListTab::SaveClick()
{
    if (!isPending())
        return;
    const QString code = codeBox->text();
    if (code.isEmpty()) {
        Msg::Info(m_side.msgCodeEmpty);
        codeBox->setFocus();
        return;
    }
    bool ok = false;
    // A failed query and an unknown partner both give the same message; the row stays pending with
    // focus on the code.
    QSqlQuery q = Db::Exec(QStringLiteral("select wldwmc, ty from sp_wldwb where wldwbh = ? limit 1"), {code}, &ok);
    if (!ok || !q.next()) {
        Msg::Info(m_side.msgCodeUnknown);
        codeBox->setFocus();
        return;
    }
    // A partner whose ty is "Y" cannot be saved into the list.
    if (q.value(1).toString() == QLatin1String("Y")) {
        Msg::Info(m_side.msgDeactivated);
        codeBox->setFocus();
        return;
    }
    // The name is taken from the partner table, whatever the box showed before.
    nameBox->setText(q.value(0).toString());

    if (priceBox->text().isEmpty()) {
        priceBox->setText(QStringLiteral("0"));
    } else {
        double price = 0;
        if (!ParseDecimal(priceBox->text(), &price)) {
            Msg::Info(GoodsMsg::PriceNotNumber);
            priceBox->setFocus();
            return;
        }
        if (price < 0) {
            Msg::Info(GoodsMsg::PriceNegative);
            priceBox->setFocus();
            return;
        }
        // A valid price is shown again in the price display format.
        priceBox->setText(FormatByMask(price, DisplaySettings.PriceFormat));
    }

    // Declining the question leaves the row pending for the user to change.
    if (partnerListed(code) && !Msg::Ask(m_side.msgAlreadyListed))
        return;

    double price = 0;
    // The stored price is parsed from the box's text as shown, so an empty box that was set to "0"
    // stores 0.
    ParseDecimal(priceBox->text(), &price);
    list->setValue(m_side.partnerField, code);
    list->setValue(m_side.nameField, Text(nameBox->text()));
    list->setValue(QStringLiteral("spdj"), price);
    list->setValue(m_side.partNoField, Text(partNoBox->text()));
    list->setValue(QStringLiteral("bz"), Text(remarkBox->toPlainText()));
    // On the edit dialog, spbh comes from its goods-code box; on the add dialog, writeChanges sets
    // it later.
    if (m_goodsCodeBox)
        list->setValue(QStringLiteral("spbh"), m_goodsCodeBox->text());
    list->post();
    setState(State::Browsing);
    showCurrent();
}

void PriceListTab::CancelClick()
{
    if (!isPending())
        return;
    // Browsing is set before cancel, so the refresh shows the restored row rather than empty
    // boxes.
    setState(State::Browsing);
    list->cancel();
    showCurrent();
}

bool PriceListTab::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in any of the four line boxes is swallowed in every state; in browsing it does
    // nothing.
    if (event->type() == QEvent::KeyPress && IsEnter(event)
        && (watched == codeBox || watched == nameBox || watched == priceBox || watched == partNoBox)) {
        // Enter saves the pending row; it never confirms the dialog.
        if (isPending())
            SaveClick();
        return true;
    }
    if (event->type() == QEvent::FocusOut && watched == codeBox)
        CodeExit();
    return QWidget::eventFilter(watched, event);
}
