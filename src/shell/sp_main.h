#pragma once
#include <QMainWindow>
#include <memory>

class QLabel;
class QLockFile;
class QMdiArea;
class QMenuBar;
class QStatusBar;
class QTimer;
class TfrReport;

// The product code and version this program is; the login compares them with
// the database's system row.
inline const QString ProgramProductCode = QStringLiteral("qdmcgglxtzorizu");
inline const QString ProgramVersionText = QStringLiteral("V2.07.08");
// The lock file in the program's folder that keeps a second copy out.
inline const QString InstanceLockFileName = QStringLiteral("sp_app.lock");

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
    // beside the program. A second copy ends silently; a database that cannot
    // be opened gives "系统启动时异常!".
    StartResult FormCreate();
    // True when no other copy runs in this program folder; from then on this
    // window holds the lock until it is freed or ReleaseInstanceLock.
    bool CheckSingleInstance();
    void ReleaseInstanceLock();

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
    QLabel *m_panels[4] = {};
    QString m_databasePath;
    bool m_ownsConnection = false;
    std::unique_ptr<QLockFile> m_instanceLock;
};

extern Tsp_main_frm *sp_main_frm;
