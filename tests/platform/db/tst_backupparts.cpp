// Backups of two copies of the program into one folder at the same time: each
// clears the folder of the parts killed backups left, and neither takes away
// the part the other is writing, not even in the first moment of its life.
#include <QtTest>

#include <QDir>
#include <QThread>
#include <atomic>
#include <thread>

#include "TestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"

namespace {

QStringList Parts(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestBackupParts : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    QTemporaryDir m_backups;

private Q_SLOTS:
    void init()
    {
        // The database is copied from its file, as a backup of a program
        // whose connection is closed does; every thread opens it itself.
        m_app = std::make_unique<TestAppDir>(false);
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        QVERIFY(m_backups.isValid());
    }

    void cleanup()
    {
        DbFiles::SetBackupPartHook(nullptr);
        m_app.reset();
    }

    // Another program clears the folder just after the backup made its part
    // and before it locked it: the backup goes on with a part of its own
    // and succeeds; the clean-up took only the part nobody held.
    void cleanUpInThePartsFirstMoment_data()
    {
        QTest::addColumn<bool>("startCleanUp"); // a start's clean-up of all leftovers, else a backup's
        QTest::newRow("another backup's clean-up") << false;
        QTest::newRow("another start's clean-up") << true;
    }
    void cleanUpInThePartsFirstMoment()
    {
        QFETCH(bool, startCleanUp);
        const QString folder = m_backups.path();
        QStringList taken;
        DbFiles::SetBackupPartHook([&] {
            if (!taken.isEmpty())
                return; // once
            taken = startCleanUp ? DbFiles::RemoveLeftovers(folder) : DbFiles::RemoveBackupLeftovers(folder);
        });
        const QString target = QDir(folder).filePath(QStringLiteral("monday.BAK"));
        QString error;
        QVERIFY2(DbFiles::BackupDatabase(target, &error), qPrintable(error));
        QCOMPARE(taken.size(), 1); // the part made first, not yet locked
        QVERIFY(DbFiles::IsCompleteDatabase(target));
        QCOMPARE(Parts(folder), QStringList());
    }

    // Two programs back up into one folder over and over, each starting its
    // backups while the other writes; the moment between a part's creation
    // and its lock is widened to 30 ms. Every backup succeeds and is whole,
    // and nothing of either is left in the folder. (Two threads stand for the
    // two programs: the lock belongs to the open file, so they meet as two
    // programs do.)
    void twoBackupsIntoOneFolderAtOnce()
    {
        const QString folder = m_backups.path();
        DbFiles::SetBackupPartHook([] { QThread::msleep(30); });
        constexpr int Rounds = 12;
        std::atomic<int> failed{0};
        QStringList errors[2];
        const auto run = [&](int program) {
            const QString target = QDir(folder).filePath(QStringLiteral("program%1.BAK").arg(program));
            for (int i = 0; i < Rounds; ++i) {
                QString error;
                if (!DbFiles::BackupDatabase(target, &error)) {
                    ++failed;
                    errors[program] << error;
                }
                // The two fall out of step, so each clean-up meets the
                // other's part at another moment of its life.
                QThread::msleep(3 + 7 * program);
            }
        };
        std::thread first(run, 0);
        std::thread second(run, 1);
        first.join();
        second.join();
        QVERIFY2(failed == 0, qPrintable(QStringLiteral("%1 of %2 backups failed: %3")
                                             .arg(failed.load())
                                             .arg(2 * Rounds)
                                             .arg((errors[0] + errors[1]).join(QStringLiteral("; ")))));
        for (int program = 0; program < 2; ++program)
            QVERIFY(DbFiles::IsCompleteDatabase(QDir(folder).filePath(QStringLiteral("program%1.BAK").arg(program))));
        QCOMPARE(Parts(folder), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBackupParts)
#include "tst_backupparts.moc"
