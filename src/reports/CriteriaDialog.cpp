/*
 * Builds and runs a report's criteria dialog. CriteriaBoxes turns the report's criteria into
 * captioned controls on a two-column grid and keeps one Box per criterion, indexed like the
 * criteria. It reads the boxes back as CriterionInput values, which BuildReportWhere turns into
 * the report's filter, and it owns the pickers behind each "▼" button. CriteriaDialog hosts the
 * boxes: each showing requested by the program resets them to the current month, Enter or "确定"
 * builds the filter and hands it to the report window, and ending the dialog frees the pickers.
 * build must run before reset, inputs or where, because those index m_boxes directly.
 */
#include "reports/CriteriaDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QValidator>
#include <algorithm>
#include <numeric>

#include "platform/dialogs/ColumnWidths.h"
#include "common/sp_public_unit.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "pickers_stock/GoodsValuePicker.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_treeselect.h"
#include "reference/sp_find_ck_select.h"
#include "reference/sp_ryselect.h"

namespace {

// Shown when there is no report window or when the window's RunCriteria returns false.
const QString QueryFailed = QStringLiteral("查询过程中出现错误!");

// Turns typed letters into capitals as they are typed.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Never rejects a keystroke. It upper-cases the whole input in place and always reports it as
    // Acceptable.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QPushButton *DialogButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Without auto-default, Enter in a field does not press this button; eventFilter handles Enter
    // instead.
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

// ================================================================== the boxes

CriteriaBoxes::CriteriaBoxes(QDialog *dialog, const QVector<ReportCriterion> &criteria, const Style &style)
    : m_dialog(dialog), m_criteria(criteria), m_style(style)
{
}

CriteriaBoxes::~CriteriaBoxes()
{
    freePickers();
}

// Lays out every criterion, chains the tab order across all boxes, and hands the two dialog
// buttons back through the reference parameters so the caller can connect them.
void CriteriaBoxes::build(QPushButton *&ok, QPushButton *&quit)
{
    // Sized first because buildControl fills m_boxes[i] by criterion index, not in tab order.
    m_boxes.resize(m_criteria.size());
    // Place in tab order; criteria without a place follow in list order.
    QVector<int> order(m_criteria.size());
    // A negative tab counts as INT_MAX, and stable_sort keeps list order among equal keys. For
    // example, tabs {2, -1, 0} give the order 2, 0, 1.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const int ta = m_criteria.at(a).tab < 0 ? INT_MAX : m_criteria.at(a).tab;
        const int tb = m_criteria.at(b).tab < 0 ? INT_MAX : m_criteria.at(b).tab;
        return ta < tb;
    });

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    // Counts grid slots, two per row: row is cell / 2 and column is cell % 2.
    int cell = 0;
    QWidget *previous = nullptr;
    for (int i : order) {
        const bool wide = m_style.wideDates && m_criteria.at(i).control == ReportCriterion::Control::Dates;
        const bool alone = wide || m_criteria.at(i).aloneInRow;
        // A box that must stand alone but would start in the right column moves to the next row.
        // For example, cell 3 becomes 4 (row 2, column 0), and the += 2 below leaves cell at 6.
        if (alone && cell % 2)
            ++cell;
        QWidget *control = buildControl(i, m_boxes[i]);
        auto *box = new QVBoxLayout;
        box->setSpacing(2);
        QLabel *caption = Caption(m_criteria.at(i).label, m_dialog);
        if (m_criteria.at(i).picker == ReportCriterion::Picker::Warehouses && m_boxes.at(i).button) {
            // 多仓库 stands beside the caption, the list below them.
            auto *line = new QHBoxLayout;
            line->setSpacing(4);
            line->addWidget(caption);
            line->addWidget(m_boxes.at(i).button);
            line->addStretch();
            box->addLayout(line);
        } else {
            box->addWidget(caption);
        }
        box->addWidget(control);
        // A wide date box spans both columns. A box that is only aloneInRow spans one column, and
        // its right-hand cell stays empty.
        grid->addLayout(box, cell / 2, cell % 2, 1, wide ? 2 : 1);
        cell += alone ? 2 : 1;
        const Box &b = m_boxes.at(i);
        QList<QWidget *> chain;
        if (m_style.tabThroughChildren) {
            for (QWidget *w : control->findChildren<QWidget *>())
                // Drop-down lists and calendars are windows of their own.
                if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QPushButton *>(w) && w->window() == m_dialog)
                    chain << w;
        } else if (b.from) {
            // Date ranges tab through from-tick, from-date, to-tick, to-date.
            chain = {b.from->tick(), b.from->dateEdit(), b.to->tick(), b.to->dateEdit()};
        } else if (!b.radios.isEmpty()) {
            for (QRadioButton *r : b.radios)
                chain << r;
        } else {
            chain = {b.control};
        }
        // previous carries over from the last box, so Tab runs through the whole grid in sorted
        // order.
        for (QWidget *w : std::as_const(chain)) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }

    ok = DialogButton(m_dialog, QStringLiteral("SpeedButton1"), QStringLiteral("确定&Y"));
    quit = DialogButton(m_dialog, QStringLiteral("SpeedButton2"), QStringLiteral("退出&Q"));
    if (m_style.blueButtons)
        for (QPushButton *b : {ok, quit})
            b->setStyleSheet(QStringLiteral("color: blue;"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(m_dialog);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Puts the criterion's control in a margin-free row, optionally followed by a "▼" button. It fills
// only the Box pointer matching the control kind, which is how the accessors tell the kinds apart.
// box.control is the widget used for the default tab chain and the column limit.
QWidget *CriteriaBoxes::buildControl(int i, Box &box)
{
    using Control = ReportCriterion::Control;
    using Picker = ReportCriterion::Picker;
    const ReportCriterion &c = m_criteria.at(i);
    auto *holder = new QWidget(m_dialog);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    switch (c.control) {
    case Control::Edit:
    case Control::ReadOnly: {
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
        // Every input widget reports to the dialog's eventFilter, so Enter in any of them runs the
        // query.
        box.edit->installEventFilter(m_dialog);
        box.control = box.edit;
        row->addWidget(box.edit, 1);
        break;
    }
    case Control::Combo:
    case Control::YesNo:
        box.combo = new QComboBox(holder);
        box.combo->setObjectName(c.objectName);
        box.combo->setEditable(true);
        // The list is editable, but typed text is never added to it as an item.
        box.combo->setInsertPolicy(QComboBox::NoInsert);
        if (m_style.longLists)
            box.combo->setMaxVisibleItems(20);
        if (c.control == Control::YesNo)
            box.combo->addItems({QStringLiteral("Y"), QStringLiteral("N")});
        if (c.capitals || c.control == Control::YesNo)
            box.combo->setValidator(new CapitalsValidator(box.combo));
        box.combo->installEventFilter(m_dialog);
        // In an editable combo, keys go to its line edit, so the filter must sit there as well.
        box.combo->lineEdit()->installEventFilter(m_dialog);
        if (m_style.longLists)
            box.combo->view()->installEventFilter(m_dialog);
        box.control = box.combo;
        row->addWidget(box.combo, 1);
        break;
    case Control::Year:
        box.year = new QDateEdit(holder);
        box.year->setObjectName(c.objectName);
        // Only the year is shown. The rest of the date stays as reset set it, and inputs() hands
        // on the whole date.
        box.year->setDisplayFormat(QStringLiteral("yyyy年"));
        box.year->setCalendarPopup(false);
        box.year->installEventFilter(m_dialog);
        box.control = box.year;
        row->addWidget(box.year, 1);
        break;
    case Control::Dates:
        box.from = new TickDateEdit(c.objectName, holder);
        box.to = new TickDateEdit(c.objectName2, holder);
        box.from->dateEdit()->installEventFilter(m_dialog);
        box.to->dateEdit()->installEventFilter(m_dialog);
        box.control = box.from;
        row->addWidget(box.from, 1);
        row->addWidget(new QLabel(QStringLiteral("到"), holder));
        row->addWidget(box.to, 1);
        break;
    case Control::Radio: {
        auto *frame = new QFrame(holder);
        frame->setObjectName(c.objectName);
        frame->setFrameShape(QFrame::StyledPanel);
        auto *items = new QHBoxLayout(frame);
        items->setContentsMargins(4, 2, 4, 2);
        for (const QString &choice : c.choices) {
            auto *r = new QRadioButton(choice, frame);
            r->installEventFilter(m_dialog);
            items->addWidget(r);
            box.radios << r; // one frame: checking one unchecks the others
        }
        box.control = frame;
        row->addWidget(frame, 1);
        break;
    }
    }

    // A box holds what its column can: a longer text could never match. A
    // warehouse filter names several warehouses and is not limited.
    if (c.kind != ReportCriterion::Kind::Warehouse && c.kind != ReportCriterion::Kind::DateRange
        && c.kind != ReportCriterion::Kind::Choice)
        LimitToColumn(box.control, QString(), c.column.section(QLatin1Char('.'), -1));

    if (c.picker != Picker::None) {
        const bool warehouses = c.picker == Picker::Warehouses;
        box.button = warehouses ? NewWarehousesButton(holder, c.pickerButton)
                                : DialogButton(holder, c.pickerButton, QStringLiteral("▼"));
        // NoFocus keeps the picker button out of the Tab chain built in build.
        box.button->setFocusPolicy(Qt::NoFocus);
        if (!warehouses) {
            box.button->setToolTip(QStringLiteral("选择"));
            box.button->setFixedWidth(24);
        }
        if (!m_style.goodsPickers && (c.picker == Picker::Goods || c.picker == Picker::Category))
            box.button->setEnabled(false);
        // The goods picker is installed by the code that provides it.
        if (c.picker == Picker::Goods && !HasGoodsPickerFactory())
            box.button->setEnabled(false);
        // Only the index is captured, so pick reads the criterion at click time.
        QObject::connect(box.button, &QPushButton::clicked, m_dialog, [this, i] { pick(i); });
        if (!warehouses) // 多仓库 goes beside the caption (build)
            row->addWidget(box.button);
    }
    return holder;
}

// Each accessor returns null for an index out of range or a box of another kind, which lets text
// and setText try the kinds in turn.
QLineEdit *CriteriaBoxes::edit(int i) const
{
    return i >= 0 && i < m_boxes.size() ? m_boxes.at(i).edit : nullptr;
}

QComboBox *CriteriaBoxes::combo(int i) const
{
    return i >= 0 && i < m_boxes.size() ? m_boxes.at(i).combo : nullptr;
}

TickDateEdit *CriteriaBoxes::fromDate(int i) const
{
    return i >= 0 && i < m_boxes.size() ? m_boxes.at(i).from : nullptr;
}

TickDateEdit *CriteriaBoxes::toDate(int i) const
{
    return i >= 0 && i < m_boxes.size() ? m_boxes.at(i).to : nullptr;
}

QDateEdit *CriteriaBoxes::yearBox(int i) const
{
    return i >= 0 && i < m_boxes.size() ? m_boxes.at(i).year : nullptr;
}

QPushButton *CriteriaBoxes::button(int i) const
{
    return i >= 0 && i < m_boxes.size() ? m_boxes.at(i).button : nullptr;
}

// Matches either name of a date range and returns the first match, or -1 when none matches.
int CriteriaBoxes::indexOf(const QString &objectName) const
{
    for (int i = 0; i < m_criteria.size(); ++i)
        if (m_criteria.at(i).objectName == objectName || m_criteria.at(i).objectName2 == objectName)
            return i;
    return -1;
}

// Date and year boxes, and radios with none checked, give an empty string.
QString CriteriaBoxes::text(int i) const
{
    if (QLineEdit *e = edit(i))
        return e->text();
    if (QComboBox *c = combo(i))
        return c->currentText();
    if (i >= 0 && i < m_boxes.size())
        for (const QRadioButton *r : m_boxes.at(i).radios)
            if (r->isChecked())
                return r->text();
    return QString();
}

// For radios, the one whose caption equals text is checked. With no match, the current choice
// stays.
void CriteriaBoxes::setText(int i, const QString &text)
{
    if (QLineEdit *e = edit(i))
        e->setText(text);
    else if (QComboBox *c = combo(i))
        c->setEditText(text);
    else if (i >= 0 && i < m_boxes.size())
        for (QRadioButton *r : m_boxes.at(i).radios)
            if (r->text() == text)
                r->setChecked(true);
}

// The picked code is kept apart from the name shown; inputs() passes on both.
void CriteriaBoxes::setPickedNode(int i, const QString &code, const QString &name)
{
    if (i < 0 || i >= m_boxes.size())
        return;
    m_boxes[i].code = code;
    setText(i, name);
}

QString CriteriaBoxes::pickedCode(int i) const
{
    return i >= 0 && i < m_boxes.size() ? m_boxes.at(i).code : QString();
}

// A year box is reported through from and is always ticked; its to fields stay at their defaults.
QVector<CriterionInput> CriteriaBoxes::inputs() const
{
    QVector<CriterionInput> out(m_criteria.size());
    for (int i = 0; i < m_criteria.size(); ++i) {
        const Box &b = m_boxes.at(i);
        CriterionInput &in = out[i];
        in.text = text(i);
        in.code = b.code;
        if (b.from) {
            in.fromTicked = b.from->isChecked();
            in.from = b.from->date();
        }
        if (b.to) {
            in.toTicked = b.to->isChecked();
            in.to = b.to->date();
        }
        if (b.year) {
            in.fromTicked = true;
            in.from = b.year->date();
        }
    }
    return out;
}

void CriteriaBoxes::fillList(int i)
{
    // Called only for combo boxes (from reset). It clears the list, then loads the first column of
    // each row of listSql.
    QComboBox *list = combo(i);
    list->clear();
    bool ok = false;
    QSqlQuery q = Db::Exec(m_criteria.at(i).listSql, {}, &ok);
    if (ok)
        while (q.next())
            list->addItem(q.value(0).toString());
}

// Clears every picked code. Date ranges get from and to, ticked by tick when it has a value and
// otherwise by each criterion's own ticked. Year boxes get from. Combos with a listSql are
// refilled, and every other box gets its default text.
void CriteriaBoxes::reset(const QDate &from, const QDate &to, std::optional<bool> tick)
{
    for (int i = 0; i < m_criteria.size(); ++i) {
        const ReportCriterion &c = m_criteria.at(i);
        Box &b = m_boxes[i];
        b.code.clear();
        if (b.from) {
            b.from->setDate(from);
            b.from->setChecked(tick.value_or(c.ticked));
            b.to->setDate(to);
            b.to->setChecked(tick.value_or(c.ticked));
            // Date and year boxes skip the default text.
            continue;
        }
        if (b.year) {
            b.year->setDate(from);
            continue;
        }
        if (b.combo && !c.listSql.isEmpty())
            fillList(i); // a failure leaves the list empty
        if (b.combo)
            b.combo->setCurrentIndex(-1);
        setText(i, c.defaultText);
    }
}

// Typed but uncommitted dates and years are committed first, because inputs() reads date(). On a
// refusal, the message is shown and false is returned so the caller can stay open.
bool CriteriaBoxes::where(ReportWhere *where) const
{
    for (const Box &b : m_boxes) {
        if (b.from) {
            b.from->commitTyping();
            b.to->commitTyping();
        }
        if (b.year)
            b.year->interpretText(); // a year being typed counts
    }
    QString refusal;
    if (BuildReportWhere(m_criteria, inputs(), where, &refusal))
        return true;
    Msg::Info(refusal);
    return false;
}

void CriteriaBoxes::pick(int i)
{
    using Picker = ReportCriterion::Picker;
    if (i < 0 || i >= m_criteria.size())
        return;
    // A tree picker: the chosen node's code kept, its name shown.
    auto node = [this, i](auto &kept) {
        if (const auto chosen = kept.pick())
            setPickedNode(i, chosen->NodeCode, chosen->NodeText);
    };
    switch (m_criteria.at(i).picker) {
    case Picker::None:
        break;
    case Picker::Goods: {
        QString code;
        // The goods code goes straight into the box's text. m_goodsPicker is deleted in
        // freePickers.
        if (m_style.goodsPickers && PickGoodsCode(m_goodsPicker, m_dialog, &code))
            setText(i, code);
        break;
    }
    case Picker::Category:
        if (m_style.goodsPickers)
            node(m_categoryPicker);
        break;
    case Picker::Department:
        node(m_departmentPicker);
        break;
    case Picker::Region:
        node(m_regionPicker);
        break;
    case Picker::Industry:
        node(m_industryPicker);
        break;
    case Picker::Person:
        // The person and partner pickers put the chosen code, not a name, into the box.
        if (const auto person = m_personPicker.pick())
            setText(i, person->PersonCode);
        break;
    case Picker::Partner:
        if (const auto partner = m_partnerPicker.pick())
            setText(i, partner->PartnerCode);
        break;
    case Picker::Warehouses:
        if (const auto warehouses = m_warehousePicker.pick())
            setText(i, warehouses->WarehouseText);
        break;
    }
}

void CriteriaBoxes::freePickers()
{
    using Picker = ReportCriterion::Picker;
    delete m_goodsPicker;
    // The kinds the boxes' "▼" open, whoever showed them; other kinds are
    // left as their last caller left them.
    const auto opens = [this](Picker kind) {
        return std::any_of(m_criteria.cbegin(), m_criteria.cend(),
                           [kind](const ReportCriterion &c) { return c.picker == kind; });
    };
    if (m_style.goodsPickers && opens(Picker::Category))
        m_categoryPicker.free();
    if (opens(Picker::Department))
        m_departmentPicker.free();
    if (opens(Picker::Region))
        m_regionPicker.free();
    if (opens(Picker::Industry))
        m_industryPicker.free();
    if (opens(Picker::Person))
        m_personPicker.free();
    if (opens(Picker::Partner))
        m_partnerPicker.free();
    if (opens(Picker::Warehouses))
        m_warehousePicker.free();
}

// Lists the pickers currently held, in a fixed order, skipping any that are null.
QList<QWidget *> CriteriaBoxes::keptPickers() const
{
    QList<QWidget *> kept;
    for (QWidget *p : std::initializer_list<QWidget *>{m_categoryPicker.picker(), m_departmentPicker.picker(),
                                                       m_regionPicker.picker(), m_industryPicker.picker(),
                                                       m_personPicker.picker(), m_partnerPicker.picker(),
                                                       m_warehousePicker.picker()})
        if (p)
            kept << p;
    return kept;
}

// ================================================================== the report's dialog

CriteriaDialog::CriteriaDialog(ReportWindow *window)
    : CriteriaDialog(window->definition().unit + QStringLiteral("find_frm"), window)
{
}

// A null window gives an empty criteria list, and "确定" then only shows QueryFailed.
CriteriaDialog::CriteriaDialog(const QString &formName, ReportWindow *window)
    : QDialog(window), m_window(window),
      m_boxes(this, window ? window->definition().criteria : QVector<ReportCriterion>(), CriteriaBoxes::Style())
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    m_boxes.build(SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &CriteriaDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &CriteriaDialog::SpeedButton2Click);
}

void CriteriaDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised, so
    // only showings the program asks for reset the boxes.
    if (!event->spontaneous())
        FormShow();
}

void CriteriaDialog::FormShow()
{
    // This month, ticked where the criterion says so.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // The current month. In February of a leap year, first is the 1st, and
    // first.addMonths(1).addDays(-1) is the 29th.
    m_boxes.reset(first, first.addMonths(1).addDays(-1));
}

void CriteriaDialog::SpeedButton1Click()
{
    ReportWhere where;
    if (!m_boxes.where(&where))
        return;
    // The dialog stays open whether the run succeeds or fails; only "退出" or the window's close
    // button ends it.
    if (!(m_window && m_window->RunCriteria(where, m_boxes.inputs(), nullptr)))
        Msg::Info(QueryFailed);
}

void CriteriaDialog::SpeedButton2Click()
{
    reject();
}

void CriteriaDialog::PickerClick(int i)
{
    m_boxes.pick(i);
}

// accept, reject and a close all end here, so the pickers are freed however the dialog ends.
void CriteriaDialog::done(int result)
{
    m_boxes.freePickers();
    QDialog::done(result);
}

bool CriteriaDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QObject *o = watched;
            QComboBox *combo = qobject_cast<QComboBox *>(o);
            // Enter typed in a combo arrives at its line edit, whose parent is the combo.
            if (!combo && o->parent())
                combo = qobject_cast<QComboBox *>(o->parent());
            if (combo && combo->view() && combo->view()->isVisible())
                return false; // the open list takes the key
            // Outside an open list, Enter runs the query, and returning true stops the widget's
            // own Enter handling.
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
