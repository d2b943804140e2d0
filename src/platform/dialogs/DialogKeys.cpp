/*
 * Key handling shared by dialog event filters. Each function looks at one key event, runs the
 * caller's action for the keys it handles, and tells the filter whether it consumed the event.
 */
#include "platform/dialogs/DialogKeys.h"

#include <QCompleter>
#include <QDialog>
#include <QKeyEvent>

std::optional<bool> ListDialogKeyPress(QDialog *dialog, QObject *watched, const QKeyEvent *event, QComboBox *list,
                                       const std::function<void()> &confirm)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        if (list)
            list->hidePopup();
        dialog->reject();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The open list takes the key (the list itself sees keys only while open).
        if (list && (watched == list->view() || list->view()->isVisible()))
            return false;
        // A visible completion popup also keeps Enter, so choosing a completion does not confirm
        // the dialog.
        if (list && list->completer() && list->completer()->popup() && list->completer()->popup()->isVisible())
            return false;
        confirm();
        return true;
    }
    // nullopt leaves every other key to the filter's own handling.
    return std::nullopt;
}

bool EnterConfirms(const QEvent *event, const std::function<void()> &confirm)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    confirm();
    return true;
}

bool SearchBoxKeys(const QEvent *event, const std::function<void()> &search, const std::function<void()> &close)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        search();
    else if (key == Qt::Key_Escape)
        close();
    else
        return false;
    return true;
}
