#pragma once
// The program's connection to AppDir's sp_data.pdb around backup, restore and
// compaction: closed with the main window's watchdog held, reopened through
// the main window or directly when there is none (common/ProgramWindow.h).
// The watchdog runs again afterwards, whether the database opened or not
// (then it offers to connect).
#include <QString>

namespace DbFiles {
void CloseProgramDatabase();
bool ReopenProgramDatabase(QString *error = nullptr);
} // namespace DbFiles
