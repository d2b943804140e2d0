/*
 * Runs the whole program through RunProgram for each start-up path: missing, locked and read-only
 * databases, a second copy, a stale instance lock, the splash, introduction and login, the exit
 * question and relogin. Each test makes its own app folder and drives the windows from a
 * WhenIntroductionShows callback inside the program's loop. Afterwards it checks the exit code,
 * the messages a MessageRecorder caught and the rows written, reopening the database the program
 * closed. The restart launcher is replaced once, so a relogin records what it would start instead
 * of starting it.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>

#include "ShellTestHelpers.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "shell/Startup.h"
#include "shell/Pictures.h"
#include "shell/sp_main.h"
#include "shell/sp_startup.h"
#include "shell/sp_userenter.h"
#include "shell/sp_zcts.h"

#include <sqlite3.h>
#include <unistd.h>

// The whole program, run through RunProgram with its message loop; each test
// drives the windows from a timer inside that loop.
class TestStartup : public QObject {
    Q_OBJECT

    QStringList m_launched;
    // True only when the instance lock could be taken at the moment of launch, so the ending copy
    // had already given it up.
    bool m_lockFreeAtLaunch = false;

    // Reopens the database the program closed when it ended.
    static bool Reopen(const TestAppDir &app) { return Db::Open(app.dbPath()); }

private Q_SLOTS:
    void initTestCase()
    {
        // Zero so no test waits on the splash; splashStaysForItsTime sets its own length and puts
        // zero back.
        SetSplashDuration(0);
        SetRestartLauncher([this](const QString &program) {
            m_launched << program;
            QLockFile probe(AppPath(InstanceLockFileName));
            // The probe holds the lock only until the lambda returns, so it does not stand in the
            // new copy's way.
            m_lockFreeAtLaunch = probe.tryLock(0);
            return true;
        });
    }

    // The program's globals outlive each RunProgram in this one process; clearing them keeps one
    // test's login out of the next.
    void init()
    {
        m_launched.clear();
        m_lockFreeAtLaunch = false;
        CurrentOperator = Tsp_user{};
        CurrentCompany = Tsp_gsxx{};
    }

    void missingDatabaseEndsWithMessage()
    {
        QTemporaryDir dir;
        SetAppDir(dir.path());
        MessageRecorder rec;
        QCOMPARE(RunProgram(*qApp), 1);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("系统启动时异常!")});
        // Failing to open must not leave a new empty database file behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("sp_data.pdb"))));
        QVERIFY(!sp_main_frm);
        SetAppDir(QString());
    }

    // A second copy says that the program is running, asks the first copy
    // to come to the front and ends without touching anything.
    void secondCopySaysSoAndCallsTheFirstToTheFront()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        // The test plays the running copy: it holds the instance lock and listens on the instance
        // server name.
        QLockFile first(app.file(InstanceLockFileName));
        QVERIFY(first.tryLock(0));
        QLocalServer firstCopy; // where the running copy listens
        QVERIFY(firstCopy.listen(InstanceServerName(app.path())));
        MessageRecorder rec;
        bool introShown = false;
        // Should the guard let the program through, this ends it at the introduction rather than
        // leaving the loop waiting, and the flag records it.
        WhenIntroductionShows driver([&] {
            introShown = true;
            EndProgram();
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QCOMPARE(rec.texts(), QStringList{StartupMsg::AlreadyRunning});
        QVERIFY(!introShown);
        QVERIFY(!sp_zcts_frm);
        QVERIFY(!Db::IsOpen());
        QVERIFY(firstCopy.waitForNewConnection(1000));
        QLocalSocket *asked = firstCopy.nextPendingConnection();
        QVERIFY(asked);
        // Polls in 50 ms steps until the second copy's message has arrived on the accepted
        // connection.
        QTRY_VERIFY(asked->bytesAvailable() > 0 || asked->waitForReadyRead(50));
        QVERIFY(asked->readAll().contains("front"));
        // The first copy keeps its lock.
        QVERIFY(first.isLocked());
        QLockFile other(app.file(InstanceLockFileName));
        QVERIFY(!other.tryLock(0));
    }

    void firstCopyComesToTheFrontWhenAsked()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        auto *first = new Tsp_main_frm;
        // This FormCreate takes the lock and opens the server; the second one, inside the block,
        // finds both and returns AnotherCopy.
        QCOMPARE(first->FormCreate(), Tsp_main_frm::StartResult::Ready);
        QSignalSpy front(first, &Tsp_main_frm::broughtToFront);
        {
            MessageRecorder rec;
            Tsp_main_frm second;
            QCOMPARE(second.FormCreate(), Tsp_main_frm::StartResult::AnotherCopy);
            QCOMPARE(rec.texts(), QStringList{StartupMsg::AlreadyRunning});
        }
        // The request reaches the first copy only through the event loop, so the signal is waited
        // for rather than counted at once.
        QTRY_COMPARE(front.count(), 1);
        QVERIFY(Db::IsOpen()); // the first copy's connection is untouched
        // Deleting the first copy gives up its lock and server name, which lets the next
        // FormCreate return Ready.
        delete first;
        // Its successor (a re-login) listens in its place.
        Tsp_main_frm next;
        QCOMPARE(next.FormCreate(), Tsp_main_frm::StartResult::Ready);
    }

    // A database another program holds locked is named as such.
    void lockedDatabaseIsNamedAtStart()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(app.dbPath()).constData(), &other), SQLITE_OK);
        // A second connection holding an exclusive transaction keeps the program from using the
        // file.
        QCOMPARE(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
        MessageRecorder rec;
        QCOMPARE(RunProgram(*qApp), 1);
        QCOMPARE(rec.texts(), QStringList{StartupMsg::Locked});
        // Ending the transaction and closing that connection frees the file for the second run.
        sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Once free, the same file opens.
        rec.clear();
        WhenIntroductionShows driver([] { sp_zcts_frm->close(); });
        QCOMPARE(RunProgram(*qApp), 0);
        QCOMPARE(rec.count(), 0);
    }

    // A database the program cannot write (the file, or the folder where its
    // journal goes) is announced at start by the program itself, run as a
    // user without the right to write.
    void readOnlyDatabaseIsNamedAtStart_data()
    {
        QTest::addColumn<bool>("folderReadOnly");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }
    void readOnlyDatabaseIsNamedAtStart()
    {
        QFETCH(bool, folderReadOnly);
        // The built program is found beside the file named by SP_FRESH_DB and copied, with the
        // built database, into a temporary folder whose rights the test controls.
        const QString built = QFileInfo(QString::fromLocal8Bit(qgetenv("SP_FRESH_DB"))).absolutePath();
        const QString program = QDir(built).filePath(QStringLiteral("sp_app"));
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("sp_app"));
        const QString db = dir.filePath(QStringLiteral("sp_data.pdb"));
        QVERIFY(QFile::copy(program, copy));
        QVERIFY(QFile::copy(BuiltDatabasePath(), db));
        // Run as root, the program is started as "nobody", for whom a file
        // of root's without write rights for others is read-only.
        const bool root = ::geteuid() == 0;
        const auto mode = [](int octal) {
            const int owner = (octal >> 6) & 7, group = (octal >> 3) & 7, other = octal & 7;
            // Turns a Unix octal mode into Qt permission flags, the owner bits going to both owner
            // and user flags: 0755 gives 7, 5, 5 and so 0x7755, read, write and run for owner and
            // user, read and run for group and others.
            return QFileDevice::Permissions(QFileDevice::Permission((owner << 12) | (owner << 8) | (group << 4) | other));
        };
        QVERIFY(QFile::setPermissions(copy, mode(0755)));
        // In the file case the folder stays writable and only the file is not; in the folder case
        // the file stays writable and the 0555 folder keeps the journal from being made.
        QVERIFY(QFile::setPermissions(db, mode(folderReadOnly ? (root ? 0666 : 0644) : (root ? 0644 : 0444))));
        QVERIFY(QFile::setPermissions(dir.path(), mode(folderReadOnly ? 0555 : (root ? 0777 : 0755))));
        QProcess run;
        run.setProgram(copy);
        if (root)
            run.setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(99);
            });
        run.start();
        QVERIFY(run.waitForFinished(60000));
        // Write rights come back so the temporary folder and its files can be removed when dir
        // goes out of scope.
        QFile::setPermissions(dir.path(), mode(0700));
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        if (root && run.exitCode() == 99)
            QSKIP("this machine does not let root run a program as another user");
        QCOMPARE(run.exitCode(), 1);
        // The read-only message must reach standard error, and the general start failure must not.
        QVERIFY2(errors.contains(StartupMsg::ReadOnly), qPrintable(errors));
        QVERIFY(!errors.contains(StartupMsg::Failed));
    }

    void lockOfACopyThatDiedIsTakenOver()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        // A lock file whose process no longer exists.
        QFile stale(app.file(InstanceLockFileName));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // Written in QLockFile's layout (process id, program name, host name) with this host's
        // name, so the lock reads as left by a process here that is gone and may be taken over.
        stale.write("2147483000\nsp_app\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        MessageRecorder rec;
        bool introShown = false;
        WhenIntroductionShows driver([&] {
            introShown = sp_zcts_frm && sp_zcts_frm->isVisible();
            sp_zcts_frm->close();
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QVERIFY(introShown);
        QCOMPARE(rec.count(), 0);
    }

    void splashStaysForItsTime()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        SetSplashDuration(400);
        QElapsedTimer clock;
        clock.start();
        // Stays -1 if the introduction never shows, which fails the check below.
        qint64 introAfter = -1;
        WhenIntroductionShows driver([&] {
            introAfter = clock.elapsed();
            sp_zcts_frm->close();
        });
        RunProgram(*qApp);
        // Put back before the check, so a failure does not leave later tests waiting on the
        // splash.
        SetSplashDuration(0);
        QVERIFY2(introAfter >= 400, qPrintable(QString::number(introAfter)));
    }

    // The pictures are JPEG files of our own, read through Qt's JPEG support.
    void picturesDecode_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("splash") << StartupPicture << QSize(379, 177);
        QTest::newRow("introduction") << IntroductionPicture << QSize(592, 250);
        QTest::newRow("login") << LoginPicture << QSize(480, 320);
    }
    void picturesDecode()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
        const QString path = SourcePath(QStringLiteral("resources/pictures/") + file);
        QCOMPARE(QImageReader(path).format(), QByteArray("jpeg"));
        const QImage image(path);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
    }

    void splashShowsItsPictureFromTheProgramFolder()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        // Placed in the app folder under the name the splash loads, since the splash must show it
        // from there.
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/pictures/startup.jpg")),
                            app.file(StartupPicture)));
        Tsp_startup_frm splash;
        QCOMPARE(splash.windowTitle(), QStringLiteral("启动界面"));
        QCOMPARE(splash.size(), QSize(379, 177));
        auto *image = splash.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(image);
        QCOMPARE(image->pixmap().size(), QSize(379, 177));
    }

    void closingIntroductionOrLoginEndsTheProgram_data()
    {
        QTest::addColumn<bool>("atLogin");
        QTest::newRow("introduction closed") << false;
        QTest::newRow("login closed") << true;
    }
    void closingIntroductionOrLoginEndsTheProgram()
    {
        QFETCH(bool, atLogin);
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        MessageRecorder rec;
        // Starts true so the check fails as well when the callback never ran.
        bool mainShown = true;
        WhenIntroductionShows driver([&] {
            if (atLogin) {
                Tsp_userenter_frm *login = EnterFromIntroduction();
                QVERIFY(login && login->isVisible());
                QVERIFY(!sp_zcts_frm || !sp_zcts_frm->isVisible());
                login->SpeedButton3->click();
            } else {
                sp_zcts_frm->close();
            }
            mainShown = sp_main_frm->isVisible();
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QVERIFY(!mainShown);
        QCOMPARE(rec.count(), 0);
        QVERIFY(Reopen(app));
        // Ending at the introduction or at the login writes no row to sp_czrzb.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_czrzb")).toInt(), 0);
    }

    // Enter in the introduction's text goes on to the login; Esc in the
    // login's password field closes it, which ends the program.
    void keyboardThroughIntroductionAndLogin()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        MessageRecorder rec;
        bool loginShown = false;
        WhenIntroductionShows driver([&] {
            QTest::keyClick(sp_zcts_frm->Memo1, Qt::Key_Return);
            // Set only if Enter in Memo1 really brought up the login; Esc is sent only then.
            loginShown = sp_userenter_frm && sp_userenter_frm->isVisible();
            if (loginShown)
                QTest::keyClick(sp_userenter_frm->password_EDT, Qt::Key_Escape);
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QVERIFY(loginShown);
        QCOMPARE(rec.count(), 0);
    }

    // Fresh database: the administrator logs in with the empty password, the
    // main window opens maximised with its status bar; the exit question
    // answered No keeps the program and writes nothing, Yes writes one row.
    void administratorLogsInAndExits()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        MessageRecorder rec;
        bool maximised = false;
        QStringList panels;
        int exitRowsAfterNo = -1;
        bool stillShownAfterNo = false;
        WhenIntroductionShows driver([&] {
            Tsp_userenter_frm *login = EnterFromIntroduction();
            QVERIFY(login);
            QCOMPARE(login->ComboBox1->currentText(), DefaultCompanyName);
            QCOMPARE(login->username_CB->currentText(), QStringLiteral("管理员[00000]"));
            QVERIFY(TypeLogin(login, QStringLiteral("管理员[00000]"), QString()));
            QVERIFY(!login->isVisible());
            maximised = sp_main_frm->isVisible() && sp_main_frm->isMaximized();
            // The four panels are read while the main window is still up, to be checked once the
            // program has ended.
            for (int i = 0; i < 4; ++i)
                panels << sp_main_frm->StatusText(i);

            // Answered No, N43Click keeps the window and writes no exit row. The later Yes lets
            // close end the program, which is why the question is recorded twice.
            rec.answerNext(false);
            sp_main_frm->N43Click();
            stillShownAfterNo = sp_main_frm->isVisible();
            exitRowsAfterNo = LogRows(QStringLiteral("退出系统"));
            rec.answerNext(true);
            sp_main_frm->close();
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QVERIFY(maximised);
        QCOMPARE(panels.value(0), QStringLiteral("公司名称:") + DefaultCompanyName);
        QVERIFY(panels.value(1).startsWith(QStringLiteral("服务器:")));
        QVERIFY(panels.value(1).endsWith(QStringLiteral("  数据库名称:sp_data")));
        QCOMPARE(panels.value(2), QStringLiteral("操作员:管理员"));
        QVERIFY(QRegularExpression(QStringLiteral("^当前日期:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(panels.value(3))
                    .hasMatch());
        QVERIFY(stillShownAfterNo);
        QCOMPARE(exitRowsAfterNo, 0);
        QCOMPARE(rec.texts(), QStringList(2, QStringLiteral("真的要退出本系统吗?")));
        QVERIFY(m_launched.isEmpty());

        QVERIFY(Reopen(app));
        QCOMPARE(LogRows(QStringLiteral("登录系统")), 1);
        QCOMPARE(LogRows(QStringLiteral("退出系统")), 1);
        QFile last(app.file(QStringLiteral("user.txt")));
        QVERIFY(last.open(QIODevice::ReadOnly));
        // The last login is kept in user.txt with a CRLF ending.
        QCOMPARE(last.readAll(), QStringLiteral("管理员[00000]\r\n").toUtf8());
    }

    void reloginWritesOneRowAndStartsANewCopy()
    {
        TestAppDir app(false);
        QVERIFY2(app.ok(), qPrintable(app.error()));
        MessageRecorder rec;
        WhenIntroductionShows driver([&] {
            Tsp_userenter_frm *login = EnterFromIntroduction();
            QVERIFY(login);
            QVERIFY(TypeLogin(login, QStringLiteral("管理员[00000]"), QString()));
            // Logs out with no question, writes one exit row and has the launcher start this same
            // executable.
            sp_main_frm->N900Click();
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QCOMPARE(rec.count(), 0); // no question
        QCOMPARE(m_launched, QStringList{QCoreApplication::applicationFilePath()});
        QVERIFY(m_lockFreeAtLaunch); // the new copy passes the guard
        QVERIFY(Reopen(app));
        QCOMPARE(LogRows(QStringLiteral("退出系统")), 1);
    }

    void threeWrongPasswordsEndTheProgram()
    {
        TestAppDir app;
        QVERIFY2(app.ok(), qPrintable(app.error()));
        QVERIFY(AddOperator(QStringLiteral("001"), QStringLiteral("张三"), QStringLiteral("secret")));
        // Closed so that RunProgram opens the database itself, as at a real start.
        Db::Close();
        MessageRecorder rec;
        bool windowOpenAfterTwo = false;
        WhenIntroductionShows driver([&] {
            Tsp_userenter_frm *login = EnterFromIntroduction();
            QVERIFY(login);
            for (int i = 0; i < 3; ++i) {
                if (i == 2)
                    windowOpenAfterTwo = login->isVisible();
                QVERIFY(!TypeLogin(login, QStringLiteral("张三[001]"), QStringLiteral("wrong")));
            }
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QVERIFY(windowOpenAfterTwo);
        QCOMPARE(rec.texts(), (QStringList{QStringLiteral("操作员姓名或密码有误!"),
                                           QStringLiteral("操作员姓名或密码有误!"),
                                           QStringLiteral("登录错误超过三次,本系统将关闭!")}));
        QVERIFY(Reopen(app));
        QCOMPARE(LogRows(QStringLiteral("登录系统")), 0);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
