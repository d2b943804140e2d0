#pragma once
// A date box with a tick box in front of it: unticked means "no date". The
// date is shown in the long format and chosen from a calendar or typed.
// value() gives the ticked day as stored ("yyyy-MM-dd", no time of day) or
// null when unticked.
#include <QDate>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QDateEdit;

class TickDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TickDateEdit(const QString &objectName, QWidget *parent = nullptr);

    QCheckBox *tick() const { return m_tick; }
    QDateEdit *dateEdit() const { return m_edit; }

    bool isChecked() const;
    void setChecked(bool checked);
    QDate date() const;
    void setDate(const QDate &date);
    // Takes a date still being typed, so that date() is what the box shows.
    void commitTyping();
    // The stored value: the day as "yyyy-MM-dd", or null when unticked.
    QVariant value() const;
    // Loads a stored value: a date ticks the box, null or empty gives today
    // unticked.
    void setValue(const QVariant &stored);
    // Today, unticked.
    void reset();

private:
    QCheckBox *m_tick;
    QDateEdit *m_edit;
};
