// A restore killed at any moment never leaves the program without a
// database: the next start opens the old or the restored one. The start-up
// puts back a database that is missing when a safety copy or a complete
// restored copy is there, and removes the leftovers of killed runs.
#include <QtTest>

#include <QDir>
#include <QSettings>
#include <QSysInfo>
#include <optional>

#include "AdminTestHelpers.h"
#include "FileObstacles.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/db/Migrations.h"
#include "admin/sp_hfsjk.h"
#include "platform/db/DatabaseFiles.h"
#include "shell/sp_main.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

using DbFiles::RestoreStep;

namespace {

bool ExecOnFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
              && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

bool OwnerOnly(const QString &path)
{
    const QFileDevice::Permissions mode = QFile::permissions(path);
    return mode.testFlag(QFileDevice::ReadOwner) && mode.testFlag(QFileDevice::WriteOwner)
           && !(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                        | QFileDevice::WriteOther));
}

QByteArray Content(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Names(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden);
}

int Companies(const QString &name)
{
    return Db::Scalar(QStringLiteral("select count(*) from sp_gsxxb where gsmc=?"), {name}).toInt();
}

bool MakeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

bool SetModified(const QString &path, const QDateTime &when)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(when, QFileDevice::FileModificationTime);
}

// The lock a settings write killed on its way leaves beside DezUD.ini: a
// lock file (as QLockFile writes it) of a program that is gone, made at `made`.
bool DeadWritersLock(const QString &path, const QDateTime &made)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("2147483646\nsp_app\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    return SetModified(path, made);
}

// The records of safety copies the program keeps in DezUD.ini.
QStringList SafetyRecords(const QString &folder)
{
    const QSettings ini(QDir(folder).filePath(QStringLiteral("DezUD.ini")), QSettings::IniFormat);
    return ini.value(QStringLiteral("RESTORE/FINISHED")).toStringList();
}

// Runs as root, the program may open and remove any file.
bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

// A file locked as a backup running in another copy of the program locks
// the part it writes.
class LockedFile {
public:
    explicit LockedFile(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~LockedFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool locked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

} // namespace

class TestRestoreFaults : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    QTemporaryDir m_files;
    QString m_backup;

    // The program starting in the test's folder: true when it got to its
    // database; the connection is then open.
    bool Start(Tsp_main_frm::StartResult expected = Tsp_main_frm::StartResult::Ready)
    {
        Tsp_main_frm::StartResult started;
        {
            Tsp_main_frm main;
            started = main.FormCreate();
        } // the window closes its connection when it goes
        if (started != expected)
            return false;
        return started != Tsp_main_frm::StartResult::Ready || Db::Open(m_app->dbPath());
    }

    // A restore of the test's backup killed once the restored database is in
    // place (its safety copy in *safety): false when it went on past that.
    bool RestoreKilledInPlace(QString *safety)
    {
        DbFiles::SetStepHook([](RestoreStep s) { return s != RestoreStep::RestoredCopyInPlace; });
        const bool finished = DbFiles::RestoreFile(m_backup, m_app->dbPath(), safety);
        DbFiles::SetStepHook(nullptr);
        return !finished;
    }

    // The user puts `file` in the database's place by hand (a copy, as the
    // program's own database files are, owner-only).
    bool PlaceByHand(const QString &file)
    {
        QFile::remove(m_app->dbPath());
        return QFile::copy(file, m_app->dbPath())
               && QFile::setPermissions(m_app->dbPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // A database of some megabytes, so that copies are written in parts.
        {
            Db::TransactionGuard tx;
            for (int i = 0; i < 4000; ++i)
                QVERIFY(Db::Change(QStringLiteral("insert into sp_czrzb (czrq, czybh, czyxm, nrms) values "
                                                  "('2024-01-01 08:00:00', '00000', '管理员', ?)"),
                                   {QString(400, QLatin1Char('x'))})
                        == 1);
            QVERIFY(Db::Change(QStringLiteral("insert into sp_gsxxb (gsmc) values ('原有公司')")) == 1);
            QVERIFY(tx.commit());
        }
        QVERIFY(QFileInfo(m_app->dbPath()).size() > 2 * 1024 * 1024);
        m_backup = QDir(m_files.path()).filePath(QStringLiteral("today.BAK"));
        QFile::remove(m_backup);
        QVERIFY(DbFiles::BackupDatabase(m_backup));
        QVERIFY(ExecOnFile(m_backup, QStringLiteral("insert into sp_gsxxb (gsmc) values ('备份公司')")));
        Db::Close(); // a restore runs with the connection closed
    }

    void cleanup()
    {
        DbFiles::SetStepHook(nullptr);
        m_app.reset();
    }

    // Killed after each step of its file work, the restore leaves a folder
    // from which the program starts on the old database (before the last
    // rename) or on the restored one (after it); no temporary file survives
    // the start, nor the safety copy: the database in place is the old one,
    // which the copy repeats, or the restored one, whole.
    void killedRestoreStartsOnOldOrRestoredDatabase_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("restored");
        QTest::newRow("safety copy half written") << int(RestoreStep::SafetyCopyStarted) << false;
        QTest::newRow("safety copy written") << int(RestoreStep::SafetyCopyWritten) << false;
        QTest::newRow("safety copy named") << int(RestoreStep::SafetyCopyNamed) << false;
        QTest::newRow("restored copy half written") << int(RestoreStep::RestoredCopyStarted) << false;
        QTest::newRow("restored copy written") << int(RestoreStep::RestoredCopyWritten) << false;
        QTest::newRow("restored copy in place") << int(RestoreStep::RestoredCopyInPlace) << true;
    }
    void killedRestoreStartsOnOldOrRestoredDatabase()
    {
        QFETCH(int, step);
        QFETCH(bool, restored);
        QStringList seen;
        DbFiles::SetStepHook([&](RestoreStep s) {
            // Every copy in the making lies beside the database, owner-only,
            // and so does the safety copy.
            for (const QString &name : Names(m_app->path(), QStringLiteral("~*"))
                                           + Names(m_app->path(), QStringLiteral("sp_data_*.pdb")))
                if (!OwnerOnly(QDir(m_app->path()).filePath(name)))
                    seen << name + QStringLiteral(" is readable by others");
            return int(s) != step;
        });
        QString safety;
        QVERIFY(!DbFiles::RestoreFile(m_backup, m_app->dbPath(), &safety));
        DbFiles::SetStepHook(nullptr);
        QCOMPARE(seen, QStringList());
        // A whole database is in place at the moment of the kill.
        QVERIFY(DbFiles::IsCompleteDatabase(m_app->dbPath()));

        MessageRecorder rec;
        QVERIFY(Start());
        QCOMPARE(rec.count(), 0);
        QCOMPARE(Companies(QStringLiteral("原有公司")), 1);
        QCOMPARE(Companies(QStringLiteral("备份公司")), restored ? 1 : 0);
        QCOMPARE(Names(m_app->path(), QStringLiteral("~*")), QStringList());
        QCOMPARE(Names(m_app->path(), QStringLiteral("sp_data_*.pdb")), QStringList());
    }

    // With the database file gone (a restore of an older version of the
    // program, or a file deleted by hand), the start offers what can take its
    // place: a complete restored copy first, then the safety copy.
    void missingDatabaseOffersWhatCanTakeItsPlace_data()
    {
        QTest::addColumn<int>("killedAfter");
        QTest::addColumn<bool>("truncateRestoredCopy");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("offered"); // "restored" / "safety"
        QTest::addColumn<QString>("opened");       // "old", "restored" or "" (none)
        const int written = int(RestoreStep::RestoredCopyWritten);
        const int named = int(RestoreStep::SafetyCopyNamed);
        QTest::newRow("safety copy, taken") << named << false << QList<bool>{true} << QStringList{"safety"} << "old";
        QTest::newRow("restored copy, taken")
            << written << false << QList<bool>{true} << QStringList{"restored"} << "restored";
        QTest::newRow("restored copy refused, safety copy taken")
            << written << false << QList<bool>{false, true} << QStringList{"restored", "safety"} << "old";
        QTest::newRow("both refused") << written << false << QList<bool>{false, false}
                                      << QStringList{"restored", "safety"} << "";
        QTest::newRow("half a restored copy is not offered")
            << written << true << QList<bool>{true} << QStringList{"safety"} << "old";
    }
    void missingDatabaseOffersWhatCanTakeItsPlace()
    {
        QFETCH(int, killedAfter);
        QFETCH(bool, truncateRestoredCopy);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, offered);
        QFETCH(QString, opened);
        DbFiles::SetStepHook([&](RestoreStep s) { return int(s) != killedAfter; });
        QVERIFY(!DbFiles::RestoreFile(m_backup, m_app->dbPath()));
        DbFiles::SetStepHook(nullptr);
        QVERIFY(QFile::remove(m_app->dbPath()));
        if (truncateRestoredCopy) {
            const QStringList parts = Names(m_app->path(), QStringLiteral("~RP*"));
            QCOMPARE(parts.size(), 1);
            QFile part(QDir(m_app->path()).filePath(parts.first()));
            QVERIFY(part.resize(part.size() / 2));
        }

        MessageRecorder rec;
        for (bool yes : answers)
            rec.answerNext(yes);
        QVERIFY(Start(opened.isEmpty() ? Tsp_main_frm::StartResult::DatabaseFailed
                                       : Tsp_main_frm::StartResult::Ready));
        QStringList asked;
        for (const Msg::Shown &m : rec.shown())
            if (m.question)
                asked << (m.text.startsWith(StartupMsg::OfferRestoredCopy.left(StartupMsg::OfferRestoredCopy.indexOf('%')))
                              ? QStringLiteral("restored")
                              : QStringLiteral("safety"));
        QCOMPARE(asked, offered);
        for (const Msg::Shown &m : rec.shown())
            if (m.question)
                QVERIFY2(m.text.contains(QStringLiteral("sp_data_")) || m.text.contains(QStringLiteral("~RP")),
                         qPrintable(m.text)); // the file is named
        if (opened.isEmpty()) {
            QCOMPARE(rec.last(), StartupMsg::Failed);
            QVERIFY(!QFileInfo::exists(m_app->dbPath()));
            QCOMPARE(Names(m_app->path(), QStringLiteral("sp_data_*.pdb")).size(), 1); // kept for the user
        } else {
            QCOMPARE(Companies(QStringLiteral("备份公司")), opened == QLatin1String("restored") ? 1 : 0);
            QCOMPARE(Companies(QStringLiteral("原有公司")), 1);
        }
        QCOMPARE(Names(m_app->path(), QStringLiteral("~*")), QStringList());
    }

    // Only the program's own naming is removed at the start: the copies of
    // killed runs, and the lock and the new file (~ST…) a settings write
    // killed on its way leaves beside DezUD.ini (and the lock of a take-over
    // of that lock). A file DezUD.ini.XXXXXX is the user's.
    void startRemovesOnlyTheProgramsLeftovers()
    {
        const QStringList ours{"~CPa1B2c3",      "~BKzzzzzz",        "~BKzzzzzz-journal",    "~RPQwErTy",
                               "~SF000000",      "DezUD.ini.lock",   "DezUD.ini.lock.rmlock", "~STQx7pZ2"};
        const QStringList theirs{"~CPa1B2c3.txt",     "~XYabcdef",          "~CPshort",       "CP123456",
                                 "sp_data_20240101_0001.pdb", "notes.txt",  "DezUD.ini",      "DezUD.ini.bak",
                                 "DezUD.ini.Qx7pZ2a", "DezUD.ini.lock.old", "dezud.ini.lock", "user.ini.Qx7pZ2",
                                 "DezUD.ini.Qx7pZ2",  "~STshort",           "~STQx7pZ2.txt",  "~STQx7pZ2-journal"};
        for (const QString &name : ours + theirs) {
            QFile f(m_app->file(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        // The settings write was killed just after it made its lock, and so
        // was a take-over of that lock.
        for (const QString &lock : {QStringLiteral("DezUD.ini.lock"), QStringLiteral("DezUD.ini.lock.rmlock")})
            QVERIFY(DeadWritersLock(m_app->file(lock), QDateTime::currentDateTime().addSecs(-1)));
        MessageRecorder rec;
        QVERIFY(Start());
        for (const QString &name : ours)
            QVERIFY2(!QFileInfo::exists(m_app->file(name)), qPrintable(name));
        for (const QString &name : theirs)
            QVERIFY2(QFileInfo::exists(m_app->file(name)), qPrintable(name));
    }

    // A settings write in progress in another copy of the program holds its
    // lock (QLockFile) and its new file (flock): the start leaves both alone.
    void settingsWriteOfALiveProgramIsLeftAlone()
    {
        {
            // A start that cleans and forgets the folder of the backup made
            // by init(), so that the start below has nothing to write in the
            // settings (it would wait for the writer).
            MessageRecorder rec;
            QVERIFY(Start());
            Db::Close();
        }
        const QString lock = m_app->file(QStringLiteral("DezUD.ini.lock"));
        const QString part = m_app->file(QStringLiteral("~STQx7pZ2"));
        QVERIFY(MakeFile(part));
        AnotherProcess writer(lock, {part});
        QVERIFY(writer.holding());
        {
            MessageRecorder rec;
            QVERIFY(Start());
            QCOMPARE(rec.count(), 0);
            Db::Close();
        }
        QVERIFY(QFileInfo::exists(lock));
        QVERIFY(QFileInfo::exists(part));
        // The writer is killed: its lock stays, held no longer.
        writer.kill();
        QVERIFY(QFileInfo::exists(lock));
        // Once the writer is gone, the next start takes what it left.
        MessageRecorder rec;
        QVERIFY(Start());
        QVERIFY(!QFileInfo::exists(part));
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A backup killed while it writes leaves its part (and journal) in the
    // folder it writes to. The next backup into that folder, and the next
    // start (which remembers the folder of the latest backup), remove them;
    // nothing else in the folder is touched, nor a part another copy of the
    // program is still writing.
    void backupFolderLeftoversAreRemoved_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("before the next backup") << false;
        QTest::newRow("at the next start") << true;
    }
    void backupFolderLeftoversAreRemoved()
    {
        QFETCH(bool, atStart);
        QTemporaryDir backups;
        const QDir folder(backups.path());
        QVERIFY(DbFiles::BackupDatabase(folder.filePath(QStringLiteral("monday.BAK"))));

        const QStringList ours{"~BKa1B2c3", "~BKa1B2c3-journal", "~BKzzzzzz"};
        const QStringList theirs{"~BKa1B2c3.txt", "~BKshort", "~BK1234567", "BKa1B2c3", "~BKa1B2c3-wal",
                                 "~CPa1B2c3", "~SFa1B2c3", "notes.txt", "monday.BAK"};
        const QStringList running{"~BKrun000", "~BKrun000-journal"};
        for (const QString &name : ours + theirs + running)
            if (!QFileInfo::exists(folder.filePath(name)))
                QVERIFY(MakeFile(folder.filePath(name)));
        const LockedFile held(folder.filePath(running.first()));
        QVERIFY(held.locked());

        if (atStart) {
            MessageRecorder rec;
            QVERIFY(Start());
            QCOMPARE(rec.count(), 0);
        } else {
            QVERIFY(DbFiles::BackupDatabase(folder.filePath(QStringLiteral("tuesday.BAK"))));
            QVERIFY(DbFiles::IsCompleteDatabase(folder.filePath(QStringLiteral("tuesday.BAK"))));
        }
        for (const QString &name : ours)
            QVERIFY2(!QFileInfo::exists(folder.filePath(name)), qPrintable(name));
        for (const QString &name : theirs + running)
            QVERIFY2(QFileInfo::exists(folder.filePath(name)), qPrintable(name));
        QVERIFY(DbFiles::IsCompleteDatabase(folder.filePath(QStringLiteral("monday.BAK"))));
    }

    // A backup killed in a folder that is then taken away (a removable disk)
    // leaves its part there; backups into another folder and starts while
    // the folder is away do not make the program forget it: the first start
    // that finds it there again removes the part.
    void leftoverInAFolderThatWasAwayIsRemoved_data()
    {
        QTest::addColumn<int>("startsWhileAway");
        QTest::newRow("back before the next start") << 0;
        QTest::newRow("away at one start") << 1;
        QTest::newRow("away at two starts") << 2;
    }
    void leftoverInAFolderThatWasAwayIsRemoved()
    {
        QFETCH(int, startsWhileAway);
        QTemporaryDir disks;
        const QDir base(disks.path());
        // The list of folders is kept in the settings file: a name with a
        // comma and letters outside ASCII comes back whole.
        const QString removable = base.filePath(QStringLiteral("移动盘, 备份"));
        const QString away = base.filePath(QStringLiteral("taken away"));
        const QString other = base.filePath(QStringLiteral("other"));
        QVERIFY(base.mkpath(removable) && base.mkpath(other));
        QVERIFY(DbFiles::BackupDatabase(QDir(removable).filePath(QStringLiteral("monday.BAK"))));
        const QString killed = QStringLiteral("~BKa1B2c3");
        QVERIFY(MakeFile(QDir(removable).filePath(killed))); // the part of a backup killed there

        QVERIFY(QDir().rename(removable, away));
        QVERIFY(DbFiles::BackupDatabase(QDir(other).filePath(QStringLiteral("tuesday.BAK"))));
        QVERIFY(MakeFile(QDir(other).filePath(killed)));
        for (int i = 0; i < startsWhileAway; ++i) {
            MessageRecorder rec;
            QVERIFY(Start());
            QCOMPARE(rec.count(), 0);
            Db::Close();
            QVERIFY(!QFileInfo::exists(QDir(other).filePath(killed)));
            QVERIFY(QFileInfo::exists(QDir(away).filePath(killed)));
        }
        QVERIFY(QDir().rename(away, removable));

        MessageRecorder rec;
        QVERIFY(Start());
        QCOMPARE(rec.count(), 0);
        QVERIFY(!QFileInfo::exists(QDir(removable).filePath(killed)));
        QVERIFY(!QFileInfo::exists(QDir(other).filePath(killed)));
        QVERIFY(DbFiles::IsCompleteDatabase(QDir(removable).filePath(QStringLiteral("monday.BAK"))));
        QVERIFY(DbFiles::IsCompleteDatabase(QDir(other).filePath(QStringLiteral("tuesday.BAK"))));
    }

    // A restore killed after its safety copy was made and the restored
    // database put in place leaves the safety copy. The next start removes
    // it once the database in place has opened and is sound, when the copy is
    // one the program recorded for its restore; never while the database is
    // missing (it offers the copy, the only one of the data) or does not
    // open; and never a copy it cannot account for. A record never removes
    // anything but the safety copy it names.
    void safetyCopyIsRemovedOnlyBesideASoundDatabase_data()
    {
        QTest::addColumn<QString>("record");   // "safety" (the restore's own), "none", "database", "other"
        QTest::addColumn<QString>("database"); // "sound", "missing", "unusable"
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("offered");
        QTest::newRow("recorded") << "safety" << "sound" << false << false;
        QTest::newRow("recorded, database gone") << "safety" << "missing" << true << true;
        QTest::newRow("recorded, database unusable") << "safety" << "unusable" << true << false;
        QTest::newRow("not recorded") << "none" << "sound" << true << false;
        QTest::newRow("not recorded, database gone") << "none" << "missing" << true << true;
        QTest::newRow("record naming the database") << "database" << "sound" << true << false;
        QTest::newRow("record naming another safety copy") << "other" << "sound" << true << false;
    }
    void safetyCopyIsRemovedOnlyBesideASoundDatabase()
    {
        QFETCH(QString, record);
        QFETCH(QString, database);
        QFETCH(bool, kept);
        QFETCH(bool, offered);
        QString safety;
        if (record == QLatin1String("safety")) {
            QVERIFY(RestoreKilledInPlace(&safety));
        } else {
            // The same files, made by hand: a copy the program did not record.
            safety = DbFiles::SafetyFileName(m_app->path(), QDate::currentDate());
            QVERIFY(QFile::copy(m_app->dbPath(), safety));
            QVERIFY(DbFiles::ReplaceFile(m_backup, m_app->dbPath()));
        }
        QVERIFY(QFileInfo::exists(safety));
        if (record == QLatin1String("database"))
            DbFiles::RecordSafetyCopy(m_app->dbPath());
        else if (record == QLatin1String("other"))
            DbFiles::RecordSafetyCopy(m_app->file(QStringLiteral("sp_data_19990101_0001.pdb")));
        if (database == QLatin1String("missing")) {
            QVERIFY(QFile::remove(m_app->dbPath()));
        } else if (database == QLatin1String("unusable")) {
            QFile file(m_app->dbPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(QByteArray(8192, 'x')) == 8192);
        }

        MessageRecorder rec;
        const bool opens = database == QLatin1String("sound") || offered;
        QVERIFY(Start(opens ? Tsp_main_frm::StartResult::Ready : Tsp_main_frm::StartResult::DatabaseFailed));
        QCOMPARE(QFileInfo::exists(safety), kept && !offered);
        QCOMPARE(rec.count() > 0 && rec.shown().first().question, offered);
        if (offered) {
            QVERIFY(rec.shown().first().text.contains(QFileInfo(safety).fileName()));
            QCOMPARE(Companies(QStringLiteral("备份公司")), 0); // the old database is back
        } else if (opens) {
            QCOMPARE(rec.count(), 0);
            QCOMPARE(Companies(QStringLiteral("备份公司")), 1); // the restored one stays
        } else {
            QCOMPARE(rec.texts(), QStringList{StartupMsg::Failed});
        }
    }

    // The record goes with its safety copy: a later copy of the same name
    // that the program did not record is kept.
    void recordIsForgottenWithItsSafetyCopy()
    {
        const QString safety = DbFiles::SafetyFileName(m_app->path(), QDate::currentDate());
        QVERIFY(QFile::copy(m_app->dbPath(), safety));
        DbFiles::RecordSafetyCopy(safety);
        {
            MessageRecorder rec;
            QVERIFY(Start());
            Db::Close();
        }
        QVERIFY(!QFileInfo::exists(safety));
        QCOMPARE(DbFiles::SafetyFileName(m_app->path(), QDate::currentDate()), safety);
        QVERIFY(QFile::copy(m_app->dbPath(), safety)); // not the program's
        MessageRecorder rec;
        QVERIFY(Start());
        QVERIFY(QFileInfo::exists(safety));
    }

    // A restore of a backup made by an older version of the program, killed
    // with the restored database in place: the start keeps the safety copy
    // while that database has not passed the version check (the login
    // brings it up to the program's version); the next start removes it.
    void safetyCopyStaysUntilTheRestoredDatabaseIsUpgraded()
    {
        QVERIFY(ExecOnFile(m_backup, QStringLiteral("update sp_xtbb set xtbb='V2.07.07'")));
        QString safety;
        QVERIFY(RestoreKilledInPlace(&safety));
        MessageRecorder rec;
        QVERIFY(Start());
        QVERIFY(QFileInfo::exists(safety));
        QCOMPARE(Db::CheckAndUpgrade(ProgramProductCode, ProgramVersionText, Db::Migrations()),
                 Db::VersionCheck::Upgraded);
        Db::Close();
        QVERIFY(Start());
        QVERIFY(!QFileInfo::exists(safety));
        QCOMPARE(Companies(QStringLiteral("备份公司")), 1);
        QCOMPARE(rec.count(), 0);
    }

    // The restore marks itself finished before it removes its safety copy: a
    // program killed in between leaves nothing at the next start.
    void restoreKilledOnceFinishedLeavesNoSafetyCopy()
    {
        DatabaseProgressDialog::TimerInterval = 1;
        DbFiles::SetStepHook([](RestoreStep s) { return s != RestoreStep::RestoreMarkedFinished; });
        bool succeeded = false;
        {
            Tsp_hfsjk_frm dialog;
            dialog.ChosenFile = m_backup;
            dialog.exec();
            succeeded = dialog.Succeeded;
        }
        DbFiles::SetStepHook(nullptr);
        QVERIFY(succeeded);
        QCOMPARE(Names(m_app->path(), QStringLiteral("sp_data_*.pdb")).size(), 1); // killed here
        Db::Close();

        MessageRecorder rec;
        QVERIFY(Start());
        QCOMPARE(rec.count(), 0);
        QCOMPARE(Names(m_app->path(), QStringLiteral("sp_data_*.pdb")), QStringList());
        QCOMPARE(Companies(QStringLiteral("备份公司")), 1);
    }

    // With sp_data.pdb gone and the safety copy of a finished restore beside
    // it (the program died before it removed the copy), that copy may be the
    // only one of the data: the start offers it as it offers any other, and
    // keeps it when it is refused.
    void missingDatabaseBesideTheCopyOfAFinishedRestore_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("refused") << false;
    }
    void missingDatabaseBesideTheCopyOfAFinishedRestore()
    {
        QFETCH(bool, taken);
        DatabaseProgressDialog::TimerInterval = 1;
        DbFiles::SetStepHook([](RestoreStep s) { return s != RestoreStep::RestoreMarkedFinished; });
        bool succeeded = false;
        QString safety;
        {
            Tsp_hfsjk_frm dialog;
            dialog.ChosenFile = m_backup;
            dialog.exec();
            succeeded = dialog.Succeeded;
            safety = dialog.SafetyFile;
        }
        DbFiles::SetStepHook(nullptr);
        QVERIFY(succeeded);
        Db::Close();
        QVERIFY(QFileInfo::exists(safety));
        QVERIFY(QFile::remove(m_app->dbPath()));

        MessageRecorder rec;
        rec.answerNext(taken);
        QVERIFY(Start(taken ? Tsp_main_frm::StartResult::Ready : Tsp_main_frm::StartResult::DatabaseFailed));
        QVERIFY(rec.count() > 0);
        QVERIFY(rec.shown().first().question);
        const QString offer = rec.shown().first().text;
        QVERIFY2(offer.startsWith(StartupMsg::OfferSafetyCopy.left(StartupMsg::OfferSafetyCopy.indexOf('%')))
                     && offer.contains(QFileInfo(safety).fileName()),
                 qPrintable(offer));
        if (taken) {
            QCOMPARE(rec.count(), 1);
            QCOMPARE(Companies(QStringLiteral("原有公司")), 1); // the database before the restore
            QCOMPARE(Companies(QStringLiteral("备份公司")), 0);
        } else {
            QCOMPARE(rec.texts().mid(1), QStringList{StartupMsg::Failed});
            QVERIFY(QFileInfo::exists(safety));
            QVERIFY(DbFiles::IsCompleteDatabase(safety));
        }
    }

    // A finished restore keeps the database's permissions; backups and
    // the copies of a restore are owner-only.
    void copiesAreOwnerOnlyAndTheDatabaseKeepsItsMode()
    {
        const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(m_app->dbPath(), shared));
        QString safety;
        QVERIFY(DbFiles::RestoreFile(m_backup, m_app->dbPath(), &safety));
        QVERIFY(OwnerOnly(safety));
        QCOMPARE(QFile::permissions(m_app->dbPath()) & 0x7077, shared & 0x7077);
        QVERIFY(CompactDataFile(m_app->dbPath(), QString()));
        QCOMPARE(QFile::permissions(m_app->dbPath()) & 0x7077, shared & 0x7077);
        QVERIFY(Db::Open(m_app->dbPath()));
        const QString another = QDir(m_files.path()).filePath(QStringLiteral("again.BAK"));
        QVERIFY(DbFiles::BackupDatabase(another));
        QVERIFY(OwnerOnly(another));
        QCOMPARE(Names(m_app->path(), QStringLiteral("~*")), QStringList());
        QCOMPARE(Names(m_files.path(), QStringLiteral("~*")), QStringList());
    }

    // A user's copies of the settings stay, whatever they are called and
    // whenever they were written: before the lock a killed write left, just
    // after it (10 s, 300 ms) or long after it, or with no lock beside them.
    // The new files of the program's own naming (~ST…) that killed writes
    // left go, however old they are.
    void settingsCopiesOfTheUserAreKept_data()
    {
        QTest::addColumn<bool>("deadWritersLock");
        QTest::newRow("no lock beside them") << false;
        QTest::newRow("beside the lock of a killed write") << true;
    }
    void settingsCopiesOfTheUserAreKept()
    {
        QFETCH(bool, deadWritersLock);
        const QDateTime lockMade = QDateTime::currentDateTime().addSecs(-3600);
        const QList<std::pair<QString, QDateTime>> copies{
            {QStringLiteral("DezUD.ini.backup"), lockMade.addDays(-30)},
            {QStringLiteral("DezUD.ini.before"), lockMade.addDays(-1)},
            {QStringLiteral("DezUD.ini.origin"), lockMade.addSecs(-10)},
            {QStringLiteral("DezUD.ini.Qx7pZ2"), lockMade.addMSecs(300)},
            {QStringLiteral("DezUD.ini.copy10"), lockMade.addSecs(10)},
            {QStringLiteral("DezUD.ini.bak123"), lockMade.addSecs(1800)},
        };
        const QList<std::pair<QString, QDateTime>> leftovers{
            {QStringLiteral("~STa1B2c3"), lockMade.addMSecs(300)},
            {QStringLiteral("~STzzzzzz"), lockMade.addDays(-30)},
        };
        for (const auto &[name, modified] : copies + leftovers)
            QVERIFY(MakeFile(m_app->file(name)) && SetModified(m_app->file(name), modified));
        if (deadWritersLock)
            QVERIFY(DeadWritersLock(m_app->file(QStringLiteral("DezUD.ini.lock")), lockMade));

        MessageRecorder rec;
        QVERIFY(Start());
        QCOMPARE(rec.count(), 0);
        for (const auto &[name, modified] : copies)
            QVERIFY2(QFileInfo::exists(m_app->file(name)), qPrintable(name));
        for (const auto &[name, modified] : leftovers)
            QVERIFY2(!QFileInfo::exists(m_app->file(name)), qPrintable(name));
        QVERIFY(!QFileInfo::exists(m_app->file(QStringLiteral("DezUD.ini.lock"))));
    }

    // A settings write killed between making its lock and writing into it
    // leaves the lock empty. The start removes it when no live program holds
    // it, and a restore right after goes ahead; an empty lock another copy of
    // the program holds stays, and the restore is then refused.
    void emptyLockOfAKilledWriteIsRemovedAtTheStart_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("held by nobody") << false;
        QTest::newRow("held by another copy of the program") << true;
    }
    void emptyLockOfAKilledWriteIsRemovedAtTheStart()
    {
        QFETCH(bool, held);
        const QString lock = m_app->file(QStringLiteral("DezUD.ini.lock"));
        {
            QFile empty(lock);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        std::optional<AnotherProcess> writer;
        if (held)
            QVERIFY(writer.emplace(QString(), QStringList{lock}).holding());
        {
            MessageRecorder rec;
            QVERIFY(Start());
            QCOMPARE(rec.count(), 0);
            Db::Close();
        }
        QCOMPARE(QFileInfo::exists(lock), held);

        QString safety;
        QCOMPARE(DbFiles::RestoreFile(m_backup, m_app->dbPath(), &safety), !held);
        DbFiles::FinishRestore(safety);
        QVERIFY(Db::Open(m_app->dbPath()));
        QCOMPARE(Companies(QStringLiteral("备份公司")), held ? 0 : 1);
        QCOMPARE(Names(m_app->path(), QStringLiteral("sp_data_*.pdb")), QStringList());
    }

    // The start's bookkeeping in DezUD.ini (here: forgetting the folder of
    // the last backup, cleaned) that finds no room for the new content (a
    // file-size limit stands for a nearly full disk) leaves the file byte for
    // byte as it was; the folder stays remembered, and a start with room
    // forgets it.
    void startWithoutRoomForTheSettingsLeavesThemAsTheyWere()
    {
        const QString ini = m_app->file(QStringLiteral("DezUD.ini"));
        {
            QFile settings(ini);
            QVERIFY(settings.open(QIODevice::Append));
            settings.write("\n[TOOLS]\nCALC=gnome-calculator\n\n[U]\nnote=" + QByteArray(8192, 'n') + "\n");
        }
        const QByteArray before = Content(ini);
        QVERIFY(DbFiles::RememberedBackupFolders().contains(m_files.path()));
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            MessageRecorder rec;
            QVERIFY(Start());
            QCOMPARE(rec.count(), 0);
        }
        Db::Close();
        QCOMPARE(Content(ini), before);
        QVERIFY(DbFiles::RememberedBackupFolders().contains(m_files.path()));
        QCOMPARE(Names(m_app->path(), QStringLiteral("~*")), QStringList());

        MessageRecorder rec;
        QVERIFY(Start());
        QVERIFY(!DbFiles::RememberedBackupFolders().contains(m_files.path()));
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("TOOLS/CALC")).toString(),
                 QStringLiteral("gnome-calculator"));
    }

    // A remembered backup folder that is there but cannot be cleaned of the
    // part a killed backup left stays remembered: the first start that can
    // clean it does, and only then forgets it.
    void uncleanableBackupFolderStaysRemembered_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("part held by another program's backup") << "held";
        QTest::newRow("write-protected folder") << "folder";
        QTest::newRow("part the program cannot open") << "part";
    }
    void uncleanableBackupFolderStaysRemembered()
    {
        QFETCH(QString, obstacle);
        if (obstacle != QLatin1String("held") && RunsAsRoot())
            QSKIP("root may remove any file");
        QTemporaryDir backups;
        const QString folder = backups.path();
        QVERIFY(DbFiles::BackupDatabase(QDir(folder).filePath(QStringLiteral("monday.BAK"))));
        const QString part = QDir(folder).filePath(QStringLiteral("~BKa1B2c3"));
        QVERIFY(MakeFile(part));
        {
            std::optional<LockedFile> held;
            if (obstacle == QLatin1String("held"))
                QVERIFY(held.emplace(part).locked());
            else if (obstacle == QLatin1String("folder"))
                QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            else
                QVERIFY(QFile::setPermissions(part, {}));
            MessageRecorder rec;
            QVERIFY(Start());
            QCOMPARE(rec.count(), 0);
            Db::Close();
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QVERIFY(QFileInfo::exists(part));
            QVERIFY(DbFiles::RememberedBackupFolders().contains(folder));
        }
        MessageRecorder rec;
        QVERIFY(Start());
        QVERIFY(!QFileInfo::exists(part));
        QVERIFY(!DbFiles::RememberedBackupFolders().contains(folder));
        QVERIFY(DbFiles::IsCompleteDatabase(QDir(folder).filePath(QStringLiteral("monday.BAK"))));
    }

    // A backup with damaged pages (its system row still reads), or one that
    // is whole but lacks tables of the program's database, never takes the
    // place of the database: the restore fails before its last rename, and
    // leaves the database, and the folder, as they were.
    void damagedBackupLeavesTheDatabaseAlone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("check");
        QTest::newRow("damaged pages") << "damaged" << int(DbFiles::BackupCheck::Damaged);
        QTest::newRow("a document table dropped") << "dropped" << int(DbFiles::BackupCheck::Incomplete);
        QTest::newRow("only the system table") << "system" << int(DbFiles::BackupCheck::Incomplete);
    }
    void damagedBackupLeavesTheDatabaseAlone()
    {
        QFETCH(QString, fault);
        QFETCH(int, check);
        if (fault == QLatin1String("damaged")) {
            QFile backup(m_backup);
            QVERIFY(backup.open(QIODevice::ReadWrite));
            QVERIFY(backup.seek(backup.size() - 8 * 4096));
            QVERIFY(backup.write(QByteArray(4 * 4096, '\x5a')) == 4 * 4096);
        } else if (fault == QLatin1String("dropped")) {
            QVERIFY(ExecOnFile(m_backup, QStringLiteral("drop table sp_cgzhb")));
        } else {
            QVERIFY(QFile::remove(m_backup));
            QVERIFY(MakeSystemRowOnly(m_backup));
        }
        QCOMPARE(int(DbFiles::CheckBackupFile(m_backup)), check);
        const QByteArray before = Content(m_app->dbPath());

        QString safety;
        QVERIFY(!DbFiles::RestoreFile(m_backup, m_app->dbPath(), &safety));
        QCOMPARE(Content(m_app->dbPath()), before);
        QCOMPARE(safety, QString());
        QCOMPARE(Names(m_app->path(), QStringLiteral("~*")), QStringList());
        QCOMPARE(Names(m_app->path(), QStringLiteral("sp_data_*.pdb")), QStringList());
    }

    // A backup of an older version is judged as the login's upgrade would
    // leave it: a table it lacks is there once an upgrade step makes it, one
    // it holds is not once a step takes it away, and an upgrade that fails
    // on it leaves nothing usable. A backup of the program's version gets no
    // upgrade: the steps for older files make nothing in it.
    void backupIsJudgedAsItsUpgradeLeavesIt_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("change");    // made to a whole backup
        QTest::addColumn<QStringList>("steps"); // the upgrade to the program's version
        QTest::addColumn<int>("check");
        const int usable = int(DbFiles::BackupCheck::Usable);
        const int incomplete = int(DbFiles::BackupCheck::Incomplete);
        const QString dropped = QStringLiteral("drop table sp_cgzhb");
        const QString made = QStringLiteral("create table sp_cgzhb (djbh text)");
        QTest::newRow("older, whole, no steps") << "V2.07.07" << "" << QStringList{} << usable;
        QTest::newRow("older, a table its upgrade makes") << "V2.07.07" << dropped << QStringList{made} << usable;
        QTest::newRow("older, a table its upgrade makes with the program's functions")
            << "V2.07.07" << dropped << QStringList{QStringLiteral("create table sp_cgzhb as select len('ab') as n")}
            << usable;
        QTest::newRow("older, a table its upgrade does not make")
            << "V2.07.07" << dropped << QStringList{QStringLiteral("create table sp_other (a text)")} << incomplete;
        QTest::newRow("older, a table its upgrade renames away")
            << "V2.07.07" << "" << QStringList{QStringLiteral("alter table sp_cgzhb rename to sp_cgzhb_old")}
            << incomplete;
        QTest::newRow("older, an upgrade that fails on it")
            << "V2.07.07" << "" << QStringList{QStringLiteral("create table sp_xtbb (a text)")} << incomplete;
        QTest::newRow("this version, a table the older files' step makes")
            << "V2.07.08" << dropped << QStringList{made} << incomplete;
    }
    void backupIsJudgedAsItsUpgradeLeavesIt()
    {
        QFETCH(QString, version);
        QFETCH(QString, change);
        QFETCH(QStringList, steps);
        QFETCH(int, check);
        QVERIFY(ExecOnFile(m_backup, QStringLiteral("update sp_xtbb set xtbb='%1'").arg(version)));
        QVERIFY(change.isEmpty() || ExecOnFile(m_backup, change));
        const QVector<Db::Migration> upgrade{{ProgramVersionText, steps}};
        QCOMPARE(int(DbFiles::CheckBackupFile(m_backup, upgrade)), check);
    }

    // A recorded safety copy is removed only beside the very database its
    // restore put in place (here killed with that database in place). It is
    // kept beside any other: one the user put there by hand, after declining
    // the copy with sp_data.pdb missing, or without any offer; the older copy
    // taken in place of the missing database, the newer declined; and a
    // record of an older build, which tells nothing about the database.
    void safetyCopyIsKeptBesideAnotherDatabase_data()
    {
        QTest::addColumn<int>("restores");          // killed with the restored database in place
        QTest::addColumn<bool>("olderBuildsRecord"); // the records as an older build wrote them
        QTest::addColumn<QList<bool>>("answers");   // sp_data.pdb deleted, a start answers the offers
        QTest::addColumn<QString>("placed");        // then put in sp_data.pdb's place by hand
        QTest::newRow("declined, the shipped database put in place")
            << 1 << false << QList<bool>{false} << "shipped";
        QTest::newRow("declined, the restored backup put in place") << 1 << false << QList<bool>{false} << "backup";
        QTest::newRow("restored database replaced by hand") << 1 << false << QList<bool>{} << "shipped";
        QTest::newRow("two copies, the newer declined and the older taken")
            << 2 << false << QList<bool>{false, true} << "";
        QTest::newRow("older build's record") << 1 << true << QList<bool>{} << "";
        QTest::newRow("older build's record, declined, the shipped database put in place")
            << 1 << true << QList<bool>{false} << "shipped";
    }
    void safetyCopyIsKeptBesideAnotherDatabase()
    {
        QFETCH(int, restores);
        QFETCH(bool, olderBuildsRecord);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, placed);
        QStringList copies; // oldest first
        DbFiles::SetStepHook([](RestoreStep s) { return s != RestoreStep::RestoredCopyInPlace; });
        for (int i = 0; i < restores; ++i) {
            QString safety;
            QVERIFY(!DbFiles::RestoreFile(m_backup, m_app->dbPath(), &safety));
            QVERIFY(QFileInfo::exists(safety));
            copies << safety;
        }
        DbFiles::SetStepHook(nullptr);
        if (olderBuildsRecord) {
            QSettings ini(m_app->file(QStringLiteral("DezUD.ini")), QSettings::IniFormat);
            QStringList names;
            for (const QString &copy : copies)
                names << QFileInfo(copy).fileName();
            ini.setValue(QStringLiteral("RESTORE/FINISHED"), names);
        }

        QStringList kept = copies;
        if (!answers.isEmpty()) {
            QVERIFY(QFile::remove(m_app->dbPath()));
            MessageRecorder rec;
            for (bool yes : answers)
                rec.answerNext(yes);
            const bool taken = answers.contains(true);
            QVERIFY(Start(taken ? Tsp_main_frm::StartResult::Ready : Tsp_main_frm::StartResult::DatabaseFailed));
            Db::Close();
            QStringList offered;
            for (const Msg::Shown &m : rec.shown())
                if (m.question)
                    offered << m.text;
            QCOMPARE(offered.size(), answers.size());
            for (int i = 0; i < answers.size(); ++i) { // newest first
                QVERIFY2(offered.at(i).contains(QFileInfo(copies.at(copies.size() - 1 - i)).fileName()),
                         qPrintable(offered.at(i)));
                if (answers.at(i))
                    kept.removeAll(copies.at(copies.size() - 1 - i));
            }
        }
        if (!placed.isEmpty()) {
            QVERIFY(PlaceByHand(placed == QLatin1String("shipped") ? BuiltDatabasePath() : m_backup));
        }

        MessageRecorder rec;
        QVERIFY(Start());
        QCOMPARE(rec.count(), 0);
        for (const QString &copy : kept) {
            QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
            QVERIFY(DbFiles::IsCompleteDatabase(copy));
        }
        // and at the next start too
        Db::Close();
        QVERIFY(Start());
        for (const QString &copy : kept)
            QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
    }

    // A record beside a sound database its restore did not put in place is
    // judged once, at the first start that finds it there: the record is
    // forgotten and the copy stays, as one the user declined. So later
    // starts look at it no more: not when the user has put the copy back by
    // hand (a database that repeats it), and with sp_data.pdb missing, the
    // copy is offered as any other.
    void recordIsJudgedOnce_data()
    {
        QTest::addColumn<bool>("olderBuildsRecord");
        QTest::newRow("restored database replaced by hand") << false;
        QTest::newRow("older build's record") << true;
    }
    void recordIsJudgedOnce()
    {
        QFETCH(bool, olderBuildsRecord);
        QString safety;
        QVERIFY(RestoreKilledInPlace(&safety));
        QVERIFY(QFileInfo::exists(safety));
        if (olderBuildsRecord) {
            QSettings ini(m_app->file(QStringLiteral("DezUD.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("RESTORE/FINISHED"), QStringList{QFileInfo(safety).fileName()});
        }
        QVERIFY(PlaceByHand(BuiltDatabasePath()));

        MessageRecorder rec;
        QVERIFY(Start());
        Db::Close();
        QVERIFY(QFileInfo::exists(safety));
        QCOMPARE(SafetyRecords(m_app->path()), QStringList());

        // The user puts the data of before the restore back by hand.
        QVERIFY(QFile::remove(m_app->dbPath()));
        QVERIFY(QFile::copy(safety, m_app->dbPath()));
        QVERIFY(Start());
        QCOMPARE(Companies(QStringLiteral("原有公司")), 1);
        Db::Close();
        QVERIFY(QFileInfo::exists(safety));
        QCOMPARE(rec.count(), 0);

        QVERIFY(QFile::remove(m_app->dbPath()));
        rec.answerNext(false);
        QVERIFY(Start(Tsp_main_frm::StartResult::DatabaseFailed));
        QVERIFY(rec.count() > 0 && rec.shown().first().question);
        QVERIFY(rec.shown().first().text.contains(QFileInfo(safety).fileName()));
        QVERIFY(QFileInfo::exists(safety));
    }

    // A restore of an older version's backup, killed with the restored
    // database in place: the start keeps the safety copy (that database is
    // not of the program's version yet), the login brings it up to it, and
    // the user compacts it in that session. The compacted file is still the
    // database the restore put in place: the next start removes the copy.
    // A database put there by hand is not, and its copy stays.
    void compactionKeepsTheRecordOfTheRestoredDatabase_data()
    {
        QTest::addColumn<bool>("replacedByHand");
        QTest::addColumn<int>("compactions");
        QTest::newRow("compacted") << false << 1;
        QTest::newRow("compacted twice") << false << 2;
        QTest::newRow("replaced by hand, then compacted") << true << 1;
    }
    void compactionKeepsTheRecordOfTheRestoredDatabase()
    {
        QFETCH(bool, replacedByHand);
        QFETCH(int, compactions);
        const QString older = QStringLiteral("update sp_xtbb set xtbb='V2.07.07'");
        QVERIFY(ExecOnFile(m_backup, older));
        QString safety;
        QVERIFY(RestoreKilledInPlace(&safety));
        if (replacedByHand) {
            QVERIFY(PlaceByHand(BuiltDatabasePath()));
            QVERIFY(ExecOnFile(m_app->dbPath(), older));
        }

        MessageRecorder rec;
        QVERIFY(Start());
        QVERIFY(QFileInfo::exists(safety));
        QCOMPARE(Db::CheckAndUpgrade(ProgramProductCode, ProgramVersionText, Db::Migrations()),
                 Db::VersionCheck::Upgraded);
        Db::Close();
        for (int i = 0; i < compactions; ++i)
            QVERIFY(CompactDataFile(m_app->dbPath(), QString()));

        QVERIFY(Start());
        QCOMPARE(rec.count(), 0);
        QCOMPARE(QFileInfo::exists(safety), replacedByHand);
        QCOMPARE(Companies(QStringLiteral("备份公司")), replacedByHand ? 0 : 1);
        Db::Close();
        QVERIFY(Start());
        QCOMPARE(QFileInfo::exists(safety), replacedByHand);
    }
};

QTEST_MAIN(TestRestoreFaults)
#include "tst_restorefaults.moc"
