#include "shell/Startup.h"
#include "shell/RegisterWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "shell/AppLanguage.h"
#include "shell/sp_main.h"
#include "shell/sp_startup.h"
#include "shell/sp_userenter.h"
#include "shell/sp_zcts.h"

namespace {
int g_splashMs = 3000;

ProcessLauncher &launcher()
{
    static ProcessLauncher l;
    return l;
}

bool StartDetached(const QString &program)
{
    return QProcess::startDetached(program, {});
}

// Shows the splash and keeps it up for the given time. User input is not
// handled meanwhile; only the painting of the splash is.
void ShowSplash(int milliseconds)
{
    sp_startup_frm = new Tsp_startup_frm;
    sp_startup_frm->show();
    sp_startup_frm->repaint();
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (clock.elapsed() >= milliseconds)
            break;
        QThread::msleep(qMin<qint64>(20, milliseconds - clock.elapsed()));
    } while (clock.elapsed() < milliseconds);
    sp_startup_frm->close();
    delete sp_startup_frm; // clears the variable
}
} // namespace

void SetSplashDuration(int milliseconds)
{
    g_splashMs = qMax(0, milliseconds);
}

int SplashDuration()
{
    return g_splashMs;
}

void SetRestartLauncher(ProcessLauncher l)
{
    launcher() = std::move(l);
}

void EndProgram()
{
    QCoreApplication::exit(0);
}

int RunProgram(QApplication &app)
{
    PrepareApplication(app);
    ShowSplash(g_splashMs);

    // Every way out of the program ends the loop explicitly; hiding the login
    // or the introduction must never end it by accident.
    app.setQuitOnLastWindowClosed(false);

    RegisterAllWindows();
    auto *main = new Tsp_main_frm; // sp_main_frm names it from here on
    const Tsp_main_frm::StartResult started = main->FormCreate();
    if (started != Tsp_main_frm::StartResult::Ready) {
        delete main;
        return started == Tsp_main_frm::StartResult::DatabaseFailed ? 1 : 0;
    }

    if (!sp_zcts_frm)
        sp_zcts_frm = new Tsp_zcts_frm;
    sp_zcts_frm->show();

    const int rc = app.exec();

    const bool restart = main->RestartFlag;
    delete sp_zcts_frm;
    delete sp_userenter_frm;
    delete main; // closes the connection and releases the single-instance lock
    if (restart) {
        const QString program = QCoreApplication::applicationFilePath();
        if (launcher())
            launcher()(program);
        else
            StartDetached(program);
    }
    return rc;
}
