#pragma once
// The one-instance rule of the program's windows.
//
// Every list, report and query window is a child of the main window's
// multiple-document area and exists at most once, keyed by its form name
// ("sp_cgzhgl_frm"): the first request creates it, later requests show it and
// bring it to the front, and closing it frees it and forgets it, so that the
// next request creates a fresh one.
//
// The dialogs the menu opens (tree editors, settings, password, about box,
// progress dialogs) are created, shown modally and freed on every request;
// while one is shown it can be found under its form name as well.
//
// A factory that throws opens nothing: no message is shown and nothing else
// happens (the failure goes to the fault log, Faults.h).
#include <QMargins>
#include <QRect>
#include <QString>
#include <functional>

class QMdiArea;
class QShowEvent;
class QWidget;

using WindowFactory = std::function<QWidget *()>;

// The area child windows are placed in (the main window's "MDIClient"). Until
// one is set, child windows open as ordinary top-level windows.
void SetChildHost(QMdiArea *area);
QMdiArea *ChildHost();

// Opens the one instance of a child window: creates it through `create` when
// there is none (and gives it the form name as objectName when it has none),
// then shows it and brings it to the front. Returns the window, or nullptr
// when creating or showing failed. The window is freed when it closes.
QWidget *SingletonChildWindow(const QString &formName, const WindowFactory &create);

template <class T>
T *SingletonChildWindow(const QString &formName)
{
    return dynamic_cast<T *>(SingletonChildWindow(formName, [] { return new T; }));
}

// Creates a dialog through `create` (a QDialog; anything else is freed and
// nothing is shown), shows it modally (over the main window when a host is
// set) and frees it when the modal show returns.
void ShowMenuDialog(const QString &formName, const WindowFactory &create);

template <class T>
void ShowMenuDialog(const QString &formName)
{
    ShowMenuDialog(formName, [] { return new T; });
}

// The open window with this form name: a child window that has not been
// closed, or a menu dialog that is being shown; nullptr otherwise.
QWidget *FindChildWindow(const QString &formName);

template <class T>
T *FindChildWindow(const QString &formName)
{
    return dynamic_cast<T *>(FindChildWindow(formName));
}

// Asks every open child window of the host to close, from the first to the
// last (counted once before the first is asked). Windows that refuse to close
// (the tile page) stay.
void CloseAllChildWindows();

// The child window `window` (inside its sub-window) fills the host area now
// and whenever it is activated again. Called once, on the window's first
// showing: the area hides and shows a window as it puts another in front of
// it, and a window that maximised itself at such a showing would take the
// front back from the window just opened.
void MaximizeInHost(QWidget *window);

// For the constructor of a child window that closes only through its own
// commands (its exit button, Esc): in the host area its frame keeps its title
// but has no system menu and no minimise, maximise or close box, so that,
// maximised, it puts no icon and no boxes into the main window's menu bar
// either, and no shortcut (Ctrl+F4) closes or minimises it. Called before the
// window is first opened.
void OmitWindowButtons(QWidget *window);

// For a child window's showEvent: true on its first show the program makes
// (not a spontaneous one), which marks `shown` and makes the window fill the
// host area (MaximizeInHost).
bool FirstChildShow(QWidget *window, const QShowEvent *event, bool *shown);

// A picker's window at its showing: the screen it is on less 100 pixels each
// way (at least 200 by 200, and with its frame no larger than the screen's
// available area), placed on the screen (PlaceOnScreen).
void FitPickerToScreen(QWidget *window);

// The size FitPickerToScreen gives a picker on a screen of that size whose
// available area (the screen less its taskbar) is `area`, the window system
// adding `frame` round it.
QSize PickerSize(const QSize &screen, const QSize &area, const QMargins &frame);

// Places a top-level window, before or while it is shown: its frame (the
// title bar and borders the window system adds) centred on `around` (the
// available area of its screen when null) and kept inside that available
// area, the screen less its taskbar and docks. A window not shown yet has no
// frame of its own: another shown window's (the main window's) stands for it.
void PlaceOnScreen(QWidget *window, const QRect &around = QRect());

// Where a frame of that size goes: centred on `around`, and moved into `area`
// where it would stand out of it (a frame larger than the area keeps to its
// top and left edges).
QRect PlacedFrame(const QSize &frame, const QRect &around, const QRect &area);
