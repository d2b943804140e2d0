#include "platform/dialogs/WindowRegistry.h"

#include <QApplication>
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

void OmitWindowButtons(QWidget *window)
{
    // SingletonChildWindow gives these hints to the window's frame.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint);
}

bool FirstChildShow(QWidget *window, const QShowEvent *event, bool *shown)
{
    if (*shown || event->spontaneous())
        return false;
    *shown = true;
    MaximizeInHost(window);
    return true;
}

namespace {

// The frame round a top-level window: its own once it is shown with one,
// else that of another shown window, else none.
QMargins FrameMargins(const QWidget *window)
{
    auto frameOf = [](const QWidget *w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (const QMargins own = frameOf(window); !own.isNull())
        return own;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const QWidget *w : tops)
        if (w != window && w->isVisible())
            if (const QMargins other = frameOf(w); !other.isNull())
                return other;
    return {};
}

QScreen *ScreenFor(const QWidget *window, const QRect &around)
{
    if (QScreen *at = around.isNull() ? nullptr : QGuiApplication::screenAt(around.center()))
        return at;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

QRect PlacedFrame(const QSize &frame, const QRect &around, const QRect &area)
{
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(around.center());
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

void PlaceOnScreen(QWidget *window, const QRect &around)
{
    QScreen *screen = ScreenFor(window, around);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->size().grownBy(FrameMargins(window));
    window->move(PlacedFrame(frame, around.isNull() ? area : around, area).topLeft());
}

QSize PickerSize(const QSize &screen, const QSize &area, const QMargins &frame)
{
    const QSize wanted = screen - QSize(100, 100);
    const QSize room = area.shrunkBy(frame);
    return {qMax(200, qMin(wanted.width(), room.width())), qMax(200, qMin(wanted.height(), room.height()))};
}

void FitPickerToScreen(QWidget *window)
{
    QScreen *screen = ScreenFor(window, QRect());
    if (!screen)
        return;
    window->resize(PickerSize(screen->geometry().size(), screen->availableGeometry().size(), FrameMargins(window)));
    PlaceOnScreen(window);
}
