#include "admin/sp_hfsjk.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>

#include "admin/ProgramDatabase.h"
#include "common/ProgramWindow.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/db/Migrations.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/Messages.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/SettingsFile.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/faults/Faults.h"

namespace {
const QString RestoreFailed = QStringLiteral("恢复数据库失败!");
const QString SettingsNotWritable =
    QStringLiteral("设置文件DezUD.ini不能写入(它是只读的,或它的锁文件DezUD.ini.lock被占用、不能打开),"
                   "恢复数据库没有进行!");

// The restored database is in use only when it opens and passes the same
// check as at login (an older one is brought up to the program's version).
bool OpenRestored()
{
    if (!DbFiles::ReopenProgramDatabase())
        return false;
    const Db::VersionCheck check = Db::CheckAndUpgrade(ProgramProductCode, ProgramVersionText, Db::Migrations());
    return check == Db::VersionCheck::Current || check == Db::VersionCheck::Upgraded;
}

// Puts the safety copy back in the database's place and opens it.
void PutBack(const QString &live, const QString &safety)
{
    DbFiles::CloseProgramDatabase();
    if (!safety.isEmpty())
        DbFiles::PutBack(safety, live);
    DbFiles::ReopenProgramDatabase();
}
} // namespace

Tsp_hfsjk_frm::Tsp_hfsjk_frm(QWidget *parent)
    : DatabaseProgressDialog(QStringLiteral("sp_hfsjk_frm"), QStringLiteral("恢复数据库成功!"), RestoreFailed,
                             parent)
{
}

bool Tsp_hfsjk_frm::Work()
{
    const QString live = AppPath(Db::DatabaseFileName);
    // The database in place is the one in use: the safety copies of earlier
    // restores that a start has not removed yet are not needed beside it.
    DbFiles::RemoveRecordedSafetyCopies(live);
    QString error;
    if (!DbFiles::RestoreFile(ChosenFile, live, &SafetyFile, &error)) {
        // Nothing replaced the database; the safety copy is gone again.
        if (Fault::KindOf(error) == Fault::Kind::Settings)
            SetFailureMessage(SettingsNotWritable);
        DbFiles::ReopenProgramDatabase();
        return false;
    }
    // The restored database is opened here, before the progress runs out,
    // so that the restore is finished (and its safety copy gone) as soon as
    // the file work is done.
    if (!OpenRestored()) {
        PutBack(live, SafetyFile);
        return false;
    }
    DbFiles::FinishRestore(SafetyFile);
    return true;
}

void N806Click()
{
    if (!RightsAllow(QStringLiteral("09a7z")))
        return;
    if (!Msg::Ask(QStringLiteral("恢复数据库前请先备份好数据库,真的要恢复数据库吗?")))
        return;
    const FileDlg::SaveResult chosen =
        FileDlg::GetOpenFileName(QStringLiteral("恢复数据库"), QStringLiteral("*.BAK|*.BAK|所有文件|*.*"), 1,
                                 ProgramMainWindow.window);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;
    QString file = chosen.fileName;
    if (!DbFiles::HasBakExtension(file)) {
        if (!QFileInfo::exists(file + QStringLiteral(".BAK"))) {
            Msg::Info(QStringLiteral("不是有效的数据库文件!"));
            return;
        }
        file += QStringLiteral(".BAK");
    }
    switch (DbFiles::CheckBackupFile(file)) {
    case DbFiles::BackupCheck::Usable:
        break;
    case DbFiles::BackupCheck::NotOurs:
        Msg::Info(QStringLiteral("不是有效的数据库文件!"));
        return;
    case DbFiles::BackupCheck::TooNew:
        Msg::Info(QStringLiteral("数据库版本比程序新,请使用新版程序!"));
        return;
    case DbFiles::BackupCheck::Incomplete:
    case DbFiles::BackupCheck::Damaged:
        Msg::Info(RestoreFailed);
        return;
    }
    // The restore records its safety copy in DezUD.ini before it writes it.
    if (!SettingsFile::CanBeWritten()) {
        Msg::Info(SettingsNotWritable);
        return;
    }

    CloseAllChildWindows();
    DbFiles::CloseProgramDatabase();
    if (ProgramMainWindow.chosenFile)
        *ProgramMainWindow.chosenFile = file;

    bool restored = false;
    QString result;
    {
        Tsp_hfsjk_frm dialog(ProgramMainWindow.window);
        dialog.ChosenFile = file;
        dialog.Label1->setText(QStringLiteral("正在恢复数据库"));
        dialog.exec();
        restored = dialog.Succeeded;
        result = dialog.ResultMessage;
    }
    if (!restored) {
        if (!Db::IsOpen())
            DbFiles::ReopenProgramDatabase();
        Msg::Info(result);
        return;
    }
    Msg::Info(result);
}
