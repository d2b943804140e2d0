// The purchase-receipt list window: loading, lines, colours, rights, the edit
// and delete guards, delete, print, design, exports, column dialogs, layouts
// and the dialog hooks.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "TestSupport.h"
#include "platform/db/AppDir.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/sp_xslsz.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "documents/DocumentDialogs.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

using namespace fixture;

namespace {

// Warehouse code written into every test header; Header() pairs it with the warehouse name.
const QString Warehouse = QStringLiteral("CK01");

// Builds the header fields for InsertDocument. sfsh and sfzf default to "N", so a plain call gives
// an unapproved, non-void document, Header("Y") an approved one and Header("Y", "Y") one that is
// approved and void; the colour, guard and edit tests rely on these three states.
QVariantMap Header(const QString &sfsh = QStringLiteral("N"), const QString &sfzf = QStringLiteral("N"))
{
    return {{"ckbh", Warehouse}, {"ckmc", "一号库"}, {"wldwbh", "GYS01"}, {"wldwmc", "大成供应"},
            {"dh", "0571-1234"}, {"jbrxm", "李四"}, {"czyxm", "王五"}, {"hsl", 13}, {"jzfs", "月结"},
            {"sfsh", sfsh},      {"sfzf", sfzf}};
}

// Every number shares one prefix and ends in a four-digit, zero-padded suffix, e.g. 7 gives
// "...0007" and 120 gives "...0120", so the numbers sort in the same order as n; the tests that
// expect the newest document at row 0 depend on that.
QString Number(int n)
{
    return QStringLiteral("CJ240506%1").arg(n, 4, 10, QLatin1Char('0'));
}

// A dialog that closes itself as soon as it is shown, counting its openings.
struct DialogProbe {
    int opened = 0;
    QString listForm;
    // The returned factory captures this, so the probe must outlive every window that can open a
    // dialog through it. Each call counts one opening and remembers the opener's object name
    // (empty for a null opener). It returns a dialog parented to the opener whose reject is queued
    // on a zero timer, so the dialog closes as soon as control reaches the event loop, e.g. inside
    // its own exec.
    DocumentDialogFactory factory()
    {
        return [this](QWidget *opener) {
            ++opened;
            listForm = opener ? opener->objectName() : QString();
            auto *d = new QDialog(opener);
            QTimer::singleShot(0, d, &QDialog::reject);
            return d;
        };
    }
};

using KindWindows::Titles;

// Looks a column up by field name, so the assertions follow the field and not a fixed position.
int ColumnOf(DBGridEh *grid, const QString &field)
{
    return grid->columnIndex(field);
}

} // namespace

// Each private slot is one QtTest case. QtTest runs init before and cleanup after every case, and
// runs each _data slot before the slot of the same name, once per row.
class TestDocumentList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesAndColumns();
    void otherKindsShareTheWindow_data();
    void otherKindsShareTheWindow();
    void newest100ThenAll();
    void linesFollowHeader();
    void linesLoadFailure();
    void rowColours();
    void gating_data();
    void gating();
    void commandsWithoutDialogsDisabled();
    void deleteGuard_data();
    void deleteGuard();
    void deleteRemovesHeaderAndLines();
    void deleteFailureKeepsEverything();
    void deleteRefusedWhenApprovedMeanwhile();
    void editOpensOnlyUnapproved();
    void printFillsMemos();
    void printWithoutTemplate();
    void designOpensDesigner();
    void exportsTitled();
    void columnDialogs();
    void layoutsSaved();
    void refreshDropsPhantomRow();
    void bigListStaysOutOfMemory();
    void footersCountAndSum_data();
    void footersCountAndSum();
    void footersDrawnBoldBlue_data();
    void footersDrawnBoldBlue();
    void footerLabelsCentred_data();
    void footerLabelsCentred();

private:
    // The application directory for the running case, created in init and released in cleanup.
    std::unique_ptr<TestAppDir> m_app;
};

void TestDocumentList::init()
{
    // A fresh directory for every case, so rows, report templates and saved layouts written by one
    // case never reach the next.
    m_app = std::make_unique<TestAppDir>();
    // Stops the case at once, reporting the directory's own error text, when setup failed.
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    Session();
}

void TestDocumentList::cleanup()
{
    // The dialog factories, the report hooks and the save responder are process-wide. Clearing
    // them here keeps a hook that captured a finished case's locals from being called by a later
    // case.
    for (auto role : {DocumentDialogRole::Add, DocumentDialogRole::Edit, DocumentDialogRole::Search,
                      DocumentDialogRole::Settings})
        DocumentDialogs::setFactory("cgzh", role, nullptr);
    TfrReport::setPreviewHook(nullptr);
    TfrReport::setDesignerHook(nullptr);
    FileDlg::SetSaveResponder(nullptr);
    m_app.reset();
}

void TestDocumentList::namesAndColumns()
{
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    QCOMPARE(w.objectName(), QStringLiteral("sp_cgzhgl_frm"));
    QCOMPARE(w.windowTitle(), QStringLiteral("采购进货管理"));
    QStringList captions;
    // Collects the captions of the thirteen toolbar buttons in name order; the & in each caption
    // marks its accelerator letter.
    for (int i = 1; i <= 13; ++i)
        captions << w.findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(i))->text();
    QCOMPARE(captions, (QStringList{"全部&A", "添加&N", "修改&E", "删除&D", "查询&F", "审核&W", "反审&X", "作废&R",
                                    "打印&P", "导出&C", "网格列&T", "设置&H", "退出&Q"}));
    QCOMPARE(w.N1->text(), QStringLiteral("采购进货打印"));
    QCOMPARE(w.N3->text(), QStringLiteral("采购进货设计"));
    QCOMPARE(w.N4->text(), QStringLiteral("采购进货列表"));
    QCOMPARE(w.N6->text(), QStringLiteral("采购进货商品信息"));
    QCOMPARE(w.N7->text(), QStringLiteral("上面网格"));
    QCOMPARE(w.N9->text(), QStringLiteral("下面网格"));
    // The popup menu's second action must be a separator.
    QVERIFY(w.PopupMenu1->actions().at(1)->isSeparator());
    QCOMPARE(Titles(w.DBGridEh1),
             (QStringList{"单据编号", "进货日期", "入库仓库", "供应商编号", "供应商名称", "总额", "税率(%)", "结帐方式",
                          "付款期限", "供应商单号", "地址", "电话", "传真", "联系人", "部门", "联系电话", "审核",
                          "审核人", "作废", "作废人", "经办人", "操作员", "操作日期", "审核日期", "作废日期", "备注"}));
    QCOMPARE(Titles(w.DBGridEh2), (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价",
                                               "金额", "条形码", "申请单号", "订单单号", "备注"}));
    // Both grids keep their first two columns frozen while scrolling.
    QCOMPARE(w.DBGridEh1->frozenCols(), 2);
    QCOMPARE(w.DBGridEh2->frozenCols(), 2);
    // The header total uses a fixed mask of at most two decimals, while the line quantity follows
    // the shared DisplaySettings quantity format, so changing that setting changes this column as
    // well.
    QCOMPARE(w.DBGridEh1->column(ColumnOf(w.DBGridEh1, "ze")).displayFormat, QStringLiteral("0.##"));
    QCOMPARE(w.DBGridEh2->column(ColumnOf(w.DBGridEh2, "sl")).displayFormat, DisplaySettings.QuantityFormat);
}

void TestDocumentList::otherKindsShareTheWindow_data()
{
    // Each row gives a kind's form name, its caption, the approve button's caption (the
    // accelerator is W or S depending on the kind) and the title of the second header column.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("approve");
    QTest::addColumn<QString>("secondTitle");
    QTest::newRow("order") << "sp_cgddgl_frm" << "采购订单管理" << "审核&W" << "订单日期";
    QTest::newRow("shipment") << "sp_xschgl_frm" << "销售出货管理" << "审核&W" << "出货日期";
    QTest::newRow("loss") << "sp_spbsgl_frm" << "商品报损管理" << "审核&S" << "报损日期";
    QTest::newRow("payment") << "sp_fkdgl_frm" << "付款单管理" << "审核&S" << "付款日期";
}

void TestDocumentList::otherKindsShareTheWindow()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, approve);
    QFETCH(QString, secondTitle);
    std::unique_ptr<DocumentListWindow> w;
    // The form name picks the kind; any name not matched earlier falls through to "fkd".
    if (form == "sp_cgddgl_frm")
        w = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgdd"));
    else if (form == "sp_xschgl_frm")
        w = std::make_unique<DocumentListWindow>(Kind("xsch"));
    else if (form == "sp_spbsgl_frm")
        w = std::make_unique<DocumentListWindow>(Kind("spbs"));
    else
        w = std::make_unique<DocumentListWindow>(Kind("fkd"));
    // Showing the window opens the header query, which is checked last.
    w->show();
    QCOMPARE(w->objectName(), form);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->SpeedButton6->text(), approve);
    // Column 1 carries each kind's own date title.
    QCOMPARE(w->DBGridEh1->column(1).title, secondTitle);
    QVERIFY(w->ADOQuery1->isOpen());
}

void TestDocumentList::newest100ThenAll()
{
    {
        Db::TransactionGuard tx; // one write to disk, not 120
        // 120 documents, 20 more than the first load keeps.
        for (int n = 1; n <= 120; ++n)
            InsertDocument(Kind("cgzh"), Number(n), {}, Header());
        QVERIFY(tx.commit());
    }
    // A non-administrator whose rights still allow the all button clicked below.
    CurrentOperator.OperatorCode = QStringLiteral("00003");
    CurrentOperator.Rights = QStringLiteral("04a3f1k4z_0");
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // Only the newest 100 are loaded, newest first: row 0 is number 120 and row 99 is 120 − 99 =
    // 21, so numbers 1 to 20 stay out.
    QCOMPARE(w.ADOQuery1->recordCount(), 100);
    QCOMPARE(w.ADOQuery1->valueAt(0, "djbh").toString(), Number(120));
    QCOMPARE(w.ADOQuery1->valueAt(99, "djbh").toString(), Number(21));
    // The header grid has one footer row, with the label in column 0 and the record count in
    // column 1.
    QCOMPARE(w.DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
    QCOMPARE(w.DBGridEh1->footerText(0, 1), QStringLiteral("100"));
    // The settled amount and the follow-on flags are not the list's.
    for (const char *hidden : {"yje", "sfone", "sftwo"})
        QVERIFY2(!w.ADOQuery1->hasField(hidden), hidden);
    // SpeedButton1 reloads without the limit, so all 120 rows appear and the last one is number 1.
    w.SpeedButton1->click();
    QCOMPARE(w.ADOQuery1->recordCount(), 120);
    QCOMPARE(w.ADOQuery1->valueAt(119, "djbh").toString(), Number(1));
}

void TestDocumentList::linesFollowHeader()
{
    // Document 1 has two lines: quantities 2 + 3 = 5 and amounts 2 × 10.5 + 3 × 100 = 21 + 300 =
    // 321. Document 2 has a single line.
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2, 10.5}, {"G2", 3, 100}}, Header());
    InsertDocument(Kind("cgzh"), Number(2), {{"G7", 1, 1}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // The newest header, number 2, is current after showing, so the lines dataset holds its one
    // line.
    QCOMPARE(w.ADOQuery1->text("djbh"), Number(2));
    QCOMPARE(w.ClientDataSet1->recordCount(), 1);
    // Moving the header cursor reloads the lines for number 1, in the order G1, G2.
    w.ADOQuery1->moveTo(1);
    QCOMPARE(w.ClientDataSet1->recordCount(), 2);
    QCOMPARE(w.ClientDataSet1->valueAt(0, "spbh").toString(), QStringLiteral("G1"));
    QCOMPARE(w.ClientDataSet1->valueAt(1, "spbh").toString(), QStringLiteral("G2"));
    const int sl = ColumnOf(w.DBGridEh2, "sl"), je = ColumnOf(w.DBGridEh2, "je");
    // The lines grid has two footer rows: the labels in row 0 and the values in row 1, i.e. a
    // count of 2, a quantity sum of 5 and an amount sum of 321.
    QCOMPARE(w.DBGridEh2->footerText(0, 0), QStringLiteral("记录数"));
    QCOMPARE(w.DBGridEh2->footerText(1, 0), QStringLiteral("2"));
    QCOMPARE(w.DBGridEh2->footerText(0, sl), QStringLiteral("总计"));
    QCOMPARE(w.DBGridEh2->footerText(1, sl), QStringLiteral("5"));
    QCOMPARE(w.DBGridEh2->footerText(0, je), QStringLiteral("总额"));
    QCOMPARE(w.DBGridEh2->footerText(1, je), QStringLiteral("321"));
    // With no header the lines grid is empty.
    Exec("delete from sp_cgzhb");
    w.refresh();
    QCOMPARE(w.ADOQuery1->recordCount(), 0);
    QCOMPARE(w.ClientDataSet1->recordCount(), 0);
}

void TestDocumentList::linesLoadFailure()
{
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header());
    InsertDocument(Kind("cgzh"), Number(2), {{"G2", 2}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // Renaming the lines table after the first load makes only the next lines load fail.
    Exec("alter table sp_cgzhjlb rename to sp_cgzhjlb_gone");
    // The recorder starts after the first load, so it sees only what the move causes: exactly one
    // error message.
    MessageRecorder rec;
    w.ADOQuery1->moveTo(1);
    QCOMPARE(rec.texts(), QStringList{"加载采购进货记录时出现错误!"});
}

void TestDocumentList::rowColours()
{
    // Newest first, row 0 is number 4 and row 1 is number 3 (both unapproved), row 2 is number 2
    // (approved) and row 3 is number 1 (approved and void).
    InsertDocument(Kind("cgzh"), Number(4), {}, Header());
    InsertDocument(Kind("cgzh"), Number(3), {}, Header());
    InsertDocument(Kind("cgzh"), Number(2), {}, Header("Y"));
    InsertDocument(Kind("cgzh"), Number(1), {}, Header("Y", "Y"));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    const auto foreground = [&](int row) {
        return w.DBGridEh1->model()->data(w.DBGridEh1->model()->index(row, 0), Qt::ForegroundRole);
    };
    const auto colour = [&](int row) { return foreground(row).value<QBrush>().color(); };
    // An unapproved row sets no foreground at all, an approved row is blue, and a void row is red
    // even though it is approved too.
    QVERIFY(!foreground(1).isValid()); // unapproved: the window text colour
    QCOMPARE(colour(2), QColor(Qt::blue));
    QCOMPARE(colour(3), QColor(Qt::red)); // void wins
}

void TestDocumentList::gating_data()
{
    // A rights string holds codes separated by "/". Each row lists the gated controls expected to
    // be enabled for that string; every other gated control must be disabled.
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("enabled"); // the gated controls that end enabled
    QTest::newRow("nothing") << "" << "";
    QTest::newRow("approve and all") << "04a3f1k5z_0/04a3f1k4z_0" << "SpeedButton1 SpeedButton5 SpeedButton6";
    // The first code ends in _1 and enables nothing, so only the second code's control comes on.
    QTest::newRow("state digit 1 denies") << "04a3f1k3z_1/04a3f1k6z_0" << "SpeedButton7";
    QTest::newRow("print, export") << "04a3f1k8z_0/04a3f1l1z_0/04a3f1k7z_0" << "SpeedButton8 N1 N4 N6";
    // The first code has a different prefix and enables nothing; the other three enable
    // SpeedButton3, SpeedButton12 and N3.
    QTest::newRow("other kind's codes") << "04a2f1k5z_0/04a3f1k9z_0/04a3f1k2z_0/04a3f1l2z_0"
                                        << "SpeedButton3 SpeedButton12 N3";
    QTest::newRow("add, delete") << "04a3f1k1z_0/04a3f1k3z_0" << "SpeedButton2 SpeedButton4";
}

void TestDocumentList::gating()
{
    QFETCH(QString, rights);
    QFETCH(QString, enabled);
    // All four dialogs are registered, so rights alone decide which commands are enabled.
    DialogProbe probe;
    for (auto role : {DocumentDialogRole::Add, DocumentDialogRole::Edit, DocumentDialogRole::Search,
                      DocumentDialogRole::Settings})
        DocumentDialogs::setFactory("cgzh", role, probe.factory());
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header());
    CurrentOperator.OperatorCode = QStringLiteral("00003");
    CurrentOperator.Rights = rights;
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // An empty string splits into an empty list, so the "nothing" row expects every gated control
    // to be off.
    const QStringList on = enabled.split(' ', Qt::SkipEmptyParts);
    for (const char *name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                             "SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton12"}) {
        auto *b = w.findChild<QPushButton *>(name);
        QVERIFY2(b->isEnabled() == on.contains(name), name);
    }
    for (QAction *a : {w.N1, w.N3, w.N4, w.N6})
        QVERIFY2(a->isEnabled() == on.contains(a->objectName()), qPrintable(a->objectName()));
    // Never gated.
    for (QPushButton *b : {w.SpeedButton9, w.SpeedButton10, w.SpeedButton11, w.SpeedButton13})
        QVERIFY(b->isEnabled());
    QVERIFY(w.N7->isEnabled() && w.N9->isEnabled());

    // The handlers refuse what the buttons deny, also when called directly.
    MessageRecorder rec;
    // The handlers run in this order: delete, approve, edit, then edit again by double-click. With
    // the delete right the only document is gone before the others run, so the approve handler
    // stores nothing and no edit dialog opens.
    w.SpeedButton4Click();
    w.SpeedButton6Click();
    w.SpeedButton3Click();
    w.DBGridEh1->cellDoubleClicked(0, 0);
    // For example, with the edit right and no delete right, the button and the double-click each
    // open the edit dialog, so opened is 2; with the delete right granted it is 0.
    const bool deleted = on.contains("SpeedButton4");
    // The header count is 0 only when deleting was allowed. Otherwise the stored sfsh shows
    // whether the approve handler acted.
    QCOMPARE(Value("select count(*) from sp_cgzhb").toInt(), deleted ? 0 : 1);
    if (!deleted)
        QCOMPARE(HeaderText(Kind("cgzh"), Number(1), "sfsh"), QString(on.contains("SpeedButton6") ? "Y" : "N"));
    QCOMPARE(probe.opened, on.contains("SpeedButton3") && !deleted ? 2 : 0);
}

void TestDocumentList::commandsWithoutDialogsDisabled()
{
    // The administrator may use everything, but a dialog the kind does not
    // offer leaves its command disabled; registering it enables the next
    // window's.
    for (auto role : {DocumentDialogRole::Add, DocumentDialogRole::Edit, DocumentDialogRole::Search,
                      DocumentDialogRole::Settings})
        DocumentDialogs::setFactory("cgzh", role, nullptr);
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // Without factories, the add, edit, search and settings buttons are off, while all, delete and
    // approve, which open no dialog, stay on.
    for (QPushButton *b : {w.SpeedButton2, w.SpeedButton3, w.SpeedButton5, w.SpeedButton12})
        QVERIFY(!b->isEnabled());
    QVERIFY(w.SpeedButton1->isEnabled() && w.SpeedButton4->isEnabled() && w.SpeedButton6->isEnabled());
    // Calling the handler directly with no factory must neither open anything nor fail.
    w.SpeedButton2Click(); // nothing to open, nothing happens

    // Only Add, Search and Settings are registered, so SpeedButton3 (edit) stays disabled in the
    // next window.
    DialogProbe probe;
    DocumentDialogs::setFactory("cgzh", DocumentDialogRole::Add, probe.factory());
    DocumentDialogs::setFactory("cgzh", DocumentDialogRole::Search, probe.factory());
    DocumentDialogs::setFactory("cgzh", DocumentDialogRole::Settings, probe.factory());
    // A window reads the factories when it is built, so w2 sees the new registrations while w
    // keeps its disabled buttons.
    DocumentListWindow w2(KindWindows::Kind("cgzh"));
    w2.show();
    QVERIFY(w2.SpeedButton2->isEnabled() && w2.SpeedButton5->isEnabled() && w2.SpeedButton12->isEnabled());
    QVERIFY(!w2.SpeedButton3->isEnabled());
    w2.SpeedButton2->click();
    w2.SpeedButton5->click();
    w2.SpeedButton12->click();
    // Each click opened one probe dialog, and the factory received the list window itself as the
    // opener.
    QCOMPARE(probe.opened, 3);
    QCOMPARE(probe.listForm, QStringLiteral("sp_cgzhgl_frm"));
}

void TestDocumentList::deleteGuard_data()
{
    QTest::addColumn<QString>("listed");  // state shown: "", or sfsh+sfzf
    QTest::addColumn<QString>("stored");  // state stored when the command runs: "gone" or sfsh+sfzf
    QTest::addColumn<QString>("message");
    // The rows cover an empty list, an approved header, a void header, a header approved in the
    // store after loading and one deleted from the store after loading. Each row must yield
    // exactly one refusal message.
    QTest::newRow("empty list") << "" << "" << "没有要删除的数据!";
    QTest::newRow("approved") << "YN" << "YN" << "审核过的单据不能删除!";
    QTest::newRow("void") << "YY" << "YY" << "审核过的单据不能删除!";
    QTest::newRow("approved after loading") << "NN" << "YN" << "审核过的单据不能删除!";
    QTest::newRow("deleted after loading") << "NN" << "gone" << "没有要删除的数据!";
}

void TestDocumentList::deleteGuard()
{
    QFETCH(QString, listed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    // The empty row inserts nothing, so the list loads with no record.
    if (!listed.isEmpty())
        InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header(listed.left(1), listed.mid(1)));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // These writes reach the stored tables after the window has loaded, so in the last two rows
    // the shown row still reads unapproved; the guard must go by the stored header.
    if (stored == "gone")
        Exec("delete from sp_cgzhb");
    else if (!stored.isEmpty())
        Exec("update sp_cgzhb set sfsh=?, sfzf=?", {stored.left(1), stored.mid(1)});
    MessageRecorder rec;
    w.SpeedButton4->click();
    QCOMPARE(rec.texts(), QStringList{message});
    // A refused delete removes no line. In the "gone" row only the header table was emptied, so
    // its line still counts 1.
    QCOMPARE(Value("select count(*) from sp_cgzhjlb").toInt(), listed.isEmpty() ? 0 : 1);
}

void TestDocumentList::deleteRemovesHeaderAndLines()
{
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}, {"G2", 1}}, Header());
    InsertDocument(Kind("cgzh"), Number(2), {{"G3", 4}, {"G4", 1}}, Header());
    // Row count of sp_lsh before deleting; the delete must leave that table unchanged.
    const int lsh = Value("select count(*) from sp_lsh").toInt();
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    // The first confirmation is answered no, so the question is the only message and both headers
    // remain. The second click gets the recorder's default answer and deletes.
    rec.answerNext(false);
    w.SpeedButton4->click();
    QCOMPARE(rec.texts(), QStringList{"真的要删除这条数据吗?"});
    QCOMPARE(Value("select count(*) from sp_cgzhb").toInt(), 2);

    w.SpeedButton4->click();
    // Number 2, the current newest row, loses its header and both of its lines, while number 1
    // keeps its two lines.
    QCOMPARE(Value("select count(*) from sp_cgzhb where djbh=?", {Number(2)}).toInt(), 0);
    QCOMPARE(Value("select count(*) from sp_cgzhjlb where djbh=?", {Number(2)}).toInt(), 0);
    QCOMPARE(Value("select count(*) from sp_cgzhjlb").toInt(), 2);
    QCOMPARE(Value("select count(*) from sp_lsh").toInt(), lsh);
    // The grid stands on the neighbour and shows its lines.
    QCOMPARE(w.ADOQuery1->recordCount(), 1);
    QCOMPARE(w.ADOQuery1->text("djbh"), Number(1));
    QCOMPARE(w.ClientDataSet1->recordCount(), 2);
    QCOMPARE(w.ClientDataSet1->valueAt(0, "spbh").toString(), QStringLiteral("G1"));
}

void TestDocumentList::deleteFailureKeepsEverything()
{
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}, {"G2", 1}}, Header());
    // The header cannot go after its lines went: nothing may be lost.
    Exec("create trigger t before delete on sp_cgzhb begin select raise(abort, 'kept'); end");
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    w.SpeedButton4->click();
    // The error is the last message shown. Both lines and the header are still stored, the list
    // still shows one row and no transaction is left open, so the removal of the lines was undone
    // along with the failed header delete.
    QCOMPARE(rec.last(), QStringLiteral("删除数据时出现错误!"));
    QCOMPARE(Value("select count(*) from sp_cgzhjlb").toInt(), 2);
    QCOMPARE(Value("select count(*) from sp_cgzhb").toInt(), 1);
    QCOMPARE(w.ADOQuery1->recordCount(), 1);
    QVERIFY(!Db::InTransaction());
}

void TestDocumentList::deleteRefusedWhenApprovedMeanwhile()
{
    // Approved by another window while the question is open: the delete
    // removes only an unapproved header, and then nothing at all.
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    QStringList shown;
    // The responder answers yes to every message. At the confirmation question it first approves
    // the stored header, so the state changes between the guard check and the delete.
    Msg::SetResponder([&](const Msg::Shown &m) {
        shown << m.text;
        if (m.question)
            Exec("update sp_cgzhb set sfsh='Y'");
        return true;
    });
    w.SpeedButton4->click();
    Msg::SetResponder(nullptr);
    // Only the question and the error appear, and both the header and its line are kept.
    QCOMPARE(shown, (QStringList{"真的要删除这条数据吗?", "删除数据时出现错误!"}));
    QCOMPARE(Value("select count(*) from sp_cgzhb").toInt(), 1);
    QCOMPARE(Value("select count(*) from sp_cgzhjlb").toInt(), 1);
    QCOMPARE(w.ADOQuery1->recordCount(), 1);
}

void TestDocumentList::editOpensOnlyUnapproved()
{
    DialogProbe probe;
    DocumentDialogs::setFactory("cgzh", DocumentDialogRole::Edit, probe.factory());
    // Newest first: row 0 is number 2 (unapproved) and row 1 is number 1 (approved and void).
    InsertDocument(Kind("cgzh"), Number(2), {{"G1", 2}}, Header());
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header("Y", "Y"));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    // The edit button and a double-click in row 0 each open the edit dialog, and neither shows a
    // message.
    w.SpeedButton3->click();
    emit w.DBGridEh1->cellDoubleClicked(0, 3);
    QCOMPARE(probe.opened, 2);
    QVERIFY(rec.texts().isEmpty());
    // On the approved row the button refuses and opens nothing.
    w.ADOQuery1->moveTo(1);
    w.SpeedButton3->click();
    // Approved since the list was loaded: refused from the stored header.
    w.ADOQuery1->moveTo(0);
    // Row 0 still shows unapproved, but its stored header is now approved.
    Exec("update sp_cgzhb set sfsh='Y'");
    w.SpeedButton3->click();
    // One refusal for each refused click; the opened count stays at 2.
    QCOMPARE(rec.texts(), (QStringList{"审核过的单据不能修改!", "审核过的单据不能修改!"}));
    QCOMPARE(probe.opened, 2);
}

void TestDocumentList::printFillsMemos()
{
    // The template is copied into the application's report folder, where printing looks for it.
    QDir().mkpath(AppPath("report"));
    QVERIFY(QFile::copy(SourcePath("resources/report/sp_cgzhgl.frf"), AppPath("report/sp_cgzhgl.frf")));
    // Line amounts are 2 × 10.5 = 21 and 3 × 100.125 = 300.375.
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2, 10.5}, {"G2", 3, 100.125}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    int previews = 0;
    QStringList texts;
    // The hook receives the preview form, counts the previews and keeps the first page's texts.
    TfrReport::setPreviewHook([&](TfrPreviewForm *preview) {
        ++previews;
        QVERIFY(preview->pageCount() >= 1);
        texts = w.frReport1->page(0).texts();
    });
    w.N1->trigger();
    QCOMPARE(previews, 1);
    // Each memo must exist after printing. The checks tie header fields to memos, e.g. Memo22
    // holds the document number and Memo92 the rate 13.
    const auto memo = [&](const char *name) { return w.frReport1->FindObject(name)->text; };
    QCOMPARE(memo("Memo100"), QStringLiteral("测试商贸公司"));
    QCOMPARE(memo("Memo18"), QStringLiteral("王五"));
    QCOMPARE(memo("Memo22"), Number(1));
    QCOMPARE(memo("Memo25"), QStringLiteral("大成供应"));
    QCOMPARE(memo("Memo450"), QStringLiteral("一号库"));
    QCOMPARE(memo("Memo92"), QStringLiteral("13"));
    // 21 + 300.375 = 321.375, shown by the amount mask as 321.38.
    QCOMPARE(memo("Memo88"), AmountToChineseCapitals(321.38));
    QVERIFY(memo("Memo88").startsWith(QStringLiteral("叁佰贰拾壹元")));
    // The band rows are the lines.
    QVERIFY(texts.contains(QStringLiteral("商品G1")));
    QVERIFY(texts.contains(QStringLiteral("商品G2")));
    QVERIFY(texts.contains(QStringLiteral("测试商贸公司")));

    // Without the print right nothing is shown.
    CurrentOperator.OperatorCode = QStringLiteral("00003");
    // These rights lack the print code, so a direct N1Click returns without a preview and the
    // count stays at 1.
    CurrentOperator.Rights = QStringLiteral("04a3f1k9z_0");
    w.N1Click();
    QCOMPARE(previews, 1);
}

void TestDocumentList::printWithoutTemplate()
{
    // No template is copied, so the report folder holds no sp_cgzhgl.frf.
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    int previews = 0;
    TfrReport::setPreviewHook([&](TfrPreviewForm *) { ++previews; });
    MessageRecorder rec;
    // Printing without a template must produce neither a preview nor any message.
    w.N1->trigger();
    QCOMPARE(previews, 0);
    QCOMPARE(rec.count(), 0);
}

void TestDocumentList::designOpensDesigner()
{
    QDir().mkpath(AppPath("report"));
    QVERIFY(QFile::copy(SourcePath("resources/report/sp_cgzhgl.frf"), AppPath("report/sp_cgzhgl.frf")));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    int designs = 0;
    // The hook receives the designer form; counting its calls shows that N3 opened the designer
    // once.
    TfrReport::setDesignerHook([&](TfrDesignerForm *) { ++designs; });
    w.N3->trigger();
    QCOMPARE(designs, 1);
    // After design the report holds the loaded template, which contains Memo88.
    QVERIFY(w.frReport1->FindObject("Memo88"));
}

void TestDocumentList::exportsTitled()
{
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    QStringList proposed;
    // The responder records the proposed file name and returns an empty result, which counts as
    // cancelled, so no file is written.
    FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
        proposed << r.fileName;
        return FileDlg::SaveResult{}; // cancelled
    });
    // N4 exports the header list and N6 the lines; each proposed name carries its menu title.
    w.N4->trigger();
    w.N6->trigger();
    QCOMPARE(proposed.size(), 2);
    QVERIFY2(proposed.at(0).contains(QStringLiteral("采购进货列表")), qPrintable(proposed.at(0)));
    QVERIFY2(proposed.at(1).contains(QStringLiteral("采购进货商品信息")), qPrintable(proposed.at(1)));
}

void TestDocumentList::columnDialogs()
{
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    QVector<DBGridEh *> edited;
    // Runs from the event loop while the column dialog is modal: it takes the active modal widget,
    // records which grid that dialog edits and rejects it, so the trigger call can return.
    const auto closeDialog = [&] {
        auto *d = qobject_cast<Tsp_xslsz_frm *>(QApplication::activeModalWidget());
        if (d) {
            edited << d->grid();
            d->reject();
        }
    };
    // The timer is queued before each trigger because trigger does not return until the modal
    // dialog closes.
    QTimer::singleShot(0, closeDialog);
    w.N7->trigger();
    QTimer::singleShot(0, closeDialog);
    w.N9->trigger();
    // N7 edits the upper grid and N9 the lower one, in that order.
    QCOMPARE(edited, (QVector<DBGridEh *>{w.DBGridEh1, w.DBGridEh2}));
}

void TestDocumentList::layoutsSaved()
{
    {
        DocumentListWindow w(KindWindows::Kind("cgzh"));
        w.show();
        // Widens one header column to 222 and hides one line column, then closes the window.
        w.DBGridEh1->setColumnWidth(ColumnOf(w.DBGridEh1, "wldwmc"), 222);
        w.DBGridEh2->setColumnVisible(ColumnOf(w.DBGridEh2, "spgg"), false);
        w.close();
    }
    // Closing wrote one layout file per grid under table/.
    QVERIFY(QFile::exists(AppPath("table/cgzhgl1")));
    QVERIFY(QFile::exists(AppPath("table/cgzhgl2")));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // A new window reads the layouts back: the width and the hidden column return, and both frozen
    // columns stay.
    QCOMPARE(w.DBGridEh1->column(ColumnOf(w.DBGridEh1, "wldwmc")).width, 222);
    QVERIFY(!w.DBGridEh2->isColumnVisible(ColumnOf(w.DBGridEh2, "spgg")));
    QCOMPARE(w.DBGridEh1->frozenCols(), 2);
}

void TestDocumentList::refreshDropsPhantomRow()
{
    InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // A dialog wrote a new document through the list inside its save
    // transaction, and the save failed afterwards.
    {
        // The appended row is posted inside the transaction and then rolled back, so the store
        // holds one document while the dataset still shows two.
        Db::TransactionGuard tx;
        w.ADOQuery1->append();
        w.ADOQuery1->setValue("djbh", Number(2));
        QVERIFY(w.ADOQuery1->post());
        tx.rollback();
    }
    QCOMPARE(w.ADOQuery1->recordCount(), 2);
    // Refresh re-queries the store and drops the row that no longer exists; the cursor stays on
    // number 1 with its line loaded.
    w.refresh();
    QCOMPARE(w.ADOQuery1->recordCount(), 1);
    QCOMPARE(w.ADOQuery1->text("djbh"), Number(1));
    QCOMPARE(w.ClientDataSet1->recordCount(), 1);
}

QTEST_MAIN(TestDocumentList)
#include "tst_documentlist.moc"

// 全部&A over more documents than a list keeps in memory: the rows stay in
// their snapshot through approval (the row shows the stored state), a
// refresh (back on the same document), and the lines follow; deleting a
// document still takes its row out.
void TestDocumentList::bigListStaysOutOfMemory()
{
    // Thirty documents, each with one line whose quantity equals its number.
    for (int n = 1; n <= 30; ++n)
        InsertDocument(Kind("cgzh"), Number(n), {{"G1", double(n)}}, Header());
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // Lowering the threshold to 10 makes the thirty-row all list run in windowed mode.
    w.ADOQuery1->setWindowThreshold(10);
    w.SpeedButton1->click();
    QVERIFY(w.ADOQuery1->isWindowActive());
    QCOMPARE(w.ADOQuery1->recordCount(), 30);
    QCOMPARE(w.DBGridEh1->footerText(0, 1), QStringLiteral("30"));
    // Newest first, row 20 is number 30 − 20 = 10, and its line's quantity is 10.
    QVERIFY(w.ADOQuery1->moveTo(20));
    QCOMPARE(w.ADOQuery1->text("djbh"), Number(10));
    QCOMPARE(w.ClientDataSet1->valueAt(0, "sl").toDouble(), 10.0);

    MessageRecorder rec;
    // Approval writes the stored header and updates the current row without leaving windowed mode:
    // the row shows Y and the operator's name, and it is drawn blue.
    w.SpeedButton6->click();
    QCOMPARE(HeaderText(Kind("cgzh"), Number(10), "sfsh"), QStringLiteral("Y"));
    QVERIFY(w.ADOQuery1->isWindowActive());
    QCOMPARE(w.ADOQuery1->text("sfsh"), QStringLiteral("Y"));
    QCOMPARE(w.ADOQuery1->text("shrxm"), CurrentOperator.OperatorName);
    const auto colour = [&](int row) {
        return w.DBGridEh1->model()->data(w.DBGridEh1->model()->index(row, 0), Qt::ForegroundRole).value<QBrush>().color();
    };
    QCOMPARE(colour(20), QColor(Qt::blue));

    // A stored change made outside the window shows after refresh, and the cursor stays on number
    // 10.
    Exec("update sp_cgzhb set bz='改' where djbh=?", {Number(10)});
    w.refresh();
    QVERIFY(w.ADOQuery1->isWindowActive());
    QCOMPARE(w.ADOQuery1->text("djbh"), Number(10));
    QCOMPARE(w.ADOQuery1->text("bz"), QStringLiteral("改"));

    // Row 25 is number 5. Deleting it leaves 29 rows with the cursor on number 4, the row that
    // came after it.
    QVERIFY(w.ADOQuery1->moveTo(25));
    w.SpeedButton4->click();
    QCOMPARE(Value("select count(*) from sp_cgzhb where djbh=?", {Number(5)}).toInt(), 0);
    QCOMPARE(w.ADOQuery1->recordCount(), 29);
    QCOMPARE(w.ADOQuery1->text("djbh"), Number(4));
}

// One list of each family, each holding one document of two lines: priced
// lines, unpriced lines, the stocktaking list (a class of its own) and a
// money list.
static void FooterKinds()
{
    // Rows shared by the three footer tests. Each expected entry pairs a column title with its
    // footer text; in the lines grid the label and the value are joined by "|".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("headerFooters");
    QTest::addColumn<QStringList>("lineFooters");
    // The lines are SP01 at 2 × 4 = 8 and SP02 at 3 × 3 = 9, giving a quantity of 5 and an amount
    // of 17; the header total is also 17.
    QTest::newRow("purchase receipt") << "cgzh" << QStringList{"单据编号: 记录数", "进货日期: 1", "总额: 17"}
                                      << QStringList{"商品编号: 记录数|2", "数量: 总计|5", "金额: 总额|17"};
    // The requisition grid has no amount columns, so only the count and the quantity carry
    // footers.
    QTest::newRow("requisition, unpriced") << "lyd" << QStringList{"单据编号: 记录数", "领用日期: 1"}
                                           << QStringList{"商品编号: 记录数|2", "数量: 总计|5"};
    // The lines as stored: book quantities 4 and 3, counted 2 and 3, no
    // amounts.
    QTest::newRow("stocktaking") << "sppd" << QStringList{"单据编号: 记录数", "盘点仓库: 1", "盘点总额: 17"}
                                 << QStringList{"商品编号: 记录数|2", "期初数量: 总计|7", "库存数量: 总计|7",
                                                "盘点数量: 总计|5", "损溢数量: 总计|0", "期初金额: 总额|0",
                                                "库存金额: 总额|0", "盘点金额: 总额|0", "损溢金额: 总额|0"};
    // Two settled documents, 2 and 3 paid this time.
    QTest::newRow("payment") << "fkd" << QStringList{"单据编号: 记录数", "付款日期: 1", "总额: 17"}
                             << QStringList{"进货单号: 记录数|2", "进货总额: 总额|0", "已付金额: 总额|0",
                                            "未付金额: 总额|0", "本次付款金额: 总额|5", "还剩金额: 总额|0"};
}

static std::unique_ptr<DocumentListWindow> ListWithOneDocument(const QString &kind)
{
    // Every kind gets the same document: number 1 with SP01 at 2 × 4 and SP02 at 3 × 3.
    InsertDocument(Kind(qPrintable(kind)), Number(1), {{"SP01", 2, 4}, {"SP02", 3, 3}}, Header());
    // KindWindows::List may give no window; the window is resized and shown only when present, and
    // each caller verifies it.
    std::unique_ptr<DocumentListWindow> w = KindWindows::List(kind);
    if (w) {
        // Gives every kind's window the same size before it is shown.
        w->resize(1000, 700);
        w->show();
    }
    return w;
}

void TestDocumentList::footersCountAndSum_data()
{
    FooterKinds();
}

// The footers count and sum what the grids hold.
void TestDocumentList::footersCountAndSum()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, headerFooters);
    QFETCH(QStringList, lineFooters);
    std::unique_ptr<DocumentListWindow> w = ListWithOneDocument(kind);
    QVERIFY(w);
    // The footers are compared as whole lists, so an extra or a missing footer fails just as a
    // wrong value does.
    QCOMPARE(KindWindows::Footers(w->DBGridEh1), headerFooters);
    QCOMPARE(KindWindows::Footers(w->DBGridEh2), lineFooters);
}

void TestDocumentList::footersDrawnBoldBlue_data()
{
    FooterKinds();
}

// Both grids draw their footers bold and blue: blue ink and no black, and
// more of it than the same footers drawn plain in the style's colour.
void TestDocumentList::footersDrawnBoldBlue()
{
    QFETCH(QString, kind);
    std::unique_ptr<DocumentListWindow> w = ListWithOneDocument(kind);
    QVERIFY(w);
    // Drawing checks need the window to be on screen before the footers are measured.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    for (DBGridEh *grid : {w->DBGridEh1, w->DBGridEh2}) {
        const QString name = grid->objectName();
        // Measures the ink of the drawn footers, passing 2 for each grid.
        const KindWindows::FooterInk drawn = KindWindows::DrawnFooters(grid, 2);
        QVERIFY2(drawn.blue > 30, qPrintable(name + QStringLiteral(" blue ink %1").arg(drawn.blue)));
        QVERIFY2(drawn.black == 0, qPrintable(name + QStringLiteral(" black ink %1").arg(drawn.black)));
        // Redraws with an invalid colour and no bold; the styled drawing must carry more than 15%
        // more weight than this plain one.
        grid->setFooterStyle(QColor(), false);
        const KindWindows::FooterInk plain = KindWindows::DrawnFooters(grid, 2);
        QVERIFY2(drawn.weight > plain.weight * 1.15,
                 qPrintable(name + QStringLiteral(" weight %1, plain %2").arg(drawn.weight).arg(plain.weight)));
    }
}

void TestDocumentList::footerLabelsCentred_data()
{
    FooterKinds();
}

// In both grids the labels and the row count stand centred in their cells,
// the sums against the right edge, as the drawn footers show them.
void TestDocumentList::footerLabelsCentred()
{
    QFETCH(QString, kind);
    std::unique_ptr<DocumentListWindow> w = ListWithOneDocument(kind);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The misplacements of both grids are joined, so one failure lists every misplaced footer
    // text.
    const QStringList faults =
        KindWindows::FooterPlacementFaults(w->DBGridEh1) + KindWindows::FooterPlacementFaults(w->DBGridEh2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}
