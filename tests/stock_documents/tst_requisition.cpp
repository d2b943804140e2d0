// Requisitions for use (lyd) and their returns (lyghd) on their real windows:
// each document saved under its series with its department, edited, approved
// moving stock out of or into its warehouse, unapproved and voided back; the
// department required as the entry settings say; the captions, grids, popup,
// search, settings and print that are the kinds' own; a failed save that
// leaves nothing behind and is written whole when tried again.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "reference/sp_ryselect.h"
#include "KindWindows.h"

Q_DECLARE_METATYPE(fixture::StockRow)

using namespace entry;

namespace {

// The one message a successful save must leave; the tests compare the recorder's whole list
// against this single entry, so any extra warning during a save fails them.
const QString Saved = QStringLiteral("数据保存成功!");

using KindWindows::Titles;

// Reads the djbh column of every record in the data set's order, so a comparison checks both which
// documents a query returned and their order; an empty data set gives an empty list.
QStringList Numbers(const DataSet *headers)
{
    QStringList out;
    for (int r = 0; r < headers->recordCount(); ++r)
        out << headers->valueAt(r, QStringLiteral("djbh")).toString();
    return out;
}

// The stored lines of a document: "spbh sl" in line order.
QString StoredLines(const DocumentKind &k, const QString &djbh)
{
    // The inner select orders the lines by id so that the concatenation follows entry order; sl is
    // stored as a real, so 3 reads back as "3.0" and 2.126 as "2.13", giving for example "SP01
    // 3.0,SP02 2.13"; a document with no lines gives a null, which reads as an empty string.
    return fixture::Value(QStringLiteral("select group_concat(spbh || ' ' || sl, ',') from (select * from %1 "
                                         "where djbh=? order by id)")
                              .arg(k.lineTable()),
                          {djbh})
        .toString();
}

// Shared data rows, one per kind: the kind code, the prefix its numbers are issued under, and its
// date, warehouse and department captions; each test fetches only the columns it uses.
void KindRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("dateCaption");
    QTest::addColumn<QString>("warehouseCaption");
    QTest::addColumn<QString>("department");
    QTest::newRow("requisition") << "lyd" << "KL" << "领用日期" << "出库仓库" << "领用部门";
    QTest::newRow("return") << "lyghd" << "KT" << "归还日期" << "入库仓库" << "归还部门";
}

using Boxes = QMap<QString, QString>; // control name -> text

} // namespace

class TestRequisition : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void road_data() { KindRows(); }
    void road();
    void departmentRequired_data() { KindRows(); }
    void departmentRequired();
    void windows_data() { KindRows(); }
    void windows();
    void search_data();
    void search();
    void settings_data() { KindRows(); }
    void settings();
    void print_data();
    void print();
    void failedSavesLeaveNothing();

private:
    DocumentListWindow *openList(const QString &kind);
    DocumentForm *openEntry(const QString &kind);
    // A header that passes every check: RY01, 一号库, the department 生产部.
    void fillHeader(DocumentForm *f);

    // A fresh application directory for each test function, released last in cleanup.
    std::unique_ptr<TestAppDir> m_app;
    // Collects the messages the windows show, so a test can clear it before an action and compare
    // exactly what that action reported.
    std::unique_ptr<MessageRecorder> m_msgs;
    // Owns the list window that openList opened last; a second openList deletes the previous one.
    std::unique_ptr<QWidget> m_list;
};

void TestRequisition::init()
{
    // A failed directory set-up aborts init with its own error text, and QtTest then skips that
    // test function.
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    Seed();
    // Departments keyed by code: 00010001 sits below 0001 by its prefix, and 0002 stands apart;
    // the search and settings tests rely on these three codes and names.
    fixture::Exec(QStringLiteral("insert into sp_bmb (bmbh, bmmc) values ('0001', '生产部'), ('00010001', '生产一组'), "
                                 "('0002', '行政部')"));
}

void TestRequisition::cleanup()
{
    // The list window is destroyed first, before the recorder and the application directory that
    // were in place when it was made.
    m_list.reset();
    m_msgs.reset();
    m_app.reset();
}

DocumentListWindow *TestRequisition::openList(const QString &kind)
{
    // The kind's registered list factory builds the window; qobject_cast yields null if that
    // widget is not a DocumentListWindow, and callers QVERIFY the result.
    m_list.reset(FindKindDefinition(kind)->windows.list());
    auto *list = qobject_cast<DocumentListWindow *>(m_list.get());
    if (list)
        list->show();
    return list;
}

DocumentForm *TestRequisition::openEntry(const QString &kind)
{
    DocumentListWindow *list = openList(kind);
    if (!list)
        return nullptr;
    // The Add dialog is built against the list just opened; a null cast or a window that never
    // becomes exposed both yield null for the caller's QVERIFY.
    auto *form = qobject_cast<DocumentForm *>(DocumentDialogs::create(kind, DocumentDialogRole::Add, list));
    if (form) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return nullptr;
    }
    return form;
}

void TestRequisition::fillHeader(DocumentForm *f)
{
    DocumentHeaderBlocks *h = f->Header;
    // Edit1Exit runs the staff lookup after the code is typed; road shows it stores jbrxm 张经办 for
    // RY01, while setting the text alone would not trigger it.
    h->Edit1->setText(QStringLiteral("RY01"));
    h->Edit1Exit();
    // The warehouse is chosen by edit text only; the save resolves 一号库 to the stored pair CK01 /
    // 一号库.
    h->ComboBox120->setEditText(QStringLiteral("一号库"));
}

// A document entered with the default department, saved under the kind's
// series, then edited keeping its department. (Approving, unapproving and
// voiding it are tested with the other kinds in
// tests/documents/tst_approvalwalk.)
void TestRequisition::road()
{
    QFETCH(QString, kind);
    QFETCH(QString, series);
    const DocumentKind &k = *FindDocumentKind(kind);
    // The second argument is the required flag and the third the default department code; the
    // settings test reads them back as the bt and sz columns of the gl_sqbm row.
    Setting(kind + QStringLiteral("gl_sqbm"), QStringLiteral("Y"), QStringLiteral("0001"));
    DocumentForm *f = openEntry(kind);
    QVERIFY(f);
    // The default code 0001 is already shown by its name when the entry dialog opens, before any
    // header field is filled.
    QCOMPARE(f->Header->Edit25->text(), QStringLiteral("生产部"));
    fillHeader(f);
    f->Header->Edit10->setText(QStringLiteral("领用备注"));
    AddByCode(f, QStringLiteral("SP01"));
    AddByCode(f, QStringLiteral("SP02"));
    QVERIFY(TypeCell(f, 0, "sl", "3"));
    // Three decimals are typed so the stored value shows the rounding: 2.126 is kept as 2.13.
    QVERIFY(TypeCell(f, 1, "sl", "2.126"));
    // Cleared here so only the save's own messages are compared.
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    const QString djbh = f->Header->Edit6->text();
    // The number is the series, today's date as yyMMdd and a four-digit counter starting at 0001
    // for the first document; for example series KL saved on 2024-05-06 gives KL2405060001.
    QVERIFY2(QRegularExpression("^" + series + QDate::currentDate().toString("yyMMdd") + "0001$").match(djbh).hasMatch(),
             qPrintable(djbh));
    // Issuing the first number also writes a sp_lsh row for the series, whose mc is the kind's
    // name.
    QCOMPARE(fixture::Value("select mc from sp_lsh where dh=?", {series}).toString(), k.name);
    QStringList stored;
    // A new document is stored neither approved nor voided (sfsh and sfzf both N), along with the
    // department resolved from its default.
    for (const QString &column : {"ckbh", "ckmc", "bmbh", "bmmc", "jbrbh", "jbrxm", "bz", "sfsh", "sfzf"})
        stored << fixture::HeaderText(k, djbh, column);
    QCOMPARE(stored, QStringList({"CK01", "一号库", "0001", "生产部", "RY01", "张经办", "领用备注", "N", "N"}));
    QCOMPARE(StoredLines(k, djbh), QStringLiteral("SP01 3.0,SP02 2.13"));
    f->close();

    // m_list still holds the list openEntry opened; after the save its current row is the new
    // document, checked next, so SpeedButton3 edits that document.
    auto *list = static_cast<DocumentListWindow *>(m_list.get());
    QCOMPARE(list->ADOQuery1->text(QStringLiteral("djbh")), djbh);
    // OnModal runs the lambda once the modal edit form with this name appears, and sets done
    // afterwards; the click below opens it, and done proves the lambda actually ran.
    OnModal editing(k.formName("glupdate"), [](QWidget *w) {
        auto *e = static_cast<DocumentForm *>(w);
        QCOMPARE(e->Header->Edit25->text(), QStringLiteral("生产部"));
        QVERIFY(TypeCell(e, 0, "sl", "4"));
        e->SpeedButton2Click();
        e->close();
    });
    list->SpeedButton3->click();
    QVERIFY(editing.done);
    // Only row 0 changed: SP01 goes from 3 to 4 while SP02 keeps 2.13 and the department code
    // stays 0001.
    QCOMPARE(StoredLines(k, djbh), QStringLiteral("SP01 4.0,SP02 2.13"));
    QCOMPARE(fixture::HeaderText(k, djbh, "bmbh"), QStringLiteral("0001"));

}

// The department is required exactly while its entry setting says so: a
// default that names no department leaves it empty and the save refuses it
// under the kind's own words; not required, the document saves without one;
// a later requirement holds for the edit of that document too.
void TestRequisition::departmentRequired()
{
    QFETCH(QString, kind);
    QFETCH(QString, department);
    const DocumentKind &k = *FindDocumentKind(kind);
    // The refusal is the kind's department caption followed by 不能为空!, so each kind refuses in its
    // own words.
    const QString refusal = department + QStringLiteral("不能为空!");
    // 9999 names no seeded department, so the default leaves the field empty while the flag Y
    // marks its caption red as required.
    Setting(kind + QStringLiteral("gl_sqbm"), QStringLiteral("Y"), QStringLiteral("9999"));
    DocumentForm *f = openEntry(kind);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(h->Edit25->text(), QString());
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("Edit25"))), DocumentHeaderBlocks::Red());
    fillHeader(f);
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "1"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{refusal});
    // A refused save writes neither a header row nor a sp_lsh row, so no number is used up.
    QCOMPARE(Count(QStringLiteral("select count(*) from %1").arg(k.headerTable())), 0);
    QCOMPARE(Count("select count(*) from sp_lsh"), 0);

    f->close();
    // With the flag N and the same unknown default, the caption is no longer red and the save
    // succeeds with bmbh and bmmc both empty.
    Setting(kind + QStringLiteral("gl_sqbm"), QStringLiteral("N"), QStringLiteral("9999"));
    f = openEntry(kind);
    QVERIFY(f);
    h = f->Header;
    QVERIFY(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("Edit25"))) != DocumentHeaderBlocks::Red());
    fillHeader(f);
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "1"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    const QString djbh = h->Edit6->text();
    QCOMPARE(fixture::HeaderText(k, djbh, "bmbh"), QString());
    QCOMPARE(fixture::HeaderText(k, djbh, "bmmc"), QString());
    f->close();

    // Only the flag is turned back to Y; the document just saved without a department is then
    // opened for editing, and its edit refuses the same way.
    Setting(kind + QStringLiteral("gl_sqbm"), QStringLiteral("Y"));
    auto *list = static_cast<DocumentListWindow *>(m_list.get());
    OnModal editing(k.formName("glupdate"), [&](QWidget *w) {
        auto *e = static_cast<DocumentForm *>(w);
        QCOMPARE(DocumentHeaderBlocks::CaptionColor(e->Header->caption(QStringLiteral("Edit25"))),
                 DocumentHeaderBlocks::Red());
        m_msgs->clear();
        e->SpeedButton2Click();
        QCOMPARE(m_msgs->texts(), QStringList{refusal});
        e->close();
    });
    list->SpeedButton3->click();
    QVERIFY(editing.done);
}

// The windows carry the kind's names and captions, a department in place of
// a partner, quantities without prices; the entry dialogs offer only the
// stock and import from the kind's template without a price option.
void TestRequisition::windows()
{
    QFETCH(QString, kind);
    QFETCH(QString, dateCaption);
    QFETCH(QString, warehouseCaption);
    QFETCH(QString, department);
    const DocumentKind &k = *FindDocumentKind(kind);
    DocumentForm *f = openEntry(kind);
    QVERIFY(f);
    auto *list = static_cast<DocumentListWindow *>(m_list.get());
    // Object names follow the pattern sp_<kind>gl_frm for the list and sp_<kind>gladd_frm for the
    // Add form, so each kind's windows stay distinct.
    QCOMPARE(list->objectName(), "sp_" + kind + "gl_frm");
    QCOMPARE(list->windowTitle(), k.name + "管理");
    QCOMPARE(list->SpeedButton6->text(), QStringLiteral("审核&W"));
    QCOMPARE(Titles(list->DBGridEh1), QStringList({"单据编号", dateCaption, warehouseCaption, department, "审核", "审核人",
                                                   "作废", "作废人", "经办人", "操作员", "操作日期", "审核日期",
                                                   "作废日期", "备注"}));
    // Column 2 is the warehouse column, kept at width 80.
    QCOMPARE(list->DBGridEh1->column(2).width, 80);
    QCOMPARE(Titles(list->DBGridEh2),
             QStringList({"商品编号", "商品名称", "商品规格", "分类名称", "数量", "单位", "条形码", "备注"}));
    // The code and name columns stay frozen when the line grid scrolls sideways.
    QCOMPARE(list->DBGridEh2->frozenCols(), 2);
    QCOMPARE(QStringList({list->N1->text(), list->N3->text(), list->N4->text(), list->N6->text()}),
             QStringList({k.name + "打印", k.name + "设计", k.name + "列表", k.name + "商品信息"}));

    QCOMPARE(f->objectName(), "sp_" + kind + "gladd_frm");
    QCOMPARE(f->windowTitle(), "添加" + k.name);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(h->caption(QStringLiteral("DateTimePicker1"))->text(), dateCaption);
    QCOMPARE(h->caption(QStringLiteral("ComboBox120"))->text(), warehouseCaption);
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("ComboBox120"))), DocumentHeaderBlocks::Red());
    QCOMPARE(h->caption(QStringLiteral("Edit25"))->text(), department);
    QVERIFY(h->Edit25->isReadOnly());
    // The partner and price controls are never created for these kinds, so their pointers are
    // null.
    QVERIFY(!h->Edit3 && !h->Edit91 && !h->ComboBox92 && !h->Edit77);
    QCOMPARE(Titles(f->DBGridEh1),
             QStringList({"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "备注", "条形码"}));
    // The popup of the entry grid holds only the stock information item.
    QCOMPARE(KindWindows::PopupItems(f), QStringList{"N1 商品库存信息"});

    QVERIFY(InLineImport(f, kind, [&k](DocumentLineImportDialog *d) {
        // The import instructions name the template after the kind, as k.name followed by .xlsx.
        QVERIFY(d->Memo1->toPlainText().contains(QStringLiteral("称为:") + k.name + QStringLiteral(".xlsx")));
        QVERIFY(!d->CheckBox2->isVisible());
        d->close();
    }));
}

void TestRequisition::search_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QString>("department"); // a picked department code
    QTest::addColumn<bool>("dates");         // 2024-05-01 .. 2024-05-31 ticked
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("message");
    const QStringList all = {"D4", "D3", "D2", "D1"};
    // Nothing ticked or typed: all four documents, including D3 dated in June, in descending
    // number order, which is the order of every found list.
    QTest::newRow("nothing: every document") << "lyd" << Boxes() << "" << false << all << "";
    // Picking 0001 finds D1 (0001) and D3 (00010001, below it), but not D2 (0002) or D4 (empty
    // department).
    QTest::newRow("a department and those below it") << "lyghd" << Boxes() << "0001" << false
                                                      << QStringList{"D3", "D1"} << "";
    QTest::newRow("a department below") << "lyd" << Boxes() << "00010001" << false << QStringList{"D3"} << "";
    // The staff name must match whole: 张 finds nothing, since every document's jbrxm is 张经办.
    QTest::newRow("staff name exact") << "lyghd" << Boxes{{"Edit6", "张"}} << "" << false << QStringList() << "";
    QTest::newRow("remark contains") << "lyd" << Boxes{{"Edit2", "急"}} << "" << false << QStringList{"D2"} << "";
    // A list between slashes matches any warehouse named in it: D1 and D2 in 一号库 and D3 in 二号库,
    // leaving out D4 in 三号库.
    QTest::newRow("either warehouse") << "lyd" << Boxes{{"ComboBox120", "/一号库/二号库/"}} << "" << false
                                      << QStringList{"D3", "D2", "D1"} << "";
    // A list missing its leading or trailing slash is refused with the kind's warehouse caption
    // followed by 不规范!, and the list keeps showing every document.
    QTest::newRow("malformed list, out") << "lyd" << Boxes{{"ComboBox120", "/一号库"}} << "" << false << all
                                         << "出库仓库不规范!";
    QTest::newRow("malformed list, in") << "lyghd" << Boxes{{"ComboBox120", "一号库/"}} << "" << false << all
                                        << "入库仓库不规范!";
    // Approved with both May dates ticked: D1 on 05-06 and D4 on 05-20, which is voided but still
    // approved; D3 in June falls outside.
    QTest::newRow("approved in May") << "lyghd" << Boxes{{"ComboBox1", "Y"}} << "" << true << QStringList{"D4", "D1"}
                                     << "";
}

// The kinds' own search: the department (the picked one and all below it)
// and the warehouse under the kinds' captions, no partner or settlement, the
// document dates unticked over this year; the requisition shows 审核 | 作废
// above the department's row, the return below it.
void TestRequisition::search()
{
    QFETCH(QString, kind);
    QFETCH(Boxes, boxes);
    QFETCH(QString, department);
    QFETCH(bool, dates);
    QFETCH(QStringList, found);
    QFETCH(QString, message);
    const DocumentKind &k = *FindDocumentKind(kind);
    using fixture::Line;
    // Every document starts from warehouse CK01 一号库, department 0001 and staff RY01, and each one
    // overrides only what its case needs.
    const QVariantMap base = {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"bmbh", "0001"}, {"bmmc", "生产部"},
                              {"jbrbh", "RY01"}, {"jbrxm", "张经办"}};
    QVariantMap d1 = base;
    d1.insert("sfsh", "Y");
    fixture::InsertDocument(k, "D1", {Line{"SP01", 1}}, d1); // dated 2024-05-06
    QVariantMap d2 = base;
    d2.insert({{"kdrq", "2024-05-31"}, {"bmbh", "0002"}, {"bmmc", "行政部"}, {"bz", "急用"}});
    fixture::InsertDocument(k, "D2", {Line{"SP01", 1}}, d2);
    QVariantMap d3 = base;
    d3.insert({{"kdrq", "2024-06-01"}, {"ckbh", "CK02"}, {"ckmc", "二号库"}, {"bmbh", "00010001"},
               {"bmmc", "生产一组"}});
    fixture::InsertDocument(k, "D3", {Line{"SP01", 1}}, d3);
    QVariantMap d4 = base;
    // D4 has a warehouse name with no code, no department and no lines, and is both approved and
    // voided, so it can appear only under empty or status filters.
    d4.insert({{"kdrq", "2024-05-20"}, {"ckbh", ""}, {"ckmc", "三号库"}, {"bmbh", ""}, {"bmmc", ""}, {"sfsh", "Y"},
               {"sfzf", "Y"}});
    fixture::InsertDocument(k, "D4", {}, d4);

    DocumentListWindow *list = openList(kind);
    QVERIFY(list);
    std::unique_ptr<QDialog> dialog(DocumentDialogs::create(kind, DocumentDialogRole::Search, list));
    auto *d = qobject_cast<DocumentSearchDialog *>(dialog.get());
    QVERIFY(d);
    QCOMPARE(d->objectName(), "sp_" + kind + "glfind_frm");
    d->show();
    // No partner combo and no Edit3 criterion exist in these kinds' search; indexOf returns -1 for
    // an absent control.
    QVERIFY(!d->combo(QStringLiteral("ComboBox92")));
    QCOMPARE(d->indexOf(QStringLiteral("Edit3")), -1);
    const ReportCriterion &dept = d->criteria().at(d->indexOf(QStringLiteral("Edit25")));
    QCOMPARE(dept.label, k.code == QLatin1String("lyd") ? QStringLiteral("领用部门") : QStringLiteral("归还部门"));
    QCOMPARE(d->criteria().at(d->indexOf(QStringLiteral("ComboBox120"))).label, k.warehouseCaption);
    QCOMPARE(d->criteria().at(d->indexOf(QStringLiteral("DateTimePicker1"))).label, k.dateCaption);
    const int states = d->criteria().at(d->indexOf(QStringLiteral("ComboBox1"))).tab;
    // The approval and void states sit before the department in tab order for the requisition and
    // after it for the return.
    QCOMPARE(states < dept.tab, k.code == QLatin1String("lyd"));
    TickDateEdit *from = d->date(QStringLiteral("DateTimePicker1"));
    TickDateEdit *to = d->date(QStringLiteral("DateTimePicker2"));
    // Both dates start unticked, so by default no date range is applied.
    QVERIFY(!from->isChecked() && !to->isChecked());

    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        d->setText(it.key(), it.value());
    if (!department.isEmpty())
        d->setPickedNode(QStringLiteral("Edit25"), department, QStringLiteral("某部门"));
    if (dates) {
        from->setDate(QDate(2024, 5, 1));
        from->setChecked(true);
        to->setDate(QDate(2024, 5, 31));
        to->setChecked(true);
    }
    m_msgs->clear();
    d->SpeedButton1Click();
    // An empty message in the data row means the search must show nothing.
    QCOMPARE(m_msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(Numbers(list->ADOQuery1), found);
}

// The settings dialog of each kind: the department under the kind's caption,
// no partner and no price; the three rows it writes, captioned as the kind
// says, give the next new document its defaults.
void TestRequisition::settings()
{
    QFETCH(QString, kind);
    QFETCH(QString, warehouseCaption);
    QFETCH(QString, department);
    // The flag starts at N with default 00010001, so the dialog opens with 生产一组 and CheckBox2
    // unticked.
    Setting(kind + QStringLiteral("gl_sqbm"), QStringLiteral("N"), QStringLiteral("00010001"));
    DocumentListWindow *list = openList(kind);
    QVERIFY(list);
    OnModal setting("sp_" + kind + "glsz_frm", [&](QWidget *w) {
        auto *s = static_cast<EntrySettingsDialog *>(w);
        QCOMPARE(s->CheckBox2->text(), department);
        QCOMPARE(s->caption(QStringLiteral("Edit25"))->text(), department);
        QCOMPARE(s->Edit25->text(), QStringLiteral("生产一组"));
        QVERIFY(!s->CheckBox2->isChecked());
        // The partner check box, the partner edit and the first price button are absent for these
        // kinds.
        QVERIFY(!s->CheckBox3 && !s->Edit3 && !s->priceButton(1));
        QCOMPARE(s->caption(QStringLiteral("ComboBox120"))->text(), warehouseCaption);
        s->ComboBox120->setEditText(QStringLiteral("三号库"));
        m_msgs->clear();
        s->SpeedButton1Click();
        // A warehouse name not offered by the combo is refused with the kind's caption in the
        // message.
        QCOMPARE(m_msgs->texts(), QStringList{"没有这个" + warehouseCaption + ",请从下拉框中选择!"});
        s->ComboBox120->setEditText(QStringLiteral("二号库"));
        s->Edit1->setText(QStringLiteral("RY01"));
        // Ticking CheckBox2 turns the department's required flag to Y, as the gl_sqbm row read
        // back below shows.
        s->CheckBox2->setChecked(true);
        m_msgs->clear();
        s->SpeedButton1Click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
    });
    list->SpeedButton12->click();
    QVERIFY(setting.done);
    // The rows come back ordered by gjz, so ckmc, jbr and sqbm always appear in that order; each
    // row is joined as gjz|mc|bt|sz.
    QSqlQuery q = Db::Exec(QStringLiteral("select gjz, mc, bt, sz from sp_kdszb where gjz like ? order by gjz"),
                           {kind + "gl_%"});
    QStringList rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString()}
                    .join(QLatin1Char('|'));
    QCOMPARE(rows, QStringList({kind + "gl_ckmc|" + warehouseCaption + "|N|二号库", kind + "gl_jbr|经办人|N|RY01",
                                kind + "gl_sqbm|" + department + "|Y|00010001"}));

    // This form is made without openEntry, so it is not waited on and is deleted explicitly at the
    // end.
    auto *f = qobject_cast<DocumentForm *>(DocumentDialogs::create(kind, DocumentDialogRole::Add, list));
    QVERIFY(f);
    f->show();
    QCOMPARE(f->Header->ComboBox120->currentText(), QStringLiteral("二号库"));
    // The staff default RY01 shows as its name 张经办 in Edit2.
    QCOMPARE(f->Header->Edit2->text(), QStringLiteral("张经办"));
    QCOMPARE(f->Header->Edit25->text(), QStringLiteral("生产一组"));
    // The default department now counts as required, so its caption is red.
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(f->Header->caption(QStringLiteral("Edit25"))),
             DocumentHeaderBlocks::Red());
    f->close();
    delete f;
}

void TestRequisition::print_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromList");
    QTest::newRow("requisition, entry dialog") << "lyd" << false;
    QTest::newRow("return, list") << "lyghd" << true;
}

// The kind's template takes the department in "Memo29" and the warehouse in
// "Memo450", besides the number, staff, remark and the saver (the list) or
// the signed-in operator (the dialog).
void TestRequisition::print()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromList);
    const DocumentKind &k = *FindDocumentKind(kind);
    // The kind's shipped template is copied into the application's report folder, where the print
    // looks for it.
    const QString file = "report/sp_" + kind + "gl.frf";
    QDir().mkpath(AppPath(QStringLiteral("report")));
    QVERIFY(QFile::copy(SourcePath("resources/" + file), AppPath(file)));
    // Default department 0002, so Memo29 must read 行政部 even though the department is not required.
    Setting(kind + QStringLiteral("gl_sqbm"), QStringLiteral("N"), QStringLiteral("0002"));
    DocumentForm *f = openEntry(kind);
    QVERIFY(f);
    fillHeader(f);
    f->Header->Edit10->setText(QStringLiteral("样品"));
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "3"));
    f->SpeedButton2Click();
    const QString djbh = f->Header->Edit6->text();
    QVERIFY(!djbh.isEmpty());
    auto *list = static_cast<DocumentListWindow *>(m_list.get());
    // Every stored header is given the operator name 录单员, so a list print, which reads the stored
    // saver, differs from a dialog print, which uses the signed-in operator 管理员.
    fixture::Exec(QStringLiteral("update %1 set czyxm='录单员'").arg(k.headerTable()));
    int previews = 0;
    // The hook counts previews instead of showing them, and it is cleared before the checks so it
    // does not outlive the print.
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    TfrReport *report = nullptr;
    if (fromList) {
        f->close();
        list->refresh();
        // The list must be positioned on the saved document before N1 prints it.
        QVERIFY(GoTo(list->ADOQuery1, "djbh", djbh));
        list->N1->trigger();
        report = list->frReport1;
    } else {
        f->SpeedButton3Click();
        report = f->frReport1;
    }
    TfrReport::setPreviewHook({});
    QCOMPARE(previews, 1);
    const auto memo = [report](const char *name) {
        TfrObject *o = report->FindObject(QString::fromLatin1(name));
        // A missing template object reads "(none)", so the comparison fails with readable text.
        return o ? o->text : QStringLiteral("(none)");
    };
    const QVector<QPair<const char *, QString>> expected = {
        {"Memo1", k.name},       {"Memo22", djbh},       {"Memo18", fromList ? "录单员" : "管理员"},
        {"Memo23", "张经办"},    {"Memo29", "行政部"},   {"Memo26", "样品"},
        {"Memo450", "一号库"},   {"Memo100", "测试商贸公司"}};
    for (const auto &e : expected)
        QCOMPARE(memo(e.first), e.second);
    if (!fromList)
        f->close();
}

// A save refused by the database leaves no document, number or list row
// behind, and the dialog keeps every line for the next try, which writes it
// whole; an edit whose header cannot be written keeps its line changes, and
// the next try leaves exactly the dialog's lines.
void TestRequisition::failedSavesLeaveNothing()
{
    const DocumentKind &k = *FindDocumentKind(QStringLiteral("lyd"));
    // The trigger aborts the insert of the second line only, so the save fails after the header
    // and the first line have been attempted.
    fixture::Exec(QStringLiteral("create trigger refuse_line before insert on sp_lydjlb when new.spbh='SP02' "
                                 "begin select raise(abort, 'full'); end"));
    DocumentForm *f = openEntry(QStringLiteral("lyd"));
    QVERIFY(f);
    fillHeader(f);
    AddByCode(f, QStringLiteral("SP01"));
    AddByCode(f, QStringLiteral("SP02"));
    QVERIFY(TypeCell(f, 0, "sl", "1"));
    QVERIFY(TypeCell(f, 1, "sl", "2"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts().size(), 1);
    // The message names the line that failed and starts with 保存商品编号.
    QVERIFY2(m_msgs->texts().first().startsWith(QStringLiteral("保存商品编号")), qPrintable(m_msgs->texts().first()));
    auto *list = static_cast<DocumentListWindow *>(m_list.get());
    // The list, the header table sp_lydb, the line table sp_lydjlb and sp_lsh are all empty: the
    // whole save was undone, its number included.
    QCOMPARE(list->ADOQuery1->recordCount(), 0);
    QCOMPARE(Count("select count(*) from sp_lydb"), 0);
    QCOMPARE(Count("select count(*) from sp_lydjlb"), 0);
    QCOMPARE(Count("select count(*) from sp_lsh"), 0);
    // The save button stays enabled, so the same dialog can try again.
    QVERIFY(f->SpeedButton2->isEnabled());

    fixture::Exec(QStringLiteral("drop trigger refuse_line"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    const QString djbh = f->Header->Edit6->text();
    QCOMPARE(Numbers(list->ADOQuery1), QStringList{djbh});
    // The retry writes both lines once, with no leftover from the failed attempt.
    QCOMPARE(StoredLines(k, djbh), QStringLiteral("SP01 1.0,SP02 2.0"));
    f->close();

    // Every update of the header table is aborted, so an edit's header write fails while its lines
    // could still be changed.
    fixture::Exec(QStringLiteral("create trigger refuse_header before update on sp_lydb "
                                 "begin select raise(abort, 'busy'); end"));
    OnModal editing(k.formName("glupdate"), [&](QWidget *w) {
        auto *e = static_cast<DocumentForm *>(w);
        QVERIFY(TypeCell(e, 1, "sl", "5"));
        AddByCode(e, QStringLiteral("SP03"));
        QVERIFY(TypeCell(e, 2, "sl", "7"));
        m_msgs->clear();
        e->SpeedButton2Click();
        QCOMPARE(m_msgs->texts(), QStringList{"保存数据时出现错误!"});
        // After the failed edit the stored lines are still the ones from before the edit.
        QCOMPARE(StoredLines(k, djbh), QStringLiteral("SP01 1.0,SP02 2.0"));
        fixture::Exec(QStringLiteral("drop trigger refuse_header"));
        m_msgs->clear();
        e->SpeedButton2Click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        e->close();
    });
    list->SpeedButton3->click();
    QVERIFY(editing.done);
    // The retry leaves exactly the dialog's lines: SP02 changed to 5, SP03 added with 7, and
    // nothing duplicated.
    QCOMPARE(StoredLines(k, djbh), QStringLiteral("SP01 1.0,SP02 5.0,SP03 7.0"));
    QCOMPARE(list->ADOQuery1->recordCount(), 1);
}

QTEST_MAIN(TestRequisition)
#include "tst_requisition.moc"
