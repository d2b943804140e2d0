/*
 * Tests backup, restore and compaction of the program's database by calling the menu handlers
 * N805Click (backup), N806Click (restore) and N804Click (compaction). File dialogs are answered
 * through FileDlg responders, and messages are captured by MessageRecorder. init gives each test a
 * fresh application folder and main window, and cleanup empties the backup folder, so tests share
 * no files. The checks compare table rows, file hashes, leftover sp_data_*.pdb safety files and
 * whether a child window was closed. Helper code writes test files through sqlite3 directly, apart
 * from the program's own connection.
 */
#include <QtTest>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProgressBar>
#include <optional>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "AdminTestHelpers.h"
#include "FileObstacles.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/dialogs/WindowRegistry.h"
#include "admin/sp_bfsjk.h"
#include "admin/sp_hfsjk.h"
#include "shell/sp_main.h"
#include "admin/sp_yssjk.h"

#include <sqlite3.h>
#include <unistd.h>

namespace {

// Returns an empty array when the file cannot be opened. A SHA-256 of any readable file, even an
// empty one, is never empty, so a missing file matches only another missing one.
QByteArray FileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs statements on a database file of its own (not the program's connection).
bool ExecOnFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    // Opens with SQLITE_OPEN_READWRITE and no create flag, so a missing file fails instead of
    // becoming a new empty database. The && skips the statements when the open fails.
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
              && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Called after a failed open too, because sqlite3 can hand back a handle even when opening
    // fails.
    sqlite3_close(db);
    return ok;
}

QStringList Temporaries(const QString &folder)
{
    // Names starting with ~, hidden files included; the settings tests expect none of them to
    // remain after an operation.
    return QDir(folder).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden);
}

QStringList SafetyFiles(const QString &folder)
{
    // Safety copies named sp_data_*.pdb; every restore test expects none left once the restore
    // ends, whether it succeeded or was refused.
    return QDir(folder).entryList({QStringLiteral("sp_data_*.pdb")}, QDir::Files);
}

bool AddCompany(const QString &name)
{
    // True only when exactly one row was inserted; the phone column is the name with a suffix
    // added.
    return Db::Change(QStringLiteral("insert into sp_gsxxb (gsmc, lxdh) values (?, ?)"), {name, name + "-tel"}) == 1;
}

} // namespace

// Backup, restore and compaction of the program's database, driven through
// their menu handlers with answered file dialogs and message boxes.
class TestBackupRestore : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<Tsp_main_frm> m_main;
    // Lives for the whole run; cleanup removes and recreates its folder, so each test starts with
    // it empty.
    QTemporaryDir m_files; // where backups go

    QString backupFile(const QString &name) const { return QDir(m_files.path()).filePath(name); }

    // Answers the save dialog with `name` and runs "备份数据库".
    FileDlg::SaveRequest backupAs(const QString &name)
    {
        FileDlg::SaveRequest asked;
        // Records the request so tests can check the dialog's title, proposed name and filter, and
        // answers as if the user accepted `name` in it.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            asked = r;
            return FileDlg::SaveResult{true, name, 1};
        });
        N805Click();
        // The lambda captures `asked` and `name` by reference, so it must be cleared before they
        // go out of scope.
        FileDlg::SetSaveResponder(nullptr);
        return asked;
    }

    void restoreFrom(const QString &name)
    {
        // Hands `name` back unchanged; deciding whether a name without .BAK means its .BAK file is
        // left to the handler.
        FileDlg::SetOpenResponder([&](const FileDlg::OpenRequest &) { return FileDlg::SaveResult{true, name, 1}; });
        N806Click();
        FileDlg::SetOpenResponder(nullptr);
    }

    // A child window standing in the main window's area.
    QPointer<QWidget> openChild()
    {
        // A plain QWidget registered under a fixed name; tests hold it by QPointer to see whether
        // an operation closed it.
        return SingletonChildWindow(QStringLiteral("sp_dummy_frm"), [] { return new QWidget; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Shortens the progress dialog's timer interval for the whole run, before any test starts
        // an operation.
        DatabaseProgressDialog::TimerInterval = 1;
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        // A fresh TestAppDir per test gives each test its own database and settings files.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_main = std::make_unique<Tsp_main_frm>();
        // Each test runs as operator 00000; commandsRefuseWithoutTheirRight replaces this operator
        // with one lacking rights.
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    }

    void cleanup()
    {
        CurrentOperator = Tsp_user{};
        // The main window is destroyed before the application folder it uses is removed.
        m_main.reset();
        m_app.reset();
        // Empties the backup folder by removing it and recreating the same path, since m_files
        // itself stays for the whole run.
        QDir(m_files.path()).removeRecursively();
        QDir().mkpath(m_files.path());
    }

    void backupNameGetsBakExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // .BAK is appended unless the name already ends in a dot and BAK in any letter case.
        // dataBAK without the dot still gets it, and another extension such as .pdb keeps its
        // place with .BAK added after.
        QTest::newRow("no extension") << "data" << "data.BAK";
        QTest::newRow("lower case .bak") << "data.bak" << "data.bak";
        QTest::newRow("mixed case .Bak") << "data.Bak" << "data.Bak";
        QTest::newRow("BAK without dot") << "dataBAK" << "dataBAK.BAK";
        QTest::newRow("other extension") << "data.pdb" << "data.pdb.BAK";
    }
    void backupNameGetsBakExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        MessageRecorder rec;
        const FileDlg::SaveRequest asked = backupAs(backupFile(typed));
        QCOMPARE(asked.title, QStringLiteral("备份数据库"));
        // The proposed name is a fixed prefix followed by today's date as yyyyMMdd.
        QCOMPARE(asked.fileName, QStringLiteral("vivudedi") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        QCOMPARE(asked.filter, QStringLiteral("*.BAK|*.BAK|所有文件|*.*"));
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("备份数据库成功!")});
        // A single file in the folder shows nothing was written beside the backup.
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(DbFiles::CheckBackupFile(backupFile(written)), DbFiles::BackupCheck::Usable);
    }

    void existingFileIsReplacedOnlyOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the file") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void existingFileIsReplacedOnlyOnYes()
    {
        QFETCH(bool, yes);
        const QString target = backupFile(QStringLiteral("old.BAK"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Content that is not a database lets the check tell the files apart: NotOurs afterwards
        // means the old file was left as it was.
        f.write("not a database");
        f.close();
        MessageRecorder rec;
        rec.answerNext(yes);
        backupAs(target);
        QCOMPARE(rec.shown().first().text, QStringLiteral("这个文件名已经存在,要覆盖吗?"));
        QCOMPARE(rec.shown().first().caption, QStringLiteral("确认框"));
        // Yes gives the question plus the success message; No ends after the question alone.
        QCOMPARE(rec.count(), yes ? 2 : 1);
        QCOMPARE(DbFiles::CheckBackupFile(target),
                 yes ? DbFiles::BackupCheck::Usable : DbFiles::BackupCheck::NotOurs);
        // Replacing happens in place, with no second file left beside old.BAK.
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.BAK")});
    }

    void backupIntoMissingFolderFails()
    {
        MessageRecorder rec;
        // The nested folders do not exist, so the write fails. The connection must still be open
        // afterwards.
        backupAs(backupFile(QStringLiteral("no/such/folder/x.BAK")));
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("备份数据库失败!")});
        QVERIFY(Db::IsOpen());
    }

    // The backup is taken with the connection open (and a child window
    // working with it); the restore gives back exactly what was committed
    // then, closes the child windows and leaves no safety copy behind.
    void backupWhileOpenThenRestoreGivesBackEveryRow()
    {
        QVERIFY(AddCompany(QStringLiteral("甲公司")));
        QVERIFY(AddCompany(QStringLiteral("乙公司")));
        // An operator row with a rights string gives the restore a second table to bring back.
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_czyb (czybh, czyxm, czymm, czyqx) values "
                                           "('001', '张三', '', '03a1z_2/')")),
                 1);
        // Captured after these commits; the restore must give back exactly these rows.
        const QStringList companies = TableRows(QStringLiteral("sp_gsxxb"));
        const QStringList operators = TableRows(QStringLiteral("sp_czyb"));
        QPointer<QWidget> child = openChild();
        QVERIFY(child);
        {
            MessageRecorder rec;
            // Typed without extension, so the file is written as today.BAK, the name restored
            // below.
            backupAs(backupFile(QStringLiteral("today")));
            QCOMPARE(rec.texts(), QStringList{QStringLiteral("备份数据库成功!")});
        }
        QVERIFY(child); // a backup leaves the windows open

        // Work goes on after the backup.
        QVERIFY(Db::Change(QStringLiteral("delete from sp_gsxxb where gsmc=?"), {QStringLiteral("甲公司")}) == 1);
        // Together with the delete above and the update below, one change of each kind is made
        // that the restore must undo.
        QVERIFY(AddCompany(QStringLiteral("丙公司")));
        QVERIFY(Db::Change(QStringLiteral("update sp_czyb set czyqx='' where czybh='001'")) == 1);

        MessageRecorder rec;
        restoreFrom(backupFile(QStringLiteral("today.BAK")));
        QCOMPARE(rec.texts(), (QStringList{QStringLiteral("恢复数据库前请先备份好数据库,真的要恢复数据库吗?"),
                                           QStringLiteral("恢复数据库成功!")}));
        QVERIFY(Db::IsOpen());
        // The restored database is opened at the program's own path, not at the backup's.
        QCOMPARE(Db::FilePath(), m_app->dbPath());
        QCOMPARE(TableRows(QStringLiteral("sp_gsxxb")), companies);
        QCOMPARE(TableRows(QStringLiteral("sp_czyb")), operators);
        QVERIFY(SafetyFiles(m_app->path()).isEmpty());
        // Closed windows are deleted later, so deferred deletes are run before the QPointer is
        // tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!child);
        // Timer2 must be running again once the restore has returned.
        QVERIFY(m_main->Timer2->isActive()); // the watchdog runs again
    }

    // A sound backup of an older version is restored and brought up to the
    // program's version.
    void olderBackupIsRestoredAndUpgraded()
    {
        QVERIFY(AddCompany(QStringLiteral("甲公司")));
        {
            // The backup's own messages go to a recorder of their own, so they do not mix with the
            // restore's.
            MessageRecorder quiet;
            backupAs(backupFile(QStringLiteral("older")));
        }
        // Writes an older version into the backup's system row directly on the file; the check
        // below shows such a backup is still accepted.
        QVERIFY(ExecOnFile(backupFile(QStringLiteral("older.BAK")), QStringLiteral("update sp_xtbb set xtbb='V2.07.07'")));
        QCOMPARE(DbFiles::CheckBackupFile(backupFile(QStringLiteral("older.BAK"))), DbFiles::BackupCheck::Usable);
        const QStringList companies = TableRows(QStringLiteral("sp_gsxxb"));
        // Added after the rows were captured, so a successful restore must remove it.
        QVERIFY(AddCompany(QStringLiteral("乙公司")));

        MessageRecorder rec;
        restoreFrom(backupFile(QStringLiteral("older.BAK")));
        QCOMPARE(rec.last(), QStringLiteral("恢复数据库成功!"));
        QVERIFY(Db::IsOpen());
        QCOMPARE(TableRows(QStringLiteral("sp_gsxxb")), companies);
        // The upgrade rewrites the system row's version to ProgramVersionText.
        QCOMPARE(Db::Scalar(QStringLiteral("select xtbb from sp_xtbb")).toString(), ProgramVersionText);
        QVERIFY(SafetyFiles(m_app->path()).isEmpty());
    }

    // The restore is finished (restored database open, safety copy gone)
    // once its file work is done: a program killed while the progress bar
    // still runs leaves no safety copy behind.
    void restoreIsFinishedBeforeTheProgressRunsOut()
    {
        {
            MessageRecorder quiet;
            backupAs(backupFile(QStringLiteral("today")));
        }
        bool seen = false;
        QStringList safeties;
        bool open = false;
        QTimer watch;
        // An interval of 0 fires whenever the event loop is idle, including inside the restore's
        // modal progress dialog.
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<DatabaseProgressDialog *>(QApplication::activeModalWidget());
            // Samples only once, at the first moment the restore's own progress dialog is active
            // with a bar above zero.
            if (seen || !dialog || dialog->objectName() != QLatin1String("sp_hfsjk_frm")
                || dialog->ProgressBar1->value() == 0)
                return;
            seen = true;
            // Taken while the bar still runs: the safety copy must already be gone and the
            // restored database open.
            safeties = SafetyFiles(m_app->path());
            open = Db::IsOpen();
        });
        watch.start();
        MessageRecorder rec;
        restoreFrom(backupFile(QStringLiteral("today.BAK")));
        watch.stop();
        QCOMPARE(rec.last(), QStringLiteral("恢复数据库成功!"));
        QVERIFY(seen);
        QCOMPARE(safeties, QStringList());
        QVERIFY(open);
    }

    void nameWithoutBakStandsForItsBakFile_data()
    {
        QTest::addColumn<bool>("bakExists");
        QTest::newRow("x.BAK exists") << true;
        QTest::newRow("no x.BAK") << false;
    }
    void nameWithoutBakStandsForItsBakFile()
    {
        QFETCH(bool, bakExists);
        // Backing up as x writes x.BAK; in the second row no such file exists.
        if (bakExists) {
            MessageRecorder quiet;
            backupAs(backupFile(QStringLiteral("x")));
        }
        // Added after any backup, so a successful restore removes it (count 0) and a refused one
        // keeps it (count 1).
        QVERIFY(AddCompany(QStringLiteral("备份后")));
        MessageRecorder rec;
        // The plain name x is handed over; the restore uses x.BAK when it exists and otherwise
        // refuses x as not a valid database.
        restoreFrom(backupFile(QStringLiteral("x")));
        QCOMPARE(rec.last(), bakExists ? QStringLiteral("恢复数据库成功!") : QStringLiteral("不是有效的数据库文件!"));
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_gsxxb where gsmc='备份后'")).toInt(),
                 bakExists ? 0 : 1);
    }

    // A file that is not this program's database, or not a whole one, is
    // refused before anything is closed, moved or replaced.
    void foreignFileIsRefusedWithNothingChanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("不是有效的数据库文件!");
        QTest::newRow("text file") << "text" << invalid;
        QTest::newRow("empty file") << "empty" << invalid;
        QTest::newRow("database without system row") << "bare" << invalid;
        QTest::newRow("other product") << "product" << invalid;
        QTest::newRow("newer version") << "newer" << QStringLiteral("数据库版本比程序新,请使用新版程序!");
        QTest::newRow("damaged pages") << "damaged" << QStringLiteral("恢复数据库失败!");
        QTest::newRow("a document table dropped") << "dropped" << QStringLiteral("恢复数据库失败!");
        QTest::newRow("only the system table") << "system" << QStringLiteral("恢复数据库失败!");
        QTest::newRow("older version, a document table dropped") << "older dropped" << QStringLiteral("恢复数据库失败!");
    }
    void foreignFileIsRefusedWithNothingChanged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString file = backupFile(QStringLiteral("foreign.BAK"));
        // The text file begins with the same words as an SQLite header but is not a database, and
        // the empty file has no bytes at all.
        if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                f.write("SQLite format 3 but not really\n");
        } else if (kind == QLatin1String("bare")) {
            // A real SQLite database with one unrelated table and no system table.
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "create table t(a)", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else if (kind == QLatin1String("system")) {
            QVERIFY(MakeSystemRowOnly(file));
        } else if (kind == QLatin1String("damaged")) {
            // A backup whose system row reads, with pages of its log damaged.
            QVERIFY(QFile::copy(BuiltDatabasePath(), file));
            // Made owner read-write so ExecOnFile can open the copy for writing.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            // About 2000 rows of 300 characters each (some 600 KB) grow the file well past the
            // eight 4096-byte blocks that are overwritten below.
            QVERIFY(ExecOnFile(file, QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n "
                                                    "where i<2000) insert into sp_czrzb (czrq, nrms) "
                                                    "select '2024-01-01 08:00:00', printf('%.300c', 'x') from n")));
            QFile f(file);
            // Overwrites four 4096-byte blocks starting eight blocks before the end. For example,
            // a 640 KB file is damaged from 608 KB to 624 KB, and its first pages stay untouched.
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(f.size() - 8 * 4096));
            QVERIFY(f.write(QByteArray(4 * 4096, '\x5a')) == 4 * 4096);
        } else {
            QVERIFY(QFile::copy(BuiltDatabasePath(), file));
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            // Each remaining kind changes the copied database with one statement: another product
            // name, a newer version, or a dropped document table, alone or together with an older
            // version.
            const QMap<QString, QString> change{
                {QStringLiteral("product"), QStringLiteral("update sp_xtbb set xtmc='xyzglxt'")},
                {QStringLiteral("newer"), QStringLiteral("update sp_xtbb set xtbb='V2.08.01'")},
                {QStringLiteral("dropped"), QStringLiteral("drop table sp_cgzhb")},
                {QStringLiteral("older dropped"),
                 QStringLiteral("update sp_xtbb set xtbb='V2.07.07'; drop table sp_cgzhb")}};
            QVERIFY(ExecOnFile(file, change.value(kind)));
        }
        // Added before the restore; it must still be there afterwards, and the file hash taken
        // next must not change.
        QVERIFY(AddCompany(QStringLiteral("原有公司")));
        const QByteArray before = FileHash(m_app->dbPath());
        QPointer<QWidget> child = openChild();

        MessageRecorder rec;
        restoreFrom(file);
        QCOMPARE(rec.last(), message);
        QVERIFY(Db::IsOpen());
        // An unchanged hash of the database file shows nothing was written to it or put in its
        // place.
        QCOMPARE(FileHash(m_app->dbPath()), before);
        QVERIFY(SafetyFiles(m_app->path()).isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(child); // nothing was closed
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_gsxxb where gsmc='原有公司'")).toInt(), 1);
    }

    // A lock of DezUD.ini the program cannot have (held by a run that does
    // not let go, in this program or in another copy of it, or left by a run
    // as another user and not to be opened) is waited for a few seconds only:
    // the restore then ends with its message before anything is closed or
    // moved.
    void restoreWaitsForTheSettingsLockOnlyAWhile_data()
    {
        QTest::addColumn<bool>("unopenable");
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("held") << false << false;
        QTest::newRow("held by another copy of the program") << false << true;
        QTest::newRow("not to be opened") << true << false;
    }
    void restoreWaitsForTheSettingsLockOnlyAWhile()
    {
        QFETCH(bool, unopenable);
        QFETCH(bool, elsewhere);
        // Running as root, missing permissions do not stop the lock file from being opened, so the
        // unopenable case cannot be produced.
        if (unopenable && ::geteuid() == 0)
            QSKIP("root may open any file");
        {
            MessageRecorder quiet;
            backupAs(backupFile(QStringLiteral("today")));
        }
        QVERIFY(AddCompany(QStringLiteral("原有公司")));
        const QByteArray before = FileHash(m_app->dbPath());
        QPointer<QWidget> child = openChild();
        const QString lockPath = m_app->file(QStringLiteral("DezUD.ini.lock"));
        // Declared in every case but locked only in the held row; QLockFile releases its lock when
        // it is destroyed at the end of the test.
        QLockFile held(lockPath);
        std::optional<AnotherProcess> other;
        if (elsewhere) {
            // AnotherProcess holds the lock from a separate process, unlike the QLockFile of this
            // one.
            QVERIFY(other.emplace(lockPath).holding());
        } else if (unopenable) {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            // Lock contents laid out as QLockFile writes them (process id, application, host),
            // after which every permission is taken away so the program cannot open the file.
            lock.write("4242\nsp_app\nanother\n");
            lock.close();
            QVERIFY(QFile::setPermissions(lockPath, {}));
        } else {
            // tryLock(0) takes the lock at once or fails, without waiting.
            QVERIFY(held.tryLock(0));
        }

        QElapsedTimer waited;
        waited.start();
        MessageRecorder rec;
        restoreFrom(backupFile(QStringLiteral("today.BAK")));
        // The restore must give up within 15 seconds instead of waiting on the lock indefinitely.
        QVERIFY2(waited.elapsed() < 15000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(rec.texts(),
                 (QStringList{QStringLiteral("恢复数据库前请先备份好数据库,真的要恢复数据库吗?"),
                              QStringLiteral("设置文件DezUD.ini不能写入(它是只读的,或它的锁文件DezUD.ini.lock"
                                             "被占用、不能打开),恢复数据库没有进行!")}));
        QVERIFY(Db::IsOpen());
        QCOMPARE(FileHash(m_app->dbPath()), before);
        QVERIFY(SafetyFiles(m_app->path()).isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(child); // nothing was closed
        // Gives the lock file back its owner permissions after the unopenable case.
        QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
    }

    // With no room for the new content of DezUD.ini (a file-size limit
    // stands for a nearly full disk, with room for the database's copies),
    // the settings stay byte for byte as they were: a backup still succeeds,
    // without remembering its folder; a restore ends with the settings
    // message, the database in place as it was.
    void noRoomForTheSettings_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }
    void noRoomForTheSettings()
    {
        QFETCH(bool, restore);
        if (restore) {
            MessageRecorder quiet;
            backupAs(backupFile(QStringLiteral("today")));
            QCOMPARE(quiet.last(), QStringLiteral("备份数据库成功!"));
        }
        QVERIFY(AddCompany(QStringLiteral("原有公司")));
        const QByteArray database = FileHash(m_app->dbPath());
        // The database size plus 512 KB leaves room for copies of the database. For example, a 600
        // KB database gives a limit of 1,138,688 bytes.
        const qint64 limitBytes = QFileInfo(m_app->dbPath()).size() + 512 * 1024;
        const QString ini = m_app->file(QStringLiteral("DezUD.ini"));
        {
            // The user's settings, larger than the room left.
            QFile settings(ini);
            QVERIFY(settings.open(QIODevice::Append));
            // The note line alone is limitBytes long, so writing the whole settings file again
            // would exceed the limit.
            settings.write("\n[TOOLS]\nCALC=gnome-calculator\n\n[U]\nnote=" + QByteArray(limitBytes, 'n') + "\n");
        }
        // Bytes of the settings before the operation; the file must match them byte for byte
        // afterwards.
        const QByteArray before = FileBytes(ini);

        MessageRecorder rec;
        {
            // Scoped to this block, so the checks below run without the limit.
            FileSizeLimit limit(limitBytes);
            QVERIFY(limit.ok());
            if (restore)
                restoreFrom(backupFile(QStringLiteral("today.BAK")));
            else
                backupAs(backupFile(QStringLiteral("tomorrow")));
        }
        QCOMPARE(FileBytes(ini), before);
        // A settings write that cannot finish must leave no ~ temporaries in either folder.
        QCOMPARE(Temporaries(m_app->path()), QStringList());
        QCOMPARE(Temporaries(m_files.path()), QStringList());
        if (restore) {
            QCOMPARE(rec.texts(),
                     (QStringList{QStringLiteral("恢复数据库前请先备份好数据库,真的要恢复数据库吗?"),
                                  QStringLiteral("设置文件DezUD.ini不能写入(它是只读的,或它的锁文件DezUD.ini.lock"
                                                 "被占用、不能打开),恢复数据库没有进行!")}));
            QVERIFY(Db::IsOpen());
            QCOMPARE(FileHash(m_app->dbPath()), database);
            QVERIFY(SafetyFiles(m_app->path()).isEmpty());
        } else {
            QCOMPARE(rec.texts(), QStringList{QStringLiteral("备份数据库成功!")});
            QVERIFY(DbFiles::IsCompleteDatabase(backupFile(QStringLiteral("tomorrow.BAK"))));
            // The backup succeeded, but its folder was not added to the remembered backup folders,
            // since remembering it would mean writing the settings.
            QVERIFY(!DbFiles::RememberedBackupFolders().contains(m_files.path()));
        }
    }

    // A backup of an older version passes the check, but cannot be brought
    // up to the program's version once in place: the previous database is
    // put back and opened again.
    void restoreThatCannotBeOpenedPutsOldDatabaseBack()
    {
        const QString file = backupFile(QStringLiteral("locked.BAK"));
        QVERIFY(QFile::copy(BuiltDatabasePath(), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        // The trigger aborts any update of sp_xtbb, so writing the upgraded version fails once the
        // file is in place. The check, which only reads, still passes.
        QVERIFY(ExecOnFile(file, QStringLiteral("update sp_xtbb set xtbb='V2.06.01';"
                                                "create trigger keep_version before update on sp_xtbb "
                                                "begin select raise(abort, 'locked'); end;")));
        QCOMPARE(DbFiles::CheckBackupFile(file), DbFiles::BackupCheck::Usable);
        QVERIFY(AddCompany(QStringLiteral("原有公司")));
        const QStringList companies = TableRows(QStringLiteral("sp_gsxxb"));

        MessageRecorder rec;
        restoreFrom(file);
        QCOMPARE(rec.last(), QStringLiteral("恢复数据库失败!"));
        QVERIFY(Db::IsOpen());
        QCOMPARE(Db::FilePath(), m_app->dbPath());
        QCOMPARE(TableRows(QStringLiteral("sp_gsxxb")), companies);
        // The program's version here, with the company rows above, shows that the previous
        // database is open again, not the backup.
        QCOMPARE(Db::Scalar(QStringLiteral("select xtbb from sp_xtbb")).toString(), ProgramVersionText);
        QVERIFY(SafetyFiles(m_app->path()).isEmpty());
    }

    void safetyNameTakesTheFirstFreeCounter_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        // The counter is the lowest free one, not one past the highest: a gap at 0001 is reused,
        // and names of another day do not count.
        QTest::newRow("none") << QStringList{} << "sp_data_20240305_0001.pdb";
        QTest::newRow("0001 left by a failure") << QStringList{"sp_data_20240305_0001.pdb"}
                                                << "sp_data_20240305_0002.pdb";
        QTest::newRow("gap") << QStringList{"sp_data_20240305_0002.pdb"} << "sp_data_20240305_0001.pdb";
        QTest::newRow("other day") << QStringList{"sp_data_20240304_0001.pdb"} << "sp_data_20240305_0001.pdb";
    }
    void safetyNameTakesTheFirstFreeCounter()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        // Empty files are created; their names alone must steer the counter.
        for (const QString &name : existing) {
            QFile f(backupFile(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The date is passed explicitly, so the expected names do not depend on today.
        QCOMPARE(DbFiles::SafetyFileName(m_files.path(), QDate(2024, 3, 5)), backupFile(expected));
    }

    void compactionShrinksAndKeepsRows()
    {
        {
            // 3000 rows of 200 characters are committed in one transaction. Deleting every row
            // with an id above 10 then leaves free pages for compaction to give back.
            Db::TransactionGuard tx;
            for (int i = 0; i < 3000; ++i)
                QVERIFY(Db::Change(QStringLiteral("insert into sp_czrzb (czrq, czybh, czyxm, nrms) values "
                                                  "('2024-01-01 08:00:00', '00000', '管理员', ?)"),
                                   {QString(200, QLatin1Char('x'))})
                        == 1);
            QVERIFY(tx.commit());
        }
        QVERIFY(Db::Change(QStringLiteral("delete from sp_czrzb where id > 10")) > 0);
        const QStringList log = TableRows(QStringLiteral("sp_czrzb"));
        const qint64 before = QFileInfo(m_app->dbPath()).size();
        // Snapshot of ~CP* files in the system temporary folder; the compaction must leave that
        // list as it was.
        const QStringList tempBefore = QDir::temp().entryList({QStringLiteral("~CP*")});
        QPointer<QWidget> child = openChild();

        MessageRecorder rec;
        N804Click();
        QCOMPARE(rec.texts(),
                 (QStringList{QStringLiteral("压缩数据库将会使数据库占用空间变为最小,节省空间容量,真的要压缩数据库吗?"),
                              QStringLiteral("压缩数据库成功!")}));
        QVERIFY(Db::IsOpen());
        QVERIFY2(QFileInfo(m_app->dbPath()).size() < before, "the file did not shrink");
        QCOMPARE(TableRows(QStringLiteral("sp_czrzb")), log);
        QCOMPARE(QDir::temp().entryList({QStringLiteral("~CP*")}), tempBefore);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Unlike a backup, compaction closes the child windows.
        QVERIFY(!child);
    }

    // Each command refuses an operator without its right, wherever it is
    // started from.
    void commandsRefuseWithoutTheirRight()
    {
        // The tests expect this operator's rights string to grant none of the three commands.
        CurrentOperator = Tsp_user{QStringLiteral("001"), QStringLiteral("张三"),
                                   QStringLiteral("09z_3/09a5z_1/09a6z_1/09a7z_1/09a8z_2/")};
        int dialogs = 0;
        // Counting responders would register any file dialog; zero calls means each handler
        // refused before asking for a file.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &) { ++dialogs; return FileDlg::SaveResult{}; });
        FileDlg::SetOpenResponder([&](const FileDlg::OpenRequest &) { ++dialogs; return FileDlg::SaveResult{}; });
        MessageRecorder rec;
        N804Click();
        N805Click();
        N806Click();
        FileDlg::SetSaveResponder(nullptr);
        FileDlg::SetOpenResponder(nullptr);
        QCOMPARE(dialogs, 0);
        // The refusal is silent: no message is shown either.
        QCOMPARE(rec.count(), 0);
        QVERIFY(Db::IsOpen());
    }

    void compactionAnsweredNoDoesNothing()
    {
        QPointer<QWidget> child = openChild();
        MessageRecorder rec;
        // The next question is answered no.
        rec.answerNext(false);
        N804Click();
        // Only the confirmation is shown; nothing else runs after no.
        QCOMPARE(rec.count(), 1);
        QVERIFY(Db::IsOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(child);
    }

    void failedCompactionLeavesTheFileAlone()
    {
        const QString file = backupFile(QStringLiteral("broken.pdb"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of one repeated letter are not an SQLite database, so CompactDataFile must
        // fail.
        f.write(QByteArray(4096, 'z'));
        f.close();
        const QByteArray before = FileHash(file);
        QVERIFY(!CompactDataFile(file, QString()));
        // A failed compaction must neither rewrite nor truncate the file.
        QCOMPARE(FileHash(file), before);
        // A missing path also fails, and it must not be created as an empty database.
        QVERIFY(!CompactDataFile(backupFile(QStringLiteral("missing.pdb")), QString()));
        QVERIFY(!QFileInfo::exists(backupFile(QStringLiteral("missing.pdb"))));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with each _data
// slot feeding the rows of its test.
QTEST_MAIN(TestBackupRestore)
#include "tst_bfsjk.moc"
