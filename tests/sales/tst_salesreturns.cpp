// Sales returns and sales exchanges on the real windows: their lists, their
// entry and edit dialogs with the customer's staff, the shipment picker that
// fills them, the stock a return brings back and an exchange takes out, and
// the road shipment → return and exchange → reports.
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
#include "reference/sp_ryselect.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

using namespace entry;

namespace {

const QString Saved = QStringLiteral("数据保存成功!");
const QString ApproveIn = QStringLiteral("审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?");
const QString UnapproveOut = QStringLiteral("反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?");
const QString VoidOut = QStringLiteral("作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?");
const QString ApproveOut = QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?");
const QString UnapproveIn = QStringLiteral("反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?");
const QString VoidIn = QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?");

// The shipments the picker offers: XC1 of KH01 (approved, out of 一号库)
// and XC2 of KH01 (not approved).
const QString Shipment = QStringLiteral("XC2405060001");
const QString UnapprovedShipment = QStringLiteral("XC2405060002");

const QStringList KH01Staff = {"周主任", "吴开发", "郑跟单", "王业务", "销售部"};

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

QString Flag(const char *flag)
{
    return Stored("xsch", Shipment, flag);
}

// The five staff boxes of the customer (主任, 开发员, 跟单员, 业务员, 所属部门).
QStringList StaffShown(QWidget *form)
{
    QStringList names;
    for (const char *box : {"Edit31", "Edit32", "Edit33", "Edit34", "Edit35"}) {
        auto *e = form->findChild<QLineEdit *>(QString::fromLatin1(box));
        names << (e ? e->text() : QStringLiteral("(none)"));
    }
    return names;
}

// The stored lines of a document: "spbh:sl:chdh" in line order.
QString StoredLines(const char *kind, const QString &djbh)
{
    return fixture::Value(QStringLiteral("select group_concat(spbh || ':' || sl || ':' || ifnull(chdh, ''), ' ') "
                                         "from (select * from %1 where djbh=? order by id)")
                              .arg(fixture::Kind(kind).lineTable()),
                          {djbh})
        .toString();
}

// Inside the shipment picker: stands on `shipment` and takes its current
// line (all = false) or every line; the picker closes after a pick.
void Pick(QWidget *w, const QString &shipment, bool all, const QString &spbh = QString())
{
    auto *p = static_cast<SourceDocumentPicker *>(w);
    QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), shipment));
    if (!spbh.isEmpty())
        QVERIFY(GoTo(p->ClientDataSet1, QStringLiteral("spbh"), spbh));
    p->CheckBox1->setChecked(false);
    (all ? p->SpeedButton2 : p->SpeedButton55)->click();
}

// Opens the shipment picker of a dialog (其它信息&B › 销售出货) and runs `step` in it.
bool InPicker(DocumentForm *form, const std::function<void(QWidget *)> &step)
{
    OnModal picking(QStringLiteral("sp_xschglselect_frm"), step);
    form->N1Click();
    return picking.done;
}

} // namespace

class TestSalesReturns : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsOfTheKinds_data();
    void listsOfTheKinds();
    void dialogsOfTheKinds_data();
    void dialogsOfTheKinds();
    void returnAndExchangeOfOneShipment();
    void failedApprovalLeavesNothingToStore();
    void editFailureKeepsEveryChange();

private:
    // The kind's list (shown) and its new-document or edit dialog (shown).
    DocumentForm *open(const char *kind, DocumentDialogRole role = DocumentDialogRole::Add);

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    Contacts m_c;
    qint64 m_zhaoLiu = 0; // KH01's contact
};

void TestSalesReturns::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    m_c = Seed();
    RegisterAllDocumentKinds();
    // KH01 with his sales staff.
    fixture::Exec(QStringLiteral(
        "insert into sp_wldwb (wldwbh, wldwmc, dz, dh, cz, hsl, jzfs, ty, zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, "
        "ywybh, ywyxm, bmbh, bmmc) values "
        "('KH01', '东方商贸', '东方路1号', '021-1', '021-2', 6, '现金', 'N', 'RY11', '周主任', 'RY12', '吴开发', "
        "'RY13', '郑跟单', 'RY14', '王业务', '00000003', '销售部')"));
    m_zhaoLiu = AddContact(QStringLiteral("KH01"), QStringLiteral("赵六"), QStringLiteral("采购部"),
                           QStringLiteral("138006"));

    using fixture::Line;
    const DocumentKind &xsch = fixture::Kind("xsch");
    const QVariantMap shipped = {{"wldwbh", "KH01"},   {"wldwmc", "东方商贸"}, {"ckbh", "CK01"},
                                 {"ckmc", "一号库"},   {"lxr_xm", "赵六"},     {"lxr_bh", QString::number(m_zhaoLiu)},
                                 {"lxr_bm", "采购部"}, {"lxr_lxdh", "138006"}, {"hsl", 6},
                                 {"jzfs", "现金"},     {"wldwdh", "KH-778"},   {"yje", 12},
                                 {"sfsh", "Y"}};
    fixture::InsertDocument(xsch, Shipment, {Line{"SP01", 10, 2.5}, Line{"SP02", 4, 3}}, shipped);
    fixture::Exec(QStringLiteral("update sp_xschjlb set dddh='XD2405020001' where djbh=?"), {Shipment});
    QVariantMap unapproved = shipped;
    unapproved.insert("sfsh", "N");
    fixture::InsertDocument(xsch, UnapprovedShipment, {Line{"SP03", 1, 1}}, unapproved);
    // What came in and what the approved shipment took out.
    fixture::SetStock("SP01", "CK01", 20, 30, 10);
}

void TestSalesReturns::cleanup()
{
    m_list.reset();
    m_msgs.reset();
    m_app.reset();
}

DocumentForm *TestSalesReturns::open(const char *kind, DocumentDialogRole role)
{
    if (QLatin1String(kind) == QLatin1String("xsth"))
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("xsth"));
    else
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("xshh"));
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

void TestSalesReturns::listsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dateCaption");
    QTest::addColumn<QString>("warehouseCaption");
    QTest::addColumn<QStringList>("menuItems");
    QTest::addColumn<QStringList>("questions"); // approve, unapprove, void
    // SP01 in 一号库 after approving (3 of SP01, 2 of SP04), unapproving and
    // approving again then voiding: kcsl/rksl/cksl.
    QTest::addColumn<QList<double>>("approved");
    QTest::addColumn<QList<double>>("newRowApproved");
    QTest::newRow("returns") << "xsth" << "sp_xsthgl_frm" << "销售退货管理" << "退货日期" << "入库仓库"
                             << QStringList{"销售退货打印", "销售退货设计", "销售退货列表", "销售退货商品信息"}
                             << QStringList{ApproveIn, UnapproveOut, VoidOut} << QList<double>{23, 33, 10}
                             << QList<double>{2, 2, 0};
    QTest::newRow("exchanges") << "xshh" << "sp_xshhgl_frm" << "销售换货管理" << "换货日期" << "出库仓库"
                               << QStringList{"销售换货打印", "销售换货设计", "销售换货列表", "销售换货商品信息"}
                               << QStringList{ApproveOut, UnapproveIn, VoidIn} << QList<double>{17, 30, 13}
                               << QList<double>{-2, 0, 2};
}

// Each list shows its kind with its warehouse, the customer's number and
// staff and no due date, the lines with the order and the shipment they
// came from; approving brings a return's quantities into its warehouse and
// takes an exchange's out (a missing stock row is created), unapproving and
// voiding move them back.
void TestSalesReturns::listsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, dateCaption);
    QFETCH(QString, warehouseCaption);
    QFETCH(QStringList, menuItems);
    QFETCH(QStringList, questions);
    QFETCH(QList<double>, approved);
    QFETCH(QList<double>, newRowApproved);
    const DocumentKind &k = *FindDocumentKind(kind);
    fixture::InsertDocument(k, QStringLiteral("X1"), {fixture::Line{"SP01", 3, 2.5}, fixture::Line{"SP04", 2, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "KH01"}});
    DocumentForm *dialog = open(qPrintable(kind));
    QVERIFY(dialog);
    dialog->close();
    DocumentListWindow *w = m_list.get();
    QCOMPARE(w->objectName(), form);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Titles(w->DBGridEh1),
             QStringList({"单据编号", dateCaption, warehouseCaption, "客户编号", "客户名称", "总额", "税率(%)",
                          "结帐方式", "客户单号", "地址", "电话", "传真", "主任", "开发员", "跟单员", "业务员",
                          "所属部门", "联系人", "部门", "联系电话", "审核", "审核人", "作废", "作废人", "经办人",
                          "操作员", "操作日期", "审核日期", "作废日期", "备注"}));
    QCOMPARE(Titles(w->DBGridEh2), QStringList({"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价",
                                                "金额", "条形码", "订单单号", "出货单号", "备注"}));
    QCOMPARE(QStringList({w->N1->text(), w->N3->text(), w->N4->text(), w->N6->text()}), menuItems);
    QCOMPARE(w->SpeedButton6->text(), QStringLiteral("审核&W"));

    m_msgs->clear();
    w->SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{questions[0]});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(approved[0], approved[1], approved[2]));
    QCOMPARE(fixture::Stock("SP04", "CK01"), fixture::Row(newRowApproved[0], newRowApproved[1], newRowApproved[2]));
    m_msgs->clear();
    w->SpeedButton7->click();
    QCOMPARE(m_msgs->texts(), QStringList{questions[1]});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(20, 30, 10));
    QCOMPARE(fixture::Stock("SP04", "CK01"), fixture::Row(0, 0, 0));
    w->SpeedButton6->click();
    m_msgs->clear();
    w->SpeedButton8->click();
    QCOMPARE(m_msgs->texts(), QStringList{questions[2]});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(20, 30, 10));
    QCOMPARE(fixture::HeaderText(k, "X1", "sfzf"), QStringLiteral("Y"));
    QCOMPARE(fixture::HeaderText(k, "X1", "sfsh"), QStringLiteral("Y"));
}

// ------------------------------------------------------------------ dialogs

void TestSalesReturns::dialogsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dateCaption");
    QTest::addColumn<QString>("warehouseCaption");
    QTest::newRow("new return") << "xsth" << false << "sp_xsthgladd_frm" << "添加销售退货" << "退货日期" << "入库仓库";
    QTest::newRow("return edit") << "xsth" << true << "sp_xsthglupdate_frm" << "修改销售退货" << "退货日期"
                                 << "入库仓库";
    QTest::newRow("new exchange") << "xshh" << false << "sp_xshhgladd_frm" << "添加销售换货" << "换货日期"
                                  << "出库仓库";
    QTest::newRow("exchange edit") << "xshh" << true << "sp_xshhglupdate_frm" << "修改销售换货" << "换货日期"
                                   << "出库仓库";
}

// The kind's warehouse (always required), the customer's number, no due
// date, the customer's staff shown once the customer is entered; 其它信息&B
// offers 销售出货, 客户--商品关联 and 商品库存信息 in this order; the lines
// end with the shipment's number; 导入&R imports into the dialog's lines
// from the kind's template.
void TestSalesReturns::dialogsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QString, dateCaption);
    QFETCH(QString, warehouseCaption);
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    DocumentForm *f = open(qPrintable(kind), edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(f->objectName(), form);
    QCOMPARE(f->windowTitle(), title);
    QCOMPARE(h->caption(QStringLiteral("DateTimePicker1"))->text(), dateCaption);
    QVERIFY(h->ComboBox120);
    QCOMPARE(h->caption(QStringLiteral("ComboBox120"))->text(), warehouseCaption);
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("ComboBox120"))),
             DocumentHeaderBlocks::Red());
    QVERIFY(h->Edit77);
    QVERIFY(!h->DateTimePicker3);
    h->Edit3->setText(QStringLiteral("KH01"));
    h->Edit3Exit();
    QCOMPARE(StaffShown(f), KH01Staff);
    QCOMPARE(PopupItems(f), QStringList({"N1 销售出货", "MenuItem2 客户--商品关联", "MenuItem3 商品库存信息"}));
    QCOMPARE(f->DBGridEh1->column(f->DBGridEh1->columnCount() - 1).title, QStringLiteral("出货单号"));
    const QString template_ = FindDocumentKind(kind)->importTemplate;
    QCOMPARE(template_, (kind == QLatin1String("xsth") ? QStringLiteral("销售退货单.xlsx") : QStringLiteral("销售换货单.xlsx")));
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

// Part of an approved shipment comes back: the shipment picker fills the
// empty header (the customer with his staff) and the lines, a quantity is
// lowered, the save numbers the return "XT…" and marks the shipment's
// sfone; approving brings the quantities back into the shipment's
// warehouse. The same shipment can still be exchanged (its sftwo), the
// exchange taking goods out again, after which neither picker offers it.
// Neither touches the shipment's money. Both reports list what was saved,
// for a date range.
void TestSalesReturns::returnAndExchangeOfOneShipment()
{
    const QDate today = QDate::currentDate();
    const QString yyMMdd = today.toString(QStringLiteral("yyMMdd"));

    // ---- the return
    DocumentListWindow returns(KindWindows::Kind("xsth"));
    returns.show();
    QString xt;
    OnModal addReturn(QStringLiteral("sp_xsthgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        DocumentHeaderBlocks *h = form->Header;
        QStringList offered;
        QVERIFY(InPicker(form, [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            Pick(p, Shipment, true);
        }));
        QCOMPARE(offered, QStringList({UnapprovedShipment, Shipment}));
        QCOMPARE(h->ComboBox120->currentText(), QStringLiteral("一号库"));
        QCOMPARE(h->Edit3->text(), QStringLiteral("KH01"));
        QCOMPARE(h->Edit4->text(), QStringLiteral("东方商贸"));
        QCOMPARE(StaffShown(form), KH01Staff);
        QCOMPARE(h->ComboBox51->currentText(), ContactText(QStringLiteral("赵六"), m_zhaoLiu));
        QCOMPARE(h->Edit77->text(), QStringLiteral("KH-778"));
        QCOMPARE(LineCodes(form->ClientDataSet1), QStringList({"SP01", "SP02"}));
        QCOMPARE(Cell(form, 0, "chdh").toString(), Shipment);
        QCOMPARE(Cell(form, 0, "dddh").toString(), QStringLiteral("XD2405020001"));
        QVERIFY(TypeCell(form, 0, "sl", "3")); // three of the ten come back
        QCOMPARE(Cell(form, 0, "je").toDouble(), 7.5);
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        xt = h->Edit6->text();
        form->SpeedButton4->click();
    });
    returns.SpeedButton2->click();
    QVERIFY(addReturn.done);
    QCOMPARE(xt, QStringLiteral("XT") + yyMMdd + QStringLiteral("0001"));
    QCOMPARE(returns.ADOQuery1->text("djbh"), xt);
    QCOMPARE(Flag("sfone"), QStringLiteral("Y"));
    QCOMPARE(Flag("sftwo"), QStringLiteral("N"));
    QCOMPARE(Stored("xsth", xt, "ckbh"), QStringLiteral("CK01"));
    QCOMPARE(Stored("xsth", xt, "ze").toDouble(), 19.5);
    QCOMPARE(Stored("xsth", xt, "zrxm"), QStringLiteral("周主任"));
    QCOMPARE(Stored("xsth", xt, "bmbh"), QStringLiteral("00000003"));
    QCOMPARE(StoredLines("xsth", xt), QStringLiteral("SP01:3.0:%1 SP02:4.0:%1").arg(Shipment));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(20, 30, 10)); // saving moves no stock
    m_msgs->clear();
    returns.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveIn});
    QCOMPARE(Stored("xsth", xt, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(23, 33, 10));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(4, 4, 0));

    // ---- the exchange of the same shipment
    DocumentListWindow exchanges(KindWindows::Kind("xshh"));
    exchanges.show();
    QString xh;
    OnModal addExchange(QStringLiteral("sp_xshhgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        QStringList offered;
        QVERIFY(InPicker(form, [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            Pick(p, Shipment, false, QStringLiteral("SP02"));
        }));
        QVERIFY(offered.contains(Shipment));
        QCOMPARE(LineCodes(form->ClientDataSet1), QStringList{"SP02"});
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        xh = form->Header->Edit6->text();
        // Taken into a return and into an exchange, the shipment is offered
        // to neither any more.
        form->SpeedButton1->click();
        QVERIFY(InPicker(form, [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            p->close();
        }));
        QVERIFY(!offered.contains(Shipment));
        form->SpeedButton4->click();
    });
    exchanges.SpeedButton2->click();
    QVERIFY(addExchange.done);
    QCOMPARE(xh, QStringLiteral("XH") + yyMMdd + QStringLiteral("0001"));
    QCOMPARE(Flag("sftwo"), QStringLiteral("Y"));
    m_msgs->clear();
    exchanges.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(0, 4, 4)); // no incoming side
    OnModal againReturn(QStringLiteral("sp_xsthgladd_frm"), [&](QWidget *w) {
        QStringList offered;
        QVERIFY(InPicker(static_cast<DocumentForm *>(w), [&offered](QWidget *p) {
            offered = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            p->close();
        }));
        QVERIFY(!offered.contains(Shipment));
        static_cast<DocumentForm *>(w)->SpeedButton4->click();
    });
    returns.SpeedButton2->click();
    QVERIFY(againReturn.done);
    // The shipment's money is not theirs.
    QCOMPARE(Stored("xsch", Shipment, "ze").toDouble(), 37.0);
    QCOMPARE(Stored("xsch", Shipment, "yje").toDouble(), 12.0);

    // ---- the reports, for a date range: today is in, the days before are not
    ReportWindow detail(KindWindows::DetailReport("xsth"));
    detail.show();
    CriteriaDialog detailCriteria(&detail);
    detailCriteria.show();
    const int dates = detailCriteria.indexOf(QStringLiteral("DateTimePicker1"));
    QVERIFY(dates >= 0);
    detailCriteria.fromDate(dates)->setDate(today.addDays(-7));
    detailCriteria.toDate(dates)->setDate(today);
    detailCriteria.SpeedButton1Click();
    QStringList rows;
    for (int r = 0; r < detail.ADOQuery1->recordCount(); ++r)
        rows << detail.ADOQuery1->valueAt(r, "djbh").toString() + ':' + detail.ADOQuery1->valueAt(r, "spbh").toString()
                    + ':' + detail.ADOQuery1->valueAt(r, "chdh").toString() + ':'
                    + detail.ADOQuery1->valueAt(r, "zrxm").toString();
    QCOMPARE(rows, QStringList({xt + ":SP01:" + Shipment + ":周主任", xt + ":SP02:" + Shipment + ":周主任"}));
    QCOMPARE(detail.DBGridEh1->footerText(1, detail.DBGridEh1->columnIndex("sl")), QStringLiteral("7"));
    detailCriteria.toDate(dates)->setDate(today.addDays(-1));
    detailCriteria.SpeedButton1Click();
    QCOMPARE(detail.ADOQuery1->recordCount(), 0);

    ReportWindow summary(KindWindows::SummaryReport("xshh"));
    summary.show();
    CriteriaDialog summaryCriteria(&summary);
    summaryCriteria.show();
    summaryCriteria.fromDate(dates)->setDate(today);
    summaryCriteria.toDate(dates)->setDate(today);
    summaryCriteria.SpeedButton1Click();
    QCOMPARE(summary.ADOQuery1->recordCount(), 1);
    QCOMPARE(summary.ADOQuery1->valueAt(0, "spbh").toString(), QStringLiteral("SP02"));
    QCOMPARE(summary.ADOQuery1->valueAt(0, "sumsl").toDouble(), 4.0);
    QCOMPARE(summary.ADOQuery1->valueAt(0, "avgwqsdj").toDouble(), 3.0);
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
}

// ------------------------------------------------------------------ faults

// A return's approval that fails on a line rolls back and leaves the list's
// row as stored: nothing the command began to write stays in the list, so
// moving on and back and reading the list again finds the document
// unapproved and the stock where it was.
void TestSalesReturns::failedApprovalLeavesNothingToStore()
{
    const DocumentKind &k = fixture::Kind("xsth");
    fixture::InsertDocument(k, "XT1", {fixture::Line{"SP01", 2, 2.5}}, {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    fixture::InsertDocument(k, "XT2", {fixture::Line{"SP02", 1, 3}}, {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    fixture::Exec(QStringLiteral("create trigger fail before update on sp_spkcb begin select raise(abort, 'disk'); end"));
    DocumentListWindow list(KindWindows::Kind("xsth"));
    list.show();
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "XT1"));
    m_msgs->clear();
    list.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList({ApproveIn, QStringLiteral("保存商品编号SP01时出现错误!")}));
    QCOMPARE(list.ADOQuery1->text("sfsh"), QStringLiteral("N"));
    QCOMPARE(list.ADOQuery1->text("shrxm"), QString());
    QVERIFY(!list.ADOQuery1->hasChanges());
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "XT2"));
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "XT1"));
    list.refresh();
    QCOMPARE(fixture::HeaderText(k, "XT1", "sfsh"), QStringLiteral("N"));
    QCOMPARE(fixture::HeaderText(k, "XT1", "shrbh"), QString());
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(20, 30, 10));

    // Once the fault is gone the same command goes through.
    fixture::Exec(QStringLiteral("drop trigger fail"));
    QVERIFY(GoTo(list.ADOQuery1, "djbh", "XT1"));
    list.SpeedButton6->click();
    QCOMPARE(fixture::HeaderText(k, "XT1", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(22, 32, 10));
}

// An exchange edit whose marking of the shipment fails stores nothing — no
// line change, no flag, no header — and keeps every change in the dialog:
// a changed quantity, a deleted line and a line taken from the shipment.
// The retry writes them all and marks the shipment.
void TestSalesReturns::editFailureKeepsEveryChange()
{
    const DocumentKind &k = fixture::Kind("xshh");
    fixture::InsertDocument(k, "XH1", {fixture::Line{"SP01", 2, 2.5}, fixture::Line{"SP03", 1, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "KH01"}});
    DocumentForm *f = open("xshh", DocumentDialogRole::Edit);
    QVERIFY(f);
    QVERIFY(TypeCell(f, 0, "sl", "5"));
    f->ClientDataSet1->moveTo(1);
    f->SpeedButton10Click();
    QVERIFY(InPicker(f, [](QWidget *p) { Pick(p, Shipment, false, QStringLiteral("SP02")); }));
    QCOMPARE(LineCodes(f->ClientDataSet1), QStringList({"SP01", "SP02"}));
    const QString stored = StoredLines("xshh", "XH1");
    fixture::Exec(QStringLiteral("create trigger fail before update on sp_xschb begin select raise(abort, 'x'); end"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_msgs->clear();
        f->SpeedButton2Click();
        QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
        QVERIFY(!f->isSaved());
        QCOMPARE(StoredLines("xshh", "XH1"), stored);
        QCOMPARE(Flag("sftwo"), QStringLiteral("N"));
        QCOMPARE(fixture::HeaderText(k, "XH1", "czyxm"), QStringLiteral("录单员"));
        QCOMPARE(LineCodes(f->ClientDataSet1), QStringList({"SP01", "SP02"}));
    }

    fixture::Exec(QStringLiteral("drop trigger fail"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(StoredLines("xshh", "XH1"), QStringLiteral("SP01:5.0: SP02:4.0:%1").arg(Shipment));
    QCOMPARE(Flag("sftwo"), QStringLiteral("Y"));
    QCOMPARE(Flag("sfone"), QStringLiteral("N"));
    QCOMPARE(fixture::HeaderText(k, "XH1", "ze").toDouble(), 24.5);
    QCOMPARE(fixture::HeaderText(k, "XH1", "zrxm"), QStringLiteral("周主任"));
}

QTEST_MAIN(TestSalesReturns)
#include "tst_salesreturns.moc"
