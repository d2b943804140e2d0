// DezUD.ini written the one way every caller writes it: what QSettings reads
// back is what was written, the rest of the file stays as it was, and a write
// that cannot be made (no room, a lock held by another copy of the program)
// leaves the file as it was, after a short wait at most.
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>

#include "FileObstacles.h"
#include "TestSupport.h"
#include "platform/db/AppDir.h"
#include "platform/db/SettingsFile.h"

#include <unistd.h>

namespace {

// Truncates or creates the file and reports success only when it opened and every byte was
// written; empty content still leaves an empty file, which the "no file yet" row relies on for its
// reference copy.
bool WriteContent(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Every key of an INI file as QSettings reads it.
QVariantMap Read(const QString &path)
{
    // QSettings gives each key as "section/name", so a key written under [SP] as BS reads here as
    // "SP/BS"; the map is compared whole against another file read the same way.
    QVariantMap values;
    const QSettings ini(path, QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key));
    return values;
}

} // namespace

// Each test function and data row gets a fresh application folder from init(), while m_other is
// created once with the object and shared by every row.
class TestSettingsFile : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Lies outside the application folder, so reference copies and link targets kept here are
    // never counted by temporaries() and never touched by SettingsFile::Write.
    QTemporaryDir m_other;

    QString ini() const { return m_app->file(SettingsFile::FileName); }
    // Any file left in the application folder whose name starts with
    // SettingsFile::TemporaryPrefix; every test expects this list empty after a write, whether it
    // succeeded or failed.
    QStringList temporaries() const
    {
        return QDir(m_app->path()).entryList({SettingsFile::TemporaryPrefix + QLatin1Char('*')}, QDir::Files);
    }

private Q_SLOTS:
    void init()
    {
        // Created before every row, so an INI or lock left by one row cannot reach the next.
        m_app = std::make_unique<TestAppDir>(false);
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        QVERIFY(m_other.isValid());
    }

    void cleanup()
    {
        // Dropping the folder object here, rather than in init, keeps a row's files until its
        // checks have run.
        m_app.reset();
    }

    // The written value reads back through QSettings as it was given, every
    // other key of the file reads as before, and the lines named stay in the
    // file byte for byte (the user's own keys and comments).
    void readBackAsWritten_data()
    {
        // An empty value here means DezUD.ini is not created before the write (see the test body),
        // so the write must create the file.
        QTest::addColumn<QByteArray>("before"); // empty: no file
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value"); // invalid: removed
        // Byte strings that must still appear verbatim in the raw file after the write, checked
        // with QByteArray::contains rather than through QSettings.
        QTest::addColumn<QByteArrayList>("kept");
        const QByteArray user = "[U]\nk=v\n";
        QTest::newRow("no file yet") << QByteArray() << "SP/BS" << QVariant("0") << QByteArrayList{};
        QTest::newRow("a new section") << QByteArray("[DR]\nSPBH=1\n") << "SP/BS" << QVariant("0")
                                       << QByteArrayList{"[DR]\nSPBH=1\n"};
        // The kept line has no line break, since the write may end the last line with one.
        QTest::newRow("last line without a line break")
            << QByteArray("[DR]\nSPBH=1") << "DR/DJ" << QVariant("0") << QByteArrayList{"SPBH=1"};
        QTest::newRow("a new key in its section")
            << QByteArray("[SP]\nA=1\n\n[DR]\nB=2\n") << "SP/BS" << QVariant("1") << QByteArrayList{"A=1\n", "[DR]\nB=2\n"};
        QTest::newRow("a value replaced") << QByteArray("[SP]\nBS=1\nX=2\n") << "SP/BS" << QVariant("0")
                                          << QByteArrayList{"X=2\n"};
        // Both [SP] blocks hold BS; the other keys must read as before and the [DR] block and C=3
        // must stay as written.
        QTest::newRow("a key given twice") << QByteArray("[SP]\nBS=1\n[DR]\nA=1\n[SP]\nBS=1\nC=3\n") << "SP/BS"
                                           << QVariant("0") << QByteArrayList{"[DR]\nA=1\n", "C=3\n"};
        // QSettings reads SP\BS under [General] as the key "SP/BS", so this key counts as the one
        // being written even though it sits outside [SP].
        QTest::newRow("a key given in [General]")
            << QByteArray("[General]\nSP\\BS=1\nTOP=1\n\n[SP]\nX=2\n") << "SP/BS" << QVariant("0")
            << QByteArrayList{"TOP=1\n", "X=2"};
        QTest::newRow("a section name escaped") << QByteArray("[%53P]\nBS=1\n") << "SP/BS" << QVariant("0")
                                                << QByteArrayList{"[%53P]"};
        QTest::newRow("lines ending in CR LF") << QByteArray("[SP]\r\nBS=1\r\nX=2\r\n") << "SP/BS" << QVariant("0")
                                               << QByteArrayList{"X=2\r\n"};
        QTest::newRow("the user's comments and keys")
            << QByteArray("; my tools\n[TOOLS]\nCALC = gnome-calculator ; mine\n\n[SP]\nBS=1\n") << "SP/BS"
            << QVariant("0") << QByteArrayList{"; my tools\n[TOOLS]\nCALC = gnome-calculator ; mine\n"};
        QTest::newRow("a value in quotes over two lines")
            << QByteArray("[SP]\nNOTE=\"two\nlines\"\nBS=1\n") << "SP/BS" << QVariant("0")
            << QByteArrayList{"NOTE=\"two\nlines\"\n"};
        QTest::newRow("a key removed") << QByteArray("[SP]\nBS=1\nX=2\n") << "SP/BS" << QVariant()
                                       << QByteArrayList{"X=2\n"};
        // An empty list is treated like an invalid value: the test expects the key to be gone, not
        // present with an empty value.
        QTest::newRow("an empty list removes")
            << QByteArray("[BACKUP]\nFOLDER=/a, /b\n") << "BACKUP/FOLDER" << QVariant(QStringList{}) << QByteArrayList{};
        QTest::newRow(", ; =") << user << "U/t" << QVariant("a,b;c=d") << QByteArrayList{"k=v\n"};
        QTest::newRow("spaces around") << user << "U/t" << QVariant(" a b ") << QByteArrayList{};
        QTest::newRow("quotes and backslashes")
            << user << "U/t" << QVariant("say \"hi\" C:\\dir\\") << QByteArrayList{};
        QTest::newRow("a leading @") << user << "U/t" << QVariant("@Variant(x)") << QByteArrayList{};
        QTest::newRow("a leading @@") << user << "U/t" << QVariant("@@x") << QByteArrayList{};
        QTest::newRow("Chinese") << user << "U/t" << QVariant("连续选择") << QByteArrayList{};
        QTest::newRow("outside the basic plane") << user << "U/t" << QVariant("\U0001F600 x") << QByteArrayList{};
        // The literal is split so that 'f' is not taken into the \x01 escape; the value must read
        // back with the control character followed by a separate 'f'.
        QTest::newRow("control characters, a hex digit after")
            << user << "U/t" << QVariant("a\tb\nc\x01" "f\x7f") << QByteArrayList{};
        QTest::newRow("empty text") << user << "U/t" << QVariant("") << QByteArrayList{};
        QTest::newRow("folders")
            << user << "BACKUP/FOLDER"
            << QVariant(QStringList{"/home/用户/备份, 一", "/mnt/\"q\"", " /sp ace", "@x", "C:\\b"}) << QByteArrayList{};
        // One element holding a comma must come back as one element, not as the two elements "/a"
        // and "b".
        QTest::newRow("one folder with a comma") << user << "BACKUP/FOLDER" << QVariant(QStringList{"/a,b"})
                                                 << QByteArrayList{};
        QTest::newRow("safety records")
            << user << "RESTORE/FINISHED"
            << QVariant(QStringList{"sp_data_20240101_0001.pdb|123:456", "sp_data_20240101_0002.pdb|"})
            << QByteArrayList{};
    }
    void readBackAsWritten()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QByteArrayList, kept);
        // The reference copy is written even when empty, so Read always has a file, and an empty
        // one gives an empty map.
        const QString original = QDir(m_other.path()).filePath(QStringLiteral("before.ini"));
        QVERIFY(WriteContent(original, before));
        if (!before.isEmpty())
            QVERIFY(WriteContent(ini(), before));

        QVERIFY(SettingsFile::Write(key, value));
        // Expected: every key QSettings finds in the original, minus the key written, which is
        // checked on its own below.
        QVariantMap expected = Read(original);
        expected.remove(key);
        const QVariantMap after = Read(ini());
        QVariantMap others = after;
        others.remove(key);
        QCOMPARE(others, expected);
        // A key counts as removed for an invalid value or an empty string list; in both cases it
        // must be absent afterwards.
        const bool removed = !value.isValid() || (value.typeId() == QMetaType::QStringList && value.toStringList().isEmpty());
        QCOMPARE(after.contains(key), !removed);
        // Lists are compared through toStringList, which also accepts a one-element list that
        // QSettings reads back as a single QString.
        if (value.typeId() == QMetaType::QStringList)
            QCOMPARE(after.value(key).toStringList(), value.toStringList());
        else if (!removed)
            QCOMPARE(after.value(key), value);
        // The raw bytes are printed when a kept line is missing, so the failure shows what the
        // write produced.
        const QByteArray content = FileBytes(ini());
        for (const QByteArray &line : kept)
            QVERIFY2(content.contains(line), content.constData());
        QCOMPARE(temporaries(), QStringList());
    }

    // A key is written only as "SECTION/NAME" of plain letters, digits and
    // '_', '-', '.', outside [General]; any other is refused, the file as it
    // was.
    void refusesAKeyItCannotPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no section") << "BS";
        QTest::newRow("[General]") << "general/BS";
        QTest::newRow("three levels") << "SP/BS/X";
        QTest::newRow("other characters") << "SP/连续";
        QTest::newRow("a space") << "SP/B S";
    }
    void refusesAKeyItCannotPlace()
    {
        QFETCH(QString, key);
        const QByteArray before = "[SP]\nBS=1\n";
        QVERIFY(WriteContent(ini(), before));
        // A valid key is paired with a refused one; the whole call must fail and write nothing, so
        // no partial update of SP/X reaches the file.
        QVERIFY(!SettingsFile::Write({{QStringLiteral("SP/X"), QStringLiteral("1")}, {key, QStringLiteral("0")}}));
        QCOMPARE(FileBytes(ini()), before);
    }

    // A write that cannot be made leaves DezUD.ini byte for byte as it was
    // and no file of its own, and tells so; it waits for a lock another copy
    // of the program holds a few seconds at most. A write with room and the
    // lock free again succeeds.
    void failedWriteLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("no room for the new content") << "room";
        QTest::newRow("lock held by another copy of the program") << "held";
        QTest::newRow("lock not to be opened") << "unopenable";
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("write-protected folder") << "folder";
    }
    void failedWriteLeavesTheFileAsItWas()
    {
        QFETCH(QString, obstacle);
        // Permission obstacles do not stop root, so only the "room" and "held" rows run as root.
        if (obstacle != QLatin1String("room") && obstacle != QLatin1String("held") && ::geteuid() == 0)
            QSKIP("root may open and write any file");
        // The user's settings, larger than the room left for the write.
        const QByteArray before = "[TOOLS]\nCALC=gnome-calculator\n\n[U]\nnote=" + QByteArray(8192, 'n') + "\n\n[SP]\nBS=1\n";
        QVERIFY(WriteContent(ini(), before));
        const QString lock = m_app->file(SettingsFile::LockName);
        // Each is created only for its own row; resetting one ends its obstacle.
        std::optional<AnotherProcess> other;
        std::optional<FileSizeLimit> limit;
        // Saved so that the folder can be made writable again before the file is read and the
        // second write is made.
        const auto folderMode = QFile::permissions(m_app->path());
        if (obstacle == QLatin1String("held")) {
            QVERIFY(other.emplace(lock).holding());
        } else if (obstacle == QLatin1String("unopenable")) {
            // A lock file that exists with content but cannot be opened once every permission is
            // cleared.
            QVERIFY(WriteContent(lock, "4242\nsp_app\nanother\n"));
            QVERIFY(QFile::setPermissions(lock, {}));
        } else if (obstacle == QLatin1String("readonly")) {
            QVERIFY(QFile::setPermissions(ini(), QFileDevice::ReadOwner));
        } else if (obstacle == QLatin1String("folder")) {
            QVERIFY(QFile::setPermissions(m_app->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        // Times the whole failed write, including any wait for the lock held by the other process.
        QElapsedTimer waited;
        waited.start();
        bool written = true;
        {
            if (obstacle == QLatin1String("room"))
                QVERIFY(limit.emplace(4096).ok());
            written = SettingsFile::Write(QStringLiteral("SP/BS"), QStringLiteral("0"));
            limit.reset();
        }
        // The limit is 6000 ms; the elapsed time is shown when it is exceeded.
        QVERIFY2(waited.elapsed() < 6000, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!written);
        // Permissions are restored before comparing, so that FileBytes can read the file and the
        // later write can succeed.
        QFile::setPermissions(m_app->path(), folderMode);
        QFile::setPermissions(ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(FileBytes(ini()), before);
        QCOMPARE(temporaries(), QStringList());

        other.reset(); // killed: its lock stays, held by nobody
        // Needed only in the "unopenable" row, where the lock's permissions were cleared; removing
        // that lock then lets the next write create its own.
        QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (obstacle == QLatin1String("unopenable"))
            QFile::remove(lock);
        // With every obstacle gone, the same write must now succeed in each row.
        QVERIFY(SettingsFile::Write(QStringLiteral("SP/BS"), QStringLiteral("0")));
        QCOMPARE(QSettings(ini(), QSettings::IniFormat).value(QStringLiteral("SP/BS")).toString(), QStringLiteral("0"));
        // The large note survives the successful rewrite unchanged, all 8192 characters of it.
        QCOMPARE(QSettings(ini(), QSettings::IniFormat).value(QStringLiteral("U/note")).toString(),
                 QString(8192, QLatin1Char('n')));
    }

    // A DezUD.ini that is a symbolic link stays one, and its file gets the
    // new content.
    void linkedFileIsWrittenThrough()
    {
        const QString real = QDir(m_other.path()).filePath(QStringLiteral("shared.ini"));
        QVERIFY(WriteContent(real, "[SP]\nBS=1\n"));
        // DezUD.ini becomes a link to a file in m_other, so writing through it changes the file
        // there.
        QVERIFY(QFile::link(real, ini()));
        QVERIFY(SettingsFile::Write(QStringLiteral("SP/BS"), QStringLiteral("0")));
        QVERIFY(QFileInfo(ini()).isSymLink());
        // Exact bytes: only the value changes, and no other line is added or moved.
        QCOMPARE(FileBytes(real), QByteArray("[SP]\nBS=0\n"));
        // Checks the link target's folder for leftover files whose names start with "~".
        QCOMPARE(QDir(m_other.path()).entryList({QStringLiteral("~*")}, QDir::Files), QStringList());
    }

    // The file keeps its permissions; a new one gets those of any new file.
    void permissionsAreKept_data()
    {
        // Stored as an int because QTest columns take plain types; it is converted back to
        // QFile::Permissions in the test body.
        QTest::addColumn<int>("mode"); // 0: no file
        QTest::newRow("owner only") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("readable by the group")
            << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QTest::newRow("new file") << 0;
    }
    void permissionsAreKept()
    {
        QFETCH(int, mode);
        QFile::Permissions expected;
        if (mode) {
            QVERIFY(WriteContent(ini(), "[SP]\nBS=1\n"));
            QVERIFY(QFile::setPermissions(ini(), QFile::Permissions(mode)));
            expected = QFile::Permissions(mode);
        } else {
            // A file created here shows the permissions any new file gets, which is what a newly
            // created DezUD.ini must match.
            const QString plain = QDir(m_other.path()).filePath(QStringLiteral("plain"));
            QVERIFY(WriteContent(plain, "x"));
            expected = QFile::permissions(plain);
        }
        QVERIFY(SettingsFile::Write(QStringLiteral("SP/BS"), QStringLiteral("0")));
        // Only the owner, group and other bits are compared; Qt's separate user bits describe the
        // current user's access and are left out of both sides.
        const QFile::Permissions unixBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(ini()) & unixBits, expected & unixBits);
    }
};

// Each slot runs once per data row, with init() before it and cleanup() after it.
QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
