// Approval faults of the document lists, once for every kind that moves
// stock: a row per kind with its question, the stock before and the stock
// after the approval finally goes through.
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "DocumentFixtures.h"
#include "EntryFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"

Q_DECLARE_METATYPE(fixture::StockRow)

using namespace entry;
using namespace entry::Texts;

class TestApprovalFaults : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedApprovalLeavesNothingToStore_data();
    void failedApprovalLeavesNothingToStore();
};

void TestApprovalFaults::init()
{
    openKindTest();
}

void TestApprovalFaults::cleanup()
{
    closeKindTest();
}

void TestApprovalFaults::failedApprovalLeavesNothingToStore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<fixture::StockRow>("stock"); // SP01 in 一号库 before the approval
    QTest::addColumn<QString>("question");
    QTest::addColumn<fixture::StockRow>("approved"); // SP01 in 一号库 once the 2 of the document moved
    QTest::newRow("cgth") << "cgth" << fixture::Row(10, 10, 0) << ApproveOut << fixture::Row(8, 10, 2);
    QTest::newRow("xsth") << "xsth" << fixture::Row(20, 30, 10) << ApproveIn << fixture::Row(22, 32, 10);
}

// An approval that fails on a line rolls back and leaves the list's row as
// stored: nothing the command began to write stays in the list, so moving
// on and back and reading the list again finds the document unapproved and
// the stock where it was.
void TestApprovalFaults::failedApprovalLeavesNothingToStore()
{
    QFETCH(QString, kind);
    QFETCH(fixture::StockRow, stock);
    QFETCH(QString, question);
    QFETCH(fixture::StockRow, approved);
    fixture::SetStock("SP01", "CK01", stock.kcsl, stock.rksl, stock.cksl);
    const DocumentKind &k = *FindDocumentKind(kind);
    fixture::InsertDocument(k, "D1", {fixture::Line{"SP01", 2, 2.5}}, {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    fixture::InsertDocument(k, "D2", {fixture::Line{"SP02", 1, 3}}, {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    fixture::Exec(QStringLiteral("create trigger fail before update on sp_spkcb begin select raise(abort, 'disk'); end"));
    DocumentListWindow list(KindWindows::Kind(kind));
    list.show();
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "D1"));
    m_msgs->clear();
    list.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList({question, QStringLiteral("保存商品编号SP01时出现错误!")}));
    QCOMPARE(list.ADOQuery1->text("sfsh"), QStringLiteral("N"));
    QCOMPARE(list.ADOQuery1->text("shrxm"), QString());
    QVERIFY(!list.ADOQuery1->hasChanges());
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "D2"));
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "D1"));
    list.refresh();
    QCOMPARE(fixture::HeaderText(k, "D1", "sfsh"), QStringLiteral("N"));
    QCOMPARE(fixture::HeaderText(k, "D1", "shrbh"), QString());
    QCOMPARE(fixture::Stock("SP01", "CK01"), stock);

    // Once the fault is gone the same command goes through.
    fixture::Exec(QStringLiteral("drop trigger fail"));
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "D1"));
    list.SpeedButton6->click();
    QCOMPARE(fixture::HeaderText(k, "D1", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), approved);
}

QTEST_MAIN(TestApprovalFaults)
#include "tst_approvalfaults.moc"
