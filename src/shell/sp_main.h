#pragma once
#include <QMainWindow>
#include <memory>

#include "platform/db/Migrations.h" // ProgramProductCode, ProgramVersionText

class QLabel;
class QLocalServer;
class QLockFile;
class QMdiArea;
class QMenuBar;
class QStatusBar;
class QTimer;
class TfrReport;

// The lock file in the program's folder that keeps a second copy out.
inline const QString InstanceLockFileName = QStringLiteral("sp_app.lock");

// Start-up messages about the database file and a second copy.
namespace StartupMsg {
inline const QString Failed = QStringLiteral("系统启动时异常!");
inline const QString AlreadyRunning = QStringLiteral("本系统已经在运行!");
inline const QString ReadOnly =
    QStringLiteral("数据库文件sp_data.pdb是只读的(或它所在的文件夹不能写入),本系统不能使用它!");
inline const QString Locked =
    QStringLiteral("数据库文件sp_data.pdb正被其他程序锁定,请关闭那个程序后再启动本系统!");
// %1 the file's name, %2 the time it was last written.
inline const QString OfferRestoredCopy =
    QStringLiteral("数据库文件sp_data.pdb不存在,找到恢复数据库时留下的完整副本%1(%2),要把它放回原处使用吗?");
inline const QString OfferSafetyCopy =
    QStringLiteral("数据库文件sp_data.pdb不存在,找到恢复数据库前留下的安全副本%1(%2),要把它放回原处使用吗?");
} // namespace StartupMsg

// The name of the local socket on which the copy of the program running
// from `folder` listens for a second copy.
QString InstanceServerName(const QString &folder);

// The main window: a multiple-document frame that owns the program's database
// connection, with the main menu, the status bar (company, host, operator,
// clock), the one-second clock and the thirty-second connection watchdog.
// Closing it (after "真的要退出本系统吗?") ends the program.
class Tsp_main_frm : public QMainWindow {
    Q_OBJECT
public:
    explicit Tsp_main_frm(QWidget *parent = nullptr);
    ~Tsp_main_frm() override;

    enum class StartResult { Ready, AnotherCopy, DatabaseFailed };
    // The start of the program: the single-instance guard, then the database
    // beside the program. A second copy says "本系统已经在运行!" and asks the
    // first to come to the front. A missing database with a safety copy or a
    // complete restored copy beside it offers to put that back (a safety
    // copy declined is kept for good); leftovers of the program's temporary
    // files and of a settings write are removed, here and in every folder a
    // backup wrote to that has not been cleaned since; a read-only or locked
    // file is named as such; any other database that cannot be opened gives
    // "系统启动时异常!". Once the database in place has opened and is found
    // sound, the recorded safety copies of the restore that put it in place
    // are removed (never before, and never beside another database).
    StartResult FormCreate();
    // True when no other copy runs in this program folder; from then on this
    // window holds the lock (and listens for later copies) until it is freed
    // or ReleaseInstanceLock.
    bool CheckSingleInstance();
    void ReleaseInstanceLock();
    // A second copy's request: the window the user works in (the main
    // window, else the login or the introduction) comes to the front.
    void BringToFront();

    // Opens the database file again (the reconnect prompt); on success the
    // watchdog runs again.
    bool Reconnect();
    // The watchdog's probe: the database file is still there and answers.
    bool ProbeConnection();

    // Appends the row "退出系统" to the operation log; failures are ignored.
    void WriteExitLog();
    // Puts the company chosen at login into a report's "Memo100".
    void SetReportCompanyName(TfrReport *report);
    // The report designer (frDesigner1) on a report's template.
    void frDesigner1(TfrReport *report);

    // Status bar panels 0 to 3: company, host and database, operator, clock.
    void SetStatusText(int panel, const QString &text);
    QString StatusText(int panel) const;

    // Fields
    QString AppDir;        // program folder with a trailing separator
    QString ChosenFile;    // file chosen for backup or restore
    QString ResultMessage; // result sentence of backup, restore or compaction
    bool RestartFlag = false;
    QString ProductCode = ProgramProductCode;
    QString VersionText = ProgramVersionText;
    QString MainShown = QStringLiteral("N");

    QMenuBar *MainMenu1 = nullptr;
    QMdiArea *MDIClient = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr; // clock, 1 s
    QTimer *Timer2 = nullptr; // connection watchdog, 30 s

Q_SIGNALS:
    // Another copy of the program asked this one to come to the front.
    void broughtToFront();

public Q_SLOTS:
    void Timer1Timer();
    void Timer2Timer();
    void N43Click();  // 退出
    void N900Click(); // 重新登录
    void N4Click();   // 关闭全部子窗体

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormActivate();
    // The database file before it is opened: put back, cleaned up and
    // probed; false (after its message) when the program cannot use it.
    bool PrepareDatabaseFile();
    void ListenForOtherCopies();
    QLocalServer *m_instanceServer = nullptr;
    QLabel *m_panels[4] = {};
    QString m_databasePath;
    bool m_ownsConnection = false;
    std::unique_ptr<QLockFile> m_instanceLock;
};

extern Tsp_main_frm *sp_main_frm;
