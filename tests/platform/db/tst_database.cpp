/*
 * Tests of the data layer against a scratch SQLite file that each test opens through ScratchDb,
 * whose destructor closes the shared connection again, so no state is carried from one test to the
 * next. Failed statements are expected to be written to the fault log with their SQL and driver
 * text, and only the caller's user text is shown through Msg::Failure. A lock held by a second raw
 * sqlite3 connection is expected to be classified as Locked. Further tests cover the registered
 * SQL functions, bound parameters, nested TransactionGuard scopes, when AfterCommit work runs, and
 * version comparison with the migration steps CheckAndUpgrade runs or rolls back.
 */
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "DbFixture.h"
#include "platform/db/Database.h"
#include "platform/db/Migrations.h"
#include "platform/faults/Faults.h"
#include "platform/dialogs/Messages.h"
#include "TestSupport.h"

#include <sqlite3.h>

// How the transaction around AfterCommit's work ends.
enum class Ending { NoTransaction, Committed, RolledBack, InnerCommittedOuterCommitted, InnerCommittedOuterRolledBack,
                    InnerRolledBack };

class TestDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every error text the data layer hands out is a technical one: written
    // to the fault log with its statement, never shown to the user, and a
    // locked or read-only database is told apart by the driver's code.
    void failedStatementsAreLoggedAndNeverShown_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("driverWords");
        QTest::newRow("missing table") << "select * from sp_xtbb" << "no such table";
        QTest::newRow("syntax") << "selec 1" << "syntax error";
        QTest::newRow("too complex pattern") << "select 'a' like ?" << "pattern too complex";
    }
    void failedStatementsAreLoggedAndNeverShown()
    {
        QFETCH(QString, sql);
        QFETCH(QString, driverWords);
        ScratchDb db;
        QVERIFY2(db.opened, qPrintable(db.error));
        // The fault log is pointed at the scratch folder so the test can read back what was
        // logged; it is reset to an empty folder at the end.
        Fault::SetLogFolder(db.dir.path());
        bool ok = true;
        QString error;
        // The same 60000-character run of '%' is bound for every row, but only the LIKE statement
        // uses it as a pattern; the other two fail on their own text, as their expected driver
        // words show.
        Db::Exec(sql, {QString(60000, QLatin1Char('%'))}, &ok, &error);
        QVERIFY(!ok);
        QVERIFY2(error.contains(driverWords), qPrintable(error));
        QVERIFY(Fault::IsTechnical(error));
        QFile log(Fault::LogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(log.readAll());
        QVERIFY(logged.contains(driverWords));
        QVERIFY(logged.contains(sql));
        MessageRecorder rec;
        // Given a technical error, Failure is expected to show only the user text passed with it.
        Msg::Failure(error, QStringLiteral("查询数据时出现错误!"));
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("查询数据时出现错误!")});
        Fault::SetLogFolder(QString());
    }

    void lockedDatabaseIsToldApart()
    {
        ScratchDb db;
        QVERIFY2(db.opened, qPrintable(db.error));
        QVERIFY(db.exec(QStringLiteral("create table t(a)")));
        // Another program holds the file locked for writing.
        sqlite3 *other = nullptr;
        // A second raw SQLite connection on the same file takes an exclusive lock, so any write
        // through the program's connection has to wait for it.
        QCOMPARE(sqlite3_open(QFile::encodeName(db.path).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
        // A 100 ms busy timeout keeps that wait short: the insert gives up with a busy error
        // instead of blocking the test.
        Db::Exec(QStringLiteral("PRAGMA busy_timeout=100"));
        QString error;
        // Change returns -1 on failure; the error text is kept and classified only after the other
        // connection has been released.
        QCOMPARE(Db::Change(QStringLiteral("insert into t values (1)"), {}, &error), -1);
        sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(Fault::KindOf(error), Fault::Kind::Locked);
        MessageRecorder rec;
        Msg::Failure(error, QStringLiteral("保存数据时出现错误!"));
        // For a locked database the user text is followed by a newline and Msg::LockedHint.
        QCOMPARE(rec.last(), QStringLiteral("保存数据时出现错误!\n") + Msg::LockedHint);
    }

    void missingFileIsNotCreated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sp_data.pdb"));
        QString error;
        // Opening a path with no file fails and leaves no file behind, so Open is expected not to
        // create a database.
        QVERIFY(!Db::Open(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!Db::IsOpen());
    }

    void notADatabaseIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sp_data.pdb"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' do not form a valid SQLite header, so Open refuses the file and no
        // connection stays open.
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY(!Db::Open(path));
        QVERIFY(!Db::IsOpen());
    }

    void registeredFunctions_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("expected");
        // year, month and day read the date part of text values; the rows below expect null and
        // unparseable text to give null.
        QTest::newRow("year of date") << "select year('2026-03-15')" << QVariant(2026);
        QTest::newRow("month of date-time") << "select month('2026-03-15 10:20:30')" << QVariant(3);
        QTest::newRow("day") << "select day('2026-03-15')" << QVariant(15);
        QTest::newRow("year of null") << "select year(null)" << QVariant();
        QTest::newRow("year of junk") << "select year('abc')" << QVariant();
        // len counts characters, not bytes: the two CJK characters plus 'A' give 3.
        QTest::newRow("len counts characters") << "select len('商品A')" << QVariant(3);
    }
    void registeredFunctions()
    {
        QFETCH(QString, sql);
        QFETCH(QVariant, expected);
        ScratchDb db;
        QVERIFY2(db.opened, qPrintable(db.error));
        bool ok = false;
        const QVariant v = Db::Scalar(sql, {}, &ok);
        QVERIFY(ok);
        // Null results are compared by nullness and all others as text, so an integer 2026 and its
        // string form both match.
        if (expected.isNull())
            QVERIFY(v.isNull());
        else
            QCOMPARE(v.toString(), expected.toString());
    }

    void nowHasStorageForm()
    {
        ScratchDb db;
        const QString now = Db::Scalar(QStringLiteral("select now()")).toString();
        QVERIFY(QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    }

    void boundValuesAreNotSql()
    {
        ScratchDb db;
        QVERIFY(db.exec(QStringLiteral("create table t (mc text)")));
        // The value is bound as a parameter, so it is stored verbatim and the table survives;
        // reading it back, and finding it again with LIKE, proves both.
        const QString evil = QStringLiteral("x'); drop table t; --");
        QVERIFY(db.exec(QStringLiteral("insert into t values (?)"), {evil}));
        QCOMPARE(Db::Scalar(QStringLiteral("select mc from t")).toString(), evil);
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from t where mc like ?"), {QStringLiteral("%drop%")}).toInt(), 1);
    }

    void guardRollsBackUnlessCommitted()
    {
        ScratchDb db;
        QVERIFY(db.exec(QStringLiteral("create table t (n integer)")));
        {
            // Leaving the scope without commit rolls back both inserts, so the count afterwards
            // stays 0.
            Db::TransactionGuard tx;
            QVERIFY(tx.started());
            QVERIFY(db.exec(QStringLiteral("insert into t values (1)")));
            QVERIFY(db.exec(QStringLiteral("insert into t values (2)")));
        }
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from t")).toInt(), 0);
        {
            Db::TransactionGuard tx;
            QVERIFY(db.exec(QStringLiteral("insert into t values (3)")));
            QVERIFY(tx.commit());
        }
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from t")).toInt(), 1);
        // After the guard has committed and gone out of scope, no transaction is left open.
        QVERIFY(!Db::InTransaction());
    }

    void innerRollbackSpoilsOuterCommit()
    {
        ScratchDb db;
        QVERIFY(db.exec(QStringLiteral("create table t (n integer)")));
        {
            Db::TransactionGuard outer;
            QVERIFY(db.exec(QStringLiteral("insert into t values (1)")));
            {
                Db::TransactionGuard inner;
                QVERIFY(db.exec(QStringLiteral("insert into t values (2)")));
                // leaves without commit: a failed step
            }
            // The inner guard's rollback marks the whole transaction as failed, so the outer
            // commit returns false and the outer insert is undone as well.
            QVERIFY(!outer.commit());
        }
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from t")).toInt(), 0);
        {
            Db::TransactionGuard outer;
            {
                Db::TransactionGuard inner;
                QVERIFY(db.exec(QStringLiteral("insert into t values (5)")));
                // An inner commit does not end the transaction; only the outer commit makes the
                // row permanent.
                QVERIFY(inner.commit());
            }
            QVERIFY(outer.commit());
        }
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from t")).toInt(), 1);
    }

    // Work handed to AfterCommit runs once the change is committed for good:
    // at once outside a transaction, after the outermost commit (never after
    // an inner one), and not at all when anything rolls back. When it runs,
    // another connection already reads the change.
    void afterCommitRunsOnceCommitted_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("runs");
        QTest::newRow("no transaction") << int(Ending::NoTransaction) << 1;
        QTest::newRow("committed") << int(Ending::Committed) << 1;
        QTest::newRow("rolled back") << int(Ending::RolledBack) << 0;
        QTest::newRow("inner and outer committed") << int(Ending::InnerCommittedOuterCommitted) << 1;
        QTest::newRow("outer rolled back after the inner commit") << int(Ending::InnerCommittedOuterRolledBack) << 0;
        QTest::newRow("inner rolled back") << int(Ending::InnerRolledBack) << 0;
    }
    void afterCommitRunsOnceCommitted()
    {
        QFETCH(int, ending);
        QFETCH(int, runs);
        const Ending e = Ending(ending);
        ScratchDb db;
        QVERIFY(db.exec(QStringLiteral("create table t (n integer)")));
        int ran = 0;
        int seenByOthers = -1;
        bool ranInTransaction = false;
        // The work records that it ran, whether a transaction was open at that moment, and what a
        // separate Qt SQLite connection on the same file counts in t; a count of 1 means the
        // insert was already committed when the work ran.
        const auto work = [&] {
            ++ran;
            ranInTransaction = Db::InTransaction();
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(db.path);
            if (other.open()) {
                QSqlQuery q(QStringLiteral("select count(*) from t"), other);
                seenByOthers = q.next() ? q.value(0).toInt() : -1;
            }
            // The handle is cleared before removeDatabase because Qt warns if a connection is
            // removed while a QSqlDatabase still refers to it.
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        };
        // Outside a transaction AfterCommit is expected to run the work at once; inside one it is
        // only queued.
        const auto insertAndAnnounce = [&] {
            QVERIFY(db.exec(QStringLiteral("insert into t values (1)")));
            Db::AfterCommit(work);
            QCOMPARE(ran, e == Ending::NoTransaction ? 1 : 0);
        };
        switch (e) {
        case Ending::NoTransaction:
            insertAndAnnounce();
            break;
        case Ending::Committed:
        case Ending::RolledBack: {
            Db::TransactionGuard tx;
            insertAndAnnounce();
            if (e == Ending::Committed)
                QVERIFY(tx.commit());
            break;
        }
        default: {
            Db::TransactionGuard outer;
            {
                Db::TransactionGuard inner;
                insertAndAnnounce();
                if (e != Ending::InnerRolledBack)
                    QVERIFY(inner.commit());
            }
            // The work is queued inside the inner guard and has still not run after the inner
            // scope ends, whatever the inner result.
            QCOMPARE(ran, 0);
            // With InnerCommittedOuterRolledBack no branch commits, so the outer guard rolls back
            // when it leaves scope and the queued work is dropped.
            if (e == Ending::InnerCommittedOuterCommitted)
                QVERIFY(outer.commit());
            else if (e == Ending::InnerRolledBack)
                QVERIFY(!outer.commit());
            break;
        }
        }
        QCOMPARE(ran, runs);
        if (runs) {
            QVERIFY(!ranInTransaction);
            QCOMPARE(seenByOthers, 1);
        }
        // Nothing is left waiting for a later transaction.
        {
            Db::TransactionGuard tx;
            QVERIFY(tx.commit());
        }
        QCOMPARE(ran, runs);
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("equal") << "V2.07.08" << "V2.07.08" << 0;
        QTest::newRow("older patch") << "V2.07.07" << "V2.07.08" << -1;
        // Parts are compared as numbers, so 10 beats 9 even though "V2.10" sorts before "V2.9" as
        // text; a missing part counts as 0.
        QTest::newRow("numeric not text") << "V2.10.00" << "V2.9.99" << 1;
        QTest::newRow("missing part") << "V2.07" << "V2.07.00" << 0;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int c = Db::CompareVersions(a, b);
        // Only the sign of the comparison result is checked.
        QCOMPARE(c < 0 ? -1 : c > 0 ? 1 : 0, sign);
    }

    void versionCheck_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("versionAfter");
        QTest::newRow("current") << "P" << "V2.07.08" << int(Db::VersionCheck::Current) << "V2.07.08";
        QTest::newRow("older upgraded") << "P" << "V2.07.06" << int(Db::VersionCheck::Upgraded) << "V2.07.08";
        QTest::newRow("newer refused") << "P" << "V2.08.00" << int(Db::VersionCheck::TooNew) << "V2.08.00";
        QTest::newRow("other product") << "Q" << "V2.07.08" << int(Db::VersionCheck::WrongProduct) << "V2.07.08";
    }
    void versionCheck()
    {
        QFETCH(QString, product);
        QFETCH(QString, version);
        QFETCH(int, result);
        QFETCH(QString, versionAfter);
        ScratchDb db;
        QVERIFY(db.exec(QStringLiteral("create table sp_xtbb (xtmc text, xtbb text)")));
        QVERIFY(db.exec(QStringLiteral("insert into sp_xtbb values (?, ?)"), {product, version}));
        // Each step carries the version it brings the database to. With the program at V2.07.08
        // and the database at V2.07.06, the steps for V2.07.07 and V2.07.08 run and the one for
        // V2.07.09 never does. Current, too-new and wrong-product databases run no step, and the
        // stored version changes only on an upgrade.
        const QVector<Db::Migration> steps{
            {QStringLiteral("V2.07.07"), {QStringLiteral("create table step1 (a text)")}},
            {QStringLiteral("V2.07.08"), {QStringLiteral("create table step2 (a text)")}},
            {QStringLiteral("V2.07.09"), {QStringLiteral("create table beyond (a text)")}},
        };
        QCOMPARE(int(Db::CheckAndUpgrade(QStringLiteral("P"), QStringLiteral("V2.07.08"), steps)), result);
        QCOMPARE(Db::Scalar(QStringLiteral("select xtbb from sp_xtbb")).toString(), versionAfter);
        const QStringList tables = Db::TableNames();
        const bool upgraded = result == int(Db::VersionCheck::Upgraded);
        QCOMPARE(tables.contains(QStringLiteral("step1")), upgraded);
        QCOMPARE(tables.contains(QStringLiteral("step2")), upgraded);
        QVERIFY(!tables.contains(QStringLiteral("beyond")));
    }

    void failedUpgradeChangesNothing()
    {
        ScratchDb db;
        QVERIFY(db.exec(QStringLiteral("create table sp_xtbb (xtmc text, xtbb text)")));
        QVERIFY(db.exec(QStringLiteral("insert into sp_xtbb values ('P', 'V2.07.06')")));
        // The second step fails, so the check reports Failed, and both the first step's table and
        // the stored version are expected to be as they were before.
        const QVector<Db::Migration> steps{
            {QStringLiteral("V2.07.07"), {QStringLiteral("create table step1 (a text)")}},
            {QStringLiteral("V2.07.08"), {QStringLiteral("this is not sql")}},
        };
        QString error;
        QCOMPARE(Db::CheckAndUpgrade(QStringLiteral("P"), QStringLiteral("V2.07.08"), steps, &error),
                 Db::VersionCheck::Failed);
        QVERIFY(!error.isEmpty());
        QCOMPARE(Db::Scalar(QStringLiteral("select xtbb from sp_xtbb")).toString(), QStringLiteral("V2.07.06"));
        QVERIFY(!Db::TableNames().contains(QStringLiteral("step1")));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
