// Borrowing in (jrd), returning borrowed goods (jrghd), lending out (jcd),
// taking lent goods back (jcghd), gifts received (hzd) and gifts given (zsd)
// on their real windows: each document saved under its series and edited;
// the captions, popup, search and settings that are the kinds' own.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/grid/DBGridEh.h"
#include "reference/sp_ryselect.h"
#include "DrawnInk.h"
#include "KindWindows.h"

using namespace entry;
using namespace entry::Texts;

namespace {

using KindWindows::Numbers;
using KindWindows::PopupItems;
using KindWindows::Titles;

using Boxes = QMap<QString, QString>; // control name -> text

// Declares the columns that every KindRows row fills. The price column is the Purchase or Retail
// value that a new line gets when no price setting has been stored.
void KindColumns()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("dateCaption");
    QTest::addColumn<QString>("warehouseCaption");
    QTest::addColumn<double>("price"); // a new line's price without a price setting
}

// Gives one row per kind. The series is the number prefix that the saved document must carry.
// Kinds that take stock in (jrd, jcghd, hzd) caption the warehouse 入库仓库, and those that send stock
// out use 出库仓库. The borrowing kinds and the received gift default to Purchase, while the lending
// kinds and the given gift default to Retail.
void KindRows()
{
    KindColumns();
    QTest::newRow("borrowing in") << "jrd" << "KJ" << "借入日期" << "入库仓库" << Purchase;
    QTest::newRow("borrowed goods returned") << "jrghd" << "KK" << "归还日期" << "出库仓库" << Purchase;
    QTest::newRow("lending out") << "jcd" << "KD" << "借出日期" << "出库仓库" << Retail;
    QTest::newRow("lent goods taken back") << "jcghd" << "KE" << "归还日期" << "入库仓库" << Retail;
    QTest::newRow("gift received") << "hzd" << "KH" << "获赠日期" << "入库仓库" << Purchase;
    QTest::newRow("gift given") << "zsd" << "KZ" << "赠送日期" << "出库仓库" << Retail;
}

// The kinds of this file, and a purchase receipt: every kind's search is
// the one dialog.
void SearchKinds()
{
    // Lists the six kinds plus cgzh, so each kind's search dialog is checked against the purchase
    // receipt's own dialog.
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"jrd", "jrghd", "jcd", "jcghd", "hzd", "zsd", "cgzh"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

// Runs each slot on a fresh KindTestFixture. m_list keeps the list window of the current kind
// alive for the helpers and the test body.
class TestBorrowing : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void road_data() { KindRows(); }
    void road();
    void windows_data() { KindRows(); }
    void windows();
    void warehouseRefusals_data() { KindRows(); }
    void warehouseRefusals();
    void search_data();
    void search();
    void settings_data() { KindRows(); }
    void settings();
    void searchButtonsBlue_data() { SearchKinds(); }
    void searchButtonsBlue();
    void searchButtonsAnswerTheirKeys_data() { SearchKinds(); }
    void searchButtonsAnswerTheirKeys();

private:
    // Each call replaces the list window held before it, so only the most recent list stays open.
    DocumentListWindow *openList(const QString &kind);
    DocumentForm *openEntry(const QString &kind);
    std::unique_ptr<DocumentSearchDialog> openSearch(const QString &kind);

    // Owns the list window most recently built by openList; cleanup releases it.
    std::unique_ptr<QWidget> m_list;
};

void TestBorrowing::init()
{
    // Runs before every test function and before each of its data rows, so each row starts on a
    // newly opened fixture.
    openKindTest();
}

void TestBorrowing::cleanup()
{
    // The list window is released before closeKindTest, so it is not still alive while the fixture
    // shuts down.
    m_list.reset();
    closeKindTest();
}

DocumentListWindow *TestBorrowing::openList(const QString &kind)
{
    // Resetting m_list deletes the previous window before this kind's window is stored.
    m_list.reset(FindKindDefinition(kind)->windows.list());
    // The result is null when the kind's list factory builds some other widget. m_list still holds
    // that widget, but it is not shown.
    auto *list = qobject_cast<DocumentListWindow *>(m_list.get());
    if (list)
        list->show();
    return list;
}

// Returns null if the list cannot be built, or if the add form never becomes exposed. Callers
// check the result with QVERIFY.
DocumentForm *TestBorrowing::openEntry(const QString &kind)
{
    DocumentListWindow *list = openList(kind);
    if (!list)
        return nullptr;
    // Builds the kind's add form with the list window passed in, as the road and windows tests
    // expect.
    auto *form = qobject_cast<DocumentForm *>(DocumentDialogs::create(kind, DocumentDialogRole::Add, list));
    if (form) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return nullptr;
    }
    return form;
}

// A document entered, saved under the kind's series with its header and
// lines, then edited. (Approving, unapproving and voiding it are tested with
// the other kinds in tests/documents/tst_approvalwalk.)
void TestBorrowing::road()
{
    QFETCH(QString, kind);
    QFETCH(QString, series);
    QFETCH(double, price);
    const DocumentKind &k = *FindDocumentKind(kind);
    DocumentForm *f = openEntry(kind);
    QVERIFY(f);
    // Fills the header from the fixture's contacts. The stored-column check below depends on those
    // exact values.
    FillHeader(f, m_contacts);
    f->Header->Edit10->setText(QStringLiteral("借还备注"));
    AddByCode(f, QStringLiteral("SP01"));
    AddByCode(f, QStringLiteral("SP02"));
    QVERIFY(TypeCell(f, 0, "sl", "3"));
    QVERIFY(TypeCell(f, 1, "sl", "2"));
    // A line added by code with no price setting takes the kind's default price from the data row.
    QCOMPARE(Cell(f, 0, "dj").toDouble(), price);
    // Clears earlier messages, so the comparison sees only what the save reports.
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    const QString djbh = f->Header->Edit6->text();
    // Checks the number format: series, then today's yyMMdd, then 0001. For example, jrd's first
    // document of the day is KJ, six date digits, then 0001.
    QVERIFY2(QRegularExpression("^" + series + QDate::currentDate().toString("yyMMdd") + "0001$").match(djbh).hasMatch(),
             qPrintable(djbh));
    // Saving registers the series in sp_lsh under the kind's display name.
    QCOMPARE(fixture::Value("select mc from sp_lsh where dh=?", {series}).toString(), k.name);
    // Lists header columns read back in this order and compared one to one with the expected
    // values below.
    const QStringList header = {"ckbh", "ckmc", "wldwbh", "wldwmc", "lxr_xm", "lxr_bh", "hsl", "jbrxm", "bz", "sfsh"};
    QStringList stored;
    for (const QString &column : header)
        stored << fixture::HeaderText(k, djbh, column);
    QCOMPARE(stored, QStringList({"CK01", "一号库", "GYS01", "大成供应", "张三", QString::number(m_contacts.zhangSan), "13",
                                  "张经办", "借还备注", "N"}));
    // The total is 3 + 2 = 5 units at the default price. With Purchase as the price, ze is 5 ×
    // Purchase.
    QCOMPARE(fixture::HeaderText(k, djbh, "ze").toDouble(), 5 * price);
    f->close();

    // openEntry returned a form, so openList must have produced a DocumentListWindow; the cast
    // relies on that.
    auto *list = static_cast<DocumentListWindow *>(m_list.get());
    // After the save, the list's current row is the new document.
    QCOMPARE(list->ADOQuery1->text(QStringLiteral("djbh")), djbh);
    OnModal editing(k.formName("glupdate"), [](QWidget *w) {
        auto *e = static_cast<DocumentForm *>(w);
        QVERIFY(TypeCell(e, 0, "sl", "4"));
        e->SpeedButton2Click();
        e->close();
    });
    // SpeedButton3 opens the edit dialog for the current row. editing.done shows the handler
    // actually ran.
    list->SpeedButton3->click();
    QVERIFY(editing.done);
    // Lines are concatenated in id order. Only SP01 changed, so the result is SP01 4.0 followed by
    // SP02 still at 2.0.
    QCOMPARE(fixture::Value(QStringLiteral("select group_concat(spbh || ' ' || sl, ',') from (select * from %1 "
                                           "where djbh=? order by id)")
                                .arg(k.lineTable()),
                            {djbh})
                 .toString(),
             QStringLiteral("SP01 4.0,SP02 2.0"));

}

// The windows carry the kind's names and captions; the entry dialogs offer
// the customer's goods, the supplier's goods and the stock, and import from
// the kind's template.
void TestBorrowing::windows()
{
    QFETCH(QString, kind);
    QFETCH(QString, dateCaption);
    QFETCH(QString, warehouseCaption);
    const DocumentKind &k = *FindDocumentKind(kind);
    DocumentForm *f = openEntry(kind);
    QVERIFY(f);
    auto *list = static_cast<DocumentListWindow *>(m_list.get());
    // Window names follow sp_<kind>gl_frm, for example sp_jrdgl_frm.
    QCOMPARE(list->objectName(), "sp_" + kind + "gl_frm");
    QCOMPARE(list->windowTitle(), k.name + "管理");
    QCOMPARE(list->SpeedButton6->text(), QStringLiteral("审核&W"));
    // The kind's date and warehouse captions take grid positions 1 and 2, between the number and
    // the partner columns.
    QCOMPARE(Titles(list->DBGridEh1).mid(0, 6),
             QStringList({"单据编号", dateCaption, warehouseCaption, "往来单位编号", "往来单位名称", "总额"}));
    // Column 2 is the warehouse column just checked.
    QCOMPARE(list->DBGridEh1->column(2).width, 80);
    QCOMPARE(QStringList({list->N1->text(), list->N3->text(), list->N4->text(), list->N6->text()}),
             QStringList({k.name + "打印", k.name + "设计", k.name + "列表", k.name + "商品信息"}));

    QCOMPARE(f->objectName(), "sp_" + kind + "gladd_frm");
    QCOMPARE(f->windowTitle(), "添加" + k.name);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(h->caption(QStringLiteral("DateTimePicker1"))->text(), dateCaption);
    QCOMPARE(h->caption(QStringLiteral("ComboBox120"))->text(), warehouseCaption);
    // The warehouse caption is painted red, the mark used for a required field.
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("ComboBox120"))), DocumentHeaderBlocks::Red());
    QCOMPARE(h->caption(QStringLiteral("Edit3"))->text(), QStringLiteral("往来单位编号"));
    // Edit91 is present, while ComboBox92 and Edit77 are absent for these kinds.
    QVERIFY(h->Edit91 && !h->ComboBox92 && !h->Edit77);
    // The popup offers exactly these three items, each given as object name then text.
    QCOMPARE(PopupItems(f),
             QStringList({"MenuItem3 客户--商品关联", "MenuItem2 供应商--商品关联", "N1 商品库存信息"}));
    m_msgs->clear();
    // Asking for the supplier's goods while the partner code is still empty is refused with a
    // message instead of opening a dialog.
    f->MenuItem2Click();
    QCOMPARE(m_msgs->texts(), QStringList{"往来单位编号不能为空!"});

    // The line import dialog's instructions name the kind's template file, <kind name>.xlsx.
    QVERIFY(InLineImport(f, kind, [&k](DocumentLineImportDialog *d) {
        QVERIFY(d->Memo1->toPlainText().contains(QStringLiteral("称为:") + k.name + QStringLiteral(".xlsx")));
        d->close();
    }));
}

// The warehouse is required whatever the settings say, and named by the
// kind's caption; a required partner is asked for as 往来单位.
void TestBorrowing::warehouseRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, warehouseCaption);
    // This setting makes the partner required, so the first refusal concerns the partner rather
    // than the warehouse.
    Setting(kind + QStringLiteral("gl_wldw"), QStringLiteral("Y"));
    DocumentForm *f = openEntry(kind);
    QVERIFY(f);
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, "sl", "1"));
    // Each call clears messages, saves once, and returns what that save reported.
    const auto save = [this, f] {
        m_msgs->clear();
        f->SpeedButton2Click();
        return m_msgs->texts();
    };
    QCOMPARE(save(), QStringList{"往来单位编号不能为空!"});
    f->Header->Edit3->setText(QStringLiteral("GYS03"));
    // Edit3Exit runs the partner lookup that typing alone does not.
    f->Header->Edit3Exit();
    // The refusals come in order: empty warehouse, then unknown warehouse, then a successful save.
    // Each message uses the kind's own warehouse caption.
    QCOMPARE(save(), QStringList{warehouseCaption + "不能为空!"});
    f->Header->ComboBox120->setEditText(QStringLiteral("三号库"));
    QCOMPARE(save(), QStringList{warehouseCaption + "不存在!"});
    f->Header->ComboBox120->setEditText(QStringLiteral("二号库"));
    QCOMPARE(save(), QStringList{Saved});
    // Picking 二号库 by name stores its code, CK02, in the header.
    QCOMPARE(fixture::HeaderText(*FindDocumentKind(kind), f->Header->Edit6->text(), "ckbh"), QStringLiteral("CK02"));
}

void TestBorrowing::search_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Boxes>("boxes");
    // When true, search ticks both date boxes over May, with both ends included.
    QTest::addColumn<bool>("dates"); // 2024-05-01 .. 2024-05-31 ticked
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("message");
    // Results are listed newest number first. Each row gives its expected numbers in that order.
    const QStringList all = {"D4", "D3", "D2", "D1"};
    QTest::newRow("nothing: every document") << "jrd" << Boxes() << false << all << "";
    QTest::newRow("partner code") << "jcd" << Boxes{{"Edit3", "GYS03"}} << false << QStringList{"D3"} << "";
    // D1, D2 and D4 keep the base partner 大成供应, which contains 成. D3's 远方供应 does not.
    QTest::newRow("partner name contains") << "jcd" << Boxes{{"Edit4", "成"}} << false << QStringList{"D4", "D2", "D1"}
                                           << "";
    // The staff name must match exactly, so 张 does not find 张经办.
    QTest::newRow("staff name exact") << "jrghd" << Boxes{{"Edit6", "张"}} << false << QStringList() << "";
    QTest::newRow("one warehouse") << "jcghd" << Boxes{{"ComboBox120", "二号库"}} << false << QStringList{"D3"} << "";
    // A slash-delimited list matches any of its warehouses. D4, whose warehouse is 三号库, is left
    // out.
    QTest::newRow("either warehouse") << "jcghd" << Boxes{{"ComboBox120", "/一号库/二号库/"}} << false
                                      << QStringList{"D3", "D2", "D1"} << "";
    // A backslash-delimited list means every warehouse except those named. That leaves D3 (二号库)
    // and D4 (三号库).
    QTest::newRow("all but a warehouse") << "jrd" << Boxes{{"ComboBox120", "\\一号库\\"}} << false
                                         << QStringList{"D4", "D3"} << "";
    // An unclosed list is refused with a message under the kind's caption, and the list stays
    // unfiltered.
    QTest::newRow("malformed list, in") << "jcghd" << Boxes{{"ComboBox120", "一号库/"}} << false << all
                                        << "入库仓库不规范!";
    QTest::newRow("malformed list, out") << "jcd" << Boxes{{"ComboBox120", "/一号库"}} << false << all
                                         << "出库仓库不规范!";
    // Only D1 and D4 are approved. D3 falls in June, so May keeps D1 and D4.
    QTest::newRow("approved in May") << "jrghd" << Boxes{{"ComboBox1", "Y"}} << true << QStringList{"D4", "D1"} << "";
    // D4 is void, so the May documents left are D2 and D1.
    QTest::newRow("May, not void") << "jrd" << Boxes{{"ComboBox2", "N"}} << true << QStringList{"D2", "D1"} << "";
    QTest::newRow("gift received, partner code") << "hzd" << Boxes{{"Edit3", "GYS03"}} << false << QStringList{"D3"}
                                                 << "";
    QTest::newRow("gift given, all but a warehouse") << "zsd" << Boxes{{"ComboBox120", "\\一号库\\"}} << false
                                                     << QStringList{"D4", "D3"} << "";
    QTest::newRow("gift given, malformed list") << "zsd" << Boxes{{"ComboBox120", "一号库/"}} << false << all
                                                << "出库仓库不规范!";
    QTest::newRow("gift received, approved in May") << "hzd" << Boxes{{"ComboBox1", "Y"}} << true
                                                    << QStringList{"D4", "D1"} << "";
}

// The kinds' own search: partner as 往来单位, the warehouse under the kind's
// caption (a list of warehouses, or all but them), no settlement box, the
// document dates unticked over this year.
void TestBorrowing::search()
{
    QFETCH(QString, kind);
    QFETCH(Boxes, boxes);
    QFETCH(bool, dates);
    QFETCH(QStringList, found);
    QFETCH(QString, message);
    const DocumentKind &k = *FindDocumentKind(kind);
    using fixture::Line;
    // Holds the header fields shared by the four documents; each document overrides only what
    // tells it apart.
    const QVariantMap base = {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "GYS01"}, {"wldwmc", "大成供应"},
                              {"jbrbh", "RY01"}, {"jbrxm", "张经办"}};
    QVariantMap d1 = base;
    d1.insert("sfsh", "Y");
    fixture::InsertDocument(k, "D1", {Line{"SP01", 1, 1}}, d1); // dated 2024-05-06
    QVariantMap d2 = base;
    d2.insert("kdrq", "2024-05-31");
    fixture::InsertDocument(k, "D2", {Line{"SP01", 1, 1}}, d2);
    QVariantMap d3 = base;
    d3.insert({{"kdrq", "2024-06-01"}, {"ckbh", "CK02"}, {"ckmc", "二号库"}, {"wldwbh", "GYS03"},
               {"wldwmc", "远方供应"}});
    fixture::InsertDocument(k, "D3", {Line{"SP01", 1, 1}}, d3);
    QVariantMap d4 = base;
    // D4 has no warehouse code, only the name 三号库. It is both approved and void, and has no lines.
    d4.insert({{"kdrq", "2024-05-20"}, {"ckbh", ""}, {"ckmc", "三号库"}, {"sfsh", "Y"}, {"sfzf", "Y"}});
    fixture::InsertDocument(k, "D4", {}, d4);

    DocumentListWindow *list = openList(kind);
    QVERIFY(list);
    // The dialog is owned here. The search results appear in the list window passed to it.
    std::unique_ptr<QDialog> dialog(DocumentDialogs::create(kind, DocumentDialogRole::Search, list));
    auto *d = qobject_cast<DocumentSearchDialog *>(dialog.get());
    QVERIFY(d);
    QCOMPARE(d->objectName(), "sp_" + kind + "glfind_frm");
    d->show();
    // Shows that these kinds have no settlement box.
    QVERIFY(!d->combo(QStringLiteral("ComboBox92")));
    const int dateBox = d->indexOf(QStringLiteral("DateTimePicker1"));
    QCOMPARE(d->criteria().at(dateBox).label, k.dateCaption);
    QCOMPARE(d->criteria().at(d->indexOf(QStringLiteral("ComboBox120"))).label, k.warehouseCaption);
    QCOMPARE(d->criteria().at(d->indexOf(QStringLiteral("Edit3"))).label, QStringLiteral("往来单位编号"));
    TickDateEdit *from = d->date(QStringLiteral("DateTimePicker1"));
    TickDateEdit *to = d->date(QStringLiteral("DateTimePicker2"));
    // Both dates start unticked and span the current calendar year, so by default dates do not
    // filter.
    QVERIFY(!from->isChecked() && !to->isChecked());
    QCOMPARE(from->date(), QDate(QDate::currentDate().year(), 1, 1));
    QCOMPARE(to->date(), QDate(QDate::currentDate().year(), 12, 31));

    // Each box is found by its control name and filled with the row's text.
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        d->setText(it.key(), it.value());
    if (dates) {
        from->setDate(QDate(2024, 5, 1));
        from->setChecked(true);
        to->setDate(QDate(2024, 5, 31));
        to->setChecked(true);
    }
    m_msgs->clear();
    d->SpeedButton1Click();
    // An empty message means the search must report nothing.
    QCOMPARE(m_msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(Numbers(list->ADOQuery1), found);
}

// The settings dialog of each kind: the partner as 往来单位, the warehouse
// under the kind's caption and refused by it, the kind's price button when
// nothing is stored; the six rows it writes give the next new document its
// defaults and its price.
void TestBorrowing::settings()
{
    QFETCH(QString, kind);
    QFETCH(QString, warehouseCaption);
    QFETCH(double, price);
    DocumentListWindow *list = openList(kind);
    QVERIFY(list);
    // Handles the kind's settings dialog, sp_<kind>glsz_frm, when SpeedButton12 opens it modally.
    OnModal setting("sp_" + kind + "glsz_frm", [&](QWidget *w) {
        auto *s = static_cast<EntrySettingsDialog *>(w);
        QCOMPARE(s->CheckBox3->text(), QStringLiteral("往来单位"));
        QCOMPARE(s->caption(QStringLiteral("ComboBox120"))->text(), warehouseCaption);
        // With nothing stored, purchase-priced kinds preselect price code 2 and retail-priced
        // kinds preselect code 6.
        QCOMPARE(s->priceCode(), price == Purchase ? QStringLiteral("2") : QStringLiteral("6"));
        s->ComboBox120->setEditText(QStringLiteral("三号库"));
        m_msgs->clear();
        s->SpeedButton1Click();
        // An unknown warehouse is refused under the kind's caption, and nothing is saved.
        QCOMPARE(m_msgs->texts(), QStringList{"没有这个" + warehouseCaption + ",请从下拉框中选择!"});
        s->ComboBox120->setEditText(QStringLiteral("二号库"));
        s->Edit3->setText(QStringLiteral("GYS03"));
        s->CheckBox4->setChecked(true);
        // Price button 1 makes the next new line cost Cost instead of the kind's default.
        s->priceButton(1)->setChecked(true);
        m_msgs->clear();
        s->SpeedButton1Click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
    });
    list->SpeedButton12->click();
    QVERIFY(setting.done);
    // The save writes six sp_kdszb rows whose keys start with the kind and gl.
    QCOMPARE(Count("select count(*) from sp_kdszb where gjz like ?", {kind + "gl_%"}), 6);
    // The gl_ckmc row stores the kind's warehouse caption in mc.
    QCOMPARE(fixture::Value("select mc from sp_kdszb where gjz=?", {kind + "gl_ckmc"}).toString(), warehouseCaption);

    // This form is built directly instead of through openEntry, so it is deleted by hand at the
    // end.
    auto *f = qobject_cast<DocumentForm *>(DocumentDialogs::create(kind, DocumentDialogRole::Add, list));
    QVERIFY(f);
    f->show();
    QCOMPARE(f->Header->ComboBox120->currentText(), QStringLiteral("二号库"));
    // The partner code GYS03 saved in the settings comes back as its name in Edit4.
    QCOMPARE(f->Header->Edit4->text(), QStringLiteral("远方供应"));
    // With CheckBox4 saved as ticked, the new form paints ComboBox51's caption red.
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(f->Header->caption(QStringLiteral("ComboBox51"))),
             DocumentHeaderBlocks::Red());
    AddByCode(f, QStringLiteral("SP01"));
    // The saved price choice overrides the kind's default, so SP01 enters at Cost.
    QCOMPARE(Cell(f, 0, "dj").toDouble(), Cost);
    f->close();
    delete f;
}

// The kind's list and its search dialog, shown.
std::unique_ptr<DocumentSearchDialog> TestBorrowing::openSearch(const QString &kind)
{
    DocumentListWindow *list = openList(kind);
    if (!list)
        return nullptr;
    // KindWindows::Search builds the dialog from the list. Ownership passes to the caller.
    std::unique_ptr<DocumentSearchDialog> d = KindWindows::Search(kind, list);
    if (d)
        d->show();
    return d;
}

// 确定&Y and 退出&Q of the search have blue captions.
void TestBorrowing::searchButtonsBlue()
{
    QFETCH(QString, kind);
    std::unique_ptr<DocumentSearchDialog> d = openSearch(kind);
    QVERIFY(d);
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    for (QPushButton *b : {d->SpeedButton1, d->SpeedButton2}) {
        // Renders the button to an image, so its caption colour is judged from the pixels.
        const QImage drawn = DrawnInk::Drawn(b);
        const int blue = DrawnInk::Count(drawn, DrawnInk::Blue);
        // More than 20 blue pixels and no black ones means the caption is drawn in blue only.
        QVERIFY2(blue > 20, qPrintable(b->text() + QStringLiteral(": blue ink %1").arg(blue)));
        QCOMPARE(DrawnInk::Count(drawn, DrawnInk::Black), 0);
    }
}

// Alt+Y searches and leaves the dialog open; Alt+Q closes it.
void TestBorrowing::searchButtonsAnswerTheirKeys()
{
    QFETCH(QString, kind);
    const DocumentKind &k = *FindDocumentKind(kind);
    // Two documents with nothing but their numbers, so Edit1 alone tells them apart.
    fixture::InsertDocument(k, "D1", {}, {});
    fixture::InsertDocument(k, "D2", {}, {});
    std::unique_ptr<DocumentSearchDialog> d = openSearch(kind);
    QVERIFY(d);
    QCOMPARE(d->SpeedButton1->text(), QStringLiteral("确定&Y"));
    QCOMPARE(d->SpeedButton2->text(), QStringLiteral("退出&Q"));
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    // Filling the box does not search by itself, which the next line confirms.
    d->setText(QStringLiteral("Edit1"), QStringLiteral("D1"));
    auto *list = qobject_cast<DocumentListWindow *>(m_list.get());
    QCOMPARE(Numbers(list->ADOQuery1), (QStringList{"D2", "D1"}));
    QTest::keyClick(d.get(), Qt::Key_Y, Qt::AltModifier); // the button's click follows a moment later
    // QTRY polls until the delayed click has re-run the query.
    QTRY_COMPARE(Numbers(list->ADOQuery1), QStringList{"D1"});
    // Searching leaves the dialog open, so it can be run again.
    QVERIFY(d->isVisible());
    QTest::keyClick(d.get(), Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(!d->isVisible());
}

// Supplies main(), which runs every slot of TestBorrowing.
QTEST_MAIN(TestBorrowing)
#include "tst_borrowing.moc"
