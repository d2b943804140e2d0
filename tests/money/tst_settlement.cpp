// Money receipts settle sales shipments and payments settle purchase
// receipts: approving adds each line's amount to the settled document's yje,
// unapproving and voiding take it back, on the real windows over a real
// database; the open amounts the pickers offer follow.
#include <QtTest>
#include <memory>

#include "KindWindows.h"
#include "MoneyFixtures.h"
#include "TestSupport.h"
#include "engine/ApprovalService.h"
#include "money/MoneyDocuments.h"
#include "engine/SettlementLines.h"
#include "platform/grid/DBGridEh.h"
#include "reference/sp_ryselect.h"
#include "partners_goods/sp_wldwselect.h"

using namespace money;

// Drives the money windows of both sides (receipts against sales shipments, payments against
// purchase receipts) through a Session that opens list windows and document dialogs and records
// every message box. Each test then checks the settled documents' stored yje, the money headers'
// sfsh and sfzf, and what the open-amount picker offers. QtTest runs init before and cleanup after
// every test function, so each test gets a session of its own. Tests fed by Sides() run once per
// row and read its kind and settled columns. Where the windows cannot reach a state or a failure,
// tests write it straight into the database through fixture helpers or a trigger.
class TestSettlement : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settledInTwoDocuments_data() { Sides(); }
    void settledInTwoDocuments();
    void failedCommandChangesNothing_data();
    void failedCommandChangesNothing();
    void documentWithoutLines_data() { Sides(); }
    void documentWithoutLines();
    void lineRule_data();
    void lineRule();
    void typedNegativeAmountIsAnError_data() { Sides(); }
    void typedNegativeAmountIsAnError();
    void addByNumber_data() { Sides(); }
    void addByNumber();
    void pickerApprovesInPlace_data();
    void pickerApprovesInPlace();
    void pickAllUndoesItsOwnLines();
    void repeatedAmountsLeaveNoTrace();
    void editDialogTypedTotal();

private:
    DocumentListWindow *list(const QString &kind) { return m_s.list(kind); }
    DocumentForm *dialog(DocumentDialogRole role = DocumentDialogRole::Add) { return m_s.dialog(role); }
    // Saves a new document of the list's kind with one line settling
    // `amount` of `settledDoc` (added by number); its number.
    QString saveWithLine(const QString &settledDoc, const QString &amount);

    // Started in init and stopped in cleanup. Its msgs records each message box text in order, can
    // be cleared between steps, and answerNext sets the answer to the next question.
    Session m_s;
};

void TestSettlement::init()
{
    // If the session cannot start, the test fails with the session's own error text rather than
    // running against a half-built database.
    QVERIFY2(m_s.start(), qPrintable(m_s.error()));
}

void TestSettlement::cleanup()
{
    m_s.stop();
}

QString TestSettlement::saveWithLine(const QString &settledDoc, const QString &amount)
{
    // Returns an empty number both when no dialog opens and when the save is refused, so callers
    // only have to check isEmpty.
    DocumentForm *form = dialog();
    if (!form)
        return QString();
    FillMoneyHeader(form);
    // The line takes its open amount from the stored settled document; typing bckje afterwards
    // replaces the amount the line started with.
    AddByNumber(form, settledDoc);
    entry::TypeCell(form, 0, QStringLiteral("bckje"), amount);
    form->SpeedButton2Click();
    // Edit6 holds the number the saved document was given, and isSaved tells a refused save from a
    // stored one.
    return form->isSaved() ? form->Header->Edit6->text() : QString();
}

// The done-when road: one settled document, two money documents (one picked
// from the open-amount picker, one added by number); each approval adds its
// own amount, unapproval and void take it back, and the picker's open
// amount follows every step.
void TestSettlement::settledInTwoDocuments()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    const Side side{kind, settled};
    const QString doc = side.doc(1);
    // A settled document with total 1000 and, as the first Yje check shows, nothing settled yet,
    // so all 1000 is open.
    Settled(settled, doc, 1000);
    DocumentListWindow *w = list(kind);
    // The phrase the approve, unapprove and void questions below embed, chosen by side.
    const QString word = kind == QLatin1String("skd") ? QStringLiteral("出货单号的已收金额") : QStringLiteral("进货单号的已付金额");

    // The first: picked with the whole open amount, 600 of it settled now.
    DocumentForm *first = dialog();
    QVERIFY(first);
    FillMoneyHeader(first);
    QVERIFY(InOpenAmountPicker(first, [&](OpenAmountPicker *p) {
        QCOMPARE(Listed(p), (QMap<QString, double>{{doc, 1000}}));
        p->CheckBox1->setChecked(false);
        QVERIFY(entry::GoTo(p->ADOQuery1, QStringLiteral("djbh"), doc));
        p->SpeedButton55->click();
        QVERIFY(!p->isVisible());
    }));
    QCOMPARE(LineNumbers(first->ClientDataSet1), QStringList{doc});
    // The picked line starts at the whole open amount: bckje 1000, so nothing would stay open.
    QCOMPARE(entry::Cell(first, 0, "bckje").toDouble(), 1000.0);
    QVERIFY(entry::TypeCell(first, 0, QStringLiteral("bckje"), QStringLiteral("600")));
    // hsje is what this line leaves open: wje - bckje = 1000 - 600 = 400.
    QCOMPARE(entry::Cell(first, 0, "hsje").toDouble(), 400.0);
    first->SpeedButton2Click();
    QVERIFY2(first->isSaved(), qPrintable(m_s.msgs->texts().join('|')));
    const QString one = first->Header->Edit6->text();
    QCOMPARE(Yje(settled, doc), 0.0); // saving settles nothing

    // The second: by number, still the whole amount open (nothing approved).
    const QString two = saveWithLine(doc, QStringLiteral("400"));
    QVERIFY(!two.isEmpty());
    // Still 1000: the first document is only saved, and saving settles nothing.
    QCOMPARE(fixture::Value(QStringLiteral("select wje from %1 where djbh=?").arg(w->kind().lineTable()), {two})
                 .toDouble(),
             1000.0);

    // Reads what the picker offers right now through a throwaway dialog, which is closed without
    // being saved.
    const auto openAmount = [&]() {
        DocumentForm *probe = dialog();
        FillMoneyHeader(probe);
        QMap<QString, double> listed;
        InOpenAmountPicker(probe, [&](OpenAmountPicker *p) { listed = Listed(p); });
        probe->close();
        return listed;
    };
    // Moves the list window to the document and clicks one of its command buttons. The messages
    // are cleared first, so the texts compared afterwards hold only that command's question. The
    // yje checks that follow show the question was answered so the command ran.
    const auto run = [&](const QString &number, QPushButton *button) {
        QVERIFY(entry::GoTo(w->ADOQuery1, QStringLiteral("djbh"), number));
        m_s.msgs->clear();
        button->click();
    };

    // SpeedButton6 approves the first document: 0 + 600 = 600 settled, and 1000 - 600 = 400 is
    // still offered.
    run(one, w->SpeedButton6);
    QCOMPARE(m_s.msgs->texts(),
             QStringList{QStringLiteral("审核过后,") + word + QStringLiteral("将会相应的增加,单据将不能修改与删除,真的要审核吗?")});
    QCOMPARE(Yje(settled, doc), 600.0);
    QCOMPARE(openAmount(), (QMap<QString, double>{{doc, 400}}));

    // Approving the second adds its 400: 600 + 400 = 1000, the whole total.
    run(two, w->SpeedButton6);
    QCOMPARE(Yje(settled, doc), 1000.0);
    QCOMPARE(openAmount(), (QMap<QString, double>{})); // settled in full: no longer offered

    // SpeedButton7 unapproves the second, taking its 400 back to leave 600.
    run(two, w->SpeedButton7);
    QCOMPARE(m_s.msgs->texts(),
             QStringList{QStringLiteral("反审过后,") + word + QStringLiteral("将会相应的减少,单据将可以修改与删除,真的要反审吗?")});
    QCOMPARE(Yje(settled, doc), 600.0);
    QCOMPARE(openAmount(), (QMap<QString, double>{{doc, 400}}));

    // SpeedButton8 voids the approved first document, and the void takes its 600 back as well: 0
    // settled, 1000 open again.
    run(one, w->SpeedButton8);
    QCOMPARE(m_s.msgs->texts(),
             QStringList{QStringLiteral("作废过后,") + word + QStringLiteral("将会相应的减少,单据将不能反审,真的要作废吗?")});
    QCOMPARE(Yje(settled, doc), 0.0);
    QCOMPARE(openAmount(), (QMap<QString, double>{{doc, 1000}}));
    // A void document is never taken back again.
    run(one, w->SpeedButton7);
    // The refusal comes alone, with no question asked, and yje stays at 0.
    QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("此单据已经作废,不能进行反审操作!")});
    QCOMPARE(Yje(settled, doc), 0.0);
}

void TestSettlement::failedCommandChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("settled");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("failing"); // "line": the second line's document, "header": the money header
    QTest::addColumn<QString>("message");
    // On a line failure the message names doc(2), the settled document whose update the trigger
    // refuses.
    QTest::newRow("receipt, a line fails") << "skd" << "xsch" << true << "line" << "保存出货单号XC2405060002时出现错误!";
    QTest::newRow("payment, a line fails") << "fkd" << "cgzh" << true << "line" << "保存进货单号CJ2405060002时出现错误!";
    QTest::newRow("receipt, the header fails") << "skd" << "xsch" << true << "header" << "保存数据时出现错误!";
    QTest::newRow("payment without lines, the header fails") << "fkd" << "cgzh" << false << "header"
                                                             << "保存数据时出现错误!";
    QTest::newRow("receipt without lines, the header fails") << "skd" << "xsch" << false << "header"
                                                             << "保存数据时出现错误!";
}

// A command that fails anywhere leaves every yje and the header as they
// were; a document without lines changes its state the same way and with the
// same message as one with lines.
void TestSettlement::failedCommandChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    QFETCH(bool, lines);
    QFETCH(QString, failing);
    QFETCH(QString, message);
    const Side side{kind, settled};
    const DocumentKind &k = fixture::Kind(qPrintable(kind));
    // Total 500 with 100 already settled on each. If a command left any part of its work behind,
    // one of the yje values would no longer read 100.
    Settled(settled, side.doc(1), 500, 100);
    Settled(settled, side.doc(2), 500, 100);
    QVector<fixture::Line> settlement;
    // Without lines, M1 and M2 settle nothing and only their headers change; the last two rows
    // cover that case.
    if (lines)
        settlement = {fixture::Line{side.doc(1), 200}, fixture::Line{side.doc(2), 50}};
    // M1 is unapproved, so it can be approved. Its lines add up to 200 + 50 = 250, the ze it is
    // given.
    fixture::InsertDocument(k, QStringLiteral("M1"), settlement, {{"ze", 250}, {"wldwbh", "GYS01"}});
    // M2 is already approved, so it can be unapproved and voided.
    fixture::InsertDocument(k, QStringLiteral("M2"), settlement, {{"ze", 250}, {"wldwbh", "GYS01"}, {"sfsh", "Y"}});
    // A line failure refuses only the update of doc(2)'s header, so doc(1)'s update can succeed
    // and must not be kept. A header failure refuses every update of the money header.
    const QString table = failing == QLatin1String("line") ? DocumentKind::HeaderTableOf(settled) : k.headerTable();
    const QString when = failing == QLatin1String("line") ? QStringLiteral("new.djbh='%1'").arg(side.doc(2))
                                                          : QStringLiteral("1");
    // In an SQLite trigger, raise(abort, ...) aborts the updating statement with an error, and the
    // command turns that into the expected message.
    fixture::Exec(QStringLiteral("create trigger refuse before update on %1 when %2 begin select raise(abort, "
                                 "'refused'); end")
                      .arg(table, when));

    DocumentListWindow *w = list(kind);
    const struct {
        const char *number;
        QPushButton *button;
        const char *sfsh;
    } commands[] = {{"M1", w->SpeedButton6, "N"}, {"M2", w->SpeedButton7, "Y"}, {"M2", w->SpeedButton8, "Y"}};
    for (const auto &c : commands) {
        QVERIFY(entry::GoTo(w->ADOQuery1, QStringLiteral("djbh"), QString::fromLatin1(c.number)));
        m_s.msgs->clear();
        c.button->click();
        QCOMPARE(m_s.msgs->count(), 2); // the question, then the failure
        QCOMPARE(m_s.msgs->last(), message);
        // 100 on both proves that the refused update and the one made before it were both undone.
        QCOMPARE(Yje(settled, side.doc(1)), 100.0);
        QCOMPARE(Yje(settled, side.doc(2)), 100.0);
        QCOMPARE(fixture::HeaderText(k, QString::fromLatin1(c.number), QStringLiteral("sfsh")),
                 QString::fromLatin1(c.sfsh));
        // sfzf stays N even when the command was a void.
        QCOMPARE(fixture::HeaderText(k, QString::fromLatin1(c.number), QStringLiteral("sfzf")), QStringLiteral("N"));
        // The list row still shows the old state, so the window did not take the failed command's
        // outcome into its row.
        QCOMPARE(w->ADOQuery1->text(QStringLiteral("sfsh")), QString::fromLatin1(c.sfsh));
    }
}

// A document without lines: its typed total is required and checked, saved
// rounded, and its commands change its state only, with the plain questions.
void TestSettlement::documentWithoutLines()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    const Side side{kind, settled};
    Settled(settled, side.doc(1), 300);
    DocumentListWindow *w = list(kind);
    DocumentForm *form = dialog();
    QVERIFY(form);
    TypedTotalBlock *total = Total(form);
    QVERIFY(total);
    // With no lines the typed total Edit70 and its label show, and the save reads the total from
    // them.
    QVERIFY(total->Edit70->isVisible() && total->Label70->isVisible());
    QVERIFY(form->SpeedButton2->isEnabled()); // a document may be saved without lines
    FillMoneyHeader(form);

    const struct {
        const char *typed;
        const char *message;
    } refused[] = {{"", "总额不能为空!"}, {"abc", "您输入的不是小数类型的总额!"}, {"-2", "总额不能小于零!"}};
    for (const auto &r : refused) {
        total->Edit70->setText(QString::fromUtf8(r.typed));
        m_s.msgs->clear();
        form->SpeedButton2Click();
        QCOMPARE(m_s.msgs->texts(), QStringList{QString::fromUtf8(r.message)});
        QVERIFY(!form->isSaved());
    }
    // A line hides the typed total; without it again the text counts.
    AddByNumber(form, side.doc(1));
    QVERIFY(!total->Edit70->isVisible());
    // SpeedButton10 asks before it removes the line, and answerNext(true) confirms. With the line
    // gone the total shows again.
    m_s.msgs->answerNext(true);
    form->SpeedButton10Click();
    QVERIFY(total->Edit70->isVisible());
    total->Edit70->setText(QStringLiteral("12.345"));
    m_s.msgs->clear();
    form->SpeedButton2Click();
    QVERIFY2(form->isSaved(), qPrintable(m_s.msgs->texts().join('|')));
    const QString number = form->Header->Edit6->text();
    const DocumentKind &k = w->kind();
    // The total is stored rounded to two places: 12.345 becomes 12.35.
    QCOMPARE(fixture::Value(QStringLiteral("select ze from %1 where djbh=?").arg(k.headerTable()), {number}).toDouble(),
             12.35);
    // No line rows are stored for a document saved without lines.
    QCOMPARE(fixture::Value(QStringLiteral("select count(*) from %1 where djbh=?").arg(k.lineTable()), {number}).toInt(),
             0);
    form->close();

    QVERIFY(entry::GoTo(w->ADOQuery1, QStringLiteral("djbh"), number));
    // Approve, unapprove, approve, then void. Each asks the plain question, with no settled-amount
    // phrase, and changes only sfsh and sfzf. Its typed total is never added to any yje.
    const struct {
        QPushButton *button;
        const char *question;
        const char *sfsh;
        const char *sfzf;
    } steps[] = {{w->SpeedButton6, "审核过后,单据将不能修改与删除,真的要审核吗?", "Y", "N"},
                 {w->SpeedButton7, "反审过后,单据将可以修改与删除,真的要反审吗?", "N", "N"},
                 {w->SpeedButton6, "审核过后,单据将不能修改与删除,真的要审核吗?", "Y", "N"},
                 {w->SpeedButton8, "作废过后,单据将不能反审,真的要作废吗?", "Y", "Y"}};
    for (const auto &s : steps) {
        m_s.msgs->clear();
        s.button->click();
        QCOMPARE(m_s.msgs->texts(), QStringList{QString::fromUtf8(s.question)});
        QCOMPARE(fixture::HeaderText(k, number, QStringLiteral("sfsh")), QString::fromLatin1(s.sfsh));
        QCOMPARE(fixture::HeaderText(k, number, QStringLiteral("sfzf")), QString::fromLatin1(s.sfzf));
        QCOMPARE(Yje(settled, side.doc(1)), 0.0); // its total is settled nowhere
    }
}

void TestSettlement::lineRule_data()
{
    // QVariant inputs let a row pass an empty bckje; the After columns are what PostRule leaves in
    // the line.
    QTest::addColumn<QVariant>("wje");
    QTest::addColumn<QVariant>("bckje");
    QTest::addColumn<double>("wjeAfter");
    QTest::addColumn<double>("bckjeAfter");
    QTest::addColumn<double>("hsjeAfter");
    QTest::addColumn<bool>("posted");
    QTest::newRow("part of the open amount") << QVariant(1000.0) << QVariant(600.0) << 1000.0 << 600.0 << 400.0 << true;
    QTest::newRow("above the open amount: nothing stays open") << QVariant(1000.0) << QVariant(1200.0) << 1000.0
                                                               << 1200.0 << 0.0 << true;
    // The mask rounds to two places: wje 20.004 becomes 20.0 and bckje 10.005 becomes 10.01, so
    // hsje = 20.0 - 10.01 = 9.99.
    QTest::newRow("rounded by the amount mask") << QVariant(20.004) << QVariant(10.005) << 20.0 << 10.01 << 9.99 << true;
    QTest::newRow("empty amount settles nothing") << QVariant(80.0) << QVariant() << 80.0 << 0.0 << 80.0 << true;
    // A negative wje is stored as 0, so hsje also comes out at 0.
    QTest::newRow("a negative open amount reads 0") << QVariant(-5.0) << QVariant(0.0) << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("a negative amount is refused") << QVariant(80.0) << QVariant(-1.0) << 0.0 << 0.0 << 0.0 << false;
}

void TestSettlement::lineRule()
{
    QFETCH(QVariant, wje);
    QFETCH(QVariant, bckje);
    QFETCH(double, wjeAfter);
    QFETCH(double, bckjeAfter);
    QFETCH(double, hsjeAfter);
    QFETCH(bool, posted);
    DataSet lines;
    // An in-memory line set with the settlement line fields and a single record holding the row's
    // inputs.
    lines.setFields(SettlementLines::Fields(false));
    lines.createDataSet();
    lines.append();
    lines.setValue(QStringLiteral("wje"), wje);
    lines.setValue(QStringLiteral("bckje"), bckje);
    // PostRule checks and normalizes the current record and stamps djbh with the given number. It
    // returns an empty string when the line is accepted and the refusal text when it is not.
    const QString refusal = SettlementLines::PostRule(lines, fixture::Kind("fkd"), QStringLiteral("YF1"));
    QCOMPARE(refusal.isEmpty(), posted);
    if (!posted) {
        QCOMPARE(refusal, QStringLiteral("必须为不能小于零的小数类型的本次付款金额!"));
        // A refused line is not inspected further, since its after values in the row are all 0.
        return;
    }
    QCOMPARE(lines.text(QStringLiteral("djbh")), QStringLiteral("YF1"));
    QCOMPARE(lines.number(QStringLiteral("wje")), wjeAfter);
    QCOMPARE(lines.number(QStringLiteral("bckje")), bckjeAfter);
    QCOMPARE(lines.number(QStringLiteral("hsje")), hsjeAfter);
}

// A negative amount settled now, typed into the line, is refused in the
// error box; the line stays in editing to be corrected.
void TestSettlement::typedNegativeAmountIsAnError()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    const QString doc = Side{kind, settled}.doc(1);
    Settled(settled, doc, 1000);
    list(kind);
    DocumentForm *form = dialog();
    QVERIFY(form);
    FillMoneyHeader(form);
    AddByNumber(form, doc);
    QCOMPARE(LineNumbers(form->ClientDataSet1), QStringList{doc});
    m_s.msgs->clear();
    // TypeCell returns false when the typed value is not accepted by the line.
    QVERIFY(!entry::TypeCell(form, 0, QStringLiteral("bckje"), QStringLiteral("-1")));
    // The message differs between sides by one word: receipt or payment.
    const QString message = QStringLiteral("必须为不能小于零的小数类型的本次")
                            + (kind == QLatin1String("skd") ? QStringLiteral("收") : QStringLiteral("付"))
                            + QStringLiteral("款金额!");
    QCOMPARE(m_s.msgs->texts(), QStringList{message});
    // errorTexts shows the message came as an error box, not as a question.
    QCOMPARE(m_s.msgs->errorTexts(), QStringList{message});
    // The refused edit stays open. Cancelling it restores the 1000 the line started with.
    QCOMPARE(form->ClientDataSet1->state(), DataSet::State::Edit);
    form->ClientDataSet1->cancel();
    QCOMPARE(entry::Cell(form, 0, "bckje").toDouble(), 1000.0);
    form->close();
}

// 增行&Y: the refusals, the stored number for any letter case, a document
// settled beyond its total as a line of 0, another partner's document taken.
void TestSettlement::addByNumber()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    const Side side{kind, settled};
    const bool receipt = kind == QLatin1String("skd");
    const QString word = receipt ? QStringLiteral("出货单号") : QStringLiteral("进货单号");
    // doc(1) is 100 with 30 settled; doc(2) is unapproved; doc(3) is approved but void; doc(4) has
    // 130 settled against 100; doc(5), for 70, belongs to partner GYS03.
    Settled(settled, side.doc(1), 100, 30);
    Settled(settled, side.doc(2), 100, 0, QStringLiteral("N"));
    Settled(settled, side.doc(3), 100, 0, QStringLiteral("Y"), QStringLiteral("Y"));
    Settled(settled, side.doc(4), 100, 130);
    Settled(settled, side.doc(5), 70, 0, QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("GYS03"));
    list(kind);
    DocumentForm *form = dialog();
    QVERIFY(form);
    FillMoneyHeader(form);
    // Label5 names the settled kind's number, the same word the refusals use.
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label5"))->text(), word);

    const struct {
        QString number;
        QString message; // empty: none
        QString boxAfter;
    } refused[] = {{QString(), word + QStringLiteral("不能为空!"), QString()},
                   {QStringLiteral("NOSUCH"), QString(), QString()},
                   {side.doc(2), QStringLiteral("此") + word + QStringLiteral("没有审核,不能使用!"), side.doc(2)},
                   {side.doc(3), QStringLiteral("此") + word + QStringLiteral("已经作废,不能使用!"), side.doc(3)}};
    for (const auto &r : refused) {
        m_s.msgs->clear();
        AddByNumber(form, r.number);
        QCOMPARE(m_s.msgs->texts(), r.message.isEmpty() ? QStringList() : QStringList{r.message});
        QCOMPARE(form->Edit5->text(), r.boxAfter);
        QCOMPARE(form->ClientDataSet1->recordCount(), 0);
    }

    m_s.msgs->clear();
    AddByNumber(form, side.doc(1).toLower());
    AddByNumber(form, side.doc(4));
    // doc(5) belongs to another partner, and it is taken without a warning.
    AddByNumber(form, side.doc(5)); // another partner: not compared
    QCOMPARE(m_s.msgs->texts(), QStringList());
    QCOMPARE(LineNumbers(form->ClientDataSet1), (QStringList{side.doc(1), side.doc(4), side.doc(5)}));
    // Joins one line's ze, yje, wje, bckje and hsje into a single string for comparison.
    const auto amounts = [form](int row) {
        QStringList v;
        for (const char *f : {"ze", "yje", "wje", "bckje", "hsje"})
            v << QString::number(entry::Cell(form, row, f).toDouble());
        return v.join(QLatin1Char(' '));
    };
    // For doc(1), 100 - 30 = 70 is open, bckje starts at 70, and hsje = 70 - 70 = 0.
    QCOMPARE(amounts(0), QStringLiteral("100 30 70 70 0"));
    QCOMPARE(amounts(1), QStringLiteral("100 130 0 0 0")); // overpaid: 0 open
    // The line's rq is taken from the settled document.
    QCOMPARE(entry::Cell(form, 0, "rq").toString(), QStringLiteral("2024-05-06"));

    // The duplicate is caught even though the first add was typed in lower case.
    AddByNumber(form, side.doc(1));
    QCOMPARE(m_s.msgs->texts(), QStringList{(receipt ? QStringLiteral("收款单") : QStringLiteral("付款单"))
                                          + QStringLiteral("中已经添加了这个") + word + QStringLiteral(",不能重复添加!")});
    QCOMPARE(form->ClientDataSet1->recordCount(), 3);

    // The save takes the sum of the lines, whatever the hidden total says.
    Total(form)->Edit70->setText(QStringLiteral("999"));
    form->SpeedButton2Click();
    QVERIFY(form->isSaved());
    // ze is the sum of the lines' bckje, 70 + 0 + 70 = 140, not the 999 typed into the hidden
    // total.
    QCOMPARE(fixture::Value(QStringLiteral("select ze from %1 where djbh=?").arg(form->kind().headerTable()),
                            {form->Header->Edit6->text()})
                 .toDouble(),
             140.0);
    // The lines are stored in the order they were added, each with its own bckje.
    QCOMPARE(fixture::Value(QStringLiteral("select group_concat(dh || ':' || bckje, ',') from (select dh, bckje from "
                                           "%1 where djbh=? order by id)")
                                .arg(form->kind().lineTable()),
                            {form->Header->Edit6->text()})
                 .toString(),
             side.doc(1) + QStringLiteral(":70.0,") + side.doc(4) + QStringLiteral(":0.0,") + side.doc(5)
                 + QStringLiteral(":70.0"));
}

void TestSettlement::pickerApprovesInPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("settled");
    QTest::addColumn<QString>("question");
    QTest::addColumn<double>("kcsl");
    QTest::addColumn<double>("rksl");
    QTest::addColumn<double>("cksl");
    // Stock of SP01 in CK01 starts at 10, and approving the settled document moves 3 of it: a
    // shipment leaves 10 - 3 = 7 with cksl 3, and a receipt gives 10 + 3 = 13 with rksl 3.
    QTest::newRow("shipment out of stock") << "skd" << "xsch"
                                           << "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?"
                                           << 7.0 << 0.0 << 3.0;
    QTest::newRow("purchase receipt into stock") << "fkd" << "cgzh"
                                                 << "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"
                                                 << 13.0 << 3.0 << 0.0;
}

// The picker lists an unapproved document, refuses to pick it, approves it
// in place under the stocktaking lock with its own stock movement, and then
// picks it. The settled kind's list, open meanwhile, shows the approval in
// the document's row alone: its rows (not one written since it was read),
// their order and its current row stay.
void TestSettlement::pickerApprovesInPlace()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    QFETCH(QString, question);
    QFETCH(double, kcsl);
    QFETCH(double, rksl);
    QFETCH(double, cksl);
    const Side side{kind, settled};
    const QString doc = side.doc(1);
    // The settled document starts unapproved, so the picker lists it but will not pick it.
    Settled(settled, doc, 300, 0, QStringLiteral("N"));
    fixture::SetStock("SP01", "CK01", 10);
    fixture::Exec(QStringLiteral("insert into sp_sppdb (djbh, ckbh, sfsh, sfzf) values ('PD1', 'CK01', 'N', 'N')"));
    Settled(settled, side.doc(2), 50);
    // A separate list window of the settled kind, owned by this test, kept open to watch how the
    // approval shows up in it.
    const std::unique_ptr<DocumentListWindow> settledList = KindWindows::List(settled);
    QVERIFY(settledList);
    settledList->show();
    QVERIFY(settledList->OpenHeaders());
    QVERIFY(entry::GoTo(settledList->ADOQuery1, QStringLiteral("djbh"), side.doc(2)));
    Settled(settled, side.doc(3), 60); // written behind the list's back
    // Snapshot of the rows the list shows, taken after doc(3) was written, which the list has not
    // read.
    const QStringList shown = KindWindows::Numbers(settledList->ADOQuery1);
    list(kind);
    DocumentForm *form = dialog();
    QVERIFY(form);
    FillMoneyHeader(form);
    QVERIFY(InOpenAmountPicker(form, [&](OpenAmountPicker *p) {
        QVERIFY(p->SpeedButton6->isEnabled());
        QVERIFY(entry::GoTo(p->ADOQuery1, QStringLiteral("djbh"), doc));
        m_s.msgs->clear();
        // SpeedButton55 picks; an unapproved document is refused.
        p->SpeedButton55->click();
        QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("此单据还没有审核!")});

        m_s.msgs->clear();
        p->SpeedButton6->click();
        QCOMPARE(m_s.msgs->texts(), QStringList{fixture::Kind(qPrintable(settled)).stocktakingLockMessage()});
        // The refused approval left the stock untouched.
        QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 0, 0));

        fixture::Exec(QStringLiteral("update sp_sppdb set sfsh='Y'"));
        m_s.msgs->clear();
        p->SpeedButton6->click();
        QCOMPARE(m_s.msgs->texts(), QStringList{question});
        QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(kcsl, rksl, cksl));
        QCOMPARE(fixture::HeaderText(fixture::Kind(qPrintable(settled)), doc, QStringLiteral("sfsh")),
                 QStringLiteral("Y"));
        // The picker's own row shows the new state at once, with no reread.
        QCOMPARE(p->ADOQuery1->text(QStringLiteral("sfsh")), QStringLiteral("Y"));

        m_s.msgs->clear();
        // With CheckBox1 on, the picker stays open after a pick, so the same document can be
        // picked a second time.
        p->CheckBox1->setChecked(true);
        p->SpeedButton55->click();
        QCOMPARE(m_s.msgs->texts(), QStringList());
        p->SpeedButton55->click(); // picked twice: refused
        QCOMPARE(m_s.msgs->count(), 1);
        QVERIFY(m_s.msgs->last().endsWith(doc + QStringLiteral(",不能重复添加!")));
    }));
    QCOMPARE(LineNumbers(form->ClientDataSet1), QStringList{doc});
    QCOMPARE(Yje(settled, doc), 0.0); // the approval of the settled document settles nothing
    // The settled list keeps exactly its rows, their order and its current row. Only the approved
    // document's row changes: its sfsh, its approver's name and its blue colour.
    QCOMPARE(KindWindows::Numbers(settledList->ADOQuery1), shown);
    QCOMPARE(settledList->currentNumber(), side.doc(2));
    const int row = settledList->ADOQuery1->locate(QStringLiteral("djbh"), doc);
    QCOMPARE(settledList->ADOQuery1->valueAt(row, QStringLiteral("sfsh")).toString(), QStringLiteral("Y"));
    QCOMPARE(settledList->ADOQuery1->valueAt(row, QStringLiteral("shrxm")).toString(), CurrentOperator.OperatorName);
    QCOMPARE(KindWindows::RowColour(settledList->DBGridEh1, row), QColor(Qt::blue));

    // Without the settled kind's approval right the button is off.
    CurrentOperator.OperatorCode = QStringLiteral("U1");
    CurrentOperator.Rights.clear();
    QVERIFY(InOpenAmountPicker(form, [&](OpenAmountPicker *p) { QVERIFY(!p->SpeedButton6->isEnabled()); }));
}

// 选中全部&C over the partner's documents stops at a void one and removes
// exactly the lines it appended; the lines the document had stay.
void TestSettlement::pickAllUndoesItsOwnLines()
{
    const Side side{"skd", "xsch"};
    // The dates put doc(1) to doc(4) newest first in the picker's list.
    Settled("xsch", side.doc(1), 100, 0, "Y", "N", "GYS01", "2024-05-09");
    Settled("xsch", side.doc(2), 200, 0, "Y", "N", "GYS01", "2024-05-08");
    Settled("xsch", side.doc(3), 300, 0, "Y", "Y", "GYS01", "2024-05-07");
    Settled("xsch", side.doc(4), 50, 50, "Y", "N", "GYS01", "2024-05-06"); // settled in full
    // Another partner's document, so the picker never lists it.
    Settled("xsch", side.doc(5), 60, 0, "Y", "N", "GYS03", "2024-05-06");
    list(QStringLiteral("skd"));
    DocumentForm *form = dialog();
    QVERIFY(form);
    FillMoneyHeader(form);
    // A line added before the picker opens; pick-all must leave it in place.
    AddByNumber(form, side.doc(5));
    QVERIFY(InOpenAmountPicker(form, [&](OpenAmountPicker *p) {
        // The first list: the partner's unvoided documents with something open.
        QCOMPARE(Listed(p).keys(), (QList<QString>{side.doc(1), side.doc(2)}));
        p->SpeedButton1->click(); // 全部&A: every state, newest first
        // Four: doc(1) to doc(4) of partner GYS01 in every state, while doc(5) of GYS03 stays out.
        QCOMPARE(Listed(p).keys().size(), 4);
        // Newest first, so doc(3) sits third.
        QCOMPARE(p->ADOQuery1->valueAt(2, QStringLiteral("djbh")).toString(), side.doc(3));
        m_s.msgs->clear();
        p->CheckBox1->setChecked(false);
        // SpeedButton2 picks every listed document in order but stops at the void doc(3). The
        // picker stays open, and the lines it had already appended for doc(1) and doc(2) are
        // removed again.
        p->SpeedButton2->click();
        QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("单据编号:") + side.doc(3) + QStringLiteral("已经作废!")});
        QVERIFY(p->isVisible());
        QCOMPARE(LineNumbers(form->ClientDataSet1), QStringList{side.doc(5)});
        p->SpeedButton3->click(); // 最近&U, then a clean run
        p->SpeedButton1->click();
        // doc(3) is unvoided straight in the database, and the list is read again so the picker
        // sees the change.
        fixture::Exec(QStringLiteral("update sp_xschb set sfzf='N' where djbh=?"), {side.doc(3)});
        p->SpeedButton1->click();
        m_s.msgs->clear();
        p->SpeedButton2->click();
        QCOMPARE(m_s.msgs->texts(), QStringList());
        QVERIFY(!p->isVisible());
    }));
    // doc(5) stays first, followed by the four picked in list order, including doc(4), which has
    // nothing open.
    QCOMPARE(LineNumbers(form->ClientDataSet1),
             (QStringList{side.doc(5), side.doc(1), side.doc(2), side.doc(3), side.doc(4)}));
}

// Amounts that have no exact binary form add up to the total exactly: a
// document settled by 0.7 and 0.1 is settled in full and offered no more.
void TestSettlement::repeatedAmountsLeaveNoTrace()
{
    const DocumentKind &skd = fixture::Kind("skd");
    const QString doc = QStringLiteral("XC2405060001");
    // Total 0.8; M1 and M2 settle 0.7 + 0.1 of it, and M3 settles 0.3 more.
    Settled(QStringLiteral("xsch"), doc, 0.8);
    fixture::InsertDocument(skd, QStringLiteral("M1"), {fixture::Line{doc, 0.7}});
    fixture::InsertDocument(skd, QStringLiteral("M2"), {fixture::Line{doc, 0.1}});
    fixture::InsertDocument(skd, QStringLiteral("M3"), {fixture::Line{doc, 0.3}});
    QString message;
    for (const char *m : {"M1", "M2"})
        QVERIFY2(ApprovalService::Run(skd, ApprovalAction::Approve, QString::fromLatin1(m), &message),
                 qPrintable(message));
    // An exact == on purpose: in doubles 0.7 + 0.1 does not come out as 0.8, yet the stored yje
    // must equal the total exactly.
    QVERIFY(Yje(QStringLiteral("xsch"), doc) == 0.8);
    // No shipment is left with ze above yje, so the picker offers this one no more.
    QCOMPARE(fixture::Value(QStringLiteral("select count(*) from sp_xschb where ze>yje")).toInt(), 0);
    // Taken off again in another order.
    QVERIFY(ApprovalService::Run(skd, ApprovalAction::Approve, QStringLiteral("M3"), &message));
    // Taken back in a different order, 1.1 - 0.7 - 0.3 - 0.1 must land on exactly 0.0.
    for (const char *m : {"M1", "M3", "M2"})
        QVERIFY(ApprovalService::Run(skd, ApprovalAction::Unapprove, QString::fromLatin1(m), &message));
    QVERIFY(Yje(QStringLiteral("xsch"), doc) == 0.0);
}

// The edit dialog: the typed total shows only while the document has no
// lines; emptied of its lines it must be given again.
void TestSettlement::editDialogTypedTotal()
{
    const DocumentKind &skd = fixture::Kind("skd");
    const QString doc = QStringLiteral("XC2405060001");
    Settled(QStringLiteral("xsch"), doc, 500);
    // A receipt with one line settling 120 of the shipment, next to a lineless one with a typed
    // total of 88.
    fixture::InsertDocument(skd, QStringLiteral("YS2405060001"), {fixture::Line{doc, 120}},
                            {{"wldwbh", "GYS01"}, {"ze", 120}});
    fixture::InsertDocument(skd, QStringLiteral("YS2405060002"), {}, {{"wldwbh", "GYS01"}, {"ze", 88}});
    DocumentListWindow *w = list(QStringLiteral("skd"));

    QVERIFY(entry::GoTo(w->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("YS2405060002")));
    DocumentForm *form = dialog(DocumentDialogRole::Edit);
    QVERIFY(form);
    // For the lineless document the typed total shows its stored 88, and SpeedButton10 is off
    // because there is no line to remove.
    QVERIFY(Total(form)->Edit70->isVisible());
    QCOMPARE(Total(form)->Edit70->text(), QStringLiteral("88"));
    QVERIFY(!form->SpeedButton10->isEnabled());
    form->close();

    QVERIFY(entry::GoTo(w->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("YS2405060001")));
    form = dialog(DocumentDialogRole::Edit);
    QVERIFY(form);
    // With a line in place the typed total is hidden and empty.
    QVERIFY(!Total(form)->Edit70->isVisible());
    QCOMPARE(Total(form)->Edit70->text(), QString());
    QCOMPARE(LineNumbers(form->ClientDataSet1), QStringList{doc});
    m_s.msgs->answerNext(true);
    // Removing the only line, once confirmed, brings the typed total back, empty.
    form->SpeedButton10Click();
    QVERIFY(Total(form)->Edit70->isVisible());
    m_s.msgs->clear();
    form->SpeedButton2Click();
    // The empty total is refused, and the stored line is still there because nothing was saved.
    QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("总额不能为空!")});
    QCOMPARE(fixture::Value(QStringLiteral("select count(*) from sp_skdjlb where djbh='YS2405060001'")).toInt(), 1);
    Total(form)->Edit70->setText(QStringLiteral("50"));
    form->SpeedButton2Click();
    QVERIFY(form->isSaved());
    // Saved with the typed 50 as its total, and its stored line is gone.
    QCOMPARE(fixture::Value(QStringLiteral("select ze from sp_skdb where djbh='YS2405060001'")).toDouble(), 50.0);
    QCOMPARE(fixture::Value(QStringLiteral("select count(*) from sp_skdjlb where djbh='YS2405060001'")).toInt(), 0);
}

QTEST_MAIN(TestSettlement)
#include "tst_settlement.moc"
