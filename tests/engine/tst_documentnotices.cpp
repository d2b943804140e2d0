/*
 * Tests the DocumentNotices singleton. Each announced change must be emitted once on its own
 * signal and once on the general `changed` signal, carrying a DocumentNotice. ChangeOf must map
 * each approval action to its change. Inside a Db::TransactionGuard, an announcement is held until
 * the commit and is lost if the guard ends without one. In the data-driven test, each row pairs a
 * change with the old-style signature string of the signal a spy watches.
 */
#include <QSignalSpy>
#include <QtTest>

#include "TestSupport.h"
#include "engine/DocumentNotices.h"
#include "platform/db/Database.h"

// The notifier: each change reaches its own signal and `changed`, and a
// change is told only once it is committed.
class TestDocumentNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachChangeHasItsSignal_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("created");
        using C = DocumentNotice::Change;
        QTest::newRow("new document saved") << int(C::Saved) << QByteArray(SIGNAL(saved(QString,QString,bool))) << true;
        // The two Saved rows differ only in `created`, so the saved signal's third argument is
        // checked as both true and false.
        QTest::newRow("edited document saved") << int(C::Saved) << QByteArray(SIGNAL(saved(QString,QString,bool))) << false;
        QTest::newRow("approved") << int(C::Approved) << QByteArray(SIGNAL(approved(QString,QString))) << false;
        QTest::newRow("unapproved") << int(C::Unapproved) << QByteArray(SIGNAL(unapproved(QString,QString))) << false;
        QTest::newRow("voided") << int(C::Voided) << QByteArray(SIGNAL(voided(QString,QString))) << false;
        QTest::newRow("deleted") << int(C::Deleted) << QByteArray(SIGNAL(deleted(QString,QString))) << false;
    }
    void eachChangeHasItsSignal()
    {
        QFETCH(int, change);
        QFETCH(QByteArray, signal);
        QFETCH(bool, created);
        DocumentNotices &n = DocumentNotices::instance();
        // Built from the row's signature string, this spy follows whichever signal the row names.
        QSignalSpy own(&n, signal.constData());
        QSignalSpy all(&n, &DocumentNotices::changed);
        QSignalSpy saved(&n, &DocumentNotices::saved), approved(&n, &DocumentNotices::approved),
            unapproved(&n, &DocumentNotices::unapproved), voided(&n, &DocumentNotices::voided),
            deleted(&n, &DocumentNotices::deleted);

        DocumentNotices::announce(DocumentNotice::Change(change), QStringLiteral("cgzh"),
                                  QStringLiteral("CJ2405060001"), created);

        QCOMPARE(own.count(), 1);
        QCOMPARE(own.at(0).at(0).toString(), QStringLiteral("cgzh"));
        QCOMPARE(own.at(0).at(1).toString(), QStringLiteral("CJ2405060001"));
        // Only saved has a third argument, so the two-argument signals skip this check.
        if (own.at(0).size() > 2)
            QCOMPARE(own.at(0).at(2).toBool(), created);
        // The five specific spies together must see exactly one emission, which catches a change
        // that also fires a second specific signal.
        QCOMPARE(saved.count() + approved.count() + unapproved.count() + voided.count() + deleted.count(), 1);
        QCOMPARE(all.count(), 1);
        // Only change, number and created are compared; the kind code "cgzh" is checked on the
        // specific signal only.
        const DocumentNotice notice = all.at(0).at(0).value<DocumentNotice>();
        QCOMPARE(int(notice.change), change);
        QCOMPARE(notice.number, QStringLiteral("CJ2405060001"));
        QCOMPARE(notice.created, created);
    }

    void approvalCommandsAreToldAsTheirChange_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("change");
        QTest::newRow("approve") << int(ApprovalAction::Approve) << int(DocumentNotice::Change::Approved);
        QTest::newRow("unapprove") << int(ApprovalAction::Unapprove) << int(DocumentNotice::Change::Unapproved);
        QTest::newRow("void") << int(ApprovalAction::Void) << int(DocumentNotice::Change::Voided);
    }
    void approvalCommandsAreToldAsTheirChange()
    {
        QFETCH(int, action);
        QFETCH(int, change);
        QCOMPARE(int(ChangeOf(ApprovalAction(action))), change);
    }

    // Inside a transaction a notice waits for the commit and is dropped by
    // a rollback.
    void toldOnlyOnceCommitted()
    {
        // The earlier tests announce outside any transaction and see the signals at once; this
        // test needs the database that a transaction runs on.
        TestAppDir app;
        QVERIFY2(app.ok(), qPrintable(app.error()));
        QSignalSpy all(&DocumentNotices::instance(), &DocumentNotices::changed);
        {
            Db::TransactionGuard tx;
            // The guard is destroyed without a commit, so notice A must never arrive.
            DocumentNotices::announce(DocumentNotice::Change::Deleted, QStringLiteral("cgzh"), QStringLiteral("A"));
        }
        QCOMPARE(all.count(), 0);
        {
            Db::TransactionGuard tx;
            DocumentNotices::announce(DocumentNotice::Change::Approved, QStringLiteral("cgzh"), QStringLiteral("B"));
            QCOMPARE(all.count(), 0);
            QVERIFY(tx.commit());
        }
        QCOMPARE(all.count(), 1);
        // The single notice is B, so A was not kept and replayed by the later commit.
        QCOMPARE(all.at(0).at(0).value<DocumentNotice>().number, QStringLiteral("B"));
    }
};

QTEST_GUILESS_MAIN(TestDocumentNotices)
#include "tst_documentnotices.moc"
