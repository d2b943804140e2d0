// Sales orders and sales shipments on the real windows: their lists and
// dialogs, the customer's staff they store, the prices their lines take, the
// shipment's approval taking goods out of stock, the sales-order picker
// (order into shipment), the shipment picker (shipment into return or
// exchange), the prints, and the road order → shipment.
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
#include "../pickers_stock/PickerTestSupport.h"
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

namespace {

const QString Saved = QStringLiteral("数据保存成功!");
const QString StatusApprove = QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?");
const QString OutApprove = QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?");
const QString OutUnapprove = QStringLiteral("反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?");
const QString OutVoid = QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?");
const QString Locked =
    QStringLiteral("此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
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

QStringList Numbers(const DataSet *headers)
{
    QStringList out;
    for (int r = 0; r < headers->recordCount(); ++r)
        out << headers->valueAt(r, QStringLiteral("djbh")).toString();
    return out;
}

// Opens a source picker through `open`, takes every line of the source
// `djbh` (listing all sources when the caller's list lacks it); the picker
// then closes (连续选择 unticked).
void PickWhole(const QString &pickerName, const QString &djbh, const std::function<void()> &open)
{
    OnModal picking(pickerName, [djbh](QWidget *w) {
        auto *p = static_cast<SourceDocumentPicker *>(w);
        if (!GoTo(p->ADOQuery1, QStringLiteral("djbh"), djbh)) {
            p->SpeedButton1Click();
            QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), djbh));
        }
        p->CheckBox1->setChecked(false);
        p->SpeedButton2->click();
    });
    open();
    QVERIFY(picking.done);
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

// An open stocktaking of a warehouse locks its stock.
void OpenStocktaking(const QString &ckbh)
{
    fixture::Exec(QStringLiteral("insert into sp_sppdb (djbh, ckbh, sfsh) values ('KP0001', ?, 'N')"), {ckbh});
}

} // namespace

class TestOrderShipment : public QObject {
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
    void orderPickerIntoShipment();
    void shipmentPickerRoutes_data();
    void shipmentPickerRoutes();
    void shipmentPickerApproves();
    void shipmentPrint();
    void wholeRoad();

private:
    // The kind's list (shown) and, unless `role` is null, its dialog (shown).
    DocumentForm *open(const char *kind, DocumentDialogRole role = DocumentDialogRole::Add);
    // A shipment that passes every check: RY01, 一号库, KH01 with 赵六.
    void fillShipment(DocumentForm *form);

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    Contacts m_c;
    qint64 m_zhaoLiu = 0; // KH01's contact
};

void TestOrderShipment::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    m_c = Seed();
    // KH01 with his sales staff, tax rate and settlement; KH02 without.
    fixture::Exec(QStringLiteral(
        "insert into sp_wldwb (wldwbh, wldwmc, dz, dh, cz, hsl, jzfs, ty, zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, "
        "ywybh, ywyxm, bmbh, bmmc) values "
        "('KH01', '东方商贸', '东方路1号', '021-1', '021-2', 6, '现金', 'N', 'RY11', '周主任', 'RY12', '吴开发', "
        "'RY13', '郑跟单', 'RY14', '王业务', '00000003', '销售部'), "
        "('KH02', '西方商贸', '西方路', '', '', null, '', 'N', '', '', '', '', '', '', '', '', '', '')"));
    m_zhaoLiu = AddContact(QStringLiteral("KH01"), QStringLiteral("赵六"), QStringLiteral("采购部"),
                           QStringLiteral("138006"));
    fixture::Exec(QStringLiteral("insert into sp_sp_khb (spbh, khbh, spdj, khlh) values ('SP01', 'KH01', ?, 'K-01')"),
                  {CustomerPrice});
}

void TestOrderShipment::cleanup()
{
    TfrReport::setPreviewHook({});
    m_list.reset();
    m_msgs.reset();
    m_app.reset();
}

DocumentForm *TestOrderShipment::open(const char *kind, DocumentDialogRole role)
{
    if (QLatin1String(kind) == QLatin1String("xsdd"))
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("xsdd"));
    else
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("xsch"));
    m_list->show();
    auto *form = qobject_cast<DocumentForm *>(DocumentDialogs::create(QString::fromLatin1(kind), role, m_list.get()));
    if (form) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return nullptr;
    }
    return form;
}

void TestOrderShipment::fillShipment(DocumentForm *form)
{
    DocumentHeaderBlocks *h = form->Header;
    h->Edit1->setText(QStringLiteral("RY01"));
    h->Edit1Exit();
    h->ComboBox120->setEditText(QStringLiteral("一号库"));
    h->Edit3->setText(QStringLiteral("KH01"));
    h->Edit3Exit();
    h->ComboBox51->setCurrentIndex(h->ComboBox51->findText(ContactText(QStringLiteral("赵六"), m_zhaoLiu)));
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
    DocumentForm *dialog = open(qPrintable(kind));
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
    DocumentForm *f = open(qPrintable(kind), edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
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
    OnModal importing(QStringLiteral("sp_djdr_") + kind + QStringLiteral("_frm"), [&template_](QWidget *w) {
        auto *d = static_cast<DocumentLineImportDialog *>(w);
        QVERIFY(d->Memo1->toPlainText().contains(QStringLiteral("称为:") + template_));
        QCOMPARE(d->target().lines, static_cast<DocumentForm *>(d->parentWidget())->ClientDataSet1);
        d->close();
    });
    f->SpeedButton34->click();
    QVERIFY(importing.done);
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
    DocumentForm *f = open(qPrintable(kind), edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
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
    DocumentForm *f = open(qPrintable(kind));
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
    DocumentForm *f = open(qPrintable(kind), edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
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
    QCOMPARE(m_msgs->texts(), QStringList{OutApprove});
    QCOMPARE(Stored("xsch", "XC0001", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), Row(5, 10, 5));
    QCOMPARE(fixture::Stock("SP02", "CK01"), Row(-4, 0, 4));
    m_msgs->clear();
    (voiding ? list.SpeedButton8 : list.SpeedButton7)->click();
    QCOMPARE(m_msgs->texts(), QStringList{voiding ? OutVoid : OutUnapprove});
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
    OpenStocktaking(QStringLiteral("CK01"));
    DocumentListWindow list(KindWindows::Kind("xsch"));
    list.show();
    list.findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(button))->click();
    QCOMPARE(m_msgs->texts(), QStringList{Locked});
    QCOMPARE(Stored("xsch", "XC0001", "sfsh"), sfsh);
    QCOMPARE(Stored("xsch", "XC0001", "sfzf"), QStringLiteral("N"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
}

// ------------------------------------------------------------------ the sales-order picker

// "销售订单" of the new shipment lists the orders not yet shipped and not
// void; an unapproved order is refused; a picked order brings its customer
// (looked up again, with the staff his record holds), dates, contact, tax
// rate, settlement and customer's number into an empty header, its lines
// with their prices and dddh, and never a warehouse. The duplicate question
// names the shipment.
void TestOrderShipment::orderPickerIntoShipment()
{
    const DocumentKind &xsdd = fixture::Kind("xsdd");
    const QVariantMap order = {{"wldwbh", "KH01"},      {"wldwmc", "旧名称"},     {"lxr_xm", "赵六"},
                               {"lxr_bh", QString::number(m_zhaoLiu)}, {"lxr_bm", "订单时部门"},
                               {"lxr_lxdh", "订单时电话"}, {"hsl", 17},            {"jzfs", "月结"},
                               {"wldwdh", "KD-9"},    {"sfsh", "Y"},            {"zrxm", "订单时主任"},
                               {"kdrq", "2026-11-05"}, {"fkqx", "2026-12-20"}};
    fixture::InsertDocument(xsdd, QStringLiteral("XD0001"), {fixture::Line{"SP01", 3, 8}, fixture::Line{"SP02", 1, 4}},
                            order);
    QVariantMap unapproved = order;
    unapproved.insert("sfsh", "N");
    fixture::InsertDocument(xsdd, QStringLiteral("XD0002"), {fixture::Line{"SP03", 1, 1}}, unapproved);
    QVariantMap shipped = order;
    shipped.insert("sfone", "Y");
    fixture::InsertDocument(xsdd, QStringLiteral("XD0003"), {fixture::Line{"SP03", 1, 1}}, shipped);
    QVariantMap voided = order;
    voided.insert("sfzf", "Y");
    fixture::InsertDocument(xsdd, QStringLiteral("XD0004"), {fixture::Line{"SP03", 1, 1}}, voided);

    DocumentForm *f = open("xsch");
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    h->ComboBox120->setEditText(QStringLiteral("二号库"));
    OnModal picking(QStringLiteral("sp_xsddglselect_frm"), [this](QWidget *w) {
        auto *p = qobject_cast<SourceDocumentPicker *>(w);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("销售订单管理"));
        QCOMPARE(p->callerCode(), 1);
        QCOMPARE(Numbers(p->ADOQuery1), (QStringList{"XD0002", "XD0001"}));
        QCOMPARE(p->DBGridEh1->column(1).title, QStringLiteral("出货日期"));
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("XD0002")));
        m_msgs->clear();
        p->SpeedButton55Click();
        QCOMPARE(m_msgs->texts(), QStringList{"此单据还没有审核!"});
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("XD0001")));
        p->CheckBox1->setChecked(true);
        p->SpeedButton55Click(); // SP01
        m_msgs->clear();
        m_msgs->answerNext(false);
        p->SpeedButton55Click(); // SP01 again: the question, No
        QCOMPARE(m_msgs->texts(), QStringList{"销售出货中已经添加了这个商品编号,是否还要添加?"});
        p->close();
    });
    f->popupItem(QStringLiteral("N1"))->trigger();
    QVERIFY(picking.done);
    QCOMPARE(h->Edit3->text(), QStringLiteral("KH01"));
    QCOMPARE(h->Edit4->text(), QStringLiteral("东方商贸"));
    QCOMPARE(h->ComboBox51->currentText(), ContactText(QStringLiteral("赵六"), m_zhaoLiu));
    QCOMPARE(h->Edit56->text(), QStringLiteral("订单时部门"));
    QCOMPARE(h->Edit91->text(), QStringLiteral("17"));
    QCOMPARE(h->ComboBox92->currentText(), QStringLiteral("月结"));
    QCOMPARE(h->Edit77->text(), QStringLiteral("KD-9"));
    QCOMPARE(h->ComboBox120->currentText(), QStringLiteral("二号库"));
    QCOMPARE(h->DateTimePicker1->date(), QDate(2026, 11, 5));
    QVERIFY(h->DateTimePicker3->isChecked());
    QCOMPARE(h->DateTimePicker3->date(), QDate(2026, 12, 20));
    QCOMPARE(StaffShown(f), KH01Staff); // the customer's record, not the order's
    QCOMPARE(LineCodes(f->ClientDataSet1), QStringList{"SP01"});
    QCOMPARE(Cell(f, 0, "dj").toDouble(), 8.0);
    QCOMPARE(Cell(f, 0, "dddh").toString(), QStringLiteral("XD0001"));

    // With a customer present, an order of another customer brings lines only.
    fixture::InsertDocument(xsdd, QStringLiteral("XD0005"), {fixture::Line{"SP04", 2, 3}},
                            {{"wldwbh", "KH02"}, {"hsl", 3}, {"wldwdh", "KD-5"}, {"sfsh", "Y"}, {"kdrq", "2026-10-01"}});
    PickWhole(QStringLiteral("sp_xsddglselect_frm"), QStringLiteral("XD0005"),
              [f] { f->popupItem(QStringLiteral("N1"))->trigger(); });
    QCOMPARE(h->Edit3->text(), QStringLiteral("KH01"));
    QCOMPARE(h->Edit91->text(), QStringLiteral("17"));
    QCOMPARE(h->Edit77->text(), QStringLiteral("KD-9"));
    QCOMPARE(h->DateTimePicker1->date(), QDate(2026, 11, 5));
    QCOMPARE(LineCodes(f->ClientDataSet1), (QStringList{"SP01", "SP04"}));
    QCOMPARE(Cell(f, 1, "dddh").toString(), QStringLiteral("XD0005"));

    // Saved, the shipment marks both orders shipped.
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

// ------------------------------------------------------------------ the shipment picker

void TestOrderShipment::shipmentPickerRoutes_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("callerCode");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("question");
    const QString returns = QStringLiteral("销售退货中已经添加了这个商品编号,是否还要添加?");
    const QString exchanges = QStringLiteral("销售换货中已经添加了这个商品编号,是否还要添加?");
    // XC0002 returned, XC0003 exchanged, XC0004 void.
    QTest::newRow("new return") << "xsth" << false << 1 << QStringList{"XC0003", "XC0001"} << returns;
    QTest::newRow("return edit") << "xsth" << true << 2 << QStringList{"XC0003", "XC0001"} << returns;
    QTest::newRow("new exchange") << "xshh" << false << 3 << QStringList{"XC0002", "XC0001"} << exchanges;
    QTest::newRow("exchange edit") << "xshh" << true << 4 << QStringList{"XC0002", "XC0001"} << exchanges;
}

// The shipment picker serves the returns (shipments not yet returned) and
// the exchanges (not yet exchanged) under their caller codes; a copied line
// keeps the order number of the shipment line in dddh and names the shipment
// in chdh; the header copy brings the shipment's warehouse; the return's or
// exchange's save then sets the shipment's flag.
void TestOrderShipment::shipmentPickerRoutes()
{
    QFETCH(QString, target);
    QFETCH(bool, edit);
    QFETCH(int, callerCode);
    QFETCH(QStringList, listed);
    QFETCH(QString, question);
    const DocumentKind &xsch = fixture::Kind("xsch");
    const QVariantMap shipment = {{"wldwbh", "KH01"}, {"ckbh", "CK02"}, {"ckmc", "二号库"}, {"sfsh", "Y"}};
    const auto with = [&shipment](const char *column, const char *value) {
        QVariantMap m = shipment;
        m.insert(QString::fromLatin1(column), QString::fromLatin1(value));
        return m;
    };
    fixture::InsertDocument(xsch, QStringLiteral("XC0001"), {fixture::Line{"SP01", 3, 8}, fixture::Line{"SP02", 1, 4}},
                            shipment);
    fixture::Exec(QStringLiteral("update sp_xschjlb set dddh='XD0007' where djbh='XC0001' and spbh='SP01'"));
    fixture::InsertDocument(xsch, QStringLiteral("XC0002"), {fixture::Line{"SP01", 1, 1}}, with("sfone", "Y"));
    fixture::InsertDocument(xsch, QStringLiteral("XC0003"), {fixture::Line{"SP01", 1, 1}}, with("sftwo", "Y"));
    fixture::InsertDocument(xsch, QStringLiteral("XC0004"), {fixture::Line{"SP01", 1, 1}}, with("sfzf", "Y"));

    const KindDefinition &kind = *FindKindDefinition(target);
    std::unique_ptr<DataSet> lines = PickerTest::MakeLines(kind);
    QString partner;
    QVariantMap copied;
    SourcePickTarget t;
    t.kind = &kind;
    t.editMode = edit;
    t.lines = lines.get();
    t.partnerEmpty = [&partner] { return partner.isEmpty(); };
    t.copyHeader = [&](const QVariantMap &source) {
        copied = source;
        partner = source.value(QStringLiteral("wldwbh")).toString();
    };
    // The route the follow-on kind states opens this picker.
    const SourceRoute *route = kind.routeFrom(QStringLiteral("xsch"));
    QVERIFY(route);
    std::unique_ptr<SourceDocumentPicker> picker = KindWindows::Picker(target, QStringLiteral("xsch"));
    QVERIFY(qobject_cast<SourceDocumentPicker *>(picker.get()));
    QCOMPARE(picker->objectName(), QStringLiteral("sp_xschglselect_frm"));
    QCOMPARE(picker->windowTitle(), QStringLiteral("销售出货管理"));
    QVERIFY(picker->Prepare(t));
    picker->show();
    QCOMPARE(picker->callerCode(), callerCode);
    QCOMPARE(Numbers(picker->ADOQuery1), listed);
    QCOMPARE(picker->DBGridEh1->column(2).title, QStringLiteral("出库仓库"));
    QCOMPARE(Titles(picker->DBGridEh2).mid(8), (QStringList{"条形码", "订单单号", "备注"}));
    QVERIFY(GoTo(picker->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("XC0001")));
    picker->CheckBox1->setChecked(true);
    picker->SpeedButton2Click();
    QCOMPARE(copied.value("ckmc").toString(), QStringLiteral("二号库"));
    QCOMPARE(LineCodes(lines.get()), (QStringList{"SP01", "SP02"}));
    QCOMPARE(lines->valueAt(0, "dddh").toString(), QStringLiteral("XD0007"));
    QCOMPARE(lines->valueAt(0, "chdh").toString(), QStringLiteral("XC0001"));
    QCOMPARE(lines->valueAt(1, "dddh").toString(), QString());
    QCOMPARE(lines->valueAt(1, "chdh").toString(), QStringLiteral("XC0001"));
    m_msgs->clear();
    m_msgs->answerNext(false);
    picker->SpeedButton55Click();
    QCOMPARE(m_msgs->texts(), QStringList{question});
    QCOMPARE(lines->recordCount(), 2);
    picker->close();
}

// The picker's approve button is the shipment's own approval: it takes the
// stock out of the shipment's warehouse, and is refused by the stocktaking
// lock as in the list.
void TestOrderShipment::shipmentPickerApproves()
{
    fixture::SetStock("SP01", "CK01", 10, 10, 0, 0);
    fixture::InsertDocument(fixture::Kind("xsch"), QStringLiteral("XC0001"), {fixture::Line{"SP01", 3, 8}},
                            {{"wldwbh", "KH01"}, {"ckbh", "CK01"}, {"ckmc", "一号库"}});
    const KindDefinition &xsth = *FindKindDefinition("xsth");
    std::unique_ptr<DataSet> lines = PickerTest::MakeLines(xsth);
    SourcePickTarget t;
    t.kind = &xsth;
    t.lines = lines.get();
    t.partnerEmpty = [] { return false; };
    t.copyHeader = [](const QVariantMap &) {};
    SourceDocumentPicker picker(KindWindows::Kind("xsch"));
    QVERIFY(picker.Prepare(t));
    picker.show();
    QVERIFY(picker.SpeedButton6->isEnabled());
    OpenStocktaking(QStringLiteral("CK01"));
    picker.SpeedButton6Click();
    QCOMPARE(m_msgs->texts(), QStringList{Locked});
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
    fixture::Exec(QStringLiteral("delete from sp_sppdb"));
    m_msgs->clear();
    picker.SpeedButton6Click();
    QCOMPARE(m_msgs->texts(), QStringList{OutApprove});
    QCOMPARE(Stored("xsch", "XC0001", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(7, 10, 3));
    // Approved in place: its lines can be taken at once.
    picker.CheckBox1->setChecked(true);
    picker.SpeedButton2Click();
    QCOMPARE(LineCodes(lines.get()), QStringList{"SP01"});

    // Without the shipment list's approve right the button is off and the
    // command does nothing.
    CurrentOperator.OperatorCode = QStringLiteral("00003");
    CurrentOperator.Rights = QStringLiteral("05a2f1k6z_0");
    picker.close();
    QVERIFY(picker.Prepare(t));
    picker.show();
    QVERIFY(!picker.SpeedButton6->isEnabled());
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
        h->ComboBox51->setCurrentIndex(h->ComboBox51->findText(ContactText(QStringLiteral("赵六"), m_zhaoLiu)));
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
    QCOMPARE(m_msgs->texts(), QStringList{StatusApprove});
    QCOMPARE(Stored("xsdd", xd, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Value("select count(*) from sp_spkcb").toInt(), 1);

    // ---- the shipment, from the order
    DocumentListWindow shipments(KindWindows::Kind("xsch"));
    shipments.show();
    QString xc;
    OnModal addShipment(QStringLiteral("sp_xschgladd_frm"), [&](QWidget *w) {
        auto *form = dynamic_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        PickWhole(QStringLiteral("sp_xsddglselect_frm"), xd, [form] { form->popupItem(QStringLiteral("N1"))->trigger(); });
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
    OpenStocktaking(QStringLiteral("CK01"));
    m_msgs->clear();
    shipments.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{Locked});
    QCOMPARE(Stored("xsch", xc, "sfsh"), QStringLiteral("N"));
    fixture::Exec(QStringLiteral("update sp_sppdb set sfsh='Y'"));
    m_msgs->clear();
    shipments.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{OutApprove});
    QCOMPARE(Stored("xsch", xc, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(6, 10, 4));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(-2, 0, 2));

    m_msgs->clear();
    shipments.SpeedButton7->click();
    QCOMPARE(m_msgs->texts(), QStringList{OutUnapprove});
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
    QCOMPARE(m_msgs->texts(), QStringList{OutVoid});
    QCOMPARE(Stored("xsch", xc, "sfzf"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 10, 0));
    QCOMPARE(fixture::Stock("SP02", "CK01"), fixture::Row(0, 0, 0));
}

QTEST_MAIN(TestOrderShipment)
#include "tst_ordershipment.moc"
