// The save-file dialog helper: the program's filter text turned into Qt
// filters, the test responder, and no hanging dialog without a screen.
#include <QtTest>

#include "platform/dialogs/FileDialogs.h"

class TestFileDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one") << "文本文件(*.txt)|*.txt" << QStringList{"文本文件 (*.txt)"};
        QTest::newRow("several patterns") << "网页(*.htm;*.html)|*.htm;*.html"
                                          << QStringList{"网页 (*.htm *.html)"};
        QTest::newRow("no pattern in description") << "All|*.*|Sheets|*.xlsx;*.xls"
                                                   << QStringList{"All (*.*)", "Sheets (*.xlsx *.xls)"};
        QTest::newRow("dangling description") << "A|*.a|B" << QStringList{"A (*.a)"};
    }
    void qtFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(FileDlg::QtNameFilters(filter), expected);
    }

    void responderAnswers()
    {
        FileDlg::SaveRequest seen;
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            seen = r;
            return FileDlg::SaveResult{true, QStringLiteral("/tmp/x"), 3};
        });
        const auto result = FileDlg::GetSaveFileName(QStringLiteral("导出"), QStringLiteral("a"),
                                                     QStringLiteral("A|*.a"), 2);
        FileDlg::SetSaveResponder(nullptr);
        QCOMPARE(seen.title, QStringLiteral("导出"));
        QCOMPARE(seen.fileName, QStringLiteral("a"));
        QCOMPARE(seen.filter, QStringLiteral("A|*.a"));
        QCOMPARE(seen.filterIndex, 2);
        QVERIFY(result.accepted);
        QCOMPARE(result.fileName, QStringLiteral("/tmp/x"));
        QCOMPARE(result.filterIndex, 3);
    }

    void noScreenCountsAsCancelled()
    {
        const auto result = FileDlg::GetSaveFileName(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("A|*.a"));
        QVERIFY(!result.accepted);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
