// The new-document dialog of purchase receipts: its controls, the entry
// settings, the look-ups, adding and deleting lines, the line arithmetic,
// the pickers, the states, the close question, the print, and the whole road
// from the list's "添加&N" through saving to approving, unapproving and voiding.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "pickers_stock/sp_spkcselect.h"
#include "pickers_stock/sp_spkcselect_find.h"
#include "pickers_stock/sp_spselect.h"
#include "platform/db/AppDir.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "documents/DocumentDialogs.h"
#include "KindWindows.h"
#include "reference/MasterBrowser.h"
#include "reference/sp_ryselect.h"
#include "shell/RegisterWindows.h"

using namespace entry;

namespace {

// Returns the colour of the caption label that belongs to one header control of the dialog.
QColor CaptionOf(DocumentForm *form, const char *control)
{
    return DocumentHeaderBlocks::CaptionColor(form->Header->caption(QString::fromLatin1(control)));
}

// Red goes with fields the save requires (see requiredSettingRefusesEmptyField), blue with fields
// that may stay empty.
const QColor Red = DocumentHeaderBlocks::Red();
const QColor Blue = DocumentHeaderBlocks::Blue();

} // namespace

class TestDocumentEntry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesAndControls();
    void withoutSettings();
    void settingsApplied();
    void requiredSettingRefusesEmptyField();
    void partnerLookup();
    void partnerAndPersonPickers();
    void copySourceHeader();
    void addLine_data();
    void addLine();
    void barcodeWithSeveralGoodsOpensPicker();
    void goodsPickerAppends();
    void arithmetic_data();
    void arithmetic();
    void refusedValueStaysForCorrection_data();
    void refusedValueStaysForCorrection();
    void appendedLineKeepsItsAmount();
    void deleteLine();
    void closeQuestion();
    void statesAndNextDocument();
    void popupPickers();
    void goodsSearchesFreeTheirKinds_data();
    void goodsSearchesFreeTheirKinds();
    void pickerSearchesAndTheGoodsPicker_data();
    void pickerSearchesAndTheGoodsPicker();
    void addLineAndTheKeptGoodsPicker_data();
    void addLineAndTheKeptGoodsPicker();
    void printAfterSave();
    void wholeRoad();
    // The three footer tests share one table of kinds and dialogs, built by LineFooterKinds.
    void lineFootersCountAndSum_data() { LineFooterKinds(); }
    void lineFootersCountAndSum();
    void lineFootersDrawnBoldBlue_data() { LineFooterKinds(); }
    void lineFootersDrawnBoldBlue();
    void lineFooterLabelsCentred_data() { LineFooterKinds(); }
    void lineFooterLabelsCentred();

private:
    void open();
    static void LineFooterKinds();
    // This lower-case member builds its own list and dialog. The picker tests use the free
    // function OpenKindDialog instead.
    std::unique_ptr<DocumentForm> openKindDialog(const QString &kind, bool edit);

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    DocumentEntryForm *m_form = nullptr;
    Contacts m_c;
};

void TestDocumentEntry::init()
{
    // Unlike the edit test, no document is stored here. Tests that count header rows therefore
    // start from zero.
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    m_c = Seed();
}

void TestDocumentEntry::cleanup()
{
    // The list goes first, taking with it the dialog open() created as its child. The cgzh
    // factories and the preview hook are cleared so that a test's registrations do not reach the
    // next. The app directory is dropped last.
    m_list.reset();
    m_form = nullptr;
    for (auto role : {DocumentDialogRole::Add, DocumentDialogRole::Edit})
        DocumentDialogs::setFactory(QStringLiteral("cgzh"), role, {});
    TfrReport::setPreviewHook({});
    m_msgs.reset();
    m_app.reset();
}

void TestDocumentEntry::open()
{
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
    // The dialog is created with the list as parent, so cleanup frees it through m_list.
    m_form = new DocumentEntryForm(KindWindows::Kind("cgzh"), m_list.get());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestDocumentEntry::namesAndControls()
{
    open();
    QCOMPARE(m_form->objectName(), QStringLiteral("sp_cgzhgladd_frm"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("添加采购进货"));
    // Every control that callers reach by object name must exist with exactly that name.
    for (const char *name : {"DateTimePicker1", "Edit1", "SpeedButton5", "Edit2", "ComboBox120", "Edit77",
                             "DateTimePicker3", "Edit6", "Edit3", "SpeedButton6", "Edit4", "Edit50", "Edit51",
                             "Edit52", "ComboBox51", "Edit56", "Edit58", "Edit91", "ComboBox92", "Edit10",
                             "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "Edit5", "Edit7",
                             "SpeedButton7", "SpeedButton10", "SpeedButton8", "SpeedButton111", "SpeedButton34",
                             "DBGridEh1"})
        QVERIFY2(m_form->findChild<QWidget *>(QString::fromLatin1(name)), name);
    const auto captionText = [this](const char *control) {
        return m_form->Header->caption(QString::fromLatin1(control))->text();
    };
    QCOMPARE(captionText("DateTimePicker1"), QStringLiteral("进货日期"));
    QCOMPARE(captionText("ComboBox120"), QStringLiteral("入库仓库"));
    QCOMPARE(captionText("Edit77"), QStringLiteral("供应商单号"));
    QCOMPARE(captionText("DateTimePicker3"), QStringLiteral("付款期限"));
    QCOMPARE(captionText("Edit3"), QStringLiteral("供应商编号"));
    QCOMPARE(captionText("Edit91"), QStringLiteral("税率(%)"));
    QStringList buttons;
    for (QPushButton *b : {m_form->SpeedButton1, m_form->SpeedButton2, m_form->SpeedButton3, m_form->SpeedButton4,
                           m_form->SpeedButton7, m_form->SpeedButton10, m_form->SpeedButton8, m_form->SpeedButton111,
                           m_form->SpeedButton34})
        buttons << b->text();
    QCOMPARE(buttons, QStringList({"开新单&N", "保存&S", "打印&P", "退出&Q", "增行&Y", "删行&D", "商品信息&A",
                                   "其它信息&B", "导入&R"}));
    QStringList popup;
    for (QAction *a : m_form->PopupMenu4->actions())
        popup << a->objectName() + QLatin1Char(' ') + a->text();
    QCOMPARE(popup, QStringList({"N1 采购订单", "MenuItem2 供应商--商品关联", "N3 供应商--商品最近进货记录",
                                 "N2 库存报警信息", "MenuItem3 商品库存信息"}));
    QStringList titles;
    for (int c = 0; c < m_form->DBGridEh1->columnCount(); ++c)
        titles << m_form->DBGridEh1->column(c).title;
    QCOMPARE(titles, QStringList({"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价", "备注",
                                  "金额", "条形码", "申请单号", "订单单号"}));
    // Lists filled at creation.
    QCOMPARE(m_form->Header->ComboBox120->count(), 2);
    QCOMPARE(m_form->Header->ComboBox92->count(), 2);
}

void TestDocumentEntry::withoutSettings()
{
    open();
    // Without any setting every header field is optional, except the warehouse, whose caption is
    // red regardless.
    for (const char *control : {"Edit1", "Edit2", "Edit3", "Edit4", "ComboBox51", "Edit91", "ComboBox92"})
        QCOMPARE(CaptionOf(m_form, control), Blue);
    QCOMPARE(CaptionOf(m_form, "ComboBox120"), Red);
    for (QLineEdit *e : {m_form->Header->Edit1, m_form->Header->Edit3, m_form->Header->Edit91})
        QVERIFY(e->text().isEmpty());
    QVERIFY(m_form->Header->ComboBox120->currentText().isEmpty());
    QCOMPARE(m_form->Header->DateTimePicker1->date(), QDate::currentDate());
    QVERIFY(!m_form->Header->DateTimePicker3->isChecked());
    // With no dj setting the price source is "2", and a new line takes the purchase price.
    QCOMPARE(m_form->lineSink().priceSourceCode, QStringLiteral("2"));
    AddByCode(m_form, QStringLiteral("SP01"));
    QCOMPARE(Cell(m_form, 0, "dj").toDouble(), Purchase);
}

void TestDocumentEntry::settingsApplied()
{
    // Each setting is "Y" for required or "N" for optional, with an optional default. Unlike the
    // edit dialog, the entry dialog fills the defaults into a blank document.
    Setting("cgzhgl_jbr", "Y", "RY01");
    Setting("cgzhgl_wldw", "Y", "GYS03"); // no tax rate or settlement of its own
    Setting("cgzhgl_hsl", "N", "9");
    Setting("cgzhgl_jzfs", "Y", "现金");
    Setting("cgzhgl_ckmc", "N", "二号库");
    Setting("cgzhgl_lxr", "Y");
    Setting("cgzhgl_dj", "N", "1");
    open();
    DocumentHeaderBlocks *h = m_form->Header;
    for (const char *control : {"Edit1", "Edit2", "Edit3", "Edit4", "ComboBox51", "ComboBox92", "ComboBox120"})
        QCOMPARE(CaptionOf(m_form, control), Red);
    // hsl is optional, yet its default of 9 still fills the box: the flag and the default act
    // separately.
    QCOMPARE(CaptionOf(m_form, "Edit91"), Blue);
    QCOMPARE(h->Edit1->text(), QStringLiteral("RY01"));
    QCOMPARE(h->Edit2->text(), QStringLiteral("张经办"));
    QCOMPARE(h->ComboBox120->currentText(), QStringLiteral("二号库"));
    QCOMPARE(h->Edit3->text(), QStringLiteral("GYS03"));
    QCOMPARE(h->Edit4->text(), QStringLiteral("远方供应"));
    QCOMPARE(h->Edit91->text(), QStringLiteral("9"));
    QCOMPARE(h->ComboBox92->currentText(), QStringLiteral("现金"));
    // The lxr setting has no default value, so the contact stays empty although it is required.
    QVERIFY(h->ComboBox51->currentText().isEmpty());
    QCOMPARE(m_form->lineSink().priceSourceCode, QStringLiteral("1"));
    AddByCode(m_form, QStringLiteral("SP01"));
    QCOMPARE(Cell(m_form, 0, "dj").toDouble(), Cost);

    // A supplier with a tax rate and settlement of its own replaces the defaults.
    h->Edit3->setText(QStringLiteral("GYS01"));
    h->Edit3Exit();
    // GYS01's own rate of 13 and 月结 replace the defaults 9 and 现金 that GYS03 left in place.
    QCOMPARE(h->Edit91->text(), QStringLiteral("13"));
    QCOMPARE(h->ComboBox92->currentText(), QStringLiteral("月结"));
}

void TestDocumentEntry::requiredSettingRefusesEmptyField()
{
    Setting("cgzhgl_lxr", "N");
    open();
    QCOMPARE(CaptionOf(m_form, "ComboBox51"), Blue);
    FillHeader(m_form, m_c);
    m_form->Header->ComboBox51->setEditText(QString());
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "1"));
    // Not required: an empty contact is saved.
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->last(), QStringLiteral("数据保存成功!"));

    // Required: red caption, and the save refuses the empty box.
    Setting("cgzhgl_lxr", "Y");
    // "开新单&N" starts a blank document and reads the settings again. The changed lxr flag takes
    // effect without reopening the dialog.
    m_form->SpeedButton1Click();
    QCOMPARE(CaptionOf(m_form, "ComboBox51"), Red);
    FillHeader(m_form, m_c);
    m_form->Header->ComboBox51->setEditText(QString());
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "1"));
    m_msgs->clear();
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList({"联系人不能为空!"}));
    // Only the header from the first save exists; the refused save wrote none.
    QCOMPARE(Count("select count(*) from sp_cgzhb"), 1);
}

void TestDocumentEntry::partnerLookup()
{
    open();
    DocumentHeaderBlocks *h = m_form->Header;
    h->Edit3->setText(QStringLiteral("GYS01"));
    // The exit handler is called directly, rather than by moving focus, to run the supplier
    // lookup.
    h->Edit3Exit();
    QCOMPARE(QStringList({h->Edit4->text(), h->Edit50->text(), h->Edit51->text(), h->Edit52->text(), h->Edit91->text(),
                          h->ComboBox92->currentText()}),
             QStringList({"大成供应", "杭州路1号", "0571-1", "0571-2", "13", "月结"}));
    // The contacts by name, each carrying its id as the item's data.
    QCOMPARE(h->ComboBox51->count(), 2);
    QCOMPARE(h->ComboBox51->itemText(0), ContactText(QStringLiteral("张三"), m_c.zhangSan));
    QCOMPARE(h->ComboBox51->itemData(0).toLongLong(), m_c.zhangSan);
    QCOMPARE(h->ComboBox51->itemText(1), ContactText(QStringLiteral("王五"), m_c.wangWu));
    // No contact is preselected, even though the supplier has two.
    QVERIFY(h->ComboBox51->currentText().isEmpty());

    h->ComboBox51->setCurrentIndex(1);
    QCOMPARE(h->Edit56->text(), QStringLiteral("财务部"));
    QCOMPARE(h->Edit58->text(), QStringLiteral("139002"));
    // An edit text that matches no item clears the department and phone. The full item text, as
    // ContactText builds it, selects that contact again.
    h->ComboBox51->setEditText(QStringLiteral("王"));
    QVERIFY(h->Edit56->text().isEmpty());
    h->ComboBox51->setEditText(ContactText(QStringLiteral("张三"), m_c.zhangSan));
    QCOMPARE(h->Edit56->text(), QStringLiteral("采购部"));

    // Leaving the same supplier again keeps the contact; another one clears it.
    h->Edit3Exit();
    QCOMPARE(h->ComboBox51->currentText(), ContactText(QStringLiteral("张三"), m_c.zhangSan));
    QCOMPARE(h->Edit56->text(), QStringLiteral("采购部"));
    h->Edit3->setText(QStringLiteral("GYS03"));
    h->Edit3Exit();
    QVERIFY(h->ComboBox51->currentText().isEmpty());
    QVERIFY(h->Edit56->text().isEmpty());
    QCOMPARE(h->ComboBox51->count(), 1);
    QVERIFY(h->Edit91->text().isEmpty()); // no tax rate and no default
    // An unknown code clears the block.
    h->Edit3->setText(QStringLiteral("NOPE"));
    h->Edit3Exit();
    QVERIFY(h->Edit4->text().isEmpty());
    QVERIFY(h->Edit50->text().isEmpty());
    QCOMPARE(h->ComboBox51->count(), 0);
    // An unknown supplier code clears the whole block without any message; refusing it is left to
    // the save.
    QVERIFY(m_msgs->shown().isEmpty());

    // The handler look-up.
    h->Edit1->setText(QStringLiteral("RY02"));
    h->Edit1Exit();
    // Leaving Edit1 looks the handler up by code and fills its name.
    QCOMPARE(h->Edit2->text(), QStringLiteral("停用人"));
    h->Edit1->setText(QStringLiteral("XX"));
    h->Edit1Exit();
    // An unknown handler code empties the name, again without a message.
    QVERIFY(h->Edit2->text().isEmpty());
}

void TestDocumentEntry::partnerAndPersonPickers()
{
    open();
    DocumentHeaderBlocks *h = m_form->Header;
    // The picker is moved to GYS01 and its select command chooses it.
    OnModal partner(QStringLiteral("sp_wldwselect_frm"), [](QWidget *w) {
        auto *picker = static_cast<MasterBrowser *>(w);
        QVERIFY(GoTo(picker->ADOQuery1, QStringLiteral("wldwbh"), QStringLiteral("GYS01")));
        picker->button(MasterBrowser::CmdSelect)->click();
    });
    h->SpeedButton6->click();
    QVERIFY(partner.done);
    QCOMPARE(QStringList({h->Edit3->text(), h->Edit4->text(), h->Edit50->text(), h->Edit91->text(),
                          h->ComboBox92->currentText()}),
             QStringList({"GYS01", "大成供应", "杭州路1号", "13", "月结"}));
    // Choosing a supplier through the picker fills the same boxes and contacts as leaving Edit3
    // does.
    QCOMPARE(h->ComboBox51->count(), 2);

    // The handler picker works the same way and fills both Edit1 and Edit2.
    OnModal person(QStringLiteral("sp_ryselect_frm"), [](QWidget *w) {
        auto *picker = static_cast<MasterBrowser *>(w);
        QVERIFY(GoTo(picker->ADOQuery1, QStringLiteral("rybh"), QStringLiteral("RY01")));
        picker->button(MasterBrowser::CmdSelect)->click();
    });
    h->SpeedButton5->click();
    QVERIFY(person.done);
    QCOMPARE(h->Edit1->text(), QStringLiteral("RY01"));
    QCOMPARE(h->Edit2->text(), QStringLiteral("张经办"));
}

void TestDocumentEntry::copySourceHeader()
{
    open();
    DocumentHeaderBlocks *h = m_form->Header;
    const QVariantMap order = {{"djbh", "CD2405010001"}, {"wldwbh", "GYS01"}, {"wldwmc", "旧名"},
                               {"lxr_bh", QString::number(m_c.wangWu)}, {"lxr_xm", "王五"}, {"lxr_bm", "订单部门"},
                               {"lxr_lxdh", "订单电话"}, {"hsl", 6.5}, {"jzfs", "现金"}, {"ckmc", "二号库"},
                               {"wldwdh", "GD-7"}, {"bz", "不抄"}};
    // The partner is looked up again; the rest is taken as the source has it.
    QVERIFY(m_form->CopySourceHeader(order));
    QCOMPARE(QStringList({h->Edit3->text(), h->Edit4->text(), h->ComboBox51->currentText(), h->Edit56->text(),
                          h->Edit58->text(), h->Edit91->text(), h->ComboBox92->currentText(),
                          h->ComboBox120->currentText(), h->Edit77->text(), h->Edit10->text()}),
             QStringList({"GYS01", "大成供应", ContactText("王五", m_c.wangWu), "订单部门", "订单电话", "6.5", "现金",
                          "二号库", "GD-7", ""}));
    QCOMPARE(h->contactId(), QString::number(m_c.wangWu));
    // With a supplier already there, nothing is copied.
    QVariantMap other = order;
    other.insert("wldwbh", "GYS03");
    // With a supplier already in Edit3, the copy returns false and nothing changes: Edit3 keeps
    // GYS01.
    QVERIFY(!m_form->CopySourceHeader(other));
    QCOMPARE(h->Edit3->text(), QStringLiteral("GYS01"));

    // A contact renamed since the order was saved is shown but refused.
    h->Edit3->clear();
    other = order;
    other.insert("lxr_xm", "王五旧名");
    QVERIFY(m_form->CopySourceHeader(other));
    // Edit1 is cleared, and with no settings the handler is optional. The only refusal left is the
    // contact's, whose name no longer matches any of GYS01's contacts.
    h->Edit1->clear();
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "1"));
    m_msgs->clear();
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList({"没有这个联系人,请从下拉框中选择!"}));
}

void TestDocumentEntry::addLine_data()
{
    // code and barcode are typed into Edit5 and Edit7, and answer replies to every question. lines
    // lists the codes afterwards, with SP01 always present beforehand. selectedBox names the box
    // that must hold focus with all its text selected; empty means this is not checked.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("selectedBox");
    const QString dup = QStringLiteral("采购进货中已经添加了这个商品编号,是否还要添加?");
    // Nothing typed, or a disabled goods, leaves no box selected.
    QTest::newRow("nothing typed") << "" << "" << true << QStringList{"请输入商品编号或条形码!"}
                                   << QStringList{"SP01"} << "";
    QTest::newRow("unknown code") << "XX" << "" << true << QStringList{"没有这个商品编号!"} << QStringList{"SP01"}
                                  << "Edit5";
    QTest::newRow("disabled goods") << "SP05" << "" << true << QStringList{"此商品信息已停用!"}
                                    << QStringList{"SP01"} << "";
    // Codes match regardless of case: sp02 adds SP02.
    QTest::newRow("by code") << "sp02" << "" << true << QStringList{} << QStringList{"SP01", "SP02"} << "Edit5";
    QTest::newRow("duplicate declined") << "SP01" << "" << false << QStringList{dup} << QStringList{"SP01"}
                                        << "Edit5";
    QTest::newRow("duplicate accepted") << "sp01" << "" << true << QStringList{dup} << QStringList{"SP01", "SP01"}
                                        << "Edit5";
    // With both boxes filled, the code is used and the barcode ignored.
    QTest::newRow("code wins over barcode") << "SP02" << "780004" << true << QStringList{}
                                            << QStringList{"SP01", "SP02"} << "Edit5";
    // 80004 here and 780004 in wholeRoad both find SP04 alone, so a barcode need not be typed
    // whole.
    QTest::newRow("one barcode match") << "" << "80004" << true << QStringList{} << QStringList{"SP01", "SP04"}
                                       << "Edit7";
    QTest::newRow("no barcode match") << "" << "999" << true << QStringList{"没有这个条形码的商品信息!"}
                                      << QStringList{"SP01"} << "Edit7";
    // 690001 leads to the duplicate question, so it finds the SP01 already on the document.
    // Declining adds nothing.
    QTest::newRow("barcode duplicate declined") << "" << "690001" << false << QStringList{dup}
                                                << QStringList{"SP01"} << "Edit7";
    QTest::newRow("barcode of disabled goods") << "" << "690005" << true << QStringList{"此商品信息已停用!"}
                                               << QStringList{"SP01"} << "";
}

void TestDocumentEntry::addLine()
{
    QFETCH(QString, code);
    QFETCH(QString, barcode);
    QFETCH(bool, answer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, lines);
    QFETCH(QString, selectedBox);
    open();
    // One line comes first, so that duplicates can be asked about and a new line lands in row 1.
    AddByCode(m_form, QStringLiteral("SP01"));
    m_msgs->clear();
    // Every question in this row gets the same answer.
    m_msgs->setDefaultAnswer(answer);
    m_form->Edit5->setText(code);
    m_form->Edit7->setText(barcode);
    // Enter in the box runs "增行&Y".
    QTest::keyClick(code.isEmpty() && !barcode.isEmpty() ? m_form->Edit7 : m_form->Edit5, Qt::Key_Return);
    QCOMPARE(m_msgs->texts(), messages);
    QCOMPARE(LineCodes(m_form->ClientDataSet1), lines);
    // Two lines means the typed goods was added. Its texts come from the goods record, with sl and
    // je at 0.
    if (lines.size() == 2) {
        // A new line: the goods' texts, quantity and amount 0, the purchase price.
        QCOMPARE(Cell(m_form, 1, "spmc").toString(), QStringLiteral("商品") + lines.at(1));
        QCOMPARE(Cell(m_form, 1, "spdwmc").toString(), QStringLiteral("个"));
        QCOMPARE(Cell(m_form, 1, "spflmc").toString(), QStringLiteral("饮料"));
        QCOMPARE(Cell(m_form, 1, "sl").toDouble(), 0.0);
        QCOMPARE(Cell(m_form, 1, "dj").toDouble(), Purchase);
        QCOMPARE(Cell(m_form, 1, "je").toDouble(), 0.0);
    }
    if (!selectedBox.isEmpty()) {
        auto *box = m_form->findChild<QLineEdit *>(selectedBox);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), box->text());
    }
    // Save stays enabled whatever happened, because the SP01 line is there.
    QVERIFY(m_form->SpeedButton2->isEnabled());
}

void TestDocumentEntry::barcodeWithSeveralGoodsOpensPicker()
{
    open();
    QStringList offered;
    int callerCode = 0;
    // The callback records what the picker offers and its caller code, then picks SP03.
    OnModal picker(QStringLiteral("sp_spselect_frm"), [&offered, &callerCode](QWidget *w) {
        auto *p = static_cast<Tsp_spselect_frm *>(w);
        offered = LineCodes(p->ADOQuery1);
        callerCode = p->callerCode();
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("spbh"), QStringLiteral("SP03")));
        p->SpeedButton55Click(); // one line, then the picker closes
        if (p->isVisible())
            p->reject();
    });
    // 6900 matches several goods, including the disabled SP05. Instead of adding one, "增行&Y"
    // offers them all in the goods picker.
    m_form->Edit7->setText(QStringLiteral("6900"));
    m_form->SpeedButton7Click();
    QVERIFY(picker.done);
    QCOMPARE(offered, QStringList({"SP01", "SP02", "SP03", "SP05"}));
    // Only the picked SP03 is added; the other offered goods are not.
    QCOMPARE(LineCodes(m_form->ClientDataSet1), QStringList({"SP03"}));
    // This search picker reports 16, while the kept picker of "商品信息&A" reports 15
    // (goodsPickerAppends) and the stock picker 13.
    QCOMPARE(callerCode, 16);
    // That picker is freed after use.
    QVERIFY(m_form->findChildren<Tsp_spselect_frm *>().isEmpty());
}

void TestDocumentEntry::goodsPickerAppends()
{
    // A dj setting of "6" makes lines added from the picker take the retail price.
    Setting("cgzhgl_dj", "N", "6");
    open();
    QVERIFY(InGoodsPicker(m_form->SpeedButton8, [](Tsp_spselect_frm *p) {
        // The picker stays open for both picks; each SpeedButton55Click appends one line, in pick
        // order.
        for (const char *code : {"SP02", "SP01"}) {
            QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("spbh"), QString::fromLatin1(code)));
            p->SpeedButton55Click();
        }
    }));
    QCOMPARE(LineCodes(m_form->ClientDataSet1), QStringList({"SP02", "SP01"}));
    QCOMPARE(Cell(m_form, 0, "dj").toDouble(), Retail);
    // The picker is kept for the next use and freed with the dialog.
    QCOMPARE(m_form->findChildren<Tsp_spselect_frm *>().size(), 1);
    QCOMPARE(m_form->findChild<Tsp_spselect_frm *>()->callerCode(), 15);
    // The lines are unsaved, so reject asks the close question. Answering yes lets the dialog
    // close, and the kept picker is freed with it.
    m_msgs->setDefaultAnswer(true);
    m_form->reject();
    QVERIFY(m_form->findChildren<Tsp_spselect_frm *>().isEmpty());
}

void TestDocumentEntry::arithmetic_data()
{
    QTest::addColumn<QString>("quantityMask");
    // typed is applied one cell at a time, in order. SP01's price is 2.5 in every row.
    QTest::addColumn<QStringList>("typed"); // field=text, in order
    QTest::addColumn<QString>("expected");  // "sl dj je" afterwards
    QTest::addColumn<QStringList>("messages");
    // 3 × 2.5 = 7.5.
    QTest::newRow("quantity times price") << "0.##" << QStringList{"sl=3"} << "3 2.5 7.5" << QStringList{};
    // A typed amount overrides the product, so 8 stays.
    QTest::newRow("typed amount kept") << "0.##" << QStringList{"sl=3", "je=8"} << "3 2.5 8" << QStringList{};
    // A new price recomputes the amount from sl and dj: 3 × 2 = 6 replaces the typed 8.
    QTest::newRow("price change recomputes") << "0.##" << QStringList{"sl=3", "je=8", "dj=2"} << "3 2 6"
                                             << QStringList{};
    // 2.345 is rounded to two places, giving 2.35.
    QTest::newRow("amount rounded") << "0.##" << QStringList{"sl=1", "je=2.345"} << "1 2.5 2.35" << QStringList{};
    // With the quantity mask "0", 2.6 becomes 3 before multiplying: 3 × 2.5 = 7.5.
    QTest::newRow("quantity mask 0") << "0" << QStringList{"sl=2.6"} << "3 2.5 7.5" << QStringList{};
    // The price is rounded before multiplying: 1.333 becomes 1.33, and 3 × 1.33 = 3.99, not 3.999
    // rounded to 4.
    QTest::newRow("price rounded first") << "0.##" << QStringList{"sl=3", "dj=1.333"} << "3 1.33 3.99"
                                         << QStringList{};
    // An emptied quantity counts as 0, and the amount becomes 0 with it.
    QTest::newRow("cleared quantity") << "0.##" << QStringList{"sl=3", "sl="} << "0 2.5 0" << QStringList{};
    // Refused values: refusedValueStaysForCorrection.
}

void TestDocumentEntry::arithmetic()
{
    QFETCH(QString, quantityMask);
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    QFETCH(QStringList, messages);
    // The quantity mask is set before the dialog opens, so its lines use it.
    DisplaySettings.QuantityFormat = quantityMask;
    open();
    AddByCode(m_form, QStringLiteral("SP01"));
    m_msgs->clear();
    for (const QString &t : typed) {
        // For "sl=" the second section is empty, so the cell is typed empty.
        const QString field = t.section(QLatin1Char('='), 0, 0);
        TypeCell(m_form, 0, field, t.section(QLatin1Char('='), 1));
    }
    QCOMPARE(m_msgs->texts(), messages);
    const QString got = QStringLiteral("%1 %2 %3")
                            .arg(Cell(m_form, 0, "sl").toDouble())
                            .arg(Cell(m_form, 0, "dj").toDouble())
                            .arg(Cell(m_form, 0, "je").toDouble());
    QCOMPARE(got, expected);
    // Each valid value is posted; the line must not stay in editing afterwards.
    QCOMPARE(m_form->ClientDataSet1->state(), DataSet::State::Browse);
}

// A quantity, price or amount the line check refuses, typed into the grid:
// the message once, and the line stays in editing with what was typed, its
// cell open again, until the user corrects it; meanwhile the line cannot be
// left and the document cannot be saved.
void TestDocumentEntry::refusedValueStaysForCorrection_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("expected"); // "sl dj je" after the correction
    // Corrections are traced on SP01 at 2.5 with sl 3. sl 4 gives 4 × 2.5 = 10, dj 2 gives 3 × 2 =
    // 6, and je 8 is kept.
    QTest::newRow("quantity") << "sl" << "-1" << "必须为不能小于零的小数类型的数量!" << "4" << "4 2.5 10";
    QTest::newRow("price") << "dj" << "-2" << "必须为不能小于零的小数类型的单价!" << "2" << "3 2 6";
    QTest::newRow("amount") << "je" << "-1" << "必须为不能小于零的小数类型的金额!" << "8" << "3 2.5 8";
}

void TestDocumentEntry::refusedValueStaysForCorrection()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, corrected);
    QFETCH(QString, expected);
    open();
    AddByCode(m_form, QStringLiteral("SP02"));
    // SP02 in row 0 gives the grid another line to try to move to. SP01 in row 1, with sl 3, is
    // the line under test.
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 1, "sl", "3"));
    // The header is filled so that the save's refusal below can come only from the line.
    FillHeader(m_form, m_c);
    m_msgs->clear();
    DataSet *lines = m_form->ClientDataSet1;
    DBGridEh *grid = m_form->DBGridEh1;
    const int column = grid->columnIndex(field);
    const auto editorText = [grid]() -> QString {
        for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e->text();
        return QStringLiteral("(no editor)");
    };

    // The row's value before the refused typing; the data set must still hold it afterwards.
    const double stored = Cell(m_form, 1, field).toDouble();
    grid->setCurrentIndex(grid->model()->index(1, column));
    grid->setFocus();
    // The first key opens the cell's editor, the rest goes to the editor.
    QTest::keyClick(grid, typed.at(0).toLatin1());
    QLineEdit *editor = grid->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTest::keyClicks(editor, typed.mid(1));
    QCOMPARE(editor->text(), typed);
    QTest::keyClick(editor, Qt::Key_Return); // taken once the event loop runs
    QTRY_COMPARE(m_msgs->texts(), QStringList{message});
    QCOMPARE(m_msgs->errorTexts(), QStringList{message}); // the error box, not an information box
    QCOMPARE(lines->state(), DataSet::State::Edit);
    QCOMPARE(lines->recNo(), 1);
    // The cell shows the typed value while the data set's row still holds the old one.
    QCOMPARE(Cell(m_form, 1, field).toDouble(), typed.toDouble());
    QCOMPARE(lines->rowAt(1).value(lines->fieldIndex(field)).toDouble(), stored); // not taken yet
    QTRY_COMPARE(editorText(), typed);
    QCOMPARE(grid->currentIndex().row(), 1);

    // The line cannot be left, nor the document saved, while the value stands.
    grid->setCurrentIndex(grid->model()->index(0, column));
    QTRY_COMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(lines->recNo(), 1);
    m_form->SpeedButton2Click();
    // Three messages: one from Enter, one from the attempt to leave the row, and one from the
    // save.
    QCOMPARE(m_msgs->texts(), (QStringList{message, message, message}));
    // The refused save wrote no header.
    QCOMPARE(fixture::Value("select count(*) from sp_cgzhb").toInt(), 0);

    // The correction goes through the cell opened again.
    m_msgs->clear();
    QTRY_COMPARE(editorText(), typed);
    QLineEdit *again = nullptr;
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            again = e;
    QVERIFY(again);
    // The text is selected so that the correction replaces the refused value instead of adding to
    // it.
    again->selectAll();
    QTest::keyClicks(again, corrected);
    QTest::keyClick(again, Qt::Key_Return);
    QTRY_COMPARE(lines->state(), DataSet::State::Browse);
    QCOMPARE(m_msgs->texts(), QStringList());
    const QString got = QStringLiteral("%1 %2 %3")
                            .arg(Cell(m_form, 1, "sl").toDouble())
                            .arg(Cell(m_form, 1, "dj").toDouble())
                            .arg(Cell(m_form, 1, "je").toDouble());
    QCOMPARE(got, expected);
}

void TestDocumentEntry::appendedLineKeepsItsAmount()
{
    // A line a picker or an import appends keeps the amount it was given,
    // rounded like its quantity and price.
    open();
    DataSet *lines = m_form->ClientDataSet1;
    lines->append();
    lines->setValue(QStringLiteral("spbh"), QStringLiteral("SP01"));
    lines->setValue(QStringLiteral("sl"), 2.004);
    lines->setValue(QStringLiteral("dj"), 3.006);
    lines->setValue(QStringLiteral("je"), 5.555);
    QVERIFY(lines->post());
    // Values are rounded to two places on post: 2.004 becomes 2, 3.006 becomes 3.01 and 5.555
    // becomes 5.56. The given amount is kept, not recomputed as 2 × 3.01.
    QCOMPARE(Cell(m_form, 0, "sl").toDouble(), 2.0);
    QCOMPARE(Cell(m_form, 0, "dj").toDouble(), 3.01);
    QCOMPARE(Cell(m_form, 0, "je").toDouble(), 5.56);
    // The line has no djbh while the document is unsaved.
    QCOMPARE(Cell(m_form, 0, "djbh").toString(), QString());
    // Editing its quantity afterwards recomputes the amount.
    QVERIFY(TypeCell(m_form, 0, "sl", "3"));
    // 3 × 3.01 = 9.03.
    QCOMPARE(Cell(m_form, 0, "je").toDouble(), 9.03);
    // A negative value from an appender is refused like a typed one.
    lines->append();
    lines->setValue(QStringLiteral("spbh"), QStringLiteral("SP02"));
    lines->setValue(QStringLiteral("sl"), -1.0);
    QString error;
    QVERIFY(!lines->post(&error));
    QVERIFY(error.isEmpty()); // the check showed its message itself
    QCOMPARE(m_msgs->texts(), QStringList({"必须为不能小于零的小数类型的数量!"}));
    QCOMPARE(m_msgs->errorTexts(), m_msgs->texts());
    // cancel drops the refused append, leaving only the first line.
    lines->cancel();
    QCOMPARE(lines->recordCount(), 1);
}

void TestDocumentEntry::deleteLine()
{
    open();
    // With no line the delete shows a message and its button is off. The direct call still runs
    // the handler.
    m_form->SpeedButton10Click();
    QCOMPARE(m_msgs->texts(), QStringList({"没有要删除的数据!"}));
    QVERIFY(!m_form->SpeedButton10->isEnabled());
    AddByCode(m_form, QStringLiteral("SP01"));
    AddByCode(m_form, QStringLiteral("SP02"));
    QVERIFY(m_form->SpeedButton10->isEnabled());
    m_msgs->clear();
    // Only the next question is answered no.
    m_msgs->answerNext(false);
    m_form->ClientDataSet1->moveTo(0);
    m_form->SpeedButton10Click();
    QCOMPARE(m_msgs->texts(), QStringList({"真的要删除这条数据吗?"}));
    QCOMPARE(m_form->ClientDataSet1->recordCount(), 2);
    // The second delete is not declined and removes the current row 0, SP01.
    m_form->SpeedButton10Click();
    QCOMPARE(LineCodes(m_form->ClientDataSet1), QStringList({"SP02"}));
    m_form->SpeedButton10Click();
    QCOMPARE(m_form->ClientDataSet1->recordCount(), 0);
    // No line: nothing to save or delete, and closing asks nothing.
    QVERIFY(!m_form->SpeedButton2->isEnabled());
    QVERIFY(!m_form->SpeedButton10->isEnabled());
    m_msgs->clear();
    m_form->SpeedButton4Click();
    QVERIFY(m_msgs->shown().isEmpty());
    QVERIFY(!m_form->isVisible());
}

void TestDocumentEntry::closeQuestion()
{
    open();
    AddByCode(m_form, QStringLiteral("SP01"));
    m_msgs->clear();
    m_msgs->answerNext(false);
    // Escape in a header box runs the same close path as "退出&Q".
    QTest::keyClick(m_form->Header->Edit10, Qt::Key_Escape);
    QCOMPARE(m_msgs->texts(), QStringList({"数据没有保存,真的要退出吗?"}));
    QVERIFY(m_form->isVisible());
    // The "no" answer was used up, so this close goes through.
    m_form->SpeedButton4Click();
    QVERIFY(!m_form->isVisible());

    // A saved document closes without the question.
    m_form->show();
    m_form->SpeedButton1Click(); // not available while editing
    QCOMPARE(m_form->ClientDataSet1->recordCount(), 1);
    FillHeader(m_form, m_c);
    QVERIFY(TypeCell(m_form, 0, "sl", "1"));
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->last(), QStringLiteral("数据保存成功!"));
    m_msgs->clear();
    m_form->SpeedButton4Click();
    QVERIFY(m_msgs->shown().isEmpty());
    QVERIFY(!m_form->isVisible());
}

void TestDocumentEntry::statesAndNextDocument()
{
    Setting("cgzhgl_ckmc", "N", "一号库");
    open();
    DocumentHeaderBlocks *h = m_form->Header;
    // One digit per widget in the listed order, 1 for enabled: the five buttons new, save, print,
    // exit and delete line, then the header controls, then the add-line boxes and buttons.
    const auto enabled = [this, h] {
        QString s;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 m_form->SpeedButton1, m_form->SpeedButton2, m_form->SpeedButton3, m_form->SpeedButton4,
                 m_form->SpeedButton10, h->DateTimePicker1, h->Edit1, h->SpeedButton5, h->ComboBox120, h->Edit77,
                 h->Edit3, h->SpeedButton6, h->ComboBox51, h->Edit91, h->ComboBox92, h->Edit10, m_form->Edit5,
                 m_form->Edit7, m_form->SpeedButton7, m_form->SpeedButton8, m_form->SpeedButton111})
            s += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    // A blank document: new, save, print and delete line are off; exit and every entry control are
    // on.
    QCOMPARE(enabled(), QStringLiteral("000101111111111111111"));
    QVERIFY(!m_form->DBGridEh1->isReadOnly());
    FillHeader(m_form, m_c);
    AddByCode(m_form, QStringLiteral("SP01"));
    // With a line present, save and delete line come on.
    QCOMPARE(enabled(), QStringLiteral("010111111111111111111"));
    QVERIFY(TypeCell(m_form, 0, "sl", "2"));
    m_form->SpeedButton2Click();
    // After the save only new, print and exit remain. Every entry control is off and the grid is
    // read-only.
    QCOMPARE(enabled(), QStringLiteral("101100000000000000000"));
    QVERIFY(m_form->DBGridEh1->isReadOnly());
    const QString number = h->Edit6->text();
    QVERIFY(!number.isEmpty());
    // Leaving the supplier box of a saved document changes nothing.
    h->Edit3->setText(QStringLiteral("NOPE"));
    // Leaving Edit3 on a saved document does no lookup, so the name shown stays.
    h->Edit3Exit();
    QCOMPARE(h->Edit4->text(), QStringLiteral("大成供应"));

    // "开新单&N": a blank document with the defaults again.
    m_form->SpeedButton1Click();
    QCOMPARE(enabled(), QStringLiteral("000101111111111111111"));
    QCOMPARE(m_form->ClientDataSet1->recordCount(), 0);
    QVERIFY(h->Edit6->text().isEmpty());
    QVERIFY(h->Edit3->text().isEmpty());
    QVERIFY(h->Edit1->text().isEmpty());
    // ComboBox120 takes the ckmc setting's default again.
    QCOMPARE(h->ComboBox120->currentText(), QStringLiteral("一号库"));
    FillHeader(m_form, m_c);
    AddByCode(m_form, QStringLiteral("SP02"));
    QVERIFY(TypeCell(m_form, 0, "sl", "1"));
    m_form->SpeedButton2Click();
    // The number is "CJ", six date digits and a four-digit serial (see wholeRoad). The second
    // document of the day keeps the first eight characters and gets serial 0002, e.g. CJ2405060001
    // then CJ2405060002.
    QCOMPARE(h->Edit6->text(), number.left(8) + QStringLiteral("0002"));
    // The list refreshed and holds both saved documents.
    QCOMPARE(m_list->ADOQuery1->recordCount(), 2);
}

void TestDocumentEntry::popupPickers()
{
    open();
    // The partner-bound pickers need the supplier first.
    m_form->MenuItem2Click();
    m_form->N3Click();
    // Each item refuses on its own, so the message appears twice.
    QCOMPARE(m_msgs->texts(), QStringList({"供应商编号不能为空!", "供应商编号不能为空!"}));
    // Without a registered order picker its item does nothing.
    QCOMPARE(m_form->popupItem("N1")->isEnabled(), HasSourcePickerOpener("cgzh"));

    // The stock picker lists the chosen warehouse's stock.
    fixture::SetStock(QStringLiteral("SP02"), QStringLiteral("CK01"), 5);
    m_form->Header->ComboBox120->setEditText(QStringLiteral("一号库"));
    OnModal stock(QStringLiteral("sp_spkcselect_frm"), [](QWidget *w) {
        auto *p = static_cast<Tsp_spkcselect_frm *>(w);
        QCOMPARE(p->warehouse(), QStringLiteral("一号库"));
        QCOMPARE(p->callerCode(), 13);
        QVERIFY(GoTo(p->ADOQuery2, QStringLiteral("spbh"), QStringLiteral("SP02")));
        p->SpeedButton6Click();
        p->reject();
    });
    m_form->MenuItem3Click();
    QVERIFY(stock.done);
    // SpeedButton6Click adds the current stock line, priced at the purchase price like a line
    // added by code.
    QCOMPARE(LineCodes(m_form->ClientDataSet1), QStringList({"SP02"}));
    QCOMPARE(Cell(m_form, 0, "dj").toDouble(), Purchase);
}

void TestDocumentEntry::goodsSearchesFreeTheirKinds_data()
{
    QTest::addColumn<QString>("kind");
    // kind selects the dialog. personFreed tells whether the person picker must come back fresh at
    // the end.
    QTest::addColumn<bool>("stockPicker"); // the search of the stock picker, else of the goods picker
    QTest::addColumn<bool>("personFreed");
    QTest::newRow("采购进货, 商品信息&A") << "cgzh" << false << false;
    QTest::newRow("采购订单, 商品信息&A") << "cgdd" << false << false;
    QTest::newRow("采购进货, 库存商品") << "cgzh" << true << true;
}

// 查询&F of a goods picker the dialog opened, closing, frees the pickers of
// the kinds it frees, which the dialog itself showed: the supplier's ▼ then
// starts afresh (正常, the first supplier). The goods picker's search leaves
// the person picker as the dialog left it; the stock picker's frees it too.
void TestDocumentEntry::goodsSearchesFreeTheirKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, stockPicker);
    QFETCH(bool, personFreed);
    DocumentForm *form = OpenKindDialog(kind, DocumentDialogRole::Add, m_list);
    QVERIFY(form);
    DocumentHeaderBlocks *h = form->Header;
    const QString partnerPicker = QStringLiteral("sp_wldwselect_frm");
    const QString personPicker = QStringLiteral("sp_ryselect_frm");
    const QString root = QStringLiteral("0000");
    // Both reference pickers are first left on GYS02 and RY02, so a freed picker can be told from
    // a kept one.
    QVERIFY(InReferencePicker(h->SpeedButton6, partnerPicker, LeaveOnAll("wldwbh", "GYS02")));
    QVERIFY(InReferencePicker(h->SpeedButton5, personPicker, LeaveOnAll("rybh", "RY02")));

    // The picker's 查询&F, then 退出 of the search and of the picker.
    const QString picker = stockPicker ? QStringLiteral("sp_spkcselect_frm") : QStringLiteral("sp_spselect_frm");
    const QString search = stockPicker ? QStringLiteral("sp_spkcselect_find_frm") : QStringLiteral("sp_spselectfind_frm");
    // The OnModal for the search is set up inside the picker's callback, just before the find
    // button opens that search modally.
    OnModal goods(picker, [&](QWidget *w) {
        OnModal searching(search, [](QWidget *d) { d->findChild<QPushButton *>(QStringLiteral("SpeedButton2"))->click(); });
        w->findChild<QPushButton *>(QStringLiteral("SpeedButton5"))->click();
        QVERIFY(searching.done);
        static_cast<QDialog *>(w)->reject();
    });
    if (stockPicker) {
        // The stock picker lists one warehouse's stock, so a warehouse is set first.
        h->ComboBox120->setEditText(QStringLiteral("一号库"));
        form->MenuItem3Click(); // 库存商品
    } else {
        form->SpeedButton8->click(); // 商品信息&A
    }
    QVERIFY(goods.done);

    // The partner picker comes back fresh at GYS01 in every row. The person picker is either fresh
    // at RY01 or still on RY02 where it was left.
    QVERIFY(InReferencePicker(h->SpeedButton6, partnerPicker, StandsAt(0, root, "wldwbh", "GYS01")));
    QVERIFY(InReferencePicker(h->SpeedButton5, personPicker,
                              personFreed ? StandsAt(0, root, "rybh", "RY01") : StandsAt(2, root, "rybh", "RY02")));
}

void TestDocumentEntry::pickerSearchesAndTheGoodsPicker_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("item");    // the popup item (其它信息&B); empty: 商品信息&A itself
    QTest::addColumn<QString>("partner"); // put into the partner box first
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("find");    // the picker's 查询&F, or its 商品信息&B
    QTest::addColumn<QString>("search");  // the window that opens
    QTest::addColumn<QString>("exit");    // and its 退出
    QTest::addColumn<bool>("goodsFreed");
    QTest::newRow("商品库存信息") << "cgzh" << "MenuItem3" << "" << "sp_spkcselect_frm" << "SpeedButton5"
                                  << "sp_spkcselect_find_frm" << "SpeedButton2" << true;
    QTest::newRow("库存报警信息") << "cgzh" << "N2" << "" << "sp_kcbjselect_frm" << "SpeedButton2"
                                  << "sp_kcbjselect_find_frm" << "SpeedButton2" << true;
    QTest::newRow("供应商--商品最近进货记录") << "cgzh" << "N3" << "GYS01" << "sp_gysspzjjhjlselect_frm"
                                              << "SpeedButton2" << "sp_gysspzjjhjlselect_find_frm" << "SpeedButton2"
                                              << true;
    QTest::newRow("客户--商品最近出货记录") << "xsch" << "N2" << "KH01" << "sp_khspzjjhjlselect_frm"
                                            << "SpeedButton2" << "sp_khspzjjhjlselect_find_frm" << "SpeedButton2"
                                            << true;
    QTest::newRow("供应商--商品关联") << "cgzh" << "MenuItem2" << "GYS01" << "sp_gys_spglselect_frm"
                                      << "SpeedButton2" << "sp_gys_spglselectfind_frm" << "SpeedButton2" << false;
    QTest::newRow("客户--商品关联") << "xsch" << "MenuItem2" << "KH01" << "sp_kh_spglselect_frm"
                                    << "SpeedButton2" << "sp_kh_spglselectfind_frm" << "SpeedButton2" << false;
    QTest::newRow("商品信息&A") << "cgzh" << "" << "" << "sp_spselect_frm" << "SpeedButton5"
                                << "sp_spselectfind_frm" << "SpeedButton2" << false;
    QTest::newRow("供应商--商品关联 商品信息&B") << "cgzh" << "MenuItem2" << "GYS01" << "sp_gys_spglselect_frm"
                                                 << "SpeedButton4" << "sp_spselect_frm" << "SpeedButton7" << true;
    QTest::newRow("客户--商品关联 商品信息&B") << "xsch" << "MenuItem2" << "KH01" << "sp_kh_spglselect_frm"
                                               << "SpeedButton4" << "sp_spselect_frm" << "SpeedButton7" << true;
}

// The goods picker the dialog keeps for 商品信息&A, left on 全部, the
// category 饮料 and the disabled SP05, after 查询&F of another picker the
// dialog opened and 退出 of both: freed by the searches of the stock,
// stock-alarm and latest-trade pickers (a new picker: 正常, the root, the
// first goods), kept by those of the partner-goods pickers and of the goods
// picker itself. The partner-goods pickers' 商品信息&B (the goods picker in
// browse mode, then 退出) frees it.
void TestDocumentEntry::pickerSearchesAndTheGoodsPicker()
{
    QFETCH(QString, kind);
    QFETCH(QString, item);
    QFETCH(QString, partner);
    QFETCH(QString, picker);
    QFETCH(QString, find);
    QFETCH(QString, search);
    QFETCH(QString, exit);
    QFETCH(bool, goodsFreed);
    // A category holding SP04 and SP05, so the goods picker can be left on a node other than the
    // root and on a disabled goods.
    const QString drinks = QStringLiteral("00000001");
    fixture::Exec(QStringLiteral("insert into sp_flb (flbh, flmc) values (?, '饮料')"), {drinks});
    fixture::Exec(QStringLiteral("update sp_spb set spflbh = ? where spbh in ('SP04', 'SP05')"), {drinks});
    DocumentForm *form = OpenKindDialog(kind, DocumentDialogRole::Add, m_list);
    QVERIFY(form);
    QVERIFY(InGoodsPicker(form->SpeedButton8, [&drinks](Tsp_spselect_frm *p) { // 商品信息&A
        // Status 2 and the drinks node, applied by RadioGroup1Click, then SP05: a position no
        // fresh picker starts in.
        p->setStatusIndex(2);
        QVERIFY(p->selectNode(drinks));
        p->RadioGroup1Click();
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("spbh"), QStringLiteral("SP05")));
    }));

    // The picker's 查询&F, then 退出 of the search and of the picker.
    form->Header->Edit3->setText(partner);
    OnModal other(picker, [&](QWidget *w) {
        OnModal searching(search, [&exit](QWidget *d) { d->findChild<QPushButton *>(exit)->click(); });
        w->findChild<QPushButton *>(find)->click();
        QVERIFY(searching.done);
        static_cast<QDialog *>(w)->reject();
    });
    if (item.isEmpty()) {
        form->SpeedButton8->click();
    } else {
        QAction *a = form->popupItem(item);
        QVERIFY(a);
        a->trigger();
    }
    QVERIFY(other.done);

    QVERIFY(InGoodsPicker(form->SpeedButton8, [goodsFreed, &drinks](Tsp_spselect_frm *p) {
        // If freed: a new picker at status 0, root node 0000 and first goods SP01. If kept: still
        // at status 2, drinks and SP05.
        QCOMPARE(p->statusIndex(), goodsFreed ? 0 : 2);
        QCOMPARE(p->selectedNodeCode(), goodsFreed ? QStringLiteral("0000") : drinks);
        QCOMPARE(p->ADOQuery1->text(QStringLiteral("spbh")),
                 goodsFreed ? QStringLiteral("SP01") : QStringLiteral("SP05"));
    }));
}

void TestDocumentEntry::addLineAndTheKeptGoodsPicker_data()
{
    QTest::addColumn<QString>("barcode"); // 增行&Y between the two 商品信息&A; empty: none
    QTest::addColumn<QStringList>("showings");
    QTest::newRow("商品信息&A twice") << "" << QStringList{"same 2 00000001 SP05"};
    QTest::newRow("增行&Y between") << "6900" << QStringList{"same 2 00000001 SP01", "new 0 0000 SP01"};
}

// The goods picker 商品信息&A keeps stands where it was left at its next
// showing; 增行&Y with a barcode several goods match offers them in that
// picker and frees it, so that 商品信息&A then starts afresh.
void TestDocumentEntry::addLineAndTheKeptGoodsPicker()
{
    QFETCH(QString, barcode);
    QFETCH(QStringList, showings);
    // Every goods is put in one category, so the kept picker can be found on that node after a
    // barcode search.
    fixture::Exec(QStringLiteral("insert into sp_flb (flbh, flmc) values ('00000001', '饮料')"));
    fixture::Exec(QStringLiteral("update sp_spb set spflbh = '00000001'"));
    open();
    QCOMPARE(GoodsPickerShowings(m_form, QStringLiteral("00000001"), barcode), showings);
}

void TestDocumentEntry::printAfterSave()
{
    QDir().mkpath(AppPath("report"));
    QVERIFY(QFile::copy(SourcePath("resources/report/sp_cgzhgl.frf"), AppPath("report/sp_cgzhgl.frf")));
    open();
    int previews = 0;
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    m_form->SpeedButton3Click(); // not saved yet
    QCOMPARE(previews, 0);
    FillHeader(m_form, m_c);
    m_form->Header->Edit77->setText(QStringLiteral("GD-9"));
    m_form->Header->DateTimePicker1->setDate(QDate(2024, 5, 6));
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "4"));
    // 4 × 25.1 = 100.4, the total that Memo88 spells in capitals.
    QVERIFY(TypeCell(m_form, 0, "dj", "25.1"));
    m_form->SpeedButton2Click();
    QStringList texts;
    // The second hook also captures the first page's texts while the preview is up, to find the
    // line's goods name.
    TfrReport::setPreviewHook([&](TfrPreviewForm *) {
        ++previews;
        texts = m_form->frReport1->page(0).texts();
    });
    m_form->SpeedButton3Click();
    QCOMPARE(previews, 1);
    const auto memo = [this](const char *name) { return m_form->frReport1->FindObject(name)->text; };
    // Each memo is checked against what the header shows or the session supplies: company,
    // operator, the new number, the date set above, handler, supplier's order number, supplier,
    // contact, department, tax rate and warehouse.
    QCOMPARE(memo("Memo100"), QStringLiteral("测试商贸公司"));
    QCOMPARE(memo("Memo18"), QStringLiteral("管理员"));
    QCOMPARE(memo("Memo22"), m_form->Header->Edit6->text());
    QCOMPARE(memo("Memo15"), QStringLiteral("2024-05-06"));
    QCOMPARE(memo("Memo23"), QStringLiteral("张经办"));
    QCOMPARE(memo("Memo29"), QStringLiteral("GD-9"));
    QCOMPARE(memo("Memo25"), QStringLiteral("大成供应"));
    QCOMPARE(memo("Memo33"), QStringLiteral("张三"));
    QCOMPARE(memo("Memo36"), QStringLiteral("采购部"));
    QCOMPARE(memo("Memo92"), QStringLiteral("13"));
    QCOMPARE(memo("Memo450"), QStringLiteral("一号库"));
    QCOMPARE(memo("Memo88"), AmountToChineseCapitals(100.4));
    QVERIFY(texts.contains(QStringLiteral("商品SP01")));
}

void TestDocumentEntry::wholeRoad()
{
    RegisterAllDocumentKinds();
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
    // Both "添加&N" and "修改&E" are enabled on the list before any document exists.
    QVERIFY(m_list->SpeedButton2->isEnabled());
    QVERIFY(m_list->SpeedButton3->isEnabled());
    const QString ckbh = QStringLiteral("CK01");
    QString number;
    // The whole add dialog is driven inside this callback, which runs once the list's SpeedButton2
    // below opens it.
    OnModal add(QStringLiteral("sp_cgzhgladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        DocumentHeaderBlocks *h = form->Header;
        // The supplier from the partner picker, then its contact.
        OnModal partner(QStringLiteral("sp_wldwselect_frm"), [](QWidget *p) {
            auto *picker = static_cast<MasterBrowser *>(p);
            QVERIFY(GoTo(picker->ADOQuery1, QStringLiteral("wldwbh"), QStringLiteral("GYS01")));
            picker->button(MasterBrowser::CmdSelect)->click();
        });
        h->SpeedButton6->click();
        QCOMPARE(h->Edit4->text(), QStringLiteral("大成供应"));
        // Index 0 is GYS01's first contact. 一号库 is the name of CK01, whose stock is checked later.
        h->ComboBox51->setCurrentIndex(0);
        h->ComboBox120->setCurrentIndex(h->ComboBox120->findText(QStringLiteral("一号库")));
        // Two goods from the goods picker, one by its barcode.
        OnModal goods(QStringLiteral("sp_spselect_frm"), [](QWidget *g) {
            auto *picker = static_cast<Tsp_spselect_frm *>(g);
            for (const char *code : {"SP01", "SP02"}) {
                QVERIFY(GoTo(picker->ADOQuery1, QStringLiteral("spbh"), QString::fromLatin1(code)));
                picker->SpeedButton55Click();
            }
            picker->reject();
        });
        form->SpeedButton8->click();
        // Enter in the barcode box adds SP04, as "增行&Y" would.
        form->Edit7->setText(QStringLiteral("780004"));
        QTest::keyClick(form->Edit7, Qt::Key_Return);
        QCOMPARE(LineCodes(form->ClientDataSet1), QStringList({"SP01", "SP02", "SP04"}));
        QVERIFY(TypeCell(form, 0, "sl", "2"));
        QVERIFY(TypeCell(form, 1, "sl", "3"));
        QVERIFY(TypeCell(form, 2, "sl", "4"));
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList({"数据保存成功!"}));
        number = h->Edit6->text();
        form->SpeedButton4->click();
    });
    m_list->SpeedButton2->click();
    QVERIFY(add.done);
    // The number must be "CJ", today's yyMMdd and exactly four digits.
    QVERIFY2(QRegularExpression(QStringLiteral("^CJ") + QDate::currentDate().toString("yyMMdd") + "\\d{4}$")
                 .match(number)
                 .hasMatch(),
             qPrintable(number));
    QCOMPARE(m_list->ADOQuery1->text("djbh"), number);
    QCOMPARE(m_list->ADOQuery1->text("ckmc"), QStringLiteral("一号库"));
    // (2 + 3 + 4) × 2.5 = 22.5.
    QCOMPARE(fixture::Value("select ze from sp_cgzhb where djbh=?", {number}).toDouble(), 22.5);
    QCOMPARE(LineCodes(m_list->ClientDataSet1), QStringList({"SP01", "SP02", "SP04"}));

    // Approve: the stock of the receipt's warehouse rises by each line.
    m_msgs->clear();
    // SpeedButton6 approves after its question. Stock in CK01 rises by each line's quantity: 2, 3
    // and 4.
    m_list->SpeedButton6->click();
    QCOMPARE(m_msgs->texts(),
             QStringList({"审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"}));
    QCOMPARE(fixture::Stock("SP01", ckbh).kcsl, 2.0);
    QCOMPARE(fixture::Stock("SP02", ckbh).kcsl, 3.0);
    QCOMPARE(fixture::Stock("SP04", ckbh).kcsl, 4.0);
    m_msgs->clear();
    // A second approval is refused and the stock stays as it was.
    m_list->SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList({"此单据已经审核!"}));
    QCOMPARE(fixture::Stock("SP01", ckbh).kcsl, 2.0);
    // An approved receipt cannot be edited.
    m_msgs->clear();
    m_list->SpeedButton3->click();
    QCOMPARE(m_msgs->texts(), QStringList({"审核过的单据不能修改!"}));

    // Unapprove, then approve and void: the stock goes back each time.
    m_msgs->clear();
    // SpeedButton7 unapproves after its question, and the stock falls back to 0.
    m_list->SpeedButton7->click();
    QCOMPARE(m_msgs->texts(),
             QStringList({"反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?"}));
    QCOMPARE(fixture::Stock("SP01", ckbh).kcsl, 0.0);
    QCOMPARE(fixture::Stock("SP04", ckbh).kcsl, 0.0);
    // Approved again, so SP02 is back at 3. Then SpeedButton8 voids: the stock is taken back and
    // sfzf becomes 'Y'.
    m_list->SpeedButton6->click();
    QCOMPARE(fixture::Stock("SP02", ckbh).kcsl, 3.0);
    m_msgs->clear();
    m_list->SpeedButton8->click();
    QCOMPARE(m_msgs->texts(),
             QStringList({"作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?"}));
    QCOMPARE(fixture::Stock("SP01", ckbh).kcsl, 0.0);
    QCOMPARE(fixture::Stock("SP02", ckbh).kcsl, 0.0);
    QCOMPARE(fixture::Stock("SP04", ckbh).kcsl, 0.0);
    QCOMPARE(fixture::HeaderText(fixture::Kind("cgzh"), number, "sfzf"), QStringLiteral("Y"));
}

// The entry and edit dialogs of each family of lines: priced, unpriced, the
// stocktaking sheet and the money lines (classes of their own). An edit
// dialog shows the one document stored, of two lines; an entry dialog none.
void TestDocumentEntry::LineFooterKinds()
{
    // footers lists each footer as "label|value" in column order, as KindWindows::Footers returns
    // them.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QStringList>("footers");
    QTest::newRow("purchase receipt, entry")
        << "cgzh" << false << QStringList{"商品编号: 记录数|0", "数量: 总计|0", "金额: 总额|0"};
    // D0001's lines are SP01 2 × 4 and SP02 3 × 3. The count is 2, sl totals 2 + 3 = 5 and je
    // totals 8 + 9 = 17.
    QTest::newRow("purchase receipt, edit")
        << "cgzh" << true << QStringList{"商品编号: 记录数|2", "数量: 总计|5", "金额: 总额|17"};
    // The unpriced kind has only the count and quantity footers.
    QTest::newRow("requisition, edit") << "lyd" << true << QStringList{"商品编号: 记录数|2", "数量: 总计|5"};
    QTest::newRow("stocktaking, entry")
        << "sppd" << false
        << QStringList{"商品编号: 记录数|0", "库存数量: 总计|0", "盘点数量: 总计|0", "期初数量: 总计|0",
                       "损溢数量: 总计|0",   "期初金额: 总额|0", "库存金额: 总额|0", "盘点金额: 总额|0",
                       "损溢金额: 总额|0"};
    // The lines as stored: book quantities 4 and 3, counted 2 and 3, no
    // amounts.
    QTest::newRow("stocktaking, edit")
        << "sppd" << true
        << QStringList{"商品编号: 记录数|2", "库存数量: 总计|7", "盘点数量: 总计|5", "期初数量: 总计|7",
                       "损溢数量: 总计|0",   "期初金额: 总额|0", "库存金额: 总额|0", "盘点金额: 总额|0",
                       "损溢金额: 总额|0"};
    QTest::newRow("payment, entry") << "fkd" << false
                                    << QStringList{"进货单号: 记录数|0", "进货总额: 总额|0", "已付金额: 总额|0",
                                                   "未付金额: 总额|0", "本次付款金额: 总额|0", "还剩金额: 总额|0"};
    // Two settled documents, 2 and 3 paid this time.
    QTest::newRow("payment, edit") << "fkd" << true
                                   << QStringList{"进货单号: 记录数|2", "进货总额: 总额|0", "已付金额: 总额|0",
                                                  "未付金额: 总额|0", "本次付款金额: 总额|5", "还剩金额: 总额|0"};
}

// The kind's list holding one document of two lines, and its entry or edit
// dialog (on that document) shown.
std::unique_ptr<DocumentForm> TestDocumentEntry::openKindDialog(const QString &kind, bool edit)
{
    // Every kind gets the same document D0001 with two lines. An entry dialog only finds it in the
    // list.
    fixture::InsertDocument(fixture::Kind(qPrintable(kind)), QStringLiteral("D0001"), {{"SP01", 2, 4}, {"SP02", 3, 3}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}});
    m_list = KindWindows::List(kind);
    // A kind without a list window yields null, which the caller's QVERIFY reports.
    if (!m_list)
        return nullptr;
    m_list->show();
    std::unique_ptr<DocumentForm> form = edit ? KindWindows::Edit<DocumentForm>(kind, m_list.get())
                                              : KindWindows::Entry<DocumentForm>(kind, m_list.get());
    if (form) {
        // A fixed size, so the drawn footers the tests measure do not depend on the default window
        // size.
        form->resize(1000, 600);
        form->show();
        // If the window was never exposed, null is returned so the caller stops rather than
        // measure an undrawn grid.
        if (!QTest::qWaitForWindowExposed(form.get()))
            form.reset();
    }
    return form;
}

// The footers count and sum the lines.
void TestDocumentEntry::lineFootersCountAndSum()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QStringList, footers);
    std::unique_ptr<DocumentForm> form = openKindDialog(kind, edit);
    QVERIFY(form);
    QCOMPARE(KindWindows::Footers(form->DBGridEh1), footers);
}

// The lines' footers are drawn bold and blue: blue ink and no black, and
// more of it than the same footers drawn plain in the style's colour.
void TestDocumentEntry::lineFootersDrawnBoldBlue()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    std::unique_ptr<DocumentForm> form = openKindDialog(kind, edit);
    QVERIFY(form);
    DBGridEh *grid = form->DBGridEh1;
    const KindWindows::FooterInk drawn = KindWindows::DrawnFooters(grid, 1);
    // The bold blue footers must show more than 30 units of blue ink and none of black.
    QVERIFY2(drawn.blue > 30, qPrintable(QStringLiteral("blue ink %1").arg(drawn.blue)));
    QVERIFY2(drawn.black == 0, qPrintable(QStringLiteral("black ink %1").arg(drawn.black)));
    // The same footers are redrawn with no colour and not bold. The bold ink must weigh more than
    // 1.15 times this plain drawing.
    grid->setFooterStyle(QColor(), false);
    const KindWindows::FooterInk plain = KindWindows::DrawnFooters(grid, 1);
    QVERIFY2(drawn.weight > plain.weight * 1.15,
             qPrintable(QStringLiteral("weight %1, plain %2").arg(drawn.weight).arg(plain.weight)));
}

// The lines' labels and row count stand centred in their cells, the sums
// against the right edge, as the drawn footers show them.
void TestDocumentEntry::lineFooterLabelsCentred()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    std::unique_ptr<DocumentForm> form = openKindDialog(kind, edit);
    QVERIFY(form);
    // Each entry describes one footer text out of place; all of them are printed if there are any.
    const QStringList faults = KindWindows::FooterPlacementFaults(form->DBGridEh1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDocumentEntry)
#include "tst_documententry.moc"
