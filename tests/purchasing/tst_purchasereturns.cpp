// What is the purchase returns' and exchanges' own: the receipt picker and
// the save refusing another supplier's receipt, the approval taking the
// stored lines, an edit refused once approved, a return's free quantity and
// the receipt's flag kept after a delete. Their lists, dialogs, approval
// faults and the road receipt → return and exchange → reports are tested
// with the other kinds in tests/documents (tst_returnkinds,
// tst_approvalfaults, tst_returnwalk).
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

namespace {

const QString Saved = QStringLiteral("数据保存成功!");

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

// Inside the receipt picker: stands on `receipt` and takes its current line
// (all = false) or every line; the picker closes after a pick.
void Pick(QWidget *w, const QString &receipt, bool all, const QString &spbh = QString())
{
    auto *p = static_cast<SourceDocumentPicker *>(w);
    QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), receipt));
    if (!spbh.isEmpty())
        QVERIFY(GoTo(p->ClientDataSet1, QStringLiteral("spbh"), spbh));
    p->CheckBox1->setChecked(false);
    (all ? p->SpeedButton2 : p->SpeedButton55)->click();
}

// Opens the receipt picker of a dialog (其它信息&B › 采购进货) and runs `step` in it.
bool InPicker(DocumentForm *form, const std::function<void(QWidget *)> &step)
{
    OnModal picking(QStringLiteral("sp_cgzhglselect_frm"), step);
    form->MenuItem3Click();
    return picking.done;
}

} // namespace

class TestPurchaseReturns : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void otherSupplierRefusedByThePicker_data();
    void otherSupplierRefusedByThePicker();
    void otherSupplierRefusedBySave_data();
    void otherSupplierRefusedBySave();
    void approvalTakesTheStoredLines();
    void editRefusedOnceApproved();
    void quantityFreeAndFlagKept();

private:
    // The kind's list (shown) and its new-document or edit dialog (shown).
    DocumentForm *open(const char *kind, DocumentDialogRole role = DocumentDialogRole::Add);

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    Contacts m_c;
};

void TestPurchaseReturns::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    m_c = Seed();
    RegisterAllDocumentKinds();

    using fixture::Line;
    const DocumentKind &cgzh = fixture::Kind("cgzh");
    const QVariantMap received = {{"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}, {"ckbh", "CK01"}, {"ckmc", "一号库"},
                                  {"lxr_xm", "王五"},   {"lxr_bh", QString::number(m_c.wangWu)},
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
    m_msgs.reset();
    m_app.reset();
}

DocumentForm *TestPurchaseReturns::open(const char *kind, DocumentDialogRole role)
{
    return OpenKindDialog(QString::fromLatin1(kind), role, m_list);
}

// ------------------------------------------------------------------ another supplier's receipt

void TestPurchaseReturns::otherSupplierRefusedByThePicker_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("message");
    const QString returnRefusal = QStringLiteral("此单据的供应商与采购退货单的供应商不一致,不能选中!");
    const QString exchangeRefusal = QStringLiteral("此单据的供应商与采购换货单的供应商不一致,不能选中!");
    QTest::newRow("new return, one line") << "cgth" << false << "GYS03" << false << returnRefusal;
    QTest::newRow("new return, every line") << "cgth" << false << "GYS03" << true << returnRefusal;
    QTest::newRow("exchange edit, every line") << "cghh" << true << "GYS03" << true << exchangeRefusal;
    QTest::newRow("same supplier in other letters") << "cgth" << false << "gys01" << true << QString();
}

// While the header names a supplier, a receipt of another supplier is
// refused: nothing is appended and the header stays; the supplier's own
// receipts are taken (letter case ignored).
void TestPurchaseReturns::otherSupplierRefusedByThePicker()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, supplier);
    QFETCH(bool, all);
    QFETCH(QString, message);
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {}, {{"ckbh", "CK02"}, {"ckmc", "二号库"}});
    DocumentForm *f = open(qPrintable(kind), edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    h->Edit3->setText(supplier);
    h->Edit3Exit();
    h->ComboBox120->setEditText(QStringLiteral("二号库"));
    bool stillOpen = false;
    m_msgs->clear();
    QVERIFY(InPicker(f, [&](QWidget *p) {
        Pick(p, Receipt, all, QStringLiteral("SP02"));
        stillOpen = p->isVisible();
        p->close();
    }));
    QCOMPARE(h->Edit3->text(), supplier);
    QCOMPARE(h->ComboBox120->currentText(), QStringLiteral("二号库"));
    if (!message.isEmpty()) {
        QCOMPARE(m_msgs->texts(), QStringList{message});
        QVERIFY(stillOpen);
        QCOMPARE(f->ClientDataSet1->recordCount(), 0);
        return;
    }
    QCOMPARE(m_msgs->texts(), QStringList());
    QCOMPARE(LineCodes(f->ClientDataSet1), QStringList({"SP01", "SP02"}));
}

void TestPurchaseReturns::otherSupplierRefusedBySave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::newRow("new return") << "cgth" << false;
    QTest::newRow("exchange edit") << "cghh" << true;
}

// Lines taken from a receipt keep naming it when the supplier is changed
// afterwards; the save refuses them, stores nothing and marks nothing.
void TestPurchaseReturns::otherSupplierRefusedBySave()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    const DocumentKind &k = *FindDocumentKind(kind);
    fixture::InsertDocument(k, QStringLiteral("X1"), {fixture::Line{"SP04", 1, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "GYS01"}, {"czyxm", "录单员"}});
    DocumentForm *f = open(qPrintable(kind), edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    if (!edit)
        h->Edit3->clear();
    QVERIFY(InPicker(f, [](QWidget *p) { Pick(p, Receipt, true); }));
    QCOMPARE(h->Edit3->text(), QStringLiteral("GYS01"));
    h->Edit3->setText(QStringLiteral("GYS03"));
    h->Edit3Exit();
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("进货单号%1的供应商与本单据的供应商不一致!").arg(Receipt)});
    QVERIFY(!f->isSaved());
    const char *flag = kind == QLatin1String("cgth") ? "sfone" : "sftwo";
    QCOMPARE(Flag(flag), QStringLiteral("N"));
    QCOMPARE(Count(QStringLiteral("select count(*) from %1").arg(k.headerTable())), 1);
    QCOMPARE(Count(QStringLiteral("select count(*) from %1").arg(k.lineTable())), 1);
    QCOMPARE(fixture::HeaderText(k, "X1", "wldwbh"), QStringLiteral("GYS01"));
    QCOMPARE(fixture::HeaderText(k, "X1", "czyxm"), QStringLiteral("录单员"));

    // Back to the receipt's supplier, the same lines are saved.
    h->Edit3->setText(QStringLiteral("GYS01"));
    h->Edit3Exit();
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(Flag(flag), QStringLiteral("Y"));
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
    QVERIFY(InPicker(f, [](QWidget *p) { Pick(p, Receipt, false, QStringLiteral("SP01")); }));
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
