// The save-file dialog helper: the program's filter text turned into Qt
// filters, the test responder, no hanging dialog without a screen, and the
// list of files with its columns whole.
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "platform/dialogs/FileDialogs.h"

class TestFileDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // Each "description|patterns" pair becomes one Qt filter written as "description
        // (patterns)".
        QTest::newRow("one") << "文本文件(*.txt)|*.txt" << QStringList{"文本文件 (*.txt)"};
        // Semicolons between patterns become spaces: "*.htm;*.html" turns into "*.htm *.html".
        QTest::newRow("several patterns") << "网页(*.htm;*.html)|*.htm;*.html"
                                          << QStringList{"网页 (*.htm *.html)"};
        // Several pairs give one Qt filter each, in the same order.
        QTest::newRow("no pattern in description") << "All|*.*|Sheets|*.xlsx;*.xls"
                                                   << QStringList{"All (*.*)", "Sheets (*.xlsx *.xls)"};
        // A description with no pattern after it yields no filter, so "A|*.a|B" gives only "A
        // (*.a)".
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
        // The responder answers in place of a real dialog. It returns filter index 3 for a request
        // of 2, so the checks can tell the answer was passed back and not the request echoed.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            seen = r;
            return FileDlg::SaveResult{true, QStringLiteral("/tmp/x"), 3};
        });
        const auto result = FileDlg::GetSaveFileName(QStringLiteral("导出"), QStringLiteral("a"),
                                                     QStringLiteral("A|*.a"), 2);
        // Cleared before any check can return early, so later tests such as
        // noScreenCountsAsCancelled run with no responder.
        FileDlg::SetSaveResponder(nullptr);
        QCOMPARE(seen.title, QStringLiteral("导出"));
        QCOMPARE(seen.fileName, QStringLiteral("a"));
        QCOMPARE(seen.filter, QStringLiteral("A|*.a"));
        QCOMPARE(seen.filterIndex, 2);
        QVERIFY(result.accepted);
        QCOMPARE(result.fileName, QStringLiteral("/tmp/x"));
        QCOMPARE(result.filterIndex, 3);
    }

    // The list of files shows its columns whole within the list, the date of
    // a backup among them, in the dialog that saves and in the one that
    // opens.
    void columnsShownWhole_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }
    void columnsShownWhole()
    {
        QFETCH(bool, save);
        QTemporaryDir dir;
        // One file is written and the write checked, so the list has a real entry with a size and
        // date to show.
        QFile file(dir.filePath(QStringLiteral("sp_data20261213.BAK")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();
        // Filter index 1 picks the first pair, "*.BAK", so the backup file is listed; save picks
        // the dialog that saves or the one that opens.
        const std::unique_ptr<QFileDialog> dialog =
            FileDlg::NewFileDialog(QStringLiteral("备份数据库"), QStringLiteral("*.BAK|*.BAK|所有文件|*.*"), 1, save);
        dialog->setDirectory(dir.path());
        dialog->show();
        // A null view fails the check, so the dialog must be the widget-based one with a detail
        // list.
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(view && view->isVisible());
        // The directory model fills in the background, so the row count is polled until the one
        // file appears.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
        QHeaderView *header = view->header();
        for (int column = 0; column < header->count(); ++column) {
            const QModelIndex index = view->model()->index(0, column, view->rootIndex());
            const QString what = QStringLiteral("column %1 (%2)").arg(column).arg(index.data().toString());
            // Polled because widths can settle after layout; each column must be at least as wide
            // as its first-row text needs, so nothing is elided.
            QTRY_VERIFY2(header->sectionSize(column) >= view->sizeHintForIndex(index).width(), qPrintable(what));
            // Each section must also lie wholly within the viewport, so no column sits scrolled
            // out of sight.
            QVERIFY2(header->sectionViewportPosition(column) >= 0
                         && header->sectionViewportPosition(column) + header->sectionSize(column)
                                <= view->viewport()->width(),
                     qPrintable(what));
        }
    }

    void noScreenCountsAsCancelled()
    {
        // With no responder set, the call must come back not accepted instead of waiting on a
        // dialog that cannot be shown.
        const auto result = FileDlg::GetSaveFileName(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("A|*.a"));
        QVERIFY(!result.accepted);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
