// Transfers (spdb), losses (spbs) and overflows (spby) on their real windows:
// the lists and dialogs under the kinds' names; a transfer saved with its two
// warehouses and approved out of the one and into the other in one
// transaction, refused while either warehouse has an open stocktaking,
// refused at the save when both boxes name the same warehouse in any
// spelling, taken back by unapproval and void; a loss or overflow moving its
// one warehouse; the search over the two warehouses; the print; the import
// rounding as the display settings say.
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
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "WorkbookFiles.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentHeaderBlocks.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"
#include "platform/db/AppDir.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "reference/sp_ryselect.h"
#include "stock_documents/AdjustmentKinds.h"
#include "stock_documents/TransferKind.h"

// Registers fixture::StockRow with Qt's meta-type system so the type can be held in a QVariant.
Q_DECLARE_METATYPE(fixture::StockRow)

using namespace entry;

namespace {

// Message texts compared with what the MessageRecorder captured. Saved is the only message of a
// successful save.
const QString Saved = QStringLiteral("数据保存成功!");
const QString SameWarehouse = QStringLiteral("入库仓库与出库仓库不能为相同的仓库!");
const QString TransferLocked =
    QStringLiteral("出库仓库或入库仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");

using KindWindows::Titles;

// findChild returns null when the header has no combo box of that name. Callers dereference the
// result at once, so the names passed must be real header boxes.
QComboBox *Box(DocumentForm *form, const char *name)
{
    return form->Header->findChild<QComboBox *>(QString::fromLatin1(name));
}

QString Stored(const char *kind, const QString &djbh, const char *column)
{
    return fixture::HeaderText(fixture::Kind(kind), djbh, QString::fromLatin1(column));
}

// The stock of one goods in the three warehouses, as one text.
QString StockText(const QString &spbh)
{
    // Each warehouse reads as "kcsl/rksl/cksl", or "-" when the goods has no stock row there. For
    // example, "12/12/0 3/3/0 -" means rows in CK01 and CK02 and none in CK03.
    QStringList parts;
    for (const char *ck : {"CK01", "CK02", "CK03"}) {
        const fixture::StockRow r = fixture::Stock(spbh, QString::fromLatin1(ck));
        parts << (r.exists ? QStringLiteral("%1/%2/%3").arg(r.kcsl).arg(r.rksl).arg(r.cksl) : QStringLiteral("-"));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each slot starts from a fresh app directory and seed. At most one list window and one dialog are
// alive at a time, held by m_list and m_dialog.
class TestTransfers : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsOfTheKinds_data();
    void windowsOfTheKinds();
    void transferMovesBothWarehouses();
    void transferIsOneTransaction();
    void stocktakingLocksBothWarehouses_data();
    void stocktakingLocksBothWarehouses();
    void warehousesCheckedAtSave_data();
    void warehousesCheckedAtSave();
    void editRefusesTheSameWarehouse();
    void defaultsAndStockPicker();
    void searchByEitherWarehouse_data();
    void searchByEitherWarehouse();
    void lossAndOverflowMoveOneWarehouse_data();
    void lossAndOverflowMoveOneWarehouse();
    void printsTheWarehouses_data();
    void printsTheWarehouses();
    void approvalRoundsByQuantityFormat();
    void importRoundsByDisplaySettings_data();
    void importRoundsByDisplaySettings();

private:
    DocumentListWindow *openList(const QString &kind);
    QDialog *openDialog(const QString &kind, DocumentDialogRole role);
    DocumentForm *openForm(const QString &kind, DocumentDialogRole role = DocumentDialogRole::Add)
    {
        // The result is null when no dialog was created, when it was never exposed, or when the
        // role's dialog is not a DocumentForm.
        return qobject_cast<DocumentForm *>(openDialog(kind, role));
    }
    // A transfer saved in the entry dialog from `out` to `in`: RY01, lines
    // SP01 × 5 and SP02 × 2 at the purchase price. Empty when not saved.
    QString saveTransfer(const QString &out, const QString &in);
    // The list on the document, a command clicked; the messages shown.
    QStringList command(const QString &djbh, QPushButton *DocumentListWindow::*button);

    // Dialogs are created against the list window. Every path that replaces or drops the list
    // resets m_dialog first.
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    std::unique_ptr<QDialog> m_dialog;
};

void TestTransfers::init()
{
    // The app directory and session come before the recorder and seed, so the seed writes into
    // this test's database. The recorder is in place before any window opens.
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    Seed();
    // A third warehouse whose name has letters: "Main" and "MAIN" are one.
    fixture::Exec(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('CK03', 'Main')"));
}

void TestTransfers::cleanup()
{
    // The dialog goes before the list it was created against. The file-dialog responder is cleared
    // so no later test gets this one's answer. The app directory is dropped last.
    m_dialog.reset();
    m_list.reset();
    FileDlg::SetOpenResponder({});
    m_msgs.reset();
    m_app.reset();
}

DocumentListWindow *TestTransfers::openList(const QString &kind)
{
    // Any kind other than spdb and spbs opens the overflow list.
    m_dialog.reset();
    if (kind == QLatin1String("spdb"))
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("spdb"));
    else if (kind == QLatin1String("spbs"))
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("spbs"));
    else
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("spby"));
    m_list->show();
    return m_list.get();
}

QDialog *TestTransfers::openDialog(const QString &kind, DocumentDialogRole role)
{
    // An open list of the same kind is reused, so its current row stays selected for edit dialogs.
    // Otherwise a new list of the kind replaces it.
    if (!m_list || m_list->kind().code != kind)
        openList(kind);
    // create may return null for a role, and then null is returned with nothing shown.
    m_dialog.reset(DocumentDialogs::create(kind, role, m_list.get()));
    if (m_dialog) {
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            return nullptr;
    }
    return m_dialog.get();
}

QString TestTransfers::saveTransfer(const QString &out, const QString &in)
{
    DocumentForm *f = openForm(QStringLiteral("spdb"));
    if (!f)
        return QString();
    // Edit1 gets the handler code. The two combo boxes get the issuing and receiving warehouse
    // names as typed. Edit10 gets the note.
    f->Header->Edit1->setText(QStringLiteral("RY01"));
    Box(f, "ComboBox1")->setEditText(out);
    Box(f, "ComboBox2")->setEditText(in);
    f->Header->Edit10->setText(QStringLiteral("补货"));
    AddByCode(f, QStringLiteral("SP01"));
    AddByCode(f, QStringLiteral("SP02"));
    if (!TypeCell(f, 0, QStringLiteral("sl"), QStringLiteral("5")) || !TypeCell(f, 1, QStringLiteral("sl"), QStringLiteral("2")))
        return QString();
    m_msgs->clear();
    f->SpeedButton2Click();
    // Anything other than exactly the one Saved message counts as a failed save. Callers then see
    // an empty number.
    if (m_msgs->texts() != QStringList{Saved})
        return QString();
    // The number shown in Edit6 after the save is the stored document's number.
    return f->Header->Edit6->text();
}

QStringList TestTransfers::command(const QString &djbh, QPushButton *DocumentListWindow::*button)
{
    // Any open dialog is closed, and the list is requeried so the click works on the stored state
    // left by earlier commands.
    m_dialog.reset();
    m_list->refresh();
    // A marker text is returned instead of clicking when the number is not in the list. The
    // comparison with expected messages then fails visibly.
    if (!GoTo(m_list->ADOQuery1, QStringLiteral("djbh"), djbh))
        return {QStringLiteral("(no such document)")};
    m_msgs->clear();
    (m_list.get()->*button)->click();
    return m_msgs->texts();
}

// ------------------------------------------------------------------ windows

void TestTransfers::windowsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    // Titles of the list grid's columns that follow 单据编号.
    QTest::addColumn<QStringList>("headerTitles"); // after 单据编号
    QTest::addColumn<QStringList>("warehouseCaptions");
    QTest::addColumn<QStringList>("searchLabels"); // after 单据编号 … 作废
    QTest::newRow("transfer") << "spdb" << "商品调拨" << QStringList{"调拨日期", "出库仓库", "入库仓库", "总额"}
                              << QStringList{"Label8 出库仓库", "Label2 入库仓库"}
                              << QStringList{"出库仓库", "入库仓库", "调拨日期"};
    QTest::newRow("loss") << "spbs" << "商品报损" << QStringList{"报损日期", "出库仓库", "总额"}
                          << QStringList{"LabelComboBox120 出库仓库"} << QStringList{"出库仓库", "报损日期"};
    QTest::newRow("overflow") << "spby" << "商品报溢" << QStringList{"报溢日期", "入库仓库", "总额"}
                              << QStringList{"LabelComboBox120 入库仓库"} << QStringList{"入库仓库", "报溢日期"};
}

// Each kind's list, entry and edit dialogs and search under its names: no
// partner anywhere, "审核&S", the warehouse captions red, the popup with the
// stock picker only.
void TestTransfers::windowsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QStringList, headerTitles);
    QFETCH(QStringList, warehouseCaptions);
    QFETCH(QStringList, searchLabels);
    // One document is inserted so the list has a current row for the edit dialog to open.
    const DocumentKind &k = *FindDocumentKind(kind);
    fixture::InsertDocument(k, k.series + "0001", {fixture::Line{"SP01", 2, 3}});
    DocumentListWindow *w = openList(kind);
    // Object names and titles are built from the kind code and name. For the transfer these are
    // sp_spdbgl_frm and 商品调拨管理.
    QCOMPARE(w->objectName(), "sp_" + kind + "gl_frm");
    QCOMPARE(w->windowTitle(), name + "管理");
    QCOMPARE(w->SpeedButton6->text(), QStringLiteral("审核&S"));
    QCOMPARE(Titles(w->DBGridEh1),
             (QStringList{"单据编号"} + headerTitles
              + QStringList{"审核", "审核人", "作废", "作废人", "经办人", "操作员", "操作日期", "审核日期",
                            "作废日期", "备注"}));
    QCOMPARE(Titles(w->DBGridEh2), (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价",
                                               "金额", "条形码", "备注"}));

    for (const bool edit : {false, true}) {
        DocumentForm *f = openForm(kind, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
        QVERIFY(f);
        QCOMPARE(f->objectName(), "sp_" + kind + (edit ? "glupdate_frm" : "gladd_frm"));
        QCOMPARE(f->windowTitle(), (edit ? "修改" : "添加") + name);
        // Edit3 and Edit91 are absent for these kinds.
        QVERIFY(!f->Header->Edit3);
        QVERIFY(!f->Header->Edit91);
        QStringList captions;
        for (QLabel *label : f->Header->findChildren<QLabel *>())
            if (label->text().endsWith(QStringLiteral("仓库"))) {
                captions << label->objectName() + ' ' + label->text();
                QCOMPARE(DocumentHeaderBlocks::CaptionColor(label), DocumentHeaderBlocks::Red());
            }
        QCOMPARE(captions, warehouseCaptions);
        // The popup holds one action, the stock picker.
        QCOMPARE(f->PopupMenu4->actions().size(), 1);
        QCOMPARE(f->PopupMenu4->actions().first()->text(), QStringLiteral("商品库存信息"));
    }

    const QVector<ReportCriterion> criteria = DocumentSearchCriteria(k);
    QStringList labels;
    for (const ReportCriterion &c : criteria)
        labels << c.label;
    // The search labels common to every kind, followed by this kind's warehouse and date labels.
    QCOMPARE(labels, (QStringList{"单据编号", "备注%", "经办人编号", "经办人姓名", "审核", "作废"} + searchLabels));
}

// ------------------------------------------------------------------ transfer approval

// Saved from the entry dialog with both warehouses (no stock moved); approval
// takes each line out of the issuing warehouse and puts it into the
// receiving one, creating the rows that are missing; unapproval and void put
// back both sides.
void TestTransfers::transferMovesBothWarehouses()
{
    // SP01 starts with 12 in CK01 and 3 in CK02. SP02 has no stock row anywhere.
    fixture::SetStock("SP01", "CK01", 12, 12, 0);
    fixture::SetStock("SP01", "CK02", 3, 3, 0);
    const QString djbh = saveTransfer(QStringLiteral("一号库"), QStringLiteral("二号库"));
    // A saved transfer number starts with KB and today's yyMMdd. On failure the captured messages
    // explain why.
    QVERIFY2(djbh.startsWith("KB" + QDate::currentDate().toString("yyMMdd")), qPrintable(m_msgs->texts().join(',')));
    const QVector<QPair<const char *, QString>> header = {
        {"ckckbh", "CK01"}, {"ckckmc", "一号库"}, {"rkckbh", "CK02"}, {"rkckmc", "二号库"}, {"jbrbh", "RY01"},
        {"jbrxm", "张经办"}, {"bz", "补货"},       {"sfsh", "N"},      {"sfzf", "N"},      {"ze", "17.5"}};
    for (const auto &column : header)
        QCOMPARE(Stored("spdb", djbh, column.first), column.second);
    // Saving alone moves no stock.
    QCOMPARE(StockText("SP01"), QStringLiteral("12/12/0 3/3/0 -"));
    QCOMPARE(StockText("SP02"), QStringLiteral("- - -"));

    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton6),
             QStringList{"审核过后,出库仓库的库存数量将会相应的减少,入库仓库的库存数量将会相应的增加,单据将不能修改与删除,"
                         "真的要审核吗?"});
    QCOMPARE(Stored("spdb", djbh, "sfsh"), QStringLiteral("Y"));
    // Approval takes 5 of SP01 out of CK01: 12 - 5 = 7 with 5 issued. It adds 5 to CK02: 3 + 5 =
    // 8, and received goes 3 → 8.
    QCOMPARE(StockText("SP01"), QStringLiteral("7/12/5 8/8/0 -"));
    // SP02 had no rows, so approval creates both: CK01 goes to -2 with 2 issued, and CK02 gets 2
    // received.
    QCOMPARE(StockText("SP02"), QStringLiteral("-2/0/2 2/2/0 -"));

    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton7),
             QStringList{"反审过后,出库仓库的库存数量将会相应的增加,入库仓库的库存数量将会相应的减少,单据将可以修改与删除,"
                         "真的要反审吗?"});
    QCOMPARE(Stored("spdb", djbh, "sfsh"), QStringLiteral("N"));
    QCOMPARE(StockText("SP01"), QStringLiteral("12/12/0 3/3/0 -"));
    // Unapproval puts the quantities back but keeps the SP02 rows it created, now at zero.
    QCOMPARE(StockText("SP02"), QStringLiteral("0/0/0 0/0/0 -"));

    // The transfer is approved again so the void has movements to reverse. The void then restores
    // the same stock as the unapproval did.
    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton6).size(), 1);
    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton8),
             QStringList{"作废过后,出库仓库的库存数量将会相应的增加,入库仓库的库存数量将会相应的减少,单据将不能反审,"
                         "真的要作废吗?"});
    QCOMPARE(Stored("spdb", djbh, "sfzf"), QStringLiteral("Y"));
    QCOMPARE(StockText("SP01"), QStringLiteral("12/12/0 3/3/0 -"));
    QCOMPARE(StockText("SP02"), QStringLiteral("0/0/0 0/0/0 -"));
    // A void transfer is final.
    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton7), QStringList{"此单据已经作废,不能进行反审操作!"});
    // A void transfer still carries its approval flag, so approve answers that it is already
    // approved.
    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton6), QStringList{"此单据已经审核!"});
}

// A movement failing in the receiving warehouse of the third line rolls back
// every line's movements in both warehouses and leaves the header
// unapproved; the message names the third line's goods.
void TestTransfers::transferIsOneTransaction()
{
    const DocumentKind &k = fixture::Kind("spdb");
    fixture::SetStock("SP01", "CK01", 12, 12, 0);
    fixture::SetStock("SP03", "CK01", 6, 6, 0);
    fixture::InsertDocument(k, "KB2405060001",
                            {fixture::Line{"SP01", 5, 1}, fixture::Line{"SP02", 1, 1}, fixture::Line{"SP03", 4, 1}},
                            {{"ckckbh", "CK01"}, {"ckckmc", "一号库"}, {"rkckbh", "CK02"}, {"rkckmc", "二号库"}});
    // The trigger aborts only the insert of a new SP03 row in CK02, which the third line's
    // receiving side needs.
    fixture::Exec(QStringLiteral("create trigger refuse_sp03 before insert on sp_spkcb when new.spbh='SP03' and "
                                 "new.ckbh='CK02' begin select raise(abort, 'refused'); end"));
    openList(QStringLiteral("spdb"));
    const QStringList shown = command(QStringLiteral("KB2405060001"), &DocumentListWindow::SpeedButton6);
    // Two messages are shown: the confirmation question, then the error naming SP03.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), QStringLiteral("保存商品编号SP03时出现错误!"));
    QCOMPARE(Stored("spdb", "KB2405060001", "sfsh"), QStringLiteral("N"));
    QCOMPARE(StockText("SP01"), QStringLiteral("12/12/0 - -"));
    // SP02's rows, created by the second line before the failure, are gone too. This shows the
    // first two lines were rolled back with the third.
    QCOMPARE(StockText("SP02"), QStringLiteral("- - -"));
    QCOMPARE(StockText("SP03"), QStringLiteral("6/6/0 - -"));
}

void TestTransfers::stocktakingLocksBothWarehouses_data()
{
    QTest::addColumn<QString>("counted");   // warehouse of the stocktaking
    QTest::addColumn<QString>("sfsh");      // and its state
    // When approved is set, the transfer is approved before any stocktaking exists, and then
    // unapprove and void are tried.
    QTest::addColumn<bool>("approved");     // the transfer is approved before the count is opened
    QTest::addColumn<bool>("locked");
    QTest::newRow("open count of the issuing warehouse") << "CK01" << "N" << false << true;
    QTest::newRow("open count of the receiving warehouse") << "CK02" << "N" << false << true;
    QTest::newRow("open count of a third warehouse") << "CK03" << "N" << false << false;
    QTest::newRow("approved count of the issuing warehouse") << "CK01" << "Y" << false << false;
    QTest::newRow("count opened after the approval, receiving") << "CK02" << "N" << true << true;
    QTest::newRow("count opened after the approval, issuing") << "CK01" << "N" << true << true;
}

// While either warehouse of a transfer has an unapproved stocktaking,
// approve, unapprove and void are all refused and nothing moves.
void TestTransfers::stocktakingLocksBothWarehouses()
{
    QFETCH(QString, counted);
    QFETCH(QString, sfsh);
    QFETCH(bool, approved);
    QFETCH(bool, locked);
    const DocumentKind &k = fixture::Kind("spdb");
    fixture::SetStock("SP01", "CK01", 12, 12, 0);
    fixture::InsertDocument(k, "KB2405060001", {fixture::Line{"SP01", 5, 1}},
                            {{"ckckbh", "CK01"}, {"ckckmc", "一号库"}, {"rkckbh", "CK02"}, {"rkckmc", "二号库"}});
    openList(QStringLiteral("spdb"));
    // Approving first leaves only the question; the count that may lock is inserted afterwards.
    if (approved)
        QCOMPARE(command(QStringLiteral("KB2405060001"), &DocumentListWindow::SpeedButton6).size(), 1);
    // The stock is taken after any approval, so a locked command must leave exactly this text.
    const QString before = StockText(QStringLiteral("SP01"));
    fixture::InsertDocument(fixture::Kind("sppd"), "KP2405060001", {}, {{"ckbh", counted}, {"sfsh", sfsh}});

    const QList<QPushButton *DocumentListWindow::*> commands =
        approved ? QList<QPushButton *DocumentListWindow::*>{&DocumentListWindow::SpeedButton7,
                                                              &DocumentListWindow::SpeedButton8}
                 : QList<QPushButton *DocumentListWindow::*>{&DocumentListWindow::SpeedButton6};
    for (auto button : commands) {
        const QStringList shown = command(QStringLiteral("KB2405060001"), button);
        if (locked) {
            QCOMPARE(shown, QStringList{TransferLocked});
            QCOMPARE(StockText(QStringLiteral("SP01")), before);
            QCOMPARE(Stored("spdb", "KB2405060001", "sfsh"), approved ? QStringLiteral("Y") : QStringLiteral("N"));
            QCOMPARE(Stored("spdb", "KB2405060001", "sfzf"), QStringLiteral("N"));
        } else {
            QCOMPARE(shown.size(), 1); // the question only
            // Every unlocked row has approved false, so only approve runs here. The stock is the
            // approved state: 12 - 5 = 7 in CK01, and a new CK02 row holding 5.
            QCOMPARE(StockText(QStringLiteral("SP01")), QStringLiteral("7/12/5 5/5/0 -"));
        }
    }
}

// ------------------------------------------------------------------ the save's warehouse checks

void TestTransfers::warehousesCheckedAtSave_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // the box given the focus after a refusal
    QTest::newRow("both empty: the issuing one first") << "" << "" << "出库仓库不能为空!" << "ComboBox1";
    QTest::newRow("issuing unknown") << "三号库" << "" << "出库仓库不存在!" << "ComboBox1";
    QTest::newRow("receiving empty") << "一号库" << "" << "入库仓库不能为空!" << "ComboBox2";
    QTest::newRow("receiving unknown") << "一号库" << "四号库" << "入库仓库不存在!" << "ComboBox2";
    QTest::newRow("the same name") << "一号库" << "一号库" << SameWarehouse << "ComboBox2";
    // Main and MAIN both name CK03, so a case-insensitive lookup finds one warehouse in both
    // boxes.
    QTest::newRow("the same warehouse spelt otherwise") << "Main" << "MAIN" << SameWarehouse << "ComboBox2";
    QTest::newRow("the same warehouse spelt otherwise, reversed") << "mAIN" << "Main" << SameWarehouse << "ComboBox2";
    // MAIN resolves to CK03 and 一号库 to CK01, so the save succeeds.
    QTest::newRow("two warehouses") << "MAIN" << "一号库" << Saved << "";
}

// The save looks both warehouses up and refuses a transfer whose two boxes
// name one warehouse, whatever the spelling; a refused save draws no number
// and writes nothing.
void TestTransfers::warehousesCheckedAtSave()
{
    QFETCH(QString, out);
    QFETCH(QString, in);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    DocumentForm *f = openForm(QStringLiteral("spdb"));
    QVERIFY(f);
    Box(f, "ComboBox1")->setEditText(out);
    Box(f, "ComboBox2")->setEditText(in);
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, QStringLiteral("sl"), QStringLiteral("1")));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{message});
    const int headers = Count(QStringLiteral("select count(*) from sp_spdbb"));
    if (message != Saved) {
        QCOMPARE(headers, 0);
        // A refused save writes no header and draws no number, so sp_lsh has no KB row.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh where dh='KB'")), 0);
        QVERIFY(f->SpeedButton2->isEnabled());
        QWidget *focused = f->focusWidget();
        // An editable combo box takes focus in its inner line edit, so the box's own name is what
        // gets compared.
        if (qobject_cast<QLineEdit *>(focused) && qobject_cast<QComboBox *>(focused->parentWidget()))
            focused = focused->parentWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), focus);
        return;
    }
    QCOMPARE(headers, 1);
    const QString djbh = f->Header->Edit6->text();
    QCOMPARE(Stored("spdb", djbh, "ckckbh"), QStringLiteral("CK03"));
    // The code is looked up whatever the letter case, but the name is stored as typed.
    QCOMPARE(Stored("spdb", djbh, "ckckmc"), QStringLiteral("MAIN")); // the name as typed
    QCOMPARE(Stored("spdb", djbh, "rkckbh"), QStringLiteral("CK01"));
}

// The edit dialog checks the warehouses as the entry dialog does: a stored
// transfer whose receiving warehouse is changed to another spelling of its
// issuing one is refused, and the stored row stays as it was.
void TestTransfers::editRefusesTheSameWarehouse()
{
    const DocumentKind &k = fixture::Kind("spdb");
    fixture::InsertDocument(k, "KB2405060001", {fixture::Line{"SP01", 5, 1}},
                            {{"ckckbh", "CK03"}, {"ckckmc", "Main"}, {"rkckbh", "CK02"}, {"rkckmc", "二号库"}});
    DocumentForm *f = openForm(QStringLiteral("spdb"), DocumentDialogRole::Edit);
    QVERIFY(f);
    // The edit dialog fills both boxes from the stored header.
    QCOMPARE(Box(f, "ComboBox1")->currentText(), QStringLiteral("Main"));
    QCOMPARE(Box(f, "ComboBox2")->currentText(), QStringLiteral("二号库"));
    Box(f, "ComboBox2")->setEditText(QStringLiteral("main"));
    m_msgs->clear();
    f->SpeedButton2Click();
    // main is CK03 again, so the save is refused and rkckbh stays CK02.
    QCOMPARE(m_msgs->texts(), QStringList{SameWarehouse});
    QCOMPARE(Stored("spdb", "KB2405060001", "rkckbh"), QStringLiteral("CK02"));
    Box(f, "ComboBox2")->setEditText(QStringLiteral("一号库"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    // A distinct warehouse saves, and both the code and the name are updated.
    QCOMPARE(Stored("spdb", "KB2405060001", "rkckbh"), QStringLiteral("CK01"));
    QCOMPARE(Stored("spdb", "KB2405060001", "rkckmc"), QStringLiteral("一号库"));
}

// The two warehouse defaults kept by the settings dialog of the list fill a
// new transfer; the stock picker
// lists the issuing warehouse's stock; a default naming a warehouse that no
// longer exists is reported only at the save.
void TestTransfers::defaultsAndStockPicker()
{
    auto *settings = qobject_cast<EntrySettingsDialog *>(openDialog(QStringLiteral("spdb"), DocumentDialogRole::Settings));
    QVERIFY(settings);
    QCOMPARE(settings->objectName(), QStringLiteral("sp_spdbglsz_frm"));
    settings->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("二号库"));
    settings->findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setEditText(QStringLiteral("Main"));
    // Price code 7 gives a zero price, as the line added below shows.
    settings->priceButton(7)->setChecked(true);
    m_msgs->clear();
    settings->SpeedButton1->click();
    // The settings save shows the Saved message, and the defaults fill every new transfer after
    // it.
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    DocumentForm *f = openForm(QStringLiteral("spdb"));
    QVERIFY(f);
    QCOMPARE(Box(f, "ComboBox1")->currentText(), QStringLiteral("二号库"));
    QCOMPARE(Box(f, "ComboBox2")->currentText(), QStringLiteral("Main"));
    // The stock picker follows the issuing box. It changes as soon as that box's text is edited.
    QCOMPARE(f->Header->StockWarehouse(), QStringLiteral("二号库"));
    Box(f, "ComboBox1")->setEditText(QStringLiteral("一号库"));
    QCOMPARE(f->Header->StockWarehouse(), QStringLiteral("一号库"));
    AddByCode(f, QStringLiteral("SP01"));
    QCOMPARE(Cell(f, 0, QStringLiteral("dj")).toDouble(), 0.0); // price code 7

    // With CK02 deleted, the default still fills the box. The lookup happens only at the save,
    // which refuses the unknown warehouse.
    fixture::Exec(QStringLiteral("delete from sp_ckb where ckbh='CK02'"));
    f = openForm(QStringLiteral("spdb"));
    QVERIFY(f);
    QCOMPARE(Box(f, "ComboBox1")->currentText(), QStringLiteral("二号库"));
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, QStringLiteral("sl"), QStringLiteral("1")));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{"出库仓库不存在!"});
}

// ------------------------------------------------------------------ search

void TestTransfers::searchByEitherWarehouse_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("result"); // numbers listed, or the message
    // "/a/b/" keeps either of the listed warehouses and "\x\" keeps any but x. KB03 and KB01 leave
    // 一号库 or 二号库 without entering Main.
    QTest::newRow("out of either, into any but one") << "/一号库/二号库/" << "\\Main\\" << "KB03 KB01";
    QTest::newRow("into one") << "" << "Main" << "KB04 KB02";
    QTest::newRow("out of one into one") << "二号库" << "一号库" << "KB03";
    // With no criteria every transfer is listed, highest number first.
    QTest::newRow("no criteria: every transfer") << "" << "" << "KB04 KB03 KB02 KB01";
    QTest::newRow("malformed receiving") << "" << "一号库/二号库" << "入库仓库不规范!";
    // When both boxes are malformed, the issuing box is checked first and its message alone is
    // shown.
    QTest::newRow("both malformed: issuing first") << "一号库/" << "/二号库" << "出库仓库不规范!";
}

// 出库仓库 and 入库仓库 each filter their own column by a warehouse filter
// text; a malformed one is refused with its box's message and the list keeps
// its rows.
void TestTransfers::searchByEitherWarehouse()
{
    QFETCH(QString, out);
    QFETCH(QString, in);
    QFETCH(QString, result);
    const DocumentKind &k = fixture::Kind("spdb");
    const auto transfer = [&k](const char *djbh, const char *from, const char *to) {
        fixture::InsertDocument(k, QString::fromLatin1(djbh), {}, {{"ckckmc", QString::fromUtf8(from)},
                                                                   {"rkckmc", QString::fromUtf8(to)}});
    };
    transfer("KB01", "一号库", "二号库");
    transfer("KB02", "一号库", "Main");
    transfer("KB03", "二号库", "一号库");
    transfer("KB04", "二号库", "Main");
    DocumentListWindow *w = openList(QStringLiteral("spdb"));
    // The four transfers are listed before the search, with KB04 made current. A refused search
    // must leave all four rows.
    QCOMPARE(w->ADOQuery1->recordCount(), 4);
    QVERIFY(GoTo(w->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("KB04")));
    auto *search = qobject_cast<DocumentSearchDialog *>(openDialog(QStringLiteral("spdb"), DocumentDialogRole::Search));
    QVERIFY(search);
    QCOMPARE(search->objectName(), QStringLiteral("sp_spdbglfind_frm"));
    // Both warehouse boxes have their picker buttons.
    QVERIFY(search->pickerButton(QStringLiteral("SpeedButton81")));
    QVERIFY(search->pickerButton(QStringLiteral("SpeedButton82")));
    search->setText(QStringLiteral("ComboBox3"), out);
    search->setText(QStringLiteral("ComboBox4"), in);
    m_msgs->clear();
    search->SpeedButton1Click();
    if (result.endsWith(QLatin1Char('!'))) {
        QCOMPARE(m_msgs->texts(), QStringList{result});
        // A refused search keeps the list's previous rows.
        QCOMPARE(w->ADOQuery1->recordCount(), 4);
        return;
    }
    QCOMPARE(m_msgs->texts(), QStringList{});
    QStringList listed;
    for (int r = 0; r < w->ADOQuery1->recordCount(); ++r)
        listed << w->ADOQuery1->valueAt(r, QStringLiteral("djbh")).toString();
    QCOMPARE(listed.join(' '), result);
}

// ------------------------------------------------------------------ loss and overflow

void TestTransfers::lossAndOverflowMoveOneWarehouse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("approveQuestion");
    QTest::addColumn<QString>("approved"); // SP01 in the three warehouses after the approval
    QTest::addColumn<QString>("lockMessage");
    // 10 in 一号库 (4 received, 1 issued) before; 5 in 二号库.
    QTest::newRow("loss takes out") << "spbs"
                                    << "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?"
                                    << "7/4/4 5/0/0 -"
                                    << "此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!";
    QTest::newRow("overflow puts in") << "spby"
                                      << "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"
                                      << "13/7/1 5/0/0 -"
                                      << "此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!";
}

// A loss or overflow saved in its entry dialog moves only its warehouse on
// approval; unapproval and void put it back; an open count of its warehouse
// refuses the commands.
void TestTransfers::lossAndOverflowMoveOneWarehouse()
{
    QFETCH(QString, kind);
    QFETCH(QString, approveQuestion);
    QFETCH(QString, approved);
    QFETCH(QString, lockMessage);
    // CK01 holds 10 with 4 received and 1 issued. CK02 holds 5 and shows as 5/0/0.
    fixture::SetStock("SP01", "CK01", 10, 4, 1);
    fixture::SetStock("SP01", "CK02", 5);
    DocumentForm *f = openForm(kind);
    QVERIFY(f);
    f->Header->Edit1->setText(QStringLiteral("RY01"));
    f->Header->ComboBox120->setEditText(QStringLiteral("一号库"));
    AddByCode(f, QStringLiteral("SP01"));
    QVERIFY(TypeCell(f, 0, QStringLiteral("sl"), QStringLiteral("3")));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    const QString djbh = f->Header->Edit6->text();
    const QByteArray code = kind.toLatin1();
    QCOMPARE(Stored(code.constData(), djbh, "ckbh"), QStringLiteral("CK01"));
    // The total is the one line of 3, which comes to 7.5, that is 2.5 each.
    QCOMPARE(Stored(code.constData(), djbh, "ze"), QStringLiteral("7.5"));
    QCOMPARE(StockText(QStringLiteral("SP01")), QStringLiteral("10/4/1 5/0/0 -"));

    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton6), QStringList{approveQuestion});
    QCOMPARE(StockText(QStringLiteral("SP01")), approved);
    // Unapproval restores the saved stock. The document is then approved again so the void has
    // something to reverse.
    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton7).size(), 1);
    QCOMPARE(StockText(QStringLiteral("SP01")), QStringLiteral("10/4/1 5/0/0 -"));
    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton6).size(), 1);
    QCOMPARE(command(djbh, &DocumentListWindow::SpeedButton8).size(), 1);
    QCOMPARE(Stored(code.constData(), djbh, "sfzf"), QStringLiteral("Y"));
    QCOMPARE(StockText(QStringLiteral("SP01")), QStringLiteral("10/4/1 5/0/0 -"));

    // An open count of another warehouse does not lock; of its own it does.
    const DocumentKind &k = *FindDocumentKind(kind);
    // A second document of the kind in CK01 is used for the lock checks. Its number is built from
    // the kind's series.
    fixture::InsertDocument(k, k.series + "2405060001", {fixture::Line{"SP01", 1, 1}}, {{"ckbh", "CK01"}});
    fixture::InsertDocument(fixture::Kind("sppd"), "KP2405060001", {}, {{"ckbh", "CK02"}});
    // The open count is in CK02, so approving the CK01 document is not refused.
    QCOMPARE(command(k.series + "2405060001", &DocumentListWindow::SpeedButton6).size(), 1);
    // The update moves every stocktaking, the open one included, to CK01, which locks this
    // document's unapprove.
    fixture::Exec(QStringLiteral("update sp_sppdb set ckbh='CK01'"));
    QCOMPARE(command(k.series + "2405060001", &DocumentListWindow::SpeedButton7), QStringList{lockMessage});
}

// ------------------------------------------------------------------ print

void TestTransfers::printsTheWarehouses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromList");
    // Each entry is split at its first '=' into the template object's name and its expected text.
    QTest::addColumn<QStringList>("objects"); // "object=text"
    QTest::newRow("transfer, entry dialog")
        << "spdb" << false << QStringList{"Memo1=商品调拨单", "Memo14=一号库", "Memo24=二号库", "Memo23=张经办"};
    QTest::newRow("transfer, list") << "spdb" << true
                                    << QStringList{"Memo1=商品调拨单", "Memo14=一号库", "Memo24=二号库",
                                                   "Memo18=管理员", "Memo26=补货"};
    QTest::newRow("loss, list") << "spbs" << true << QStringList{"Memo1=商品报损单", "Memo450=一号库", "Memo26=补货"};
    QTest::newRow("overflow, entry dialog")
        << "spby" << false << QStringList{"Memo1=商品报溢单", "Memo450=一号库", "Memo23=张经办"};
}

// Each kind's template carries its warehouses; the entry dialog and the list
// fill them, the number, the date and the total in capitals.
void TestTransfers::printsTheWarehouses()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromList);
    QFETCH(QStringList, objects);
    const QString file = "report/sp_" + kind + "gl.frf";
    QDir().mkpath(AppPath(QStringLiteral("report")));
    // The kind's template is copied from the sources into the app's report directory, where
    // printing looks for it.
    QVERIFY(QFile::copy(SourcePath("resources/" + file), AppPath(file)));
    QString djbh;
    if (kind == QLatin1String("spdb")) {
        djbh = saveTransfer(QStringLiteral("一号库"), QStringLiteral("二号库"));
    } else {
        DocumentForm *f = openForm(kind);
        QVERIFY(f);
        f->Header->Edit1->setText(QStringLiteral("RY01"));
        f->Header->ComboBox120->setEditText(QStringLiteral("一号库"));
        f->Header->Edit10->setText(QStringLiteral("补货"));
        AddByCode(f, QStringLiteral("SP01"));
        AddByCode(f, QStringLiteral("SP02"));
        QVERIFY(TypeCell(f, 0, QStringLiteral("sl"), QStringLiteral("5")));
        QVERIFY(TypeCell(f, 1, QStringLiteral("sl"), QStringLiteral("2")));
        f->SpeedButton2Click();
        djbh = f->Header->Edit6->text();
    }
    QVERIFY(!djbh.isEmpty());
    int previews = 0;
    // The hook counts the preview instead of showing it. It is cleared right after printing so
    // other tests show previews normally.
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    TfrReport *report = nullptr;
    if (fromList) {
        m_dialog.reset();
        m_list->refresh();
        QVERIFY(GoTo(m_list->ADOQuery1, QStringLiteral("djbh"), djbh));
        m_list->N1->trigger();
        report = m_list->frReport1;
    } else {
        auto *f = static_cast<DocumentForm *>(m_dialog.get());
        f->SpeedButton3Click();
        report = f->frReport1;
    }
    TfrReport::setPreviewHook({});
    QCOMPARE(previews, 1);
    const auto memo = [report](const QString &name) {
        TfrObject *o = report->FindObject(name);
        // A missing object reads "(none)", so the comparison fails with a visible text.
        return o ? o->text : QStringLiteral("(none)");
    };
    for (const QString &o : objects)
        QCOMPARE(memo(o.section('=', 0, 0)), o.section('=', 1));
    QCOMPARE(memo(QStringLiteral("Memo22")), djbh);
    QCOMPARE(memo(QStringLiteral("Memo88")), AmountToChineseCapitals(17.5));
    // Memo22 holds the number, Memo88 the 17.5 total in Chinese capitals, and Memo100 the company
    // name.
    QCOMPARE(memo(QStringLiteral("Memo100")), QStringLiteral("测试商贸公司"));
}

// ------------------------------------------------------------------ rounding

// With whole quantities, approval rounds the stored quantities before it
// moves them: 10.4 in the issuing warehouse less a line of 2.6 leaves 7, and
// the receiving warehouse gains 3.
void TestTransfers::approvalRoundsByQuantityFormat()
{
    DisplaySettings.QuantityFormat = QStringLiteral("0");
    fixture::SetStock("SP01", "CK01", 10.4, 10.4, 0);
    fixture::InsertDocument(fixture::Kind("spdb"), "KB2405060001", {fixture::Line{"SP01", 2.6, 1}},
                            {{"ckckbh", "CK01"}, {"ckckmc", "一号库"}, {"rkckbh", "CK02"}, {"rkckmc", "二号库"}});
    openList(QStringLiteral("spdb"));
    QCOMPARE(command(QStringLiteral("KB2405060001"), &DocumentListWindow::SpeedButton6).size(), 1);
    // The stock of 10.4 is taken as 10 and the line of 2.6 as 3, leaving 7 with 3 issued. Received
    // stays 10.4 and CK02 gets 3/3/0.
    QCOMPARE(StockText(QStringLiteral("SP01")), QStringLiteral("7/10.4/3 3/3/0 -"));
}

void TestTransfers::importRoundsByDisplaySettings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("transfer") << "spdb";
    QTest::newRow("loss") << "spbs";
    QTest::newRow("overflow") << "spby";
}

// 导入&R of each kind's entry dialog: with whole quantities and prices of two
// places, a row of 2.5 at 3.333 becomes a line of 3 at 3.33 worth 9.99; an
// empty quantity is 0.
void TestTransfers::importRoundsByDisplaySettings()
{
    QFETCH(QString, kind);
    DisplaySettings.QuantityFormat = QStringLiteral("0");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.xlsx"));
    // The first workbook row holds the headings, with an unnamed third column. The second row has
    // no quantity.
    QVERIFY(WriteWorkbook(path, {{QStringLiteral("商品编号"), QStringLiteral("商品名称"), QString(), QStringLiteral("数量"),
                                  QStringLiteral("单价"), QStringLiteral("备注")},
                                 {QStringLiteral("SP01"), QString(), QString(), 2.5, 3.333, QStringLiteral("第一行")},
                                 {QStringLiteral("SP02"), QString(), QString(), QString(), 1.0}}));
    DocumentForm *f = openForm(kind);
    QVERIFY(f);
    QString note;
    m_msgs->clear();
    // The import dialog is driven inside the callback: options set, the workbook path given, the
    // import run, then the dialog closed.
    QVERIFY(InLineImport(f, kind, [&](DocumentLineImportDialog *d) {
        note = d->Memo1->toPlainText();
        d->RadioButton1->setChecked(true);
        d->CheckBox2->setChecked(true);
        d->Edit20->setText(path);
        d->SpeedButton1->click();
        d->close();
    }));
    // The dialog's note gives the expected workbook name as the kind's name followed by 单.xlsx.
    QVERIFY(note.contains("称为:" + FindDocumentKind(kind)->name + "单.xlsx"));
    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("数据导入成功!")});
    QCOMPARE(f->ClientDataSet1->recordCount(), 2);
    const auto line = [f](int row) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(Cell(f, row, QStringLiteral("spbh")).toString())
            .arg(Cell(f, row, QStringLiteral("sl")).toDouble())
            .arg(Cell(f, row, QStringLiteral("dj")).toDouble())
            .arg(Cell(f, row, QStringLiteral("je")).toDouble());
    };
    // With whole quantities, 2.5 becomes 3. With two places, 3.333 becomes 3.33, and the amount is
    // 3 × 3.33 = 9.99.
    QCOMPARE(line(0), QStringLiteral("SP01 3 3.33 9.99"));
    QCOMPARE(Cell(f, 0, QStringLiteral("bz")).toString(), QStringLiteral("第一行"));
    // The empty quantity becomes 0, so the amount at price 1 is 0.
    QCOMPARE(line(1), QStringLiteral("SP02 0 1 0"));
}

QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
