#include "shell/Startup.h"

#include <QApplication>

#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "shell/sp_main.h"

int RunProgram(QApplication &app)
{
    QString error;
    if (!Db::Open(AppPath(Db::DatabaseFileName), &error)) {
        Msg::Info(QStringLiteral("系统启动时异常!"));
        return 1;
    }
    auto *main = new Tsp_main_frm;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->showMaximized();
    const int rc = app.exec();
    Db::Close();
    return rc;
}
