// What is the purchase returns' and exchanges' own: the approval taking the
// stored lines, an edit refused once approved, a return's free quantity and
// the receipt's flag kept after a delete. Their lists, dialogs, approval
// faults, the taking of a receipt's lines (another supplier's refused by the
// picker and the save) and the road receipt → return and exchange → reports
// are tested with the other kinds in tests/documents (tst_returnkinds,
// tst_approvalfaults, tst_sourcelines, tst_returnwalk).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"
#include "documents/SourcePicker.h"
#include "partners_goods/sp_wldwselect.h"
#include "KindWindows.h"
#include "reference/sp_ryselect.h"
#include "shell/RegisterWindows.h"

using namespace entry;
using namespace entry::Texts;

namespace {

// The receipts the pickers offer: CJ1 of GYS01 (approved, into 一号库),
// CJ3 of GYS03 (approved), CJ2 of GYS01 (not approved).
const QString Receipt = QStringLiteral("CJ2405060001");
const QString OtherSupplierReceipt = QStringLiteral("CJ2405060003");
const QString UnapprovedReceipt = QStringLiteral("CJ2405060002");

QString Stored(const char *kind, const QString &djbh, const char *column)
{
    return fixture::HeaderText(fixture::Kind(kind), djbh, QString::fromLatin1(column));
}

QString Flag(const char *flag, const QString &receipt = Receipt)
{
    return Stored("cgzh", receipt, flag);
}

} // namespace

class TestPurchaseReturns : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void approvalTakesTheStoredLines();
    void editRefusedOnceApproved();
    void quantityFreeAndFlagKept();

private:
    // The kind's list (shown) and its new-document or edit dialog (shown).
    DocumentForm *open(const QString &kind, DocumentDialogRole role = DocumentDialogRole::Add)
    {
        return OpenKindDialog(kind, role, m_list);
    }

    std::unique_ptr<DocumentListWindow> m_list;
};

void TestPurchaseReturns::init()
{
    openKindTest();

    using fixture::Line;
    const DocumentKind &cgzh = fixture::Kind("cgzh");
    const QVariantMap received = {{"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}, {"ckbh", "CK01"}, {"ckmc", "一号库"},
                                  {"lxr_xm", "王五"},   {"lxr_bh", QString::number(m_contacts.wangWu)},
                                  {"lxr_bm", "进货时部门"}, {"lxr_lxdh", "进货时电话"},
                                  {"hsl", 9},           {"jzfs", "现金"},
                                  {"wldwdh", "GY-778"}, {"sfsh", "Y"}};
    fixture::InsertDocument(cgzh, Receipt, {Line{"SP01", 10, 2.5}, Line{"SP02", 4, 3}}, received);
    fixture::Exec(QStringLiteral("update sp_cgzhjlb set sqdh='CS2405010001', dddh='CD2405020001' where djbh=?"),
                  {Receipt});
    QVariantMap unapproved = received;
    unapproved.insert("sfsh", "N");
    fixture::InsertDocument(cgzh, UnapprovedReceipt, {Line{"SP03", 1, 1}}, unapproved);
    fixture::InsertDocument(cgzh, OtherSupplierReceipt, {Line{"SP03", 6, 1.5}},
                            {{"wldwbh", "GYS03"}, {"wldwmc", "远方供应"}, {"ckbh", "CK02"}, {"ckmc", "二号库"},
                             {"sfsh", "Y"}});
    // What the approved receipts brought in.
    fixture::SetStock("SP01", "CK01", 10, 10);
    fixture::SetStock("SP03", "CK02", 6, 6);
}

void TestPurchaseReturns::cleanup()
{
    m_list.reset();
    closeKindTest();
}

// ------------------------------------------------------------------ approval and edit

// The approval moves the lines stored for the document, whatever the list's
// lines grid holds (empty, or older than the database).
void TestPurchaseReturns::approvalTakesTheStoredLines()
{
    const DocumentKind &k = fixture::Kind("cghh");
    fixture::InsertDocument(k, "CH1", {fixture::Line{"SP01", 2, 2.5}}, {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    DocumentListWindow list(KindWindows::Kind("cghh"));
    list.show();
    QCOMPARE(list.ClientDataSet1->recordCount(), 1);
    fixture::Exec(QStringLiteral("insert into sp_cghhjlb (djbh, spbh, sl, dj, je) values ('CH1', 'SP03', 5, 1, 5)"));
    list.ClientDataSet1->close();
    list.SpeedButton6->click();
    QCOMPARE(fixture::HeaderText(k, "CH1", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(8, 10, 2));
    QCOMPARE(fixture::Stock("SP03", "CK01"), fixture::Row(-5, 0, 5));
    QCOMPARE(fixture::Stock("SP03", "CK02"), fixture::Row(6, 6, 0));
}

// A document approved while its edit dialog was open is not written: the
// save refuses, the stored lines and header stay, the dialog keeps editing.
void TestPurchaseReturns::editRefusedOnceApproved()
{
    const DocumentKind &k = fixture::Kind("cgth");
    fixture::InsertDocument(k, "CT1", {fixture::Line{"SP01", 2, 2.5}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "GYS01"}});
    DocumentForm *f = open("cgth", DocumentDialogRole::Edit);
    QVERIFY(f);
    QVERIFY(TypeCell(f, 0, "sl", "9"));
    AddByCode(f, QStringLiteral("SP02"));
    QVERIFY(TypeCell(f, 1, "sl", "1"));
    fixture::Exec(QStringLiteral("update sp_cgthb set sfsh='Y' where djbh='CT1'"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
    QVERIFY(!f->isSaved());
    QCOMPARE(fixture::Value("select group_concat(spbh || ':' || sl) from sp_cgthjlb").toString(),
             QStringLiteral("SP01:2.0"));
    QCOMPARE(fixture::HeaderText(k, "CT1", "czyxm"), QStringLiteral("录单员"));
}

// A return may take more than the receipt brought in (nothing compares the
// two); deleting the return leaves the receipt marked, so it is not offered
// again.
void TestPurchaseReturns::quantityFreeAndFlagKept()
{
    DocumentForm *f = open("cgth");
    QVERIFY(f);
    QVERIFY(InSourcePicker(f, "cgzh", "MenuItem3", [](QWidget *p) { PickSource(p, Receipt, false, "SP01"); }));
    QVERIFY(TypeCell(f, 0, "sl", "50"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    const QString ct = f->Header->Edit6->text();
    QCOMPARE(fixture::Value("select sl from sp_cgthjlb where djbh=?", {ct}).toDouble(), 50.0);
    f->close();
    QVERIFY(GoTo(m_list->ADOQuery1, "djbh", ct));
    m_msgs->clear();
    m_list->SpeedButton4->click();
    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("真的要删除这条数据吗?")});
    QCOMPARE(Count("select count(*) from sp_cgthb"), 0);
    QCOMPARE(Flag("sfone"), QStringLiteral("Y"));
}

QTEST_MAIN(TestPurchaseReturns)
#include "tst_purchasereturns.moc"
