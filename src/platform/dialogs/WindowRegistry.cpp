#include "platform/dialogs/WindowRegistry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <exception>

#include "platform/faults/Faults.h"

namespace {

QPointer<QMdiArea> &Host()
{
    static QPointer<QMdiArea> host;
    return host;
}

// Child windows by form name. A closed child waits for its deferred deletion
// for a moment; closing already took its delete-on-close mark away, so a
// window without the mark counts as gone.
QHash<QString, QPointer<QWidget>> &Children()
{
    static QHash<QString, QPointer<QWidget>> children;
    return children;
}

// Menu dialogs while they are shown.
QHash<QString, QPointer<QWidget>> &Dialogs()
{
    static QHash<QString, QPointer<QWidget>> dialogs;
    return dialogs;
}

QWidget *OpenChild(const QString &formName)
{
    auto it = Children().find(formName);
    if (it == Children().end())
        return nullptr;
    QWidget *w = it->data();
    if (w && w->testAttribute(Qt::WA_DeleteOnClose))
        return w;
    Children().erase(it);
    return nullptr;
}

void ShowAndRaise(QWidget *w)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        else
            sub->show();
        w->show();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
}

// The window `create` makes, or nullptr. The factories come from every area;
// one that throws (a window whose construction fails, memory running out)
// opens nothing, and its failure goes to the fault log only.
QWidget *Create(const QString &formName, const WindowFactory &create)
{
    if (!create)
        return nullptr;
    try {
        return create();
    } catch (const std::exception &e) {
        Fault::WriteLog(QString::fromLocal8Bit(e.what()), formName);
        return nullptr;
    }
}

} // namespace

void SetChildHost(QMdiArea *area)
{
    Host() = area;
}

QMdiArea *ChildHost()
{
    return Host().data();
}

QWidget *SingletonChildWindow(const QString &formName, const WindowFactory &create)
{
    QWidget *w = OpenChild(formName);
    if (!w) {
        w = Create(formName, create);
        if (!w)
            return nullptr;
        if (w->objectName().isEmpty())
            w->setObjectName(formName);
        w->setAttribute(Qt::WA_DeleteOnClose);
        Children().insert(formName, w);
        if (QMdiArea *area = Host()) {
            // A window may ask for its own frame (for instance no caption
            // buttons) through the hints it carries.
            const Qt::WindowFlags hints = (w->windowFlags() & Qt::CustomizeWindowHint)
                                              ? w->windowFlags() & ~Qt::WindowType_Mask
                                              : Qt::WindowFlags();
            QMdiSubWindow *sub = area->addSubWindow(w, hints);
            // A window that closes itself (its exit button) takes its
            // frame along once it is freed.
            QObject::connect(w, &QObject::destroyed, sub, [sub] {
                QMetaObject::invokeMethod(sub, [sub] { sub->close(); }, Qt::QueuedConnection);
            });
        }
    }
    ShowAndRaise(w);
    return w;
}

void ShowMenuDialog(const QString &formName, const WindowFactory &create)
{
    // Guarded: a dialog may free itself when it closes.
    const QPointer<QWidget> w = Create(formName, create);
    if (auto *dialog = qobject_cast<QDialog *>(w.data())) {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(formName);
        if (!dialog->parentWidget() && Host())
            dialog->setParent(Host()->window(), dialog->windowFlags());
        Dialogs().insert(formName, dialog);
        dialog->exec();
    }
    auto it = Dialogs().find(formName);
    if (it != Dialogs().end() && (it->isNull() || it->data() == w.data()))
        Dialogs().erase(it);
    delete w.data();
}

QWidget *FindChildWindow(const QString &formName)
{
    if (QWidget *dialog = Dialogs().value(formName).data())
        return dialog;
    return OpenChild(formName);
}

void CloseAllChildWindows()
{
    QMdiArea *area = Host();
    if (!area)
        return;
    const QList<QMdiSubWindow *> subs = area->subWindowList();
    for (const QPointer<QMdiSubWindow> sub : subs)
        if (sub)
            sub->close();
}

void MaximizeInHost(QWidget *window)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!sub)
        return;
    if (QMdiArea *area = sub->mdiArea())
        QObject::connect(area, &QMdiArea::subWindowActivated, sub, [sub](QMdiSubWindow *active) {
            if (active == sub && !sub->isMaximized())
                sub->showMaximized();
        });
    sub->showMaximized();
}

bool FirstChildShow(QWidget *window, const QShowEvent *event, bool *shown)
{
    if (*shown || event->spontaneous())
        return false;
    *shown = true;
    MaximizeInHost(window);
    return true;
}

void FitPickerToScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->resize(qMax(200, area.width() - 100), qMax(200, area.height() - 100));
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
