/*
 * Backs up, checks, replaces and compacts the program's SQLite data file. Each write goes first to
 * a fresh name beside the target (FreshName) and reaches the target only by a final rename
 * (RenameOver). BackupDatabase copies through SQLite's online backup, from the open connection or,
 * when that is closed, from the file opened read-only. CompactDataFile vacuums into the temp
 * folder and brings the result back through ReplaceFile. CloseProgramDatabase and
 * ReopenProgramDatabase bracket a restore: the main window's watchdog timer is stopped before
 * closing and restarted when reopening fails.
 */
#include "shell/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTemporaryFile>
#include <QTimer>
#include <filesystem>

#include <sqlite3.h>

#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/db/Migrations.h"
#include "shell/sp_main.h"

namespace DbFiles {
namespace {

// Native separators first, then the file-system encoding, because SQLite and std::filesystem take
// byte paths here.
QByteArray NativePath(const QString &path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

// Returns SQLite's message for db when there is one and it is not empty, and the fallback
// otherwise.
QString SqliteError(sqlite3 *db, const QString &fallback)
{
    const char *msg = db ? sqlite3_errmsg(db) : nullptr;
    return msg && *msg ? QString::fromUtf8(msg) : fallback;
}

// Callers may pass a null error pointer.
void SetError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The handle of the program's open connection, or nullptr.
sqlite3 *ConnectionHandle()
{
    if (!Db::IsOpen())
        return nullptr;
    // Qt's SQLite driver hands out its handle in a QVariant typed "sqlite3*"; any other driver or
    // type gives nullptr.
    const QVariant h = Db::Connection().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.data());
}

// A name for a new file in `folder` that does not exist yet.
QString FreshName(const QString &folder, const QString &prefix)
{
    // The temporary file only reserves a name that is free at this moment. It is closed and
    // removed so the caller can create the file itself. An unwritable folder gives an empty name,
    // which every caller treats as failure.
    QTemporaryFile probe(QDir(folder).filePath(prefix + QStringLiteral("XXXXXX")));
    probe.setAutoRemove(true);
    if (!probe.open())
        return {};
    const QString name = probe.fileName();
    probe.close();
    probe.remove();
    return name;
}

bool RenameOver(const QString &from, const QString &to, QString *error)
{
    std::error_code ec;
    // std::filesystem::rename replaces an existing target, so the target changes only in this one
    // step.
    std::filesystem::rename(std::filesystem::path(NativePath(from).toStdString()),
                            std::filesystem::path(NativePath(to).toStdString()), ec);
    if (ec) {
        SetError(error, QString::fromLocal8Bit(ec.message().c_str()));
        return false;
    }
    return true;
}

// SQLite's online backup of `source` into a new file.
bool BackupInto(sqlite3 *source, const QString &file, QString *error)
{
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(NativePath(file).constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK;
    if (ok) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
        ok = backup != nullptr;
        if (ok) {
            // A page count of -1 copies the whole database in one step; only SQLITE_DONE means the
            // copy is complete.
            rc = sqlite3_backup_step(backup, -1);
            ok = rc == SQLITE_DONE;
            if (sqlite3_backup_finish(backup) != SQLITE_OK)
                ok = false;
        }
    }
    // The message is read from target before target is closed.
    if (!ok)
        SetError(error, SqliteError(target, QStringLiteral("backup failed")));
    // Closed on every path; sqlite3_close accepts the nullptr left by a failed open.
    if (sqlite3_close(target) != SQLITE_OK)
        ok = false;
    return ok;
}

} // namespace

bool BackupDatabase(const QString &target, QString *error)
{
    const QString folder = QFileInfo(target).absolutePath();
    // The copy is written under a fresh ~BK name in the target's folder, and the target is touched
    // only by the final rename.
    const QString part = FreshName(folder, QStringLiteral("~BK"));
    if (part.isEmpty()) {
        SetError(error, QStringLiteral("cannot write in %1").arg(folder));
        return false;
    }
    sqlite3 *source = ConnectionHandle();
    sqlite3 *ownSource = nullptr;
    if (!source) {
        // The connection is closed (a restore that could not be opened):
        // the file itself is copied.
        const QString live = AppPath(Db::DatabaseFileName);
        if (!QFileInfo(live).isFile()
            || sqlite3_open_v2(NativePath(live).constData(), &ownSource, SQLITE_OPEN_READONLY, nullptr)
                   != SQLITE_OK) {
            SetError(error, SqliteError(ownSource, QStringLiteral("no database to back up")));
            // Frees the handle a failed open may leave; nullptr is accepted too.
            sqlite3_close(ownSource);
            return false;
        }
        source = ownSource;
    }
    bool ok = BackupInto(source, part, error);
    // Only a handle opened here is closed, so the program's connection stays open.
    if (ownSource)
        sqlite3_close(ownSource);
    ok = ok && RenameOver(part, target, error);
    // On any failure the partial file is removed.
    if (!ok)
        QFile::remove(part);
    return ok;
}

BackupCheck CheckBackupFile(const QString &path)
{
    // A path that does not open, has no sp_xtbb row or names another product is NotOurs.
    if (!QFileInfo(path).isFile())
        return BackupCheck::NotOurs;
    sqlite3 *db = nullptr;
    BackupCheck result = BackupCheck::NotOurs;
    if (sqlite3_open_v2(NativePath(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select xtmc, xtbb from sp_xtbb limit 1", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto text = [stmt](int col) {
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
                return t ? QString::fromUtf8(t).trimmed() : QString();
            };
            // CompareVersions above zero means the file's version is newer than the program's,
            // which gives TooNew; an equal or older version is Usable.
            if (text(0) == ProgramProductCode)
                result = Db::CompareVersions(text(1), ProgramVersionText) > 0 ? BackupCheck::TooNew
                                                                             : BackupCheck::Usable;
        }
        // sqlite3_finalize accepts the nullptr left when prepare failed.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

bool ReplaceFile(const QString &source, const QString &target, QString *error)
{
    const QString part = FreshName(QFileInfo(target).absolutePath(), QStringLiteral("~RP"));
    if (part.isEmpty()) {
        SetError(error, QStringLiteral("cannot write beside %1").arg(target));
        return false;
    }
    QFile in(source);
    // QFile::copy does not overwrite, and FreshName removed its probe, so nothing stands at part.
    if (!in.copy(part)) {
        SetError(error, in.errorString());
        QFile::remove(part);
        return false;
    }
    if (!RenameOver(part, target, error)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

QString SafetyFileName(const QString &folder, const QDate &day)
{
    const QDir dir(folder);
    const QString stem = QStringLiteral("sp_data_") + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_');
    // The stem is sp_data_, the day as yyyyMMdd and an underscore, followed by a four-digit
    // counter starting at 1. With _0001.pdb and _0002.pdb present, this returns _0003.pdb.
    for (int n = 1;; ++n) {
        const QString name = dir.filePath(stem + QStringLiteral("%1.pdb").arg(n, 4, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(name))
            return name;
    }
}

QString ProposedBackupName(const QDate &day)
{
    return QStringLiteral("vivudedi") + day.toString(QStringLiteral("yyyyMMdd"));
}

// Case-insensitive, so .bak and .Bak match as well.
bool HasBakExtension(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".BAK"), Qt::CaseInsensitive);
}

void CloseProgramDatabase()
{
    // The watchdog would take the closed connection for a lost one.
    if (sp_main_frm)
        sp_main_frm->Timer2->stop();
    Db::Close();
}

bool ReopenProgramDatabase(QString *error)
{
    bool ok = false;
    if (sp_main_frm) {
        // With a main window, reconnecting goes through it; without one, the file is opened
        // directly.
        ok = sp_main_frm->Reconnect();
        if (!ok) {
            SetError(error, QStringLiteral("cannot open %1").arg(AppPath(Db::DatabaseFileName)));
            // The watchdog finds the connection missing and offers to connect.
            sp_main_frm->Timer2->start();
        }
    } else {
        ok = Db::Open(AppPath(Db::DatabaseFileName), error);
    }
    return ok;
}

} // namespace DbFiles

bool CompactDataFile(const QString &path, const QString &password)
{
    Q_UNUSED(password)
    if (!QFileInfo(path).isFile())
        return false;
    // The compacted copy is made in the system's temp folder rather than beside the data file.
    const QString compacted = DbFiles::FreshName(QDir::tempPath(), QStringLiteral("~CP"));
    if (compacted.isEmpty())
        return false;
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(DbFiles::NativePath(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
              == SQLITE_OK;
    if (ok) {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray target = DbFiles::NativePath(compacted);
        // The target path is bound as a parameter of VACUUM INTO rather than spliced into the SQL,
        // and SQLITE_TRANSIENT makes SQLite copy its bytes.
        ok = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &stmt, nullptr) == SQLITE_OK
             && sqlite3_bind_text(stmt, 1, target.constData(), target.size(), SQLITE_TRANSIENT) == SQLITE_OK
             && sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_finalize(stmt);
    }
    // Close failure counts as failure; the statement was finalized first.
    if (sqlite3_close(db) != SQLITE_OK)
        ok = false;
    // ReplaceFile copies the result beside the data file and renames it over; this happens only
    // when vacuuming succeeded.
    ok = ok && DbFiles::ReplaceFile(compacted, path);
    // Removed in every case, because after success it is only a leftover copy.
    QFile::remove(compacted);
    return ok;
}
