#pragma once
// The keys of a dialog whose boxes include lists (a search, the entry
// settings), as its event filter sees them: Esc closes an open list and
// rejects the dialog; Enter and Return confirm the dialog, unless an open
// list or the popup of a list's completion takes them.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <optional>

class QDialog;
class QEvent;
class QKeyEvent;

// The filter's answer to a key press on `watched` (`list`: the list it
// belongs to, or null), or none for another key. `confirm` runs on Enter
// and Return.
std::optional<bool> ListDialogKeyPress(QDialog *dialog, QObject *watched, const QKeyEvent *event, QComboBox *list,
                                       const std::function<void()> &confirm);

// For a dialog that Enter and Return confirm: true when `event` is the press
// of one of them, after `confirm` ran.
bool EnterConfirms(const QEvent *event, const std::function<void()> &confirm);

// For the quick-search boxes of a window: Enter and Return run `search`,
// Esc runs `close`; true when `event` was the press of one of them.
bool SearchBoxKeys(const QEvent *event, const std::function<void()> &search, const std::function<void()> &close);

// The list among `lists` that `watched` is, or belongs to (its line edit,
// its popup view); null when none.
template <class Lists>
QComboBox *ListOf(QObject *watched, const Lists &lists)
{
    for (QComboBox *c : lists)
        if (c && (watched == c || watched == c->lineEdit() || watched == c->view()))
            return c;
    return nullptr;
}
