// The edit dialog of purchase receipts: loading a stored receipt as it was
// saved, the entry settings it follows, the change set written back by id
// with the order flags and the header rewrite in one transaction, failures
// that keep every edit for the next save, and the print.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/AppDir.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "documents/DocumentDialogs.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

using namespace entry;

namespace {

// The receipt stored in init. Every query below on sp_cgzhjlb and sp_cgzhb looks it up by this
// number, and open() requires the list to stand on it before the dialog is built.
const QString Number = QStringLiteral("CJ2405060001");
// OldOrder starts with sfone 'Y' and NewOrder with 'N'. Only OldOrder is tied to a line in init,
// and only NewOrder to the line edit() appends, so Flag can tell a mark the save set from one it
// left alone.
const QString OldOrder = QStringLiteral("CD2405010001");
const QString NewOrder = QStringLiteral("CD2405020002");

// One stored line as read back from the table. The id lets a check tell a line updated in place
// from one deleted and inserted again.
struct StoredLine {
    qint64 id;
    QString spbh;
    double sl, dj, je;
    QString dddh;
};

// Reads the receipt's lines straight from sp_cgzhjlb in id order, bypassing the dialog, so new
// lines come last in the order they were inserted.
QVector<StoredLine> StoredLines()
{
    QVector<StoredLine> out;
    QSqlQuery q = Db::Exec(QStringLiteral("select id, spbh, sl, dj, je, dddh from sp_cgzhjlb where djbh=? order by id"),
                           {Number});
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                       q.value(4).toDouble(), q.value(5).toString()});
    return out;
}

// Renders each line as "spbh sl je dddh" and joins them with "; ". A line without dddh ends in a
// space, e.g. "SP01 2 5 ; SP02 3 7.5 ; SP03 1 4 CD2405010001" for the seeded receipt. Comparing
// two snapshots as strings shows any change in these four columns.
QString Describe(const QVector<StoredLine> &lines)
{
    QStringList out;
    for (const StoredLine &l : lines)
        out << QStringLiteral("%1 %2 %3 %4").arg(l.spbh).arg(l.sl).arg(l.je).arg(l.dddh);
    return out.join(QStringLiteral("; "));
}

// The sfone value of one sp_cgddb row, read as text; a missing row gives an empty string.
QString Flag(const QString &order)
{
    return fixture::Value(QStringLiteral("select sfone from sp_cgddb where djbh=?"), {order}).toString();
}

} // namespace

class TestDocumentEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsAsStored();
    void dueDate_data();
    void dueDate();
    void settingsOnlyPaintAndPrice();
    void changesWrittenById();
    void failureKeepsEditsForRetry_data();
    void failureKeepsEditsForRetry();
    void approvedMeanwhileNotOverwritten();
    void checks_data();
    void checks();
    void unchangedSaveRewritesHeader();
    void closeQuestionAndPrint();

private:
    void open();
    // The edits of changesWrittenById and the retry test: SP02 to 5, SP03
    // deleted, SP04 added by code with 1, a line of NewOrder with 2 × 3.
    void edit();
    void verifyEdited(const QVector<StoredLine> &before);

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    DocumentEditForm *m_form = nullptr;
    Contacts m_c;
};

// Each test gets a new app directory, session and seed data, so nothing one test saves reaches the
// next. QVERIFY2 stops the test here with the directory's error.
void TestDocumentEdit::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    m_c = Seed();
    // Both orders get sfsh 'Y' and sfzf 'N'. They differ only in sfone, the value Flag reads back.
    fixture::Exec(QStringLiteral("insert into sp_cgddb (djbh, sfsh, sfzf, sfone) values (?, 'Y', 'N', 'Y'), "
                                 "(?, 'Y', 'N', 'N')"),
                  {OldOrder, NewOrder});
    // Stored with a supplier name that has changed since.
    fixture::InsertDocument(fixture::Kind("cgzh"), Number, {{"SP01", 2, 2.5}, {"SP02", 3, 2.5}, {"SP03", 1, 4}},
                            {{"kdrq", "2024-05-06"}, {"jbrbh", "RY01"}, {"jbrxm", "张经办"}, {"ckbh", "CK01"},
                             {"ckmc", "一号库"}, {"wldwdh", "GD-1"}, {"wldwbh", "GYS01"}, {"wldwmc", "旧名称"},
                             {"dz", "旧地址"}, {"lxr_bh", QString::number(m_c.zhangSan)}, {"lxr_xm", "张三"},
                             {"lxr_bm", "旧部门"}, {"lxr_lxdh", "旧电话"}, {"hsl", 13}, {"jzfs", "月结"},
                             {"bz", "原备注"}, {"czybh", "00009"}, {"czyxm", "录单员"},
                             {"czrq", "2024-05-06 08:00:00"}, {"shrxm", "留着"}});
    // Ties the SP03 line to OldOrder. When edit() deletes SP03, this shows whether the save clears
    // the mark of an order that no line refers to any more; verifyEdited expects it kept.
    fixture::Exec(QStringLiteral("update sp_cgzhjlb set dddh=? where spbh='SP03'"), {OldOrder});
}

// The list goes first, and the dialog created with it as parent goes with it, so m_form is only
// nulled. The cgzh factories and the preview hook are reset so that what one test registered does
// not carry into the next. The app directory is dropped last, after every window that uses it.
void TestDocumentEdit::cleanup()
{
    m_list.reset();
    m_form = nullptr;
    for (auto role : {DocumentDialogRole::Add, DocumentDialogRole::Edit})
        DocumentDialogs::setFactory(QStringLiteral("cgzh"), role, {});
    TfrReport::setPreviewHook({});
    m_msgs.reset();
    m_app.reset();
}

void TestDocumentEdit::open()
{
    // The list must already stand on Number, checked next, because the edit dialog is built for
    // the list's current document.
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
    QCOMPARE(m_list->ADOQuery1->text("djbh"), Number);
    m_form = new DocumentEditForm(KindWindows::Kind("cgzh"), m_list.get());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestDocumentEdit::edit()
{
    // Row 1 is SP02. Its sl becomes 5, so at the stored 2.5 its amount becomes 12.5.
    QVERIFY(TypeCell(m_form, 1, "sl", "5"));
    // Row 2 is SP03, the only line tied to OldOrder. It is made current and deleted with "删行&D".
    m_form->ClientDataSet1->moveTo(2);
    m_form->SpeedButton10Click();
    // SP04 is added by code and lands at row 2, where SP03 stood. The next step gives it sl 1.
    AddByCode(m_form, QStringLiteral("SP04"));
    QVERIFY(TypeCell(m_form, 2, "sl", "1"));
    // This line is appended straight on the data set, as a picker or an import would append it,
    // and carries NewOrder in dddh. Its code is SP03 again, so the saved result shows a new id for
    // a code that was just deleted.
    DataSet *lines = m_form->ClientDataSet1;
    lines->append();
    lines->setValue(QStringLiteral("spbh"), QStringLiteral("SP03"));
    lines->setValue(QStringLiteral("sl"), 2.0);
    lines->setValue(QStringLiteral("dj"), 3.0);
    lines->setValue(QStringLiteral("je"), 6.0);
    lines->setValue(QStringLiteral("dddh"), NewOrder);
    QVERIFY(lines->post());
    QCOMPARE(LineCodes(lines), QStringList({"SP01", "SP02", "SP04", "SP03"}));
}

// The table-side state that every successful save of edit() must leave. before is the snapshot
// StoredLines took before edit() ran.
void TestDocumentEdit::verifyEdited(const QVector<StoredLine> &before)
{
    const QVector<StoredLine> after = StoredLines();
    // Traced: SP01 is unchanged (2 × 2.5 = 5). SP02 is 5 × 2.5 = 12.5. SP04 is 1 × 2.5 = 2.5. SP03
    // is 2 × 3 = 6, and only this last line has a dddh.
    QCOMPARE(Describe(after), QStringLiteral("SP01 2 5 ; SP02 5 12.5 ; SP04 1 2.5 ; SP03 2 6 ") + NewOrder);
    // Kept lines keep their ids; the deleted one is gone; new ones are new.
    QCOMPARE(after[0].id, before[0].id);
    QCOMPARE(after[1].id, before[1].id);
    // before[2] is the deleted SP03, the largest stored id, so each inserted line has a greater
    // one, in the order edit() added them.
    QVERIFY(after[2].id > before[2].id);
    QVERIFY(after[3].id > after[2].id);
    QCOMPARE(Count("select count(*) from sp_cgzhjlb where id=?", {before[2].id}), 0);
    // The new order is marked; the order of the deleted line keeps its mark.
    QCOMPARE(Flag(NewOrder), QStringLiteral("Y"));
    QCOMPARE(Flag(OldOrder), QStringLiteral("Y"));
    // The header: rewritten, the same number, refreshed supplier copies, the
    // approval columns left alone.
    QSqlQuery q = Db::Exec(QStringLiteral("select ze, czyxm, czybh, wldwmc, dz, shrxm, kdrq, bz, sfsh from sp_cgzhb "
                                          "where djbh=?"),
                           {Number});
    QVERIFY(q.next());
    // 5 + 12.5 + 2.5 + 6 = 26, the sum of the four line amounts.
    QCOMPARE(q.value(0).toDouble(), 26.0);
    // The session's operator name and number replace the 录单员/00009 stored in init. shrxm (留着),
    // kdrq and bz keep their stored values.
    QCOMPARE(q.value(1).toString(), QStringLiteral("管理员"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("00000"));
    // Supplier name and address come from GYS01's current record, not from the 旧名称/旧地址 stored with
    // the receipt. Since the dialog showed the stored copies (loadsAsStored), the save looks them
    // up again.
    QCOMPARE(q.value(3).toString(), QStringLiteral("大成供应"));
    QCOMPARE(q.value(4).toString(), QStringLiteral("杭州路1号"));
    QCOMPARE(q.value(5).toString(), QStringLiteral("留着"));
    QCOMPARE(q.value(6).toString(), QStringLiteral("2024-05-06"));
    QCOMPARE(q.value(7).toString(), QStringLiteral("原备注"));
    QCOMPARE(q.value(8).toString(), QStringLiteral("N"));
    // The header is rewritten in place; no second header row appears.
    QCOMPARE(Count("select count(*) from sp_cgzhb"), 1);
}

void TestDocumentEdit::loadsAsStored()
{
    open();
    DocumentHeaderBlocks *h = m_form->Header;
    QCOMPARE(m_form->objectName(), QStringLiteral("sp_cgzhglupdate_frm"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("修改采购进货"));
    // The edit dialog has no "开新单&N" button at all.
    QVERIFY(!m_form->SpeedButton1);
    QCOMPARE(m_form->popupItem("N3")->text(), QStringLiteral("供应商历史进货记录"));
    QCOMPARE(h->Edit6->text(), Number);
    QCOMPARE(h->DateTimePicker1->date(), QDate(2024, 5, 6));
    // Stored copies as they were saved, nothing looked up again.
    QCOMPARE(QStringList({h->Edit1->text(), h->Edit2->text(), h->ComboBox120->currentText(), h->Edit77->text(),
                          h->Edit3->text(), h->Edit4->text(), h->Edit50->text(), h->Edit56->text(), h->Edit58->text(),
                          h->Edit91->text(), h->ComboBox92->currentText(), h->Edit10->text()}),
             QStringList({"RY01", "张经办", "一号库", "GD-1", "GYS01", "旧名称", "旧地址", "旧部门", "旧电话", "13",
                          "月结", "原备注"}));
    // The contact combo holds GYS01's two contacts with the stored one current. contactId returns
    // the stored lxr_bh, not a lookup by name.
    QCOMPARE(h->ComboBox51->currentText(), ContactText(QStringLiteral("张三"), m_c.zhangSan));
    QCOMPARE(h->ComboBox51->count(), 2);
    QCOMPARE(h->contactId(), QString::number(m_c.zhangSan));
    // The lines with their ids, in id order.
    QCOMPARE(LineCodes(m_form->ClientDataSet1), QStringList({"SP01", "SP02", "SP03"}));
    // Row 0 carries the stored id of SP01, which is what lets the save write changes back by id.
    QCOMPARE(Cell(m_form, 0, "id").toLongLong(), StoredLines().at(0).id);
    QCOMPARE(Cell(m_form, 2, "dddh").toString(), OldOrder);
    // Loading must not count as a change; otherwise the save would see edits that were never made.
    QVERIFY(!m_form->ClientDataSet1->hasChanges());
    // Editing from the start: save enabled, print not.
    QVERIFY(m_form->SpeedButton2->isEnabled());
    QVERIFY(m_form->SpeedButton10->isEnabled());
    QVERIFY(!m_form->SpeedButton3->isEnabled());
    QVERIFY(h->Edit3->isEnabled());
    QVERIFY(!m_form->DBGridEh1->isReadOnly());
}

void TestDocumentEdit::dueDate_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QDate>("shown");
    // A null fkqx shows as an unticked box on today's date. The save must write null back, not
    // that shown date.
    QTest::newRow("no due date") << QVariant() << false << QDate::currentDate();
    QTest::newRow("due date") << QVariant(QStringLiteral("2024-06-30")) << true << QDate(2024, 6, 30);
}

void TestDocumentEdit::dueDate()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, ticked);
    QFETCH(QDate, shown);
    // There is no where clause because sp_cgzhb holds only this one receipt.
    fixture::Exec(QStringLiteral("update sp_cgzhb set fkqx=?"), {stored});
    open();
    QCOMPARE(m_form->Header->DateTimePicker3->isChecked(), ticked);
    QCOMPARE(m_form->Header->DateTimePicker3->date(), shown);
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->last(), QStringLiteral("数据保存成功!"));
    const QVariant saved = fixture::Value("select fkqx from sp_cgzhb");
    // Both nullness and text are compared, since a null and an empty string give the same
    // toString.
    QCOMPARE(saved.isNull(), stored.isNull());
    QCOMPARE(saved.toString(), stored.toString());
}

void TestDocumentEdit::settingsOnlyPaintAndPrice()
{
    // hsl and dj are set with "N", and jbr and lxr with "Y", jbr with a default. The edit dialog
    // takes the flags for its caption colours and dj for the price of new lines, but no default
    // value replaces a stored one.
    Setting("cgzhgl_hsl", "N", "9");
    Setting("cgzhgl_lxr", "Y");
    Setting("cgzhgl_jbr", "Y", "RY02");
    Setting("cgzhgl_dj", "N", "1");
    open();
    const auto colour = [this](const char *control) {
        return DocumentHeaderBlocks::CaptionColor(m_form->Header->caption(QString::fromLatin1(control)));
    };
    // Red follows the "Y" settings. Edit91 (hsl "N") and Edit3, which has no setting here, stay
    // blue.
    QCOMPARE(colour("ComboBox51"), DocumentHeaderBlocks::Red());
    QCOMPARE(colour("Edit1"), DocumentHeaderBlocks::Red());
    QCOMPARE(colour("Edit91"), DocumentHeaderBlocks::Blue());
    QCOMPARE(colour("Edit3"), DocumentHeaderBlocks::Blue());
    // No default replaces what is stored.
    QCOMPARE(m_form->Header->Edit91->text(), QStringLiteral("13"));
    QCOMPARE(m_form->Header->Edit1->text(), QStringLiteral("RY01"));
    // The dj setting's value "1" becomes the price source, so SP04, added next, is priced at Cost
    // rather than the purchase price.
    QCOMPARE(m_form->lineSink().priceSourceCode, QStringLiteral("1"));
    AddByCode(m_form, QStringLiteral("SP04"));
    QCOMPARE(Cell(m_form, 3, "dj").toDouble(), Cost);
    // A required box left empty is refused.
    m_form->Header->ComboBox51->setEditText(QString());
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->last(), QStringLiteral("联系人不能为空!"));
}

void TestDocumentEdit::changesWrittenById()
{
    // Through the list's "修改&E", on the real windows.
    RegisterAllDocumentKinds();
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
    const QVector<StoredLine> before = StoredLines();
    OnModal dialog(QStringLiteral("sp_cgzhglupdate_frm"), [&](QWidget *w) {
        m_form = qobject_cast<DocumentEditForm *>(w);
        QVERIFY(m_form);
        edit();
        // The recorder is cleared so that the check below sees only the messages of this save.
        m_msgs->clear();
        m_form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList({"数据保存成功!"}));
        QVERIFY(m_form->isSaved());
        // After a successful save the dialog is read-only: save, delete line, the supplier box and
        // the grid are off, and print is on.
        QVERIFY(!m_form->SpeedButton2->isEnabled());
        QVERIFY(m_form->SpeedButton3->isEnabled());
        QVERIFY(!m_form->SpeedButton10->isEnabled());
        QVERIFY(!m_form->Header->Edit3->isEnabled());
        QVERIFY(m_form->DBGridEh1->isReadOnly());
        QVERIFY(!m_form->ClientDataSet1->hasChanges());
        m_msgs->clear();
        m_form->SpeedButton4->click(); // no question after the save
        QVERIFY(m_msgs->shown().isEmpty());
    });
    // The list's "修改&E" opens the edit dialog modally. click returns only after the callback
    // closed it with SpeedButton4.
    m_list->SpeedButton3->click();
    QVERIFY(dialog.done);
    m_form = nullptr; // freed by the list
    verifyEdited(before);
    // The list shows the document as stored.
    QCOMPARE(m_list->ADOQuery1->text("djbh"), Number);
    QCOMPARE(m_list->ADOQuery1->number("ze"), 26.0);
    QCOMPARE(LineCodes(m_list->ClientDataSet1), QStringList({"SP01", "SP02", "SP04", "SP03"}));
}

void TestDocumentEdit::failureKeepsEditsForRetry_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("message");
    // Each trigger makes one step of the save fail through SQLite's raise(abort): the insert of
    // the SP04 line, any update of order flags, or the header update. Only the line failure has
    // its own message.
    QTest::newRow("a line fails")
        << "create trigger fail before insert on sp_cgzhjlb when new.spbh='SP04' begin select raise(abort, 'x'); end"
        << "保存采购进货记录时出现错误!";
    QTest::newRow("the order flag fails")
        << "create trigger fail before update on sp_cgddb begin select raise(abort, 'x'); end"
        << "保存数据时出现错误!";
    QTest::newRow("the header fails")
        << "create trigger fail before update on sp_cgzhb begin select raise(abort, 'x'); end"
        << "保存数据时出现错误!";
}

void TestDocumentEdit::failureKeepsEditsForRetry()
{
    QFETCH(QString, trigger);
    QFETCH(QString, message);
    open();
    const QVector<StoredLine> before = StoredLines();
    const QString stored = Describe(before);
    edit();
    // The trigger is created after edit(), so the edits in the data set are untouched. It stays in
    // place for both failed saves below.
    fixture::Exec(trigger);
    m_msgs->clear();
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList({message}));
    // Nothing stored: the lines, the order flags and the header as before.
    QCOMPARE(Describe(StoredLines()), stored);
    QCOMPARE(Flag(NewOrder), QStringLiteral("N"));
    QCOMPARE(fixture::HeaderText(fixture::Kind("cgzh"), Number, "czyxm"), QStringLiteral("录单员"));
    // Every edit is still there and the dialog still editing.
    QVERIFY(!m_form->isSaved());
    QVERIFY(m_form->SpeedButton2->isEnabled());
    QCOMPARE(LineCodes(m_form->ClientDataSet1), QStringList({"SP01", "SP02", "SP04", "SP03"}));
    // hasChanges is still true: the failed save did not mark the pending edits as applied, so the
    // retry sends every one of them again.
    QVERIFY(m_form->ClientDataSet1->hasChanges());
    // A second failure changes nothing either.
    m_form->SpeedButton2Click();
    QCOMPARE(Describe(StoredLines()), stored);

    // The retry writes them all.
    fixture::Exec("drop trigger fail");
    m_msgs->clear();
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList({"数据保存成功!"}));
    verifyEdited(before);
}

void TestDocumentEdit::approvedMeanwhileNotOverwritten()
{
    open();
    const QString stored = Describe(StoredLines());
    edit();
    // The receipt is approved behind the open dialog. The save must then fail as a whole rather
    // than rewrite an approved receipt: its lines stay as stored and sfsh keeps 'Y'.
    fixture::Exec(QStringLiteral("update sp_cgzhb set sfsh='Y'"));
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->last(), QStringLiteral("保存数据时出现错误!"));
    QCOMPARE(Describe(StoredLines()), stored);
    QCOMPARE(fixture::HeaderText(fixture::Kind("cgzh"), Number, "sfsh"), QStringLiteral("Y"));
}

// Each row changes stored or reference data after the receipt was saved, then saves without edits.
// currentLine is the row the cursor must be moved to, or -1 when the check is not about a line.
void TestDocumentEdit::checks_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("currentLine");
    // checks puts the cursor on row 2. The quantity check moves it to row 1, SP02, the line it
    // refuses.
    QTest::newRow("zero quantity") << "update sp_cgzhjlb set sl=0 where spbh='SP02'" << "商品编号SP02的数量要大于0!"
                                   << 1;
    QTest::newRow("contact deleted since") << "delete from sp_wldw_lxrb where xm='张三'"
                                           << "没有这个联系人,请从下拉框中选择!" << -1;
    QTest::newRow("supplier disabled since") << "update sp_wldwb set ty='Y' where wldwbh='GYS01'"
                                             << "这个供应商编号已经被停用,不能再用!" << -1;
    QTest::newRow("handler disabled since") << "update sp_ryb set ryty='Y' where rybh='RY01'"
                                            << "这个人员信息已经被停用,不能再用!" << -1;
    // The receipt stores the warehouse name 一号库. Once CK01 carries another name, the save refuses
    // the receipt, so the warehouse check goes by the stored name.
    QTest::newRow("warehouse renamed since") << "update sp_ckb set ckmc='新库' where ckbh='CK01'" << "入库仓库不存在!"
                                             << -1;
}

void TestDocumentEdit::checks()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QFETCH(int, currentLine);
    fixture::Exec(setup);
    open();
    // Row 2 is made current so that a line check visibly moves the cursor away from it.
    m_form->ClientDataSet1->moveTo(2);
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList({message}));
    // czyxm is still 录单员, so a refused save leaves the header untouched.
    QCOMPARE(fixture::HeaderText(fixture::Kind("cgzh"), Number, "czyxm"), QStringLiteral("录单员"));
    if (currentLine >= 0)
        QCOMPARE(m_form->ClientDataSet1->recNo(), currentLine);
}

void TestDocumentEdit::unchangedSaveRewritesHeader()
{
    open();
    const QVector<StoredLine> before = StoredLines();
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->last(), QStringLiteral("数据保存成功!"));
    // With nothing edited, the lines stay as stored and SP03 keeps its id. Kept lines are not
    // deleted and inserted again; only the header is rewritten.
    QCOMPARE(Describe(StoredLines()), Describe(before));
    QCOMPARE(StoredLines().at(2).id, before.at(2).id);
    // czrq now starts with today's ISO date. The total is recomputed as 2 × 2.5 + 3 × 2.5 + 1 × 4
    // = 16.5.
    QVERIFY(fixture::HeaderText(fixture::Kind("cgzh"), Number, "czrq")
                .startsWith(QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(fixture::HeaderText(fixture::Kind("cgzh"), Number, "czyxm"), QStringLiteral("管理员"));
    QCOMPARE(fixture::Value("select ze from sp_cgzhb").toDouble(), 16.5);
}

void TestDocumentEdit::closeQuestionAndPrint()
{
    // The print reads sp_cgzhgl.frf from the app directory's report folder. Each test has a fresh
    // directory, so the template is copied in from the sources first.
    QDir().mkpath(AppPath("report"));
    QVERIFY(QFile::copy(SourcePath("resources/report/sp_cgzhgl.frf"), AppPath("report/sp_cgzhgl.frf")));
    open();
    // Unchanged lines still ask, since "保存&S" is enabled from the start.
    m_msgs->answerNext(false);
    m_form->SpeedButton4Click();
    QCOMPARE(m_msgs->texts(), QStringList({"数据没有保存,真的要退出吗?"}));
    QVERIFY(m_form->isVisible());

    int previews = 0;
    // The hook counts previews instead of showing them.
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    // The document is not saved yet, so print produces no preview.
    m_form->SpeedButton3Click();
    QCOMPARE(previews, 0);
    QVERIFY(TypeCell(m_form, 0, "sl", "4"));
    m_form->SpeedButton2Click();
    m_form->SpeedButton3Click();
    QCOMPARE(previews, 1);
    const auto memo = [this](const char *name) { return m_form->frReport1->FindObject(name)->text; };
    QCOMPARE(memo("Memo22"), Number);
    QCOMPARE(memo("Memo25"), QStringLiteral("大成供应"));
    QCOMPARE(memo("Memo33"), QStringLiteral("张三"));
    QCOMPARE(memo("Memo29"), QStringLiteral("GD-1"));
    // Row 0's sl of 4 gives 4 × 2.5 = 10. Adding 7.5 and 4 makes 21.5, which Memo88 holds in
    // Chinese capitals.
    QCOMPARE(memo("Memo88"), AmountToChineseCapitals(21.5));
}

QTEST_MAIN(TestDocumentEdit)
#include "tst_documentedit.moc"
