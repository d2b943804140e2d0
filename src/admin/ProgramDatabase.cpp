#include "admin/ProgramDatabase.h"

#include "common/ProgramWindow.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/faults/Faults.h"

namespace DbFiles {

void CloseProgramDatabase()
{
    // The watchdog would take the closed connection for a lost one.
    if (ProgramMainWindow.stopWatchdog)
        ProgramMainWindow.stopWatchdog();
    Db::Close();
}

bool ReopenProgramDatabase(QString *error)
{
    bool ok = false;
    if (ProgramMainWindow.window) {
        ok = ProgramMainWindow.reconnect();
        if (!ok) {
            // The technical detail goes to the fault log.
            const QString detail = Fault::Technical(QStringLiteral("cannot open %1").arg(AppPath(Db::DatabaseFileName)));
            if (error)
                *error = detail;
            // The watchdog finds the connection missing and offers to connect.
            ProgramMainWindow.startWatchdog();
        }
    } else {
        ok = Db::Open(AppPath(Db::DatabaseFileName), error);
    }
    return ok;
}

} // namespace DbFiles
