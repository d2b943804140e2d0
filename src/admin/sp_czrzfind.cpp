/*
 * Implements the log search dialog as a child of the log window. Each time it is shown, it resets
 * its date range to the current year. On SpeedButton1 or Enter, it turns its boxes into a
 * parameterised query on sp_czrzb and hands it to the log window's OpenList. The dialog stays open
 * after a search, so searches can follow one another; the second button or Esc closes it.
 */
#include "admin/sp_czrzfind.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/DateFormats.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"
#include "admin/sp_czrz.h"


namespace {
QLineEdit *Box(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMinimumWidth(180);
    return e;
}

QDateEdit *DateBox(const QString &name, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(DateFormats::LongDate);
    d->setCalendarPopup(true);
    return d;
}
} // namespace

Tsp_czrzfind_frm::Tsp_czrzfind_frm(Tsp_czrz_frm *logWindow) : QDialog(logWindow), m_log(logWindow)
{
    setObjectName(QStringLiteral("sp_czrzfind_frm"));
    setWindowTitle(QStringLiteral("查询"));

    Edit1 = Box(QStringLiteral("Edit1"), this);
    Edit2 = Box(QStringLiteral("Edit2"), this);
    Edit3 = Box(QStringLiteral("Edit3"), this);
    Edit4 = Box(QStringLiteral("Edit4"), this);
    Edit5 = Box(QStringLiteral("Edit5"), this);
    // Letters typed into the description become capitals.
    connect(Edit3, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int cursor = Edit3->cursorPosition();
        Edit3->setText(text.toUpper());
        Edit3->setCursorPosition(cursor);
    });

    // The personnel picker belongs to the reference lists; until it is there
    // the operator code is typed.
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFixedWidth(24);
    SpeedButton4->setEnabled(false);

    CheckBox1 = new QCheckBox(QStringLiteral("操作日期"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = DateBox(QStringLiteral("DateTimePicker1"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("到"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    DateTimePicker2 = DateBox(QStringLiteral("DateTimePicker2"), this);

    // NewConfirmButtons fills SpeedButton1 and SpeedButton2 and returns their row.
    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_czrzfind_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("操作员编号"), this), row, 0);
    auto *code = new QHBoxLayout;
    code->setSpacing(0);
    code->addWidget(Edit1);
    code->addWidget(SpeedButton4);
    grid->addLayout(code, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("操作员姓名"), this), row, 0);
    grid->addWidget(Edit2, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("内容描述%"), this), row, 0);
    grid->addWidget(Edit3, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("计算机名称%"), this), row, 0);
    grid->addWidget(Edit4, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("IP地址%"), this), row, 0);
    grid->addWidget(Edit5, row++, 1, 1, 3);
    grid->addWidget(CheckBox1, row, 0);
    grid->addWidget(DateTimePicker1, row, 1);
    grid->addWidget(CheckBox2, row, 2);
    grid->addWidget(DateTimePicker2, row++, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

Tsp_czrzfind_frm::~Tsp_czrzfind_frm() = default;

void Tsp_czrzfind_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every programmatic show, so each opening starts with both date boxes unchecked and
    // the range set to 1 January to 31 December of the current year.
    if (!event->spontaneous())
        FormShow();
}

void Tsp_czrzfind_frm::FormShow()
{
    const int year = QDate::currentDate().year();
    DateTimePicker1->setDate(QDate(year, 1, 1));
    DateTimePicker2->setDate(QDate(year, 12, 31));
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
}

void Tsp_czrzfind_frm::BuildQuery(QString *sql, QVariantList *params) const
{
    QStringList clauses;
    params->clear();
    // An empty box adds nothing; a filled one adds a clause and its value together, keeping
    // clauses and ? placeholders in the same order.
    auto exact = [&](QLineEdit *box, const char *column) {
        if (box->text().isEmpty())
            return;
        clauses << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        *params << box->text();
    };
    // Edit5 holding "192.168" gives "ipdz like ?" with the value "%192.168%".
    auto contains = [&](QLineEdit *box, const char *column) {
        if (box->text().isEmpty())
            return;
        clauses << QStringLiteral("%1 like ?").arg(QLatin1String(column));
        *params << QStringLiteral("%") + box->text() + QStringLiteral("%");
    };
    exact(Edit1, "czybh");
    exact(Edit2, "czyxm");
    contains(Edit3, "nrms");
    contains(Edit4, "jsjmc");
    contains(Edit5, "ipdz");
    // Dates are stored as "yyyy-MM-dd HH:mm:ss": from the first day's start
    // up to, not including, the day after the last.
    if (CheckBox1->isChecked()) {
        // With both boxes checked for days A and B, the clauses read czrq >= A and czrq < the day
        // after B, so entries at any time on B are included; each box also works alone.
        clauses << QStringLiteral("czrq >= ?");
        *params << DateTimePicker1->date().toString(DateFormats::ShortDate);
    }
    if (CheckBox2->isChecked()) {
        clauses << QStringLiteral("czrq < ?");
        *params << DateTimePicker2->date().addDays(1).toString(DateFormats::ShortDate);
    }
    *sql = QStringLiteral("select * from sp_czrzb ")
           + (clauses.isEmpty() ? QString() : QStringLiteral("where ") + clauses.join(QStringLiteral(" and ")))
           + QStringLiteral(" order by id desc");
}

void Tsp_czrzfind_frm::SpeedButton1Click()
{
    // A date being typed is taken over by the focus leaving its box.
    if (QWidget *focused = focusWidget();
        focused && (focused == DateTimePicker1 || focused->parentWidget() == DateTimePicker1
                    || focused == DateTimePicker2 || focused->parentWidget() == DateTimePicker2)) {
        SpeedButton1->setFocus();
        focused->setFocus();
    }
    QString sql;
    QVariantList params;
    BuildQuery(&sql, &params);
    // A missing log window and a failed query give the same message; the dialog stays open either
    // way.
    if (!m_log || !m_log->OpenList(sql, params))
        Msg::Info(QStringLiteral("查询过程中出现错误!"));
}

void Tsp_czrzfind_frm::keyPressEvent(QKeyEvent *event)
{
    // Enter runs the search instead of pressing a default button, and leaves the dialog open.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SpeedButton1Click();
        return;
    }
    QDialog::keyPressEvent(event); // Esc closes
}
