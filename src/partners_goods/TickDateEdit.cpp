/*
 * Pairs a tick box with a calendar date editor, with the editor as the focus proxy, so that an
 * unticked box means no date. A date the user changes ticks the box, while setDate blocks the
 * editor's signals so that loading a date leaves the tick as it was. value and setValue convert
 * between the pair and the stored yyyy-MM-dd text.
 */
#include "partners_goods/TickDateEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

#include "common/DateFormats.h"

TickDateEdit::TickDateEdit(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    m_tick = new QCheckBox(this);
    m_tick->setObjectName(objectName + QStringLiteral("_tick"));
    m_edit = new QDateEdit(this);
    m_edit->setObjectName(objectName + QStringLiteral("_date"));
    m_edit->setDisplayFormat(DateFormats::LongDate);
    m_edit->setCalendarPopup(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tick);
    layout->addWidget(m_edit, 1);
    setFocusProxy(m_edit);
    // Choosing a date ticks the box, as picking a day in the calendar does.
    connect(m_edit, &QDateEdit::userDateChanged, this, [this] { m_tick->setChecked(true); });
    reset();
}

bool TickDateEdit::isChecked() const
{
    return m_tick->isChecked();
}

void TickDateEdit::setChecked(bool checked)
{
    m_tick->setChecked(checked);
}

QDate TickDateEdit::date() const
{
    return m_edit->date();
}

void TickDateEdit::setDate(const QDate &date)
{
    // The blocker keeps a date set from code from ticking the box through the userDateChanged
    // connection.
    const QSignalBlocker block(m_edit);
    m_edit->setDate(date);
}

void TickDateEdit::commitTyping()
{
    const bool ticked = m_tick->isChecked();
    // Interpreting the typed text may emit a user change that ticks the box; the earlier tick
    // state is put back afterwards.
    m_edit->interpretText();
    m_tick->setChecked(ticked);
}

QVariant TickDateEdit::value() const
{
    if (!isChecked())
        return QVariant();
    return date().toString(DateFormats::ShortDate);
}

void TickDateEdit::setValue(const QVariant &stored)
{
    // Only the first ten characters are read, so any time of day after the date is ignored.
    const QString text = stored.toString().left(10);
    const QDate day = QDate::fromString(text, DateFormats::ShortDate);
    if (stored.isNull() || !day.isValid()) {
        reset();
        return;
    }
    setDate(day);
    setChecked(true);
}

void TickDateEdit::reset()
{
    // Today's date is set with signals blocked, then the box is unticked.
    setDate(QDate::currentDate());
    setChecked(false);
}
