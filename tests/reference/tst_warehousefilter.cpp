// The warehouse box's text as a condition: run against a small table, the
// condition must pick exactly the rows the text asks for.
#include <QtTest>

#include "TestSupport.h"
#include "platform/db/Database.h"
#include "reference/WarehouseFilter.h"

class TestWarehouseFilter : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;

    // The names the condition selects, in name order ("-" for NULL).
    QStringList select(const SqlCondition &c)
    {
        // The condition's clause is appended as written and its params are bound by position, so
        // this query runs exactly what a caller of WarehouseCondition would run.
        QString sql = QStringLiteral("select ckmc from t_docs");
        // An empty condition adds no where clause, so every row comes back, the NULL one included,
        // as the "empty" row expects.
        if (!c.isEmpty())
            sql += QStringLiteral(" where ") + c.clause;
        // NULL sorts before every text in SQLite and the column's NOCASE collation orders the
        // rest, giving "-", "", "A", "A\B", "B", "C": "A" is a prefix of "A\B", and "A\B" sorts
        // before "B" because "A" is less than "B".
        sql += QStringLiteral(" order by ckmc");
        bool ok = false;
        QString error;
        QSqlQuery q = Db::Exec(sql, c.params, &ok, &error);
        // A failed statement comes back as a one-element list naming the error, so it can never
        // match an expected empty result such as the quote rows.
        if (!ok)
            return {QStringLiteral("SQL failed: ") + error};
        QStringList names;
        while (q.next())
            names << (q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString());
        return names;
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // The case-insensitive match that "one name, other case" checks comes from the column's
        // NOCASE collation, not from the condition text.
        QCOMPARE(Db::Change(QStringLiteral("create table t_docs (ckmc TEXT COLLATE NOCASE)")), 0);
        for (const char *name : {"A", "B", "C", "A\\B", ""})
            QCOMPARE(Db::Change(QStringLiteral("insert into t_docs values (?)"), {QString::fromUtf8(name)}), 1);
        // Six rows in all: five names, among them one holding a backslash and one empty, plus one
        // NULL.
        QCOMPARE(Db::Change(QStringLiteral("insert into t_docs values (null)")), 1);
    }
    void cleanup() { m_app.reset(); }

    void selectsTheRightRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        // every row, the one without a name too
        QTest::newRow("empty") << "" << QStringList{"-", "", "A", "A\\B", "B", "C"};
        QTest::newRow("one name") << "A" << QStringList{"A"};
        QTest::newRow("one name, other case") << "b" << QStringList{"B"};
        QTest::newRow("any of") << "/A/B/" << QStringList{"A", "B"};
        QTest::newRow("any of, one") << "/C/" << QStringList{"C"};
        // The NULL row is missing from "all but" because comparing NULL against a name is never
        // true, so only "", "A\B" and "C" pass.
        QTest::newRow("all but") << "\\A\\B\\" << QStringList{"", "A\\B", "C"};
        QTest::newRow("empty names skipped") << "/A//C/" << QStringList{"A", "C"};
        QTest::newRow("separators only: the empty name") << "//" << QStringList{""};
        QTest::newRow("lone separator") << "/" << QStringList{""};
        // A text that starts and ends with "/" is read as a slash list, so the backslash inside
        // stays part of the one name "A\B".
        QTest::newRow("slash wins over backslash") << "/A\\B/" << QStringList{"A\\B"};
        // The whole text between the slashes is one bound name that equals no row, so no rows come
        // back; a quote that reached the SQL text would instead turn the test's select into one
        // that returns rows.
        QTest::newRow("quote in a name") << "/A' or '1'='1/" << QStringList{};
        QTest::newRow("quote in one name") << "x' or ckmc is not null --" << QStringList{};
    }
    void selectsTheRightRows()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        SqlCondition c;
        QString error;
        QVERIFY2(WarehouseCondition(text, QStringLiteral("ckmc"), &c, &error), qPrintable(error));
        // Every name must reach the database as a parameter; a quote in the clause would mean a
        // name was pasted into the SQL text.
        QVERIFY(!c.clause.contains(QLatin1Char('\''))); // names travel as bound values only
        QCOMPARE(select(c), rows);
    }

    void malformedListsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("slash list without its end") << "/A/B";
        QTest::newRow("slash list without its start") << "A/B/";
        QTest::newRow("slash inside a name") << "A/B";
        QTest::newRow("backslash list without its end") << "\\A\\B";
        QTest::newRow("backslash list without its start") << "A\\B\\";
        QTest::newRow("mixed, read as slash list") << "\\A/B\\";
    }
    void malformedListsAreRefused()
    {
        QFETCH(QString, text);
        // The condition starts filled with stale contents to prove that a refusal clears both the
        // clause and the params.
        SqlCondition c{QStringLiteral("stale"), {1}};
        QString error;
        QVERIFY(!WarehouseCondition(text, QStringLiteral("ckmc"), &c, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(c.isEmpty());
        QVERIFY(c.params.isEmpty());

        QString message;
        // The refusal message is built from the caption that is passed in.
        QVERIFY(!BuildWarehouseClause(text, QStringLiteral("a.ckmc"), QStringLiteral("入库仓库"), &c, &message));
        QCOMPARE(message, QStringLiteral("入库仓库不规范!"));
    }

    void columnExpressionIsUsed()
    {
        SqlCondition c;
        QString message;
        QVERIFY(BuildWarehouseClause(QStringLiteral("/A/B/"), QStringLiteral("a.ckmc"), QStringLiteral("出库仓库"), &c,
                                     &message));
        // The column expression is used as given, with one placeholder for each name, the
        // comparisons joined by "or" and wrapped in parentheses.
        QCOMPARE(c.clause, QStringLiteral("(a.ckmc=? or a.ckmc=?)"));
        QCOMPARE(c.params, (QVariantList{QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(message.isEmpty());
    }
};

QTEST_MAIN(TestWarehouseFilter)
#include "tst_warehousefilter.moc"
