#pragma once
// Backup of the database ("备份数据库") and the progress dialog shape that
// backup, restore (sp_hfsjk.h) and compaction (sp_yssjk.h) share.
#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QTimer;

// "进度": no close box, busy cursor, a bold blue line Label1 that the caller
// sets, a busy animation, ProgressBar1 from 0 to 100 and Timer1. When first
// shown it does its work at once and keeps the sentence to report in
// ResultMessage; then Timer1 advances the bar one step per tick and the
// dialog closes itself when the bar is full.
class DatabaseProgressDialog : public QDialog {
    Q_OBJECT
public:
    // Tick of Timer1 in milliseconds (tests shorten it).
    static inline int TimerInterval = 70;

    QLabel *Label1 = nullptr;
    QProgressBar *Animate1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QTimer *Timer1 = nullptr;

    QString ChosenFile;    // the backup file (backup and restore)
    QString ResultMessage; // the sentence to report once the dialog has closed
    bool Succeeded = false;

public Q_SLOTS:
    void FormActivate();
    void Timer1Timer();

protected:
    DatabaseProgressDialog(const QString &formName, const QString &success, const QString &failure,
                           QWidget *parent);
    // The file work; true on success.
    virtual bool Work() = 0;
    // The sentence to report should the work fail, in place of the one given
    // at construction (the work knows why it failed).
    void SetFailureMessage(const QString &failure) { m_failure = failure; }
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Esc does not close it

private:
    QString m_success;
    QString m_failure;
    bool m_started = false;
};

// Copies the database to ChosenFile with SQLite's online backup, while the
// program keeps working with it.
class Tsp_bfsjk_frm : public DatabaseProgressDialog {
    Q_OBJECT
public:
    explicit Tsp_bfsjk_frm(QWidget *parent = nullptr);

protected:
    bool Work() override;
};

// The menu entry (refused without its right) "备份数据库": asks for the file (proposed "vivudedi<date>"),
// makes its name end in ".BAK", asks before replacing an existing file, runs
// the backup dialog and reports its sentence. Child windows and the
// connection stay as they are.
void N805Click();
