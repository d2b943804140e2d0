#pragma once
// The file work behind backup, restore and compaction of sp_data.pdb, and
// the start-up's look at the file. Backups and compacted copies are made by
// SQLite itself, so that they are complete, consistent databases; a file is
// only ever replaced by a finished, flushed copy (one rename), so that the
// program is never left without a database:
//  - a backup is SQLite's online backup of the open connection (of the file
//    when the connection is closed) into a temporary file beside the target,
//    which then takes the target's name (and stays owner-only);
//  - a file offered for a restore is opened read-only first and must carry
//    this program's system row with a version this program can run, hold
//    every table of a new database (an older one once upgraded), and be
//    whole (SQLite's quick check); the live file is copied to its safety
//    name and the backup copied beside it, checked again, then renamed
//    over it;
//  - compaction writes a compacted copy to a temporary file and puts it in
//    the database's place only when it is complete.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/db/Migrations.h"

namespace DbFiles {

// Copies the program's database to `target`, replacing a file of that name.
bool BackupDatabase(const QString &target, QString *error = nullptr);

enum class BackupCheck {
    Usable,     // this program's database, of its version or an older one, whole
    NotOurs,    // not a database, or another program's
    TooNew,     // made by a newer version of the program
    Incomplete, // this program's system row, but not every table of its schema
    Damaged,    // this program's database, but SQLite's quick check fails on it
};
// Reads the system row of a file, looks for every table a new database of
// the program's version holds (in a file of an older version, once the
// upgrade by `migrations` would have run on it: its schema is replayed in
// memory for that) and checks it whole, without changing it.
BackupCheck CheckBackupFile(const QString &path, const QVector<Db::Migration> &migrations = Db::Migrations());
// A usable file (above).
bool IsCompleteDatabase(const QString &path);

// ---------------------------------------------------------------- files
// Every copy the program makes is first written to a new owner-only (0600)
// file beside its target, named by one of these prefixes and six random
// letters, flushed to the disk, and only then renamed to its real name; the
// folder is flushed after the rename. A file of this naming that is still
// there at the next start was left by a run that died, and is removed.
inline const QString BackupPartPrefix = QStringLiteral("~BK");  // a backup being written
inline const QString CompactPartPrefix = QStringLiteral("~CP"); // a compacted copy
inline const QString ReplacePartPrefix = QStringLiteral("~RP"); // a restored copy
inline const QString SafetyPartPrefix = QStringLiteral("~SF");  // a safety copy being written

// Called by a backup between the creation of its part and the lock it takes
// on it (tests widen that moment, or clean the folder in it).
void SetBackupPartHook(std::function<void()> hook);

// Creates a new empty owner-only file "<prefix>XXXXXX" in `folder` and
// returns its path (empty when it cannot).
QString NewPrivateFile(const QString &folder, const QString &prefix, QString *error = nullptr);
// Flushes a file's contents, or a folder's entries, to the disk.
bool SyncFile(const QString &path);
bool SyncFolder(const QString &folder);
// Renames `from` over `to` (atomically replacing it) and flushes the folder.
bool RenameOver(const QString &from, const QString &to, QString *error = nullptr);

// Copies `source` over `target`: first into a new file beside the target,
// flushed, then renamed over it, so the target is either the old file or the
// complete copy. The target keeps its permissions (a new one is owner-only).
bool ReplaceFile(const QString &source, const QString &target, QString *error = nullptr);

// Puts `content` in the place of `target`: written into a new file
// "<prefix>XXXXXX" beside it (held locked, as a backup's part, from its
// creation until it has its name), flushed, read back and found to hold
// `content` whole, and only then renamed over the target. Any failure leaves
// the target as it was and removes the new file. The target keeps its
// permissions (a new one gets those of any new file).
bool WriteFileContent(const QString &target, const QByteArray &content, const QString &prefix,
                      QString *error = nullptr);

// Removes the leftovers of the program's own naming in `folder` (above, with
// their journals), and those of a settings write killed in DezUD.ini's folder
// (its lock "DezUD.ini.lock", the lock "DezUD.ini.lock.rmlock" of a take-over
// of a dead writer's lock, and the writer's new file "~STxxxxxx",
// SettingsFile); returns the names removed. A backup being written holds its
// part locked (flock) from the moment it is created until it has its real
// name, and a settings write holds its lock and its new file so: such a part,
// lock or new file belongs to a program still running and is left alone.
// Only a file the clean-up could lock is removed, whatever its age, and
// nothing but files of this naming; a lock only when it reads as one
// (QLockFile's process id, name and host) or is empty (a write killed before
// it wrote into it). A user's copies of the settings (DezUD.ini.backup,
// DezUD.ini.bak123) are not of this naming and stay.
QStringList RemoveLeftovers(const QString &folder);
// Its part for a settings write. An empty lock left by a killed write would
// keep every settings write waiting (QLockFile takes it over only once it
// is half a minute old): the start runs this before its first settings write.
QStringList RemoveSettingsLeftovers(const QString &folder);
// The same for the backup's parts ("~BK…") only: a folder backups are
// written to holds nothing else of ours.
QStringList RemoveBackupLeftovers(const QString &folder);

// Every folder a backup has written to since a start last cleaned it, kept
// in DezUD.ini beside the program. A backup records its folder (and cleans
// it of leftovers) before it makes its part, so that should it die, a later
// start cleans that folder too, however many backups went elsewhere since.
QStringList RememberedBackupFolders();
// The start's clean-up of those folders: each folder that is there is
// cleaned of the backup's leftovers and forgotten once nothing of them is
// left; one that is not (a disk taken away), or that could not be cleaned
// (write-protected, a part it cannot open), stays remembered. DezUD.ini is
// written once. Returns the paths removed.
QStringList RemoveRememberedBackupLeftovers();

// ---------------------------------------------------------------- restore
// The steps of a restore's file work, in order.
enum class RestoreStep {
    SafetyCopyStarted,   // part of the safety copy written under its temporary name
    SafetyCopyWritten,   // the safety copy complete and flushed, still under its temporary name
    SafetyCopyNamed,     // the safety copy under its safety name
    RestoredCopyStarted, // part of the restored copy written beside the database
    RestoredCopyWritten, // the restored copy complete and flushed
    RestoredCopyInPlace, // the restored copy renamed over the database
    RestoreMarkedFinished, // the restored database open and of the program's version (FinishRestore)
};
// Called after each step; returning false stops the work right there, leaving
// every file as it is, as a program killed at that moment would (tests).
using StepHook = std::function<bool(RestoreStep)>;
void SetStepHook(StepHook hook);

// The file work of a restore, with the program's connection closed: the live
// database `live` is copied to its safety name (SafetyFileName, returned in
// *safety), `backup` is copied beside it, found whole (a damaged backup
// fails here, the live file untouched), marked and renamed over it. `live`
// exists throughout: it is the old database until the last rename and the
// restored one after it. The safety copy is recorded before it is written,
// and the restored copy's identity with it before the rename; a restore that
// cannot record them (DezUD.ini cannot be written: *error is then of the kind
// Fault::Kind::Settings) fails before the live file is replaced. A failure
// before the rename removes the safety copy again.
bool RestoreFile(const QString &backup, const QString &live, QString *safety = nullptr, QString *error = nullptr);
// Puts the safety copy back in the place of `live` (one rename). The copy is
// no longer recorded from then on: one that could not be put back stays.
bool PutBack(const QString &safety, const QString &live, QString *error = nullptr);

// The safety copies of the restores this program started are recorded in
// DezUD.ini (flushed) before they are written, and with each, before the
// last rename, what identifies the restored database in place: the inode of
// the restored copy (kept through the rename and SQLite's writes, so through
// the login's upgrade and the user's work too) and a mark the restore wrote
// into that copy (user_version). A recorded copy is removed beside the very
// database its restore put in place, or beside a database it repeats byte
// for byte (a restore that died before its last rename): never beside any
// other database, and never while the database is missing or does not open
// (the start offers it then). A copy the program did not record, or that the
// user was offered and declined (ForgetSafetyCopy), and one recorded by an
// older build without that identity, stay. A record is judged once: beside a
// whole database of the program's version that is not the one its restore
// put in place, it is forgotten and its copy stays, as a declined one. A
// compaction puts a new file in the database's place: the records naming the
// database it replaces name the new file from then on.
// Records a safety copy about to be written; false when DezUD.ini cannot be
// written.
bool RecordSafetyCopy(const QString &safety);
// The copy is no longer one the program removes.
void ForgetSafetyCopy(const QString &safety);
// A restore is finished once its restored database is open and of the
// program's version: its own safety copy is removed. A run killed before
// leaves the record, from which the next start removes it.
void FinishRestore(const QString &safety);
// When `live` is a whole database of this program and of its own version
// (CheckBackupFile; an older one waits until it has been brought up to it),
// removes the recorded safety copies of its folder that are not needed beside
// it (above; only files of the safety naming, SafetyFileName) and forgets the
// other records, the copies staying; returns the names removed.
QStringList RemoveRecordedSafetyCopies(const QString &live);

// ---------------------------------------------------------------- start-up
// A database that can take the place of a missing sp_data.pdb: a safety copy
// of a restore, or a restored copy that was complete when its run died.
struct Replacement {
    QString path;
    bool restoredCopy = false;
    QDateTime modified;
};
// What `folder` holds to put back, newest first within each sort: restored
// copies first, then safety copies. Only whole databases of this program are
// offered.
QList<Replacement> ReplacementCandidates(const QString &folder);

// What the start-up finds about the database file before opening it.
enum class FileState {
    Usable,
    Missing,
    ReadOnly, // the file or its folder cannot be written
    Locked,   // another program holds it locked
    Unusable, // anything else that keeps it from opening
};
// Looks at the file (and its folder) without changing it; a lock held by
// another program is waited for up to `lockWaitMs`.
FileState ProbeDatabaseFile(const QString &path, int lockWaitMs = 1000);

// The name a live database is moved to while a restore runs:
// "sp_data_<yyyymmdd>_<nnnn>.pdb" in `folder`, the counter the smallest from
// 1 upward whose file does not exist.
QString SafetyFileName(const QString &folder, const QDate &day);

// The proposed backup name: "vivudedi" and the day as yyyyMMdd.
QString ProposedBackupName(const QDate &day);

// True when the name ends in ".BAK", letters in any case.
bool HasBakExtension(const QString &fileName);

} // namespace DbFiles

// Compacts the database file in place: a compacted copy is written to a new
// owner-only file "~CP…" beside the database, flushed, given the database's
// permissions and renamed over it only when complete; the records of safety
// copies naming the database name the compacted file from then on. The
// database must not be open. SQLite databases carry no password; the
// argument is kept for the callers' sake and not used.
// True when the compacted copy replaced the file.
bool CompactDataFile(const QString &path, const QString &password);
