#pragma once
// What an area puts on the main menu: its windows by the handler of their
// menu entry ("N415"), each with the factory that makes it. Every area hands
// its list to the shell through its registration function
// (shell/AreaRegistration.h); the menu opens each window by the kind of its
// entry, child window or menu dialog.
#include <QPair>
#include <QString>
#include <QVector>
#include <functional>

class QWidget;

using MenuWindowFactory = std::function<QWidget *()>;
using AreaMenuWindows = QVector<QPair<QString, MenuWindowFactory>>;
// Entries that run a handler of their own instead of opening one window
// (they ask and prepare before their dialog and report after it).
using AreaMenuHandlers = QVector<QPair<QString, std::function<void()>>>;

// The entry `handlerName` opening a new T.
template <class T>
QPair<QString, MenuWindowFactory> MenuEntryWindow(const char *handlerName)
{
    return {QString::fromLatin1(handlerName), [] { return static_cast<QWidget *>(new T); }};
}
