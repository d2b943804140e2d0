#pragma once
// The look-up list of a name field: F1 shows, in a small one-column list just
// under the field, at most 5 existing names of the same list that contain the
// typed text (F1 with an empty field, or with no match, hides it); F2 hides
// it. While it is shown, Enter, Up and Down typed in the field act in the
// list, and Enter or a double click copies the current name into the field
// and hides the list. Leaving the field hides the list unless the focus went
// into it; a click on the window's background hides it too.
//
// While the list is shown the field's Enter never reaches the dialog, so a
// dialog whose Enter confirms only confirms while the list is hidden.
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

class NameLookup : public QListWidget {
    Q_OBJECT
public:
    static constexpr int MaxNames = 5;

    // Attaches to `edit`; the list is a child of the field's window (attach
    // once the field is placed in it). table and nameColumn are the
    // program's own names (never typed text).
    NameLookup(QLineEdit *edit, const QString &table, const QString &nameColumn);

    void setSource(const QString &table, const QString &nameColumn);
    QLineEdit *edit() const { return m_edit; }
    bool isShown() const { return isVisible(); }

public Q_SLOTS:
    // F1: fills the list with the names containing the field's text.
    void showMatches();
    // F2.
    void hideList();
    // Enter or double click: the current name into the field.
    void takeCurrent();

Q_SIGNALS:
    void taken(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeUnderField();
    void hideUnlessFocusInside();

    QPointer<QLineEdit> m_edit;
    QString m_table;
    QString m_nameColumn;
};
