#pragma once
// The main menu `MainMenu1`: every entry of every menu with its component
// name (the handler "N406" of N406Click), caption and permission code, the
// dispatch that runs an entry, the registration through which windows plug
// into the menu, the gating by the operator's rights, the special entries and
// the about box.
//
// An entry runs what is registered for it: a window factory (the entry's
// kind, child window or menu dialog, comes from the menu table) or a plain
// handler (the main window's own entries: "退出" N43, "重新登录" N900 ...).
// An entry with nothing registered is disabled, in the menu and on the tile
// page alike; registering later enables it on every menu and tile page that
// already exists.
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "platform/dialogs/WindowRegistry.h"

class QMainWindow;
class QMenuBar;
class QObject;

struct MainMenuEntry {
    enum Kind { Child, Modal, Special };
    QString handlerName;    // component name, "N406"
    QString caption;        // "采购进货管理"
    QString permissionCode; // "04a3f1z"; empty: never gated
    Kind kind = Special;
    QString formName;       // the window it opens, "sp_cgzhgl_frm"; empty for special entries
    QString menuCaption;    // its top-level menu, "采购管理"
    QString submenuCaption; // its submenu, "采购进货"; empty when none
};

// The 151 entries in menu order (142 of them carry a permission code).
const QList<MainMenuEntry> &MainMenuEntries();
const MainMenuEntry *FindMainMenuEntry(const QString &handlerName);

// Plugs a window into the menu entry `handlerName`; the entry opens it by the
// child-window rule or as a menu dialog, as the menu table gives its kind.
// An empty factory takes the registration back. False for a handler that is
// not a child or modal entry of the menu.
bool RegisterMenuWindow(const QString &handlerName, WindowFactory factory);

template <class T>
bool RegisterMenuWindow(const QString &handlerName)
{
    return RegisterMenuWindow(handlerName, [] { return new T; });
}

// Gives an entry a plain handler (replacing whatever was registered); an
// empty function takes it back. Used for the main window's own entries and
// for entries whose handler prepares and follows up its dialog.
// Present from the start: "关闭全部子窗体" N4 (CloseAllChildWindows), "计算器"
// N903, "记事本" N904, "帮助文件" N905, "关于系统" N906, "系统网站" N907.
void RegisterMenuHandler(const QString &handlerName, std::function<void()> handler);

// True when something is registered for the entry.
bool MenuEntryAvailable(const QString &handlerName);

// True when CurrentOperator may use the entry: it carries no permission code,
// or RightsAllow allows its code (the administrator every one). Gating greys
// an entry by this test and the dispatch refuses by it.
bool MenuEntryAllowed(const QString &handlerName);

// Runs the entry (N<N>Click); the menu and the tiles call this. An entry the
// operator may not use (MenuEntryAllowed) does nothing, however it is
// reached. A window that cannot be opened gives no message (the rule of the
// window registry); an entry with nothing registered does nothing.
void DispatchMenuEntry(const QString &handlerName);

// Builds `MainMenu1` on the main window (its menu bar) and returns it. When no
// child host is set yet and the main window's central widget is a QMdiArea,
// that area becomes the host. Every action carries objectName = handler,
// text = caption, properties "handlerName" and "permissionCode"; menus are
// named "Menu03" ... "Menu09", "MenuAux" (辅助设置), "MenuWindow" (已开窗体,
// which lists the open child windows below "关闭全部子窗体") and submenus
// after their code ("Menu04a3").
QMenuBar *BuildMainMenu(QMainWindow *main);

// Gates the menu for CurrentOperator: the administrator keeps every entry;
// anyone else keeps a coded entry only when RightsAllow allows its code.
// Entries without a code are not touched; entries with nothing registered
// stay disabled regardless.
void GateMainMenu(QMenuBar *menu);

// The same gating for any widget tree whose actions or widgets carry the
// properties "handlerName" and "permissionCode" (the tile page uses it).
void GateMenuEntries(QObject *root);
// Makes the entries under `root` follow later registrations; sets their
// enabled state now.
void TrackMenuEntries(QObject *root);

// Special entries.
inline const QString MakerWebAddress = QStringLiteral("https://www.velmora.example/");
// DezUD.ini section "TOOLS", keys "CALC" and "EDITOR": the command started for
// "计算器" and "记事本" (program and arguments, no shell).
inline const QString DefaultCalculator = QStringLiteral("galculator");
inline const QString DefaultTextEditor = QStringLiteral("mousepad");
void StartCalculator();
void StartTextEditor();
void OpenHelpFile();      // Help.CHM beside the program
void OpenMakerWebPage();

// The about box "关于系统": modal, on top, fixed size; the picture and the
// address open the maker's web page; "确定&Y", "退出&Q" and Esc close it.
class Tsp_gyxt_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_gyxt_frm(QWidget *parent = nullptr);
};
