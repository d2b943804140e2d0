// Approve, unapprove and void: stock, states, questions, the stocktaking lock
// and the one transaction, through the purchase-receipt list and the service.
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "TestSupport.h"
#include "platform/db/DataSet.h"
#include "engine/ApprovalService.h"
#include "engine/DocumentNotices.h"
#include "documents/DocumentCommands.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

using namespace fixture;

namespace {
// Main warehouse code for most tests; receipts and stocktakings placed here are the ones the lock
// and stock checks look at.
const QString Warehouse = QStringLiteral("CK01");
// Second warehouse code, used where a document or a stocktaking must not touch the main
// warehouse's rows or lock.
const QString Other = QStringLiteral("CK02");
// Exact refusal text expected when an unapproved stocktaking of the document's warehouse blocks a
// command; it is compared both from the recorder and from the service's message out-parameter.
const QString LockMessage =
    QStringLiteral("此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");

// Builds header values for InsertDocument: the warehouse code, a ckmc made by prefixing the code,
// and the sfsh and sfzf flags, both "N" unless given, so a plain call yields an open, unvoided
// document.
QVariantMap In(const QString &ckbh, const QString &sfsh = QStringLiteral("N"), const QString &sfzf = QStringLiteral("N"))
{
    return {{QStringLiteral("ckbh"), ckbh}, {QStringLiteral("ckmc"), QStringLiteral("仓库") + ckbh},
            {QStringLiteral("sfsh"), sfsh}, {QStringLiteral("sfzf"), sfzf}};
}

// Looks the kind up by name and calls the service directly, with no list window or question;
// message, when given, receives the refusal or error text.
bool Run(const char *kind, ApprovalAction action, const QString &djbh, QString *message = nullptr)
{
    return ApprovalService::Run(Kind(kind), action, djbh, message);
}
} // namespace

class TestApproval : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each starts in a fresh application
    // directory with the same operator.
    void init();
    void cleanup();

    void approveRaisesStockPerLine();
    void undoPutsStockBack_data();
    void undoPutsStockBack();
    void secondApproveRefused();
    void stateChangedWhileAsking();
    void statusOnlyChangesOnlyState();
    void refusals_data();
    void refusals();
    void emptyList();
    void stocktakingLock_data();
    void stocktakingLock();
    void failureRollsBackEverything_data();
    void failureRollsBackEverything();
    void staleLinesInList();
    void transferMovesBothWarehouses();
    void settlementMovesSettledAmounts();
    void stocktakingReplacesAndRestores();
    void stocktakingTakenBackWhileAnotherIsOpen_data();
    void stocktakingTakenBackWhileAnotherIsOpen();

private:
    // Owned per test: created in init and destroyed in cleanup, so no document or stock row
    // carries from one test into the next.
    std::unique_ptr<TestAppDir> m_app;
};

void TestApproval::init()
{
    m_app = std::make_unique<TestAppDir>();
    // Aborts the test with the directory's own error text if it could not be set up, before any
    // database call is made.
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    Session();
    CurrentOperator.OperatorCode = QStringLiteral("00007");
    CurrentOperator.OperatorName = QStringLiteral("审核员");
    // The approval rights of every kind, nothing else.
    QStringList rights;
    // For each registered kind, the list rights of keys k5, k6 and k7 with "_0" appended are
    // granted, joined by '/'; only these rights are present, so a command needing anything else
    // would be refused.
    for (const DocumentKind &k : AllDocumentKinds())
        for (const char *key : {"k5", "k6", "k7"})
            rights << k.listRight(QString::fromLatin1(key)) + QStringLiteral("_0");
    CurrentOperator.Rights = rights.join('/');
}

void TestApproval::cleanup()
{
    m_app.reset();
}

void TestApproval::approveRaisesStockPerLine()
{
    const DocumentKind &cgzh = Kind("cgzh");
    // G1 starts at 10,10,4,4 in the main warehouse; the same goods in the other warehouse must
    // stay untouched.
    SetStock("G1", Warehouse, 10, 10, 4, 4);
    SetStock("G1", Other, 7, 7, 0, 0);
    // Two lines of G1 move the same row in turn; G2 has no row yet; the
    // quantity 1.234 moves as the quantity mask shows it (1.23).
    InsertDocument(cgzh, "CJ2405060001", {{"G1", 2}, {"G2", 1.234}, {"G1", 3}}, In(Warehouse));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    w.SpeedButton6->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?")});
    // The two G1 lines add 2 and 3 in turn: 10+5=15 in the first two values, the last two stay 4.
    QCOMPARE(Stock("G1", Warehouse), Row(15, 15, 4, 4));
    // G2 had no row, so approval creates one holding only the rounded quantity.
    QCOMPARE(Stock("G2", Warehouse), Row(1.23, 1.23, 0, 0));
    QCOMPARE(Stock("G1", Other), Row(7, 7, 0, 0));
    QCOMPARE(HeaderText(cgzh, "CJ2405060001", "sfsh"), QStringLiteral("Y"));
    QCOMPARE(HeaderText(cgzh, "CJ2405060001", "shrbh"), QStringLiteral("00007"));
    QCOMPARE(HeaderText(cgzh, "CJ2405060001", "shrxm"), QStringLiteral("审核员"));
    // The approval time is stored as text in this format and must lie within a minute of now,
    // which shows the current time is written.
    const QDateTime shrq = QDateTime::fromString(HeaderText(cgzh, "CJ2405060001", "shrq"), "yyyy-MM-dd HH:mm:ss");
    QVERIFY(qAbs(shrq.secsTo(QDateTime::currentDateTime())) < 60);
    // The row shows the new state at once, without a reload.
    QCOMPARE(w.ADOQuery1->text("sfsh"), QStringLiteral("Y"));
    QCOMPARE(w.ADOQuery1->text("shrxm"), QStringLiteral("审核员"));
}

void TestApproval::undoPutsStockBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("question");
    QTest::addColumn<double>("approvedStock");
    QTest::addColumn<double>("approvedCounter");
    const double base = 10;
    // Each row starts from 10 and a line of 4: a receipt raises stock to 14 with 4 in its counter,
    // a return lowers it to 6 with 4 in its own counter.
    QTest::newRow("receipt unapprove") << "cgzh" << int(ApprovalAction::Unapprove)
                                       << "反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?" << base + 4 << 4.0;
    QTest::newRow("receipt void") << "cgzh" << int(ApprovalAction::Void)
                                  << "作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?" << base + 4 << 4.0;
    QTest::newRow("return unapprove") << "cgth" << int(ApprovalAction::Unapprove)
                                      << "反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?" << base - 4 << 4.0;
    QTest::newRow("return void") << "cgth" << int(ApprovalAction::Void)
                                 << "作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?" << base - 4 << 4.0;
}

void TestApproval::undoPutsStockBack()
{
    QFETCH(QString, kind);
    QFETCH(int, action);
    QFETCH(QString, question);
    QFETCH(double, approvedStock);
    QFETCH(double, approvedCounter);
    const DocumentKind &k = *FindDocumentKind(kind);
    // Which counter moves depends on the kind's direction: stock-in kinds write the second value,
    // others the third.
    const bool in = k.direction == StockDirection::StockIn;
    // The fourth value is 3 and no command here may change it.
    SetStock("G1", Warehouse, 10, 0, 0, 3);
    InsertDocument(k, "X1", {{"G1", 4}}, In(Warehouse));
    QString message;
    QVERIFY2(Run(qPrintable(kind), ApprovalAction::Approve, "X1", &message), qPrintable(message));
    // E.g. receipt: Row(14, 4, 0, 3); return: Row(6, 0, 4, 3).
    QCOMPARE(Stock("G1", Warehouse), Row(approvedStock, in ? approvedCounter : 0, in ? 0 : approvedCounter, 3));

    DataSet headers;
    headers.setSql(QStringLiteral("select * from %1").arg(k.headerTable()));
    // The header dataset is made updatable on djbh so the command can put the new state into its
    // current row.
    headers.setUpdateTable(k.headerTable(), {"djbh"});
    QVERIFY(headers.open());
    MessageRecorder rec;
    // Runs through the command layer, which asks the kind- and action-specific question recorded
    // below before moving anything.
    QVERIFY(RunApprovalCommand(k, ApprovalAction(action), &headers));
    QCOMPARE(rec.texts(), QStringList{question});
    // The same counter goes down again; the other one is never written.
    QCOMPARE(Stock("G1", Warehouse), Row(10, 0, 0, 3));
    if (ApprovalAction(action) == ApprovalAction::Void) {
        // Voiding keeps sfsh at "Y" and sets sfzf, while the approver fields stay.
        QCOMPARE(HeaderText(k, "X1", "sfsh"), QStringLiteral("Y"));
        QCOMPARE(HeaderText(k, "X1", "sfzf"), QStringLiteral("Y"));
        QCOMPARE(HeaderText(k, "X1", "shrbh"), QStringLiteral("00007")); // the approver is kept
        QCOMPARE(HeaderText(k, "X1", "zfrxm"), QStringLiteral("审核员"));
        QVERIFY(!HeaderText(k, "X1", "zfrq").isEmpty());
        QCOMPARE(headers.text("sfzf"), QStringLiteral("Y"));
    } else {
        // Unapproving clears the flag, the approver code and name, and the approval time.
        QCOMPARE(HeaderText(k, "X1", "sfsh"), QStringLiteral("N"));
        QCOMPARE(HeaderText(k, "X1", "shrbh"), QString());
        QCOMPARE(HeaderText(k, "X1", "shrxm"), QString());
        // The header table holds only X1 here, so the single value read is X1's shrq.
        QVERIFY(Value("select shrq from " + k.headerTable()).isNull());
        QCOMPARE(headers.text("sfsh"), QStringLiteral("N"));
    }
    // Nothing is written twice: the dataset holds no pending change.
    QVERIFY(!headers.hasChanges());
}

void TestApproval::secondApproveRefused()
{
    const DocumentKind &cgzh = Kind("cgzh");
    InsertDocument(cgzh, "CJ1", {{"G1", 5}}, In(Warehouse));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // Another program on the same database approves the receipt after the
    // list was loaded (its notice does not reach this list): the list still
    // shows it unapproved, the stored header refuses.
    QObject::disconnect(&DocumentNotices::instance(), nullptr, &w, nullptr);
    QVERIFY(Run("cgzh", ApprovalAction::Approve, "CJ1"));
    QCOMPARE(w.ADOQuery1->text("sfsh"), QStringLiteral("N"));
    MessageRecorder rec;
    w.SpeedButton6->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("此单据已经审核!")});
    // The service itself refuses a second run, whoever calls it.
    QString message;
    // The service checks the stored header itself, not the caller's view, and fills the same
    // refusal text.
    QVERIFY(!Run("cgzh", ApprovalAction::Approve, "CJ1", &message));
    QCOMPARE(message, QStringLiteral("此单据已经审核!"));
    // The stock row shows the 5 moved once only.
    QCOMPARE(Stock("G1", Warehouse), Row(5, 5, 0));
}

void TestApproval::stateChangedWhileAsking()
{
    // The document is approved elsewhere while the question is open: the
    // command re-reads inside its transaction and moves nothing a second time.
    const DocumentKind &cgzh = Kind("cgzh");
    InsertDocument(cgzh, "CJ1", {{"G1", 5}}, In(Warehouse));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    QStringList shown;
    // The responder records every message and, when the shown one is a question, approves the same
    // receipt through the service before answering true.
    Msg::SetResponder([&](const Msg::Shown &m) {
        shown << m.text;
        if (m.question)
            ApprovalService::Run(cgzh, ApprovalAction::Approve, "CJ1", nullptr);
        return true;
    });
    w.SpeedButton6->click();
    Msg::SetResponder(nullptr);
    // Two messages: the question, then the refusal raised when the command re-reads the header
    // after the answer.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1), QStringLiteral("此单据已经审核!"));
    // Stock holds 5, moved by the nested call only.
    QCOMPARE(Stock("G1", Warehouse), Row(5, 5, 0));
}

void TestApproval::statusOnlyChangesOnlyState()
{
    const DocumentKind &cgdd = Kind("cgdd");
    // No warehouse is given, and this kind moves no stock: approval and voiding change only the
    // header flags.
    InsertDocument(cgdd, "CD1", {{"G1", 5}, {"G2", 1}});
    DocumentListWindow w(KindWindows::Kind("cgdd"));
    w.show();
    MessageRecorder rec;
    w.SpeedButton6->click();
    QCOMPARE(HeaderText(cgdd, "CD1", "sfsh"), QStringLiteral("Y"));
    w.SpeedButton8->click();
    QCOMPARE(HeaderText(cgdd, "CD1", "sfzf"), QStringLiteral("Y"));
    QCOMPARE(rec.texts(), (QStringList{QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?"),
                                       QStringLiteral("作废过后,单据将不能反审,真的要作废吗?")}));
    // No stock row at all and both lines still present after the void.
    QCOMPARE(Value("select count(*) from sp_spkcb").toInt(), 0);
    QCOMPARE(Value("select count(*) from sp_cgddjlb where djbh='CD1'").toInt(), 2);
}

void TestApproval::refusals_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("sfsh");
    QTest::addColumn<QString>("sfzf");
    QTest::addColumn<QString>("message");
    const int approve = int(ApprovalAction::Approve), unapprove = int(ApprovalAction::Unapprove),
              voiding = int(ApprovalAction::Void);
    // Voided documents keep sfsh "Y", so approving a voided one gets the same text as an approved
    // one.
    QTest::newRow("approve approved") << approve << "Y" << "N" << "此单据已经审核!";
    QTest::newRow("approve void") << approve << "Y" << "Y" << "此单据已经审核!";
    QTest::newRow("unapprove unapproved") << unapprove << "N" << "N" << "此单据还没有审核,不能进行反审操作!";
    QTest::newRow("unapprove void") << unapprove << "Y" << "Y" << "此单据已经作废,不能进行反审操作!";
    QTest::newRow("void unapproved") << voiding << "N" << "N" << "此单据还没有审核,不能作废,如不需要请直接删除!";
    QTest::newRow("void void") << voiding << "Y" << "Y" << "此单据已经作废!";
}

void TestApproval::refusals()
{
    QFETCH(int, action);
    QFETCH(QString, sfsh);
    QFETCH(QString, sfzf);
    QFETCH(QString, message);
    const DocumentKind &cgzh = Kind("cgzh");
    // The grid row shows the refused state...
    InsertDocument(cgzh, "CJ1", {{"G1", 5}}, In(Warehouse, sfsh, sfzf));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    // Called with the window's own query so the command sees the row the grid holds, here already
    // in the refused state.
    RunApprovalCommand(cgzh, ApprovalAction(action), w.ADOQuery1);
    QCOMPARE(rec.texts(), QStringList{message});
    // ...or only the stored header does.
    Exec("update sp_cgzhb set sfsh=?, sfzf=? where djbh='CJ1'",
         {ApprovalAction(action) == ApprovalAction::Approve ? "N" : "Y", "N"});
    w.refresh();
    // Then the refused state goes back into the store without a reload: only the stored header
    // refuses now, and the same text must appear.
    Exec("update sp_cgzhb set sfsh=?, sfzf=? where djbh='CJ1'", {sfsh, sfzf});
    rec.clear();
    RunApprovalCommand(cgzh, ApprovalAction(action), w.ADOQuery1);
    QCOMPARE(rec.texts(), QStringList{message});
    // Neither refusal created any stock row.
    QCOMPARE(Value("select count(*) from sp_spkcb").toInt(), 0);
}

void TestApproval::emptyList()
{
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    // Approve, unapprove and void buttons in turn on a list with no rows; each gives its own
    // no-data text and nothing else.
    w.SpeedButton6->click();
    w.SpeedButton7->click();
    w.SpeedButton8->click();
    QCOMPARE(rec.texts(), (QStringList{"没有要审核的数据!", "没有要反审的数据!", "没有要作废的数据!"}));
    // A document deleted after the list was loaded is missing as well.
    InsertDocument(Kind("cgzh"), "CJ1", {{"G1", 5}}, In(Warehouse));
    w.refresh();
    // The list still shows CJ1 after this delete; the command reads the stored header, finds none,
    // and reports no data.
    Exec("delete from sp_cgzhb");
    rec.clear();
    w.SpeedButton6->click();
    QCOMPARE(rec.texts(), QStringList{"没有要审核的数据!"});
}

void TestApproval::stocktakingLock_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("stocktakingWarehouse");
    QTest::addColumn<QString>("stocktakingSfsh");
    QTest::addColumn<QString>("stocktakingSfzf");
    QTest::addColumn<bool>("refused");
    // Every action is run against three stocktakings: open in the same warehouse, open in the
    // other, and approved in the same.
    for (int a : {int(ApprovalAction::Approve), int(ApprovalAction::Unapprove), int(ApprovalAction::Void)}) {
        // The action's number prefixes each row name so the rows stay distinct across the loop.
        const QByteArray name = QByteArray::number(a);
        QTest::newRow(name + " open stocktaking") << a << Warehouse << "N" << "N" << true;
        QTest::newRow(name + " other warehouse") << a << Other << "N" << "N" << false;
        QTest::newRow(name + " approved stocktaking") << a << Warehouse << "Y" << "N" << false;
    }
    // A voided stocktaking, tried only with approval, does not lock either.
    QTest::newRow("void stocktaking") << int(ApprovalAction::Approve) << Warehouse << "Y" << "Y" << false;
}

void TestApproval::stocktakingLock()
{
    QFETCH(int, action);
    QFETCH(QString, stocktakingWarehouse);
    QFETCH(QString, stocktakingSfsh);
    QFETCH(QString, stocktakingSfzf);
    QFETCH(bool, refused);
    const bool approve = ApprovalAction(action) == ApprovalAction::Approve;
    // Approve needs an unapproved receipt; unapprove and void need an approved one, so sfsh is set
    // to match.
    InsertDocument(Kind("cgzh"), "CJ1", {{"G1", 5}}, In(Warehouse, approve ? "N" : "Y"));
    // The stocktaking has no lines; only its warehouse and flags matter to the lock.
    InsertDocument(Kind("sppd"), "KP1", {}, In(stocktakingWarehouse, stocktakingSfsh, stocktakingSfzf));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    const bool ran = RunApprovalCommand(Kind("cgzh"), ApprovalAction(action), w.ADOQuery1);
    QCOMPARE(ran, !refused);
    if (refused) {
        QCOMPARE(rec.texts(), QStringList{LockMessage}); // refused before the question
        // A refused command writes nothing: no stock row appears and sfsh keeps its starting
        // value.
        QCOMPARE(Stock("G1", Warehouse).exists, false);
        QCOMPARE(HeaderText(Kind("cgzh"), "CJ1", "sfsh"), QString(approve ? "N" : "Y"));
    } else {
        // Only the question is shown when the lock does not apply, and a stock row exists
        // afterwards.
        QCOMPARE(rec.count(), 1);
        QVERIFY(Stock("G1", Warehouse).exists);
    }
}

void TestApproval::failureRollsBackEverything_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("message");
    // The third line's stock row fails, as a new row or as an existing one.
    QTest::newRow("third line new row")
        << "create trigger t before insert on sp_spkcb when new.spbh='G3' begin select raise(abort, 'full'); end"
        << "保存商品编号G3时出现错误!";
    // G1 starts at 10; the first line makes it 11, the third would make it 14, over 12, so the
    // abort hits the third line.
    QTest::newRow("third line existing row")
        << "create trigger t before update on sp_spkcb when new.spbh='G1' and new.kcsl>12 "
           "begin select raise(abort, 'full'); end"
        << "保存商品编号G1时出现错误!";
    QTest::newRow("header")
        << "create trigger t before update on sp_cgzhb begin select raise(abort, 'locked'); end"
        << "保存数据时出现错误!";
}

void TestApproval::failureRollsBackEverything()
{
    QFETCH(QString, trigger);
    QFETCH(QString, message);
    const DocumentKind &cgzh = Kind("cgzh");
    SetStock("G1", Warehouse, 10, 10, 0, 0);
    // Lines: G1 (existing row), G2 (new row), G3 (new row) or G1 again.
    const QVector<Line> lines = message.contains("G1") ? QVector<Line>{{"G1", 1}, {"G2", 2}, {"G1", 3}}
                                                       : QVector<Line>{{"G1", 1}, {"G2", 2}, {"G3", 3}};
    InsertDocument(cgzh, "CJ1", lines, In(Warehouse));
    Exec(trigger);
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    MessageRecorder rec;
    w.SpeedButton6->click();
    QCOMPARE(rec.last(), message);
    // After the failure G1 is back at 10,10,0,0 and neither G2 nor G3 has a row, although their
    // lines ran before the failing one.
    QCOMPARE(Stock("G1", Warehouse), Row(10, 10, 0, 0));
    QCOMPARE(Stock("G2", Warehouse).exists, false);
    QCOMPARE(Stock("G3", Warehouse).exists, false);
    QCOMPARE(HeaderText(cgzh, "CJ1", "sfsh"), QStringLiteral("N"));
    QCOMPARE(HeaderText(cgzh, "CJ1", "shrbh"), QString());
    // The grid row also keeps "N": a failed command does not update the shown dataset.
    QCOMPARE(w.ADOQuery1->text("sfsh"), QStringLiteral("N"));
    // The failure left no transaction open, so later statements do not join a rolled-back one.
    QVERIFY(!Db::InTransaction());
}

void TestApproval::staleLinesInList()
{
    const DocumentKind &cgzh = Kind("cgzh");
    InsertDocument(cgzh, "CJ1", {{"G1", 2}}, In(Warehouse));
    DocumentListWindow w(KindWindows::Kind("cgzh"));
    w.show();
    // The list holds one line for CJ1 before the stored data changes.
    QCOMPARE(w.ClientDataSet1->recordCount(), 1);
    // The stored lines change after the list loaded them.
    Exec("update sp_cgzhjlb set sl=5 where djbh='CJ1'");
    Exec("insert into sp_cgzhjlb (djbh, spbh, sl) values ('CJ1', 'G9', 1)");
    Exec("update sp_cgzhb set ckbh=? where djbh='CJ1'", {Other});
    MessageRecorder rec;
    w.SpeedButton6->click();
    QCOMPARE(w.ClientDataSet1->recordCount(), 1); // the list still shows the old line
    // The stored lines and warehouse moved.
    QCOMPARE(Stock("G1", Other), Row(5, 5, 0));
    QCOMPARE(Stock("G9", Other), Row(1, 1, 0));
    QCOMPARE(Stock("G1", Warehouse).exists, false);
}

void TestApproval::transferMovesBothWarehouses()
{
    const DocumentKind &spdb = Kind("spdb");
    // Source warehouse A starts at 12,0,1,0; target B at 3,2,0,0.
    SetStock("G1", "A", 12, 0, 1, 0);
    SetStock("G1", "B", 3, 2, 0, 0);
    InsertDocument(spdb, "KB1", {{"G1", 5}, {"G2", 2}},
                   {{"ckckbh", "A"}, {"rkckbh", "B"}, {"ckckmc", "甲"}, {"rkckmc", "乙"}});
    DocumentListWindow w(spdb);
    w.show();
    // This kind's list labels the approve button with its own caption, checked before it is
    // clicked.
    QCOMPARE(w.SpeedButton6->text(), QStringLiteral("审核&S"));
    MessageRecorder rec;
    w.SpeedButton6->click();
    QCOMPARE(rec.texts(), QStringList{"审核过后,出库仓库的库存数量将会相应的减少,入库仓库的库存数量将会相应的增加,"
                                      "单据将不能修改与删除,真的要审核吗?"});
    // A loses 5 to 7 with the third value 1+5=6; B gains 5 to 8 with the second value 2+5=7.
    QCOMPARE(Stock("G1", "A"), Row(7, 0, 6, 0));
    QCOMPARE(Stock("G1", "B"), Row(8, 7, 0, 0));
    // G2 had no rows: A goes to -2 with 2 in the third value, B gets 2,2,0,0.
    QCOMPARE(Stock("G2", "A"), Row(-2, 0, 2, 0));
    QCOMPARE(Stock("G2", "B"), Row(2, 2, 0, 0));
    // An open stocktaking of either warehouse refuses with the two-warehouse message.
    InsertDocument(Kind("sppd"), "KP1", {}, {{"ckbh", "B"}});
    rec.clear();
    w.SpeedButton7->click();
    QCOMPARE(rec.texts(), QStringList{"出库仓库或入库仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!"});
    // Removing the stocktaking lifts the lock, so the same unapprove button now runs.
    Exec("delete from sp_sppdb");
    w.SpeedButton7->click();
    // Unapproving returns both warehouses to their starting rows.
    QCOMPARE(Stock("G1", "A"), Row(12, 0, 1, 0));
    QCOMPARE(Stock("G1", "B"), Row(3, 2, 0, 0));
    // G2's row in A is kept, at zeros, rather than removed.
    QCOMPARE(Stock("G2", "A"), Row(0, 0, 0, 0));
    QCOMPARE(HeaderText(spdb, "KB1", "sfsh"), QStringLiteral("N"));
}

void TestApproval::settlementMovesSettledAmounts()
{
    const DocumentKind &fkd = Kind("fkd");
    // Two approved receipts with totals 1000 and 300; their yje starts empty and rises only
    // through approved settlements.
    InsertDocument(Kind("cgzh"), "CJ1", {}, {{"ze", 1000}, {"sfsh", "Y"}});
    InsertDocument(Kind("cgzh"), "CJ2", {}, {{"ze", 300}, {"sfsh", "Y"}});
    // Settled amounts by line; a number naming no receipt changes nothing.
    InsertDocument(fkd, "YF2", {{"CJ1", 400.5}, {"CJ2", 300}, {"CJ9", 50}});
    InsertDocument(fkd, "YF1", {}, {{"ze", 80}});
    DocumentListWindow w(fkd);
    w.show();
    // YF2 is the current row when the list opens, so the first click approves it.
    QCOMPARE(w.ADOQuery1->text("djbh"), QStringLiteral("YF2"));
    MessageRecorder rec;
    w.SpeedButton6->click();
    QCOMPARE(rec.texts(), QStringList{"审核过后,进货单号的已付金额将会相应的增加,单据将不能修改与删除,真的要审核吗?"});
    // 400.5 lands on CJ1 and 300 on CJ2.
    QCOMPARE(Value("select yje from sp_cgzhb where djbh='CJ1'").toDouble(), 400.5);
    QCOMPARE(Value("select yje from sp_cgzhb where djbh='CJ2'").toDouble(), 300.0);
    // Voiding YF2 takes its amounts back: CJ1 returns to 0.
    w.SpeedButton8->click();
    QCOMPARE(Value("select yje from sp_cgzhb where djbh='CJ1'").toDouble(), 0.0);
    QCOMPARE(HeaderText(fkd, "YF2", "sfzf"), QStringLiteral("Y"));
    // Without lines: the plain question and only the header.
    w.ADOQuery1->moveTo(1);
    rec.clear();
    w.SpeedButton6->click();
    QCOMPARE(rec.texts(), QStringList{"审核过后,单据将不能修改与删除,真的要审核吗?"});
    QCOMPARE(HeaderText(fkd, "YF1", "sfsh"), QStringLiteral("Y"));
    // A failing statement names the settled document and changes nothing.
    InsertDocument(fkd, "YF3", {{"CJ1", 10}, {"CJ2", 20}});
    // The trigger aborts only CJ2's update, so CJ1's 10 from YF3's first line must be rolled back.
    Exec("create trigger t before update on sp_cgzhb when new.djbh='CJ2' begin select raise(abort, 'x'); end");
    QString message;
    QVERIFY(!Run("fkd", ApprovalAction::Approve, "YF3", &message));
    QCOMPARE(message, QStringLiteral("保存进货单号CJ2时出现错误!"));
    // CJ1's yje is still 0, not 10.
    QCOMPARE(Value("select yje from sp_cgzhb where djbh='CJ1'").toDouble(), 0.0);
}

void TestApproval::stocktakingReplacesAndRestores()
{
    const DocumentKind &sppd = Kind("sppd");
    // G1 starts at 9,20,11,2.
    SetStock("G1", Warehouse, 9, 20, 11, 2);
    SetStock("G5", Warehouse, 4, 4, 0, 0); // not counted: gone after approval
    // Line: counted pdsl (sl), recorded book and opening quantity (dj).
    InsertDocument(sppd, "KP1", {{"G1", 8, 9}}, In(Warehouse));
    // The stocktaking's own commands never test the lock.
    QString message;
    QVERIFY2(Run("sppd", ApprovalAction::Approve, "KP1", &message), qPrintable(message));
    // The counted 8 becomes the first and fourth values and both counters are cleared; G5, with no
    // line, is deleted.
    QCOMPARE(Stock("G1", Warehouse), Row(8, 0, 0, 8));
    QCOMPARE(Stock("G5", Warehouse).exists, false);
    // Unapproving the stocktaking rebuilds the rows it replaced, not just the quantities it
    // counted.
    QVERIFY2(Run("sppd", ApprovalAction::Unapprove, "KP1", &message), qPrintable(message));
    // The rows as they were before the approval, counters included.
    QCOMPARE(Stock("G1", Warehouse), Row(9, 20, 11, 2));
    // G5 is restored too, although it had no line in the count.
    QCOMPARE(Stock("G5", Warehouse), Row(4, 4, 0, 0));
    QCOMPARE(HeaderText(sppd, "KP1", "sfsh"), QStringLiteral("N"));
}

void TestApproval::stocktakingTakenBackWhileAnotherIsOpen_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("openWarehouse"); // of the unapproved second count
    QTest::addColumn<bool>("refused");
    QTest::newRow("unapprove, same warehouse") << int(ApprovalAction::Unapprove) << Warehouse << true;
    QTest::newRow("void, same warehouse") << int(ApprovalAction::Void) << Warehouse << true;
    QTest::newRow("unapprove, other warehouse") << int(ApprovalAction::Unapprove) << Other << false;
    QTest::newRow("void, other warehouse") << int(ApprovalAction::Void) << Other << false;
}

void TestApproval::stocktakingTakenBackWhileAnotherIsOpen()
{
    QFETCH(int, action);
    QFETCH(QString, openWarehouse);
    QFETCH(bool, refused);
    const DocumentKind &sppd = Kind("sppd");
    SetStock("G1", Warehouse, 9, 9, 0, 0);
    InsertDocument(sppd, "KP1", {{"G1", 8, 9}}, In(Warehouse));
    QString message;
    // KP1 is approved first, leaving G1 at 8,0,0,8.
    QVERIFY2(Run("sppd", ApprovalAction::Approve, "KP1", &message), qPrintable(message));
    // A second count of the warehouse, saved after the first was approved.
    InsertDocument(sppd, "KP2", {{"G1", 7, 8}}, In(openWarehouse));
    QCOMPARE(Run("sppd", ApprovalAction(action), "KP1", &message), !refused);
    if (refused) {
        QCOMPARE(message, LockMessage);
        // Refused: KP1 stays approved and unvoided, and the counted quantities stay in place.
        QCOMPARE(Stock("G1", Warehouse), Row(8, 0, 0, 8));
        QCOMPARE(HeaderText(sppd, "KP1", "sfsh"), QStringLiteral("Y"));
        QCOMPARE(HeaderText(sppd, "KP1", "sfzf"), QStringLiteral("N"));
    } else {
        // Accepted: the row returns to its state before KP1's approval.
        QCOMPARE(Stock("G1", Warehouse), Row(9, 9, 0, 0));
    }
    // The open count itself is approved without any test of other counts.
    QVERIFY2(Run("sppd", ApprovalAction::Approve, "KP2", &message), qPrintable(message));
}

QTEST_MAIN(TestApproval)
#include "tst_approval.moc"
