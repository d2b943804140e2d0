/*
 * Implements the progress dialog that the database file work shares, and the backup that uses it.
 * N805Click checks the right, picks and completes the file name, then runs a modal Tsp_bfsjk_frm.
 * Its first programmatic show schedules FormActivate, which runs Work to the end, stores the
 * sentence and starts Timer1. The timer's ticks then fill the bar and accept the dialog. The
 * sentence is read after exec returns and is shown.
 */
#include "admin/sp_bfsjk.h"

#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "common/ProgramWindow.h"
#include "platform/db/DatabaseFiles.h"

// ---------------------------------------------------------------- progress

DatabaseProgressDialog::DatabaseProgressDialog(const QString &formName, const QString &success,
                                               const QString &failure, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_success(success),
      m_failure(failure)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("进度"));
    setCursor(Qt::BusyCursor);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: blue;"));

    Animate1 = new QProgressBar(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setRange(0, 0); // runs by itself
    Animate1->setTextVisible(false);
    Animate1->setMaximumHeight(12);

    ProgressBar1 = new StepProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &DatabaseProgressDialog::Timer1Timer);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Animate1);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(360);
}

void DatabaseProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_started limits the work to the first show, and shows that come from the window system
    // never start it.
    if (m_started || event->spontaneous())
        return;
    m_started = true;
    CenterOnMainWindow(this);
    // The work starts once the dialog is on screen.
    QTimer::singleShot(0, this, &DatabaseProgressDialog::FormActivate);
}

void DatabaseProgressDialog::FormActivate()
{
    Succeeded = Work();
    ResultMessage = Succeeded ? m_success : m_failure;
    // The main window's hook, when it is set, gets the same sentence.
    if (ProgramMainWindow.resultMessage)
        *ProgramMainWindow.resultMessage = ResultMessage;
    // The bar only counts time after the work has ended: 100 steps of 70 ms give about 7 seconds
    // before the dialog accepts itself.
    Timer1->start(TimerInterval);
}

void DatabaseProgressDialog::Timer1Timer()
{
    // qMin holds the value at the maximum, so the full check below fires exactly once before the
    // timer stops.
    ProgressBar1->setValue(qMin(ProgressBar1->maximum(), ProgressBar1->value() + 1));
    if (ProgressBar1->value() >= ProgressBar1->maximum()) {
        Timer1->stop();
        accept();
    }
}

void DatabaseProgressDialog::closeEvent(QCloseEvent *event)
{
    // No close box: only the dialog itself ends its showing.
    event->ignore();
}

// Left empty so the dialog ends only through accept in Timer1Timer.
void DatabaseProgressDialog::reject()
{
}

// ---------------------------------------------------------------- backup

Tsp_bfsjk_frm::Tsp_bfsjk_frm(QWidget *parent)
    : DatabaseProgressDialog(QStringLiteral("sp_bfsjk_frm"), QStringLiteral("备份数据库成功!"),
                             QStringLiteral("备份数据库失败!"), parent)
{
}

bool Tsp_bfsjk_frm::Work()
{
    return DbFiles::BackupDatabase(ChosenFile);
}

void N805Click()
{
    if (!RightsAllow(QStringLiteral("09a6z")))
        return;
    const FileDlg::SaveResult chosen =
        FileDlg::GetSaveFileName(QStringLiteral("备份数据库"), DbFiles::ProposedBackupName(QDate::currentDate()),
                                 QStringLiteral("*.BAK|*.BAK|所有文件|*.*"), 1, ProgramMainWindow.window);
    // A cancelled dialog or an empty name stops without any message.
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;
    QString file = chosen.fileName;
    // "backup1" becomes "backup1.BAK"; a name that HasBakExtension accepts is kept as it is.
    if (!DbFiles::HasBakExtension(file))
        file += QStringLiteral(".BAK");
    // The overwrite question comes after the extension is added, so it asks about the file that
    // will actually be written.
    if (QFileInfo::exists(file) && !Msg::Ask(QStringLiteral("这个文件名已经存在,要覆盖吗?"), Msg::ConfirmCaption))
        return;
    if (ProgramMainWindow.chosenFile)
        *ProgramMainWindow.chosenFile = file;

    QString result;
    {
        // Scoped so the dialog is gone before the result message is shown.
        Tsp_bfsjk_frm dialog(ProgramMainWindow.window);
        dialog.ChosenFile = file;
        dialog.Label1->setText(QStringLiteral("正在备份数据库"));
        dialog.exec();
        result = dialog.ResultMessage;
    }
    if (!result.isEmpty())
        Msg::Info(result);
}
