/*
 * Defines the eight standard header blocks of an entry or edit dialog, which all build onto one
 * shared DocumentHeaderBlocks panel. Each block creates its widgets in build, placing them after
 * the previous block's, so the order StandardHeaderBlocks returns is the layout order. Each block
 * then answers the panel's hooks: clearing, defaults from the kind's settings, loading a stored
 * header row, copying a picked source, the required and entry checks before saving, and the values
 * for storing and printing. Blocks whose widgets depend on the kind leave those panel pointers
 * null and test them. A partner lookup reaches the tax block through the panel's
 * notifyPartnerLookedUp.
 */
#include "documents/StandardHeaderBlocks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>

#include "platform/dialogs/ColumnWidths.h"
#include "common/DateFormats.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "documents/DocumentHeaderBlocks.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_treeselect.h"
#include "reference/sp_ryselect.h"

using namespace HeaderUi;

namespace {

// The value of a ty or ryty column that the entry checks refuse as stopped.
const QString Yes = QStringLiteral("Y");
// The contact box shows a contact as name【id】. load and copySource build that text, and
// contactName cuts it at the opening bracket.
const QString OpenBracket = QStringLiteral("【");
const QString CloseBracket = QStringLiteral("】");

// A column missing from the row gives an empty string.
QString Text(const QVariantMap &row, const char *column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

// Whether the kind's entry settings name the item. Only such items get defaults and required
// painting.
bool HasItem(const DocumentKind &kind, const char *item)
{
    return kind.entrySettingItems.contains(QString::fromLatin1(item));
}

// Null widgets are skipped, so one call can cover a block whose widgets exist only for some kinds.
void Enable(bool editable, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        if (w)
            w->setEnabled(editable);
}

} // namespace

namespace StandardHeaderBlock {
HeaderBlockFactory DateAndStaff() { return HeaderBlockOf<DateAndStaffBlock>(); }
HeaderBlockFactory Warehouse() { return HeaderBlockOf<WarehouseBlock>(); }
HeaderBlockFactory PartnerDocument() { return HeaderBlockOf<PartnerDocumentBlock>(); }
HeaderBlockFactory Department() { return HeaderBlockOf<DepartmentBlock>(); }
HeaderBlockFactory Number() { return HeaderBlockOf<NumberBlock>(); }
HeaderBlockFactory Partner() { return HeaderBlockOf<PartnerBlock>(); }
HeaderBlockFactory TaxAndSettlement() { return HeaderBlockOf<TaxAndSettlementBlock>(); }
HeaderBlockFactory Remark() { return HeaderBlockOf<RemarkBlock>(); }
} // namespace StandardHeaderBlock

QVector<HeaderBlockFactory> StandardHeaderBlocks()
{
    using namespace StandardHeaderBlock;
    // The order is the layout order. NumberBlock ends the first row and PartnerBlock breaks a row
    // of its own, so changing the order moves widgets between rows.
    return {DateAndStaff(), Warehouse(), PartnerDocument(), Department(), Number(), Partner(), TaxAndSettlement(),
            Remark()};
}

// ================================================================== date and staff

void DateAndStaffBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    p.DateTimePicker1 = new QDateEdit(&p);
    p.DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    p.DateTimePicker1->setDisplayFormat(DateFormats::LongDate);
    p.DateTimePicker1->setCalendarPopup(true);
    p.place(p.addCaption(QStringLiteral("DateTimePicker1"), kind().dateCaption), p.DateTimePicker1);

    p.Edit1 = Box(&p, "Edit1");
    p.SpeedButton5 = DropButton(&p, "SpeedButton5");
    p.place(p.addCaption(QStringLiteral("Edit1"), QStringLiteral("经办人编号")), p.Edit1, p.SpeedButton5);
    p.Edit2 = Box(&p, "Edit2", true);
    p.place(p.addCaption(QStringLiteral("Edit2"), QStringLiteral("经办人姓名")), p.Edit2);
    // Each box takes the width of the header table column it fills.
    LimitToColumns(kind().headerTable(), {{p.Edit1, "jbrbh"}, {p.Edit2, "jbrxm"}});

    // Leaving the code box looks up the staff name.
    callOnExit(p.Edit1, [this] { Edit1Exit(); });
    connect(p.SpeedButton5, &QPushButton::clicked, this, &DateAndStaffBlock::SpeedButton5Click);
}

QStringList DateAndStaffBlock::entryItems() const
{
    return {QStringLiteral("jbr")};
}

void DateAndStaffBlock::clear()
{
    // A cleared header is dated today.
    panel().DateTimePicker1->setDate(QDate::currentDate());
    panel().Edit1->clear();
    panel().Edit2->clear();
}

void DateAndStaffBlock::applyDefaults()
{
    if (!HasItem(kind(), "jbr"))
        return;
    paintItem(QStringLiteral("jbr"), {QStringLiteral("Edit1"), QStringLiteral("Edit2")}, false);
    // A default staff code is set and its name looked up just as if it had been typed and the box
    // left.
    const QString staff = settings().defaultValue(QStringLiteral("jbr"));
    if (!staff.isEmpty()) {
        panel().Edit1->setText(staff);
        Edit1Exit();
    }
}

void DateAndStaffBlock::paintRequired()
{
    if (HasItem(kind(), "jbr"))
        paintItem(QStringLiteral("jbr"), {QStringLiteral("Edit1"), QStringLiteral("Edit2")}, true);
}

void DateAndStaffBlock::load(const QVariantMap &row)
{
    // Only the first ten characters are parsed, so a stored value with a time part still reads. A
    // missing or unparsable kdrq falls back to today.
    const QDate kdrq = QDate::fromString(Text(row, "kdrq").left(10), DateFormats::ShortDate);
    panel().DateTimePicker1->setDate(kdrq.isValid() ? kdrq : QDate::currentDate());
    panel().Edit1->setText(Text(row, "jbrbh"));
    panel().Edit2->setText(Text(row, "jbrxm"));
}

void DateAndStaffBlock::setEditable(bool editable)
{
    Enable(editable, {panel().DateTimePicker1, panel().Edit1, panel().SpeedButton5});
}

bool DateAndStaffBlock::checkRequired()
{
    if (required(QStringLiteral("Edit1")) && panel().Edit1->text().isEmpty()) {
        refuse(QStringLiteral("经办人编号不能为空!"), panel().Edit1);
        return false;
    }
    return true;
}

// Rechecks the staff code against sp_ryb at save. An empty code clears the name and passes. A
// database error refuses with its own text and no focus. An unknown code, or one whose ryty is Y,
// refuses and focuses the box. Otherwise the name is refreshed from the record.
bool DateAndStaffBlock::checkEntries()
{
    QLineEdit *code = panel().Edit1;
    if (code->text().isEmpty()) {
        panel().Edit2->clear();
        return true;
    }
    QString error;
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select ryxm, ryty from sp_ryb where rybh=? limit 1"), {code->text()}, &ok,
                           &error);
    if (!ok) {
        refuse(error, nullptr);
        return false;
    }
    if (!q.next()) {
        refuse(QStringLiteral("人员信息中没有这个人员编号!"), code);
        return false;
    }
    if (q.value(1).toString() == Yes) {
        refuse(QStringLiteral("这个人员信息已经被停用,不能再用!"), code);
        return false;
    }
    panel().Edit2->setText(q.value(0).toString());
    return true;
}

void DateAndStaffBlock::commitTyping()
{
    // Commits a half-typed date so that values reads what is shown.
    panel().DateTimePicker1->interpretText();
}

void DateAndStaffBlock::values(QVariantMap &v) const
{
    v.insert(QStringLiteral("kdrq"), panel().DateTimePicker1->date().toString(DateFormats::ShortDate));
    v.insert(QStringLiteral("jbrbh"), StoredText(panel().Edit1->text()));
    v.insert(QStringLiteral("jbrxm"), StoredText(panel().Edit2->text()));
}

// Unlike checkEntries, leaving the box never refuses: an unknown code just clears the name, and a
// stopped person's name is still filled in.
void DateAndStaffBlock::Edit1Exit()
{
    QLineEdit *code = panel().Edit1;
    if (code->text().isEmpty()) {
        panel().Edit2->clear();
        return;
    }
    QSqlQuery q = Db::Exec(QStringLiteral("select ryxm from sp_ryb where rybh=? limit 1"), {code->text()});
    if (q.next())
        panel().Edit2->setText(q.value(0).toString());
    else
        panel().Edit2->clear();
}

void DateAndStaffBlock::SpeedButton5Click()
{
    const auto person = panel().PersonPicker.pick();
    // A cancelled picker leaves both boxes as they were.
    if (!person)
        return;
    panel().Edit1->setText(person->PersonCode);
    panel().Edit2->setText(person->PersonName);
}

// ================================================================== warehouse

void WarehouseBlock::build()
{
    // Only kinds whose warehouseBox is ComboBox120 get the warehouse. For other kinds ComboBox120
    // stays null, and every method of this block then does nothing or returns empty or true.
    if (kind().warehouseBox != QLatin1String("ComboBox120"))
        return;
    DocumentHeaderBlocks &p = panel();
    p.ComboBox120 = Combo(&p, "ComboBox120");
    p.place(p.addCaption(QStringLiteral("ComboBox120"), kind().warehouseCaption), p.ComboBox120);
    PaintRequiredCaption(p.caption(QStringLiteral("ComboBox120")), true); // always required
    LimitToColumns(kind().headerTable(), {{p.ComboBox120, "ckmc"}});
}

QStringList WarehouseBlock::entryItems() const
{
    return panel().ComboBox120 ? QStringList{QStringLiteral("ckmc")} : QStringList{};
}

void WarehouseBlock::fillLists()
{
    if (QComboBox *box = panel().ComboBox120) {
        QSqlQuery q = Db::Exec(QStringLiteral("select ckmc from sp_ckb order by ckmc"));
        while (q.next())
            box->addItem(q.value(0).toString());
        // The list holds the warehouse names in name order, with nothing chosen and an empty edit
        // text.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void WarehouseBlock::clear()
{
    if (panel().ComboBox120)
        panel().ComboBox120->setEditText(QString());
    // m_code is given a value again only by a passing checkEntries.
    m_code.clear();
}

void WarehouseBlock::applyDefaults()
{
    const QString name = settings().defaultValue(QStringLiteral("ckmc"));
    // The default name is set as text without a lookup; checkEntries resolves its code at save.
    if (HasItem(kind(), "ckmc") && panel().ComboBox120 && !name.isEmpty())
        panel().ComboBox120->setEditText(name);
}

void WarehouseBlock::load(const QVariantMap &row)
{
    if (panel().ComboBox120)
        panel().ComboBox120->setEditText(Text(row, "ckmc"));
}

void WarehouseBlock::copySource(const QVariantMap &source)
{
    // Only a source row that has a ckmc column changes the box.
    if (panel().ComboBox120 && source.contains(QStringLiteral("ckmc")))
        panel().ComboBox120->setEditText(Text(source, "ckmc"));
}

void WarehouseBlock::setEditable(bool editable)
{
    Enable(editable, {panel().ComboBox120});
}

// The warehouse is always required, so an empty name refuses. The name is resolved here to its
// ckbh, and this is the only place m_code gets a value, so values depends on a passing
// checkEntries before it.
bool WarehouseBlock::checkEntries()
{
    QComboBox *box = panel().ComboBox120;
    if (!box)
        return true;
    const QString name = box->currentText();
    if (name.isEmpty()) {
        refuse(kind().warehouseCaption + QStringLiteral("不能为空!"), box);
        return false;
    }
    QString error;
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select ckbh from sp_ckb where ckmc=? limit 1"), {name}, &ok, &error);
    if (!ok) {
        refuse(error, nullptr);
        return false;
    }
    if (!q.next()) {
        refuse(kind().warehouseCaption + QStringLiteral("不存在!"), box);
        return false;
    }
    m_code = q.value(0).toString();
    return true;
}

void WarehouseBlock::values(QVariantMap &v) const
{
    if (!panel().ComboBox120)
        return;
    v.insert(QStringLiteral("ckbh"), StoredText(m_code));
    v.insert(QStringLiteral("ckmc"), StoredText(panel().ComboBox120->currentText()));
}

bool WarehouseBlock::stockWarehouse(QString *name) const
{
    // Returns false without a warehouse box, leaving *name untouched.
    if (!panel().ComboBox120)
        return false;
    *name = panel().ComboBox120->currentText();
    return true;
}

// ================================================================== partner's number and due date

void PartnerDocumentBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    const bool customer = kind().partnerRole == PartnerRole::Customer;
    // The partner's number box exists only when the header table has wldwdh and the kind has a
    // partner role.
    if (p.hasColumn(QStringLiteral("wldwdh")) && kind().partnerRole != PartnerRole::None) {
        p.Edit77 = Box(&p, "Edit77");
        p.place(p.addCaption(QStringLiteral("Edit77"), kind().partnerWord() + QStringLiteral("单号")), p.Edit77);
        LimitToColumns(kind().headerTable(), {{p.Edit77, "wldwdh"}});
    }
    // The due date exists only with an fkqx column. Its caption says receiving for customer kinds
    // and paying for the others.
    if (p.hasColumn(QStringLiteral("fkqx"))) {
        p.DateTimePicker3 = new TickDateEdit(QStringLiteral("DateTimePicker3"), &p);
        p.place(p.addCaption(QStringLiteral("DateTimePicker3"),
                             customer ? QStringLiteral("收款期限") : QStringLiteral("付款期限")),
                p.DateTimePicker3);
    }
}

void PartnerDocumentBlock::clear()
{
    if (panel().DateTimePicker3)
        panel().DateTimePicker3->reset();
    if (panel().Edit77)
        panel().Edit77->clear();
}

void PartnerDocumentBlock::load(const QVariantMap &row)
{
    // The stored fkqx value is handed to the date box as is.
    if (panel().DateTimePicker3)
        panel().DateTimePicker3->setValue(row.value(QStringLiteral("fkqx")));
    if (panel().Edit77)
        panel().Edit77->setText(Text(row, "wldwdh"));
}

void PartnerDocumentBlock::copySource(const QVariantMap &source)
{
    if (panel().Edit77 && source.contains(QStringLiteral("wldwdh")))
        panel().Edit77->setText(Text(source, "wldwdh"));
}

void PartnerDocumentBlock::setEditable(bool editable)
{
    Enable(editable, {panel().DateTimePicker3, panel().Edit77});
}

void PartnerDocumentBlock::commitTyping()
{
    if (panel().DateTimePicker3)
        panel().DateTimePicker3->commitTyping();
}

void PartnerDocumentBlock::values(QVariantMap &v) const
{
    // values stores the box's own value, while printValues prints an empty text when the box is
    // unticked and the date in the short format when ticked.
    if (panel().DateTimePicker3)
        v.insert(QStringLiteral("fkqx"), panel().DateTimePicker3->value());
    if (panel().Edit77)
        v.insert(QStringLiteral("wldwdh"), StoredText(panel().Edit77->text()));
}

void PartnerDocumentBlock::printValues(QVariantMap &v) const
{
    if (TickDateEdit *due = panel().DateTimePicker3)
        v.insert(QStringLiteral("fkqx"), due->isChecked() ? due->date().toString(DateFormats::ShortDate) : QString());
}

// ================================================================== requesting department

void DepartmentBlock::build()
{
    // Kinds without the sqbm entry item get no department, and every later method checks Edit25.
    if (!HasItem(kind(), "sqbm"))
        return;
    DocumentHeaderBlocks &p = panel();
    // Picked only: the name stays as the department picker gave it.
    p.Edit25 = Box(&p, "Edit25", true);
    p.Edit25->setStyleSheet(ReadOnlyStyle() + QStringLiteral(" color: blue;"));
    p.SpeedButton11 = DropButton(&p, "SpeedButton11");
    p.SpeedButton11->setToolTip(QStringLiteral("选择"));
    p.place(p.addCaption(QStringLiteral("Edit25"), kind().departmentCaption), p.Edit25, p.SpeedButton11);
    LimitToColumns(kind().headerTable(), {{p.Edit25, "bmmc"}});
    connect(p.SpeedButton11, &QPushButton::clicked, this, &DepartmentBlock::SpeedButton11Click);
}

QStringList DepartmentBlock::entryItems() const
{
    return panel().Edit25 ? QStringList{QStringLiteral("sqbm")} : QStringList{};
}

// Keeps the code and the name together. Without the box nothing is kept, so values writes neither
// column.
void DepartmentBlock::set(const QString &code, const QString &name)
{
    if (!panel().Edit25)
        return;
    m_code = code;
    panel().Edit25->setText(name);
}

void DepartmentBlock::clear()
{
    set(QString(), QString());
}

void DepartmentBlock::applyDefaults()
{
    if (!panel().Edit25)
        return;
    paintItem(QStringLiteral("sqbm"), {QStringLiteral("Edit25")}, false);
    // A default department that no longer exists leaves the box empty.
    const QString code = settings().defaultValue(QStringLiteral("sqbm"));
    if (!code.isEmpty()) {
        // Both code and name are taken from sp_bmb, so a stored name is never paired with a stale
        // code.
        QSqlQuery q = Db::Exec(QStringLiteral("select bmbh, bmmc from sp_bmb where bmbh=? limit 1"), {code});
        if (q.next())
            set(q.value(0).toString(), q.value(1).toString());
    }
}

void DepartmentBlock::paintRequired()
{
    if (panel().Edit25)
        paintItem(QStringLiteral("sqbm"), {QStringLiteral("Edit25")}, true);
}

void DepartmentBlock::load(const QVariantMap &row)
{
    set(Text(row, "bmbh"), Text(row, "bmmc"));
}

void DepartmentBlock::setEditable(bool editable)
{
    // Only the picker button is switched, since the name box is always read-only.
    Enable(editable, {panel().SpeedButton11});
}

bool DepartmentBlock::checkRequired()
{
    if (panel().Edit25 && required(QStringLiteral("Edit25")) && panel().Edit25->text().isEmpty()) {
        refuse(kind().departmentCaption + QStringLiteral("不能为空!"), panel().Edit25);
        return false;
    }
    return true;
}

void DepartmentBlock::values(QVariantMap &v) const
{
    if (!panel().Edit25)
        return;
    v.insert(QStringLiteral("bmbh"), StoredText(m_code));
    v.insert(QStringLiteral("bmmc"), StoredText(panel().Edit25->text()));
}

void DepartmentBlock::SpeedButton11Click()
{
    // The root of the tree hands back an empty code and name: no department.
    if (!panel().Edit25 || panel().locked())
        return;
    // A cancelled picker leaves the department as it was.
    if (const auto department = panel().DepartmentPicker.pick())
        set(department->NodeCode, department->NodeText);
}

// ================================================================== number

void NumberBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    // The number is read-only and is shown only from a loaded row, drawn bold and blue.
    p.Edit6 = Box(&p, "Edit6", true);
    QFont bold = p.Edit6->font();
    bold.setBold(true);
    p.Edit6->setFont(bold);
    p.Edit6->setStyleSheet(ReadOnlyStyle() + QStringLiteral(" color: blue;"));
    p.place(p.addCaption(QStringLiteral("Edit6"), QStringLiteral("单据编号")), p.Edit6);
    p.nextRow(); // the number ends the first row
}

void NumberBlock::clear()
{
    panel().Edit6->clear();
}

void NumberBlock::load(const QVariantMap &row)
{
    panel().Edit6->setText(Text(row, "djbh"));
}

void NumberBlock::printValues(QVariantMap &v) const
{
    // Prints the number as shown, which is empty for a new document that has not been loaded.
    v.insert(QStringLiteral("djbh"), panel().Edit6->text());
}

// ================================================================== partner and contact

void PartnerBlock::build()
{
    // Kinds without a partner role get none of these widgets. The methods below test Edit3 before
    // touching them, except clearPartner, which is reached only from Edit3Exit after that test.
    if (kind().partnerRole == PartnerRole::None)
        return;
    DocumentHeaderBlocks &p = panel();
    p.Edit3 = Box(&p, "Edit3");
    p.SpeedButton6 = DropButton(&p, "SpeedButton6");
    p.place(p.addCaption(QStringLiteral("Edit3"), kind().partnerCodeTitle()), p.Edit3, p.SpeedButton6);
    p.Edit4 = Box(&p, "Edit4", true);
    // Name and address each span two columns, while phone and fax take one.
    p.place(p.addCaption(QStringLiteral("Edit4"), kind().partnerNameTitle()), p.Edit4, nullptr, 2);
    p.Edit50 = Box(&p, "Edit50", true);
    p.place(p.addCaption(QStringLiteral("Edit50"), QStringLiteral("地址")), p.Edit50, nullptr, 2);
    p.Edit51 = Box(&p, "Edit51", true);
    p.place(p.addCaption(QStringLiteral("Edit51"), QStringLiteral("电话")), p.Edit51);
    p.Edit52 = Box(&p, "Edit52", true);
    p.place(p.addCaption(QStringLiteral("Edit52"), QStringLiteral("传真")), p.Edit52);
    p.nextRow();
    // The contact line starts its own row.
    p.ComboBox51 = Combo(&p, "ComboBox51");
    p.place(p.addCaption(QStringLiteral("ComboBox51"), QStringLiteral("联系人")), p.ComboBox51);
    p.Edit56 = Box(&p, "Edit56", true);
    p.place(p.addCaption(QStringLiteral("Edit56"), QStringLiteral("部门")), p.Edit56);
    p.Edit58 = Box(&p, "Edit58", true);
    p.place(p.addCaption(QStringLiteral("Edit58"), QStringLiteral("联系电话")), p.Edit58);
    // Each box takes the width of the header column it fills (the contact
    // list shows its items with their ids and is chosen from, not typed).
    LimitToColumns(kind().headerTable(), {{p.Edit3, "wldwbh"},
                                          {p.Edit4, "wldwmc"},
                                          {p.Edit50, "dz"},
                                          {p.Edit51, "dh"},
                                          {p.Edit52, "cz"},
                                          {p.Edit56, "lxr_bm"},
                                          {p.Edit58, "lxr_lxdh"}});

    callOnExit(p.Edit3, [this] { Edit3Exit(); });
    connect(p.SpeedButton6, &QPushButton::clicked, this, &PartnerBlock::SpeedButton6Click);
    // Any change of the contact text reloads the contact's department and phone.
    connect(p.ComboBox51, &QComboBox::editTextChanged, this, &PartnerBlock::ComboBox51Change);
}

QStringList PartnerBlock::entryItems() const
{
    return panel().Edit3 ? QStringList{QStringLiteral("wldw"), QStringLiteral("lxr")} : QStringList{};
}

void PartnerBlock::clear()
{
    DocumentHeaderBlocks &p = panel();
    if (!p.Edit3)
        return;
    for (QLineEdit *e : {p.Edit3, p.Edit4, p.Edit50, p.Edit51, p.Edit52, p.Edit56, p.Edit58})
        e->clear();
    // Signals are blocked so that clearing the list does not run ComboBox51Change's lookup.
    const QSignalBlocker block(p.ComboBox51);
    p.ComboBox51->clear();
    p.ComboBox51->setEditText(QString());
}

void PartnerBlock::applyDefaults()
{
    DocumentHeaderBlocks &p = panel();
    if (HasItem(kind(), "wldw")) {
        paintItem(QStringLiteral("wldw"), {QStringLiteral("Edit3"), QStringLiteral("Edit4")}, false);
        const QString partner = settings().defaultValue(QStringLiteral("wldw"));
        // A default partner code is set and looked up as if typed, which also hands its tax rate
        // and settlement method to the tax block.
        if (p.Edit3 && !partner.isEmpty()) {
            p.Edit3->setText(partner);
            Edit3Exit();
        }
    }
    if (HasItem(kind(), "lxr"))
        paintItem(QStringLiteral("lxr"), {QStringLiteral("ComboBox51")}, false);
}

void PartnerBlock::paintRequired()
{
    if (HasItem(kind(), "wldw"))
        paintItem(QStringLiteral("wldw"), {QStringLiteral("Edit3"), QStringLiteral("Edit4")}, true);
    if (HasItem(kind(), "lxr"))
        paintItem(QStringLiteral("lxr"), {QStringLiteral("ComboBox51")}, true);
}

void PartnerBlock::load(const QVariantMap &row)
{
    DocumentHeaderBlocks &p = panel();
    if (!p.Edit3)
        return;
    p.Edit3->setText(Text(row, "wldwbh"));
    p.Edit4->setText(Text(row, "wldwmc"));
    p.Edit50->setText(Text(row, "dz"));
    p.Edit51->setText(Text(row, "dh"));
    p.Edit52->setText(Text(row, "cz"));
    if (!p.Edit3->text().isEmpty())
        rebuildContacts();
    // Signals stay blocked so that the stored department and phone are shown instead of being
    // replaced by a fresh lookup of the contact.
    const QSignalBlocker block(p.ComboBox51);
    if (!Text(row, "lxr_xm").isEmpty()) {
        p.ComboBox51->setEditText(Text(row, "lxr_xm") + OpenBracket + Text(row, "lxr_bh") + CloseBracket);
        p.Edit56->setText(Text(row, "lxr_bm"));
        p.Edit58->setText(Text(row, "lxr_lxdh"));
    } else {
        p.ComboBox51->setEditText(QString());
        p.Edit56->clear();
        p.Edit58->clear();
    }
}

void PartnerBlock::copySource(const QVariantMap &source)
{
    DocumentHeaderBlocks &p = panel();
    if (!p.Edit3)
        return;
    p.Edit3->setText(Text(source, "wldwbh"));
    // Edit3Exit fills the partner's name, address, phone and fax, rebuilds the contact list and
    // notifies the tax block.
    Edit3Exit();
    // The contact is taken over only when the source names one; otherwise the list rebuild decides
    // the contact.
    if (!Text(source, "lxr_xm").isEmpty()) {
        const QSignalBlocker block(p.ComboBox51);
        p.ComboBox51->setEditText(Text(source, "lxr_xm") + OpenBracket + Text(source, "lxr_bh") + CloseBracket);
        p.Edit56->setText(Text(source, "lxr_bm"));
        p.Edit58->setText(Text(source, "lxr_lxdh"));
    }
}

void PartnerBlock::setEditable(bool editable)
{
    Enable(editable, {panel().Edit3, panel().SpeedButton6, panel().ComboBox51});
}

bool PartnerBlock::checkRequired()
{
    DocumentHeaderBlocks &p = panel();
    if (!p.Edit3)
        return true;
    if (required(QStringLiteral("Edit3")) && p.Edit3->text().isEmpty()) {
        refuse(kind().partnerEmptyMessage(), p.Edit3);
        return false;
    }
    // Emptiness is judged on the shown text, whether typed or chosen.
    if (required(QStringLiteral("ComboBox51")) && p.ComboBox51->currentText().isEmpty()) {
        refuse(QStringLiteral("联系人不能为空!"), p.ComboBox51);
        return false;
    }
    return true;
}

// Refreshes the partner's name, address, phone and fax from sp_wldwb at save, refusing unknown or
// stopped (ty Y) codes; an empty code clears them. A non-empty contact must match an item of the
// list, ignoring case, and that contact's record must belong to the partner now in Edit3.
bool PartnerBlock::checkEntries()
{
    DocumentHeaderBlocks &p = panel();
    if (!p.Edit3)
        return true;
    QString error;
    bool ok = false;
    if (!p.Edit3->text().isEmpty()) {
        QSqlQuery q = Db::Exec(QStringLiteral("select wldwmc, dz, dh, cz, ty from sp_wldwb where wldwbh=? limit 1"),
                               {p.Edit3->text()}, &ok, &error);
        if (!ok) {
            refuse(error, nullptr);
            return false;
        }
        const QString word = kind().partnerWord();
        if (!q.next()) {
            refuse(word + QStringLiteral("信息中没有这个") + word + QStringLiteral("编号!"), p.Edit3);
            return false;
        }
        if (q.value(4).toString() == Yes) {
            refuse(QStringLiteral("这个") + word + QStringLiteral("编号已经被停用,不能再用!"), p.Edit3);
            return false;
        }
        p.Edit4->setText(q.value(0).toString());
        p.Edit50->setText(q.value(1).toString());
        p.Edit51->setText(q.value(2).toString());
        p.Edit52->setText(q.value(3).toString());
    } else {
        for (QLineEdit *e : {p.Edit4, p.Edit50, p.Edit51, p.Edit52})
            e->clear();
    }
    // Contact: one of the partner's, chosen from the list
    if (!p.ComboBox51->currentText().isEmpty()) {
        const QString notOffered = QStringLiteral("没有这个联系人,请从下拉框中选择!");
        const int i = contactIndex();
        if (i < 0) {
            refuse(notOffered, p.ComboBox51);
            return false;
        }
        QSqlQuery q = Db::Exec(QStringLiteral("select wldwbh from sp_wldw_lxrb where id=? limit 1"),
                               {p.ComboBox51->itemData(i).toLongLong()}, &ok);
        if (!ok) {
            refuse(QStringLiteral("分解联系人编号时出现错误!"), nullptr);
            return false;
        }
        // Codes are compared in upper case. Example: a contact chosen for one partner, after which
        // the code box was changed to another partner's code, is refused here.
        if (!q.next() || q.value(0).toString().toUpper() != p.Edit3->text().toUpper()) {
            refuse(notOffered, p.ComboBox51);
            return false;
        }
    }
    return true;
}

void PartnerBlock::values(QVariantMap &v) const
{
    DocumentHeaderBlocks &p = panel();
    if (!p.Edit3)
        return;
    v.insert(QStringLiteral("wldwbh"), StoredText(p.Edit3->text()));
    v.insert(QStringLiteral("wldwmc"), StoredText(p.Edit4->text()));
    v.insert(QStringLiteral("dz"), StoredText(p.Edit50->text()));
    v.insert(QStringLiteral("dh"), StoredText(p.Edit51->text()));
    v.insert(QStringLiteral("cz"), StoredText(p.Edit52->text()));
    // With contact text, the id is the matched item's data (empty when no item matches) and the
    // name is the text before the bracket.
    const bool contact = !p.ComboBox51->currentText().isEmpty();
    v.insert(QStringLiteral("lxr_bh"), StoredText(contact ? contactId() : QString()));
    v.insert(QStringLiteral("lxr_xm"), StoredText(contact ? contactName() : QString()));
    v.insert(QStringLiteral("lxr_bm"), StoredText(p.Edit56->text()));
    v.insert(QStringLiteral("lxr_lxdh"), StoredText(p.Edit58->text()));
}

void PartnerBlock::printValues(QVariantMap &v) const
{
    // Prints the contact's name without its bracketed id.
    if (panel().Edit3)
        v.insert(QStringLiteral("lxr_xm"), contactName());
}

void PartnerBlock::clearPartner()
{
    DocumentHeaderBlocks &p = panel();
    // Edit3 itself is kept; only what was derived from it is cleared.
    for (QLineEdit *e : {p.Edit4, p.Edit50, p.Edit51, p.Edit52, p.Edit56, p.Edit58})
        e->clear();
    const QSignalBlocker block(p.ComboBox51);
    p.ComboBox51->clear();
    p.ComboBox51->setEditText(QString());
}

void PartnerBlock::Edit3Exit()
{
    DocumentHeaderBlocks &p = panel();
    // A locked panel ignores leaving the box.
    if (!p.Edit3 || p.locked())
        return;
    if (!p.Edit3->text().isEmpty()) {
        // The partner's hsl and jzfs are also fetched and passed on to the tax block.
        QSqlQuery q = Db::Exec(QStringLiteral("select wldwmc, dz, dh, cz, hsl, jzfs from sp_wldwb where wldwbh=? limit 1"),
                               {p.Edit3->text()});
        if (q.next()) {
            p.Edit4->setText(q.value(0).toString());
            p.Edit50->setText(q.value(1).toString());
            p.Edit51->setText(q.value(2).toString());
            p.Edit52->setText(q.value(3).toString());
            rebuildContacts();
            p.notifyPartnerLookedUp(NumberText(q.value(4)), q.value(5).toString());
            return;
        }
    }
    // An empty or unknown code clears the partner's fields and passes empty values, and the tax
    // block then falls back to the kind's defaults.
    clearPartner();
    p.notifyPartnerLookedUp(QString(), QString());
}

void PartnerBlock::SpeedButton6Click()
{
    DocumentHeaderBlocks &p = panel();
    if (!p.Edit3)
        return;
    const auto partner = p.PartnerPicker.pick();
    if (!partner)
        return;
    // The picker supplies every field, so there is no database lookup here.
    p.Edit3->setText(partner->PartnerCode);
    p.Edit4->setText(partner->PartnerName);
    p.Edit50->setText(partner->PartnerAddress);
    p.Edit51->setText(partner->PartnerPhone);
    p.Edit52->setText(partner->PartnerFax);
    rebuildContacts();
    p.notifyPartnerLookedUp(partner->TaxRate, partner->SettlementMethod);
}

void PartnerBlock::rebuildContacts()
{
    DocumentHeaderBlocks &p = panel();
    QComboBox *box = p.ComboBox51;
    // The current contact text is kept if the new list has it, matched exactly but ignoring case.
    // Otherwise the contact, its department and its phone are cleared. Example: switching to
    // another partner drops a contact who is not among the new partner's contacts.
    const QString standing = box->currentText();
    const QSignalBlocker block(box);
    box->clear();
    QSqlQuery q = Db::Exec(QStringLiteral("select id, xm from sp_wldw_lxrb where wldwbh=? order by xm"),
                           {p.Edit3->text()});
    while (q.next())
        box->addItem(ContactItemText(q.value(1).toString(), q.value(0).toLongLong()), q.value(0));
    const int kept = standing.isEmpty() ? -1 : box->findText(standing, Qt::MatchFixedString);
    box->setCurrentIndex(kept);
    if (kept < 0) {
        box->setEditText(QString());
        p.Edit56->clear();
        p.Edit58->clear();
    } else {
        box->setEditText(standing);
    }
}

int PartnerBlock::contactIndex() const
{
    QComboBox *box = panel().ComboBox51;
    const QString text = box ? box->currentText() : QString();
    // Returns -1 for empty text or for text that matches no item ignoring case, so a typed-in
    // contact has no index.
    return text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString);
}

QString PartnerBlock::contactName() const
{
    QComboBox *box = panel().ComboBox51;
    if (!box)
        return QString();
    const QString text = box->currentText();
    const int bracket = text.indexOf(OpenBracket);
    // Example: "name【12】" gives "name". Text without a bracket is returned whole.
    return bracket < 0 ? text : text.left(bracket);
}

QString PartnerBlock::contactId() const
{
    const int i = contactIndex();
    // An item's data is the contact's id from sp_wldw_lxrb.
    return i < 0 ? QString() : panel().ComboBox51->itemData(i).toString();
}

void PartnerBlock::ComboBox51Change()
{
    DocumentHeaderBlocks &p = panel();
    const int i = contactIndex();
    // Text that matches no item clears the department and phone.
    if (i < 0) {
        p.Edit56->clear();
        p.Edit58->clear();
        return;
    }
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select bm, lxdh from sp_wldw_lxrb where id=? limit 1"),
                           {p.ComboBox51->itemData(i).toLongLong()}, &ok);
    if (!ok) {
        // On a query failure the message is shown and both boxes keep their text.
        Msg::Info(QStringLiteral("分解联系人编号时出现错误!"));
        return;
    }
    if (q.next()) {
        p.Edit56->setText(q.value(0).toString());
        p.Edit58->setText(q.value(1).toString());
    } else {
        p.Edit56->clear();
        p.Edit58->clear();
    }
}

// ================================================================== tax and settlement

void TaxAndSettlementBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    // Each widget exists only when the kind's entry settings name its item: hsl for the rate and
    // jzfs for the settlement method.
    if (HasItem(kind(), "hsl")) {
        p.Edit91 = Box(&p, "Edit91");
        p.place(p.addCaption(QStringLiteral("Edit91"), QStringLiteral("税率(%)")), p.Edit91);
    }
    if (HasItem(kind(), "jzfs")) {
        p.ComboBox92 = Combo(&p, "ComboBox92");
        p.place(p.addCaption(QStringLiteral("ComboBox92"), QStringLiteral("结帐方式")), p.ComboBox92);
        LimitToColumns(kind().headerTable(), {{p.ComboBox92, "jzfs"}});
    }
}

QStringList TaxAndSettlementBlock::entryItems() const
{
    QStringList items;
    if (panel().Edit91)
        items << QStringLiteral("hsl");
    if (panel().ComboBox92)
        items << QStringLiteral("jzfs");
    return items;
}

void TaxAndSettlementBlock::fillLists()
{
    if (QComboBox *box = panel().ComboBox92) {
        QSqlQuery q = Db::Exec(QStringLiteral("select jzfs from sp_jzfsb order by jzfs"));
        while (q.next())
            box->addItem(q.value(0).toString());
        // The list is filled in name order with nothing chosen.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void TaxAndSettlementBlock::clear()
{
    if (panel().Edit91)
        panel().Edit91->clear();
    if (panel().ComboBox92)
        panel().ComboBox92->setEditText(QString());
}

void TaxAndSettlementBlock::applyDefaults()
{
    DocumentHeaderBlocks &p = panel();
    if (HasItem(kind(), "hsl")) {
        paintItem(QStringLiteral("hsl"), {QStringLiteral("Edit91")}, false);
        const QString rate = settings().defaultValue(QStringLiteral("hsl"));
        // The default only fills an empty box, so a rate already taken from a partner is kept.
        if (p.Edit91 && p.Edit91->text().isEmpty() && !rate.isEmpty())
            p.Edit91->setText(rate);
    }
    if (HasItem(kind(), "jzfs")) {
        paintItem(QStringLiteral("jzfs"), {QStringLiteral("ComboBox92")}, false);
        const QString method = settings().defaultValue(QStringLiteral("jzfs"));
        if (p.ComboBox92 && p.ComboBox92->currentText().isEmpty() && !method.isEmpty())
            p.ComboBox92->setEditText(method);
    }
}

void TaxAndSettlementBlock::paintRequired()
{
    if (HasItem(kind(), "hsl"))
        paintItem(QStringLiteral("hsl"), {QStringLiteral("Edit91")}, true);
    if (HasItem(kind(), "jzfs"))
        paintItem(QStringLiteral("jzfs"), {QStringLiteral("ComboBox92")}, true);
}

void TaxAndSettlementBlock::load(const QVariantMap &row)
{
    if (panel().Edit91)
        panel().Edit91->setText(NumberText(row.value(QStringLiteral("hsl"))));
    if (panel().ComboBox92)
        panel().ComboBox92->setEditText(Text(row, "jzfs"));
}

void TaxAndSettlementBlock::copySource(const QVariantMap &source)
{
    // As the source has them, also empty ones.
    load(source);
}

void TaxAndSettlementBlock::setEditable(bool editable)
{
    Enable(editable, {panel().Edit91, panel().ComboBox92});
}

bool TaxAndSettlementBlock::checkRequired()
{
    DocumentHeaderBlocks &p = panel();
    if (p.Edit91 && required(QStringLiteral("Edit91")) && p.Edit91->text().isEmpty()) {
        refuse(QStringLiteral("税率(%)不能为空!"), p.Edit91);
        return false;
    }
    if (p.ComboBox92 && required(QStringLiteral("ComboBox92")) && p.ComboBox92->currentText().isEmpty()) {
        refuse(QStringLiteral("结帐方式不能为空!"), p.ComboBox92);
        return false;
    }
    return true;
}

bool TaxAndSettlementBlock::checkEntries()
{
    DocumentHeaderBlocks &p = panel();
    if (p.Edit91 && !p.Edit91->text().isEmpty()) {
        double v = 0;
        // The rate must parse as a decimal between 0 and 1000 inclusive. Example: "-1" and
        // "1000.5" are refused, while "0" and "1000" pass.
        if (!ParseDecimal(p.Edit91->text(), &v)) {
            refuse(QStringLiteral("您输入的不是小数类型的税率(%)!"), p.Edit91);
            return false;
        }
        if (v < 0) {
            refuse(QStringLiteral("税率(%)不能小于零!"), p.Edit91);
            return false;
        }
        if (v > 1000) {
            refuse(QStringLiteral("税率(%)不能大于1000!"), p.Edit91);
            return false;
        }
    }
    // A typed method must match a list item exactly, ignoring case.
    if (p.ComboBox92 && !p.ComboBox92->currentText().isEmpty()
        && p.ComboBox92->findText(p.ComboBox92->currentText(), Qt::MatchFixedString) < 0) {
        refuse(QStringLiteral("没有这个结帐方式,请从下拉框中选择!"), p.ComboBox92);
        return false;
    }
    return true;
}

void TaxAndSettlementBlock::values(QVariantMap &v) const
{
    DocumentHeaderBlocks &p = panel();
    if (p.Edit91) {
        double hsl = 0;
        // Empty or unparsable text is stored as null.
        v.insert(QStringLiteral("hsl"), ParseDecimal(p.Edit91->text(), &hsl) ? QVariant(hsl) : QVariant());
    }
    if (p.ComboBox92)
        v.insert(QStringLiteral("jzfs"), StoredText(p.ComboBox92->currentText()));
}

void TaxAndSettlementBlock::printValues(QVariantMap &v) const
{
    // The rate is printed as typed.
    if (panel().Edit91)
        v.insert(QStringLiteral("hsl"), panel().Edit91->text());
}

void TaxAndSettlementBlock::partnerLookedUp(const QString &taxRate, const QString &settlement)
{
    DocumentHeaderBlocks &p = panel();
    // The partner's value replaces the box's content, unlike applyDefaults. When the partner has
    // none, the kind's default is used, which may also be empty.
    if (p.Edit91)
        p.Edit91->setText(!taxRate.isEmpty() ? taxRate : settings().defaultValue(QStringLiteral("hsl")));
    if (p.ComboBox92)
        p.ComboBox92->setEditText(!settlement.isEmpty() ? settlement
                                                        : settings().defaultValue(QStringLiteral("jzfs")));
}

// ================================================================== remark

void RemarkBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    p.Edit10 = Box(&p, "Edit10");
    // The remark fills the row up to column 7. Example: placed at column 4 it spans 3 columns, and
    // at column 7 or beyond it spans 1.
    p.place(p.addCaption(QStringLiteral("Edit10"), QStringLiteral("备注")), p.Edit10, nullptr, qMax(1, 7 - p.column()));
    LimitToColumns(kind().headerTable(), {{p.Edit10, "bz"}});
}

void RemarkBlock::clear()
{
    panel().Edit10->clear();
}

void RemarkBlock::load(const QVariantMap &row)
{
    panel().Edit10->setText(Text(row, "bz"));
}

void RemarkBlock::setEditable(bool editable)
{
    Enable(editable, {panel().Edit10});
}

void RemarkBlock::values(QVariantMap &v) const
{
    // The remark is always written, even when empty.
    v.insert(QStringLiteral("bz"), StoredText(panel().Edit10->text()));
}
