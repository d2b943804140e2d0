// Sales orders and sales shipments on the real windows: their lists and
// dialogs, the customer's staff they store, the prices their lines take, the
// shipment's approval taking goods out of stock, the dates and the
// customer's record a shipment takes from an order, the prints, and the road
// order → shipment. How a shipment takes lines from an order, and a return
// or exchange from a shipment, is tested with the other routes in
// tests/documents/tst_sourcelines.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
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
#include "documents/LineImportDialog.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "reference/MasterBrowser.h"
#include "pickers_stock/sp_kh_spglselect.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "reference/sp_ryselect.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"
#include "shell/sp_mainmenu.h"

using namespace entry;
using namespace entry::Texts;

namespace {

constexpr double CustomerPrice = 9.5; // KH01's price of SP01

using KindWindows::Titles;

int Width(DBGridEh *grid, const char *field)
{
    const int c = grid->columnIndex(QString::fromLatin1(field));
    return c < 0 ? -1 : grid->column(c).width;
}

using KindWindows::PopupItems;

QString Stored(const char *kind, const QString &djbh, const char *column)
{
    return fixture::HeaderText(fixture::Kind(kind), djbh, QString::fromLatin1(column));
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

// The staff columns of a stored document, codes then names.
QStringList StaffStored(const char *kind, const QString &djbh)
{
    QStringList values;
    for (const char *column : {"zrbh", "kfybh", "gdybh", "ywybh", "bmbh", "zrxm", "kfyxm", "gdyxm", "ywyxm", "bmmc"})
        values << fixture::HeaderText(fixture::Kind(kind), djbh, QString::fromLatin1(column));
    return values;
}

const QStringList KH01Staff = {"周主任", "吴开发", "郑跟单", "王业务", "销售部"};
// KH01's staff after his salesman changed in his record.
const QStringList KH01StaffNow = {"RY11", "RY12", "RY13", "RY15", "00000003",
                                  "周主任", "吴开发", "郑跟单", "新业务", "销售部"};
const QStringList NoStaff = QStringList(10, QString());

void ChangeSalesman()
{
    fixture::Exec(QStringLiteral("update sp_wldwb set ywybh='RY15', ywyxm='新业务' where wldwbh='KH01'"));
}

} // namespace

class TestOrderShipment : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsOfTheKinds_data();
    void listsOfTheKinds();
    void dialogsOfTheKinds_data();
    void dialogsOfTheKinds();
    void customerStaff_data();
    void customerStaff();
    void customerStaffEmptied_data();
    void customerStaffEmptied();
    void linePrices_data();
    void linePrices();
    void customerGoodsPrice_data();
    void customerGoodsPrice();
    void shipmentStock_data();
    void shipmentStock();
    void stocktakingLock_data();
    void stocktakingLock();
    void orderDatesAndCustomerRecord();
    void shipmentPrint();
    void wholeRoad();

private:
    // The kind's list (shown) and its new-document or edit dialog (shown).
    DocumentForm *open(const QString &kind, DocumentDialogRole role = DocumentDialogRole::Add)
    {
        return OpenKindDialog(kind, role, m_list);
    }

    std::unique_ptr<DocumentListWindow> m_list;
};

// The fixture's customer KH01 (his staff, tax rate, settlement and contact
// 赵六), KH02 without staff, and KH01's agreed price of SP01.
void TestOrderShipment::init()
{
    openKindTest();
    fixture::Exec(QStringLiteral(
        "insert into sp_wldwb (wldwbh, wldwmc, dz, dh, cz, hsl, jzfs, ty, zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, "
        "ywybh, ywyxm, bmbh, bmmc) values "
        "('KH02', '西方商贸', '西方路', '', '', null, '', 'N', '', '', '', '', '', '', '', '', '', '')"));
    fixture::Exec(QStringLiteral("insert into sp_sp_khb (spbh, khbh, spdj, khlh) values ('SP01', 'KH01', ?, 'K-01')"),
                  {CustomerPrice});
}

void TestOrderShipment::cleanup()
{
    TfrReport::setPreviewHook({});
    m_list.reset();
    closeKindTest();
}

// ------------------------------------------------------------------ lists

void TestOrderShipment::listsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QStringList>("headerTitles");
    QTest::addColumn<QStringList>("lineTitles");
    QTest::addColumn<QStringList>("menuItems");
    const QStringList head = {"单据编号", "出货日期"};
    const QStringList rest = {"客户编号", "客户名称", "总额", "税率(%)", "结帐方式", "收款期限", "客户单号", "地址",
                              "电话", "传真", "主任", "开发员", "跟单员", "业务员", "所属部门", "联系人", "部门",
                              "联系电话", "审核", "审核人", "作废", "作废人", "经办人", "操作员", "操作日期",
                              "审核日期", "作废日期", "备注"};
    const QStringList goods = {"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价", "金额", "条形码"};
    QTest::newRow("orders") << "xsdd" << "sp_xsddgl_frm" << "销售订单管理" << "N500" << head + rest
                            << goods + QStringList{"备注"}
                            << QStringList{"销售订单打印", "销售订单设计", "销售订单列表", "销售订单商品信息"};
    QTest::newRow("shipments") << "xsch" << "sp_xschgl_frm" << "销售出货管理" << "N505"
                               << head + QStringList{"出库仓库"} + rest << goods + QStringList{"订单单号", "备注"}
                               << QStringList{"销售出货打印", "销售出货设计", "销售出货列表", "销售出货商品信息"};
}

// Each list is the document list of its kind with the customer's columns:
// his number and due date after the settlement, his staff after the fax; it
// opens from its menu entry.
void TestOrderShipment::listsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, handler);
    QFETCH(QStringList, headerTitles);
    QFETCH(QStringList, lineTitles);
    QFETCH(QStringList, menuItems);
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}},
                            {{"wldwbh", "KH01"}, {"zrxm", "周主任"}, {"ckbh", "CK01"}, {"ckmc", "一号库"}});
    RegisterAllWindows();
    QVERIFY(MenuEntryAvailable(handler));
    QCOMPARE(FindMainMenuEntry(handler)->formName, form);
    QCOMPARE(FindMainMenuEntry(handler)->caption, caption);
    DocumentForm *dialog = open(kind);
    QVERIFY(dialog);
    dialog->close();
    DocumentListWindow *w = m_list.get();
    QCOMPARE(w->objectName(), form);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Titles(w->DBGridEh1), headerTitles);
    QCOMPARE(Width(w->DBGridEh1, "wldwdh"), 88);
    QCOMPARE(Width(w->DBGridEh1, "zrxm"), 60);
    QCOMPARE(Width(w->DBGridEh1, "bmmc"), 60);
    QCOMPARE(Width(w->DBGridEh1, "ckmc"), kind == "xsch" ? 80 : -1);
    QCOMPARE(w->ADOQuery1->text("zrxm"), QStringLiteral("周主任"));
    QCOMPARE(Titles(w->DBGridEh2), lineTitles);
    QCOMPARE(QStringList({w->N1->text(), w->N3->text(), w->N4->text(), w->N6->text()}), menuItems);
}

// ------------------------------------------------------------------ dialogs

void TestOrderShipment::dialogsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("popup");
    QTest::addColumn<QString>("lastColumn");
    const QStringList orderPopup = {"MenuItem2 客户--商品关联"};
    const QStringList shipmentPopup = {"N1 销售订单", "MenuItem2 客户--商品关联", "N2 客户--商品最近出货记录",
                                       "MenuItem3 商品库存信息"};
    QTest::newRow("new order") << "xsdd" << false << "sp_xsddgladd_frm" << "添加销售订单" << orderPopup << "条形码";
    QTest::newRow("order edit") << "xsdd" << true << "sp_xsddglupdate_frm" << "修改销售订单" << orderPopup
                                << "条形码";
    QTest::newRow("new shipment") << "xsch" << false << "sp_xschgladd_frm" << "添加销售出货" << shipmentPopup
                                  << "订单单号";
    QTest::newRow("shipment edit") << "xsch" << true << "sp_xschglupdate_frm" << "修改销售出货" << shipmentPopup
                                   << "订单单号";
}

// Both kinds have the customer with his order number and the due date; only
// the shipment has a warehouse, its issuing one, and a source: the sales
// order. Both import lines through their own template.
void TestOrderShipment::dialogsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QStringList, popup);
    QFETCH(QString, lastColumn);
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}});
    DocumentForm *f = open(kind, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(f->objectName(), form);
    QCOMPARE(f->windowTitle(), title);
    const auto caption = [h](const char *control) { return h->caption(QString::fromLatin1(control))->text(); };
    QCOMPARE(caption("DateTimePicker1"), QStringLiteral("出货日期"));
    QCOMPARE(caption("Edit3"), QStringLiteral("客户编号"));
    QCOMPARE(caption("Edit4"), QStringLiteral("客户名称"));
    QCOMPARE(caption("Edit77"), QStringLiteral("客户单号"));
    QCOMPARE(caption("DateTimePicker3"), QStringLiteral("收款期限"));
    QCOMPARE(h->ComboBox120 != nullptr, kind == "xsch");
    if (h->ComboBox120) {
        QCOMPARE(caption("ComboBox120"), QStringLiteral("出库仓库"));
        QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("ComboBox120"))),
                 DocumentHeaderBlocks::Red());
    }
    QVERIFY(!h->Edit25);
    QCOMPARE(PopupItems(f), popup);
    QCOMPARE(f->DBGridEh1->column(f->DBGridEh1->columnCount() - 1).title, lastColumn);
    // 导入&R: the kind's import over the dialog's lines, naming its template.
    const QString template_ = FindDocumentKind(kind)->importTemplate;
    QVERIFY(InLineImport(f, kind, [&template_](DocumentLineImportDialog *d) {
        ImportsIntoItsDialog(d, template_);
        d->close();
    }));
}

// ------------------------------------------------------------------ the customer's staff

void TestOrderShipment::customerStaff_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("picked"); // the customer chosen in the partner picker, else typed
    QTest::newRow("new order, typed") << "xsdd" << false << false;
    QTest::newRow("new shipment, picked") << "xsch" << false << true;
    QTest::newRow("order edit") << "xsdd" << true << false;
    QTest::newRow("shipment edit") << "xsch" << true << false;
}

// The staff boxes show the customer's staff from his record once he is
// chosen; the edit dialog shows them as saved. Whatever they show, the save
// stores the staff his record holds at that moment.
void TestOrderShipment::customerStaff()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(bool, picked);
    const QStringList saved = {"旧主任", "", "", "旧业务", "旧部门"};
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}},
                            {{"wldwbh", "KH01"}, {"wldwmc", "东方商贸"}, {"ckbh", "CK01"}, {"ckmc", "一号库"},
                             {"zrbh", "RY91"}, {"zrxm", saved[0]}, {"ywybh", "RY94"}, {"ywyxm", saved[3]},
                             {"bmbh", "00000009"}, {"bmmc", saved[4]}});
    DocumentForm *f = open(kind, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(StaffShown(f), edit ? saved : QStringList(5, QString()));
    if (!edit) {
        if (picked) {
            OnModal partner(QStringLiteral("sp_wldwselect_frm"), [](QWidget *w) {
                auto *picker = static_cast<MasterBrowser *>(w);
                QVERIFY(GoTo(picker->ADOQuery1, QStringLiteral("wldwbh"), QStringLiteral("KH01")));
                picker->button(MasterBrowser::CmdSelect)->click();
            });
            h->SpeedButton6->click();
            QVERIFY(partner.done);
        } else {
            h->Edit3->setText(QStringLiteral("KH01"));
            h->Edit3Exit();
        }
        QCOMPARE(StaffShown(f), KH01Staff);
        if (h->ComboBox120)
            h->ComboBox120->setEditText(QStringLiteral("一号库"));
        AddByCode(f, QStringLiteral("SP01"));
        QVERIFY(TypeCell(f, 0, "sl", "2"));
    }
    ChangeSalesman();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(StaffStored(qPrintable(kind), h->Edit6->text()), KH01StaffNow);
    QCOMPARE(StaffShown(f), KH01StaffNow.mid(5));
}

void TestOrderShipment::customerStaffEmptied_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("leave"); // the code box is left (its look-up runs) before the save
    QTest::addColumn<QStringList>("shown"); // before the save
    QTest::addColumn<QString>("message");
    QTest::newRow("erased, the focus still in the code") << "" << false << KH01Staff << Saved;
    QTest::newRow("erased and left") << "" << true << QStringList(5, QString()) << Saved;
    QTest::newRow("customer without staff") << "KH02" << true << QStringList(5, QString()) << Saved;
    QTest::newRow("unknown code") << "KH99" << true << QStringList(5, QString())
                                  << QStringLiteral("客户信息中没有这个客户编号!");
}

// A header without a (known) customer has no staff: the look-up empties
// them, and the save stores none even when the boxes still show a former
// customer's; an unknown code is refused at the save.
void TestOrderShipment::customerStaffEmptied()
{
    QFETCH(QString, code);
    QFETCH(bool, leave);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    DocumentForm *f = open("xsdd");
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    h->Edit3->setText(QStringLiteral("KH01"));
    h->Edit3Exit();
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "2"));
    h->Edit3->setText(code);
    if (leave)
        h->Edit3Exit();
    QCOMPARE(StaffShown(f), shown);
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{message});
    if (message != Saved) {
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_xsddb")), 0);
        return;
    }
    QCOMPARE(Stored("xsdd", h->Edit6->text(), "wldwbh"), code);
    QCOMPARE(StaffStored("xsdd", h->Edit6->text()), NoStaff);
}

// ------------------------------------------------------------------ prices

void TestOrderShipment::linePrices_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("setting"); // sz of <doc>gl_dj; "-" no row
    QTest::addColumn<double>("price");
    QTest::newRow("order, no setting: retail") << "xsdd" << "-" << Retail;
    QTest::newRow("order, 7: zero") << "xsdd" << "7" << 0.0;
    QTest::newRow("order, 2: purchase price") << "xsdd" << "2" << Purchase;
    QTest::newRow("shipment, no setting: retail") << "xsch" << "-" << Retail;
    QTest::newRow("shipment, empty: retail") << "xsch" << "" << Retail;
    QTest::newRow("shipment, 9: retail") << "xsch" << "9" << Retail;
    QTest::newRow("shipment, 1: cost") << "xsch" << "1" << Cost;
}

// Goods added by code take the price the kind's setting names; without a
// setting, or with one outside "1" … "7", the retail price.
void TestOrderShipment::linePrices()
{
    QFETCH(QString, kind);
    QFETCH(QString, setting);
    QFETCH(double, price);
    if (setting != "-")
        Setting(kind + "gl_dj", "N", setting);
    DocumentForm *f = open(kind);
    QVERIFY(f);
    AddByCode(f, QStringLiteral("SP02"));
    QCOMPARE(Cell(f, 0, "dj").toDouble(), price);
}

void TestOrderShipment::customerGoodsPrice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("callerCode");
    QTest::newRow("new order") << "xsdd" << false << 10;
    QTest::newRow("order edit") << "xsdd" << true << 11;
    QTest::newRow("new shipment") << "xsch" << false << 12;
    QTest::newRow("shipment edit") << "xsch" << true << 13;
}

// "客户--商品关联" needs a customer; it then lists his goods and appends them at
// his agreed price, whatever the kind's price source says.
void TestOrderShipment::customerGoodsPrice()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(int, callerCode);
    Setting(kind + "gl_dj", "N", "7");
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {},
                            {{"wldwbh", "KH01"}, {"wldwmc", "东方商贸"}});
    DocumentForm *f = open(kind, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    if (!edit) {
        f->popupItem(QStringLiteral("MenuItem2"))->trigger();
        QCOMPARE(m_msgs->texts(), QStringList{"客户编号不能为空!"});
        f->Header->Edit3->setText(QStringLiteral("KH01"));
        f->Header->Edit3Exit();
    }
    int seenCode = 0;
    QString seenPartner;
    OnModal picking(QStringLiteral("sp_kh_spglselect_frm"), [&](QWidget *w) {
        auto *p = static_cast<Tsp_kh_spglselect_frm *>(w);
        seenCode = p->callerCode();
        seenPartner = p->partner();
        QCOMPARE(p->ADOQuery1->recordCount(), 1);
        p->CheckBox1->setChecked(false);
        p->SpeedButton55Click();
    });
    f->popupItem(QStringLiteral("MenuItem2"))->trigger();
    QVERIFY(picking.done);
    QCOMPARE(seenCode, callerCode);
    QCOMPARE(seenPartner, QStringLiteral("KH01"));
    QCOMPARE(LineCodes(f->ClientDataSet1), QStringList{"SP01"});
    QCOMPARE(Cell(f, 0, "dj").toDouble(), CustomerPrice);
}

// ------------------------------------------------------------------ the shipment's stock

void TestOrderShipment::shipmentStock_data()
{
    QTest::addColumn<bool>("voiding"); // after the approval: void, else unapprove
    QTest::newRow("approve, unapprove") << false;
    QTest::newRow("approve, void") << true;
}

// Approving a shipment in its list takes its lines out of the issuing
// warehouse: an existing stock row is lowered (twice for two lines of one
// goods), a missing one is created below zero; unapproving or voiding puts
// every quantity back, leaving the created row at zero.
void TestOrderShipment::shipmentStock()
{
    QFETCH(bool, voiding);
    using fixture::Row;
    fixture::SetStock("SP01", "CK01", 10, 10, 0, 0);
    fixture::InsertDocument(fixture::Kind("xsch"), QStringLiteral("XC0001"),
                            {fixture::Line{"SP01", 3, 5}, fixture::Line{"SP02", 4, 5}, fixture::Line{"SP01", 2, 5}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "KH01"}});
    DocumentListWindow list(KindWindows::Kind("xsch"));
    list.show();
    list.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
    QCOMPARE(Stored("xsch", "XC0001", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), Row(5, 10, 5));
    QCOMPARE(fixture::Stock("SP02", "CK01"), Row(-4, 0, 4));
    m_msgs->clear();
    (voiding ? list.SpeedButton8 : list.SpeedButton7)->click();
    QCOMPARE(m_msgs->texts(), QStringList{voiding ? VoidIn : UnapproveIn});
    QCOMPARE(Stored("xsch", "XC0001", "sfsh"), voiding ? QStringLiteral("Y") : QStringLiteral("N"));
    QCOMPARE(Stored("xsch", "XC0001", "sfzf"), voiding ? QStringLiteral("Y") : QStringLiteral("N"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), Row(10, 10, 0));
    QCOMPARE(fixture::Stock("SP02", "CK01"), Row(0, 0, 0));
}

void TestOrderShipment::stocktakingLock_data()
{
    QTest::addColumn<QString>("sfsh"); // the shipment's state
    QTest::addColumn<int>("button");   // 6 审核, 7 反审, 8 作废
    QTest::newRow("approve") << "N" << 6;
    QTest::newRow("unapprove") << "Y" << 7;
    QTest::newRow("void") << "Y" << 8;
}

// An unapproved stocktaking of the issuing warehouse refuses every stock
// command of the shipment before its question; nothing moves.
void TestOrderShipment::stocktakingLock()
{
    QFETCH(QString, sfsh);
    QFETCH(int, button);
    fixture::SetStock("SP01", "CK01", 10, 10, 0, 0);
    fixture::InsertDocument(fixture::Kind("xsch"), QStringLiteral("XC0001"), {fixture::Line{"SP01", 3, 5}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"sfsh", sfsh}});
    fixture::OpenStocktaking(QStringLiteral("CK01"));
    DocumentListWindow list(KindWindows::Kind("xsch"));
    list.show();
    list.findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(button))->click();
    QCOMPARE(m_msgs->texts(), QStringList{Locked});
    QCOMPARE(Stored("xsch", "XC0001", "sfsh"), sfsh);
    QCOMPARE(Stored("xsch", "XC0001", "sfzf"), QStringLiteral("N"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
}

// ------------------------------------------------------------------ from a sales order

// What a shipment takes from a sales order beyond the lines and the header
// every route fills in: the customer looked up again (his name and the
// staff his record holds, not the order's), the order's dates, and never a
// warehouse, not even over one entered before. An order of another
// customer taken afterwards brings its lines only; the save marks both
// orders shipped.
void TestOrderShipment::orderDatesAndCustomerRecord()
{
    using fixture::Line;
    const DocumentKind &xsdd = fixture::Kind("xsdd");
    fixture::InsertDocument(xsdd, QStringLiteral("XD0001"), {Line{"SP01", 3, 8}, Line{"SP02", 1, 4}},
                            {{"wldwbh", "KH01"}, {"wldwmc", "旧名称"}, {"zrxm", "订单时主任"}, {"wldwdh", "KD-9"},
                             {"sfsh", "Y"}, {"kdrq", "2026-11-05"}, {"fkqx", "2026-12-20"}});
    fixture::InsertDocument(xsdd, QStringLiteral("XD0002"), {Line{"SP03", 1, 1}}, {{"wldwbh", "KH01"}});
    fixture::InsertDocument(xsdd, QStringLiteral("XD0005"), {Line{"SP04", 2, 3}},
                            {{"wldwbh", "KH02"}, {"hsl", 3}, {"wldwdh", "KD-5"}, {"sfsh", "Y"},
                             {"kdrq", "2026-10-01"}});
    DocumentForm *f = open("xsch");
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    h->ComboBox120->setEditText(QStringLiteral("二号库"));
    QVERIFY(TakeWholeSource(f, "xsdd", "N1", "XD0001"));
    QCOMPARE(h->Edit3->text(), QStringLiteral("KH01"));
    QCOMPARE(h->Edit4->text(), QStringLiteral("东方商贸"));
    QCOMPARE(h->ComboBox120->currentText(), QStringLiteral("二号库"));
    QCOMPARE(h->DateTimePicker1->date(), QDate(2026, 11, 5));
    QVERIFY(h->DateTimePicker3->isChecked());
    QCOMPARE(h->DateTimePicker3->date(), QDate(2026, 12, 20));
    QCOMPARE(StaffShown(f), KH01Staff);

    QVERIFY(TakeWholeSource(f, "xsdd", "N1", "XD0005"));
    QCOMPARE(h->Edit3->text(), QStringLiteral("KH01"));
    QCOMPARE(h->Edit77->text(), QStringLiteral("KD-9"));
    QCOMPARE(h->DateTimePicker1->date(), QDate(2026, 11, 5));
    QCOMPARE(LineCodes(f->ClientDataSet1), (QStringList{"SP01", "SP02", "SP04"}));
    QCOMPARE(Cell(f, 2, "dddh").toString(), QStringLiteral("XD0005"));

    h->Edit1->setText(QStringLiteral("RY01"));
    h->Edit1Exit();
    QVERIFY(TypeCell(f, 0, "sl", "3"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(Stored("xsdd", "XD0001", "sfone"), QStringLiteral("Y"));
    QCOMPARE(Stored("xsdd", "XD0005", "sfone"), QStringLiteral("Y"));
    QCOMPARE(Stored("xsdd", "XD0002", "sfone"), QStringLiteral("N"));
}

// ------------------------------------------------------------------ print

// The shipment's print from its list names the company's phone and fax, the
// customer's number and the issuing warehouse.
void TestOrderShipment::shipmentPrint()
{
    QDir().mkpath(AppPath(QStringLiteral("report")));
    QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/report/sp_xschgl.frf")),
                        AppPath(QStringLiteral("report/sp_xschgl.frf"))));
    CurrentCompany.CompanyPhone = QStringLiteral("0571-8888");
    CurrentCompany.CompanyFax = QStringLiteral("0571-9999");
    fixture::InsertDocument(fixture::Kind("xsch"), QStringLiteral("XC0001"), {fixture::Line{"SP01", 2, 10.5}},
                            {{"wldwbh", "KH01"}, {"wldwmc", "东方商贸"}, {"wldwdh", "KD-1"}, {"ckmc", "一号库"}});
    DocumentListWindow list(KindWindows::Kind("xsch"));
    list.show();
    int previews = 0;
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    list.N1->trigger();
    QCOMPARE(previews, 1);
    const auto memo = [&list](const char *name) {
        TfrObject *o = list.frReport1->FindObject(QString::fromLatin1(name));
        return o ? o->text : QStringLiteral("(none)");
    };
    QCOMPARE(memo("Memo1"), QStringLiteral("销售出货"));
    QCOMPARE(memo("Memo38"), QStringLiteral("0571-8888"));
    QCOMPARE(memo("Memo62"), QStringLiteral("0571-9999"));
    QCOMPARE(memo("Memo29"), QStringLiteral("KD-1"));
    QCOMPARE(memo("Memo25"), QStringLiteral("东方商贸"));
    QCOMPARE(memo("Memo450"), QStringLiteral("一号库"));
    QCOMPARE(memo("Memo88"), AmountToChineseCapitals(21));
}

// ------------------------------------------------------------------ the road

// An order entered, saved ("XD" numbering) and approved in its list; a
// shipment takes it whole, is saved (its lines name the order, the order is
// marked shipped, the customer's staff are those of his record at the
// save), approved in its list (stock out), unapproved (stock back), approved
// again and voided (stock back for good); an open stocktaking of the
// warehouse refuses the commands meanwhile.
void TestOrderShipment::wholeRoad()
{
    fixture::SetStock("SP01", "CK01", 10, 10, 0, 0);

    // ---- the order
    DocumentListWindow orders(KindWindows::Kind("xsdd"));
    orders.show();
    QString xd;
    OnModal addOrder(QStringLiteral("sp_xsddgladd_frm"), [&](QWidget *w) {
        auto *form = dynamic_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        DocumentHeaderBlocks *h = form->Header;
        h->Edit1->setText(QStringLiteral("RY01"));
        h->Edit1Exit();
        h->Edit3->setText(QStringLiteral("KH01"));
        h->Edit3Exit();
        h->ComboBox51->setCurrentIndex(h->ComboBox51->findText(ContactText(QStringLiteral("赵六"), m_customerContact)));
        h->Edit77->setText(QStringLiteral("KD-77"));
        AddByCode(form, QStringLiteral("SP01"));
        AddByCode(form, QStringLiteral("SP02"));
        QVERIFY(TypeCell(form, 0, "sl", "4"));
        QVERIFY(TypeCell(form, 1, "sl", "2"));
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        xd = h->Edit6->text();
        form->SpeedButton4->click();
    });
    orders.SpeedButton2->click();
    QVERIFY(addOrder.done);
    QVERIFY2(xd.startsWith(QStringLiteral("XD")), qPrintable(xd));
    QCOMPARE(orders.ADOQuery1->text("djbh"), xd);
    QCOMPARE(Stored("xsdd", xd, "wldwdh"), QStringLiteral("KD-77"));
    QCOMPARE(Stored("xsdd", xd, "ze").toDouble(), 6 * Retail);
    QCOMPARE(Stored("xsdd", xd, "sfone"), QStringLiteral("N"));
    m_msgs->clear();
    orders.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveStatus});
    QCOMPARE(Stored("xsdd", xd, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Value("select count(*) from sp_spkcb").toInt(), 1);

    // ---- the shipment, from the order
    DocumentListWindow shipments(KindWindows::Kind("xsch"));
    shipments.show();
    QString xc;
    OnModal addShipment(QStringLiteral("sp_xschgladd_frm"), [&](QWidget *w) {
        auto *form = dynamic_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        QVERIFY(TakeWholeSource(form, "xsdd", "N1", xd));
        QCOMPARE(form->Header->Edit3->text(), QStringLiteral("KH01"));
        QCOMPARE(form->Header->Edit77->text(), QStringLiteral("KD-77"));
        QCOMPARE(LineCodes(form->ClientDataSet1), (QStringList{"SP01", "SP02"}));
        QCOMPARE(Cell(form, 1, "dddh").toString(), xd);
        QCOMPARE(StaffShown(form), KH01Staff);
        ChangeSalesman(); // after the customer was chosen: the save takes the record as it is then
        form->Header->Edit1->setText(QStringLiteral("RY01"));
        form->Header->Edit1Exit();
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{"出库仓库不能为空!"});
        QCOMPARE(Stored("xsdd", xd, "sfone"), QStringLiteral("N"));
        form->Header->ComboBox120->setEditText(QStringLiteral("一号库"));
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        xc = form->Header->Edit6->text();
        form->SpeedButton4->click();
    });
    shipments.SpeedButton2->click();
    QVERIFY(addShipment.done);
    QVERIFY2(xc.startsWith(QStringLiteral("XC")), qPrintable(xc));
    QCOMPARE(Stored("xsdd", xd, "sfone"), QStringLiteral("Y"));
    QCOMPARE(Stored("xsch", xc, "ckbh"), QStringLiteral("CK01"));
    QCOMPARE(StaffStored("xsdd", xd).mid(5), KH01Staff);
    QCOMPARE(StaffStored("xsch", xc), KH01StaffNow);
    QCOMPARE(fixture::Value("select count(*) from sp_xschjlb where djbh=? and dddh=?", {xc, xd}).toInt(), 2);
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0)); // saving moves nothing

    // ---- approval, locks, unapproval, void
    QVERIFY(GoTo(shipments.ADOQuery1, QStringLiteral("djbh"), xc));
    fixture::OpenStocktaking(QStringLiteral("CK01"));
    m_msgs->clear();
    shipments.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{Locked});
    QCOMPARE(Stored("xsch", xc, "sfsh"), QStringLiteral("N"));
    fixture::Exec(QStringLiteral("update sp_sppdb set sfsh='Y'"));
    m_msgs->clear();
    shipments.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
    QCOMPARE(Stored("xsch", xc, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(6, 10, 4));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(-2, 0, 2));

    m_msgs->clear();
    shipments.SpeedButton7->click();
    QCOMPARE(m_msgs->texts(), QStringList{UnapproveIn});
    QCOMPARE(Stored("xsch", xc, "sfsh"), QStringLiteral("N"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(0, 0, 0));

    shipments.SpeedButton6->click();
    fixture::Exec(QStringLiteral("update sp_sppdb set sfsh='N'"));
    m_msgs->clear();
    shipments.SpeedButton8->click();
    QCOMPARE(m_msgs->texts(), QStringList{Locked});
    QCOMPARE(Stored("xsch", xc, "sfzf"), QStringLiteral("N"));
    fixture::Exec(QStringLiteral("delete from sp_sppdb"));
    m_msgs->clear();
    shipments.SpeedButton8->click();
    QCOMPARE(m_msgs->texts(), QStringList{VoidIn});
    QCOMPARE(Stored("xsch", xc, "sfzf"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(0, 0, 0));
}

QTEST_MAIN(TestOrderShipment)
#include "tst_ordershipment.moc"
