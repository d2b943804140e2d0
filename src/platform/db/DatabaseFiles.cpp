#include "platform/db/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/db/Migrations.h"
#include "platform/db/SettingsFile.h"
#include "platform/faults/Faults.h"

namespace DbFiles {
namespace {

StepHook &stepHook()
{
    static StepHook hook;
    return hook;
}

std::function<void()> &backupPartHook()
{
    static std::function<void()> hook;
    return hook;
}

// False when the test hook stops the work after `step`.
bool Continue(RestoreStep step)
{
    return !stepHook() || stepHook()(step);
}

QByteArray NativePath(const QString &path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

QString SqliteError(sqlite3 *db, const QString &fallback)
{
    const char *msg = db ? sqlite3_errmsg(db) : nullptr;
    return msg && *msg ? QString::fromUtf8(msg) : fallback;
}

// Runs `sql` on the file `path`, opened read-only, and hands its rows to
// `read` one by one while it returns true. True when every row was read
// (false when the file does not open or the statement fails).
bool ReadRows(const QString &path, const char *sql, const std::function<bool(sqlite3_stmt *)> &read)
{
    sqlite3 *db = nullptr;
    bool done = false;
    if (sqlite3_open_v2(NativePath(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            int rc = SQLITE_ROW;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW && read(stmt)) {
            }
            done = rc == SQLITE_DONE;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return done;
}

// The first row of `sql` on the file `path` (above), if there is one.
void ReadFirstRow(const QString &path, const char *sql, const std::function<void(sqlite3_stmt *)> &read)
{
    ReadRows(path, sql, [&](sqlite3_stmt *row) {
        read(row);
        return false;
    });
}

// A column of a row as text (empty for NULL).
QString ColumnText(sqlite3_stmt *row, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
    return text ? QString::fromUtf8(text) : QString();
}

// Keeps the technical detail for the fault log; the user sees the window's
// own sentence.
void SetError(QString *error, const QString &text, const QString &context = QString(),
              Fault::Kind kind = Fault::Kind::Other)
{
    const QString marked = Fault::Technical(text, context, kind);
    if (error)
        *error = marked;
}

// The handle of the program's open connection, or nullptr.
sqlite3 *ConnectionHandle()
{
    if (!Db::IsOpen())
        return nullptr;
    const QVariant h = Db::Connection().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.data());
}

const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The permissions a file replacing `target` gets: the target's own (with
// the owner's write right), owner-only when there is no target.
QFileDevice::Permissions ReplacementPermissions(const QString &target)
{
    if (!QFileInfo::exists(target))
        return OwnerOnly;
    return QFile::permissions(target) | OwnerOnly;
}

// Copies `source` into the existing file `part` and flushes it; `started`
// is reported once the first part is written.
bool CopyInto(const QString &source, const QString &part, RestoreStep started, bool *stopped, QString *error)
{
    QFile in(source);
    QFile out(part);
    if (!in.open(QIODevice::ReadOnly)) {
        SetError(error, in.errorString(), source);
        return false;
    }
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        SetError(error, out.errorString(), part);
        return false;
    }
    QByteArray chunk;
    bool first = true;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            SetError(error, out.errorString(), part);
            return false;
        }
        if (first) {
            first = false;
            out.flush();
            if (!Continue(started)) {
                *stopped = true;
                return false;
            }
        }
    }
    if (in.error() != QFileDevice::NoError) {
        SetError(error, in.errorString(), source);
        return false;
    }
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        SetError(error, QStringLiteral("cannot flush"), part);
        return false;
    }
    return true;
}

// SQLite's online backup of `source` into the (empty) file `file`.
bool BackupInto(sqlite3 *source, const QString &file, QString *error)
{
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(NativePath(file).constData(), &target, SQLITE_OPEN_READWRITE, nullptr);
    bool ok = rc == SQLITE_OK;
    if (ok) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
        ok = backup != nullptr;
        if (ok) {
            rc = sqlite3_backup_step(backup, -1);
            ok = rc == SQLITE_DONE;
            if (sqlite3_backup_finish(backup) != SQLITE_OK)
                ok = false;
        }
    }
    if (!ok)
        SetError(error, SqliteError(target, QStringLiteral("backup failed")), file);
    if (sqlite3_close(target) != SQLITE_OK)
        ok = false;
    return ok;
}

// A leftover of the program's own naming: a prefix, six letters or digits,
// and maybe SQLite's journal suffix.
const QRegularExpression &LeftoverPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^~(BK|CP|RP|SF)[A-Za-z0-9]{6}(-journal)?$"));
    return pattern;
}
const QRegularExpression &BackupLeftoverPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^~BK[A-Za-z0-9]{6}(-journal)?$"));
    return pattern;
}
bool IsLeftoverName(const QString &name)
{
    return LeftoverPattern().match(name).hasMatch();
}

const QString JournalSuffix = QStringLiteral("-journal");

// A restore's safety copy: "sp_data_<yyyymmdd>_<nnnn>.pdb".
bool IsSafetyName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^sp_data_\\d{8}_\\d{4}\\.pdb$"));
    return pattern.match(name).hasMatch();
}

// ---------------------------------------------------------------- settings
// What the file work keeps across runs, in DezUD.ini beside the program, as
// lists (a single value reads as a list of one).
// Every folder a backup has written to since a start last cleaned it (the
// key's name is from when it held the latest one).
const QString BackupFoldersKey = QStringLiteral("BACKUP/FOLDER");
// The safety copies of the restores this program started, by name (the
// key's name is from when it held the one copy of a finished restore).
const QString SafetyCopiesKey = QStringLiteral("RESTORE/FINISHED");

QStringList ReadSetting(const QString &key)
{
    const QString path = AppPath(SettingsFile::FileName);
    if (!QFileInfo::exists(path))
        return {};
    const QSettings ini(path, QSettings::IniFormat);
    return ini.value(key).toStringList();
}

// Writes (an empty list removes) the key, flushed to the disk
// (SettingsFile::Write). False, with nothing written, when the lock cannot
// be had in time or the write fails.
bool WriteSetting(const QString &key, const QStringList &values)
{
    if (ReadSetting(key) == values)
        return true;
    return SettingsFile::Write(key, values);
}

// Adds `value` to the list of `key`, written to the disk before it returns.
void Remember(const QString &key, const QString &value)
{
    QStringList values = ReadSetting(key);
    if (!values.contains(value))
        WriteSetting(key, values << value);
}

// ---------------------------------------------------------------- safety records
// What tells the database a restore put in place from any other file: the
// inode of the restored copy (the rename keeps it, and SQLite writes in
// place, so it outlives the login's upgrade and the user's work) and the
// mark the restore wrote into that copy's header (user_version), which a
// file that merely got a freed inode again does not carry.
struct RestoredMark {
    quint64 inode = 0;
    qint32 mark = 0;
    bool operator==(const RestoredMark &) const = default;
};

std::optional<quint64> InodeOf(const QString &path)
{
    struct stat st {};
    if (::stat(NativePath(path).constData(), &st) != 0)
        return std::nullopt;
    return quint64(st.st_ino);
}

std::optional<RestoredMark> RestoredMarkOf(const QString &path)
{
    const std::optional<quint64> inode = InodeOf(path);
    std::optional<RestoredMark> found;
    if (inode)
        ReadFirstRow(path, "PRAGMA user_version", [&](sqlite3_stmt *row) {
            found = RestoredMark{*inode, qint32(sqlite3_column_int(row, 0))};
        });
    return found;
}

// Writes a new mark into the header of the restored copy `part` (a write
// through SQLite, so the copy stays a whole database); its mark in *mark.
bool MarkRestoredCopy(const QString &part, RestoredMark *mark, QString *error)
{
    const qint32 value = qint32(QRandomGenerator::global()->bounded(1, std::numeric_limits<qint32>::max()));
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(NativePath(part).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
              && sqlite3_exec(db, QByteArray("PRAGMA user_version=" + QByteArray::number(value)).constData(),
                              nullptr, nullptr, nullptr)
                     == SQLITE_OK;
    if (!ok)
        SetError(error, SqliteError(db, QStringLiteral("cannot mark the restored copy")), part);
    if (sqlite3_close(db) != SQLITE_OK)
        ok = false;
    const std::optional<quint64> inode = InodeOf(part);
    if (!ok || !inode)
        return false;
    *mark = RestoredMark{*inode, value};
    return true;
}

// A restore's record of its safety copy, kept in the list SafetyCopiesKey:
// "<name>|" from before the copy is written, "<name>|<inode>:<mark>" once
// the restored copy that is to take the database's place is complete. A
// record of an older build is the name alone: it tells nothing about the
// database, and the program never removes its copy.
struct SafetyRecord {
    QString name;
    bool byThisBuild = false; // written by this build
    std::optional<RestoredMark> restored;

    static SafetyRecord Parse(const QString &text)
    {
        const QStringList fields = text.split(QLatin1Char('|'));
        SafetyRecord record{fields.first()};
        if (fields.size() != 2)
            return record;
        record.byThisBuild = true;
        const QStringList mark = fields.at(1).split(QLatin1Char(':'));
        bool inodeOk = false, markOk = false;
        if (mark.size() == 2) {
            const RestoredMark read{mark.at(0).toULongLong(&inodeOk), mark.at(1).toInt(&markOk)};
            if (inodeOk && markOk)
                record.restored = read;
        }
        return record;
    }
    QString Text() const
    {
        QString text = name + QLatin1Char('|');
        if (restored)
            text += QStringLiteral("%1:%2").arg(restored->inode).arg(restored->mark);
        return text;
    }
};

// The records of the safety copies but those of the copy `name`.
QStringList SafetyRecordsWithout(const QString &name)
{
    QStringList records = ReadSetting(SafetyCopiesKey);
    records.removeIf([&](const QString &text) { return SafetyRecord::Parse(text).name == name; });
    return records;
}

// Puts `record` in the place of any record of the same name.
bool WriteSafetyRecord(const SafetyRecord &record)
{
    return WriteSetting(SafetyCopiesKey, SafetyRecordsWithout(record.name) << record.Text());
}

// The program put a new file at `path` in the place of the database that
// `replaced` identified (compaction): the records naming that database name
// the new file, which carries the same mark, so that their copies still go
// beside it.
void CarryRecordsOver(const std::optional<RestoredMark> &replaced, const QString &path)
{
    const std::optional<RestoredMark> now = RestoredMarkOf(path);
    if (!replaced || !now)
        return;
    QStringList records = ReadSetting(SafetyCopiesKey);
    for (QString &text : records) {
        SafetyRecord record = SafetyRecord::Parse(text);
        if (record.byThisBuild && record.restored == replaced) {
            record.restored = now;
            text = record.Text();
        }
    }
    WriteSetting(SafetyCopiesKey, records);
}

// True when the two files hold the same bytes.
bool SameContent(const QString &a, const QString &b)
{
    QFile x(a), y(b);
    if (x.size() != y.size() || !x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly))
        return false;
    while (!x.atEnd()) {
        const QByteArray chunk = x.read(1 << 20);
        if (chunk.isEmpty() || chunk != y.read(chunk.size()))
            return false;
    }
    return y.atEnd();
}

// ---------------------------------------------------------------- held parts
// True when `path` names the file open as `fd` (and not another, or none).
bool NamesFile(const QString &path, int fd)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(NativePath(path).constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Creates a new file "<prefix>XXXXXX" in `folder`, owner-only unless `mode`
// says otherwise, and returns it open for writing (-1 when it cannot), its
// path in *path.
int CreateNew(const QString &folder, const QString &prefix, QString *path, QString *error,
              mode_t mode = S_IRUSR | S_IWUSR)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    const QDir dir(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        const QString candidate = dir.filePath(name);
        // O_EXCL: never an existing file; the mode is given at creation, so
        // an owner-only file is never readable by others, not even for a
        // moment.
        const int fd =
            ::open(NativePath(candidate).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            *path = candidate;
            return fd;
        }
        if (errno == EEXIST)
            continue;
        SetError(error, QString::fromLocal8Bit(std::strerror(errno)), candidate);
        return -1;
    }
    SetError(error, QStringLiteral("no free temporary name"), folder);
    return -1;
}

// A backup's part (or a settings write's new file), locked (flock) by the
// writer from its creation until it has its real name or is removed.
// Cleaners take the same lock before they remove a part, so a part in use is
// never taken away. The lock is taken on the descriptor that created the
// file; SQLite, which writes the part through a descriptor of its own, locks
// with fcntl, which is apart from flock, so the two never meet.
class HeldPart {
public:
    HeldPart(const QString &folder, const QString &prefix, QString *error, mode_t mode = S_IRUSR | S_IWUSR)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_fd = CreateNew(folder, prefix, &m_path, error, mode);
            if (m_fd < 0)
                return;
            if (prefix == BackupPartPrefix && backupPartHook())
                backupPartHook()();
            // A cleaner may have taken the new file away before the lock: the
            // lock then holds a file without a name, and another is made.
            if (::flock(m_fd, LOCK_EX) == 0 && NamesFile(m_path, m_fd))
                return;
            ::close(m_fd);
            m_fd = -1;
        }
        SetError(error, QStringLiteral("temporary file removed"), folder);
    }
    ~HeldPart()
    {
        // Closed only after SQLite has closed the file: closing another
        // descriptor of a file SQLite has open would drop SQLite's locks.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldPart(const HeldPart &) = delete;
    HeldPart &operator=(const HeldPart &) = delete;
    bool held() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const QString &path() const { return m_path; }

private:
    int m_fd = -1;
    QString m_path;
};

enum class Removal { Removed, Held, Failed };

// Removes the file at `path` unless a running writer holds it (a backup its
// part, a settings write its lock and its new file); the lock is
// taken for the removal itself, so the file cannot be taken up meanwhile, and
// only the file locked is removed.
Removal RemoveUnlessHeld(const QString &path)
{
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return Removal::Failed;
    Removal result = Removal::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        result = errno == EWOULDBLOCK ? Removal::Held : Removal::Failed;
    } else if (NamesFile(path, fd)) {
        if (QFile::remove(path))
            result = Removal::Removed;
    }
    ::close(fd);
    return result;
}

// The name of the file a leftover goes with (a journal with its part), or
// empty for a file its writer holds locked while it writes it.
using OwnerOf = QString (*)(const QString &name);

QString JournalOwner(const QString &name)
{
    return name.endsWith(JournalSuffix) ? name.chopped(JournalSuffix.size()) : QString();
}

// Removes the files of `folder` whose names match `pattern`; a file that
// goes with another goes with it, and stays while the other is held.
// *cleaned tells whether the folder could be read and nothing of the
// pattern stayed (held, or not to be removed).
QStringList RemoveMatching(const QString &folder, const QRegularExpression &pattern, OwnerOf ownerOf = JournalOwner,
                           bool *cleaned = nullptr)
{
    QStringList removed;
    if (cleaned)
        *cleaned = false;
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isReadable())
        return removed;
    const QDir dir(folder);
    QStringList parts, companions;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!pattern.match(name).hasMatch())
            continue;
        (ownerOf(name).isEmpty() ? parts : companions) << name;
    }
    QStringList held;
    for (const QString &name : parts) {
        switch (RemoveUnlessHeld(dir.filePath(name))) {
        case Removal::Removed:
            removed << name;
            break;
        case Removal::Held:
            held << name;
            break;
        case Removal::Failed:
            break;
        }
    }
    for (const QString &name : companions) {
        if (!held.contains(ownerOf(name)) && QFile::remove(dir.filePath(name)))
            removed << name;
    }
    if (!removed.isEmpty())
        SyncFolder(folder);
    if (cleaned)
        *cleaned = removed.size() == parts.size() + companions.size();
    return removed;
}

// A settings write (SettingsFile) takes the lock "DezUD.ini.lock" (QLockFile:
// a new file into which it then writes the writer's process id, name and
// host, flock-ed while it is held), and writes the settings into a new file
// "~STxxxxxx", flock-ed from its creation until it is renamed over DezUD.ini.
// A write killed on its way leaves the lock (empty when it was killed before
// it wrote into it) and maybe its new file. Taking over the lock of a dead
// writer, QLockFile holds "DezUD.ini.lock.rmlock" (a lock of the same kind)
// for a moment.
const QString SettingsLockName = SettingsFile::LockName;
const QString SettingsRemovalLockName = SettingsLockName + QStringLiteral(".rmlock");

} // namespace

// A lock is removed when it reads as a lock file, or is empty, and no live
// writer holds it; a new file of a settings write when no live writer holds
// it, however old it is. Any other file (a user's DezUD.ini.backup or
// DezUD.ini.bak123) is left alone.
QStringList RemoveSettingsLeftovers(const QString &folder)
{
    static const QRegularExpression newFile(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(SettingsFile::TemporaryPrefix)));
    QStringList removed;
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return removed;
    const QDir dir(folder);
    const auto isLockFile = [](const QString &path) {
        qint64 pid = 0;
        QString host, app;
        const QFileInfo file(path);
        return file.isFile() && (file.size() == 0 || QLockFile(path).getLockInfo(&pid, &host, &app));
    };
    for (const QString &name : {SettingsLockName, SettingsRemovalLockName}) {
        const QString lock = dir.filePath(name);
        if (isLockFile(lock) && RemoveUnlessHeld(lock) == Removal::Removed)
            removed << name;
    }
    if (!removed.isEmpty())
        SyncFolder(folder);
    return removed + RemoveMatching(folder, newFile);
}

QString NewPrivateFile(const QString &folder, const QString &prefix, QString *error)
{
    QString path;
    const int fd = CreateNew(folder, prefix, &path, error);
    if (fd < 0)
        return {};
    ::close(fd);
    return path;
}

bool SyncFile(const QString &path)
{
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool SyncFolder(const QString &folder)
{
    const int fd = ::open(NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool RenameOver(const QString &from, const QString &to, QString *error)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(NativePath(from).toStdString()),
                            std::filesystem::path(NativePath(to).toStdString()), ec);
    if (ec) {
        SetError(error, QString::fromLocal8Bit(ec.message().c_str()), from + QStringLiteral(" -> ") + to);
        return false;
    }
    SyncFolder(QFileInfo(to).absolutePath());
    return true;
}

namespace {
// Writes the whole of `data` to `fd`; false (errno telling why) when any
// part of it is not written.
bool WriteAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// True when the file open as `fd` holds `data` and nothing else.
bool HoldsExactly(int fd, const QByteArray &data)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size != data.size())
        return false;
    QByteArray read(data.size(), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < read.size()) {
        const ssize_t got = ::pread(fd, read.data() + done, size_t(read.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return read == data;
}

} // namespace

bool WriteFileContent(const QString &target, const QByteArray &content, const QString &prefix, QString *error)
{
    // A new target gets what any new file gets (0666 less the umask).
    const HeldPart part(QFileInfo(target).absolutePath(), prefix, error,
                        S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (!part.held())
        return false;
    struct stat replaced {};
    const bool replacing = ::stat(NativePath(target).constData(), &replaced) == 0;
    bool ok = WriteAll(part.fd(), content)
              && (!replacing || ::fchmod(part.fd(), replaced.st_mode & 07777) == 0) && ::fsync(part.fd()) == 0;
    if (!ok)
        SetError(error, QString::fromLocal8Bit(std::strerror(errno)), part.path());
    if (ok && !HoldsExactly(part.fd(), content)) {
        ok = false;
        SetError(error, QStringLiteral("not written whole"), part.path());
    }
    ok = ok && RenameOver(part.path(), target, error);
    if (!ok)
        QFile::remove(part.path());
    return ok;
}

QStringList RemoveLeftovers(const QString &folder)
{
    return RemoveMatching(folder, LeftoverPattern()) + RemoveSettingsLeftovers(folder);
}

QStringList RemoveBackupLeftovers(const QString &folder)
{
    return RemoveMatching(folder, BackupLeftoverPattern());
}

QStringList RememberedBackupFolders()
{
    return ReadSetting(BackupFoldersKey);
}

QStringList RemoveRememberedBackupLeftovers()
{
    QStringList removed, stillRemembered;
    for (const QString &folder : RememberedBackupFolders()) {
        // A folder that is not there (a disk taken away) stays remembered
        // until a start finds it, and one that is there until it is cleaned.
        bool cleaned = false;
        if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()) {
            for (const QString &name : RemoveMatching(folder, BackupLeftoverPattern(), JournalOwner, &cleaned))
                removed << QDir(folder).filePath(name);
        }
        if (!cleaned)
            stillRemembered << folder;
    }
    WriteSetting(BackupFoldersKey, stillRemembered);
    return removed;
}

bool BackupDatabase(const QString &target, QString *error)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (QFileInfo(folder).isDir()) {
        Remember(BackupFoldersKey, folder);
        RemoveBackupLeftovers(folder);
    }
    const HeldPart part(folder, BackupPartPrefix, error);
    if (!part.held())
        return false;
    sqlite3 *source = ConnectionHandle();
    sqlite3 *ownSource = nullptr;
    if (!source) {
        // The connection is closed (a restore that could not be opened):
        // the file itself is copied.
        const QString live = AppPath(Db::DatabaseFileName);
        if (!QFileInfo(live).isFile()
            || sqlite3_open_v2(NativePath(live).constData(), &ownSource, SQLITE_OPEN_READONLY, nullptr)
                   != SQLITE_OK) {
            SetError(error, SqliteError(ownSource, QStringLiteral("no database to back up")), live);
            sqlite3_close(ownSource);
            QFile::remove(part.path());
            return false;
        }
        source = ownSource;
    }
    bool ok = BackupInto(source, part.path(), error);
    if (ownSource)
        sqlite3_close(ownSource);
    if (ok && !SyncFile(part.path())) {
        SetError(error, QStringLiteral("cannot flush"), part.path());
        ok = false;
    }
    ok = ok && RenameOver(part.path(), target, error);
    if (!ok)
        QFile::remove(part.path());
    return ok;
}

namespace {
// The version in the system row of `path` when it is a database of this
// program (nothing when it is no database, or another program's).
std::optional<QString> OwnVersionOf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    std::optional<QString> version;
    ReadFirstRow(path, "select xtmc, xtbb from sp_xtbb limit 1", [&](sqlite3_stmt *row) {
        if (ColumnText(row, 0).trimmed() == ProgramProductCode)
            version = ColumnText(row, 1).trimmed();
    });
    return version;
}

// The tables (in lower case) of a database made by running `schema`, in a
// database of its own in memory, with the program's SQL functions as at
// login; nothing when a statement fails.
std::optional<QSet<QString>> TablesMadeBy(const QStringList &schema)
{
    static const QString name = QStringLiteral("sp_schema_replay");
    std::optional<QSet<QString>> tables;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open() && Db::RegisterFunctions(db)) {
            QSqlQuery q(db);
            const bool made =
                std::all_of(schema.begin(), schema.end(), [&](const QString &sql) { return q.exec(sql); });
            if (made && q.exec(QStringLiteral("select name from sqlite_master where type='table'"))) {
                tables.emplace();
                while (q.next())
                    tables->insert(q.value(0).toString().toLower());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return tables;
}

// True when the database `path`, of the program's `version`, holds every
// table of a new database once the login has brought it up to the program's
// version: for an older one, its own schema is replayed in memory and the
// upgrade run on that (false when the upgrade fails there).
bool HoldsEveryTable(const QString &path, const QString &version, const QVector<Db::Migration> &migrations)
{
    QStringList schema;
    QSet<QString> tables;
    const bool read = ReadRows(path, "select type, name, sql from sqlite_master where sql is not null",
                               [&](sqlite3_stmt *row) {
                                   const QString name = ColumnText(row, 1);
                                   // SQLite's own tables are made by SQLite.
                                   if (name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive))
                                       return true;
                                   if (ColumnText(row, 0) == QLatin1String("table"))
                                       tables.insert(name.toLower());
                                   schema << ColumnText(row, 2);
                                   return true;
                               });
    if (!read)
        return false;
    const QStringList upgrade = Db::UpgradeStatements(version, ProgramVersionText, migrations);
    if (!upgrade.isEmpty()) {
        const std::optional<QSet<QString>> upgraded = TablesMadeBy(schema + upgrade);
        if (!upgraded)
            return false;
        tables = *upgraded;
    }
    const QStringList &needed = Db::SchemaTables();
    return std::all_of(needed.begin(), needed.end(), [&](const QString &t) { return tables.contains(t.toLower()); });
}

// SQLite's quick check of the whole file.
bool PassesQuickCheck(const QString &path)
{
    bool whole = false;
    ReadFirstRow(path, "PRAGMA quick_check", [&](sqlite3_stmt *row) {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(row, 0));
        whole = t && qstrcmp(t, "ok") == 0;
    });
    return whole;
}
} // namespace

BackupCheck CheckBackupFile(const QString &path, const QVector<Db::Migration> &migrations)
{
    const std::optional<QString> version = OwnVersionOf(path);
    if (!version)
        return BackupCheck::NotOurs;
    if (Db::CompareVersions(*version, ProgramVersionText) > 0)
        return BackupCheck::TooNew;
    if (!HoldsEveryTable(path, *version, migrations))
        return BackupCheck::Incomplete;
    return PassesQuickCheck(path) ? BackupCheck::Usable : BackupCheck::Damaged;
}

bool IsCompleteDatabase(const QString &path)
{
    return CheckBackupFile(path) == BackupCheck::Usable;
}

namespace {
// ReplaceFile; *stopped when the test hook stopped it (its files then stay).
// `ready`, when given, sees the complete copy before it is renamed; false
// removes it.
bool ReplaceFileSteps(const QString &source, const QString &target, bool *stopped, QString *error,
                      const std::function<bool(const QString &copy)> &ready = {})
{
    const QString part = NewPrivateFile(QFileInfo(target).absolutePath(), ReplacePartPrefix, error);
    if (part.isEmpty())
        return false;
    if (!CopyInto(source, part, RestoreStep::RestoredCopyStarted, stopped, error)) {
        if (!*stopped)
            QFile::remove(part);
        return false;
    }
    if (ready && !ready(part)) {
        QFile::remove(part + JournalSuffix);
        QFile::remove(part);
        return false;
    }
    if (!Continue(RestoreStep::RestoredCopyWritten)) {
        *stopped = true;
        return false;
    }
    QFile::setPermissions(part, ReplacementPermissions(target));
    if (!RenameOver(part, target, error)) {
        QFile::remove(part);
        return false;
    }
    return true;
}
} // namespace

bool ReplaceFile(const QString &source, const QString &target, QString *error)
{
    bool stopped = false;
    return ReplaceFileSteps(source, target, &stopped, error);
}

void SetBackupPartHook(std::function<void()> hook)
{
    backupPartHook() = std::move(hook);
}

void SetStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

bool RestoreFile(const QString &backup, const QString &live, QString *safety, QString *error)
{
    const QString folder = QFileInfo(live).absolutePath();
    QString safetyName;
    // A failure (not a stop) before the last rename: the live file is still
    // the old database, and the safety copy is not needed.
    const auto dropSafetyCopy = [&] {
        if (safetyName.isEmpty())
            return;
        if (QFile::remove(safetyName))
            SyncFolder(folder);
        ForgetSafetyCopy(safetyName);
        safetyName.clear();
    };
    if (QFileInfo::exists(live)) {
        // Named and recorded before it is written: whenever the restore
        // dies, a start that finds in place the database the restore left
        // there removes it.
        safetyName = SafetyFileName(folder, QDate::currentDate());
        if (!RecordSafetyCopy(safetyName)) {
            SetError(error, QStringLiteral("cannot record the safety copy"), AppPath(SettingsFile::FileName),
                     Fault::Kind::Settings);
            return false;
        }
        // The safety copy is a copy: the live file stays in its place.
        const QString part = NewPrivateFile(folder, SafetyPartPrefix, error);
        if (part.isEmpty()) {
            dropSafetyCopy();
            return false;
        }
        bool stopped = false;
        if (!CopyInto(live, part, RestoreStep::SafetyCopyStarted, &stopped, error)) {
            if (!stopped) {
                QFile::remove(part);
                dropSafetyCopy();
            }
            return false;
        }
        if (!Continue(RestoreStep::SafetyCopyWritten))
            return false;
        if (!RenameOver(part, safetyName, error)) {
            QFile::remove(part);
            dropSafetyCopy();
            return false;
        }
        if (!Continue(RestoreStep::SafetyCopyNamed))
            return false;
    }
    if (safety)
        *safety = safetyName;
    // Only a whole database takes the place of the live one; once the copy
    // is found whole, it is marked and the mark recorded with the safety copy.
    const auto ready = [&](const QString &copy) {
        if (!IsCompleteDatabase(copy)) {
            SetError(error, QStringLiteral("the backup is not a whole database"), backup);
            return false;
        }
        RestoredMark mark;
        if (!MarkRestoredCopy(copy, &mark, error))
            return false;
        if (safetyName.isEmpty() || WriteSafetyRecord(SafetyRecord{QFileInfo(safetyName).fileName(), true, mark}))
            return true;
        SetError(error, QStringLiteral("cannot record the restored copy"), AppPath(SettingsFile::FileName),
                 Fault::Kind::Settings);
        return false;
    };
    bool stopped = false;
    if (!ReplaceFileSteps(backup, live, &stopped, error, ready)) {
        // A stopped run leaves the safety copy, as a killed program would.
        if (!stopped) {
            dropSafetyCopy();
            if (safety)
                safety->clear();
        }
        return false;
    }
    return Continue(RestoreStep::RestoredCopyInPlace);
}

bool RecordSafetyCopy(const QString &safety)
{
    return WriteSafetyRecord(SafetyRecord{QFileInfo(safety).fileName(), true});
}

void ForgetSafetyCopy(const QString &safety)
{
    // WriteSetting leaves DezUD.ini alone when nothing changes.
    WriteSetting(SafetyCopiesKey, SafetyRecordsWithout(QFileInfo(safety).fileName()));
}

void FinishRestore(const QString &safety)
{
    if (safety.isEmpty())
        return;
    if (!Continue(RestoreStep::RestoreMarkedFinished))
        return;
    if (QFile::remove(safety))
        SyncFolder(QFileInfo(safety).absolutePath());
    // A copy that could not be removed stays recorded, for a later start.
    if (!QFileInfo::exists(safety))
        ForgetSafetyCopy(safety);
}

QStringList RemoveRecordedSafetyCopies(const QString &live)
{
    const QStringList records = ReadSetting(SafetyCopiesKey);
    if (records.isEmpty())
        return {};
    // The database in place must be whole and of the program's own version.
    const std::optional<QString> version = OwnVersionOf(live);
    if (!version || Db::CompareVersions(*version, ProgramVersionText) != 0 || !IsCompleteDatabase(live))
        return {};
    const std::optional<RestoredMark> inPlace = RestoredMarkOf(live);
    const QDir folder(QFileInfo(live).absolutePath());
    QStringList removed, kept;
    for (const QString &text : records) {
        const SafetyRecord record = SafetyRecord::Parse(text);
        // A record that names anything but a safety copy is no record of ours;
        // a record goes once its file is gone.
        const QString path = folder.filePath(record.name);
        if (!IsSafetyName(record.name) || !QFileInfo::exists(path))
            continue;
        // The copy is not needed beside the database its restore put in
        // place, nor beside one it repeats byte for byte (a restore that
        // died before its last rename). Beside any other database it is
        // judged once: the record is forgotten and the copy stays, as one
        // the user declined (offered whenever sp_data.pdb is missing).
        const bool needless = record.byThisBuild
                              && ((record.restored && record.restored == inPlace) || SameContent(path, live));
        if (!needless)
            continue;
        if (QFile::remove(path))
            removed << record.name;
        else
            kept << text; // for a later start
    }
    if (!removed.isEmpty())
        SyncFolder(folder.path());
    WriteSetting(SafetyCopiesKey, kept);
    return removed;
}

bool PutBack(const QString &safety, const QString &live, QString *error)
{
    // Put back or not, the copy is no longer one the program removes: should
    // the rename fail, it stays for the user.
    ForgetSafetyCopy(safety);
    if (!QFileInfo::exists(safety)) {
        SetError(error, QStringLiteral("no safety copy"), safety);
        return false;
    }
    return RenameOver(safety, live, error);
}

QList<Replacement> ReplacementCandidates(const QString &folder)
{
    const QDir dir(folder);
    QList<Replacement> restored, safeties;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &fi : files) {
        const QString name = fi.fileName();
        const bool isRestored = name.startsWith(ReplacePartPrefix) && IsLeftoverName(name)
                                && !name.endsWith(JournalSuffix);
        const bool isSafety = IsSafetyName(name);
        if ((!isRestored && !isSafety) || !IsCompleteDatabase(fi.absoluteFilePath()))
            continue;
        (isRestored ? restored : safeties) << Replacement{fi.absoluteFilePath(), isRestored, fi.lastModified()};
    }
    const auto newestFirst = [](const Replacement &a, const Replacement &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path > b.path;
    };
    std::sort(restored.begin(), restored.end(), newestFirst);
    std::sort(safeties.begin(), safeties.end(), newestFirst);
    return restored + safeties;
}

FileState ProbeDatabaseFile(const QString &path, int lockWaitMs)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return FileState::Missing;
    // SQLite writes its journal beside the file: both must be writable.
    if (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable())
        return FileState::ReadOnly;
    sqlite3 *db = nullptr;
    FileState state = FileState::Usable;
    if (sqlite3_open_v2(NativePath(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state = FileState::Unusable;
    } else if (sqlite3_db_readonly(db, "main") == 1) {
        state = FileState::ReadOnly;
    } else {
        sqlite3_busy_timeout(db, lockWaitMs);
        // A write lock taken and given back at once: no data is touched.
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const int primary = rc & 0xff;
        if (rc == SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            state = FileState::Locked;
        else if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN)
            state = FileState::ReadOnly;
        else
            state = FileState::Unusable;
        if (state == FileState::Usable) {
            // Reading the schema tells a database from any other file; a
            // lock held for writing shows here too.
            const int read = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) & 0xff;
            if (read == SQLITE_BUSY || read == SQLITE_LOCKED)
                state = FileState::Locked;
            else if (read != SQLITE_OK)
                state = FileState::Unusable;
        }
    }
    sqlite3_close(db);
    return state;
}

QString SafetyFileName(const QString &folder, const QDate &day)
{
    const QDir dir(folder);
    const QString stem = QStringLiteral("sp_data_") + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_');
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

bool HasBakExtension(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".BAK"), Qt::CaseInsensitive);
}

} // namespace DbFiles

bool CompactDataFile(const QString &path, const QString &password)
{
    Q_UNUSED(password)
    if (!QFileInfo(path).isFile())
        return false;
    const std::optional<DbFiles::RestoredMark> replaced = DbFiles::RestoredMarkOf(path);
    // Beside the database, owner-only: the copy holds all of its data.
    const QString compacted = DbFiles::NewPrivateFile(QFileInfo(path).absolutePath(), DbFiles::CompactPartPrefix);
    if (compacted.isEmpty())
        return false;
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(DbFiles::NativePath(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
              == SQLITE_OK;
    if (ok) {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray target = DbFiles::NativePath(compacted);
        // VACUUM INTO writes into the empty file made above.
        ok = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &stmt, nullptr) == SQLITE_OK
             && sqlite3_bind_text(stmt, 1, target.constData(), target.size(), SQLITE_TRANSIENT) == SQLITE_OK
             && sqlite3_step(stmt) == SQLITE_DONE;
        if (!ok)
            DbFiles::SetError(nullptr, DbFiles::SqliteError(db, QStringLiteral("compaction failed")), path);
        sqlite3_finalize(stmt);
    }
    if (sqlite3_close(db) != SQLITE_OK)
        ok = false;
    ok = ok && DbFiles::SyncFile(compacted);
    if (ok)
        QFile::setPermissions(compacted, DbFiles::ReplacementPermissions(path));
    ok = ok && DbFiles::RenameOver(compacted, path);
    if (ok)
        DbFiles::CarryRecordsOver(replaced, path);
    else
        QFile::remove(compacted);
    return ok;
}
