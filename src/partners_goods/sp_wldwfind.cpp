/*
 * Partner search dialog: buildUi lays out the criteria boxes in a two-column grid and wires the
 * buttons, and FormShow resets them before each showing. SpeedButton1Click calls buildSearch,
 * which first refuses bad number boxes and then turns every criterion into conditions on a
 * SearchConditions. It then reopens the opener's DataSet through ReopenHost with the resulting
 * statement and bound values. The tree boxes Edit3, Edit60, Edit61 and Edit25 are read-only; their
 * search uses the hidden Chosen*Code values kept by PartnerTreeDialog, which the tree pickers
 * fill. Enter anywhere runs the search unless an open combo list needs it.
 */
#include "partners_goods/sp_wldwfind.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/dialogs/ColumnWidths.h"
#include "common/DateFormats.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ryselect.h"

Tsp_wldwfind_frm::Tsp_wldwfind_frm(DataSet *partners, QWidget *parent)
    : Tsp_wldwfind_frm(QStringLiteral("sp_wldwfind_frm"), partners, parent)
{
}

// The object name is taken as a parameter so that the picker's twin can use this constructor with
// its own name. buildUi must run first, because setTreeBoxes and FillLookupCombos dereference
// boxes that are still null until it has made them.
Tsp_wldwfind_frm::Tsp_wldwfind_frm(const QString &formName, DataSet *partners, QWidget *parent)
    : PartnerTreeDialog(parent), m_host(partners)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询往来单位信息"));
    buildUi();
    setTreeBoxes(Edit3, Edit60, Edit61, Edit25);
    FillLookupCombos(ComboBox52, ComboBox53);
}

void Tsp_wldwfind_frm::buildUi()
{
    auto edit = [this](const char *name, bool readOnly = false) { return NewFilteredEdit(this, name, readOnly); };
    auto combo = [this](const char *name, const QStringList &offers) { return NewFilteredCombo(this, name, offers); };
    auto chooser = [this](const char *name) { return NewChooserButton(this, name, 24); };
    auto date = [this](const char *name) { return newWatchedDate(name); };

    // Edit50 .. Edit55, Edit3 and SpeedButton15 are used below but not created here, so this call
    // comes before the grid and LimitToColumns touch them.
    newLeadingBoxes();
    ComboBox51 = combo("ComboBox51", OwnershipOffers());
    ComboBox50 = combo("ComboBox50", SizeOffers());
    Edit56 = edit("Edit56");
    Edit57 = edit("Edit57");
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    // Read-only because only the region picker fills it; the search goes by ChosenRegionCode, not
    // by this text.
    Edit60 = edit("Edit60", true);
    SpeedButton4 = chooser("SpeedButton4");
    Edit61 = edit("Edit61", true);
    SpeedButton3 = chooser("SpeedButton3");
    // Starts with no offers; the constructor fills it and ComboBox52 through FillLookupCombos once
    // buildUi returns.
    ComboBox53 = combo("ComboBox53", {});
    ComboBox55 = combo("ComboBox55", TradeStatusOffers());
    ComboBox52 = combo("ComboBox52", {});
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit80 = edit("Edit80");
    Edit81 = edit("Edit81");
    ComboBox56 = combo("ComboBox56", {QStringLiteral("Y"), QStringLiteral("N")});
    Edit78 = edit("Edit78");
    SpeedButton7 = chooser("SpeedButton7");
    Edit79 = edit("Edit79");
    Edit75 = edit("Edit75");
    SpeedButton16 = chooser("SpeedButton16");
    Edit76 = edit("Edit76");
    Edit64 = edit("Edit64");
    SpeedButton13 = chooser("SpeedButton13");
    Edit65 = edit("Edit65");
    Edit66 = edit("Edit66");
    SpeedButton14 = chooser("SpeedButton14");
    Edit67 = edit("Edit67");
    Edit25 = edit("Edit25", true);
    SpeedButton17 = chooser("SpeedButton17");
    // Pairs each text box and combo with its sp_wldwb column. The number range boxes and the date
    // boxes are left out of this list.
    LimitToColumns(QStringLiteral("sp_wldwb"),
                   {{Edit50, "wldwbh"}, {Edit51, "wldwmc"}, {Edit3, "flmc"}, {Edit52, "dz"}, {Edit53, "dh"},
                    {Edit54, "cz"}, {Edit55, "yb"}, {ComboBox51, "qyxz"}, {ComboBox50, "qygm"}, {Edit60, "dqmc"},
                    {Edit61, "hymc"}, {ComboBox53, "wldwly"}, {ComboBox55, "jyzt"}, {ComboBox52, "jzfs"},
                    {Edit80, "jycp"}, {Edit81, "bz"}, {Edit78, "zrbh"}, {Edit79, "zrxm"}, {Edit75, "kfybh"},
                    {Edit76, "kfyxm"}, {Edit64, "gdybh"}, {Edit65, "gdyxm"}, {Edit66, "ywybh"}, {Edit67, "ywyxm"},
                    {Edit25, "bmmc"}});
    DateTimePicker7 = date("DateTimePicker7");
    DateTimePicker8 = date("DateTimePicker8");
    DateTimePicker9 = date("DateTimePicker9");
    DateTimePicker10 = date("DateTimePicker10");
    DateTimePicker11 = date("DateTimePicker11");
    DateTimePicker12 = date("DateTimePicker12");
    DateTimePicker13 = date("DateTimePicker13");
    DateTimePicker14 = date("DateTimePicker14");

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    int cell = 0;
    // Labels get stretch 0 and fields stretch 1. In a range such as "到", the two boxes therefore
    // share the width and the captions stay narrow.
    auto row = [this](std::initializer_list<QWidget *> widgets) {
        auto *l = new QHBoxLayout;
        l->setSpacing(2);
        for (QWidget *w : widgets)
            l->addWidget(w, qobject_cast<QLabel *>(w) ? 0 : 1);
        return l;
    };
    auto label = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
    // cell counts the placed fields, two to a grid row. The caption goes in column (cell % 2) * 2
    // and the field in the next column. Example: cell 3 puts its caption in row 1, column 2, and
    // its field in row 1, column 3.
    auto place = [&](const char *caption, QLayout *field) {
        grid->addWidget(label(caption), cell / 2, (cell % 2) * 2);
        grid->addLayout(field, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    };
    place("往来单位编号", row({Edit50}));
    place("往来单位名称%", row({Edit51}));
    place("分类名称", row({Edit3, SpeedButton15}));
    place("地址%", row({Edit52}));
    place("电话%", row({Edit53}));
    place("传真%", row({Edit54}));
    place("邮编%", row({Edit55}));
    place("企业性质", row({ComboBox51}));
    place("企业规模", row({ComboBox50}));
    place("大概人数", row({Edit56, label("到"), Edit57, label("人")}));
    place("注册资金", row({Edit1, label("到"), Edit2, label("万")}));
    place("所在地区", row({Edit60, SpeedButton4}));
    place("所属行业", row({Edit61, SpeedButton3}));
    place("往来单位来源", row({ComboBox53}));
    place("交易状态", row({ComboBox55}));
    place("结帐方式", row({ComboBox52}));
    place("税率(%)", row({Edit7, label("到"), Edit8}));
    place("经营产品%", row({Edit80}));
    place("备注%", row({Edit81}));
    place("停用", row({ComboBox56}));
    place("主任编号", row({Edit78, SpeedButton7}));
    place("主任姓名", row({Edit79}));
    place("开发员编号", row({Edit75, SpeedButton16}));
    place("开发员姓名", row({Edit76}));
    place("跟单员编号", row({Edit64, SpeedButton13}));
    place("跟单员姓名", row({Edit65}));
    place("业务员编号", row({Edit66, SpeedButton14}));
    place("业务员姓名", row({Edit67}));
    place("所属部门", row({Edit25, SpeedButton17}));
    // The 29 places above leave cell at 29, the empty right half of row 14 beside 所属部门. Skipping
    // it starts the date ranges at row 15, two to a row.
    ++cell;
    place("注册日期", row({DateTimePicker7, label("到"), DateTimePicker8}));
    place("开发日期", row({DateTimePicker9, label("到"), DateTimePicker10}));
    place("成交日期", row({DateTimePicker11, label("到"), DateTimePicker12}));
    place("终止日期", row({DateTimePicker13, label("到"), DateTimePicker14}));

    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    // NewConfirmButtons sets SpeedButton1 and SpeedButton2 through the pointers passed in, so the
    // connects below must come after it.
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));

    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton2Click);
    connect(SpeedButton15, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton15Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton4Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton3Click);
    connect(SpeedButton17, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton17Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton7Click);
    connect(SpeedButton16, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton16Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton13Click);
    connect(SpeedButton14, &QPushButton::clicked, this, &Tsp_wldwfind_frm::SpeedButton14Click);
}

// Clears the codes chosen in an earlier showing, so a stale hidden code cannot outlive its box.
void Tsp_wldwfind_frm::FormShow()
{
    clearChosenCodes();
    const QDate today = QDate::currentDate();
    // The first day plus one month, minus one day, gives the last day of the current month,
    // whether it has 28, 30 or 31 days. Each range defaults to the whole month but stays unticked,
    // so it adds no condition until ticked.
    const QDate first(today.year(), today.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    for (TickDateEdit *d : {DateTimePicker7, DateTimePicker9, DateTimePicker11, DateTimePicker13}) {
        d->setDate(first);
        d->setChecked(false);
    }
    for (TickDateEdit *d : {DateTimePicker8, DateTimePicker10, DateTimePicker12, DateTimePicker14}) {
        d->setDate(last);
        d->setChecked(false);
    }
    Edit50->setFocus();
}

namespace {
// One number range: its from and to boxes, its sp_wldwb column, and the two messages for text that
// is not a number and for a negative value.
struct NumberRange {
    QLineEdit *from;
    QLineEdit *to;
    const char *field;
    QString notNumber;
    QString negative;
};
} // namespace

// Two passes. All number boxes are checked before any condition is built, so a refusal returns
// early with sql and params untouched.
bool Tsp_wldwfind_frm::buildSearch(QString *sql, QVariantList *params)
{
    const NumberRange ranges[] = {
        {Edit56, Edit57, "dgrs", PartnerMsg::HeadcountNotNumber, PartnerMsg::HeadcountNegative},
        {Edit1, Edit2, "zczj", PartnerMsg::CapitalNotNumber, PartnerMsg::CapitalNegative},
        {Edit7, Edit8, "hsl", PartnerMsg::TaxNotNumber, PartnerMsg::TaxNegative},
    };
    for (const NumberRange &r : ranges)
        for (QLineEdit *e : {r.from, r.to}) {
            // An empty box is no bound at all and is never refused.
            if (e->text().isEmpty())
                continue;
            double v = 0;
            // An unparsable text picks the notNumber message; a parsed value below zero picks the
            // negative one. Only the first bad box is reported, and focus moves to it.
            const QString refusal = !ParseDecimal(e->text(), &v) ? r.notNumber : v < 0 ? r.negative : QString();
            if (!refusal.isEmpty()) {
                Msg::Info(refusal);
                e->setFocus();
                return false;
            }
        }
    // Every date box is committed before any date() is read below.
    for (TickDateEdit *d : {DateTimePicker7, DateTimePicker8, DateTimePicker9, DateTimePicker10, DateTimePicker11,
                            DateTimePicker12, DateTimePicker13, DateTimePicker14})
        d->commitTyping();

    SearchConditions where;
    auto exact = [&](const char *field, const QString &text) { where.exact(QLatin1String(field), text); };
    auto contains = [&](const char *field, const QString &text) { where.contains(QLatin1String(field), text); };
    // A tree reference: its subtree, by the hidden code behind a filled box.
    auto subtree = [&](const char *field, QLineEdit *box, const QString &code) {
        where.subtree(QLatin1String(field), box->text(), code);
    };
    // A bound that is empty or does not parse counts as absent; the first pass has already refused
    // unparsable ones. One bound is used for both ends. Example: only from = 20 gives 20..20. Two
    // bounds are put in order, so from = 50, to = 10 searches 10..50.
    auto range = [&](const NumberRange &r) {
        double a = 0, b = 0;
        const bool hasA = !r.from->text().isEmpty() && ParseDecimal(r.from->text(), &a);
        const bool hasB = !r.to->text().isEmpty() && ParseDecimal(r.to->text(), &b);
        if (!hasA && !hasB)
            return;
        if (!hasA)
            a = b;
        if (!hasB)
            b = a;
        where.add(QStringLiteral("%1 >= ? and %1 <= ?").arg(QLatin1String(r.field)), {qMin(a, b), qMax(a, b)});
    };
    // Dates: from the "from" day, to before the day after the "to" day.
    auto dates = [&](const char *field, TickDateEdit *from, TickDateEdit *to) {
        // An unticked box adds nothing, so one ticked end gives an open range.
        if (from->isChecked())
            where.add(QStringLiteral("%1 >= ?").arg(QLatin1String(field)), {from->date().toString(DateFormats::ShortDate)});
        // The "to" test is "< day after". Example: to = day D binds D + 1, so any value stamped
        // during day D still matches.
        if (to->isChecked())
            where.add(QStringLiteral("%1 < ?").arg(QLatin1String(field)),
                      {to->date().addDays(1).toString(DateFormats::ShortDate)});
    };

    exact("wldwbh", Edit50->text());
    contains("wldwmc", Edit51->text());
    // Matches the subtree of the category chosen by the picker, going by the hidden code behind
    // Edit3.
    subtree("flbh", Edit3, ChosenCategoryCode);
    contains("dz", Edit52->text());
    contains("dh", Edit53->text());
    contains("cz", Edit54->text());
    contains("yb", Edit55->text());
    exact("qyxz", ComboBox51->currentText());
    exact("qygm", ComboBox50->currentText());
    range(ranges[0]);
    range(ranges[1]);
    subtree("dqbh", Edit60, ChosenRegionCode);
    subtree("hybh", Edit61, ChosenIndustryCode);
    exact("wldwly", ComboBox53->currentText());
    exact("jyzt", ComboBox55->currentText());
    exact("jzfs", ComboBox52->currentText());
    range(ranges[2]);
    contains("jycp", Edit80->text());
    contains("bz", Edit81->text());
    // The Y/N combo for 停用 is matched exactly like the other combos.
    exact("ty", ComboBox56->currentText());
    exact("zrbh", Edit78->text());
    exact("zrxm", Edit79->text());
    exact("kfybh", Edit75->text());
    exact("kfyxm", Edit76->text());
    exact("gdybh", Edit64->text());
    exact("gdyxm", Edit65->text());
    exact("ywybh", Edit66->text());
    exact("ywyxm", Edit67->text());
    subtree("bmbh", Edit25, ChosenDepartmentCode);
    dates("zcrq", DateTimePicker7, DateTimePicker8);
    dates("kfrq", DateTimePicker9, DateTimePicker10);
    dates("cjrq", DateTimePicker11, DateTimePicker12);
    dates("zzrq", DateTimePicker13, DateTimePicker14);

    *params = where.params();
    *sql = where.statement(QStringLiteral("select * from sp_wldwb"));
    return true;
}

// The dialog stays open after a successful search, so criteria can be changed and the search run
// again. A failed reopen shows the error under SearchFailed.
void Tsp_wldwfind_frm::SpeedButton1Click()
{
    QString sql;
    QVariantList params;
    if (!buildSearch(&sql, &params))
        return;
    QString error;
    if (!ReopenHost(m_host, sql, params, &error))
        Msg::Failure(error, Msg::SearchFailed);
}

void Tsp_wldwfind_frm::SpeedButton2Click()
{
    close();
}

// Each personnel picker fills only the code box. The matching name box beside it keeps whatever
// was typed, and both are matched exactly if filled.
void Tsp_wldwfind_frm::SpeedButton7Click()
{
    if (const auto person = PersonPicker.pick())
        Edit78->setText(person->PersonCode);
}

void Tsp_wldwfind_frm::SpeedButton16Click()
{
    if (const auto person = PersonPicker.pick())
        Edit75->setText(person->PersonCode);
}

void Tsp_wldwfind_frm::SpeedButton13Click()
{
    if (const auto person = PersonPicker.pick())
        Edit64->setText(person->PersonCode);
}

void Tsp_wldwfind_frm::SpeedButton14Click()
{
    if (const auto person = PersonPicker.pick())
        Edit66->setText(person->PersonCode);
}

// Enter in any watched widget runs the search and is consumed. It is passed on only when one of
// the six combos has its list open for that widget, so choosing from the list still works.
bool Tsp_wldwfind_frm::eventFilter(QObject *watched, QEvent *event)
{
    if (IsEnterKey(event)) {
        for (QComboBox *c : {ComboBox51, ComboBox50, ComboBox53, ComboBox55, ComboBox52, ComboBox56})
            if (ComboListTakesEnter(watched, c))
                return QDialog::eventFilter(watched, event); // the open list takes Enter
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Differs from the plain search dialog only in its object name.
Tsp_wldwselectfind_frm::Tsp_wldwselectfind_frm(DataSet *partners, QWidget *parent)
    : Tsp_wldwfind_frm(QStringLiteral("sp_wldwselectfind_frm"), partners, parent)
{
}
