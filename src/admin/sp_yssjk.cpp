/*
 * Compacting of the program database. N804Click checks the right "09a5z" and asks for
 * confirmation, then closes all child windows and the database file. It runs the progress dialog,
 * whose Work compacts the file, then reopens the database and shows the dialog's result message.
 */
#include "admin/sp_yssjk.h"

#include <QLabel>

#include "admin/ProgramDatabase.h"
#include "common/ProgramWindow.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/dialogs/WindowRegistry.h"

Tsp_yssjk_frm::Tsp_yssjk_frm(QWidget *parent)
    : DatabaseProgressDialog(QStringLiteral("sp_yssjk_frm"), QStringLiteral("压缩数据库成功!"),
                             QStringLiteral("压缩数据库失败!"), parent)
{
}

bool Tsp_yssjk_frm::Work()
{
    return CompactDataFile(AppPath(Db::DatabaseFileName), QString());
}

void N804Click()
{
    if (!RightsAllow(QStringLiteral("09a5z")))
        return;
    if (!Msg::Ask(QStringLiteral("压缩数据库将会使数据库占用空间变为最小,节省空间容量,真的要压缩数据库吗?")))
        return;
    CloseAllChildWindows();
    // The database is closed before compacting and reopened afterwards whatever the outcome.
    DbFiles::CloseProgramDatabase();
    QString result;
    {
        Tsp_yssjk_frm dialog(ProgramMainWindow.window);
        dialog.Label1->setText(QStringLiteral("正在压缩数据库"));
        dialog.exec();
        // ResultMessage is read before the dialog is destroyed; an empty message shows nothing.
        result = dialog.ResultMessage;
    }
    DbFiles::ReopenProgramDatabase();
    if (!result.isEmpty())
        Msg::Info(result);
}
