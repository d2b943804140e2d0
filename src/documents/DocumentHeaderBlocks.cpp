#include "documents/DocumentHeaderBlocks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/ColumnWidths.h"
#include "common/DateFormats.h"
#include "common/sp_public_unit.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/ReferencePicker.h"
#include "reference/TreePickerVariables.h"
#include "reference/sp_ryselect.h"

namespace {

const QString Aqua = QStringLiteral("background-color: aqua;");
const QString Yes = QStringLiteral("Y");
const QString OpenBracket = QStringLiteral("【");
const QString CloseBracket = QStringLiteral("】");

QLineEdit *Box(QWidget *parent, const char *name, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (readOnly) {
        e->setReadOnly(true);
        e->setStyleSheet(Aqua);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    return e;
}

QComboBox *Combo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    return c;
}

QPushButton *DropButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QStringLiteral("▼"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void Paint(QLabel *label, const QColor &color)
{
    if (!label)
        return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

// The captions each entry-setting item paints.
QStringList CaptionsOf(const QString &item)
{
    if (item == QLatin1String("jbr"))
        return {QStringLiteral("Edit1"), QStringLiteral("Edit2")};
    if (item == QLatin1String("sqbm"))
        return {QStringLiteral("Edit25")};
    if (item == QLatin1String("wldw"))
        return {QStringLiteral("Edit3"), QStringLiteral("Edit4")};
    if (item == QLatin1String("lxr"))
        return {QStringLiteral("ComboBox51")};
    if (item == QLatin1String("hsl"))
        return {QStringLiteral("Edit91")};
    if (item == QLatin1String("jzfs"))
        return {QStringLiteral("ComboBox92")};
    return {};
}

// One field: its caption above the control.
void Place(QGridLayout *grid, int row, int column, QLabel *caption, QWidget *control, QWidget *button = nullptr,
           int span = 1)
{
    grid->addWidget(caption, row * 2, column, 1, span);
    if (!button) {
        grid->addWidget(control, row * 2 + 1, column, 1, span);
        return;
    }
    auto *cell = new QWidget(control->parentWidget());
    auto *h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    control->setParent(cell);
    button->setParent(cell);
    h->addWidget(control, 1);
    h->addWidget(button);
    grid->addWidget(cell, row * 2 + 1, column, 1, span);
}

} // namespace

QString NumberText(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return QString();
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? FormatByMask(v, QString()) : value.toString();
}

DocumentHeaderBlocks::DocumentHeaderBlocks(const DocumentKind &kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("Panel2"));
    const QSqlRecord rec = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(kind.headerTable())).record();
    for (int i = 0; i < rec.count(); ++i)
        m_headerColumns << rec.fieldName(i);
    const auto has = [this](const char *column) {
        return m_headerColumns.contains(QString::fromLatin1(column), Qt::CaseInsensitive);
    };
    const bool customer = kind.partnerRole == PartnerRole::Customer;
    const QStringList items = kind.entrySettingItems;

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);

    // ---- first row: date, staff, warehouse, partner's number, due date, number
    int column = 0;
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(DateFormats::LongDate);
    DateTimePicker1->setCalendarPopup(true);
    Place(grid, 0, column++, addCaption(QStringLiteral("DateTimePicker1"), kind.dateCaption), DateTimePicker1);

    Edit1 = Box(this, "Edit1");
    SpeedButton5 = DropButton(this, "SpeedButton5");
    Place(grid, 0, column++, addCaption(QStringLiteral("Edit1"), QStringLiteral("经办人编号")), Edit1, SpeedButton5);
    Edit2 = Box(this, "Edit2", true);
    Place(grid, 0, column++, addCaption(QStringLiteral("Edit2"), QStringLiteral("经办人姓名")), Edit2);

    if (kind.warehouseBox == QLatin1String("ComboBox120")) {
        ComboBox120 = Combo(this, "ComboBox120");
        Place(grid, 0, column++, addCaption(QStringLiteral("ComboBox120"), kind.warehouseCaption), ComboBox120);
        Paint(caption(QStringLiteral("ComboBox120")), Red()); // always required
    }
    if (has("wldwdh") && kind.partnerRole != PartnerRole::None) {
        Edit77 = Box(this, "Edit77");
        Place(grid, 0, column++,
              addCaption(QStringLiteral("Edit77"), customer ? QStringLiteral("客户单号") : QStringLiteral("供应商单号")),
              Edit77);
    }
    if (has("fkqx")) {
        DateTimePicker3 = new TickDateEdit(QStringLiteral("DateTimePicker3"), this);
        Place(grid, 0, column++,
              addCaption(QStringLiteral("DateTimePicker3"),
                         customer ? QStringLiteral("收款期限") : QStringLiteral("付款期限")),
              DateTimePicker3);
    }
    if (items.contains(QStringLiteral("sqbm"))) {
        // Picked only: the name stays as the department picker gave it.
        Edit25 = Box(this, "Edit25", true);
        Edit25->setStyleSheet(Aqua + QStringLiteral(" color: blue;"));
        SpeedButton11 = DropButton(this, "SpeedButton11");
        SpeedButton11->setToolTip(QStringLiteral("选择"));
        Place(grid, 0, column++, addCaption(QStringLiteral("Edit25"), QStringLiteral("申请部门")), Edit25,
              SpeedButton11);
    }
    Edit6 = Box(this, "Edit6", true);
    QFont bold = Edit6->font();
    bold.setBold(true);
    Edit6->setFont(bold);
    Edit6->setStyleSheet(Aqua + QStringLiteral(" color: blue;"));
    Place(grid, 0, column++, addCaption(QStringLiteral("Edit6"), QStringLiteral("单据编号")), Edit6);

    // ---- second and third rows: partner and contact, tax, settlement, remark
    int row = 1;
    column = 0;
    if (kind.partnerRole != PartnerRole::None) {
        Edit3 = Box(this, "Edit3");
        SpeedButton6 = DropButton(this, "SpeedButton6");
        Place(grid, row, column++, addCaption(QStringLiteral("Edit3"), kind.partnerCodeTitle()), Edit3, SpeedButton6);
        Edit4 = Box(this, "Edit4", true);
        Place(grid, row, column++, addCaption(QStringLiteral("Edit4"), kind.partnerNameTitle()), Edit4, nullptr, 2);
        ++column;
        Edit50 = Box(this, "Edit50", true);
        Place(grid, row, column++, addCaption(QStringLiteral("Edit50"), QStringLiteral("地址")), Edit50, nullptr, 2);
        ++column;
        Edit51 = Box(this, "Edit51", true);
        Place(grid, row, column++, addCaption(QStringLiteral("Edit51"), QStringLiteral("电话")), Edit51);
        Edit52 = Box(this, "Edit52", true);
        Place(grid, row, column++, addCaption(QStringLiteral("Edit52"), QStringLiteral("传真")), Edit52);
        ++row;
        column = 0;
        ComboBox51 = Combo(this, "ComboBox51");
        Place(grid, row, column++, addCaption(QStringLiteral("ComboBox51"), QStringLiteral("联系人")), ComboBox51);
        Edit56 = Box(this, "Edit56", true);
        Place(grid, row, column++, addCaption(QStringLiteral("Edit56"), QStringLiteral("部门")), Edit56);
        Edit58 = Box(this, "Edit58", true);
        Place(grid, row, column++, addCaption(QStringLiteral("Edit58"), QStringLiteral("联系电话")), Edit58);
    }
    if (items.contains(QStringLiteral("hsl"))) {
        Edit91 = Box(this, "Edit91");
        Place(grid, row, column++, addCaption(QStringLiteral("Edit91"), QStringLiteral("税率(%)")), Edit91);
    }
    if (items.contains(QStringLiteral("jzfs"))) {
        ComboBox92 = Combo(this, "ComboBox92");
        Place(grid, row, column++, addCaption(QStringLiteral("ComboBox92"), QStringLiteral("结帐方式")), ComboBox92);
    }
    Edit10 = Box(this, "Edit10");
    Place(grid, row, column, addCaption(QStringLiteral("Edit10"), QStringLiteral("备注")), Edit10, nullptr,
          qMax(1, 7 - column));

    // Each box takes the width of the header column it fills (the contact
    // list shows its items with their ids and is chosen from, not typed).
    LimitToColumns(kind.headerTable(),
                   {{Edit1, "jbrbh"}, {Edit2, "jbrxm"}, {Edit25, "bmmc"}, {ComboBox120, "ckmc"}, {Edit77, "wldwdh"},
                    {Edit3, "wldwbh"}, {Edit4, "wldwmc"}, {Edit50, "dz"}, {Edit51, "dh"}, {Edit52, "cz"},
                    {Edit56, "lxr_bm"}, {Edit58, "lxr_lxdh"}, {ComboBox92, "jzfs"}, {Edit10, "bz"}});

    for (QLineEdit *e : {Edit1, Edit3})
        if (e)
            e->installEventFilter(this);
    connect(SpeedButton5, &QPushButton::clicked, this, &DocumentHeaderBlocks::SpeedButton5Click);
    if (SpeedButton6)
        connect(SpeedButton6, &QPushButton::clicked, this, &DocumentHeaderBlocks::SpeedButton6Click);
    if (SpeedButton11)
        connect(SpeedButton11, &QPushButton::clicked, this, &DocumentHeaderBlocks::SpeedButton11Click);
    if (ComboBox51)
        connect(ComboBox51, &QComboBox::editTextChanged, this, &DocumentHeaderBlocks::ComboBox51Change);
    Clear();
}

QLabel *DocumentHeaderBlocks::addCaption(const QString &controlName, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label") + controlName);
    Paint(label, Blue());
    m_captions.insert(controlName, label);
    return label;
}

QLabel *DocumentHeaderBlocks::caption(const QString &controlName) const
{
    return m_captions.value(controlName);
}

QColor DocumentHeaderBlocks::CaptionColor(const QLabel *label)
{
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}

bool DocumentHeaderBlocks::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the staff or partner code looks it up; a box losing the focus
    // only because a message or another window came up is not left.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == Edit1)
                Edit1Exit();
            else if (watched == Edit3)
                Edit3Exit();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------ lists and settings

void DocumentHeaderBlocks::FillLists()
{
    if (ComboBox92) {
        QSqlQuery q = Db::Exec(QStringLiteral("select jzfs from sp_jzfsb order by jzfs"));
        while (q.next())
            ComboBox92->addItem(q.value(0).toString());
        ComboBox92->setCurrentIndex(-1);
        ComboBox92->setEditText(QString());
    }
    if (ComboBox120) {
        QSqlQuery q = Db::Exec(QStringLiteral("select ckmc from sp_ckb order by ckmc"));
        while (q.next())
            ComboBox120->addItem(q.value(0).toString());
        ComboBox120->setCurrentIndex(-1);
        ComboBox120->setEditText(QString());
    }
}

void DocumentHeaderBlocks::ReadEntrySettings()
{
    m_settings = EntrySettings::Load(m_kind);
    m_settings.applyPriceSource();
}

void DocumentHeaderBlocks::paint(const QString &item, bool redOnly)
{
    const EntrySetting row = m_settings.item(item);
    if (!row.exists)
        return; // a missing row keeps the colour the caption has
    if (redOnly && !row.required)
        return;
    for (const QString &control : CaptionsOf(item))
        PaintRequiredCaption(caption(control), row.required);
}

void DocumentHeaderBlocks::ApplyEntryDefaults()
{
    const QStringList items = m_kind.entrySettingItems;
    const auto defaultOf = [this](const char *item) { return m_settings.defaultValue(QString::fromLatin1(item)); };
    if (items.contains(QStringLiteral("hsl"))) {
        paint(QStringLiteral("hsl"), false);
        if (Edit91 && !defaultOf("hsl").isEmpty())
            Edit91->setText(defaultOf("hsl"));
    }
    if (items.contains(QStringLiteral("jzfs"))) {
        paint(QStringLiteral("jzfs"), false);
        if (ComboBox92 && !defaultOf("jzfs").isEmpty())
            ComboBox92->setEditText(defaultOf("jzfs"));
    }
    if (items.contains(QStringLiteral("jbr"))) {
        paint(QStringLiteral("jbr"), false);
        if (!defaultOf("jbr").isEmpty()) {
            Edit1->setText(defaultOf("jbr"));
            Edit1Exit();
        }
    }
    if (items.contains(QStringLiteral("sqbm"))) {
        paint(QStringLiteral("sqbm"), false);
        // A default department that no longer exists leaves the box empty.
        if (!defaultOf("sqbm").isEmpty()) {
            QSqlQuery q = Db::Exec(QStringLiteral("select bmbh, bmmc from sp_bmb where bmbh=? limit 1"),
                                   {defaultOf("sqbm")});
            if (q.next())
                setDepartment(q.value(0).toString(), q.value(1).toString());
        }
    }
    if (items.contains(QStringLiteral("ckmc")) && ComboBox120 && !defaultOf("ckmc").isEmpty())
        ComboBox120->setEditText(defaultOf("ckmc"));
    if (items.contains(QStringLiteral("wldw"))) {
        paint(QStringLiteral("wldw"), false);
        if (Edit3 && !defaultOf("wldw").isEmpty()) {
            Edit3->setText(defaultOf("wldw"));
            Edit3Exit();
        }
    }
    if (items.contains(QStringLiteral("lxr")))
        paint(QStringLiteral("lxr"), false);
}

void DocumentHeaderBlocks::PaintRequiredCaptions()
{
    for (const char *item : {"hsl", "jzfs", "jbr", "sqbm", "wldw", "lxr"})
        if (m_kind.entrySettingItems.contains(QString::fromLatin1(item)))
            paint(QString::fromLatin1(item), true);
}

// ------------------------------------------------------------------ contents

void DocumentHeaderBlocks::Clear()
{
    DateTimePicker1->setDate(QDate::currentDate());
    if (DateTimePicker3)
        DateTimePicker3->reset();
    for (QLineEdit *e : {Edit1, Edit2, Edit77, Edit6, Edit3, Edit4, Edit50, Edit51, Edit52, Edit56, Edit58, Edit91, Edit10})
        if (e)
            e->clear();
    if (ComboBox120)
        ComboBox120->setEditText(QString());
    if (ComboBox92)
        ComboBox92->setEditText(QString());
    if (ComboBox51) {
        const QSignalBlocker block(ComboBox51);
        ComboBox51->clear();
        ComboBox51->setEditText(QString());
    }
    setDepartment(QString(), QString());
    m_warehouseCode.clear();
    m_locked = false;
}

void DocumentHeaderBlocks::Load(const QVariantMap &row)
{
    const auto text = [&row](const char *column) { return row.value(QString::fromLatin1(column)).toString(); };
    Edit6->setText(text("djbh"));
    const QDate kdrq = QDate::fromString(text("kdrq").left(10), DateFormats::ShortDate);
    DateTimePicker1->setDate(kdrq.isValid() ? kdrq : QDate::currentDate());
    if (DateTimePicker3)
        DateTimePicker3->setValue(row.value(QStringLiteral("fkqx")));
    Edit1->setText(text("jbrbh"));
    Edit2->setText(text("jbrxm"));
    setDepartment(text("bmbh"), text("bmmc"));
    if (ComboBox120)
        ComboBox120->setEditText(text("ckmc"));
    if (Edit77)
        Edit77->setText(text("wldwdh"));
    if (Edit3) {
        Edit3->setText(text("wldwbh"));
        Edit4->setText(text("wldwmc"));
        Edit50->setText(text("dz"));
        Edit51->setText(text("dh"));
        Edit52->setText(text("cz"));
        if (!Edit3->text().isEmpty())
            RebuildContacts();
        const QSignalBlocker block(ComboBox51);
        if (!text("lxr_xm").isEmpty()) {
            ComboBox51->setEditText(text("lxr_xm") + OpenBracket + text("lxr_bh") + CloseBracket);
            Edit56->setText(text("lxr_bm"));
            Edit58->setText(text("lxr_lxdh"));
        } else {
            ComboBox51->setEditText(QString());
            Edit56->clear();
            Edit58->clear();
        }
    }
    if (Edit91)
        Edit91->setText(NumberText(row.value(QStringLiteral("hsl"))));
    if (ComboBox92)
        ComboBox92->setEditText(text("jzfs"));
    Edit10->setText(text("bz"));
}

bool DocumentHeaderBlocks::CopySourceHeader(const QVariantMap &source)
{
    if (!Edit3 || !Edit3->text().isEmpty())
        return false;
    const auto text = [&source](const char *column) { return source.value(QString::fromLatin1(column)).toString(); };
    Edit3->setText(text("wldwbh"));
    Edit3Exit();
    if (!text("lxr_xm").isEmpty()) {
        const QSignalBlocker block(ComboBox51);
        ComboBox51->setEditText(text("lxr_xm") + OpenBracket + text("lxr_bh") + CloseBracket);
        Edit56->setText(text("lxr_bm"));
        Edit58->setText(text("lxr_lxdh"));
    }
    if (Edit91)
        Edit91->setText(NumberText(source.value(QStringLiteral("hsl"))));
    if (ComboBox92)
        ComboBox92->setEditText(text("jzfs"));
    if (ComboBox120 && source.contains(QStringLiteral("ckmc")))
        ComboBox120->setEditText(text("ckmc"));
    if (Edit77 && source.contains(QStringLiteral("wldwdh")))
        Edit77->setText(text("wldwdh"));
    return true;
}

void DocumentHeaderBlocks::setEditable(bool editable)
{
    for (QWidget *w : std::initializer_list<QWidget *>{DateTimePicker1, DateTimePicker3, Edit1, SpeedButton5,
                                                       SpeedButton11, ComboBox120, Edit77, Edit3, SpeedButton6,
                                                       ComboBox51, Edit91, ComboBox92, Edit10})
        if (w)
            w->setEnabled(editable);
}

// ------------------------------------------------------------------ look-ups

QString DocumentHeaderBlocks::partnerWord() const
{
    switch (m_kind.partnerRole) {
    case PartnerRole::Supplier: return QStringLiteral("供应商");
    case PartnerRole::Customer: return QStringLiteral("客户");
    default: return QStringLiteral("往来单位");
    }
}

void DocumentHeaderBlocks::Edit1Exit()
{
    if (Edit1->text().isEmpty()) {
        Edit2->clear();
        return;
    }
    QSqlQuery q = Db::Exec(QStringLiteral("select ryxm from sp_ryb where rybh=? limit 1"), {Edit1->text()});
    if (q.next())
        Edit2->setText(q.value(0).toString());
    else
        Edit2->clear();
}

void DocumentHeaderBlocks::SpeedButton5Click()
{
    if (!OpenPersonPicker())
        return;
    Edit1->setText(PersonPick.PersonCode);
    Edit2->setText(PersonPick.PersonName);
}

void DocumentHeaderBlocks::setDepartment(const QString &code, const QString &name)
{
    if (!Edit25)
        return;
    m_departmentCode = code;
    Edit25->setText(name);
}

void DocumentHeaderBlocks::SpeedButton11Click()
{
    // The root of the tree hands back an empty code and name: no department.
    if (Edit25 && !m_locked && OpenReferencePicker(sp_bmselect_frm, DepartmentPick.PickState))
        setDepartment(DepartmentPick.NodeCode, DepartmentPick.NodeText);
}

void DocumentHeaderBlocks::applyPartnerDefaults(const QString &taxRate, const QString &settlement)
{
    if (Edit91) {
        Edit91->setText(!taxRate.isEmpty() ? taxRate : m_settings.defaultValue(QStringLiteral("hsl")));
    }
    if (ComboBox92) {
        ComboBox92->setEditText(!settlement.isEmpty() ? settlement
                                                      : m_settings.defaultValue(QStringLiteral("jzfs")));
    }
}

void DocumentHeaderBlocks::clearPartner()
{
    for (QLineEdit *e : {Edit4, Edit50, Edit51, Edit52, Edit56, Edit58})
        e->clear();
    const QSignalBlocker block(ComboBox51);
    ComboBox51->clear();
    ComboBox51->setEditText(QString());
}

void DocumentHeaderBlocks::Edit3Exit()
{
    if (!Edit3 || m_locked)
        return;
    if (!Edit3->text().isEmpty()) {
        QSqlQuery q = Db::Exec(QStringLiteral("select wldwmc, dz, dh, cz, hsl, jzfs from sp_wldwb where wldwbh=? limit 1"),
                               {Edit3->text()});
        if (q.next()) {
            Edit4->setText(q.value(0).toString());
            Edit50->setText(q.value(1).toString());
            Edit51->setText(q.value(2).toString());
            Edit52->setText(q.value(3).toString());
            RebuildContacts();
            applyPartnerDefaults(NumberText(q.value(4)), q.value(5).toString());
            return;
        }
    }
    clearPartner();
    applyPartnerDefaults(QString(), QString());
}

void DocumentHeaderBlocks::SpeedButton6Click()
{
    if (!Edit3 || !OpenPartnerPicker())
        return;
    Edit3->setText(PartnerPick.PartnerCode);
    Edit4->setText(PartnerPick.PartnerName);
    Edit50->setText(PartnerPick.PartnerAddress);
    Edit51->setText(PartnerPick.PartnerPhone);
    Edit52->setText(PartnerPick.PartnerFax);
    RebuildContacts();
    applyPartnerDefaults(PartnerPick.TaxRate, PartnerPick.SettlementMethod);
}

void DocumentHeaderBlocks::RebuildContacts()
{
    const QString standing = ComboBox51->currentText();
    const QSignalBlocker block(ComboBox51);
    ComboBox51->clear();
    QSqlQuery q = Db::Exec(QStringLiteral("select id, xm from sp_wldw_lxrb where wldwbh=? order by xm"), {Edit3->text()});
    while (q.next())
        ComboBox51->addItem(ContactItemText(q.value(1).toString(), q.value(0).toLongLong()), q.value(0));
    const int kept = standing.isEmpty() ? -1 : ComboBox51->findText(standing, Qt::MatchFixedString);
    ComboBox51->setCurrentIndex(kept);
    if (kept < 0) {
        ComboBox51->setEditText(QString());
        Edit56->clear();
        Edit58->clear();
    } else {
        ComboBox51->setEditText(standing);
    }
}

int DocumentHeaderBlocks::contactIndex() const
{
    const QString text = ComboBox51 ? ComboBox51->currentText() : QString();
    return text.isEmpty() ? -1 : ComboBox51->findText(text, Qt::MatchFixedString);
}

QString DocumentHeaderBlocks::contactName() const
{
    if (!ComboBox51)
        return QString();
    const QString text = ComboBox51->currentText();
    const int bracket = text.indexOf(OpenBracket);
    return bracket < 0 ? text : text.left(bracket);
}

QString DocumentHeaderBlocks::contactId() const
{
    const int i = contactIndex();
    return i < 0 ? QString() : ComboBox51->itemData(i).toString();
}

void DocumentHeaderBlocks::ComboBox51Change()
{
    const int i = contactIndex();
    if (i < 0) {
        Edit56->clear();
        Edit58->clear();
        return;
    }
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select bm, lxdh from sp_wldw_lxrb where id=? limit 1"),
                           {ComboBox51->itemData(i).toLongLong()}, &ok);
    if (!ok) {
        Msg::Info(QStringLiteral("分解联系人编号时出现错误!"));
        return;
    }
    if (q.next()) {
        Edit56->setText(q.value(0).toString());
        Edit58->setText(q.value(1).toString());
    } else {
        Edit56->clear();
        Edit58->clear();
    }
}

// ------------------------------------------------------------------ checks

void DocumentHeaderBlocks::refuse(const QString &message, QWidget *focus)
{
    Msg::Info(message);
    if (focus && focus->isEnabled())
        focus->setFocus();
}

bool DocumentHeaderBlocks::CheckRequired()
{
    const auto red = [this](const char *control) {
        return CaptionColor(caption(QString::fromLatin1(control))) == Red();
    };
    if (red("Edit1") && Edit1->text().isEmpty()) {
        refuse(QStringLiteral("经办人编号不能为空!"), Edit1);
        return false;
    }
    if (Edit25 && red("Edit25") && Edit25->text().isEmpty()) {
        refuse(QStringLiteral("申请部门不能为空!"), Edit25);
        return false;
    }
    if (Edit3 && red("Edit3") && Edit3->text().isEmpty()) {
        refuse(m_kind.partnerEmptyMessage(), Edit3);
        return false;
    }
    if (ComboBox51 && red("ComboBox51") && ComboBox51->currentText().isEmpty()) {
        refuse(QStringLiteral("联系人不能为空!"), ComboBox51);
        return false;
    }
    if (Edit91 && red("Edit91") && Edit91->text().isEmpty()) {
        refuse(QStringLiteral("税率(%)不能为空!"), Edit91);
        return false;
    }
    if (ComboBox92 && red("ComboBox92") && ComboBox92->currentText().isEmpty()) {
        refuse(QStringLiteral("结帐方式不能为空!"), ComboBox92);
        return false;
    }
    return true;
}

bool DocumentHeaderBlocks::CheckEntries()
{
    QString error;
    bool ok = false;
    // Staff
    if (!Edit1->text().isEmpty()) {
        QSqlQuery q = Db::Exec(QStringLiteral("select ryxm, ryty from sp_ryb where rybh=? limit 1"), {Edit1->text()},
                               &ok, &error);
        if (!ok) {
            refuse(error, nullptr);
            return false;
        }
        if (!q.next()) {
            refuse(QStringLiteral("人员信息中没有这个人员编号!"), Edit1);
            return false;
        }
        if (q.value(1).toString() == Yes) {
            refuse(QStringLiteral("这个人员信息已经被停用,不能再用!"), Edit1);
            return false;
        }
        Edit2->setText(q.value(0).toString());
    } else {
        Edit2->clear();
    }
    // Warehouse
    if (ComboBox120) {
        const QString name = ComboBox120->currentText();
        if (name.isEmpty()) {
            refuse(m_kind.warehouseCaption + QStringLiteral("不能为空!"), ComboBox120);
            return false;
        }
        QSqlQuery q = Db::Exec(QStringLiteral("select ckbh from sp_ckb where ckmc=? limit 1"), {name}, &ok, &error);
        if (!ok) {
            refuse(error, nullptr);
            return false;
        }
        if (!q.next()) {
            refuse(m_kind.warehouseCaption + QStringLiteral("不存在!"), ComboBox120);
            return false;
        }
        m_warehouseCode = q.value(0).toString();
    }
    // Partner
    if (Edit3) {
        if (!Edit3->text().isEmpty()) {
            QSqlQuery q = Db::Exec(QStringLiteral("select wldwmc, dz, dh, cz, ty from sp_wldwb where wldwbh=? limit 1"),
                                   {Edit3->text()}, &ok, &error);
            if (!ok) {
                refuse(error, nullptr);
                return false;
            }
            const QString word = partnerWord();
            if (!q.next()) {
                refuse(word + QStringLiteral("信息中没有这个") + word + QStringLiteral("编号!"), Edit3);
                return false;
            }
            if (q.value(4).toString() == Yes) {
                refuse(QStringLiteral("这个") + word + QStringLiteral("编号已经被停用,不能再用!"), Edit3);
                return false;
            }
            Edit4->setText(q.value(0).toString());
            Edit50->setText(q.value(1).toString());
            Edit51->setText(q.value(2).toString());
            Edit52->setText(q.value(3).toString());
        } else {
            for (QLineEdit *e : {Edit4, Edit50, Edit51, Edit52})
                e->clear();
        }
        // Contact: one of the partner's, chosen from the list
        if (!ComboBox51->currentText().isEmpty()) {
            const QString notOffered = QStringLiteral("没有这个联系人,请从下拉框中选择!");
            const int i = contactIndex();
            if (i < 0) {
                refuse(notOffered, ComboBox51);
                return false;
            }
            QSqlQuery q = Db::Exec(QStringLiteral("select wldwbh from sp_wldw_lxrb where id=? limit 1"),
                                   {ComboBox51->itemData(i).toLongLong()}, &ok);
            if (!ok) {
                refuse(QStringLiteral("分解联系人编号时出现错误!"), nullptr);
                return false;
            }
            if (!q.next() || q.value(0).toString().toUpper() != Edit3->text().toUpper()) {
                refuse(notOffered, ComboBox51);
                return false;
            }
        }
    }
    // Tax rate
    if (Edit91 && !Edit91->text().isEmpty()) {
        double v = 0;
        if (!ParseDecimal(Edit91->text(), &v)) {
            refuse(QStringLiteral("您输入的不是小数类型的税率(%)!"), Edit91);
            return false;
        }
        if (v < 0) {
            refuse(QStringLiteral("税率(%)不能小于零!"), Edit91);
            return false;
        }
        if (v > 1000) {
            refuse(QStringLiteral("税率(%)不能大于1000!"), Edit91);
            return false;
        }
    }
    // Settlement method
    if (ComboBox92 && !ComboBox92->currentText().isEmpty()
        && ComboBox92->findText(ComboBox92->currentText(), Qt::MatchFixedString) < 0) {
        refuse(QStringLiteral("没有这个结帐方式,请从下拉框中选择!"), ComboBox92);
        return false;
    }
    return true;
}

void DocumentHeaderBlocks::CommitDates()
{
    DateTimePicker1->interpretText();
    if (DateTimePicker3)
        DateTimePicker3->commitTyping();
}

// ------------------------------------------------------------------ values

QVariantMap DocumentHeaderBlocks::Values() const
{
    QVariantMap v;
    v.insert(QStringLiteral("kdrq"), DateTimePicker1->date().toString(DateFormats::ShortDate));
    if (DateTimePicker3)
        v.insert(QStringLiteral("fkqx"), DateTimePicker3->value());
    v.insert(QStringLiteral("jbrbh"), StoredText(Edit1->text()));
    v.insert(QStringLiteral("jbrxm"), StoredText(Edit2->text()));
    if (Edit25) {
        v.insert(QStringLiteral("bmbh"), StoredText(m_departmentCode));
        v.insert(QStringLiteral("bmmc"), StoredText(Edit25->text()));
    }
    if (ComboBox120) {
        v.insert(QStringLiteral("ckbh"), StoredText(m_warehouseCode));
        v.insert(QStringLiteral("ckmc"), StoredText(ComboBox120->currentText()));
    }
    if (Edit77)
        v.insert(QStringLiteral("wldwdh"), StoredText(Edit77->text()));
    if (Edit3) {
        v.insert(QStringLiteral("wldwbh"), StoredText(Edit3->text()));
        v.insert(QStringLiteral("wldwmc"), StoredText(Edit4->text()));
        v.insert(QStringLiteral("dz"), StoredText(Edit50->text()));
        v.insert(QStringLiteral("dh"), StoredText(Edit51->text()));
        v.insert(QStringLiteral("cz"), StoredText(Edit52->text()));
        const bool contact = !ComboBox51->currentText().isEmpty();
        v.insert(QStringLiteral("lxr_bh"), StoredText(contact ? contactId() : QString()));
        v.insert(QStringLiteral("lxr_xm"), StoredText(contact ? contactName() : QString()));
        v.insert(QStringLiteral("lxr_bm"), StoredText(Edit56->text()));
        v.insert(QStringLiteral("lxr_lxdh"), StoredText(Edit58->text()));
    }
    if (Edit91) {
        double hsl = 0;
        v.insert(QStringLiteral("hsl"), ParseDecimal(Edit91->text(), &hsl) ? QVariant(hsl) : QVariant());
    }
    if (ComboBox92)
        v.insert(QStringLiteral("jzfs"), StoredText(ComboBox92->currentText()));
    v.insert(QStringLiteral("bz"), StoredText(Edit10->text()));
    v.insert(QStringLiteral("czybh"), StoredText(CurrentOperator.OperatorCode));
    v.insert(QStringLiteral("czyxm"), StoredText(CurrentOperator.OperatorName));
    v.insert(QStringLiteral("sfsh"), QStringLiteral("N"));
    v.insert(QStringLiteral("sfzf"), QStringLiteral("N"));
    return v;
}

QVariantMap DocumentHeaderBlocks::PrintValues() const
{
    QVariantMap v = Values();
    v.insert(QStringLiteral("djbh"), Edit6->text());
    v.insert(QStringLiteral("czyxm"), CurrentOperator.OperatorName);
    if (Edit91)
        v.insert(QStringLiteral("hsl"), Edit91->text());
    if (DateTimePicker3)
        v.insert(QStringLiteral("fkqx"), DateTimePicker3->isChecked()
                                             ? DateTimePicker3->date().toString(DateFormats::ShortDate)
                                             : QString());
    if (Edit3)
        v.insert(QStringLiteral("lxr_xm"), contactName());
    return v;
}
