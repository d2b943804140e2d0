/*
 * Checks HashPassword and PasswordMatches: an empty password stays an empty string, any other
 * becomes a salted argon2id string that differs per call and does not hold the text, and a typed
 * password matches only its own hash or, for an empty stored value, the empty text.
 */
#include <QtTest>

#include "common/Password.h"

class TestPassword : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyPasswordIsStoredEmpty()
    {
        QCOMPARE(HashPassword(QString()), QString());
    }

    void hashIsSaltedArgon2id()
    {
        const QString a = HashPassword(QStringLiteral("密码123"));
        const QString b = HashPassword(QStringLiteral("密码123"));
        QVERIFY(a.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(a != b); // a fresh salt every time
        QVERIFY(!a.contains(QStringLiteral("密码123")));
    }

    void matching_data()
    {
        QTest::addColumn<QString>("stored"); // "#x": the hash of x
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty, empty") << "" << "" << true;
        QTest::newRow("empty, typed") << "" << "a" << false;
        QTest::newRow("empty, blank") << "" << " " << false;
        QTest::newRow("hash, right") << "#abc" << "abc" << true;
        QTest::newRow("hash, Chinese") << "#张三的密码" << "张三的密码" << true;
        QTest::newRow("hash, wrong case") << "#abc" << "ABC" << false;
        QTest::newRow("hash, empty") << "#abc" << "" << false;
        QTest::newRow("plain text is no hash") << "abc" << "abc" << false;
    }
    void matching()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // Salting makes every hash different, so no fixed expected string fits the table; rows
        // marked "#" are hashed here at run time.
        if (stored.startsWith(QLatin1Char('#')))
            stored = HashPassword(stored.mid(1));
        QCOMPARE(PasswordMatches(stored, typed), matches);
    }
};

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
