// Saves screenshots of the program's windows as a user meets them, for people
// to look at: the introduction and login windows, the main window with its
// tile page, every window and dialog of the main menu, and the dialogs,
// pickers and print previews that the lists open (the receipt's, the
// shipment's with its find, the transfer's), on a screen with a taskbar.
//
// Run by scripts/screenshot.sh on a virtual X display of the wanted size, from
// a program folder of its own (the database there holds the sample rows the
// script adds). Usage: sp_screens <output folder> [window ...]
// Windows named (by form name, "sp_nfcgeb_frm", or menu handler, "N417")
// limit the tour of the main menu to those entries.
//
// The program's own windows are driven through their named buttons and menu
// entries. Every step is run from a timer, so that the steps go on while a
// modal dialog runs its own event loop. Questions are answered Yes (the steps
// never delete anything); information messages are printed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <deque>
#include <memory>
#include <functional>

#include "common/sp_public_unit.h"
#include "platform/dialogs/Messages.h"
#include "reports/ReportPair.h"
#include "shell/AppLanguage.h"
#include "shell/RegisterWindows.h"
#include "platform/dialogs/WindowRegistry.h"
#include "shell/sp_main.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_userenter.h"
#include "shell/sp_zcts.h"

namespace {

QString g_out;
QStringList g_only; // the menu entries to visit; empty: all
int g_shot = 0;

struct Step {
    int waitMs;                  // before the step runs
    std::function<void()> run;   // run from a zero timer: it may open a modal dialog
};
std::deque<Step> g_steps;

void Then(int waitMs, std::function<void()> run)
{
    g_steps.push_back({waitMs, std::move(run)});
}

void Snap(const QString &name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen->grabWindow(0);
    const QString file =
        QDir(g_out).filePath(QStringLiteral("%1-%2.png").arg(++g_shot, 2, 10, QLatin1Char('0')).arg(name));
    if (!shot.save(file))
        qWarning("could not save %s", qPrintable(file));
    else
        qInfo("%s", qPrintable(file));
}

// The open window of that name: a child window of the main window, or a
// visible top-level window (dialogs, pickers, previews).
QWidget *Window(const QString &name)
{
    if (QWidget *w = FindChildWindow(name))
        return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

QList<QPointer<QWidget>> g_before; // the windows open before the last press

QList<QPointer<QWidget>> OpenWindows()
{
    QList<QPointer<QWidget>> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w;
    return out;
}

// Presses the button or triggers the action of that name in that window.
void Press(const QString &window, const QString &name)
{
    QWidget *w = Window(window);
    if (!w) {
        qWarning("no window %s for %s", qPrintable(window), qPrintable(name));
        return;
    }
    if (auto *b = w->findChild<QAbstractButton *>(name); b && b->isEnabled()) {
        b->click();
        return;
    }
    if (auto *a = w->findChild<QAction *>(name); a && a->isEnabled()) {
        a->trigger();
        return;
    }
    qWarning("%s: no enabled %s", qPrintable(window), qPrintable(name));
}

// The windows that opened since the last press, newest first.
QList<QWidget *> NewWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !g_before.contains(w))
            out.prepend(w);
    return out;
}

// The screen outside its available area (the taskbar screenshot.sh declares),
// drawn dark: the pictures show what the windows leave clear of it.
void ShowTaskbar()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRegion bar = QRegion(screen->geometry()) - screen->availableGeometry();
    for (const QRect &part : bar) {
        auto *w = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        w->setObjectName(QStringLiteral("Taskbar"));
        w->setAutoFillBackground(true);
        QPalette colours = w->palette();
        colours.setColor(QPalette::Window, QColor(40, 44, 52));
        w->setPalette(colours);
        w->setGeometry(part);
        w->show();
    }
}

// No window manager on the virtual display: a window that asks to be
// maximised (the print preview) gets the screen the way one would give it.
void GiveMaximisedTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isMaximized() && w->geometry() != screen)
            w->setGeometry(screen);
}

// Presses a button of a window, looks at what it opened and closes that.
void Visit(const QString &window, const QString &button, const QString &what = QString())
{
    Then(300, [] { g_before = OpenWindows(); });
    Then(0, [window, button] { Press(window, button); });
    Then(1000, [] { GiveMaximisedTheScreen(); });
    Then(300, [what] {
        const QList<QWidget *> opened = NewWindows();
        Snap(!what.isEmpty() ? what : opened.isEmpty() ? QStringLiteral("nothing") : opened.first()->objectName());
    });
    Then(100, [] {
        for (QWidget *w : NewWindows())
            w->close();
    });
}

// Steps on the list windows beyond opening them: entry, edit and search
// dialogs, pickers, print previews, column dialogs, imports.
void ListSteps(const QString &handler, const QString &list)
{
    if (handler == QLatin1String("N406")) { // 采购进货管理
        const QString entry = QStringLiteral("sp_cgzhgladd_frm");
        Then(300, [] { g_before = OpenWindows(); });
        Then(0, [list] { Press(list, QStringLiteral("SpeedButton2")); }); // 添加&N
        Then(1300, [entry] { Snap(entry); });
        // The goods picker, then the pickers of the 其它信息 menu.
        for (const char *picker : {"SpeedButton8", "N1", "N2", "MenuItem3"}) {
            Then(300, [] {
                g_before = OpenWindows();
            });
            Then(0, [entry, picker] { Press(entry, QString::fromLatin1(picker)); });
            Then(1300, [] {
                const QList<QWidget *> opened = NewWindows();
                Snap(opened.isEmpty() ? QStringLiteral("nothing") : opened.first()->objectName());
                for (QWidget *w : opened)
                    w->close();
            });
        }
        Then(300, [entry] {
            if (QWidget *w = Window(entry))
                w->close();
        });
        Visit(list, QStringLiteral("SpeedButton3")); // 修改&E
        Visit(list, QStringLiteral("SpeedButton5")); // 查询&F
        Visit(list, QStringLiteral("N1"), QStringLiteral("preview-receipt"));
        Visit(list, QStringLiteral("SpeedButton12")); // 设置&H
        Visit(list, QStringLiteral("N7"));            // 网格列
    } else if (handler == QLatin1String("N505")) { // 销售出货管理
        // The shipment's print, then its preview's find: the dialog, and the
        // customer's name found and marked on the page.
        const QString preview = QStringLiteral("frPreviewForm");
        Then(300, [] { g_before = OpenWindows(); });
        Then(0, [list] { Press(list, QStringLiteral("N1")); });
        Then(1000, [] { GiveMaximisedTheScreen(); });
        Then(300, [] { Snap(QStringLiteral("preview-shipment")); });
        Then(0, [preview] { Press(preview, QStringLiteral("FindButton")); });
        Then(800, [] {
            QWidget *find = QApplication::activeModalWidget();
            auto *edit = find ? find->findChild<QLineEdit *>(QStringLiteral("FindEdit")) : nullptr;
            if (edit)
                edit->setText(QStringLiteral("惠民便利店"));
        });
        Then(300, [] {
            Snap(QStringLiteral("frFindDialog"));
            Press(QStringLiteral("frFindDialog"), QStringLiteral("OkButton"));
        });
        Then(800, [] { Snap(QStringLiteral("preview-shipment-found")); });
        Then(100, [] {
            for (QWidget *w : NewWindows())
                w->close();
        });
    } else if (handler == QLatin1String("N624")) { // 商品调拨管理
        Visit(list, QStringLiteral("N1"), QStringLiteral("preview-transfer"));
    } else if (handler == QLatin1String("N301") || handler == QLatin1String("N311") || handler == QLatin1String("N314")) {
        // The personnel, partner and goods lists.
        for (const char *b : {"SpeedButton2", "SpeedButton5", "SpeedButton25"})
            Visit(list, QString::fromLatin1(b));
        Visit(list, QStringLiteral("N1"), QStringLiteral("preview-") + list);
    }
}

void MenuSteps()
{
    for (const MainMenuEntry &e : MainMenuEntries()) {
        if (e.kind == MainMenuEntry::Special || !MenuEntryAvailable(e.handlerName))
            continue;
        if (!g_only.isEmpty() && !g_only.contains(e.handlerName) && !g_only.contains(e.formName))
            continue;
        const QString handler = e.handlerName;
        const QString form = e.formName;
        Then(300, [handler] { DispatchMenuEntry(handler); });
        Then(1500, [form] { Snap(form); });
        // A window that opened a dialog of its own: close it.
        Then(100, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        // Whatever a dialog opened in turn (a file dialog, a progress window).
        for (int i = 0; i < 2; ++i)
            Then(1000, [] {
                if (QWidget *w = QApplication::activeModalWidget()) {
                    Snap(w->objectName().isEmpty() ? QStringLiteral("dialog") : w->objectName());
                    w->close();
                }
            });
        // A report window: its criteria dialog 查询 run with what it
        // proposes (this month, this year), then the window with its rows.
        auto report = std::make_shared<bool>(false);
        Then(100, [form, report] {
            QWidget *w = FindChildWindow(form);
            *report = w && qobject_cast<ReportWindow *>(w);
            if (*report)
                Press(form, QStringLiteral("SpeedButton1")); // 查询&F
        });
        Then(800, [report] {
            QWidget *w = QApplication::activeModalWidget();
            if (*report && w && w->objectName().endsWith(QLatin1String("find_frm"))) {
                Press(w->objectName(), QStringLiteral("SpeedButton1")); // 确定&Y
                w->close();
            }
        });
        Then(800, [form, report] {
            if (*report && FindChildWindow(form))
                Snap(form + QStringLiteral("-rows"));
        });
        if (e.kind == MainMenuEntry::Child)
            ListSteps(handler, form);
        Then(200, [] { CloseAllChildWindows(); });
    }
}

} // namespace

int main(int argc, char *argv[])
{
    UseChineseSystemLocale();
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: sp_screens <output folder> [window ...]");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i)
        g_only << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(g_out);
    PrepareApplication(app);
    app.setQuitOnLastWindowClosed(false);
    RegisterAllWindows();
    Msg::SetResponder([](const Msg::Shown &m) {
        qInfo("[%s] %s", qPrintable(m.caption), qPrintable(m.text));
        return true;
    });

    auto *main = new Tsp_main_frm;
    if (main->FormCreate() != Tsp_main_frm::StartResult::Ready) {
        qWarning("the program could not start here");
        return 1;
    }

    Then(0, [] { ShowTaskbar(); });
    Then(0, [] {
        sp_zcts_frm = new Tsp_zcts_frm;
        sp_zcts_frm->show();
    });
    Then(1000, [] { Snap(QStringLiteral("sp_zcts_frm")); });
    Then(0, [] { sp_zcts_frm->hide(); });
    Then(0, [] {
        if (!sp_userenter_frm)
            sp_userenter_frm = new Tsp_userenter_frm;
        sp_userenter_frm->show();
    });
    Then(1000, [] { Snap(QStringLiteral("sp_userenter_frm")); });
    Then(0, [] {
        sp_userenter_frm->password_EDT->clear();
        if (!sp_userenter_frm->SpeedButton1Click())
            qWarning("login failed");
    });
    Then(500, [] {
        // No window manager on the virtual display: give the main window the
        // screen the way a maximised window would have it.
        sp_main_frm->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    });
    Then(1500, [] { Snap(QStringLiteral("sp_main_frm")); });
    MenuSteps();
    Then(500, [] { QCoreApplication::exit(0); });

    // One step at a time; a step that opens a modal dialog runs from its own
    // zero timer, so this ticker keeps going inside the dialog's loop.
    QElapsedTimer since;
    since.start();
    QTimer ticker;
    ticker.setInterval(50);
    QObject::connect(&ticker, &QTimer::timeout, [&since] {
        if (g_steps.empty() || since.elapsed() < g_steps.front().waitMs)
            return;
        Step step = std::move(g_steps.front());
        g_steps.pop_front();
        since.restart();
        QTimer::singleShot(0, step.run);
    });
    ticker.start();
    const int rc = app.exec();
    Msg::SetResponder({});
    CloseAllChildWindows();
    delete main;
    return rc;
}
