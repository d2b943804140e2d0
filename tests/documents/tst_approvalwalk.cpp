// A document approved, unapproved, approved again and voided in its list,
// once for every kind that moves stock in one warehouse: a row per kind with
// its direction, asked with the kind's questions.
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "DocumentFixtures.h"
#include "EntryFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"

using namespace entry;

class TestApprovalWalk : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void approveUnapproveVoid_data();
    void approveUnapproveVoid();
};

void TestApprovalWalk::init()
{
    openKindTest();
}

void TestApprovalWalk::cleanup()
{
    closeKindTest();
}

void TestApprovalWalk::approveUnapproveVoid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("stockIn");
    QTest::addColumn<double>("sp02"); // the quantity of the second line
    QTest::newRow("jrd") << "jrd" << true << 2.0;
    QTest::newRow("jrghd") << "jrghd" << false << 2.0;
    QTest::newRow("jcd") << "jcd" << false << 2.0;
    QTest::newRow("jcghd") << "jcghd" << true << 2.0;
    QTest::newRow("hzd") << "hzd" << true << 2.0;
    QTest::newRow("zsd") << "zsd" << false << 2.0;
    QTest::newRow("lyd") << "lyd" << false << 2.13;
    QTest::newRow("lyghd") << "lyghd" << true << 2.13;
}

// Approving moves the stock of the document's warehouse in the kind's
// direction (no stock rows before: approval makes them) and names the
// approver; an approved document is not edited; unapproving moves it back;
// voiding an approved document moves it back too and keeps it approved, after
// which neither approval nor unapproval is possible.
void TestApprovalWalk::approveUnapproveVoid()
{
    QFETCH(QString, kind);
    QFETCH(bool, stockIn);
    QFETCH(double, sp02);
    const DocumentKind &k = *FindDocumentKind(kind);
    const QString djbh = QStringLiteral("D1");
    fixture::InsertDocument(k, djbh, {fixture::Line{"SP01", 4, 1}, fixture::Line{"SP02", sp02, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "GYS01"}});
    DocumentListWindow list(KindWindows::Kind(kind));
    list.show();
    QCOMPARE(list.ADOQuery1->text(QStringLiteral("djbh")), djbh);

    const QString more = stockIn ? QStringLiteral("增加") : QStringLiteral("减少");
    const QString less = stockIn ? QStringLiteral("减少") : QStringLiteral("增加");
    const auto run = [this](QPushButton *button) {
        m_msgs->clear();
        button->click();
        return m_msgs->texts();
    };
    const auto moved = [stockIn](double q) { return stockIn ? fixture::Row(q, q, 0) : fixture::Row(-q, 0, q); };
    QCOMPARE(run(list.SpeedButton6),
             QStringList{"审核过后,商品的库存数量将会相应的" + more + ",单据将不能修改与删除,真的要审核吗?"});
    QCOMPARE(fixture::Stock("SP01", "CK01"), moved(4));
    QCOMPARE(fixture::Stock("SP02", "CK01"), moved(sp02));
    QCOMPARE(fixture::HeaderText(k, djbh, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::HeaderText(k, djbh, "shrxm"), QStringLiteral("管理员"));
    QCOMPARE(run(list.SpeedButton3), QStringList{"审核过的单据不能修改!"});
    QCOMPARE(run(list.SpeedButton7),
             QStringList{"反审过后,商品的库存数量将会相应的" + less + ",单据将可以修改与删除,真的要反审吗?"});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(0, 0, 0));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(0, 0, 0));
    QCOMPARE(fixture::HeaderText(k, djbh, "sfsh"), QStringLiteral("N"));
    QCOMPARE(fixture::HeaderText(k, djbh, "shrxm"), QString());
    QCOMPARE(run(list.SpeedButton6).size(), 1);
    QCOMPARE(run(list.SpeedButton8),
             QStringList{"作废过后,商品的库存数量将会相应的" + less + ",单据将不能反审,真的要作废吗?"});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(0, 0, 0));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(0, 0, 0));
    QCOMPARE(fixture::HeaderText(k, djbh, "sfzf"), QStringLiteral("Y"));
    QCOMPARE(fixture::HeaderText(k, djbh, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(run(list.SpeedButton6), QStringList{"此单据已经审核!"});
    QCOMPARE(run(list.SpeedButton7), QStringList{"此单据已经作废,不能进行反审操作!"});
}

QTEST_MAIN(TestApprovalWalk)
#include "tst_approvalwalk.moc"
