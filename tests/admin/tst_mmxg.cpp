/*
 * Tests three password dialogs: an operator changing their own password, setting another
 * operator's password, and entering the first password for a new operator in the picker. Each test
 * starts from a fresh application directory holding operator 001 (张三) with password "old". The
 * rows fix the order of the checks and a 20-byte length limit where each non-ASCII character
 * counts as two bytes. After each attempt the stored value in sp_czyb is checked against the typed
 * text with PasswordMatches, or must be unchanged on failure.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "../shell/ShellTestHelpers.h"
#include "TestSupport.h"
#include "common/Password.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "admin/sp_mmsrjm.h"
#include "admin/sp_mmxg.h"
#include "admin/sp_ryselect02.h"

namespace {
// Reads the stored password value for one operator code; empty when the code is not in the table.
QString Stored(const QString &code)
{
    return Db::Scalar(QStringLiteral("select czymm from sp_czyb where czybh=?"), {code}).toString();
}
// The success message; rows expecting it also expect the click handler to return true.
const QString Ok = QStringLiteral("修改密码成功!");
} // namespace

// The three password dialogs: their checks in order, the 20-byte limit
// (a character outside ASCII counts two), and what they store.
class TestPasswords : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        QVERIFY(AddOperator(QStringLiteral("001"), QStringLiteral("张三"), QStringLiteral("old")));
    }

    void cleanup()
    {
        CurrentOperator = Tsp_user{};
        m_app.reset();
    }

    void ownPassword_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("oldTyped");
        QTest::addColumn<QString>("newTyped");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        const QString a20(20, QLatin1Char('a'));
        const QString a21(21, QLatin1Char('a'));
        // 10 of these characters count 10 × 2 = 20 bytes, exactly the limit; 11 count 22 and are
        // too long.
        const QString c10(10, QChar(0x5BC6));
        const QString c11(11, QChar(0x5BC6));
        // The administrator's old password is typed empty, so these rows rely on it being stored
        // empty.
        QTest::newRow("administrator with empty password") << "00000" << "" << "abc" << "abc" << Ok;
        // "OLD" against "old" is refused, so the old password check is case-sensitive.
        QTest::newRow("wrong old password") << "001" << "OLD" << "new" << "new" << "输入的旧密码不正确!";
        // A wrong old password is reported before the too-long new one, so the old password is
        // checked first.
        QTest::newRow("old checked before length") << "001" << "x" << a21 << a21 << "输入的旧密码不正确!";
        QTest::newRow("confirmation differs") << "001" << "old" << "new" << "neW" << "新密码与确认新密码不相同!";
        QTest::newRow("21 single-byte characters") << "001" << "old" << a21 << a21 << "新密码太长!";
        QTest::newRow("11 Chinese characters") << "001" << "old" << c11 << c11 << "新密码太长!";
        QTest::newRow("20 single-byte characters") << "001" << "old" << a20 << a20 << Ok;
        QTest::newRow("10 Chinese characters") << "001" << "old" << c10 << c10 << Ok;
        QTest::newRow("same as the old one") << "001" << "old" << "old" << "old" << "新密码与旧密码不能相同!";
        QTest::newRow("back to no password") << "001" << "old" << "" << "" << Ok;
    }
    void ownPassword()
    {
        QFETCH(QString, code);
        QFETCH(QString, oldTyped);
        QFETCH(QString, newTyped);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        CurrentOperator = Tsp_user{code, code == QLatin1String("001") ? QStringLiteral("张三") : QStringLiteral("管理员"),
                                   QString()};
        const QString before = Stored(code);
        Tsp_mmxg_frm dialog;
        // FormShow fills the read-only code and name boxes from CurrentOperator.
        dialog.FormShow();
        QCOMPARE(dialog.Edit4->text(), code);
        QCOMPARE(dialog.Edit5->text(), CurrentOperator.OperatorName);
        QVERIFY(dialog.Edit1->echoMode() == QLineEdit::Password);
        // Edit1 takes the old password, Edit3 the new one and Edit2 the confirmation.
        dialog.Edit1->setText(oldTyped);
        dialog.Edit3->setText(newTyped);
        dialog.Edit2->setText(confirm);
        MessageRecorder rec;
        QCOMPARE(dialog.SpeedButton1Click(), message == Ok);
        // Each attempt shows exactly one message, on success too.
        QCOMPARE(rec.texts(), QStringList{message});
        if (message == Ok) {
            QVERIFY(PasswordMatches(Stored(code), newTyped));
            // For a non-empty password the stored value must differ from the typed text, so it is
            // stored as a hash.
            QVERIFY(newTyped.isEmpty() || Stored(code) != newTyped); // a hash, not the text
        } else {
            QCOMPARE(Stored(code), before);
        }
    }

    void otherOperatorsPassword_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("newTyped");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        // Without an old password to check, this dialog accepts a new password equal to the
        // current one.
        QTest::newRow("same as the old one") << "001" << "old" << "old" << Ok;
        QTest::newRow("administrator") << "00000" << "admin" << "admin" << Ok;
        QTest::newRow("confirmation differs") << "001" << "new" << "new2" << "新密码与确认新密码不相同!";
        QTest::newRow("too long") << "001" << QString(11, QChar(0x5BC6)) << QString(11, QChar(0x5BC6))
                                  << "新密码太长!";
        // Two characters at two bytes each plus 16 digits make exactly 20 bytes, which is
        // accepted.
        QTest::newRow("mixed, 20 bytes") << "001" << (QString(2, QChar(0x5BC6)) + QString(16, QLatin1Char('1')))
                                         << (QString(2, QChar(0x5BC6)) + QString(16, QLatin1Char('1'))) << Ok;
    }
    void otherOperatorsPassword()
    {
        QFETCH(QString, code);
        QFETCH(QString, newTyped);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        const QString before = Stored(code);
        Tsp_mmxg03_frm dialog;
        dialog.Edit4->setText(code);
        dialog.Edit3->setText(newTyped);
        dialog.Edit2->setText(confirm);
        MessageRecorder rec;
        QCOMPARE(dialog.SpeedButton1Click(), message == Ok);
        QCOMPARE(rec.texts(), QStringList{message});
        if (message == Ok)
            QVERIFY(PasswordMatches(Stored(code), newTyped));
        else
            QCOMPARE(Stored(code), before);
    }

    void operatorGoneClosesSilently()
    {
        // Code 777 has no row in sp_czyb; the dialog then refuses without a message and hides
        // itself.
        CurrentOperator = Tsp_user{QStringLiteral("777"), QStringLiteral("无"), QString()};
        Tsp_mmxg_frm dialog;
        dialog.show();
        MessageRecorder rec;
        QVERIFY(!dialog.SpeedButton1Click());
        QCOMPARE(rec.count(), 0);
        QVERIFY(!dialog.isVisible());
    }

    // The first password of a new operator: PickState tells the picker
    // whether a password was confirmed (2) or the dialog was left (1).
    void firstPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("cancelAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("pickState");
        QTest::newRow("confirmed") << "pw" << "pw" << false << "" << 2;
        // This dialog applies no 20-byte limit: 30 characters are accepted.
        QTest::newRow("longer than 20 bytes") << QString(30, QLatin1Char('x')) << QString(30, QLatin1Char('x'))
                                              << false << "" << 2;
        QTest::newRow("empty") << "" << "" << false << "" << 2;
        // A mismatch shows a message and keeps the dialog open; leaving through SpeedButton2 then
        // sets PickState to 1.
        QTest::newRow("differ, then leave") << "pw" << "px" << true << "两次输入的密码不符合!" << 1;
    }
    void firstPassword()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(bool, cancelAfter);
        QFETCH(QString, message);
        QFETCH(int, pickState);
        Tsp_ryselect02_frm picker(nullptr);
        // Stale values prove that showing the dialog resets PickState to 0 and that a confirm
        // overwrites EncodedPassword.
        picker.PickState = 7;
        picker.EncodedPassword = QStringLiteral("stale");
        Tsp_mmsrjm_frm dialog(&picker);
        dialog.show();
        QCOMPARE(picker.PickState, 0);
        dialog.Edit1->setText(password);
        dialog.Edit2->setText(confirm);
        MessageRecorder rec;
        dialog.SpeedButton1->click();
        QCOMPARE(rec.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (cancelAfter) {
            QVERIFY(dialog.isVisible());
            dialog.SpeedButton2->click();
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(picker.PickState, pickState);
        if (pickState == 2) {
            QVERIFY(PasswordMatches(picker.EncodedPassword, password));
            // An empty password leaves EncodedPassword empty; any other password gives a non-empty
            // encoded value.
            QCOMPARE(picker.EncodedPassword.isEmpty(), password.isEmpty());
        }
    }
};

QTEST_MAIN(TestPasswords)
#include "tst_mmxg.moc"
