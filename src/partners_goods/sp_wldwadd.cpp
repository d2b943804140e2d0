/*
 * Implements the form shared by the partner add and edit dialogs, and the add dialog itself.
 * PartnerEditDialog builds the partner boxes, the four staff roles and the contact tab, checks
 * every field against the tree, staff and partner tables, and turns the boxes into a row for
 * SaveHostRow. Its contact tab edits ClientDataSet1 in a mode whose only flag is the enabled state
 * of the contact save button. Tsp_wldwadd_frm gives ClientDataSet1 in-memory fields; on "确定&Y" it
 * validates, commits the dates, draws a code when automatic numbering is on, inserts the contacts
 * in the prepare step and appends the partner row in the same SaveHostRow call, then asks whether
 * to add another.
 */
#include "partners_goods/sp_wldwadd.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <type_traits>

#include "platform/dialogs/ColumnWidths.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "reference/DialogParts.h"
#include "reference/NameLookup.h"
#include "engine/NextMasterCode.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ryselect.h"

namespace {
// Whether the statement finds a row; ok false when it fails.
bool Found(const QString &sql, const QString &value, bool *ok)
{
    // The value is bound, not spliced in; a false return with ok false means the statement failed,
    // not that no row exists.
    QSqlQuery q = Db::Exec(sql, {value}, ok);
    return *ok && q.next();
}

// Cuts typed text back to a length in bytes (non-ASCII characters count
// two) or in characters.
void LimitLineEdit(QLineEdit *edit, int max, bool bytes)
{
    // A character limit uses the box's own maximum length; a byte limit is enforced after every
    // change.
    if (!bytes) {
        edit->setMaxLength(max);
        return;
    }
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, max](const QString &text) {
        // Text that fits returns at once, which also ends the second textChanged that setText
        // below emits.
        if (ByteLength(text) <= max)
            return;
        // Characters are dropped from the end until the text fits; with max 5, "abc中文" (3+2+2 = 7
        // bytes) loses one character and becomes "abc中" at 5 bytes.
        QString cut = text;
        while (!cut.isEmpty() && ByteLength(cut) > max)
            cut.chop(1);
        edit->setText(cut);
    });
}

void LimitMemo(QPlainTextEdit *memo, int max, bool bytes)
{
    // The same trimming as LimitLineEdit, for the plain-text memo, counting either bytes or
    // characters.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, max, bytes] {
        const QString text = memo->toPlainText();
        auto length = [bytes](const QString &t) { return bytes ? ByteLength(t) : int(t.size()); };
        if (length(text) <= max)
            return;
        QString cut = text;
        while (!cut.isEmpty() && length(cut) > max)
            cut.chop(1);
        // The blocker keeps setPlainText from re-entering this handler, and the cursor is moved to
        // the end so typing continues after the kept text.
        const QSignalBlocker block(memo);
        memo->setPlainText(cut);
        memo->moveCursor(QTextCursor::End);
    });
}

bool ComboOffers(const QComboBox *combo, const QString &text)
{
    // Only an exact, case-sensitive match with one of the items counts.
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}
} // namespace

// ---------------------------------------------------------------- shared part

PartnerEditDialog::PartnerEditDialog(const QString &formName, const QString &caption, bool editDialog,
                                     DataSet *host, QWidget *parent)
    : PartnerTreeDialog(parent), m_host(host), m_editDialog(editDialog)
{
    setObjectName(formName);
    setWindowTitle(caption);
    // A fixed-size dialog with a title bar and a close button only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Must run first: setTreeBoxes, FillLookupCombos and leaveContactEditing all use widgets that
    // buildUi creates.
    buildUi();
    setTreeBoxes(Edit3, Edit60, Edit63, Edit25);
    FillLookupCombos(ComboBox60, ComboBox61);
    // Starts the contact tab outside editing: boxes read-only, save and cancel disabled, grid
    // enabled.
    leaveContactEditing();
}

void PartnerEditDialog::buildUi()
{
    auto edit = [this](const char *name, bool readOnly = false) { return NewFilteredEdit(this, name, readOnly); };
    auto combo = [this](const char *name, const QStringList &offers) { return NewFilteredCombo(this, name, offers); };
    auto chooser = [this](const char *name) { return NewChooserButton(this, name, 24); };
    auto date = [this](const char *name) { return newWatchedDate(name); };
    auto withButton = [](QWidget *field, QPushButton *button) {
        auto *row = new QHBoxLayout;
        row->setSpacing(1);
        row->addWidget(field, 1);
        row->addWidget(button);
        return row;
    };
    auto red = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setStyleSheet(QStringLiteral("color: red;"));
        return l;
    };

    Label50 = red(QStringLiteral("往来单位编号"));
    Label50->setObjectName(QStringLiteral("Label50"));
    newLeadingBoxes();
    DateTimePicker1 = date("DateTimePicker1");
    ComboBox51 = combo("ComboBox51", OwnershipOffers());
    ComboBox50 = combo("ComboBox50", SizeOffers());
    Edit56 = edit("Edit56");
    Edit57 = edit("Edit57");
    DateTimePicker20 = date("DateTimePicker20");
    Edit60 = edit("Edit60", true);
    SpeedButton4 = chooser("SpeedButton4");
    Edit63 = edit("Edit63", true);
    SpeedButton3 = chooser("SpeedButton3");
    ComboBox61 = combo("ComboBox61", {});
    ComboBox63 = combo("ComboBox63", TradeStatusOffers());
    DateTimePicker22 = date("DateTimePicker22");
    ComboBox60 = combo("ComboBox60", {});
    Edit68 = edit("Edit68");
    // Only the edit dialog has the "停用" box; in the add dialog CheckBox1 stays null, which the
    // layout code further down tests.
    if (m_editDialog) {
        CheckBox1 = new QCheckBox(QStringLiteral("停用"), this);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        // Watched so that Enter on the box falls through eventFilter to the partner save.
        CheckBox1->installEventFilter(this);
    }
    DateTimePicker24 = date("DateTimePicker24");
    Edit61 = edit("Edit61");
    Edit62 = edit("Edit62", true);
    SpeedButton7 = chooser("SpeedButton7");
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5", true);
    SpeedButton16 = chooser("SpeedButton16");
    Edit64 = edit("Edit64");
    Edit65 = edit("Edit65", true);
    SpeedButton13 = chooser("SpeedButton13");
    Edit66 = edit("Edit66");
    Edit67 = edit("Edit67", true);
    SpeedButton14 = chooser("SpeedButton14");
    Edit25 = edit("Edit25", true);
    SpeedButton17 = chooser("SpeedButton17");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(48);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setMaximumHeight(48);

    LimitToColumns(QStringLiteral("sp_wldwb"),
                   {{Edit50, "wldwbh"}, {Edit51, "wldwmc"}, {Edit3, "flmc"}, {Edit52, "dz"}, {Edit53, "dh"},
                    {Edit54, "cz"}, {Edit55, "yb"}, {ComboBox51, "qyxz"}, {ComboBox50, "qygm"},
                    {Edit60, "dqmc"}, {Edit63, "hymc"}, {ComboBox61, "wldwly"}, {ComboBox63, "jyzt"},
                    {ComboBox60, "jzfs"}, {Edit61, "zrbh"}, {Edit62, "zrxm"}, {Edit4, "kfybh"}, {Edit5, "kfyxm"},
                    {Edit64, "gdybh"}, {Edit65, "gdyxm"}, {Edit66, "ywybh"}, {Edit67, "ywyxm"}, {Edit25, "bmmc"},
                    {Memo1, "jycp"}, {Memo2, "bz"}});

    // The partner's boxes, three label-field pairs a row, in tab order.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int cell = 0;
    // The running cell number gives the grid position; cell 4 goes to row 4/3 = 1, label in column
    // (4%3)*2 = 2 and field in column 3. Layouts and widgets are told apart at compile time.
    auto place = [&](QWidget *label, auto *field) {
        const int row = cell / 3, col = (cell % 3) * 2;
        grid->addWidget(label, row, col);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(field)>>)
            grid->addLayout(field, row, col + 1);
        else
            grid->addWidget(field, row, col + 1);
        ++cell;
    };
    auto label = [this](const QString &text) { return new QLabel(text, this); };
    auto suffixed = [this](QLineEdit *field, const QString &unit) {
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(new QLabel(unit, this));
        return row;
    };
    place(Label50, Edit50);
    place(red(QStringLiteral("往来单位名称")), Edit51);
    place(label(QStringLiteral("分类名称")), withButton(Edit3, SpeedButton15));
    place(label(QStringLiteral("地址")), Edit52);
    place(label(QStringLiteral("电话")), Edit53);
    place(label(QStringLiteral("传真")), Edit54);
    place(label(QStringLiteral("邮编")), Edit55);
    place(label(QStringLiteral("注册日期")), DateTimePicker1);
    place(label(QStringLiteral("企业性质")), ComboBox51);
    place(label(QStringLiteral("企业规模")), ComboBox50);
    place(label(QStringLiteral("大概人数")), suffixed(Edit56, QStringLiteral("人")));
    place(label(QStringLiteral("注册资金")), suffixed(Edit57, QStringLiteral("万")));
    place(label(QStringLiteral("开发日期")), DateTimePicker20);
    place(label(QStringLiteral("所在地区")), withButton(Edit60, SpeedButton4));
    place(label(QStringLiteral("所属行业")), withButton(Edit63, SpeedButton3));
    place(label(QStringLiteral("往来单位来源")), ComboBox61);
    place(label(QStringLiteral("交易状态")), ComboBox63);
    place(label(QStringLiteral("成交日期")), DateTimePicker22);
    place(label(QStringLiteral("结帐方式")), ComboBox60);
    place(label(QStringLiteral("税率(%)")), Edit68);
    // In the edit dialog the "停用" box sits beside the end date on one row.
    if (CheckBox1) {
        auto *endRow = new QHBoxLayout;
        endRow->addWidget(DateTimePicker24, 1);
        endRow->addWidget(CheckBox1);
        place(label(QStringLiteral("终止日期")), endRow);
    } else {
        place(label(QStringLiteral("终止日期")), DateTimePicker24);
    }

    auto *staffBox = new QGroupBox(QStringLiteral("业绩分配"), this);
    staffBox->setObjectName(QStringLiteral("GroupBox1"));
    auto *staff = new QGridLayout(staffBox);
    staff->setVerticalSpacing(3);
    const struct {
        const char *code;
        const char *name;
        QLineEdit *codeBox;
        QPushButton *button;
        QLineEdit *nameBox;
    } roles[] = {{"主任编号", "主任姓名", Edit61, SpeedButton7, Edit62},
                 {"开发员编号", "开发员姓名", Edit4, SpeedButton16, Edit5},
                 {"跟单员编号", "跟单员姓名", Edit64, SpeedButton13, Edit65},
                 {"业务员编号", "业务员姓名", Edit66, SpeedButton14, Edit67}};
    // Roles fill two per row: r = 3 goes to row 1, columns 4 to 7; the department follows on row
    // 2.
    int r = 0;
    for (const auto &role : roles) {
        staff->addWidget(new QLabel(QString::fromUtf8(role.code), staffBox), r / 2, (r % 2) * 4);
        staff->addLayout(withButton(role.codeBox, role.button), r / 2, (r % 2) * 4 + 1);
        staff->addWidget(new QLabel(QString::fromUtf8(role.name), staffBox), r / 2, (r % 2) * 4 + 2);
        staff->addWidget(role.nameBox, r / 2, (r % 2) * 4 + 3);
        ++r;
    }
    staff->addWidget(new QLabel(QStringLiteral("所属部门"), staffBox), 2, 0);
    staff->addLayout(withButton(Edit25, SpeedButton17), 2, 1);

    // The two memos side by side: one above the other, the dialog was
    // taller than a 1366×768 screen leaves a window under its title bar and
    // the taskbar.
    auto *memos = new QHBoxLayout;
    memos->addWidget(label(QStringLiteral("经营产品")));
    memos->addWidget(Memo1, 1);
    memos->addWidget(label(QStringLiteral("备注")));
    memos->addWidget(Memo2, 1);

    // Contacts.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *page = new QWidget(PageControl1);
    auto contactButton = [page](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromUtf8(caption), page);
        b->setObjectName(QString::fromLatin1(name));
        // None of the contact buttons becomes the dialog's default button when focused.
        b->setAutoDefault(false);
        return b;
    };
    SpeedButton8 = contactButton("SpeedButton8", "添加&N");
    SpeedButton9 = contactButton("SpeedButton9", "修改&E");
    SpeedButton10 = contactButton("SpeedButton10", "删除&D");
    SpeedButton11 = contactButton("SpeedButton11", "保存&S");
    SpeedButton12 = contactButton("SpeedButton12", "取消&C");
    auto contactEdit = [this, page](const char *name) {
        auto *e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(name));
        // Watched so that Enter in a contact box saves the contact.
        e->installEventFilter(this);
        return e;
    };
    DBEdit1 = contactEdit("DBEdit1");
    DBEdit2 = contactEdit("DBEdit2");
    DBEdit3 = contactEdit("DBEdit3");
    DBEdit4 = contactEdit("DBEdit4");
    DBComboBox1 = new QComboBox(page);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setEditable(true);
    DBComboBox1->setInsertPolicy(QComboBox::NoInsert);
    DBComboBox1->addItems(GenderOffers());
    DBComboBox1->installEventFilter(this);
    // An editable combo's keys reach its line edit, so both are watched.
    DBComboBox1->lineEdit()->installEventFilter(this);
    DBMemo1 = new QPlainTextEdit(page);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setMaximumHeight(44);
    // The add dialog's rows hold 50 bytes a field and 400 for the remark; the
    // edit dialog's copy has the table's widths.
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        LimitLineEdit(e, m_editDialog ? 100 : 50, !m_editDialog);
    LimitMemo(DBMemo1, m_editDialog ? 250 : 400, !m_editDialog);

    // Owned by the dialog; the add dialog gives it its fields in its constructor.
    ClientDataSet1 = new DataSet(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));
    DBGridEh2 = new DBGridEh(page);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setDataSource(ClientDataSet1);
    DBGridEh2->setColumns(ContactColumns());
    DBGridEh2->setMinimumWidth(380);
    // While a contact is being edited the boxes hold what was typed, so a row change or reset
    // redraws them only outside editing; otherwise the typing would be lost.
    connect(ClientDataSet1, &DataSet::currentChanged, this, [this] { if (!contactEditing()) showContact(); });
    connect(ClientDataSet1, &DataSet::reset, this, [this] { if (!contactEditing()) showContact(); });

    auto *contactButtons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12})
        contactButtons->addWidget(b);
    contactButtons->addStretch();
    auto *contactFields = new QGridLayout;
    contactFields->setVerticalSpacing(3);
    contactFields->addWidget(red(QStringLiteral("姓名")), 0, 0);
    contactFields->addWidget(DBEdit1, 0, 1);
    contactFields->addWidget(new QLabel(QStringLiteral("联系电话"), page), 1, 0);
    contactFields->addWidget(DBEdit2, 1, 1);
    contactFields->addWidget(new QLabel(QStringLiteral("部门"), page), 2, 0);
    contactFields->addWidget(DBEdit3, 2, 1);
    contactFields->addWidget(new QLabel(QStringLiteral("职位"), page), 3, 0);
    contactFields->addWidget(DBEdit4, 3, 1);
    contactFields->addWidget(new QLabel(QStringLiteral("性别"), page), 4, 0);
    contactFields->addWidget(DBComboBox1, 4, 1);
    contactFields->addWidget(new QLabel(QStringLiteral("備注"), page), 5, 0);
    contactFields->addWidget(DBMemo1, 5, 1);
    auto *contactBody = new QHBoxLayout;
    contactBody->addLayout(contactFields);
    contactBody->addWidget(DBGridEh2, 1);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(contactButtons);
    pageLayout->addLayout(contactBody);
    PageControl1->addTab(page, QStringLiteral("联系人"));

    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(staffBox);
    main->addLayout(memos);
    main->addWidget(PageControl1);
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));
    // The dialog takes its layout's size hint and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // The look-up list filters the name box's keys before the dialog does.
    m_lookup = new NameLookup(Edit51, QStringLiteral("sp_wldwb"), QStringLiteral("wldwmc"));
    m_lookup->setObjectName(QStringLiteral("DBGridEh1"));

    connect(SpeedButton1, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton2Click);
    connect(SpeedButton15, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton15Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton4Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton3Click);
    connect(SpeedButton17, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton17Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton7Click);
    connect(SpeedButton16, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton16Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton13Click);
    connect(SpeedButton14, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton14Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton8Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton10Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton11Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &PartnerEditDialog::SpeedButton12Click);
}

void PartnerEditDialog::SpeedButton2Click()
{
    close();
}

// ---------------------------------------------------------------- pickers

void PartnerEditDialog::pickStaff(QLineEdit *code, QLineEdit *name)
{
    // A cancelled pick leaves both boxes as they were.
    if (const auto person = PersonPicker.pick()) {
        code->setText(person->PersonCode);
        name->setText(person->PersonName);
    }
}

void PartnerEditDialog::SpeedButton7Click()
{
    pickStaff(Edit61, Edit62);
}

void PartnerEditDialog::SpeedButton16Click()
{
    pickStaff(Edit4, Edit5);
}

void PartnerEditDialog::SpeedButton13Click()
{
    pickStaff(Edit64, Edit65);
}

void PartnerEditDialog::SpeedButton14Click()
{
    pickStaff(Edit66, Edit67);
}

void PartnerEditDialog::lookUpStaffName(QLineEdit *code, QLineEdit *name)
{
    // Leaving a code box only fills the name; deactivated staff included.
    if (code->text().isEmpty()) {
        name->clear();
        return;
    }
    // No matching row clears the name; the deactivated flag is checked only at save, by
    // checkStaff.
    QSqlQuery q = Db::Exec(QStringLiteral("select ryxm from sp_ryb where rybh = ? limit 1"), {code->text()});
    name->setText(q.next() ? q.value(0).toString() : QString());
}

void PartnerEditDialog::Edit61Exit()
{
    lookUpStaffName(Edit61, Edit62);
}

void PartnerEditDialog::Edit4Exit()
{
    lookUpStaffName(Edit4, Edit5);
}

void PartnerEditDialog::Edit64Exit()
{
    lookUpStaffName(Edit64, Edit65);
}

void PartnerEditDialog::Edit66Exit()
{
    lookUpStaffName(Edit66, Edit67);
}

// ---------------------------------------------------------------- checks

bool PartnerEditDialog::checkStaff(const PartnerStaffRole &role, QLineEdit *code, QLineEdit *name)
{
    // An empty code passes and clears its name box.
    if (code->text().isEmpty()) {
        name->clear();
        return true;
    }
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select ryxm, ryty from sp_ryb where rybh = ? limit 1"), {code->text()}, &ok);
    // A failed statement is reported with the save-failure message.
    if (!ok) {
        Msg::Info(PartnerMsg::SaveFailed);
        return false;
    }
    if (!q.next()) {
        Msg::Info(role.missing);
        code->setFocus();
        return false;
    }
    // A deactivated person is refused; otherwise the name is refreshed from the table so the saved
    // name always matches the code.
    if (q.value(1).toString() == QLatin1String("Y")) {
        Msg::Info(role.deactivated);
        code->setFocus();
        return false;
    }
    name->setText(q.value(0).toString());
    return true;
}

// Checks run in the order of the form and stop at the first failure, which shows its message and
// focuses the box. checkCode is false when the code is drawn automatically at save.
bool PartnerEditDialog::validate(bool checkCode)
{
    auto refuse = [](const QString &message, QWidget *focus) {
        Msg::Info(message);
        if (focus)
            focus->setFocus();
        return false;
    };
    bool ok = true;
    // A tree reference: an empty box passes, otherwise its code must exist.
    auto treeGone = [&ok](QLineEdit *box, const char *sql, const QString &code) {
        return !box->text().isEmpty() && !Found(QString::fromLatin1(sql), code, &ok);
    };
    // A number box: empty passes; else a number, not negative. True (and the
    // message shown) when refused.
    auto badNumber = [&](QLineEdit *box, const QString &notNumber, const QString &negative) {
        double v = 0;
        if (box->text().isEmpty())
            return false;
        if (!ParseDecimal(box->text(), &v)) {
            refuse(notNumber, box);
            return true;
        }
        if (v < 0) {
            refuse(negative, box);
            return true;
        }
        return false;
    };

    // A contact left unsaved blocks the whole partner save.
    if (contactEditing())
        return refuse(PartnerMsg::ContactNotSaved, nullptr);
    if (checkCode) {
        if (Edit50->text().isEmpty())
            return refuse(PartnerMsg::CodeEmpty, Edit50);
        // A typed code must not be in use yet.
        if (Found(QStringLiteral("select 1 from sp_wldwb where wldwbh = ? limit 1"), Edit50->text(), &ok))
            return refuse(PartnerMsg::CodeTaken, Edit50);
        // Found returned false because the statement failed.
        if (!ok)
            return refuse(PartnerMsg::SaveFailed, Edit50);
    }
    if (Edit51->text().isEmpty())
        return refuse(PartnerMsg::NameEmpty, Edit51);
    if (treeGone(Edit3, "select 1 from sp_wldwflb where flbh = ? limit 1", ChosenCategoryCode))
        return refuse(ok ? PartnerMsg::NoCategory : PartnerMsg::SaveFailed, Edit3);
    if (badNumber(Edit56, PartnerMsg::HeadcountNotNumber, PartnerMsg::HeadcountNegative))
        return false;
    if (badNumber(Edit57, PartnerMsg::CapitalNotNumber, PartnerMsg::CapitalNegative))
        return false;
    if (treeGone(Edit60, "select 1 from sp_dqb where dqbh = ? limit 1", ChosenRegionCode))
        return refuse(ok ? PartnerMsg::NoRegion : PartnerMsg::SaveFailed, Edit60);
    if (treeGone(Edit63, "select 1 from sp_hyb where hybh = ? limit 1", ChosenIndustryCode))
        return refuse(ok ? PartnerMsg::NoIndustry : PartnerMsg::SaveFailed, Edit63);
    // Source and settlement may be empty, but typed text must be one of the combo's items.
    if (!ComboBox61->currentText().isEmpty() && !ComboOffers(ComboBox61, ComboBox61->currentText()))
        return refuse(PartnerMsg::SourceNotOffered, ComboBox61);
    if (!ComboBox60->currentText().isEmpty() && !ComboOffers(ComboBox60, ComboBox60->currentText()))
        return refuse(PartnerMsg::SettlementNotOffered, ComboBox60);
    if (badNumber(Edit68, PartnerMsg::TaxNotNumber, PartnerMsg::TaxNegative))
        return false;
    // badNumber has already refused text that is not a number or is negative, so only the upper
    // bound is left; "1000" passes and "1000.5" is refused.
    double tax = 0;
    if (!Edit68->text().isEmpty() && ParseDecimal(Edit68->text(), &tax) && tax > 1000)
        return refuse(PartnerMsg::TaxTooHigh, Edit68);
    // Roles are paired with boxes by index (主任, 开发员, 跟单员, 业务员), and the first role that fails
    // stops the rest.
    const QVector<PartnerStaffRole> &roles = PartnerStaffRoles();
    if (!checkStaff(roles.at(0), Edit61, Edit62) || !checkStaff(roles.at(1), Edit4, Edit5)
        || !checkStaff(roles.at(2), Edit64, Edit65) || !checkStaff(roles.at(3), Edit66, Edit67))
        return false;
    if (treeGone(Edit25, "select 1 from sp_bmb where bmbh = ? limit 1", ChosenDepartmentCode))
        return refuse(ok ? PartnerMsg::NoDepartment : PartnerMsg::SaveFailed, Edit25);
    return true;
}

// ---------------------------------------------------------------- saving

void PartnerEditDialog::commitDates()
{
    // Runs before the save so writePartnerRow reads each date after its box's commitTyping.
    for (TickDateEdit *d : {DateTimePicker1, DateTimePicker20, DateTimePicker22, DateTimePicker24})
        d->commitTyping();
}

void PartnerEditDialog::writePartnerRow(QVariantMap &row, const QString &code, bool deactivated) const
{
    auto text = [&row](const char *field, const QString &value) {
        row.insert(QString::fromLatin1(field), StoredText(value));
    };
    // Empty or unparsable text is stored as null; "12.5" is stored as 12.5.
    auto number = [&row](const char *field, const QString &typed) {
        double v = 0;
        row.insert(QString::fromLatin1(field), typed.isEmpty() || !ParseDecimal(typed, &v) ? QVariant() : QVariant(v));
    };
    // A reference is stored only with its name box: an emptied box empties both.
    auto tree = [&](const char *codeField, const char *nameField, const QString &chosen, QLineEdit *box) {
        // For example, emptying Edit60 while ChosenRegionCode still holds an earlier code stores
        // both dqbh and dqmc empty.
        text(codeField, box->text().isEmpty() ? QString() : chosen);
        text(nameField, box->text());
    };
    text("wldwbh", code);
    text("wldwmc", Edit51->text());
    tree("flbh", "flmc", ChosenCategoryCode, Edit3);
    text("dz", Edit52->text());
    text("dh", Edit53->text());
    text("cz", Edit54->text());
    text("yb", Edit55->text());
    row.insert(QStringLiteral("zcrq"), DateTimePicker1->value());
    text("qyxz", ComboBox51->currentText());
    text("qygm", ComboBox50->currentText());
    number("dgrs", Edit56->text());
    number("zczj", Edit57->text());
    row.insert(QStringLiteral("kfrq"), DateTimePicker20->value());
    tree("dqbh", "dqmc", ChosenRegionCode, Edit60);
    tree("hybh", "hymc", ChosenIndustryCode, Edit63);
    text("wldwly", ComboBox61->currentText());
    text("jyzt", ComboBox63->currentText());
    row.insert(QStringLiteral("cjrq"), DateTimePicker22->value());
    text("jzfs", ComboBox60->currentText());
    number("hsl", Edit68->text());
    row.insert(QStringLiteral("zzrq"), DateTimePicker24->value());
    text("zrbh", Edit61->text());
    text("zrxm", Edit62->text());
    text("kfybh", Edit4->text());
    text("kfyxm", Edit5->text());
    text("gdybh", Edit64->text());
    text("gdyxm", Edit65->text());
    text("ywybh", Edit66->text());
    text("ywyxm", Edit67->text());
    tree("bmbh", "bmmc", ChosenDepartmentCode, Edit25);
    text("jycp", Memo1->toPlainText());
    text("bz", Memo2->toPlainText());
    // The add dialog always passes false, so a new partner is stored with "N".
    text("ty", deactivated ? QStringLiteral("Y") : QStringLiteral("N"));
}

void PartnerEditDialog::clearPartnerBoxes()
{
    for (QLineEdit *e : {Edit50, Edit51, Edit3, Edit52, Edit53, Edit54, Edit55, Edit56, Edit57, Edit60, Edit63,
                         Edit68, Edit61, Edit62, Edit4, Edit5, Edit64, Edit65, Edit66, Edit67, Edit25})
        e->clear();
    for (QComboBox *c : {ComboBox51, ComboBox50, ComboBox61, ComboBox63, ComboBox60})
        ClearCombo(c);
    Memo1->clear();
    Memo2->clear();
    // The chosen codes are cleared with their boxes, so no earlier code survives into the next
    // partner.
    clearChosenCodes();
    for (TickDateEdit *d : {DateTimePicker1, DateTimePicker20, DateTimePicker22, DateTimePicker24})
        d->reset();
}

void PartnerEditDialog::focusFirstBox()
{
    // With automatic numbering the code is drawn at save, so typing starts at the name.
    if (AutoNumberingOn())
        Edit51->setFocus();
    else
        Edit50->setFocus();
}

// ---------------------------------------------------------------- contacts

bool PartnerEditDialog::contactEditing() const
{
    // The enabled state of the contact save button is the only flag for contact editing; enter and
    // leave toggle it.
    return SpeedButton11->isEnabled();
}

void PartnerEditDialog::enterContactEditing()
{
    for (QPushButton *b : {SpeedButton8, SpeedButton9, SpeedButton10})
        b->setEnabled(false);
    for (QPushButton *b : {SpeedButton11, SpeedButton12})
        b->setEnabled(true);
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        e->setReadOnly(false);
    DBComboBox1->setEnabled(true);
    DBMemo1->setReadOnly(false);
    // The grid is disabled while editing, so the current contact cannot change in the middle of an
    // edit.
    DBGridEh2->setEnabled(false);
    DBEdit1->setFocus();
}

void PartnerEditDialog::leaveContactEditing()
{
    for (QPushButton *b : {SpeedButton8, SpeedButton9, SpeedButton10})
        b->setEnabled(true);
    for (QPushButton *b : {SpeedButton11, SpeedButton12})
        b->setEnabled(false);
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        e->setReadOnly(true);
    DBComboBox1->setEnabled(false);
    DBMemo1->setReadOnly(true);
    DBGridEh2->setEnabled(true);
    // Redraws the boxes from the current row, which holds the posted or the cancelled values.
    showContact();
}

void PartnerEditDialog::showContact()
{
    DataSet *ds = ClientDataSet1;
    DBEdit1->setText(ds->text(QStringLiteral("xm")));
    DBEdit2->setText(ds->text(QStringLiteral("lxdh")));
    DBEdit3->setText(ds->text(QStringLiteral("bm")));
    DBEdit4->setText(ds->text(QStringLiteral("zw")));
    DBComboBox1->setEditText(ds->text(QStringLiteral("xb")));
    DBMemo1->setPlainText(ds->text(QStringLiteral("bz")));
}

void PartnerEditDialog::writeContactFields()
{
    DataSet *ds = ClientDataSet1;
    ds->setValue(QStringLiteral("xm"), StoredText(DBEdit1->text()));
    ds->setValue(QStringLiteral("bm"), StoredText(DBEdit3->text()));
    ds->setValue(QStringLiteral("lxdh"), StoredText(DBEdit2->text()));
    ds->setValue(QStringLiteral("zw"), StoredText(DBEdit4->text()));
    ds->setValue(QStringLiteral("xb"), StoredText(DBComboBox1->currentText()));
    ds->setValue(QStringLiteral("bz"), StoredText(DBMemo1->toPlainText()));
}

void PartnerEditDialog::SpeedButton8Click()
{
    // Editing starts before the append, so the currentChanged it fires does not redraw; the
    // explicit showContact then shows the new, empty row.
    enterContactEditing();
    ClientDataSet1->append();
    showContact();
}

void PartnerEditDialog::SpeedButton9Click()
{
    if (ClientDataSet1->isEmpty()) {
        Msg::Info(PartnerMsg::NothingToEdit);
        return;
    }
    ClientDataSet1->edit();
    enterContactEditing();
    showContact();
}

void PartnerEditDialog::SpeedButton10Click()
{
    if (ClientDataSet1->isEmpty()) {
        Msg::Info(PartnerMsg::NothingToDelete);
        return;
    }
    if (Msg::Ask(PartnerMsg::AskDelete))
        ClientDataSet1->remove(); // the edit dialog logs it for "确定&Y"
}

void PartnerEditDialog::SpeedButton11Click()
{
    // Enter in a read-only contact box also calls this, and outside editing it does nothing.
    if (!contactEditing())
        return;
    const QString name = DBEdit1->text();
    if (name.isEmpty()) {
        Msg::Info(PartnerMsg::ContactNameEmpty);
        DBEdit1->setFocus();
        return;
    }
    if (ContactNameHasBrackets(name)) {
        Msg::Info(PartnerMsg::ContactNameBrackets);
        DBEdit1->setFocus();
        return;
    }
    const QString gender = DBComboBox1->currentText();
    if (!gender.isEmpty() && !GenderOffers().contains(gender)) {
        Msg::Info(PartnerMsg::GenderNotOffered);
        DBComboBox1->setFocus();
        return;
    }
    writeContactFields();
    // Only the edit dialog's contact rows carry the partner code; the add dialog attaches the code
    // when inserting.
    if (m_editDialog)
        ClientDataSet1->setValue(QStringLiteral("wldwbh"), StoredText(Edit50->text()));
    ClientDataSet1->post();
    leaveContactEditing();
}

void PartnerEditDialog::SpeedButton12Click()
{
    // Drops the appended or edited row before the boxes are redrawn.
    ClientDataSet1->cancel();
    leaveContactEditing();
}

// ---------------------------------------------------------------- keys

bool PartnerEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A staff code box losing focus fills its name; the event is not consumed and goes on to the
    // checks below.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit61)
            Edit61Exit();
        else if (watched == Edit4)
            Edit4Exit();
        else if (watched == Edit64)
            Edit64Exit();
        else if (watched == Edit66)
            Edit66Exit();
    }
    if (!IsEnterKey(event))
        return QDialog::eventFilter(watched, event);

    // Enter in a contact field saves the contact being edited.
    for (QObject *o : {static_cast<QObject *>(DBEdit1), static_cast<QObject *>(DBEdit2),
                       static_cast<QObject *>(DBEdit3), static_cast<QObject *>(DBEdit4)})
        if (watched == o) {
            SpeedButton11Click();
            return true;
        }
    if (watched == DBComboBox1 || watched == DBComboBox1->lineEdit()) {
        // While the drop-down list is open, Enter picks an item instead of saving.
        if (DBComboBox1->view()->isVisible())
            return QDialog::eventFilter(watched, event);
        SpeedButton11Click();
        return true;
    }
    // In a combo, Enter confirms only while its list is closed.
    for (QComboBox *c : {ComboBox51, ComboBox50, ComboBox61, ComboBox63, ComboBox60})
        if (ComboListTakesEnter(watched, c))
            return QDialog::eventFilter(watched, event);
    if (watched == Edit51 && m_lookup && m_lookup->isShown())
        return QDialog::eventFilter(watched, event); // the look-up list takes it
    // Enter anywhere else saves the partner.
    SpeedButton1Click();
    return true;
}

// ---------------------------------------------------------------- add

Tsp_wldwadd_frm::Tsp_wldwadd_frm(DataSet *partners, QWidget *parent)
    : Tsp_wldwadd_frm(QStringLiteral("sp_wldwadd_frm"), partners, parent)
{
}

Tsp_wldwadd_frm::Tsp_wldwadd_frm(const QString &formName, DataSet *partners, QWidget *parent)
    : PartnerEditDialog(formName, QStringLiteral("添加往来单位信息"), false, partners, parent)
{
    // The contacts being added, in the order they are added.
    const DataSet::FieldKind text = DataSet::FieldKind::Text;
    // Widths match the add dialog's box limits: 50 for each field, 400 for the remark.
    ClientDataSet1->setFields({{QStringLiteral("xm"), text, 50},
                               {QStringLiteral("bm"), text, 50},
                               {QStringLiteral("lxdh"), text, 50},
                               {QStringLiteral("zw"), text, 50},
                               {QStringLiteral("xb"), text, 50},
                               {QStringLiteral("bz"), text, 400}});
    ClientDataSet1->createDataSet();
}

void Tsp_wldwadd_frm::FormShow()
{
    // Only the chosen codes and dates are reset at each showing; ShowCodeNumbering sets up the
    // code label and box for the numbering mode.
    clearChosenCodes();
    for (TickDateEdit *d : {DateTimePicker1, DateTimePicker20, DateTimePicker22, DateTimePicker24})
        d->reset();
    ShowCodeNumbering(Label50, Edit50, AutoNumberingOn(), QStringLiteral("color: red;"));
    focusFirstBox();
}

void Tsp_wldwadd_frm::clearForNext()
{
    clearPartnerBoxes();
    // Drops the contacts already saved with the previous partner; showContact then clears their
    // boxes.
    ClientDataSet1->emptyDataSet();
    showContact();
    focusFirstBox();
}

void Tsp_wldwadd_frm::SpeedButton1Click()
{
    const bool automatic = AutoNumberingOn();
    // With automatic numbering the code box is not checked, because the code is drawn during the
    // save.
    if (!validate(!automatic))
        return;
    commitDates();

    // Both lambdas capture the code by reference, so the drawn code replaces it before the contact
    // inserts use it.
    QString code = Edit50->text();
    const auto prepare = [&]() -> QString {
        if (automatic) {
            const QString failure = DrawCodeInto(PartnerSeries, Edit50, &code, PartnerMsg::SaveFailed);
            if (!failure.isEmpty())
                return failure;
        }
        // The contacts in the order they were added, then the partner row.
        DataSet *contacts = ClientDataSet1;
        for (int r = 0; r < contacts->recordCount(); ++r) {
            // The partner code comes first, then the six fields in the order of the insert's
            // columns.
            QVariantList values{code};
            for (const char *f : {"xm", "bm", "lxdh", "zw", "xb", "bz"})
                values << StoredText(contacts->valueAt(r, QString::fromLatin1(f)).toString());
            // Each insert must affect exactly one row; any other count ends the save with
            // SaveFailed.
            if (Db::Change(QStringLiteral("insert into sp_wldw_lxrb (wldwbh, xm, bm, lxdh, zw, xb, bz) "
                                          "values (?, ?, ?, ?, ?, ?, ?)"),
                           values)
                != 1)
                return PartnerMsg::SaveFailed;
        }
        return QString();
    };
    if (!SaveHostRow(host(), HostRow::Append, PartnerMsg::SaveFailed, prepare, [&](QVariantMap &row) { writePartnerRow(row, code, false); }))
        return;
    // Yes clears the form and keeps the dialog open for the next partner; no closes it as
    // accepted.
    if (Msg::Ask(PartnerMsg::AddMore))
        clearForNext();
    else
        accept();
}

// The picker's twin: the same add dialog under its own form name, on the partner query it is
// given.
Tsp_wldwselectadd_frm::Tsp_wldwselectadd_frm(DataSet *partners, QWidget *parent)
    : Tsp_wldwadd_frm(QStringLiteral("sp_wldwselectadd_frm"), partners, parent)
{
}
