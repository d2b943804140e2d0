#pragma once
// The file work behind backup, restore and compaction of sp_data.pdb. Every
// copy is made by SQLite itself, so that it is a complete, consistent
// database, and a file is only ever replaced by a finished copy:
//  - a backup is SQLite's online backup of the open connection (of the file
//    when the connection is closed) into a temporary file beside the target,
//    which then takes the target's name;
//  - a file offered for a restore is opened read-only first and must carry
//    this program's system row with a version this program can run;
//  - compaction writes a compacted copy to a temporary file and puts it in
//    the database's place only when it is complete.
#include <QDate>
#include <QString>

namespace DbFiles {

// Copies the program's database to `target`, replacing a file of that name.
bool BackupDatabase(const QString &target, QString *error = nullptr);

enum class BackupCheck {
    Usable,   // this program's database, of its version or an older one
    NotOurs,  // not a database, or another program's
    TooNew,   // made by a newer version of the program
};
// Reads the system row of a file without changing it.
BackupCheck CheckBackupFile(const QString &path);

// Copies `source` over `target`: first into a temporary file beside the
// target, then renamed over it, so the target is either the old file or the
// complete copy.
bool ReplaceFile(const QString &source, const QString &target, QString *error = nullptr);

// The name a live database is moved to while a restore runs:
// "sp_data_<yyyymmdd>_<nnnn>.pdb" in `folder`, the counter the smallest from
// 1 upward whose file does not exist.
QString SafetyFileName(const QString &folder, const QDate &day);

// The proposed backup name: "vivudedi" and the day as yyyyMMdd.
QString ProposedBackupName(const QDate &day);

// True when the name ends in ".BAK", letters in any case.
bool HasBakExtension(const QString &fileName);

// The program's connection to AppDir's sp_data.pdb: closed with the main
// window's watchdog held, reopened through the main window or directly when
// there is none. The watchdog runs again afterwards, whether the database
// opened or not (then it offers to connect).
void CloseProgramDatabase();
bool ReopenProgramDatabase(QString *error = nullptr);

} // namespace DbFiles

// Compacts the database file in place: a compacted copy is written to a new
// file "~CP…" in the system's temporary folder and copied over the database
// only when complete. The database must not be open. SQLite databases carry
// no password; the argument is kept for the callers' sake and not used.
// True when the compacted copy replaced the file.
bool CompactDataFile(const QString &path, const QString &password);
