/*
 * Tests the login window against a fresh test database in each test, and what it leaves behind
 * once it hands over to the main window. The areas covered are the product and version check on
 * sp_xtbb, seeding an administrator and a default company into empty tables, preselecting the
 * operator named in user.txt, password and entry checks with the LoginAttempt counter, creating
 * and parsing sp_szb settings, trimming and writing the operation log, and gating menu entries and
 * tiles by rights. Every test calls showLogin, which builds a new main window and a new login
 * window. cleanup then destroys them in reverse order, so neither window outlives the test
 * directory.
 */
#include <QtTest>

#include <QAction>
#include <QDialog>
#include <QHostInfo>
#include <QMenuBar>

#include "ShellTestHelpers.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/dialogs/WindowRegistry.h"
#include "shell/sp_main.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_userenter.h"
#include "shell/sp_zjm.h"

// The login window on a fresh database, with the (hidden) main window it
// hands over to.
class TestLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Held here rather than on the stack so cleanup can destroy them in a fixed order; each call
    // to showLogin replaces both.
    std::unique_ptr<Tsp_main_frm> m_main;
    std::unique_ptr<Tsp_userenter_frm> m_login;

    // Builds the main window before the login window and points the global sp_userenter_frm at the
    // new login, so code that reaches the login through that global finds this instance.
    // versionCheck expects its messages, the version upgrade and the LoginAttempt count to be
    // settled by the time this returns.
    Tsp_userenter_frm *showLogin()
    {
        m_main = std::make_unique<Tsp_main_frm>();
        m_login = std::make_unique<Tsp_userenter_frm>();
        sp_userenter_frm = m_login.get();
        m_login->show();
        return m_login.get();
    }

    // Looks up the sz value of the sp_szb row whose gjz equals key, reading it back as text.
    static QString Setting(const char *key)
    {
        return Db::Scalar(QStringLiteral("select sz from sp_szb where gjz=?"), {QString::fromUtf8(key)}).toString();
    }

    // Inserts the given number of identical log rows under one transaction. Any insert that does
    // not report exactly one changed row returns false at once and leaves the guard uncommitted;
    // otherwise the result is whether the commit succeeded.
    static bool FillLog(int rows)
    {
        Db::TransactionGuard tx;
        for (int i = 0; i < rows; ++i)
            if (Db::Change(QStringLiteral("insert into sp_czrzb (czrq, czybh, czyxm, nrms) "
                                          "values ('2024-01-01 08:00:00', '00000', '管理员', '登录系统')"))
                != 1)
                return false;
        return tx.commit();
    }

private Q_SLOTS:
    // Each test gets its own TestAppDir and blank CurrentOperator, CurrentCompany and
    // DisplaySettings, so a login in an earlier test cannot leak its globals into the next.
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        CurrentOperator = Tsp_user{};
        CurrentCompany = Tsp_gsxx{};
        DisplaySettings = Tsp_sz{};
    }

    // Windows first, then the directory, the reverse of the order they were made in.
    void cleanup()
    {
        m_login.reset();
        m_main.reset();
        m_app.reset();
    }

    // The program's own version is V2.07.08. An older database is raised to it silently, while a
    // newer one, or one carrying another product name, is refused with a message and left
    // unchanged.
    void versionCheck_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("versionAfter");
        const QString ours = QStringLiteral("qdmcgglxtzorizu");
        QTest::newRow("same") << ours << "V2.07.08" << QString() << "V2.07.08";
        QTest::newRow("older is upgraded") << ours << "V2.06.11" << QString() << "V2.07.08";
        QTest::newRow("newer") << ours << "V2.07.10" << QStringLiteral("数据库版本比程序新,请使用新版程序!")
                               << "V2.07.10";
        QTest::newRow("other product") << "xyzglxt" << "V2.07.08"
                                       << QStringLiteral("数据库不是本系统的数据库,不能登录!") << "V2.07.08";
    }
    void versionCheck()
    {
        QFETCH(QString, product);
        QFETCH(QString, version);
        QFETCH(QString, message);
        QFETCH(QString, versionAfter);
        // sp_xtbb is expected to hold exactly one row, so the update must change exactly one.
        QCOMPARE(Db::Change(QStringLiteral("update sp_xtbb set xtmc=?, xtbb=?"), {product, version}), 1);
        MessageRecorder rec;
        // Reset so the check below shows whether showing the window counted an attempt: 1 when the
        // database is accepted, 0 when it is refused.
        LoginAttempt = 0;
        Tsp_userenter_frm *login = showLogin();
        QCOMPARE(rec.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Db::Scalar(QStringLiteral("select xtbb from sp_xtbb")).toString(), versionAfter);
        QCOMPARE(login->versionAccepted(), message.isEmpty());
        QCOMPARE(LoginAttempt, message.isEmpty() ? 1 : 0);
        // A refused database leaves the lists empty: nobody can log in.
        QCOMPARE(login->username_CB->count() > 0, message.isEmpty());
        QCOMPARE(login->ComboBox1->count() > 0, message.isEmpty());
        // The label shows the program's version, not the database's, whichever row ran.
        QCOMPARE(login->Label5->text(), QStringLiteral("单机版V2.07.08"));
    }

    // With no operators and no companies, showing the login creates, without any message, the
    // administrator 00000 with an empty password and the company DefaultCompanyName. Logging in
    // with that empty password then makes that company current.
    void emptyTablesGetAdministratorAndDefaultCompany()
    {
        QVERIFY(Db::Change(QStringLiteral("delete from sp_czyb")) >= 0);
        QVERIFY(Db::Change(QStringLiteral("delete from sp_gsxxb")) >= 0);
        MessageRecorder rec;
        Tsp_userenter_frm *login = showLogin();
        QCOMPARE(rec.count(), 0);
        QCOMPARE(login->ComboBox1->count(), 1);
        QCOMPARE(login->ComboBox1->currentText(), DefaultCompanyName);
        QCOMPARE(login->username_CB->count(), 1);
        QCOMPARE(login->username_CB->currentText(), QStringLiteral("管理员[00000]"));
        QSqlQuery q = Db::Exec(QStringLiteral("select czybh, czyxm, czymm from sp_czyb"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("00000"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("管理员"));
        QCOMPARE(q.value(2).toString(), QString());
        q = QSqlQuery();
        QVERIFY(TypeLogin(login, QStringLiteral("管理员[00000]"), QString()));
        QCOMPARE(CurrentCompany.CompanyName, DefaultCompanyName);
    }

    // user.txt holds the last operator's list text followed by CRLF. When it names an operator
    // missing from sp_czyb, or the file is absent, the administrator is preselected.
    void lastOperatorIsPreselected_data()
    {
        QTest::addColumn<QByteArray>("userTxt");
        QTest::addColumn<QString>("selected");
        QTest::newRow("existing operator") << QByteArray("张三[001]\r\n") << QStringLiteral("张三[001]");
        QTest::newRow("operator gone") << QByteArray("李四[009]\r\n") << QStringLiteral("管理员[00000]");
        QTest::newRow("no file") << QByteArray() << QStringLiteral("管理员[00000]");
    }
    void lastOperatorIsPreselected()
    {
        QFETCH(QByteArray, userTxt);
        QFETCH(QString, selected);
        // Operator 001 exists in every row, so only the file decides which item is current.
        QVERIFY(AddOperator(QStringLiteral("001"), QStringLiteral("张三"), QString()));
        if (!userTxt.isEmpty()) {
            QFile f(m_app->file(QStringLiteral("user.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(userTxt);
        }
        Tsp_userenter_frm *login = showLogin();
        QCOMPARE(login->username_CB->currentText(), selected);
    }

    // Passwords compare exactly and case-sensitively, so "ABC" fails for "abc" and a single space
    // fails for the administrator's empty password. An operator whose name starts with another's
    // name still logs in under his own bracketed code with his own password.
    void passwordCheck_data()
    {
        QTest::addColumn<QString>("operatorText");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("loggedIn"); // operator code, empty when refused
        QTest::newRow("right password") << "张三[001]" << "abc" << "001";
        QTest::newRow("letter case counts") << "张三[001]" << "ABC" << "";
        QTest::newRow("empty for a set password") << "张三[001]" << "" << "";
        QTest::newRow("name prefix of another") << "张三丰[002]" << "" << "002";
        QTest::newRow("other operator's password") << "张三丰[002]" << "abc" << "";
        QTest::newRow("administrator, empty") << "管理员[00000]" << "" << "00000";
        QTest::newRow("administrator, typed") << "管理员[00000]" << " " << "";
    }
    void passwordCheck()
    {
        QFETCH(QString, operatorText);
        QFETCH(QString, password);
        QFETCH(QString, loggedIn);
        // One operator with a password and one without, so rows can swap which password goes with
        // which name.
        QVERIFY(AddOperator(QStringLiteral("001"), QStringLiteral("张三"), QStringLiteral("abc")));
        QVERIFY(AddOperator(QStringLiteral("002"), QStringLiteral("张三丰"), QString()));
        MessageRecorder rec;
        Tsp_userenter_frm *login = showLogin();
        QCOMPARE(TypeLogin(login, operatorText, password), !loggedIn.isEmpty());
        QCOMPARE(CurrentOperator.OperatorCode, loggedIn);
        // On success the login hands over to the main window; on refusal the login stays and the
        // main window remains hidden.
        QCOMPARE(m_main->isVisible(), !loggedIn.isEmpty());
        QCOMPARE(login->isVisible(), loggedIn.isEmpty());
        QCOMPARE(rec.texts(),
                 loggedIn.isEmpty() ? QStringList{QStringLiteral("操作员姓名或密码有误!")} : QStringList());
        // Showing the window already counts attempt 1 (see versionCheck); a refused password
        // raises it to 2, while a successful login leaves it at 1.
        QCOMPARE(LoginAttempt, loggedIn.isEmpty() ? 2 : 1);
    }

    // The company must be non-empty and be an item of ComboBox1, and the operator text must be
    // non-empty and match an item of username_CB; a bare name without its bracketed code is
    // refused.
    void entriesMustComeFromTheLists_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("operatorText");
        QTest::addColumn<QString>("message");
        QTest::newRow("no company") << "" << "管理员[00000]" << QStringLiteral("公司名称不能为空!");
        QTest::newRow("unknown company") << "别家公司" << "管理员[00000]"
                                         << QStringLiteral("没有这个公司名称,请从下拉框中选择!");
        QTest::newRow("no operator") << QString(DefaultCompanyName) << "" << QStringLiteral("操作员不能为空!");
        QTest::newRow("unknown operator") << QString(DefaultCompanyName) << "管理员"
                                          << QStringLiteral("没有这个操作员,请从下拉框中选择!");
    }
    void entriesMustComeFromTheLists()
    {
        QFETCH(QString, company);
        QFETCH(QString, operatorText);
        QFETCH(QString, message);
        MessageRecorder rec;
        Tsp_userenter_frm *login = showLogin();
        // The company is typed rather than picked, so the check runs on the edit text.
        login->ComboBox1->setEditText(company);
        QVERIFY(!TypeLogin(login, operatorText, QString()));
        QCOMPARE(rec.texts(), QStringList{message});
        QVERIFY(!m_main->isVisible());
        QCOMPARE(LoginAttempt, 1); // not a password failure
    }

    // With sp_szb holding only sn, a login keeps sn at 3 and creates dj and ze at 2 and bh at 1,
    // with the caption of bh. The digit counts become format strings: 3 gives 0.### and 2 gives
    // 0.##.
    void missingSettingsRowsAreCreated()
    {
        QVERIFY(Db::Change(QStringLiteral("delete from sp_szb")) >= 0);
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_szb (gjz, mc, sz) values ('sn', '数量', '3')")), 1);
        Tsp_userenter_frm *login = showLogin();
        QVERIFY(TypeLogin(login, QStringLiteral("管理员[00000]"), QString()));
        QCOMPARE(Setting("sn"), QStringLiteral("3"));
        QCOMPARE(Setting("dj"), QStringLiteral("2"));
        QCOMPARE(Setting("ze"), QStringLiteral("2"));
        QCOMPARE(Setting("bh"), QStringLiteral("1"));
        QCOMPARE(Db::Scalar(QStringLiteral("select mc from sp_szb where gjz='bh'")).toString(),
                 QStringLiteral("自动生成编号"));
        QCOMPARE(DisplaySettings.QuantityFormat, QStringLiteral("0.###"));
        QCOMPARE(DisplaySettings.PriceFormat, QStringLiteral("0.##"));
        QCOMPARE(DisplaySettings.AmountFormat, QStringLiteral("0.##"));
        QCOMPARE(DisplaySettings.AutoNumbering, 1);
    }

    void unreadableSettingStopsTheLogin_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("sn") << "sn" << QStringLiteral("处理数量位数时出现错误!");
        QTest::newRow("dj") << "dj" << QStringLiteral("处理单价位数时出现错误!");
        QTest::newRow("ze") << "ze" << QStringLiteral("处理金额位数时出现错误!");
        QTest::newRow("bh") << "bh" << QStringLiteral("处理自动生成编号时出现错误!");
    }
    // A non-numeric sz for any of the four keys stops the login with that key's own message,
    // before anything is recorded: no user.txt is written and no login row is logged.
    void unreadableSettingStopsTheLogin()
    {
        QFETCH(QString, key);
        QFETCH(QString, message);
        // A text that is not a number, for the one key under test; each key must exist so exactly
        // one row changes.
        QCOMPARE(Db::Change(QStringLiteral("update sp_szb set sz='两位' where gjz=?"), {key}), 1);
        MessageRecorder rec;
        Tsp_userenter_frm *login = showLogin();
        QVERIFY(!TypeLogin(login, QStringLiteral("管理员[00000]"), QString()));
        QCOMPARE(rec.texts(), QStringList{message});
        QVERIFY(!m_main->isVisible());
        QVERIFY(!QFile::exists(m_app->file(QStringLiteral("user.txt"))));
        QCOMPARE(LogRows(QStringLiteral("登录系统")), 0);
    }

    // Trimming happens only when the log holds more than 2000 rows before the login. It then
    // removes the 500 rows with the lowest ids, so 2001 rows become 1501 plus the new login row,
    // 1502, and the lowest id left is 501. With 2000 rows nothing is removed and the count becomes
    // 2001.
    void logIsTrimmedAboveTheLimit_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("lowestId");
        QTest::newRow("2000 rows: nothing removed") << 2000 << 2001 << 1;
        QTest::newRow("2001 rows: 500 oldest removed") << 2001 << 1502 << 501;
    }
    void logIsTrimmedAboveTheLimit()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, lowestId);
        // On the fresh database the ids start at 1, which the 2000-row case relies on for its
        // lowest id.
        QVERIFY(FillLog(before));
        Tsp_userenter_frm *login = showLogin();
        QVERIFY(TypeLogin(login, QStringLiteral("管理员[00000]"), QString()));
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_czrzb")).toInt(), after);
        QCOMPARE(Db::Scalar(QStringLiteral("select min(id) from sp_czrzb")).toInt(), lowestId);
        // The new row comes after the trimming.
        QCOMPARE(Db::Scalar(QStringLiteral("select nrms from sp_czrzb order by id desc limit 1")).toString(),
                 QStringLiteral("登录系统"));
    }

    // The login writes exactly one row: the time as yyyy-MM-dd HH:mm:ss, the operator's code and
    // name, the local host name and a dotted four-part address.
    void loginRowNamesOperatorAndComputer()
    {
        // An operator with a password, so the row shows this operator rather than the
        // administrator.
        QVERIFY(AddOperator(QStringLiteral("007"), QStringLiteral("王五"), QStringLiteral("pw"), QStringLiteral("")));
        Tsp_userenter_frm *login = showLogin();
        // One second back, because the stored time has whole seconds; a login later in the same
        // second still compares at or after this bound.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(TypeLogin(login, QStringLiteral("王五[007]"), QStringLiteral("pw")));
        QSqlQuery q = Db::Exec(QStringLiteral("select czrq, czybh, czyxm, nrms, jsjmc, ipdz from sp_czrzb"));
        QVERIFY(q.next());
        const QDateTime at = QDateTime::fromString(q.value(0).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(at.isValid() && at >= before && at <= QDateTime::currentDateTime());
        QCOMPARE(q.value(1).toString(), QStringLiteral("007"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("王五"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("登录系统"));
        QCOMPARE(q.value(4).toString(), QHostInfo::localHostName());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(q.value(5).toString()).hasMatch());
        QVERIFY(!q.next());
    }

    // A non-administrator sees an entry whose code his rights lack, and its
    // tile, disabled; the administrator never.
    void menuAndTilesAreGatedByRights_data()
    {
        // Rights are code_state items, each ended by '/'. In these rows an absent code or state 1
        // disables the entry, states 2 and 3 enable it, and the administrator is enabled even with
        // empty rights.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("code missing") << "001" << "03a2z_2/" << false;
        QTest::newRow("granted") << "001" << "03a1z_2/03a2z_2/" << true;
        QTest::newRow("partly granted") << "001" << "03a1z_3/" << true;
        QTest::newRow("denied") << "001" << "03a1z_1/03a2z_2/" << false;
        QTest::newRow("administrator") << "00000" << "" << true;
    }
    void menuAndTilesAreGatedByRights()
    {
        QFETCH(QString, code);
        QFETCH(QString, rights);
        QFETCH(bool, enabled);
        // "部门信息" (N300, "03a1z") with a window behind it.
        RegisterMenuWindow(QStringLiteral("N300"), [] { return new QDialog; });
        // The administrator row already exists, so its rights are set by an update instead of
        // adding an operator.
        if (code != QLatin1String("00000"))
            QVERIFY(AddOperator(code, QStringLiteral("赵六"), QString(), rights));
        else
            QCOMPARE(Db::Change(QStringLiteral("update sp_czyb set czyqx=? where czybh='00000'"), {rights}), 1);
        Tsp_userenter_frm *login = showLogin();
        const QString item = code == QLatin1String("00000") ? QStringLiteral("管理员[00000]")
                                                            : QStringLiteral("赵六[%1]").arg(code);
        QVERIFY(TypeLogin(login, item, QString()));
        // The rights are copied to CurrentOperator as stored, which is what the gating reads.
        QCOMPARE(CurrentOperator.Rights, rights);
        auto *action = m_main->MainMenu1->findChild<QAction *>(QStringLiteral("N300"));
        QVERIFY(action);
        QCOMPARE(action->isEnabled(), enabled);
        // An entry without a code stays enabled for everybody.
        QVERIFY(m_main->MainMenu1->findChild<QAction *>(QStringLiteral("N900"))->isEnabled());
        // After the login the tile window is found among the open child windows under the name
        // sp_zjm_frm.
        auto *tiles = FindChildWindow<Tsp_zjm_frm>(QStringLiteral("sp_zjm_frm"));
        QVERIFY(tiles);
        auto *tile = tiles->findChild<QWidget *>(QStringLiteral("Label300"));
        QVERIFY(tile);
        QCOMPARE(tile->isEnabled(), enabled);
        // An empty factory clears the registration, so N300 does not stay enabled for later rows.
        RegisterMenuWindow(QStringLiteral("N300"), {});
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
