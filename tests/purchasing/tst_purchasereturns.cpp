// Purchase returns and purchase exchanges on the real windows: their lists,
// their entry and edit dialogs, the receipt picker that fills them, the
// stock they take out when approved, and the road receipt → return and
// exchange → reports.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"
#include "documents/SourcePicker.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/grid/DBGridEh.h"
#include "KindWindows.h"
#include "reference/sp_ryselect.h"
#include "shell/RegisterWindows.h"

using namespace entry;

namespace {

const QString Saved = QStringLiteral("数据保存成功!");
const QString ApproveOut = QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?");
const QString UnapproveIn = QStringLiteral("反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?");
const QString VoidIn = QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?");

// The receipts the pickers offer: CJ1 of GYS01 (approved, into 一号库),
// CJ3 of GYS03 (approved), CJ2 of GYS01 (not approved).
const QString Receipt = QStringLiteral("CJ2405060001");
const QString OtherSupplierReceipt = QStringLiteral("CJ2405060003");
const QString UnapprovedReceipt = QStringLiteral("CJ2405060002");

QStringList Titles(DBGridEh *grid)
{
    QStringList t;
    for (int c = 0; c < grid->columnCount(); ++c)
        t << grid->column(c).title;
    return t;
}

QStringList Numbers(const DataSet *headers)
{
    QStringList out;
    for (int r = 0; r < headers->recordCount(); ++r)
        out << headers->valueAt(r, QStringLiteral("djbh")).toString();
    return out;
}

QStringList PopupItems(DocumentForm *form)
{
    QStringList items;
    for (QAction *a : form->PopupMenu4->actions())
        items << a->objectName() + QLatin1Char(' ') + a->text();
    return items;
}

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

    void listsOfTheKinds_data();
    void listsOfTheKinds();
    void dialogsOfTheKinds_data();
    void dialogsOfTheKinds();
    void returnAndExchangeOfOneReceipt();
    void otherSupplierRefusedByThePicker_data();
    void otherSupplierRefusedByThePicker();
    void otherSupplierRefusedBySave_data();
    void otherSupplierRefusedBySave();
    void failedApprovalLeavesNothingToStore();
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
    if (QLatin1String(kind) == QLatin1String("cgth"))
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgth"));
    else
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cghh"));
    m_list->show();
    auto *form = qobject_cast<DocumentForm *>(DocumentDialogs::create(QString::fromLatin1(kind), role, m_list.get()));
    if (form) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return nullptr;
    }
    return form;
}

// ------------------------------------------------------------------ lists

void TestPurchaseReturns::listsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dateCaption");
    QTest::addColumn<QStringList>("menuItems");
    QTest::newRow("returns") << "cgth" << "sp_cgthgl_frm" << "采购退货管理" << "退货日期"
                             << QStringList{"采购退货打印", "采购退货设计", "采购退货列表", "采购退货商品信息"};
    QTest::newRow("exchanges") << "cghh" << "sp_cghhgl_frm" << "采购换货管理" << "换货日期"
                               << QStringList{"采购换货打印", "采购换货设计", "采购换货列表", "采购换货商品信息"};
}

// Each list shows its kind with the issuing warehouse and no due date, the
// lines with the receipt they came from; approving takes the quantities out
// of the warehouse (stock may go below zero), unapproving and voiding put
// them back.
void TestPurchaseReturns::listsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, dateCaption);
    QFETCH(QStringList, menuItems);
    const DocumentKind &k = *FindDocumentKind(kind);
    fixture::InsertDocument(k, QStringLiteral("X1"), {fixture::Line{"SP01", 3, 2.5}, fixture::Line{"SP04", 2, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "GYS01"}});
    DocumentForm *dialog = open(qPrintable(kind));
    QVERIFY(dialog);
    dialog->close();
    DocumentListWindow *w = m_list.get();
    QCOMPARE(w->objectName(), form);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Titles(w->DBGridEh1),
             QStringList({"单据编号", dateCaption, "出库仓库", "供应商编号", "供应商名称", "总额", "税率(%)",
                          "结帐方式", "供应商单号", "地址", "电话", "传真", "联系人", "部门", "联系电话", "审核",
                          "审核人", "作废", "作废人", "经办人", "操作员", "操作日期", "审核日期", "作废日期", "备注"}));
    QCOMPARE(Titles(w->DBGridEh2), QStringList({"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价",
                                                "金额", "条形码", "申请单号", "订单单号", "进货单号", "备注"}));
    QCOMPARE(QStringList({w->N1->text(), w->N3->text(), w->N4->text(), w->N6->text()}), menuItems);
    QCOMPARE(w->SpeedButton6->text(), QStringLiteral("审核&W"));

    m_msgs->clear();
    w->SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(7, 10, 3));
    QCOMPARE(fixture::Stock("SP04", "CK01"), fixture::Row(-2, 0, 2)); // no stock row before: below zero
    m_msgs->clear();
    w->SpeedButton7->click();
    QCOMPARE(m_msgs->texts(), QStringList{UnapproveIn});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
    QCOMPARE(fixture::Stock("SP04", "CK01"), fixture::Row(0, 0, 0));
    w->SpeedButton6->click();
    m_msgs->clear();
    w->SpeedButton8->click();
    QCOMPARE(m_msgs->texts(), QStringList{VoidIn});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
    QCOMPARE(fixture::HeaderText(k, "X1", "sfzf"), QStringLiteral("Y"));
}

// ------------------------------------------------------------------ dialogs

void TestPurchaseReturns::dialogsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dateCaption");
    QTest::newRow("new return") << "cgth" << false << "sp_cgthgladd_frm" << "添加采购退货" << "退货日期";
    QTest::newRow("return edit") << "cgth" << true << "sp_cgthglupdate_frm" << "修改采购退货" << "退货日期";
    QTest::newRow("new exchange") << "cghh" << false << "sp_cghhgladd_frm" << "添加采购换货" << "换货日期";
    QTest::newRow("exchange edit") << "cghh" << true << "sp_cghhglupdate_frm" << "修改采购换货" << "换货日期";
}

// The issuing warehouse (always required), the supplier's number, no due
// date; 其它信息&B offers 采购进货, 供应商--商品关联 and 商品库存信息 in this
// order; the lines end with the receipt's number; 导入&R imports into the
// dialog's lines from the kind's template.
void TestPurchaseReturns::dialogsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QString, dateCaption);
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    DocumentForm *f = open(qPrintable(kind), edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(f->objectName(), form);
    QCOMPARE(f->windowTitle(), title);
    QCOMPARE(h->caption(QStringLiteral("DateTimePicker1"))->text(), dateCaption);
    QVERIFY(h->ComboBox120);
    QCOMPARE(h->caption(QStringLiteral("ComboBox120"))->text(), QStringLiteral("出库仓库"));
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("ComboBox120"))),
             DocumentHeaderBlocks::Red());
    QVERIFY(h->Edit77);
    QVERIFY(!h->DateTimePicker3);
    QCOMPARE(PopupItems(f), QStringList({"MenuItem3 采购进货", "MenuItem2 供应商--商品关联", "N1 商品库存信息"}));
    QCOMPARE(f->DBGridEh1->column(f->DBGridEh1->columnCount() - 1).title, QStringLiteral("进货单号"));
    const QString template_ = FindDocumentKind(kind)->importTemplate;
    OnModal importing(QStringLiteral("sp_djdr_") + kind + QStringLiteral("_frm"), [&template_](QWidget *w) {
        auto *d = static_cast<DocumentLineImportDialog *>(w);
        QVERIFY(d->Memo1->toPlainText().contains(QStringLiteral("称为:") + template_));
        QCOMPARE(d->target().lines, static_cast<DocumentForm *>(d->parentWidget())->ClientDataSet1);
        d->close();
    });
    f->SpeedButton34->click();
    QVERIFY(importing.done);
}

// ------------------------------------------------------------------ the road

// Part of an approved receipt goes back to the supplier: the receipt picker
// fills the empty header and the lines, a quantity is lowered, the save
// numbers the return "CT…" and marks the receipt; approving takes the
// quantities out of the receipt's warehouse. The same receipt can still be
// exchanged (its own flag), after which neither picker offers it; both
// reports list what was saved for this month.
void TestPurchaseReturns::returnAndExchangeOfOneReceipt()
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyMMdd"));

    // ---- the return
    DocumentListWindow returns(KindWindows::Kind("cgth"));
    returns.show();
    QString ct;
    OnModal addReturn(QStringLiteral("sp_cgthgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        DocumentHeaderBlocks *h = form->Header;
        QStringList offered;
        QVERIFY(InPicker(form, [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            Pick(p, Receipt, true);
        }));
        QCOMPARE(offered, QStringList({OtherSupplierReceipt, UnapprovedReceipt, Receipt}));
        // The receipt's header into the empty one: its warehouse becomes the
        // issuing warehouse, its contact, tax, settlement and supplier's number.
        QCOMPARE(h->ComboBox120->currentText(), QStringLiteral("一号库"));
        QCOMPARE(h->Edit3->text(), QStringLiteral("GYS01"));
        QCOMPARE(h->Edit4->text(), QStringLiteral("大成供应"));
        QCOMPARE(h->ComboBox51->currentText(), ContactText(QStringLiteral("王五"), m_c.wangWu));
        QCOMPARE(h->Edit91->text(), QStringLiteral("9"));
        QCOMPARE(h->ComboBox92->currentText(), QStringLiteral("现金"));
        QCOMPARE(h->Edit77->text(), QStringLiteral("GY-778"));
        QCOMPARE(LineCodes(form->ClientDataSet1), QStringList({"SP01", "SP02"}));
        QCOMPARE(Cell(form, 0, "zhdh").toString(), Receipt);
        QCOMPARE(Cell(form, 0, "dddh").toString(), QStringLiteral("CD2405020001"));
        QCOMPARE(Cell(form, 0, "sqdh").toString(), QStringLiteral("CS2405010001"));
        QVERIFY(TypeCell(form, 0, "sl", "3")); // three of the ten go back
        QCOMPARE(Cell(form, 0, "je").toDouble(), 7.5);
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        ct = h->Edit6->text();
        form->SpeedButton4->click();
    });
    returns.SpeedButton2->click();
    QVERIFY(addReturn.done);
    QCOMPARE(ct, QStringLiteral("CT") + today + QStringLiteral("0001"));
    QCOMPARE(returns.ADOQuery1->text("djbh"), ct);
    QCOMPARE(Flag("sfone"), QStringLiteral("Y"));
    QCOMPARE(Flag("sftwo"), QStringLiteral("N"));
    QCOMPARE(Stored("cgth", ct, "ckbh"), QStringLiteral("CK01"));
    QCOMPARE(Stored("cgth", ct, "ze").toDouble(), 19.5);
    QCOMPARE(fixture::Value("select group_concat(spbh || ':' || sl || ':' || zhdh, ' ') from "
                            "(select * from sp_cgthjlb where djbh=? order by id)",
                            {ct})
                 .toString(),
             QStringLiteral("SP01:3.0:%1 SP02:4.0:%1").arg(Receipt));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0)); // saving moves no stock
    m_msgs->clear();
    returns.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
    QCOMPARE(Stored("cgth", ct, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(7, 10, 3));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(-4, 0, 4));

    // ---- the exchange of the same receipt
    DocumentListWindow exchanges(KindWindows::Kind("cghh"));
    exchanges.show();
    QString ch;
    OnModal addExchange(QStringLiteral("sp_cghhgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        QStringList offered;
        QVERIFY(InPicker(form, [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            Pick(p, Receipt, false, QStringLiteral("SP02"));
        }));
        QVERIFY(offered.contains(Receipt));
        QCOMPARE(LineCodes(form->ClientDataSet1), QStringList{"SP02"});
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        ch = form->Header->Edit6->text();
        // Taken into a return and into an exchange, the receipt is offered
        // to neither any more.
        form->SpeedButton1->click();
        QVERIFY(InPicker(form, [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            p->close();
        }));
        QVERIFY(!offered.contains(Receipt));
        form->SpeedButton4->click();
    });
    exchanges.SpeedButton2->click();
    QVERIFY(addExchange.done);
    QCOMPARE(ch, QStringLiteral("CH") + today + QStringLiteral("0001"));
    QCOMPARE(Flag("sftwo"), QStringLiteral("Y"));
    m_msgs->clear();
    exchanges.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(-8, 0, 8)); // no incoming side
    OnModal againReturn(QStringLiteral("sp_cgthgladd_frm"), [&](QWidget *w) {
        QStringList offered;
        QVERIFY(InPicker(static_cast<DocumentForm *>(w), [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            p->close();
        }));
        QVERIFY(!offered.contains(Receipt));
        static_cast<DocumentForm *>(w)->SpeedButton4->click();
    });
    returns.SpeedButton2->click();
    QVERIFY(againReturn.done);

    // ---- the reports of this month
    ReportWindow detail(KindWindows::DetailReport("cgth"));
    detail.show();
    CriteriaDialog detailCriteria(&detail);
    detailCriteria.show();
    detailCriteria.SpeedButton1Click();
    QStringList rows;
    for (int r = 0; r < detail.ADOQuery1->recordCount(); ++r)
        rows << detail.ADOQuery1->valueAt(r, "djbh").toString() + ':' + detail.ADOQuery1->valueAt(r, "spbh").toString()
                    + ':' + detail.ADOQuery1->valueAt(r, "zhdh").toString();
    QCOMPARE(rows, QStringList({ct + ":SP01:" + Receipt, ct + ":SP02:" + Receipt}));
    QCOMPARE(detail.DBGridEh1->footerText(1, detail.DBGridEh1->columnIndex("sl")), QStringLiteral("7"));

    ReportWindow summary(KindWindows::SummaryReport("cghh"));
    summary.show();
    CriteriaDialog summaryCriteria(&summary);
    summaryCriteria.show();
    summaryCriteria.SpeedButton1Click();
    QCOMPARE(summary.ADOQuery1->recordCount(), 1);
    QCOMPARE(summary.ADOQuery1->valueAt(0, "spbh").toString(), QStringLiteral("SP02"));
    QCOMPARE(summary.ADOQuery1->valueAt(0, "sumsl").toDouble(), 4.0);
    QCOMPARE(summary.ADOQuery1->valueAt(0, "avgwqsdj").toDouble(), 3.0);
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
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

// ------------------------------------------------------------------ approval and edit faults

// An approval that fails on a line rolls back and leaves the list's row as
// stored: nothing the command began to write stays in the list, so moving
// on and back and reading the list again finds the document unapproved.
void TestPurchaseReturns::failedApprovalLeavesNothingToStore()
{
    const DocumentKind &k = fixture::Kind("cgth");
    fixture::InsertDocument(k, "CT1", {fixture::Line{"SP01", 2, 2.5}}, {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    fixture::InsertDocument(k, "CT2", {fixture::Line{"SP02", 1, 3}}, {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    fixture::Exec(QStringLiteral("create trigger fail before update on sp_spkcb begin select raise(abort, 'disk'); end"));
    DocumentListWindow list(KindWindows::Kind("cgth"));
    list.show();
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "CT1"));
    m_msgs->clear();
    list.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList({ApproveOut, QStringLiteral("保存商品编号SP01时出现错误!")}));
    QCOMPARE(list.ADOQuery1->text("sfsh"), QStringLiteral("N"));
    QCOMPARE(list.ADOQuery1->text("shrxm"), QString());
    QVERIFY(!list.ADOQuery1->hasChanges());
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "CT2"));
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "CT1"));
    list.refresh();
    QCOMPARE(fixture::HeaderText(k, "CT1", "sfsh"), QStringLiteral("N"));
    QCOMPARE(fixture::HeaderText(k, "CT1", "shrbh"), QString());
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));

    // Once the fault is gone the same command goes through.
    fixture::Exec(QStringLiteral("drop trigger fail"));
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "CT1"));
    list.SpeedButton6->click();
    QCOMPARE(fixture::HeaderText(k, "CT1", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(8, 10, 2));
}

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
