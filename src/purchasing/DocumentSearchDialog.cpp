/*
 * Maps each kind listed in kShapes to search criteria and builds a query dialog from them. Each
 * criterion gets one Box at the same index, holding its controls, laid out in a two-column grid in
 * tab order. Each programmatic show resets every box and reloads the combo lists. Confirming, by
 * button or Enter, turns the boxes' inputs into a where clause with BuildReportWhere and reopens
 * the target data set with it. Pickers fill boxes from shared pick variables and are freed when
 * the dialog finishes or is destroyed.
 */
#include "purchasing/DocumentSearchDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QValidator>
#include <algorithm>
#include <numeric>

#include "common/sp_public_unit.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "purchasing/DocumentListWindow.h"
#include "reference/ReferencePicker.h"
#include "reference/TreePickerVariables.h"
#include "reference/sp_find_ck_select.h"
#include "reference/sp_ryselect.h"

// ------------------------------------------------------------------ criteria per kind

namespace {

// What a kind's search offers beyond the criteria every one has.
struct SearchShape {
    // Compared with DocumentKind::code.
    const char *code;
    bool partnerDocNo; // 供应商单号% / 客户单号% (wldwdh)
    bool warehouse;    // the warehouse box with 多仓库 (ckmc)
    bool dueDate;      // 付款期限 / 收款期限 (fkqx)
    bool department;   // 申请部门 (bmbh, the picked node and those below it)
    // Null falls back to the kind's dateCaption.
    const char *dateLabel; // the document date's label, when it differs from the list's title
};

// A kind missing here gets no criteria, so DocumentSettingsAndSearch registers neither its
// settings nor its search dialog.
const SearchShape kShapes[] = {
    {"cgsq", false, false, false, true, nullptr},
    {"cgdd", false, false, true, false, nullptr},
    {"cgzh", true, true, true, false, nullptr},
    {"cgth", true, true, false, false, nullptr},
    {"cghh", true, true, false, false, nullptr},
    {"xsbj", false, false, false, false, nullptr},
    {"xsdd", true, false, true, false, "出货日期"},
    {"xsch", true, true, true, false, nullptr},
};

// Shown when the target cannot be reopened, throws, or is null.
const QString QueryFailed = QStringLiteral("查询过程中出现错误!");

} // namespace

QVector<ReportCriterion> DocumentSearchCriteria(const DocumentKind &kind)
{
    using namespace Criteria;
    const SearchShape *shape = nullptr;
    // The loop does not stop at a match, so a repeated code would take its last entry.
    for (const SearchShape &s : kShapes)
        if (kind.code == QLatin1String(s.code))
            shape = &s;
    if (!shape)
        return {};
    // The customer role relabels the partner criteria "客户" and the due date "收款期限".
    const bool customer = kind.partnerRole == PartnerRole::Customer;
    const QString partner = customer ? QStringLiteral("客户") : QStringLiteral("供应商");

    // Tab order: document, partner, staff, warehouse, settlement, partner's
    // number, department, states, dates.
    int tab = 0;
    // Each present criterion takes the next index and each absent one takes -1, so the indices
    // stay contiguous. For example, cgsq gets tDjbh 0 to tPersonName 5, tJzfs 6, tDepartment 7,
    // tSfsh 8, tSfzf 9 and tDates 10, with warehouse, partner number and due date at -1.
    const int tDjbh = tab++, tBz = tab++, tPartner = tab++, tPartnerName = tab++, tPerson = tab++,
              tPersonName = tab++;
    const int tWarehouse = shape->warehouse ? tab++ : -1;
    const int tJzfs = tab++;
    const int tDocNo = shape->partnerDocNo ? tab++ : -1;
    const int tDepartment = shape->department ? tab++ : -1;
    const int tSfsh = tab++, tSfzf = tab++, tDates = tab++;
    const int tDue = shape->dueDate ? tab++ : -1;

    // The order of the conditions.
    QVector<ReportCriterion> c;
    // This list order fixes the index shared by m_boxes and inputs(). Screen placement follows tab
    // instead. For example, cgsq's department is appended after 作废 but shows before 审核.
    c << Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("djbh"), tDjbh)
      << Text(QStringLiteral("备注%"), QStringLiteral("Edit2"), QStringLiteral("bz"), tBz)
      << Code(partner + QStringLiteral("编号"), QStringLiteral("Edit3"), QStringLiteral("wldwbh"), Picker::Partner,
              QStringLiteral("SpeedButton3"), tPartner)
      << Text(partner + QStringLiteral("名称%"), QStringLiteral("Edit4"), QStringLiteral("wldwmc"), tPartnerName)
      << Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("jbrbh"), Picker::Person,
              QStringLiteral("SpeedButton4"), tPerson)
      << Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("jbrxm"), tPersonName)
      << List(QStringLiteral("结帐方式"), QStringLiteral("ComboBox92"), QStringLiteral("jzfs"),
              QStringLiteral("select jzfs from sp_jzfsb order by jzfs"), tJzfs)
      << YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("sfsh"), QString(), tSfsh)
      << YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("sfzf"), QString(), tSfzf);
    if (shape->department)
        c << Tree(QStringLiteral("申请部门"), QStringLiteral("Edit25"), QStringLiteral("bmbh"), Picker::Department,
                  QStringLiteral("SpeedButton7"), tDepartment);
    if (shape->partnerDocNo)
        c << Text(partner + QStringLiteral("单号%"), QStringLiteral("Edit77"), QStringLiteral("wldwdh"), tDocNo);
    if (shape->warehouse)
        c << Warehouse(kind.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), tWarehouse);
    // Only xsdd overrides the label, with 出货日期.
    const QString dateLabel = shape->dateLabel ? QString::fromUtf8(shape->dateLabel) : kind.dateCaption;
    c << Dates(dateLabel, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"), QStringLiteral("kdrq"),
               false, tDates);
    if (shape->dueDate)
        c << Dates(customer ? QStringLiteral("收款期限") : QStringLiteral("付款期限"), QStringLiteral("DateTimePicker5"),
                   QStringLiteral("DateTimePicker6"), QStringLiteral("fkqx"), false, tDue);
    return c;
}

// ------------------------------------------------------------------ the dialog

namespace {

// Turns typed letters into capitals as they are typed.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Uppercases the text in place and accepts every input, so nothing typed is ever refused.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// autoDefault is off so that focusing a button does not make it the Enter target. The event filter
// handles Enter instead.
QPushButton *DialogButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel *Caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
    return label;
}

} // namespace

// The criteria are copied and the target is only referenced. The controls are built here, so they
// exist before the first show.
DocumentSearchDialog::DocumentSearchDialog(const QString &formName, const QVector<ReportCriterion> &criteria,
                                           DataSet *target, const QString &select, QWidget *parent)
    : QDialog(parent), m_criteria(criteria), m_target(target), m_select(select)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    build();
}

// Searches into the list's ADOQuery1, starting from the list's header select, with the list as
// parent.
DocumentSearchDialog::DocumentSearchDialog(DocumentListWindow *list)
    : DocumentSearchDialog(list->kind().formName(QStringLiteral("glfind")), DocumentSearchCriteria(list->kind()),
                           list->ADOQuery1, list->HeaderSelect(), list)
{
}

DocumentSearchDialog::~DocumentSearchDialog()
{
    // Also frees the pickers here, for a dialog destroyed without done().
    freePickers();
}

void DocumentSearchDialog::build()
{
    // m_boxes[i] belongs to m_criteria[i].
    m_boxes.resize(m_criteria.size());
    // Placed in tab order; criteria without a place follow in list order.
    QVector<int> order(m_criteria.size());
    std::iota(order.begin(), order.end(), 0);
    // Criteria with a negative tab sort last. The stable sort keeps list order among equal tabs.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const int ta = m_criteria.at(a).tab < 0 ? INT_MAX : m_criteria.at(a).tab;
        const int tb = m_criteria.at(b).tab < 0 ? INT_MAX : m_criteria.at(b).tab;
        return ta < tb;
    });

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int cell = 0;
    QWidget *previous = nullptr;
    for (int i : order) {
        // Date ranges take a whole row.
        const bool wide = m_criteria.at(i).control == ReportCriterion::Control::Dates;
        // A date range always starts in column 0. For example, cell 3 (row 1, column 1) moves to
        // 4, the range spans row 2, and the next criterion starts at cell 6.
        if (wide && cell % 2)
            ++cell;
        QWidget *control = buildControl(i, m_boxes[i]);
        auto *box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(Caption(m_criteria.at(i).label, this));
        box->addWidget(control);
        grid->addLayout(box, cell / 2, cell % 2, 1, wide ? 2 : 1);
        cell += wide ? 2 : 1;
        // previous carries across criteria, so one tab chain links the focusable parts of every
        // box in placement order.
        for (QWidget *w : control->findChildren<QWidget *>()) {
            // Drop-down lists and calendars are windows of their own.
            if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QPushButton *>(w) || w->window() != this)
                continue;
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }

    SpeedButton1 = DialogButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("确定&Y"));
    SpeedButton2 = DialogButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("退出&Q"));
    connect(SpeedButton1, &QPushButton::clicked, this, &DocumentSearchDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentSearchDialog::SpeedButton2Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // Fixes the dialog to its layout's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Fills only the Box fields of the criterion's control kind and leaves the others null. edit(),
// combo(), date() and inputs() tell the kinds apart by these nulls.
QWidget *DocumentSearchDialog::buildControl(int i, Box &box)
{
    using Control = ReportCriterion::Control;
    using Picker = ReportCriterion::Picker;
    const ReportCriterion &c = m_criteria.at(i);
    auto *holder = new QWidget(this);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    switch (c.control) {
    case Control::Edit:
    case Control::ReadOnly:
        box.edit = new QLineEdit(holder);
        box.edit->setObjectName(c.objectName);
        if (c.control == Control::ReadOnly) {
            box.edit->setReadOnly(true);
            QPalette p = box.edit->palette();
            p.setColor(QPalette::Base, Qt::cyan); // aqua
            p.setColor(QPalette::Text, Qt::blue);
            box.edit->setPalette(p);
        }
        if (c.capitals)
            box.edit->setValidator(new CapitalsValidator(box.edit));
        // Lets the dialog catch Escape and Enter.
        box.edit->installEventFilter(this);
        row->addWidget(box.edit, 1);
        break;
    case Control::Combo:
    case Control::YesNo:
        box.combo = new QComboBox(holder);
        box.combo->setObjectName(c.objectName);
        box.combo->setEditable(true);
        box.combo->setInsertPolicy(QComboBox::NoInsert);
        box.combo->setMaxVisibleItems(20);
        if (c.control == Control::YesNo)
            box.combo->addItems({QStringLiteral("Y"), QStringLiteral("N")});
        if (c.capitals)
            box.combo->setValidator(new CapitalsValidator(box.combo));
        box.combo->installEventFilter(this);
        // Key presses go to the combo's line edit and to its open list rather than to the combo,
        // so both are filtered too.
        box.combo->lineEdit()->installEventFilter(this);
        box.combo->view()->installEventFilter(this);
        row->addWidget(box.combo, 1);
        break;
    case Control::Dates:
        // Named with the criterion's two names, the pair that date() tells apart.
        box.from = new TickDateEdit(c.objectName, holder);
        box.to = new TickDateEdit(c.objectName2, holder);
        box.from->dateEdit()->installEventFilter(this);
        box.to->dateEdit()->installEventFilter(this);
        row->addWidget(box.from, 1);
        row->addWidget(new QLabel(QStringLiteral("到"), holder));
        row->addWidget(box.to, 1);
        break;
    }

    if (c.picker != Picker::None) {
        const bool warehouses = c.picker == Picker::Warehouses;
        box.button = DialogButton(holder, c.pickerButton, warehouses ? QStringLiteral("多仓库") : QStringLiteral("▼"));
        // Kept out of the keyboard path; the tab chain skips push buttons anyway.
        box.button->setFocusPolicy(Qt::NoFocus);
        if (!warehouses) {
            box.button->setToolTip(QStringLiteral("选择"));
            box.button->setFixedWidth(24);
        }
        // Goods codes are not a criterion of document searches.
        if (c.picker == Picker::Goods || c.picker == Picker::Category)
            box.button->setEnabled(false);
        // The index is captured; PickerClick checks it before use.
        connect(box.button, &QPushButton::clicked, this, [this, i] { PickerClick(i); });
        row->addWidget(box.button);
    }
    return holder;
}

// ------------------------------------------------------------------ boxes

int DocumentSearchDialog::indexOf(const QString &objectName) const
{
    // Matches either name, so both edits of a date range resolve to the same criterion. The first
    // match wins.
    for (int i = 0; i < m_criteria.size(); ++i)
        if (m_criteria.at(i).objectName == objectName || m_criteria.at(i).objectName2 == objectName)
            return i;
    return -1;
}

QLineEdit *DocumentSearchDialog::edit(const QString &objectName) const
{
    const int i = indexOf(objectName);
    return i >= 0 ? m_boxes.at(i).edit : nullptr;
}

QComboBox *DocumentSearchDialog::combo(const QString &objectName) const
{
    const int i = indexOf(objectName);
    return i >= 0 ? m_boxes.at(i).combo : nullptr;
}

TickDateEdit *DocumentSearchDialog::date(const QString &objectName) const
{
    const int i = indexOf(objectName);
    if (i < 0)
        return nullptr;
    // The second name gives the "to" edit. Any other name gives "from", which is null for criteria
    // that are not dates.
    return m_criteria.at(i).objectName2 == objectName ? m_boxes.at(i).to : m_boxes.at(i).from;
}

QPushButton *DocumentSearchDialog::pickerButton(const QString &objectName) const
{
    // Looks the name up among the buttons' object names, not the criteria's.
    for (const Box &b : m_boxes)
        if (b.button && b.button->objectName() == objectName)
            return b.button;
    return nullptr;
}

QString DocumentSearchDialog::text(const QString &objectName) const
{
    if (QLineEdit *e = edit(objectName))
        return e->text();
    if (QComboBox *c = combo(objectName))
        return c->currentText();
    return QString();
}

// Names of date criteria, and unknown names, change nothing.
void DocumentSearchDialog::setText(const QString &objectName, const QString &text)
{
    if (QLineEdit *e = edit(objectName))
        e->setText(text);
    else if (QComboBox *c = combo(objectName))
        c->setEditText(text);
}

void DocumentSearchDialog::setPickedNode(const QString &objectName, const QString &code, const QString &name)
{
    const int i = indexOf(objectName);
    if (i < 0)
        return;
    // The picked code is kept apart from the shown name and reaches the where clause through
    // inputs().code. FormShow clears it.
    m_boxes[i].code = code;
    setText(objectName, name);
}

QVector<CriterionInput> DocumentSearchDialog::inputs() const
{
    QVector<CriterionInput> out(m_criteria.size());
    for (int i = 0; i < m_criteria.size(); ++i) {
        const Box &b = m_boxes.at(i);
        CriterionInput &in = out[i];
        // Date criteria give empty text and carry their values in the tick and date fields.
        in.text = b.edit ? b.edit->text() : b.combo ? b.combo->currentText() : QString();
        in.code = b.code;
        if (b.from) {
            in.fromTicked = b.from->isChecked();
            in.from = b.from->date();
            in.toTicked = b.to->isChecked();
            in.to = b.to->date();
        }
    }
    return out;
}

// ------------------------------------------------------------------ showing

void DocumentSearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, from the window system, leave the boxes as they were. Only shows the
    // program asks for reset them.
    if (!event->spontaneous())
        FormShow();
}

void DocumentSearchDialog::FormShow()
{
    const int year = QDate::currentDate().year();
    for (int i = 0; i < m_criteria.size(); ++i) {
        const ReportCriterion &c = m_criteria.at(i);
        Box &b = m_boxes[i];
        b.code.clear();
        if (b.from) {
            // Each show resets the range to the current year, 1 January to 31 December, with
            // neither end ticked.
            b.from->setDate(QDate(year, 1, 1));
            b.from->setChecked(false);
            b.to->setDate(QDate(year, 12, 31));
            b.to->setChecked(false);
            continue;
        }
        // The list is emptied and re-queried on each show, so repeated shows add no duplicates.
        if (b.combo && !c.listSql.isEmpty()) {
            b.combo->clear();
            bool ok = false;
            QSqlQuery q = Db::Exec(c.listSql, {}, &ok);
            if (ok) // a failure leaves the list empty
                while (q.next())
                    b.combo->addItem(q.value(0).toString());
        }
        if (b.combo) {
            // No item is selected; only the default text shows.
            b.combo->setCurrentIndex(-1);
            b.combo->setEditText(c.defaultText);
        } else if (b.edit) {
            b.edit->setText(c.defaultText);
        }
    }
}

// ------------------------------------------------------------------ commands

void DocumentSearchDialog::SpeedButton1Click()
{
    // A date still being typed counts.
    for (const Box &b : std::as_const(m_boxes))
        if (b.from) {
            b.from->commitTyping();
            b.to->commitTyping();
        }
    // When BuildReportWhere refuses, the target keeps its last query and rows.
    ReportWhere where;
    QString refusal;
    if (!BuildReportWhere(m_criteria, inputs(), &where, &refusal)) {
        Msg::Info(refusal); // the target stays as it was
        return;
    }
    bool ok = false;
    try {
        // With no target, ok stays false and the failure message shows.
        if (m_target) {
            m_target->close();
            // The clause is appended as it is to the select, with the newest document numbers
            // first. Its values are bound separately on the next line.
            m_target->setSql(m_select + where.clause + QStringLiteral(" order by djbh desc"));
            m_target->setParams(where.params);
            ok = m_target->open();
        }
    } catch (...) {
        ok = false;
    }
    // The dialog stays open after a success as well, so the user can search again.
    if (!ok)
        Msg::Info(QueryFailed);
}

void DocumentSearchDialog::SpeedButton2Click()
{
    // Goes through done(), which frees the pickers.
    reject();
}

void DocumentSearchDialog::PickerClick(int i)
{
    using Picker = ReportCriterion::Picker;
    if (i < 0 || i >= m_criteria.size())
        return;
    const QString name = m_criteria.at(i).objectName;
    try {
        // Each Open… call returns true on a pick. The result is then read from its shared pick
        // variable.
        switch (m_criteria.at(i).picker) {
        case Picker::Partner:
            if (OpenPartnerPicker())
                setText(name, PartnerPick.PartnerCode);
            break;
        case Picker::Person:
            if (OpenPersonPicker())
                setText(name, PersonPick.PersonCode);
            break;
        case Picker::Department:
            // The department keeps its code apart from its shown name, so the where clause gets
            // bmbh.
            if (OpenReferencePicker(sp_bmselect_frm, DepartmentPick.PickState))
                setPickedNode(name, DepartmentPick.NodeCode, DepartmentPick.NodeText);
            break;
        case Picker::Warehouses:
            if (OpenReferencePicker(sp_find_ck_select_frm, WarehousePick.PickState))
                setText(name, WarehousePick.WarehouseText);
            break;
        // Goods and Category buttons are disabled and do nothing here.
        default:
            break;
        }
    } catch (...) {
    }
}

void DocumentSearchDialog::freePickers()
{
    using Picker = ReportCriterion::Picker;
    // Frees one picker for each criterion that has one.
    for (const ReportCriterion &c : std::as_const(m_criteria)) {
        switch (c.picker) {
        case Picker::Partner:
            FreePartnerPicker();
            break;
        case Picker::Person:
            FreePersonPicker();
            break;
        case Picker::Department:
            FreeReferencePicker(sp_bmselect_frm);
            break;
        case Picker::Warehouses:
            FreeReferencePicker(sp_find_ck_select_frm);
            break;
        default:
            break;
        }
    }
}

void DocumentSearchDialog::done(int result)
{
    // Runs on accept and on reject alike.
    freePickers();
    QDialog::done(result);
}

bool DocumentSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        QComboBox *combo = nullptr;
        // Finds the combo that owns the watched object: the combo itself, its line edit or its
        // list.
        for (const Box &b : std::as_const(m_boxes))
            if (b.combo && (watched == b.combo || watched == b.combo->lineEdit() || watched == b.combo->view()))
                combo = b.combo;
        // Escape first closes an open list, then rejects the whole dialog.
        if (key == Qt::Key_Escape) {
            if (combo)
                combo->hidePopup();
            reject();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The open list takes the key (the list itself sees keys only while open).
            if (combo && (watched == combo->view() || combo->view()->isVisible()))
                return false;
            // Enter anywhere else runs the search, exactly like 确定.
            SpeedButton1Click();
            return true;
        }
    }
    // Every other event takes QDialog's normal path.
    return QDialog::eventFilter(watched, event);
}
