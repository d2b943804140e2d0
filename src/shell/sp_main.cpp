#include "shell/sp_main.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "common/DateFormats.h"
#include "common/ProgramWindow.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/faults/Faults.h"
#include "platform/dialogs/Messages.h"
#include "platform/report/TfrReport.h"
#include "platform/db/DatabaseFiles.h"
#include "shell/OperationLog.h"
#include "shell/Startup.h"
#include "platform/dialogs/WindowRegistry.h"
#include "shell/sp_aab.h"
#include "shell/sp_userenter.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_zcts.h"
#include "shell/sp_zjm.h"

Tsp_main_frm *sp_main_frm = nullptr;

QString InstanceServerName(const QString &folder)
{
    const QByteArray key = QDir(folder).absolutePath().toUtf8();
    return QStringLiteral("sp_app-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

namespace {
struct PanelDefinition {
    int width;
    Qt::Alignment align;
    const char *text;
};
const PanelDefinition Panels[4] = {
    {250, Qt::AlignCenter, "公司名称:"},
    {350, Qt::AlignCenter, "服务器:"},
    {100, Qt::AlignCenter, ""},
    {50, Qt::AlignLeft | Qt::AlignVCenter, ""},
};
} // namespace

Tsp_main_frm::Tsp_main_frm(QWidget *parent) : QMainWindow(parent)
{
    sp_main_frm = this;
    setObjectName(QStringLiteral("sp_main_frm"));
    setWindowTitle(QStringLiteral("Velmora软件"));
    AppDir = QDir(::AppDir()).absolutePath() + QLatin1Char('/');
    m_databasePath = AppPath(Db::DatabaseFileName);

    MDIClient = new QMdiArea(this);
    MDIClient->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(MDIClient);
    SetChildHost(MDIClient);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(QString::fromUtf8(Panels[i].text), StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setAlignment(Panels[i].align);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i < 3)
            panel->setFixedWidth(Panels[i].width);
        else
            panel->setMinimumWidth(Panels[i].width);
        StatusBar1->addWidget(panel, i < 3 ? 0 : 1);
        m_panels[i] = panel;
    }
    setStatusBar(StatusBar1);

    MainMenu1 = BuildMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    RegisterMenuHandler(QStringLiteral("N43"), [this] { N43Click(); });
    RegisterMenuHandler(QStringLiteral("N900"), [this] { N900Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Tsp_main_frm::Timer1Timer);
    Timer1->start();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(30000);
    connect(Timer2, &QTimer::timeout, this, &Tsp_main_frm::Timer2Timer);
    Timer2->start();

    // What the administration's backup, restore and compaction need of it.
    ProgramMainWindow = MainWindowLink{this,
                                       &ChosenFile,
                                       &ResultMessage,
                                       [this] { Timer2->stop(); },
                                       [this] { Timer2->start(); },
                                       [this] { return Reconnect(); }};

    if (QScreen *screen = this->screen()) {
        resize(screen->availableGeometry().size() * 3 / 4);
        PlaceOnScreen(this);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

Tsp_main_frm::~Tsp_main_frm()
{
    Timer1->stop();
    Timer2->stop();
    RegisterMenuHandler(QStringLiteral("N43"), {});
    RegisterMenuHandler(QStringLiteral("N900"), {});
    if (ChildHost() == MDIClient)
        SetChildHost(nullptr);
    if (m_ownsConnection)
        Db::Close();
    ReleaseInstanceLock();
    if (sp_main_frm == this)
        sp_main_frm = nullptr;
    if (ProgramMainWindow.window == this)
        ProgramMainWindow = MainWindowLink{};
}

Tsp_main_frm::StartResult Tsp_main_frm::FormCreate()
{
    if (!CheckSingleInstance()) {
        Msg::Info(StartupMsg::AlreadyRunning);
        // The running copy comes to the front once the message is answered.
        QLocalSocket first;
        first.connectToServer(InstanceServerName(::AppDir()));
        if (first.waitForConnected(1000)) {
            first.write("front\n");
            first.waitForBytesWritten(1000);
            first.disconnectFromServer();
        }
        return StartResult::AnotherCopy;
    }
    if (!PrepareDatabaseFile())
        return StartResult::DatabaseFailed;
    QString error;
    if (!Db::Open(m_databasePath, &error)) {
        Msg::Info(Fault::KindOf(error) == Fault::Kind::Locked ? StartupMsg::Locked : StartupMsg::Failed);
        return StartResult::DatabaseFailed;
    }
    m_ownsConnection = true;
    // The database in place opened: once it is also found sound, the safety
    // copies of the restore that put it there are not needed.
    DbFiles::RemoveRecordedSafetyCopies(m_databasePath);
    MainShown = QStringLiteral("N");
    return StartResult::Ready;
}

bool Tsp_main_frm::PrepareDatabaseFile()
{
    const QString folder = ::AppDir();
    // First of all: a settings write (below, when a copy is offered) would
    // wait in vain for a lock a killed settings write left empty.
    DbFiles::RemoveSettingsLeftovers(folder);
    if (!QFileInfo::exists(m_databasePath)) {
        // A restore that died (or a file deleted by hand) may have left a
        // whole database under another name: offered, newest first. Every
        // safety copy is offered, that of a finished restore too: with the
        // database gone, it may be the only copy of the data.
        for (const DbFiles::Replacement &r : DbFiles::ReplacementCandidates(folder)) {
            const QString text = (r.restoredCopy ? StartupMsg::OfferRestoredCopy : StartupMsg::OfferSafetyCopy)
                                     .arg(QFileInfo(r.path).fileName(), r.modified.toString(DateFormats::DateTime));
            if (Msg::Ask(text)) {
                DbFiles::PutBack(r.path, m_databasePath);
                break;
            }
            // A copy the user has seen and kept is the user's from now on.
            if (!r.restoredCopy)
                DbFiles::ForgetSafetyCopy(r.path);
        }
    }
    DbFiles::RemoveLeftovers(folder);
    DbFiles::RemoveRememberedBackupLeftovers();
    switch (DbFiles::ProbeDatabaseFile(m_databasePath)) {
    case DbFiles::FileState::Usable:
        return true;
    case DbFiles::FileState::ReadOnly:
        Msg::Info(StartupMsg::ReadOnly);
        return false;
    case DbFiles::FileState::Locked:
        Msg::Info(StartupMsg::Locked);
        return false;
    case DbFiles::FileState::Missing:
    case DbFiles::FileState::Unusable:
        break;
    }
    Msg::Info(StartupMsg::Failed);
    return false;
}

bool Tsp_main_frm::CheckSingleInstance()
{
    if (m_instanceLock)
        return true;
    auto lock = std::make_unique<QLockFile>(AppPath(InstanceLockFileName));
    // A lock left by a copy that died is taken over; a live copy's is not.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_instanceLock = std::move(lock);
        ListenForOtherCopies();
        return true;
    }
    // Only a lock held by a running copy keeps this one out; a folder where
    // no lock can be made at all is left for the database to complain about.
    return lock->error() != QLockFile::LockFailedError;
}

void Tsp_main_frm::ListenForOtherCopies()
{
    if (m_instanceServer)
        return;
    const QString name = InstanceServerName(::AppDir());
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this is the only copy: a socket still there was left
    // by one that died.
    if (!server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server->listen(name)) {
            delete server;
            return;
        }
    }
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *other = server->nextPendingConnection()) {
            connect(other, &QLocalSocket::disconnected, other, &QObject::deleteLater);
            connect(other, &QLocalSocket::readyRead, this, [this, other] {
                if (other->readAll().contains("front"))
                    BringToFront();
            });
            if (other->bytesAvailable() > 0 && other->readAll().contains("front"))
                BringToFront();
        }
    });
    m_instanceServer = server;
}

void Tsp_main_frm::BringToFront()
{
    QWidget *window = nullptr;
    if (isVisible())
        window = this;
    else if (sp_userenter_frm && sp_userenter_frm->isVisible())
        window = sp_userenter_frm;
    else if (sp_zcts_frm && sp_zcts_frm->isVisible())
        window = sp_zcts_frm;
    if (window) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
    Q_EMIT broughtToFront();
}

void Tsp_main_frm::ReleaseInstanceLock()
{
    if (m_instanceServer) {
        m_instanceServer->close();
        delete m_instanceServer;
        m_instanceServer = nullptr;
    }
    if (m_instanceLock) {
        m_instanceLock->unlock();
        m_instanceLock.reset();
    }
}

void Tsp_main_frm::SetStatusText(int panel, const QString &text)
{
    if (panel >= 0 && panel < 4)
        m_panels[panel]->setText(text);
}

QString Tsp_main_frm::StatusText(int panel) const
{
    return panel >= 0 && panel < 4 ? m_panels[panel]->text() : QString();
}

void Tsp_main_frm::Timer1Timer()
{
    SetStatusText(3, QStringLiteral("当前日期:") + QDateTime::currentDateTime().toString(DateFormats::DateTime));
}

bool Tsp_main_frm::ProbeConnection()
{
    // SQLite keeps reading a file that was moved or deleted while open, so the
    // file's place is checked as well as the connection.
    if (!Db::IsOpen() || !QFileInfo::exists(Db::FilePath()))
        return false;
    bool ok = false;
    Db::Scalar(QStringLiteral("select count(*) as a from sqlite_master"), {}, &ok);
    return ok;
}

void Tsp_main_frm::Timer2Timer()
{
    if (MainShown != QLatin1String("Y"))
        return;
    if (sp_userenter_frm && sp_userenter_frm->isVisible())
        sp_userenter_frm->hide();
    Timer2->stop();
    if (ProbeConnection()) {
        Timer2->start();
        return;
    }
    if (!sp_aab_frm) {
        sp_aab_frm = new Tsp_aab_frm(this);
        sp_aab_frm->exec();
        delete sp_aab_frm; // clears the variable
    }
}

bool Tsp_main_frm::Reconnect()
{
    QString error;
    Db::Close();
    if (!Db::Open(m_databasePath, &error))
        return false;
    m_ownsConnection = true;
    Timer2->start();
    return true;
}

void Tsp_main_frm::WriteExitLog()
{
    AppendOperationLog(CurrentOperator, QStringLiteral("退出系统"));
}

void Tsp_main_frm::SetReportCompanyName(TfrReport *report)
{
    ::SetReportCompanyName(report, CurrentCompany.CompanyName);
}

void Tsp_main_frm::frDesigner1(TfrReport *report)
{
    if (report)
        report->DesignReport(this);
}

void Tsp_main_frm::N43Click()
{
    close();
}

void Tsp_main_frm::N900Click()
{
    RestartFlag = true;
    WriteExitLog();
    EndProgram();
}

void Tsp_main_frm::N4Click()
{
    CloseAllChildWindows();
}

void Tsp_main_frm::closeEvent(QCloseEvent *event)
{
    if (!Msg::Ask(QStringLiteral("真的要退出本系统吗?"))) {
        event->ignore();
        return;
    }
    WriteExitLog();
    event->accept();
    EndProgram();
}

void Tsp_main_frm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    MainShown = QStringLiteral("Y");
    if (sp_userenter_frm)
        sp_userenter_frm->hide();
    FormActivate();
}

void Tsp_main_frm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tsp_main_frm::FormActivate()
{
    // The tile page is opened when the main window first becomes active. It
    // cannot be closed, so later activations (the end of every modal dialog,
    // a switch back from another program) find it open and leave the child
    // window the user was working in at the front.
    if (!FindChildWindow(QStringLiteral("sp_zjm_frm")))
        ShowTilePage();
}
