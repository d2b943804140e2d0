// Purchase requisitions and purchase orders on the real windows: their lists,
// their entry and edit dialogs (the requisition's department block, the
// requisition search in the order's picker, a requisition without contact,
// the kinds' messages), and the road requisition → order → receipt, each
// approved, the receipt's approval moving stock. How the order takes lines
// from a requisition is tested with the other routes in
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
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentSearchDialog.h"
#include "KindWindows.h"
#include "reference/ReferencePicker.h"
#include "reference/TreeCode.h"
#include "reference/sp_treeselect.h"
#include "reference/sp_ryselect.h"
#include "shell/RegisterWindows.h"

using namespace entry;
using namespace entry::Texts;

namespace {

const QString Office = QStringLiteral("000000010001"); // 办公室, under 采购部门

using KindWindows::Numbers;
using KindWindows::PopupItems;
using KindWindows::Titles;

// Returns the colour of the caption beside the named header control, which tests compare with
// DocumentHeaderBlocks::Red or Blue to see whether the field is marked required.
QColor CaptionOf(DocumentForm *form, const char *control)
{
    return DocumentHeaderBlocks::CaptionColor(form->Header->caption(QString::fromLatin1(control)));
}

// Inside the department picker: chooses the node (the root for an empty code).
void ChooseDepartment(QWidget *w, const QString &code)
{
    // The cast holds because OnModal runs this step only on the sp_bmselect_frm dialog.
    auto *picker = static_cast<TreePicker *>(w);
    QTreeWidgetItem *node = code.isEmpty() ? picker->rootNode() : FindTreeNode(picker->treeView(), code);
    // QVERIFY2 reports the missing code and returns from this helper without choosing.
    QVERIFY2(node, qPrintable(code));
    picker->treeView()->setCurrentItem(node);
    // SpeedButton6Click confirms the current node; departmentPicker then reads the chosen name and
    // code in the header.
    picker->SpeedButton6Click();
}

// Reads one header column of a stored document of the given kind by number, as text.
QString Stored(const char *kind, const QString &djbh, const char *column)
{
    return fixture::HeaderText(fixture::Kind(kind), djbh, QString::fromLatin1(column));
}

} // namespace

// open fills m_list with the kind's list window, so each dialog has a shown list as parent;
// cleanup resets it.
class TestRequisitionOrder : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsOfTheKinds_data();
    void listsOfTheKinds();
    void dialogsOfTheKinds_data();
    void dialogsOfTheKinds();
    void departmentSettings_data();
    void departmentSettings();
    void departmentPicker();
    void editKeepsDepartment();
    void kindMessages_data();
    void kindMessages();
    void printAfterSave_data();
    void printAfterSave();
    void requisitionSearchInThePicker();
    void requisitionWithoutContact();
    void wholeRoad();

private:
    // The kind's list (shown) and its new-document or edit dialog (shown).
    DocumentForm *open(const QString &kind, DocumentDialogRole role = DocumentDialogRole::Add)
    {
        // OpenKindDialog stores the list in m_list, which is why listsOfTheKinds can read m_list
        // right after this call.
        return OpenKindDialog(kind, role, m_list);
    }
    void insertRequisitions();

    // Owns the list across a test; resetting it in cleanup destroys the list before the fixture is
    // closed.
    std::unique_ptr<DocumentListWindow> m_list;
};

void TestRequisitionOrder::init()
{
    openKindTest();
    // Codes nest by prefix: Office, 000000010001, starts with 采购部门's 00000001, so it lies under
    // that department, while 仓储部 (00000002) stands apart. The requisition search relies on this
    // prefix.
    fixture::Exec(QStringLiteral("insert into sp_bmb (bmbh, bmmc) values ('00000001', '采购部门'), (?, '办公室'), "
                                 "('00000002', '仓储部')"),
                  {Office});
}

void TestRequisitionOrder::cleanup()
{
    // The list goes first, so its windows are gone before closeKindTest tears the test down.
    m_list.reset();
    closeKindTest();
}

// CS0001 approved, contact 王五; CS0002 unapproved; CS0003 void; CS0004 used
// by an order; CS0005 approved, without contact.
void TestRequisitionOrder::insertRequisitions()
{
    using fixture::Line;
    const DocumentKind &cgsq = fixture::Kind("cgsq");
    // hsl 9 and jzfs 现金 are what a picked requisition copies into the order's tax-rate and
    // settlement boxes.
    const QVariantMap base = {{"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}, {"bmbh", Office}, {"bmmc", "办公室"},
                              {"hsl", 9}, {"jzfs", "现金"}, {"sfsh", "Y"}};
    QVariantMap withContact = base;
    // The contact fields come on top of base; requisitionWithoutContact expects the 申请时 department
    // and phone back from CS0001.
    withContact.insert({{"lxr_xm", "王五"}, {"lxr_bh", QString::number(m_contacts.wangWu)}, {"lxr_bm", "申请时部门"},
                        {"lxr_lxdh", "申请时电话"}});
    fixture::InsertDocument(cgsq, "CS0001", {Line{"SP01", 3, 2}, Line{"SP02", 1, 4}}, withContact);
    // Each variant copies withContact and changes one flag, so every requisition differs from
    // CS0001 in one respect only.
    QVariantMap unapproved = withContact;
    unapproved.insert("sfsh", "N");
    fixture::InsertDocument(cgsq, "CS0002", {Line{"SP03", 2, 1.5}}, unapproved);
    QVariantMap voided = withContact;
    voided.insert("sfzf", "Y");
    fixture::InsertDocument(cgsq, "CS0003", {Line{"SP01", 1, 1}}, voided);
    QVariantMap used = withContact;
    used.insert("sfone", "Y");
    fixture::InsertDocument(cgsq, "CS0004", {Line{"SP01", 1, 1}}, used);
    QVariantMap noContact = base;
    // CS0005 takes base without contact fields, with tax rate 5 and department 仓储部.
    noContact.insert({{"hsl", 5}, {"bmbh", "00000002"}, {"bmmc", "仓储部"}});
    fixture::InsertDocument(cgsq, "CS0005", {Line{"SP04", 5, 3}}, noContact);
}

// ------------------------------------------------------------------ lists

void TestRequisitionOrder::listsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("headerTitles");
    QTest::addColumn<QStringList>("lineTitles");
    QTest::addColumn<QStringList>("menuItems");
    // Header columns are head, the kind's date, middle, one kind-specific column, then tail; the
    // two kinds differ only in the date caption and that column.
    const QStringList head = {"单据编号"};
    const QStringList middle = {"供应商编号", "供应商名称", "总额", "税率(%)", "结帐方式"};
    const QStringList tail = {"地址", "电话", "传真", "联系人", "部门", "联系电话", "审核", "审核人", "作废",
                              "作废人", "经办人", "操作员", "操作日期", "审核日期", "作废日期", "备注"};
    // Both kinds share these goods columns; the order adds 申请单号 before 备注.
    const QStringList goods = {"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价", "金额", "条形码"};
    QTest::newRow("requisitions") << "cgsq" << "sp_cgsqgl_frm" << "采购申请管理"
                                  << head + QStringList{"申请日期"} + middle + QStringList{"申请部门"} + tail
                                  << goods + QStringList{"备注"}
                                  << QStringList{"采购申请打印", "采购申请设计", "采购申请列表", "采购申请商品信息"};
    QTest::newRow("orders") << "cgdd" << "sp_cgddgl_frm" << "采购订单管理"
                            << head + QStringList{"订单日期"} + middle + QStringList{"付款期限"} + tail
                            << goods + QStringList{"申请单号", "备注"}
                            << QStringList{"采购订单打印", "采购订单设计", "采购订单列表", "采购订单商品信息"};
}

// Each list is the generic document list of its kind: captions, the columns
// of both grids, the menu items; approval is StatusOnly (no stock).
void TestRequisitionOrder::listsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QStringList, headerTitles);
    QFETCH(QStringList, lineTitles);
    QFETCH(QStringList, menuItems);
    const DocumentKind &k = *FindDocumentKind(kind);
    // X1 gives the list a row for the approve button to act on.
    fixture::InsertDocument(k, QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}},
                            {{"bmmc", "办公室"}, {"wldwbh", "GYS01"}});
    // open builds and shows the list; the new-document dialog it opens is closed at once, since
    // only the list is checked here.
    DocumentForm *dialog = open(kind);
    QVERIFY(dialog);
    dialog->close();
    DocumentListWindow *w = m_list.get();
    QCOMPARE(w->objectName(), form);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Titles(w->DBGridEh1), headerTitles);
    QCOMPARE(Titles(w->DBGridEh2), lineTitles);
    QCOMPARE(QStringList({w->N1->text(), w->N3->text(), w->N4->text(), w->N6->text()}), menuItems);
    for (QPushButton *b : {w->SpeedButton2, w->SpeedButton3, w->SpeedButton5, w->SpeedButton12})
        QVERIFY2(b->isEnabled(), qPrintable(b->text()));

    m_msgs->clear();
    // SpeedButton6 approves the current row, X1, recording the approver's name.
    w->SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveStatus});
    QCOMPARE(fixture::HeaderText(k, "X1", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::HeaderText(k, "X1", "shrxm"), QStringLiteral("管理员"));
    // No stock rows appear: approving these kinds changes only the status fields.
    QCOMPARE(fixture::Value("select count(*) from sp_spkcb").toInt(), 0);
}

// ------------------------------------------------------------------ dialogs

void TestRequisitionOrder::dialogsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dateCaption");
    QTest::addColumn<bool>("department");
    QTest::addColumn<QStringList>("popup");
    QTest::addColumn<QString>("lastColumn");
    const QStringList requisitionPopup = {"MenuItem2 供应商--商品关联", "N1 库存报警信息"};
    const QStringList orderPopup = {"N2 采购申请", "MenuItem2 供应商--商品关联", "N1 库存报警信息"};
    QTest::newRow("new requisition") << "cgsq" << false << "sp_cgsqgladd_frm" << "添加采购申请" << "申请日期" << true
                                     << requisitionPopup << "条形码";
    QTest::newRow("requisition edit") << "cgsq" << true << "sp_cgsqglupdate_frm" << "修改采购申请" << "申请日期"
                                      << true << requisitionPopup << "条形码";
    QTest::newRow("new order") << "cgdd" << false << "sp_cgddgladd_frm" << "添加采购订单" << "订单日期" << false
                               << orderPopup << "申请单号";
    QTest::newRow("order edit") << "cgdd" << true << "sp_cgddglupdate_frm" << "修改采购订单" << "订单日期" << false
                                << orderPopup << "申请单号";
}

// The requisition has the department where the order has its due date;
// neither has a warehouse or a supplier's number; the order's popup offers
// the requisition picker. Both import lines.
void TestRequisitionOrder::dialogsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QString, dateCaption);
    QFETCH(bool, department);
    QFETCH(QStringList, popup);
    QFETCH(QString, lastColumn);
    // X1 gives the edit role a document to open.
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}});
    DocumentForm *f = open(kind, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(f->objectName(), form);
    QCOMPARE(f->windowTitle(), title);
    QCOMPARE(h->caption(QStringLiteral("DateTimePicker1"))->text(), dateCaption);
    // Edit25 and DateTimePicker3 never both exist: the requisition has the department box, the
    // order the due date.
    QCOMPARE(h->Edit25 != nullptr, department);
    QCOMPARE(h->DateTimePicker3 != nullptr, !department);
    // Neither kind has the warehouse box or the supplier's number box.
    QVERIFY(!h->ComboBox120);
    QVERIFY(!h->Edit77);
    if (department) {
        QCOMPARE(h->caption(QStringLiteral("Edit25"))->text(), QStringLiteral("申请部门"));
        QVERIFY(h->Edit25->isReadOnly());
        QCOMPARE(h->SpeedButton11->toolTip(), QStringLiteral("选择"));
        QVERIFY(h->SpeedButton11->isEnabled());
    }
    QCOMPARE(PopupItems(f), popup);
    // Every popup item must be usable in both the new-document and the edit dialog.
    for (QAction *a : f->PopupMenu4->actions())
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    QCOMPARE(f->DBGridEh1->column(f->DBGridEh1->columnCount() - 1).title, lastColumn);
    // 导入&R: the kind's import over the dialog's lines, naming its template.
    const QString template_ = FindDocumentKind(kind)->importTemplate;
    QVERIFY(InLineImport(f, kind, [&template_](DocumentLineImportDialog *d) {
        ImportsIntoItsDialog(d, template_);
        d->close();
    }));
}

// ------------------------------------------------------------------ the department block

void TestRequisitionOrder::departmentSettings_data()
{
    QTest::addColumn<QStringList>("settings"); // key bt sz
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("bmbh");
    // Without the setting the caption is blue, the box empty, and saving succeeds with an empty
    // code.
    QTest::newRow("no setting") << QStringList{} << false << "" << Saved << "";
    QTest::newRow("required, no default")
        << QStringList{"cgsqgl_sqbm Y"} << true << "" << "申请部门不能为空!" << "";
    QTest::newRow("default department") << QStringList{"cgsqgl_sqbm N " + Office} << false << "办公室" << Saved
                                        << Office;
    // A default code that is not in sp_bmb shows nothing and counts as empty, so the required
    // check refuses the save.
    QTest::newRow("default no longer there, required")
        << QStringList{"cgsqgl_sqbm Y 09999999"} << true << "" << "申请部门不能为空!" << "";
    // With staff and department both required and both empty, the staff message comes first, so
    // the department check runs after the staff one.
    QTest::newRow("staff asked before the department")
        << QStringList{"cgsqgl_sqbm Y", "cgsqgl_jbr Y"} << true << "" << "经办人编号不能为空!" << "";
    QTest::newRow("department asked before the supplier")
        << QStringList{"cgsqgl_sqbm Y", "cgsqgl_wldw Y"} << true << "" << "申请部门不能为空!" << "";
}

// cgsqgl_sqbm paints 申请部门 and gives its default department; a required
// empty department refuses the save, right after the handling staff.
void TestRequisitionOrder::departmentSettings()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, red);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(QString, bmbh);
    // Each setting is split on spaces into key, flag and an optional default; value(2) gives an
    // empty string when no default is given.
    for (const QString &s : settings) {
        const QStringList parts = s.split(' ');
        Setting(parts.at(0), parts.at(1), parts.value(2));
    }
    DocumentForm *f = open("cgsq");
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(CaptionOf(f, "Edit25"), red ? DocumentHeaderBlocks::Red() : DocumentHeaderBlocks::Blue());
    QCOMPARE(h->Edit25->text(), shown);
    QCOMPARE(h->RequestingDepartmentCode(), bmbh);
    // The supplier is filled unless a row requires it, so the last row shows the department
    // message comes before the supplier's.
    if (!settings.join(' ').contains("wldw")) {
        h->Edit3->setText(QStringLiteral("GYS01"));
        h->Edit3Exit();
    }
    // One goods line with a quantity keeps the lines from blocking the save, leaving only the
    // header checks.
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "2"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{message});
    if (message != Saved) {
        // A refused save writes no requisition header.
        QCOMPARE(Count("select count(*) from sp_cgsqb"), 0);
        return;
    }
    const QString djbh = h->Edit6->text();
    QCOMPARE(Stored("cgsq", djbh, "bmbh"), bmbh);
    QCOMPARE(Stored("cgsq", djbh, "bmmc"), shown);
    // After saving, the department picker is disabled; a new document enables it again with the
    // default shown.
    QVERIFY(!h->SpeedButton11->isEnabled()); // saved: read-only
    f->SpeedButton1->click();                 // 开新单&N
    QVERIFY(h->SpeedButton11->isEnabled());
    QCOMPARE(h->Edit25->text(), shown);
}

// The department is only picked: a node gives its code and name, the root
// empties both, closing without a choice keeps them. The name stays as it
// was picked; the picker is kept until the dialog closes.
void TestRequisitionOrder::departmentPicker()
{
    DocumentForm *f = open("cgsq");
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    // OnModal runs the step on the department picker; picking.done confirms the picker was shown
    // before the check goes on.
    const auto pick = [h](const std::function<void(QWidget *)> &step) {
        OnModal picking(QStringLiteral("sp_bmselect_frm"), step);
        h->SpeedButton11->click();
        QVERIFY(picking.done);
    };
    pick([](QWidget *w) { ChooseDepartment(w, Office); });
    QCOMPARE(h->Edit25->text(), QStringLiteral("办公室"));
    QCOMPARE(h->RequestingDepartmentCode(), Office);
    // A guarded pointer to the picker shows later whether the same object is reused and when it is
    // destroyed.
    QPointer<Tsp_bmselect_frm> kept = h->DepartmentPicker.picker();
    QVERIFY(kept);
    pick([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    QCOMPARE(h->Edit25->text(), QStringLiteral("办公室"));
    pick([](QWidget *w) { ChooseDepartment(w, QString()); });
    QCOMPARE(h->Edit25->text(), QString());
    QCOMPARE(h->RequestingDepartmentCode(), QString());
    // 仓储部 is picked last and then renamed in sp_bmb; the save still stores the picked name, so the
    // name is never looked up again.
    pick([](QWidget *w) { ChooseDepartment(w, QStringLiteral("00000002")); });

    fixture::Exec(QStringLiteral("update sp_bmb set bmmc='仓储中心' where bmbh='00000002'"));
    h->Edit3->setText(QStringLiteral("GYS01"));
    h->Edit3Exit();
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "1"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(Stored("cgsq", h->Edit6->text(), "bmbh"), QStringLiteral("00000002"));
    QCOMPARE(Stored("cgsq", h->Edit6->text(), "bmmc"), QStringLiteral("仓储部"));
    // The same picker serves every showing while the dialog lives.
    QCOMPARE(h->DepartmentPicker.picker(), kept.data()); // one picker for every showing
    f->close();
    // Closing the dialog destroys the picker, so the QPointer reads null.
    QVERIFY(!kept);
}

// The edit dialog shows the stored department (painted red when required,
// never looked up again) and saves it back unchanged; saving a requisition
// marks no other document.
void TestRequisitionOrder::editKeepsDepartment()
{
    insertRequisitions();
    // CS0005 is set unapproved before the edit dialog opens it.
    fixture::Exec(QStringLiteral("update sp_cgsqb set sfsh='N' where djbh='CS0005'"));
    // The rename makes it visible that the dialog shows the stored name, not the department's
    // current one.
    fixture::Exec(QStringLiteral("update sp_bmb set bmmc='改名仓储部' where bmbh='00000002'"));
    Setting(QStringLiteral("cgsqgl_sqbm"), QStringLiteral("Y"), Office); // no default in the edit dialog
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgsq"));
    m_list->show();
    // The edit dialog opens the list's current row, so the list is moved to CS0005 first.
    QVERIFY(GoTo(m_list->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("CS0005")));
    auto *f = qobject_cast<DocumentForm *>(DocumentDialogs::create("cgsq", DocumentDialogRole::Edit, m_list.get()));
    QVERIFY(f);
    f->show();
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(h->Edit25->text(), QStringLiteral("仓储部"));
    QCOMPARE(h->RequestingDepartmentCode(), QStringLiteral("00000002"));
    QCOMPARE(CaptionOf(f, "Edit25"), DocumentHeaderBlocks::Red());
    QVERIFY(TypeCell(f, 0, "sl", "6"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(Stored("cgsq", "CS0005", "bmbh"), QStringLiteral("00000002"));
    QCOMPARE(Stored("cgsq", "CS0005", "bmmc"), QStringLiteral("仓储部"));
    // The changed quantity reaches the stored line while the header's department stays as stored.
    QCOMPARE(fixture::Value("select sl from sp_cgsqjlb where djbh='CS0005'").toDouble(), 6.0);
    QCOMPARE(Count("select count(*) from sp_cgsqb where sfone='Y'"), 1); // CS0004 alone, as before
    QVERIFY(!h->SpeedButton11->isEnabled());
    f->close();
}

// ------------------------------------------------------------------ messages of the kinds

void TestRequisitionOrder::kindMessages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("duplicate");
    QTest::addColumn<QString>("series");
    // The series is the number prefix each kind's save draws from.
    QTest::newRow("requisition") << "cgsq" << "采购申请中已经添加了这个商品编号,是否还要添加?" << "CS";
    QTest::newRow("order") << "cgdd" << "采购订单中已经添加了这个商品编号,是否还要添加?" << "CD";
}

// The duplicate question names the kind; a supplier-goods look-up without
// supplier and a required empty supplier are refused; the save asks for no
// warehouse and draws the kind's series; the order's unticked due date is
// stored empty.
void TestRequisitionOrder::kindMessages()
{
    QFETCH(QString, kind);
    QFETCH(QString, duplicate);
    QFETCH(QString, series);
    // Makes the supplier required for this kind, so the save below is refused until one is set.
    Setting(kind + QStringLiteral("gl_wldw"), QStringLiteral("Y"));
    DocumentForm *f = open(kind);
    QVERIFY(f);
    AddByCode(f, QStringLiteral("SP01"));
    m_msgs->clear();
    // Answering no to the duplicate question keeps the second SP01 out of the lines.
    m_msgs->answerNext(false);
    AddByCode(f, QStringLiteral("SP01"));
    QCOMPARE(m_msgs->texts(), QStringList{duplicate});
    QCOMPARE(LineCodes(f->ClientDataSet1), QStringList{"SP01"});

    m_msgs->clear();
    // The supplier-goods lookup needs a supplier and refuses with the same message when none is
    // set.
    f->MenuItem2Click();
    QCOMPARE(m_msgs->texts(), QStringList{"供应商编号不能为空!"});
    QVERIFY(TypeCell(f, 0, "sl", "2"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{"供应商编号不能为空!"});

    f->Header->Edit3->setText(QStringLiteral("GYS03"));
    f->Header->Edit3Exit();
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    const QString djbh = f->Header->Edit6->text();
    // Number expected as series, today's date as yyMMdd, then 0001, the first of that series on a
    // fresh database.
    QVERIFY2(QRegularExpression("^" + series + QDate::currentDate().toString("yyMMdd") + "0001$").match(djbh).hasMatch(),
             qPrintable(djbh));
    // The series row in sp_lsh is named after the kind.
    QCOMPARE(fixture::Value("select mc from sp_lsh where dh=?", {series}).toString(), FindDocumentKind(kind)->name);
    if (kind == QLatin1String("cgdd"))
        QVERIFY(fixture::Value("select fkqx from sp_cgddb where djbh=?", {djbh}).isNull());
}

void TestRequisitionOrder::printAfterSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("memo29"); // empty: the template has no such object
    QTest::newRow("requisition") << "cgsq" << "采购申请单" << "办公室";
    QTest::newRow("order") << "cgdd" << "采购订单" << "";
}

// The print of a saved document fills the kind's template: the requisition
// names its department in "Memo29", the order has neither department nor
// warehouse.
void TestRequisitionOrder::printAfterSave()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, memo29);
    // Builds report/sp_cgsqgl.frf or report/sp_cgddgl.frf, copied from the resources into the
    // application folder.
    const QString file = QStringLiteral("report/sp_") + kind + QStringLiteral("gl.frf");
    QDir().mkpath(AppPath(QStringLiteral("report")));
    QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/") + file), AppPath(file)));
    // Office as default department is what the requisition prints in Memo29; the order has no
    // department box.
    Setting(QStringLiteral("cgsqgl_sqbm"), QStringLiteral("N"), Office);
    DocumentForm *f = open(kind);
    QVERIFY(f);
    f->Header->Edit3->setText(QStringLiteral("GYS01"));
    f->Header->Edit3Exit();
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "4"));
    f->SpeedButton2Click();
    int previews = 0;
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    // The hook counts previews instead of showing one and is cleared right after, so only this
    // print is counted.
    f->SpeedButton3Click();
    TfrReport::setPreviewHook({});
    QCOMPARE(previews, 1);
    // Absent objects read (none), so an object missing from the template is told apart from one
    // left empty.
    const auto memo = [f](const char *name) {
        TfrObject *o = f->frReport1->FindObject(QString::fromLatin1(name));
        return o ? o->text : QStringLiteral("(none)");
    };
    QCOMPARE(memo("Memo1"), title);
    QCOMPARE(memo("Memo22"), f->Header->Edit6->text());
    QCOMPARE(memo("Memo25"), QStringLiteral("大成供应"));
    QCOMPARE(memo("Memo29"), memo29.isEmpty() ? QStringLiteral("(none)") : memo29);
    QCOMPARE(memo("Memo450"), QStringLiteral("(none)"));
    // Memo88 holds the total in Chinese capital numerals; it is compared with the helper's text
    // for 10.
    QCOMPARE(memo("Memo88"), AmountToChineseCapitals(10));
}

// ------------------------------------------------------------------ the requisition picker

// The requisition search over the order's requisition picker searches the
// picker's list: a department takes in the departments below it. (What the
// picker offers, refuses, approves and fills in is tested with the other
// routes in tests/documents/tst_sourcelines.)
void TestRequisitionOrder::requisitionSearchInThePicker()
{
    insertRequisitions();
    DocumentForm *f = open("cgdd");
    QVERIFY(f);
    QVERIFY(InSourcePicker(f, "cgsq", "N2", [](QWidget *w) {
        auto *p = static_cast<SourceDocumentPicker *>(w);
        // The first listing leaves out CS0003 (void) and CS0004 (used) and shows higher numbers
        // first.
        QCOMPARE(Numbers(p->ADOQuery1), (QStringList{"CS0005", "CS0002", "CS0001"}));
        OnModal searching(QStringLiteral("sp_cgsqglselectfind_frm"), [](QWidget *d) {
            auto *search = static_cast<DocumentSearchDialog *>(d);
            // 采购部门 (00000001) is the parent of Office (000000010001), so Office's requisitions
            // match while CS0005, under 00000002, drops out.
            search->setPickedNode(QStringLiteral("Edit25"), QStringLiteral("00000001"), QStringLiteral("采购部门"));
            search->SpeedButton1Click();
            search->close();
        });
        p->SpeedButton5Click();
        QVERIFY(searching.done);
        // The search result also lists CS0003 and CS0004, which the first listing left out.
        QCOMPARE(Numbers(p->ADOQuery1), (QStringList{"CS0004", "CS0003", "CS0002", "CS0001"}));
        p->close();
    }));
}

// A requisition without a contact leaves the contact that the order's
// supplier look-up gave; one with a contact brings its own, with its tax
// rate and settlement method.
void TestRequisitionOrder::requisitionWithoutContact()
{
    insertRequisitions();
    DocumentForm *f = open("cgdd");
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    const QString zhangSan = ContactText(QStringLiteral("张三"), m_contacts.zhangSan);
    // A contact is set before picking, so the check can see whether the requisition keeps it or
    // replaces it.
    h->ComboBox51->setEditText(zhangSan);
    const auto pickAll = [f](const char *djbh) { QVERIFY(TakeWholeSource(f, "cgsq", "N2", djbh)); };
    // CS0005 has no contact: the supplier GYS01, tax rate 5 and 现金 come over, while 张三 stays.
    pickAll("CS0005");
    QCOMPARE(h->Edit3->text(), QStringLiteral("GYS01"));
    QCOMPARE(h->ComboBox51->currentText(), zhangSan);
    QCOMPARE(h->contactId(), QString::number(m_contacts.zhangSan));
    QCOMPARE(h->Edit91->text(), QStringLiteral("5"));
    QCOMPARE(h->ComboBox92->currentText(), QStringLiteral("现金"));

    f->SpeedButton10Click(); // the only line goes, the supplier is emptied
    QCOMPARE(f->ClientDataSet1->recordCount(), 0);
    // The supplier box is emptied as well, so the next pick starts from an empty header.
    h->Edit3->clear();
    // CS0001 brings its own contact 王五 with the department, phone and tax rate stored on it.
    pickAll("CS0001");
    QCOMPARE(h->ComboBox51->currentText(), ContactText(QStringLiteral("王五"), m_contacts.wangWu));
    QCOMPARE(h->Edit56->text(), QStringLiteral("申请时部门"));
    QCOMPARE(h->Edit58->text(), QStringLiteral("申请时电话"));
    QCOMPARE(h->Edit91->text(), QStringLiteral("9"));
    QCOMPARE(LineCodes(f->ClientDataSet1), (QStringList{"SP01", "SP02"}));
}

// ------------------------------------------------------------------ the road

// Requisition → order → receipt on the lists and their dialogs: the
// requisition saved with its department and approved, picked into an order
// through the requisition picker (which then no longer lists it), the order
// approved and picked into a receipt, the receipt approved moving stock.
void TestRequisitionOrder::wholeRoad()
{
    // ---- the requisition
    DocumentListWindow requisitions(KindWindows::Kind("cgsq"));
    requisitions.show();
    QString cs;
    // OnModal runs this step when the new-requisition dialog opens from the list's add button
    // below.
    OnModal addRequisition(QStringLiteral("sp_cgsqgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        DocumentHeaderBlocks *h = form->Header;
        h->Edit1->setText(QStringLiteral("RY01"));
        h->Edit1Exit();
        OnModal department(QStringLiteral("sp_bmselect_frm"), [](QWidget *p) { ChooseDepartment(p, Office); });
        h->SpeedButton11->click();
        QVERIFY(department.done);
        h->Edit3->setText(QStringLiteral("GYS01"));
        h->Edit3Exit();
        // The contact is chosen from the entries the supplier lookup loaded into the box.
        h->ComboBox51->setCurrentIndex(h->ComboBox51->findText(ContactText(QStringLiteral("张三"), m_contacts.zhangSan)));
        AddByCode(form, QStringLiteral("SP01"));
        AddByCode(form, QStringLiteral("SP02"));
        // Quantities 4 and 2 pass through the order and receipt and end as the stock checked at
        // the end.
        QVERIFY(TypeCell(form, 0, "sl", "4"));
        QVERIFY(TypeCell(form, 1, "sl", "2"));
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        cs = h->Edit6->text();
        // SpeedButton4 ends the dialog, so the list's add click returns and done can be checked.
        form->SpeedButton4->click();
    });
    requisitions.SpeedButton2->click();
    QVERIFY(addRequisition.done);
    QVERIFY2(cs.startsWith(QStringLiteral("CS")), qPrintable(cs));
    // After the dialog ends, the list stands on the new requisition.
    QCOMPARE(requisitions.ADOQuery1->text("djbh"), cs);
    QCOMPARE(requisitions.ADOQuery1->text("bmmc"), QStringLiteral("办公室"));
    QCOMPARE(Stored("cgsq", cs, "bmbh"), Office);
    QCOMPARE(Stored("cgsq", cs, "ze").toDouble(), 15.0);
    m_msgs->clear();
    requisitions.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveStatus});
    QCOMPARE(Stored("cgsq", cs, "sfsh"), QStringLiteral("Y"));

    // ---- the order, from the requisition
    DocumentListWindow orders(KindWindows::Kind("cgdd"));
    orders.show();
    QString cd;
    OnModal addOrder(QStringLiteral("sp_cgddgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        // The order takes every line of the approved requisition through its N2 picker.
        QVERIFY(TakeWholeSource(form, "cgsq", "N2", cs));
        QCOMPARE(form->Header->Edit3->text(), QStringLiteral("GYS01"));
        QCOMPARE(form->Header->ComboBox51->currentText(), ContactText(QStringLiteral("张三"), m_contacts.zhangSan));
        QCOMPARE(LineCodes(form->ClientDataSet1), (QStringList{"SP01", "SP02"}));
        // Each line carries the requisition's number in sqdh.
        QCOMPARE(Cell(form, 1, "sqdh").toString(), cs);
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        cd = form->Header->Edit6->text();
        // Saving the order marks the requisition used at once, before the dialog closes.
        QCOMPARE(Stored("cgsq", cs, "sfone"), QStringLiteral("Y"));
        form->SpeedButton1->click(); // the next order: the requisition is no longer offered
        // The sentinel tells a picker that never opened from one that listed nothing.
        QStringList listed = {QStringLiteral("not opened")};
        QVERIFY(InSourcePicker(form, "cgsq", "N2", [&listed](QWidget *p) {
            listed = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            p->close();
        }));
        QCOMPARE(listed, QStringList());
        form->SpeedButton4->click();
    });
    orders.SpeedButton2->click();
    QVERIFY(addOrder.done);
    QVERIFY2(cd.startsWith(QStringLiteral("CD")), qPrintable(cd));
    // Both saved order lines keep the requisition's number.
    QCOMPARE(fixture::Value("select count(*) from sp_cgddjlb where djbh=? and sqdh=?", {cd, cs}).toInt(), 2);
    // Approve acts on the current row, so the list is moved to the new order first.
    QVERIFY(GoTo(orders.ADOQuery1, QStringLiteral("djbh"), cd));
    m_msgs->clear();
    orders.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveStatus});
    QCOMPARE(Stored("cgdd", cd, "sfsh"), QStringLiteral("Y"));

    // ---- the receipt, from the order
    DocumentListWindow receipts(KindWindows::Kind("cgzh"));
    receipts.show();
    OnModal addReceipt(QStringLiteral("sp_cgzhgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        // Receipts take order lines through N1; each line keeps both the order's number and the
        // requisition's.
        QVERIFY(TakeWholeSource(form, "cgdd", "N1", cd));
        QCOMPARE(Cell(form, 0, "dddh").toString(), cd);
        QCOMPARE(Cell(form, 0, "sqdh").toString(), cs);
        // The warehouse is given by name; the stock below is found under CK01.
        form->Header->ComboBox120->setEditText(QStringLiteral("一号库"));
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        form->SpeedButton4->click();
    });
    receipts.SpeedButton2->click();
    QVERIFY(addReceipt.done);
    // The order is marked used when the receipt is saved, before the receipt is approved.
    QCOMPARE(Stored("cgdd", cd, "sfone"), QStringLiteral("Y"));
    m_msgs->clear();
    receipts.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveIn});
    // Approving the receipt adds the line quantities, 4 and 2, to stock.
    QCOMPARE(fixture::Stock("SP01", "CK01").kcsl, 4.0);
    QCOMPARE(fixture::Stock("SP02", "CK01").kcsl, 2.0);
}

// QTEST_MAIN creates the application and runs every slot in order, with init and cleanup around
// each.
QTEST_MAIN(TestRequisitionOrder)
#include "tst_requisitionorder.moc"
