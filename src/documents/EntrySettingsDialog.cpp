/*
 * Builds the entry-settings dialog of one document kind from its item list, loads the stored
 * sp_kdszb rows into it on show, and on 确定&Y checks every field before writing one row per item in
 * a single transaction. build() creates controls only for the items the kind lists, so any member
 * control may be null and handlers test the ones they use; the kind's own items keep theirs in
 * m_own. FormShow fills controls through EntrySettings::Load, validate stops at the first refusal,
 * and save reads each value through fieldText. Pickers opened from the "▼" buttons live until
 * done() frees them.
 */
#include "documents/EntrySettingsDialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <cmath>

#include "common/sp_public_unit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/Database.h"
#include "platform/dialogs/DialogKeys.h"
#include "platform/dialogs/Messages.h"
#include "documents/EntrySettings.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_treeselect.h"
#include "reference/sp_ryselect.h"

namespace {

// Values of bt and of the disabled columns (ryty, ty, an own lookup's column 1) as the checks
// below compare them; only "Y" counts as required or disabled.
const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

// The items the dialog knows, in no particular order (a kind's own list
// gives the order of showing, checking and writing).
const QStringList KnownItems = {QStringLiteral("jbr"),  QStringLiteral("sqbm"), QStringLiteral("ckmc"),
                                QStringLiteral("wldw"), QStringLiteral("lxr"),  QStringLiteral("hsl"),
                                QStringLiteral("jzfs"), QStringLiteral("dj")};

// The seven captions of the price buttons in PriceSourceCode order: index i carries code i+1, so
// 报价 at index 2 is code "3". build, priceButton and priceCode all rely on that offset.
const char *const PriceCaptions[7] = {"成本价", "进价", "报价", "最低报价", "批发价", "零售价", "0"};

// Auto-default is off so that no focused button becomes the dialog's default; Enter in a field is
// left to the event filter instead of pressing a button.
QPushButton *Button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// With no focus policy, tabbing skips the "▼" button and clicking it does not take the focus from
// the field beside it.
QPushButton *PickerButton(QWidget *parent, const QString &name)
{
    QPushButton *b = Button(parent, name, QStringLiteral("▼"));
    b->setToolTip(QStringLiteral("选择"));
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Read-only edits hold looked-up names and get a cyan base so they stand apart from the fields the
// user types in.
QLineEdit *Edit(QWidget *parent, const QString &name, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (readOnly) {
        e->setReadOnly(true);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, Qt::cyan); // aqua
        e->setPalette(p);
    }
    return e;
}

// An editable list that proposes its entries as one types, 20 rows shown.
QComboBox *List(QWidget *parent, const QString &name, const QString &sql)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // NoInsert keeps typed text out of the items, so InList later tests only against the rows the
    // query returned.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    c->completer()->setCompletionMode(QCompleter::PopupCompletion);
    bool ok = false;
    // The query runs once, when the dialog is built; rows added to the table afterwards are not
    // offered until a new dialog is built.
    QSqlQuery q = Db::Exec(sql, {}, &ok);
    if (ok) // a failure leaves the list empty
        while (q.next())
            c->addItem(q.value(0).toString());
    return c;
}

// Compares against every entry ignoring case, so "abc" passes when the list holds "ABC"; an empty
// list refuses any non-empty text.
bool InList(const QComboBox *combo, const QString &text)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The first row of a look-up by one bound value; false when there is none
// (or the look-up failed).
bool Lookup(const QString &sql, const QString &value, QSqlQuery *row)
{
    bool ok = false;
    *row = Db::Exec(sql, {value}, &ok);
    // next() moves onto the first row, so the caller reads row->value(n) from it directly.
    return ok && row->next();
}

} // namespace

// m_kind is a reference member, so the DocumentKind passed in must outlive the dialog. The object
// name is the kind's form name for the glsz suffix.
EntrySettingsDialog::EntrySettingsDialog(const DocumentKind &kind, QWidget *parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(kind.formName(QStringLiteral("glsz")));
    setWindowTitle(QStringLiteral("设置"));
    // A fixed-size dialog with only the system menu and close button; build() then sets
    // SetFixedSize on the layout to match.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    build();
}

EntrySettingsDialog::~EntrySettingsDialog() = default;

// Called before a dialog is built: true only when every item is either one of KnownItems or a
// fully described own item, so build, validate and save never meet an item they cannot handle. An
// empty item list is refused.
bool EntrySettingsDialog::Supports(const DocumentKind &kind)
{
    if (kind.entrySettingItems.isEmpty())
        return false;
    for (const QString &item : kind.entrySettingItems) {
        const OwnEntryItem *own = kind.ownEntryItem(item);
        if (!own) {
            // A plain item must be one the dialog knows; a single unknown name refuses the whole
            // kind.
            if (!KnownItems.contains(item))
                return false;
            continue;
        }
        // An item of the kind's own says everything the dialog needs of it.
        if (KnownItems.contains(item) || own->caption.isEmpty() || own->field.isEmpty())
            return false;
        // A list needs its fill query and its refusal message; a code field needs its look-up,
        // both refusal messages, picker button and name field names, and a pick function.
        if (own->type == OwnEntryItem::Field::List && (own->listSql.isEmpty() || own->notInList.isEmpty()))
            return false;
        if (own->type == OwnEntryItem::Field::Code
            && (own->lookupSql.isEmpty() || own->unknownMessage.isEmpty() || own->disabledMessage.isEmpty()
                || own->pickerButton.isEmpty() || own->nameField.isEmpty() || !own->pick))
            return false;
        // differentFrom must name another item of the same kind so fieldText can read it during
        // validation, and it needs its refusal message.
        if (!own->differentFrom.isEmpty()
            && (!kind.entrySettingItems.contains(own->differentFrom) || own->sameMessage.isEmpty()))
            return false;
    }
    // A partner item needs to know whose code it takes, a warehouse its caption.
    if (kind.entrySettingItems.contains(QStringLiteral("wldw")) && kind.partnerRole == PartnerRole::None)
        return false;
    if (kind.entrySettingItems.contains(QStringLiteral("ckmc")) && kind.warehouseCaption.isEmpty())
        return false;
    return true;
}

// The item names are plain ASCII, so QLatin1String compares them without building a QString.
bool EntrySettingsDialog::hasItem(const char *item) const
{
    return m_kind.entrySettingItems.contains(QLatin1String(item));
}

// ------------------------------------------------------------------ layout

void EntrySettingsDialog::build()
{
    // ---- 必填项
    auto *required = new QGroupBox(QStringLiteral("必填项"), this);
    // The check boxes fill a grid five to a row: the seventh box (index 6) lands at row 1, column
    // 1.
    required->setObjectName(QStringLiteral("GroupBox1"));
    auto *requiredGrid = new QGridLayout(required);
    int boxes = 0;
    // Captured by reference, so boxes keeps counting across calls; the pointer is assigned through
    // the reference, which is how CheckBox1..6 and OwnControls::box get filled.
    auto addBox = [&](QCheckBox *&box, const QString &name, const QString &text) {
        box = new QCheckBox(text, required);
        box->setObjectName(name);
        requiredGrid->addWidget(box, boxes / 5, boxes % 5);
        ++boxes;
        watchKeys(box);
    };

    // ---- 默认值: each field under its caption, three to a row
    auto *defaults = new QGroupBox(QStringLiteral("默认值"), this);
    defaults->setObjectName(QStringLiteral("GroupBox2"));
    auto *defaultsLayout = new QVBoxLayout(defaults);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    defaultsLayout->addLayout(grid);
    int cells = 0;
    // Each field sits under its label in one grid cell, with an optional picker button to its
    // right. The label is named Label_ plus the field's object name, which caption() uses to find
    // it.
    auto addField = [&](const QString &text, QWidget *field, QPushButton *button = nullptr) {
        auto *label = new QLabel(text, defaults);
        label->setObjectName(QStringLiteral("Label_") + field->objectName());
        auto *box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(label);
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(field, 1);
        if (button)
            row->addWidget(button);
        box->addLayout(row);
        // Cells run three to a row: the fifth field (cell 4) goes to row 1, column 1.
        grid->addLayout(box, cells / 3, cells % 3);
        ++cells;
        watchKeys(field);
    };
    // Every list also goes into m_lists, which eventFilter hands to the key handling.
    auto addList = [&](QComboBox *&list, const QString &name, const QString &sql, const QString &text) {
        list = List(defaults, name, sql);
        addField(text, list);
        m_lists << list;
    };

    // Boxes and fields in the order of the kind's items.
    for (const QString &item : m_kind.entrySettingItems) {
        // Own items are matched before the built-in names, so an own item is always handled by its
        // OwnEntryItem description.
        if (const OwnEntryItem *own = m_kind.ownEntryItem(item)) {
            OwnControls c;
            c.item = own;
            // An own item without a checkBox name gets no box; save then leaves its bt column as
            // stored.
            if (!own->checkBox.isEmpty())
                addBox(c.box, own->checkBox, own->caption);
            const QString fieldCaption = own->fieldCaption.isEmpty() ? own->caption : own->fieldCaption;
            if (own->type == OwnEntryItem::Field::List) {
                addList(c.list, own->field, own->listSql, fieldCaption);
            } else {
                // Any own item that is not a List is built as a code field with its picker button
                // and read-only name box.
                c.code = Edit(defaults, own->field);
                c.button = PickerButton(defaults, own->pickerButton);
                c.name = Edit(defaults, own->nameField, true);
                addField(fieldCaption, c.code, c.button);
                addField(own->nameCaption, c.name);
                // c is appended to m_own just below, so this is its index; the index is captured
                // rather than a pointer because appending to the vector may move its elements.
                const int index = m_own.size();
                connect(c.button, &QPushButton::clicked, this, [this, index] { pickOwn(index); });
            }
            m_own << c;
        } else if (item == QStringLiteral("jbr")) {
            addBox(CheckBox1, QStringLiteral("CheckBox1"), QStringLiteral("经办人"));
            Edit1 = Edit(defaults, QStringLiteral("Edit1"));
            SpeedButton5 = PickerButton(defaults, QStringLiteral("SpeedButton5"));
            Edit2 = Edit(defaults, QStringLiteral("Edit2"), true);
            addField(QStringLiteral("经办人编号"), Edit1, SpeedButton5);
            addField(QStringLiteral("经办人姓名"), Edit2);
            connect(SpeedButton5, &QPushButton::clicked, this, &EntrySettingsDialog::SpeedButton5Click);
        } else if (item == QStringLiteral("sqbm")) {
            addBox(CheckBox2, QStringLiteral("CheckBox2"), m_kind.departmentCaption);
            Edit25 = Edit(defaults, QStringLiteral("Edit25"), true);
            SpeedButton11 = PickerButton(defaults, QStringLiteral("SpeedButton11"));
            addField(m_kind.departmentCaption, Edit25, SpeedButton11);
            connect(SpeedButton11, &QPushButton::clicked, this, &EntrySettingsDialog::SpeedButton11Click);
        } else if (item == QStringLiteral("ckmc")) {
            // The warehouse has no check box: it is never marked required, and save writes bt "N"
            // for it.
            addList(ComboBox120, QStringLiteral("ComboBox120"), QStringLiteral("select ckmc from sp_ckb order by ckmc"),
                    m_kind.warehouseCaption);
        } else if (item == QStringLiteral("wldw")) {
            addBox(CheckBox3, QStringLiteral("CheckBox3"), m_kind.partnerWord());
            Edit3 = Edit(defaults, QStringLiteral("Edit3"));
            SpeedButton6 = PickerButton(defaults, QStringLiteral("SpeedButton6"));
            Edit4 = Edit(defaults, QStringLiteral("Edit4"), true);
            // Moves on to the next multiple of three: with four cells used, cells becomes 6 and
            // the partner code starts row 2.
            if (cells % 3 != 0) // the partner starts a row of its own
                cells += 3 - cells % 3;
            addField(m_kind.partnerWord() + QStringLiteral("编号"), Edit3, SpeedButton6);
            addField(m_kind.partnerWord() + QStringLiteral("名称"), Edit4);
            connect(SpeedButton6, &QPushButton::clicked, this, &EntrySettingsDialog::SpeedButton6Click);
        } else if (item == QStringLiteral("lxr")) {
            // The contact has only a required box and no default field; save leaves its sz
            // untouched.
            addBox(CheckBox4, QStringLiteral("CheckBox4"), QStringLiteral("联系人"));
        } else if (item == QStringLiteral("hsl")) {
            addBox(CheckBox5, QStringLiteral("CheckBox5"), QStringLiteral("税率(%)"));
            Edit91 = Edit(defaults, QStringLiteral("Edit91"));
            addField(QStringLiteral("税率%"), Edit91);
        } else if (item == QStringLiteral("jzfs")) {
            addBox(CheckBox6, QStringLiteral("CheckBox6"), QStringLiteral("结帐方式"));
            addList(ComboBox2, QStringLiteral("ComboBox2"), QStringLiteral("select jzfs from sp_jzfsb order by jzfs"),
                    QStringLiteral("结帐方式"));
        }
    }
    // The price buttons sit below the grid, four to a row, so RadioButton5..7 form the second row;
    // none is checked until FormShow picks one.
    if (hasItem("dj")) {
        auto *label = new QLabel(QStringLiteral("单价"), defaults);
        label->setObjectName(QStringLiteral("Label_dj"));
        defaultsLayout->addWidget(label);
        auto *radios = new QGridLayout;
        for (int i = 0; i < 7; ++i) {
            auto *r = new QRadioButton(QString::fromUtf8(PriceCaptions[i]), defaults);
            // RadioButtonN carries PriceSourceCode N, matching priceButton and priceCode.
            r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
            radios->addWidget(r, i / 4, i % 4);
            watchKeys(r);
            m_priceButtons << r;
        }
        defaultsLayout->addLayout(radios);
    }

    // ---- buttons
    SpeedButton1 = Button(this, QStringLiteral("SpeedButton1"), QStringLiteral("确定&Y"));
    SpeedButton2 = Button(this, QStringLiteral("SpeedButton2"), QStringLiteral("退出&Q"));
    connect(SpeedButton1, &QPushButton::clicked, this, &EntrySettingsDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &EntrySettingsDialog::SpeedButton2Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(required);
    layout->addWidget(defaults);
    layout->addLayout(buttons);
    // SetFixedSize sizes the dialog to its layout, which differs by kind, and keeps it from being
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Routes Enter, Esc and focus loss of a control through eventFilter. An editable combo box
// receives its keys in its line edit and its popup view rather than in the box itself, so both are
// watched too.
void EntrySettingsDialog::watchKeys(QWidget *w)
{
    w->installEventFilter(this);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->lineEdit()->installEventFilter(this);
        combo->view()->installEventFilter(this);
    }
}

// Maps a PriceSourceCode to its button: 1..7 give RadioButton1..7; 0, 8 or any code for a kind
// without price buttons give null.
QRadioButton *EntrySettingsDialog::priceButton(int code) const
{
    return code >= 1 && code <= m_priceButtons.size() ? m_priceButtons.at(code - 1) : nullptr;
}

// The buttons share one parent and are exclusive, so at most one is checked. With none checked, or
// no buttons at all, the kind's default code is returned as it stands.
QString EntrySettingsDialog::priceCode() const
{
    for (int i = 0; i < m_priceButtons.size(); ++i)
        if (m_priceButtons.at(i)->isChecked())
            return QString::number(i + 1);
    return m_kind.defaultPriceCode;
}

// Finds the label addField made for a field, e.g. Label_Edit1 for 经办人编号; the price heading is
// Label_dj.
QLabel *EntrySettingsDialog::caption(const QString &objectName) const
{
    return findChild<QLabel *>(QStringLiteral("Label_") + objectName);
}

// ------------------------------------------------------------------ showing

void EntrySettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only a show the program asks for reloads the rows, so unsaved edits survive those.
    if (!event->spontaneous())
        FormShow();
}

void EntrySettingsDialog::FormShow()
{
    // Read afresh on each show, so a dialog shown again reflects the stored rows; a failed read
    // leaves every control unticked and empty.
    const EntrySettings s = EntrySettings::Load(m_kind);
    // Skips boxes the kind did not build.
    auto tick = [&](QCheckBox *box, const char *item) {
        if (box)
            box->setChecked(s.required(QLatin1String(item)));
    };
    tick(CheckBox1, "jbr");
    tick(CheckBox2, "sqbm");
    tick(CheckBox3, "wldw");
    tick(CheckBox4, "lxr");
    tick(CheckBox5, "hsl");
    tick(CheckBox6, "jzfs");
    if (Edit1) {
        Edit1->setText(s.defaultValue(QStringLiteral("jbr")));
        // Fills Edit2 with the name of the stored code, or clears it when the code no longer
        // exists.
        Edit1Exit();
    }
    if (Edit25) {
        // The stored department shows by its name; one that no longer exists
        // leaves the default empty.
        m_departmentCode.clear();
        Edit25->clear();
        const QString code = s.defaultValue(QStringLiteral("sqbm"));
        QSqlQuery row;
        // m_departmentCode is set only when the code is found in sp_bmb; fieldText returns it as
        // the sqbm value, so a vanished department saves as empty.
        if (!code.isEmpty()
            && Lookup(QStringLiteral("select bmbh, bmmc from sp_bmb where bmbh = ? limit 1"), code, &row)) {
            m_departmentCode = row.value(0).toString();
            Edit25->setText(row.value(1).toString());
        }
    }
    if (ComboBox120)
        ComboBox120->setEditText(s.defaultValue(QStringLiteral("ckmc")));
    if (Edit3) {
        Edit3->setText(s.defaultValue(QStringLiteral("wldw")));
        Edit3Exit();
    }
    if (Edit91)
        Edit91->setText(s.defaultValue(QStringLiteral("hsl")));
    if (ComboBox2)
        ComboBox2->setEditText(s.defaultValue(QStringLiteral("jzfs")));
    for (OwnControls &c : m_own) {
        const QString item = c.item->item;
        if (c.box)
            c.box->setChecked(s.required(item));
        if (c.list)
            c.list->setEditText(s.defaultValue(item));
        if (c.code) {
            c.code->setText(s.defaultValue(item));
            // Own code fields show their looked-up name the same way Edit1 and Edit3 do.
            lookUpOwnName(c);
        }
    }
    if (!m_priceButtons.isEmpty()) {
        const QString code = s.priceSourceCode();
        QRadioButton *chosen = nullptr;
        // Only a single character from 1 to 7 is taken; "12", "0" or empty fail this test and fall
        // back to the kind's default button.
        if (code.size() == 1 && code >= QStringLiteral("1") && code <= QStringLiteral("7"))
            chosen = priceButton(code.toInt());
        // When the default code is not 1..7 either, toInt gives a code priceButton rejects, no
        // button is checked, and priceCode later returns the default code itself.
        if (!chosen)
            chosen = priceButton(m_kind.defaultPriceCode.toInt());
        if (chosen)
            chosen->setChecked(true);
    }
}

// Runs on FocusOut of Edit1 and from FormShow: Edit2 gets the name of the typed code, or is
// cleared for an empty or unknown code. The disabled flag is not checked here; validate does that.
void EntrySettingsDialog::Edit1Exit()
{
    if (!Edit1)
        return;
    QSqlQuery row;
    if (!Edit1->text().isEmpty()
        && Lookup(QStringLiteral("select ryxm from sp_ryb where rybh = ? limit 1"), Edit1->text(), &row))
        Edit2->setText(row.value(0).toString());
    else
        Edit2->clear();
}

// The partner's counterpart of Edit1Exit: Edit4 gets the wldwmc of the typed code, or is cleared.
void EntrySettingsDialog::Edit3Exit()
{
    if (!Edit3)
        return;
    QSqlQuery row;
    if (!Edit3->text().isEmpty()
        && Lookup(QStringLiteral("select wldwmc from sp_wldwb where wldwbh = ? limit 1"), Edit3->text(), &row))
        Edit4->setText(row.value(0).toString());
    else
        Edit4->clear();
}

// Column 0 of the item's own lookupSql, bound to the typed code, gives the name.
void EntrySettingsDialog::lookUpOwnName(const OwnControls &c)
{
    QSqlQuery row;
    if (!c.code->text().isEmpty() && Lookup(c.item->lookupSql, c.code->text(), &row))
        c.name->setText(row.value(0).toString());
    else
        c.name->clear();
}

// Own items are searched first, then the built-in controls. The department yields its kept code,
// not the name Edit25 shows, and the price yields its code; any other item, lxr among them, yields
// empty.
QString EntrySettingsDialog::fieldText(const QString &item) const
{
    for (const OwnControls &c : m_own)
        if (c.item->item == item)
            return c.list ? c.list->currentText() : c.code->text();
    if (item == QStringLiteral("jbr"))
        return Edit1->text();
    if (item == QStringLiteral("sqbm"))
        return m_departmentCode;
    if (item == QStringLiteral("ckmc"))
        return ComboBox120->currentText();
    if (item == QStringLiteral("wldw"))
        return Edit3->text();
    if (item == QStringLiteral("hsl"))
        return Edit91->text();
    if (item == QStringLiteral("jzfs"))
        return ComboBox2->currentText();
    if (item == QStringLiteral("dj"))
        return priceCode();
    return QString();
}

// ------------------------------------------------------------------ saving

void EntrySettingsDialog::refuse(const QString &message, QWidget *field)
{
    // Shows the message, then puts the focus on the refused field so it can be corrected; a null
    // field only shows the message.
    Msg::Info(message);
    if (field)
        field->setFocus();
}

// A list's text must be one of its items; a code must exist and not be disabled (column 1 of
// lookupSql equal to "Y"), and its name is refreshed from column 0. An empty code passes and
// clears the name.
bool EntrySettingsDialog::validateOwn(OwnControls &c)
{
    const OwnEntryItem &own = *c.item;
    // The field that takes the focus on a sameMessage refusal.
    QWidget *field = c.list ? static_cast<QWidget *>(c.list) : c.code;
    if (c.list) {
        const QString text = c.list->currentText();
        if (!text.isEmpty() && !InList(c.list, text)) {
            refuse(own.notInList, c.list);
            return false;
        }
    } else if (c.code->text().isEmpty()) {
        c.name->clear();
    } else {
        QSqlQuery row;
        if (!Lookup(own.lookupSql, c.code->text(), &row)) {
            refuse(own.unknownMessage, c.code);
            return false;
        }
        if (row.value(1).toString() == Yes) {
            refuse(own.disabledMessage, c.code);
            return false;
        }
        c.name->setText(row.value(0).toString());
    }
    // Compared with the other item's current value, not its stored one, ignoring case; an empty
    // other value never clashes. With the other holding "A01", typing "a01" here is refused.
    if (!own.differentFrom.isEmpty()) {
        const QString other = fieldText(own.differentFrom);
        if (!other.isEmpty() && fieldText(own.item).compare(other, Qt::CaseInsensitive) == 0) {
            refuse(own.sameMessage, field);
            return false;
        }
    }
    return true;
}

// Checks in the kind's item order and returns at the first refusal, so later fields wait until the
// earlier one is fixed. Name boxes are refreshed from the database on the way.
bool EntrySettingsDialog::validate()
{
    for (const QString &item : m_kind.entrySettingItems) {
        if (OwnControls *own = ownControls(item)) {
            if (!validateOwn(*own))
                return false;
        } else if (item == QStringLiteral("jbr")) {
            if (Edit1->text().isEmpty()) {
                Edit2->clear();
                continue;
            }
            QSqlQuery row;
            // Column 1 (ryty) is the disabled flag; the name from column 0 is copied into Edit2
            // only after both checks pass.
            if (!Lookup(QStringLiteral("select ryxm, ryty from sp_ryb where rybh = ? limit 1"), Edit1->text(), &row)) {
                refuse(QStringLiteral("人员信息中没有这个人员编号!"), Edit1);
                return false;
            }
            if (row.value(1).toString() == Yes) {
                refuse(QStringLiteral("这个人员信息已经被停用,不能再用!"), Edit1);
                return false;
            }
            Edit2->setText(row.value(0).toString());
        } else if (item == QStringLiteral("ckmc")) {
            const QString text = ComboBox120->currentText();
            if (!text.isEmpty() && !InList(ComboBox120, text)) {
                refuse(QStringLiteral("没有这个") + m_kind.warehouseCaption + QStringLiteral(",请从下拉框中选择!"),
                       ComboBox120);
                return false;
            }
        } else if (item == QStringLiteral("wldw")) {
            if (Edit3->text().isEmpty()) {
                Edit4->clear();
                continue;
            }
            const QString word = m_kind.partnerWord();
            QSqlQuery row;
            if (!Lookup(QStringLiteral("select wldwmc, ty from sp_wldwb where wldwbh = ? limit 1"), Edit3->text(),
                        &row)) {
                refuse(word + QStringLiteral("信息中没有这个") + word + QStringLiteral("编号!"), Edit3);
                return false;
            }
            if (row.value(1).toString() == Yes) {
                refuse(QStringLiteral("这个") + word + QStringLiteral("编号已经被停用,不能再用!"), Edit3);
                return false;
            }
            Edit4->setText(row.value(0).toString());
        } else if (item == QStringLiteral("hsl")) {
            const QString text = Edit91->text();
            if (text.isEmpty())
                continue;
            bool ok = false;
            const double rate = text.toDouble(&ok);
            if (!ok || !std::isfinite(rate)) {
                refuse(QStringLiteral("您输入的不是小数类型的税率(%)!"), Edit91);
                return false;
            }
            // The bounds are inclusive: 0 and 1000 pass, -0.5 and 1000.1 are refused.
            if (rate < 0) {
                refuse(QStringLiteral("税率(%)不能小于零!"), Edit91);
                return false;
            }
            if (rate > 1000) {
                refuse(QStringLiteral("税率(%)不能大于1000!"), Edit91);
                return false;
            }
        } else if (item == QStringLiteral("jzfs")) {
            const QString text = ComboBox2->currentText();
            if (!text.isEmpty() && !InList(ComboBox2, text)) {
                refuse(QStringLiteral("没有这个结帐方式,请从下拉框中选择!"), ComboBox2);
                return false;
            }
        }
    }
    return true;
}

// Writes one sp_kdszb row per item inside one transaction; any failed count or change returns
// false before commit(), so nothing of this save is committed.
bool EntrySettingsDialog::save()
{
    auto flag = [](const QCheckBox *box) { return box && box->isChecked() ? Yes : No; };
    Db::TransactionGuard tx;
    if (!tx.started())
        return false;
    for (const QString &item : m_kind.entrySettingItems) {
        // bt starts as "N", so items without a box of their own, the warehouse and the price,
        // write "N".
        QString mc, bt = No;
        bool writeBt = true;
        bool writeValue = true;
        if (const OwnControls *own = ownControls(item)) {
            mc = own->item->caption;
            writeBt = own->box != nullptr; // an item without a box leaves bt as it is
            bt = flag(own->box);
        } else if (item == QStringLiteral("jbr")) {
            mc = QStringLiteral("经办人");
            bt = flag(CheckBox1);
        } else if (item == QStringLiteral("sqbm")) {
            mc = m_kind.departmentCaption;
            bt = flag(CheckBox2);
        } else if (item == QStringLiteral("ckmc")) {
            mc = m_kind.warehouseCaption;
        } else if (item == QStringLiteral("wldw")) {
            mc = m_kind.partnerWord();
            bt = flag(CheckBox3);
        } else if (item == QStringLiteral("lxr")) {
            mc = QStringLiteral("联系人");
            bt = flag(CheckBox4);
            writeValue = false; // there is no default contact
        } else if (item == QStringLiteral("hsl")) {
            mc = QStringLiteral("税率(%)");
            bt = flag(CheckBox5);
        } else if (item == QStringLiteral("jzfs")) {
            mc = QStringLiteral("结帐方式");
            bt = flag(CheckBox6);
        } else if (item == QStringLiteral("dj")) {
            mc = QStringLiteral("单价");
        }
        // The key built by the kind for this item, the same one EntrySettings::Load reads.
        const QString key = m_kind.entrySettingKey(item);
        // The columns written: gjz, mc, then bt and sz where the item writes them.
        QStringList columns{QStringLiteral("gjz"), QStringLiteral("mc")};
        QVariantList values{key, mc};
        if (writeBt) {
            columns << QStringLiteral("bt");
            values << bt;
        }
        if (writeValue) {
            columns << QStringLiteral("sz");
            values << fieldText(item);
        }
        bool ok = false;
        // Counting the rows with this key decides between update and insert; a failed count ends
        // the save.
        const int stored = Db::Scalar(QStringLiteral("select count(*) from sp_kdszb where gjz = ?"), {key}, &ok).toInt();
        if (!ok)
            return false;
        int changed = -1;
        // join turns gjz, mc, bt, sz into "gjz = ?, mc = ?, bt = ?, sz = ?", and the key is bound
        // once more for the where clause.
        if (stored > 0)
            changed = Db::Change(QStringLiteral("update sp_kdszb set ") + columns.join(QStringLiteral(" = ?, "))
                                     + QStringLiteral(" = ? where gjz = ?"),
                                 values + QVariantList{key});
        else
            changed = Db::Change(QStringLiteral("insert into sp_kdszb (") + columns.join(QStringLiteral(", "))
                                     + QStringLiteral(") values (")
                                     + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                                     + QStringLiteral(")"),
                                 values);
        // Exactly one row must change; an update touching several rows with the same key also ends
        // the save.
        if (changed != 1)
            return false;
    }
    // The commit's result decides which message SpeedButton1Click shows.
    return tx.commit();
}

// A refusal has already shown its own message, so a failed validate returns silently; only a
// failed save shows the generic error, and the dialog stays open in both cases.
void EntrySettingsDialog::SpeedButton1Click()
{
    if (!validate())
        return;
    if (!save()) {
        Msg::Info(QStringLiteral("保存数据时出现错误!"));
        return;
    }
    Msg::Info(QStringLiteral("数据保存成功!"));
    accept();
}

void EntrySettingsDialog::SpeedButton2Click()
{
    // Closes through done(), which frees the pickers.
    reject();
}

// ------------------------------------------------------------------ pickers

void EntrySettingsDialog::SpeedButton5Click()
{
    // Returns when the kind has no staff item.
    if (!Edit1)
        return;
    // The picker is created on first use and kept; a pick with no result leaves both fields as
    // they are.
    if (const auto person = PersonPicker.pick()) {
        Edit1->setText(person->PersonCode);
        Edit2->setText(person->PersonName);
    }
}

void EntrySettingsDialog::SpeedButton6Click()
{
    if (!Edit3)
        return;
    if (const auto partner = PartnerPicker.pick()) {
        Edit3->setText(partner->PartnerCode);
        Edit4->setText(partner->PartnerName);
    }
}

void EntrySettingsDialog::SpeedButton11Click()
{
    // The root of the tree gives an empty code and name: no default.
    if (Edit25)
        PickTreeNodeInto(DepartmentPicker, &m_departmentCode, Edit25);
}

void EntrySettingsDialog::pickOwn(int index)
{
    // The flag lets done() free this item's picker; code and name change only when pick returns
    // true.
    OwnControls &c = m_own[index];
    c.pickerOpened = true;
    QString code, name;
    if (c.item->pick(&code, &name)) {
        c.code->setText(code);
        c.name->setText(name);
    }
}

EntrySettingsDialog::OwnControls *EntrySettingsDialog::ownControls(const QString &item)
{
    // Returns a pointer into m_own; m_own is filled only during build, so the pointer stays valid
    // afterwards.
    for (OwnControls &c : m_own)
        if (c.item->item == item)
            return &c;
    return nullptr;
}

void EntrySettingsDialog::done(int result)
{
    // Accept, reject and the close button all end here, so the pickers are freed on every close;
    // an own picker is freed only if it was opened and the item provides freePicker.
    for (OwnControls &c : m_own)
        if (c.pickerOpened && c.item->freePicker) {
            c.item->freePicker();
            c.pickerOpened = false;
        }
    // The pickers of the dialog's "▼" (ReferencePicker.h).
    if (SpeedButton5)
        PersonPicker.free();
    if (SpeedButton6)
        PartnerPicker.free();
    if (SpeedButton11)
        DepartmentPicker.free();
    QDialog::done(result);
}

// ------------------------------------------------------------------ keys

bool EntrySettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a code field refreshes its name box, so a typed code shows its name before 确定&Y is
    // pressed.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit1)
            Edit1Exit();
        else if (watched == Edit3)
            Edit3Exit();
        for (const OwnControls &c : m_own)
            if (c.code && watched == c.code)
                lookUpOwnName(c);
    } else if (event->type() == QEvent::KeyPress) {
        // Enter runs SpeedButton1Click through the callback. When the handler returns a value,
        // that value decides whether the event is consumed; with no value the event goes on to
        // QDialog.
        if (const std::optional<bool> taken = ListDialogKeyPress(this, watched, static_cast<QKeyEvent *>(event),
                                                                 ListOf(watched, m_lists), [this] { SpeedButton1Click(); }))
            return *taken;
    }
    return QDialog::eventFilter(watched, event);
}
