// Stocktaking on the real windows: the count dialogs (warehouse chosen with
// 盘仓库&N, lines counted, added, deleted, imported; the save and its
// refusals), the list's approval that replaces the warehouse's stock rows
// and the reversal that puts the stored rows back.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../documents/EntryFixtures.h"
#include "StocktakingFixtures.h"
#include "TestSupport.h"
#include "WorkbookFiles.h"
#include "documents/LineImportDialog.h"
#include "engine/StockService.h"
#include "platform/dialogs/FileDialogs.h"
#include "reference/sp_ckselect.h"
#include "stock_documents/StockDocumentKinds.h"
#include "stock_documents/StocktakingSheet.h"
#include "stock_documents/sp_sppdgl.h"
#include "stock_documents/sp_sppdgladd.h"
#include "stock_documents/sp_sppdglupdate.h"

using entry::OnModal;

namespace {

// Every successful save records exactly this text, and the tests compare the whole recorded list
// against it, so any extra prompt during a save makes them fail.
const QString Saved = QStringLiteral("数据保存成功!");
// CK01's stock rows as count::WarehouseRows gives them right after seeding; an unapproval or void
// that restores the warehouse must bring back exactly this list.
const QStringList SeededRows = {"SP01 10 12 2 0", "SP02 -3 0 3 0", "SP03 0 0 5 5", "SP99 4 4 0 0"};

// "盘仓库&N" with the warehouse chosen in "选择盘点仓库".
void ChooseWarehouse(Tsp_sppdgladd_frm *form, const QString &name)
{
    // The handler is armed before the click below, because that click opens the chooser modally
    // and only returns once it closes; the handler types the warehouse name and presses the
    // chooser's confirm button.
    OnModal choosing(QStringLiteral("sp_ckselect_frm"), [name](QWidget *w) {
        // The static_cast assumes that the window with this object name is a Tsp_ckselect_frm.
        auto *chooser = static_cast<Tsp_ckselect_frm *>(w);
        chooser->ComboBox1->setEditText(name);
        chooser->SpeedButton1Click();
    });
    form->SpeedButton1->click();
    // A QVERIFY failure inside this void helper returns only from the helper, so the calling test
    // goes on after a chooser that never opened.
    QVERIFY(choosing.done);
}

// A line as "spbh qcsl kcsl pdsl sysl dj pdje syje".
QString LineText(const DataSet *lines, int row)
{
    // The values are joined in the fixed order given above, so a line reads like "SP01 0 10 8 -2
    // 2.5 20 -5"; QVariant::toString prints whole doubles without a fraction.
    QStringList values;
    for (const char *f : {"spbh", "qcsl", "kcsl", "pdsl", "sysl", "dj", "pdje", "syje"})
        values << lines->valueAt(row, QString::fromLatin1(f)).toString();
    return values.join(QLatin1Char(' '));
}

// Linear search by goods code, giving -1 when the code is not on the sheet.
int RowOf(const DataSet *lines, const QString &spbh)
{
    for (int r = 0; r < lines->recordCount(); ++r)
        if (lines->valueAt(r, QStringLiteral("spbh")).toString() == spbh)
            return r;
    return -1;
}

// Reads the stored lines in id order, which is insertion order, so deleted lines are missing and
// added ones come last.
QStringList StoredLines(const QString &djbh)
{
    QStringList out;
    QSqlQuery q = Db::Exec(QStringLiteral("select spbh, qcsl, kcsl, pdsl, sysl, dj, pdje, syje from sp_sppdjlb "
                                          "where djbh=? order by id"),
                           {djbh});
    while (q.next()) {
        QStringList values;
        // The code column stays text, and every number goes through QString::number(double), so a
        // stored 8.0 prints as "8" and matches LineText's form.
        for (int i = 0; i < 8; ++i)
            values << (i == 0 ? q.value(i).toString() : QString::number(q.value(i).toDouble()));
        out << values.join(QLatin1Char(' '));
    }
    return out;
}

QString HeaderValue(const QString &djbh, const char *column)
{
    return Db::Scalar(QStringLiteral("select %1 from sp_sppdb where djbh=?").arg(QString::fromLatin1(column)), {djbh})
        .toString();
}

// An unapproved stocktaking of 一号库 as saved: SP01 counted 8, SP02 (book
// -3) counted 0, SP99 (deleted goods) counted 4; SP03 was taken off.
void InsertCount(const QString &djbh, const QString &ckbh = QStringLiteral("CK01"),
                 const QString &ckmc = QStringLiteral("一号库"))
{
    // The header total ze 20 is the sum of the lines' pdje, 20 + 0 + 0.
    count::Exec(QStringLiteral("insert into sp_sppdb (djbh, kdrq, ckbh, ckmc, ze, jbrbh, jbrxm, sfsh, sfzf) "
                               "values (?, '2026-12-01', ?, ?, 20, 'RY01', '张经办', 'N', 'N')"),
                {djbh, ckbh, ckmc});
    // For each line sysl = pdsl - kcsl and the amounts are quantity times dj: for SP01, 8 - 10 =
    // -2, pdje 8 × 2.5 = 20, syje -2 × 2.5 = -5.
    count::Exec(QStringLiteral("insert into sp_sppdjlb (djbh, spbh, spmc, qcsl, kcsl, pdsl, sysl, dj, qcje, kcje, "
                               "pdje, syje, bz) values "
                               "(?, 'SP01', '商品SP01', 0, 10, 8, -2, 2.5, 0, 25, 20, -5, ''), "
                               "(?, 'SP02', '商品SP02', 0, -3, 0, 3, 2.5, 0, -7.5, 0, 7.5, ''), "
                               "(?, 'SP99', '', 0, 4, 4, 0, 0, 0, 0, 0, 0, '')"),
                {djbh, djbh, djbh});
}

} // namespace

// Each test slot gets a fresh application directory, session and seed from init, and cleanup tears
// them down, so no stored documents or stock rows carry over between slots.
class TestStocktaking : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Records the text of every message box shown; answerNext(false) declines the next question,
    // otherwise questions are accepted, as the second save in emptySheetEmptiesTheWarehouse shows.
    std::unique_ptr<MessageRecorder> m_msgs;
    // The list stays alive across InAddDialog calls, and tests that approve afterwards rely on
    // InAddDialog having created it.
    std::unique_ptr<Tsp_sppdgl_frm> m_list;

    // The list shown, and `step` run inside its new-document dialog.
    void InAddDialog(const std::function<void(Tsp_sppdgladd_frm *)> &step)
    {
        // Created only once, so a second InAddDialog in the same test reuses the list and its
        // current row.
        if (!m_list) {
            m_list = std::make_unique<Tsp_sppdgl_frm>();
            m_list->show();
        }
        // Capturing `step` by reference is valid because the click below runs the modal dialog and
        // this handler before it returns.
        OnModal adding(QStringLiteral("sp_sppdgladd_frm"), [&step](QWidget *w) {
            auto *form = qobject_cast<Tsp_sppdgladd_frm *>(w);
            QVERIFY(form);
            step(form);
            // Closing the dialog ends its modal loop, which lets the click return.
            form->close();
        });
        m_list->SpeedButton2->click();
        QVERIFY(adding.done);
    }

private Q_SLOTS:
    void init()
    {
        // The application directory must open before the session and seed can use it; QVERIFY2
        // aborts init and with it the test slot.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        count::Session();
        count::Seed();
        RegisterStockDocumentKinds();
        m_msgs = std::make_unique<MessageRecorder>();
    }
    void cleanup()
    {
        // Torn down in the reverse order of creation, so the list goes before the recorder and the
        // application directory.
        m_list.reset();
        m_msgs.reset();
        m_app.reset();
    }

    // Counted, saved (the warehouse locked), approved (its rows replaced by
    // the count), unapproved (its rows as they were, counters included).
    void countApproveAndTakeBack()
    {
        QString kp;
        InAddDialog([&](Tsp_sppdgladd_frm *form) {
            // Before any warehouse is chosen, saving and typing a goods code are disabled and only
            // the chooser button is available.
            QVERIFY(!form->SpeedButton2->isEnabled());
            QVERIFY(form->SpeedButton1->isEnabled());
            QVERIFY(!form->Edit5->isEnabled());
            QVERIFY(form->SpeedButton111->isHidden());
            ChooseWarehouse(form, QStringLiteral("一号库"));
            DataSet *lines = form->ClientDataSet1;
            QCOMPARE(form->warehouseBox()->text(), QStringLiteral("一号库"));
            // Choosing 一号库 loads one line per seeded CK01 stock row, four in all.
            QCOMPARE(lines->recordCount(), 4);
            // SP02 has book -3 and a count of 0, so sysl is 0 - (-3) = 3 and syje is 3 × 2.5 =
            // 7.5.
            QCOMPARE(LineText(lines, 1), QStringLiteral("SP02 0 -3 0 3 2.5 0 7.5"));
            // Typing 8 recomputes the line: sysl 8 - 10 = -2, pdje 8 × 2.5 = 20, syje -5.
            QVERIFY(entry::TypeCell(form, 0, QStringLiteral("pdsl"), QStringLiteral("8")));
            QCOMPARE(LineText(lines, 0), QStringLiteral("SP01 0 10 8 -2 2.5 20 -5"));
            // SpeedButton10 deletes the current line, so the cursor is moved onto SP03 first.
            QVERIFY(entry::GoTo(lines, QStringLiteral("spbh"), QStringLiteral("SP03")));
            form->SpeedButton10->click();
            // SP04 has no CK01 stock row, so its book is 0 and its whole count becomes a surplus.
            entry::AddByCode(form, QStringLiteral("SP04"));
            const int sp04 = RowOf(lines, QStringLiteral("SP04"));
            QVERIFY(entry::TypeCell(form, sp04, QStringLiteral("pdsl"), QStringLiteral("5")));
            // 5 × 2.5 gives 12.5 for both pdje and syje, since sysl equals pdsl when the book is
            // 0.
            QCOMPARE(LineText(lines, sp04), QStringLiteral("SP04 0 0 5 5 2.5 12.5 12.5"));
            // Only the handler code is typed; the stored jbrxm checked below is looked up from it.
            form->Header->Edit1->setText(QStringLiteral("RY01"));
            m_msgs->clear();
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), QStringList{Saved});
            // Edit6 shows the number given at save time, and the rest of the test addresses the
            // document by it.
            kp = form->Header->Edit6->text();
            QVERIFY(form->SpeedButton1->isEnabled());
            // Saved but still editable: the chooser stays enabled while SpeedButton6 (delete all)
            // does not.
            QVERIFY(!form->SpeedButton6->isEnabled());
        });
        QVERIFY2(kp.startsWith(QStringLiteral("KP")), qPrintable(kp));
        // SP03, deleted on the sheet, is not stored, and SP04, added last, is stored last.
        QCOMPARE(StoredLines(kp), (QStringList{"SP01 0 10 8 -2 2.5 20 -5", "SP02 0 -3 0 3 2.5 0 7.5",
                                               "SP99 0 4 4 0 0 0 0", "SP04 0 0 5 5 2.5 12.5 12.5"}));
        // ze is the sum of pdje: 20 + 0 + 0 + 12.5 = 32.5.
        QCOMPARE(HeaderValue(kp, "ze").toDouble(), 32.5);
        QCOMPARE(HeaderValue(kp, "ckbh"), QStringLiteral("CK01"));
        QCOMPARE(HeaderValue(kp, "jbrxm"), QStringLiteral("张经办"));
        // An open (unapproved) count locks its own warehouse only.
        QVERIFY(!StocktakingLockAllows(QStringLiteral("CK01")));
        QVERIFY(StocktakingLockAllows(QStringLiteral("CK02")));
        // Saving alone leaves the stock rows untouched.
        QCOMPARE(count::WarehouseRows(QStringLiteral("CK01")), SeededRows);

        // Approval acts on the list's current row, so the test first checks that it is the new
        // document.
        QCOMPARE(m_list->ADOQuery1->text(QStringLiteral("djbh")), kp);
        m_list->SpeedButton6->click();
        QCOMPARE(HeaderValue(kp, "sfsh"), QStringLiteral("Y"));
        // Approval replaces the rows with the count: SP03 is gone, SP04 is new, and each quantity
        // equals its counted pdsl.
        QCOMPARE(count::WarehouseRows(QStringLiteral("CK01")),
                 (QStringList{"SP01 8 0 0 8", "SP02 0 0 0 0", "SP04 5 0 0 5", "SP99 4 0 0 4"}));
        // The other warehouse's rows are not touched by the approval.
        QCOMPARE(count::WarehouseRows(QStringLiteral("CK02")), QStringList{"SP01 7 7 0 0"});
        // Once approved, the count no longer locks CK01.
        QVERIFY(StocktakingLockAllows(QStringLiteral("CK01")));

        // Unapproval puts back the rows stored at approval and locks the warehouse again.
        m_list->SpeedButton7->click();
        QCOMPARE(HeaderValue(kp, "sfsh"), QStringLiteral("N"));
        QCOMPARE(count::WarehouseRows(QStringLiteral("CK01")), SeededRows);
        QVERIFY(!StocktakingLockAllows(QStringLiteral("CK01")));
    }

    // Each row chooses void (SpeedButton8) or unapprove (SpeedButton7), the goods received after
    // the approval, and whether that receipt is reversed again.
    void takeBackAfterLaterMovement_data()
    {
        QTest::addColumn<bool>("voiding");
        QTest::addColumn<QString>("goods"); // received 2 into 一号库 after the approval
        QTest::addColumn<bool>("takenBack"); // and the receipt taken back
        QTest::newRow("unapprove") << false << "SP01" << false;
        QTest::newRow("void") << true << "SP01" << false;
        QTest::newRow("unapprove, goods not counted received and taken back") << false << "SP04" << true;
        QTest::newRow("void, goods not counted received and taken back") << true << "SP04" << true;
    }

    // Once the counted warehouse has moved since the approval, neither
    // unapproving nor voiding may put the old rows back: refused before the
    // question. A goods the count did not cover, received and the receipt
    // taken back, holds nothing: the rows before the count go back and its
    // empty row goes.
    void takeBackAfterLaterMovement()
    {
        QFETCH(bool, voiding);
        QFETCH(QString, goods);
        QFETCH(bool, takenBack);
        // The only document, so it is the list's current row when approve is clicked below.
        InsertCount(QStringLiteral("KP2612010001"));
        m_list = std::make_unique<Tsp_sppdgl_frm>();
        m_list->show();
        m_list->SpeedButton6->click();
        QCOMPARE(HeaderValue(QStringLiteral("KP2612010001"), "sfsh"), QStringLiteral("Y"));
        // Two units received after the approval change the counted warehouse.
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, goods, QStringLiteral("CK01"), 2));
        if (takenBack)
            QVERIFY(ReverseStockMovement(StockDirection::StockIn, goods, QStringLiteral("CK01"), 2));
        // Snapshot taken before the refused action, so the test can prove that the refusal changed
        // nothing.
        const QStringList moved = count::WarehouseRows(QStringLiteral("CK01"));
        m_msgs->clear();
        (voiding ? m_list->SpeedButton8 : m_list->SpeedButton7)->click();
        // The receipt stands: only the refusal message is recorded, with no question before it,
        // and neither the rows nor the flags move.
        if (!takenBack) {
            // SP01 shows the count's 8 plus the 2 received.
            QCOMPARE(moved, (QStringList{"SP01 10 2 0 8", "SP02 0 0 0 0", "SP99 4 0 0 4"}));
            QCOMPARE(m_msgs->texts(), QStringList{StocktakingRestoreRefusedMessage});
            QCOMPARE(count::WarehouseRows(QStringLiteral("CK01")), moved);
            QCOMPARE(HeaderValue(QStringLiteral("KP2612010001"), "sfsh"), QStringLiteral("Y"));
            QCOMPARE(HeaderValue(QStringLiteral("KP2612010001"), "sfzf"), QStringLiteral("N"));
            return;
        }
        // A received and reversed goods leaves an all-zero SP04 row, which does not count as
        // movement.
        QCOMPARE(moved, (QStringList{"SP01 8 0 0 8", "SP02 0 0 0 0", "SP04 0 0 0 0", "SP99 4 0 0 4"}));
        QCOMPARE(m_msgs->texts(),
                 QStringList{voiding ? QStringLiteral("作废过后,商品的库存数量将会相应的变化,单据将不能反审,真的要作废吗?")
                                     : QStringLiteral("反审过后,商品的库存数量将会相应的变化,单据将可以修改与删除,真的要反审吗?")});
        // SeededRows has no SP04, so the restore also drops that empty row.
        QCOMPARE(count::WarehouseRows(QStringLiteral("CK01")), SeededRows);
        // Only the flag of the chosen action changes: sfzf for void, sfsh for unapprove.
        QCOMPARE(HeaderValue(QStringLiteral("KP2612010001"), voiding ? "sfzf" : "sfsh"),
                 voiding ? QStringLiteral("Y") : QStringLiteral("N"));
    }

    // A warehouse has one open count at most: choosing it for a second one
    // is refused before anything is loaded (a sheet loaded before stays),
    // and the save refuses a warehouse counted meanwhile; another warehouse,
    // and the open one's own edit, save.
    void secondOpenCountRefused()
    {
        // This unapproved count holds the lock on CK01 for the whole test.
        InsertCount(QStringLiteral("KP2612010001"));
        InAddDialog([&](Tsp_sppdgladd_frm *form) {
            DataSet *lines = form->ClientDataSet1;
            m_msgs->clear();
            ChooseWarehouse(form, QStringLiteral("一号库"));
            QCOMPARE(m_msgs->texts(), QStringList{StocktakingLockMessage});
            // The refusal comes before loading: the box stays empty and the sheet has no lines.
            QVERIFY(form->warehouseBox()->text().isEmpty());
            QCOMPARE(lines->recordCount(), 0);
            QVERIFY(!form->SpeedButton2->isEnabled());
            QVERIFY(!form->Edit5->isEnabled());

            m_msgs->clear();
            ChooseWarehouse(form, QStringLiteral("二号库"));
            QCOMPARE(m_msgs->texts(), QStringList());
            // CK02 has a single seeded stock row, SP01.
            QCOMPARE(lines->recordCount(), 1);
            // Count 6 against book 7: sysl -1, pdje 6 × 2.5 = 15, syje -2.5.
            QVERIFY(entry::TypeCell(form, 0, QStringLiteral("pdsl"), QStringLiteral("6")));
            m_msgs->clear();
            ChooseWarehouse(form, QStringLiteral("一号库"));
            // Unsaved edits first raise the discard question, accepted by default, and then the
            // lock refuses, so the CK02 sheet and its typed count remain.
            QCOMPARE(m_msgs->texts(),
                     (QStringList{QStringLiteral("此次盘点的数据没有保存,是否要盘点?"), StocktakingLockMessage}));
            QCOMPARE(form->warehouseBox()->text(), QStringLiteral("二号库"));
            QCOMPARE(lines->recordCount(), 1);
            QCOMPARE(LineText(lines, 0), QStringLiteral("SP01 0 7 6 -1 2.5 15 -2.5"));
            QVERIFY(form->SpeedButton2->isEnabled());

            // Counted meanwhile from another window: the save refuses.
            InsertCount(QStringLiteral("KP2612010002"), QStringLiteral("CK02"), QStringLiteral("二号库"));
            m_msgs->clear();
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), QStringList{StocktakingLockMessage});
            QVERIFY(form->SpeedButton2->isEnabled());
            // Lines are deleted before their header; once the other count is gone the same save
            // succeeds.
            count::Exec(QStringLiteral("delete from sp_sppdjlb where djbh='KP2612010002'"));
            count::Exec(QStringLiteral("delete from sp_sppdb where djbh='KP2612010002'"));
            m_msgs->clear();
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), QStringList{Saved});
        });
        // The refused CK01 choice stored nothing; CK02 holds only the sheet saved here.
        QCOMPARE(count::Count(QStringLiteral("select count(*) from sp_sppdb where ckbh='CK01'")), 1);
        QCOMPARE(count::Count(QStringLiteral("select count(*) from sp_sppdb where ckbh='CK02'")), 1);

        // Editing the document that holds the CK01 lock still saves, so a count does not lock
        // itself out.
        QVERIFY(entry::GoTo(m_list->ADOQuery1, QStringLiteral("djbh"), QStringLiteral("KP2612010001")));
        OnModal editing(QStringLiteral("sp_sppdglupdate_frm"), [this](QWidget *w) {
            auto *form = qobject_cast<Tsp_sppdglupdate_frm *>(w);
            QVERIFY(form);
            m_msgs->clear();
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), QStringList{Saved});
            form->close();
        });
        m_list->SpeedButton3->click();
        QVERIFY(editing.done);
    }

    void addLineByCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("added"); // the new line, or empty
        // The lower-case code still finds SP01 on the sheet, so matching against sheet lines
        // ignores case.
        QTest::newRow("goods on the sheet, other case") << "sp01" << "" << StocktakingSheet::DuplicateGoods << "";
        QTest::newRow("goods on the sheet by barcode") << "" << "690002" << StocktakingSheet::DuplicateGoods << "";
        QTest::newRow("unknown code") << "SP77" << "" << "没有这个商品编号!" << "";
        QTest::newRow("disabled goods") << "SP05" << "" << "此商品信息已停用!" << "";
        QTest::newRow("nothing typed") << "" << "" << "请输入商品编号或条形码!" << "";
        // The price 2.5 comes with the goods while its book is 0, because SP04 has no CK01 stock
        // row.
        QTest::newRow("goods without stock row") << "SP04" << "" << "" << "SP04 0 0 0 0 2.5 0 0";
        QTest::newRow("one barcode match") << "" << "7800" << "" << "SP04 0 0 0 0 2.5 0 0";
    }

    // 增行&Y on a loaded sheet: goods already counted are refused, a new
    // goods gets a count line with book 0.
    void addLineByCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, barcode);
        QFETCH(QString, message);
        QFETCH(QString, added);
        InAddDialog([&](Tsp_sppdgladd_frm *form) {
            ChooseWarehouse(form, QStringLiteral("一号库"));
            m_msgs->clear();
            form->Edit5->setText(code);
            form->Edit7->setText(barcode);
            // SpeedButton7 adds the line from whichever of the code or barcode boxes is filled.
            form->SpeedButton7->click();
            QCOMPARE(m_msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
            // The four loaded lines remain; a successful add appends a fifth at index 4.
            QCOMPARE(form->ClientDataSet1->recordCount(), added.isEmpty() ? 4 : 5);
            if (!added.isEmpty())
                QCOMPARE(LineText(form->ClientDataSet1, 4), added);
        });
    }

    void addLineAndTheKeptGoodsPicker_data()
    {
        QTest::addColumn<bool>("edit");       // the edit dialog, else the new-document one
        QTest::addColumn<QString>("barcode"); // 增行&Y between the two 商品信息&A; empty: none
        QTest::addColumn<QStringList>("showings");
        // Lists as entry::GoodsPickerShowings records them; the kept case and the freed case
        // differ in what the second showing finds.
        const QStringList kept{"same 2 00000001 SP05"};
        const QStringList freed{"same 2 00000001 SP01", "new 0 0000 SP01"};
        QTest::newRow("new count, 商品信息&A twice") << false << "" << kept;
        QTest::newRow("new count, 增行&Y between") << false << "6900" << freed;
        QTest::newRow("edit, 商品信息&A twice") << true << "" << kept;
        QTest::newRow("edit, 增行&Y between") << true << "6900" << freed;
    }

    // 增行&Y with a barcode several goods match offers them in the goods
    // picker that 商品信息&A keeps, and frees it: the next 商品信息&A starts
    // afresh (正常, the root, the first goods). Without it 商品信息&A shows
    // its picker as it was left.
    void addLineAndTheKeptGoodsPicker()
    {
        QFETCH(bool, edit);
        QFETCH(QString, barcode);
        QFETCH(QStringList, showings);
        // Every goods is put into one category, so the picker opened on that category lists them
        // all.
        count::Exec(QStringLiteral("insert into sp_flb (flbh, flmc) values ('00000001', '饮料')"));
        count::Exec(QStringLiteral("update sp_spb set spflbh = '00000001'"));
        // Both dialogs pass as DocumentForm, so the same check serves the new-document and the
        // edit path.
        const auto check = [&](DocumentForm *form) {
            QCOMPARE(entry::GoodsPickerShowings(form, QStringLiteral("00000001"), barcode), showings);
        };
        // The new-document path needs no stored document and returns after its single dialog.
        if (!edit) {
            InAddDialog([&](Tsp_sppdgladd_frm *form) {
                ChooseWarehouse(form, QStringLiteral("一号库"));
                check(form);
            });
            return;
        }
        // The edit path needs a stored count that the list can open through SpeedButton3.
        InsertCount(QStringLiteral("KP2612010001"));
        m_list = std::make_unique<Tsp_sppdgl_frm>();
        m_list->show();
        OnModal editing(QStringLiteral("sp_sppdglupdate_frm"), [&](QWidget *w) {
            auto *form = qobject_cast<Tsp_sppdglupdate_frm *>(w);
            QVERIFY(form);
            check(form);
            form->close();
        });
        m_list->SpeedButton3->click();
        QVERIFY(editing.done);
    }

    // Goods whose loaded line was deleted come back with the book and
    // opening quantities of their stock row (not 0), so approving the count
    // keeps them; typed negative counts are refused.
    void reAddedLineKeepsItsBook()
    {
        InAddDialog([&](Tsp_sppdgladd_frm *form) {
            ChooseWarehouse(form, QStringLiteral("一号库"));
            DataSet *lines = form->ClientDataSet1;
            QVERIFY(entry::GoTo(lines, QStringLiteral("spbh"), QStringLiteral("SP03")));
            form->SpeedButton10->click();
            entry::AddByCode(form, QStringLiteral("SP03"));
            const int row = RowOf(lines, QStringLiteral("SP03"));
            // The line comes back with 5 in qcsl from the stock row, not the all-zero line that a
            // goods without a stock row gets in addLineByCode.
            QCOMPARE(LineText(lines, row), QStringLiteral("SP03 5 0 0 0 2.5 0 0"));
            m_msgs->clear();
            // TypeCell returns false when the typed value is refused.
            QVERIFY(!entry::TypeCell(form, row, QStringLiteral("pdsl"), QStringLiteral("-1")));
            QCOMPARE(m_msgs->texts(), QStringList{StocktakingSheet::CountNegative});
            QCOMPARE(m_msgs->errorTexts(), QStringList{StocktakingSheet::CountNegative});
            // A refused edit may leave the dataset editing, so it is cancelled before the line is
            // read back.
            if (lines->state() != DataSet::State::Browse)
                lines->cancel();
            QCOMPARE(LineText(lines, row), QStringLiteral("SP03 5 0 0 0 2.5 0 0"));
        });
    }

    // A negative count or price typed into a loaded line is refused in the
    // error box; the line stays in editing and keeps its stored values.
    void typedRefusalIsAnError_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each row types one negative value into one field and expects the matching refusal text.
        QTest::newRow("count") << "pdsl" << "-1" << StocktakingSheet::CountNegative;
        QTest::newRow("price") << "dj" << "-0.5" << StocktakingSheet::PriceNegative;
    }
    void typedRefusalIsAnError()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        InAddDialog([&](Tsp_sppdgladd_frm *form) {
            ChooseWarehouse(form, QStringLiteral("一号库"));
            DataSet *lines = form->ClientDataSet1;
            const QString before = LineText(lines, 0);
            m_msgs->clear();
            QVERIFY(!entry::TypeCell(form, 0, field, typed));
            QCOMPARE(m_msgs->texts(), QStringList{message});
            QCOMPARE(m_msgs->errorTexts(), QStringList{message});
            // The refusal is shown under the error caption, not as an ordinary message.
            QCOMPARE(m_msgs->shown().first().caption, Msg::ErrorCaption);
            // The line is left in Edit state, so cancel is needed to restore the stored values.
            QCOMPARE(lines->state(), DataSet::State::Edit);
            lines->cancel();
            QCOMPARE(LineText(lines, 0), before);
        });
    }

    // An emptied sheet is saved after the question; its approval empties the
    // warehouse, its unapproval gives the rows back.
    void emptySheetEmptiesTheWarehouse()
    {
        QString kp;
        InAddDialog([&](Tsp_sppdgladd_frm *form) {
            ChooseWarehouse(form, QStringLiteral("一号库"));
            m_msgs->clear();
            // SpeedButton6 clears the sheet after its question, accepted by default.
            form->SpeedButton6->click();
            QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("真的要删除全部数据吗?")});
            QCOMPARE(form->ClientDataSet1->recordCount(), 0);
            // With no lines, both delete buttons turn off while save stays available.
            QVERIFY(!form->SpeedButton10->isEnabled());
            QVERIFY(!form->SpeedButton6->isEnabled());
            QVERIFY(form->SpeedButton2->isEnabled());
            const QString question = StocktakingSheet::EmptySheetQuestion(QStringLiteral("一号库"));
            m_msgs->clear();
            // Declining the empty-sheet question cancels the save, so no number is given.
            m_msgs->answerNext(false);
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), QStringList{question});
            QVERIFY(form->Header->Edit6->text().isEmpty());
            m_msgs->clear();
            // The default answer accepts, so the same save now records the question and then
            // Saved.
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), (QStringList{question, Saved}));
            kp = form->Header->Edit6->text();
        });
        // The declined attempt stored nothing; only one document exists.
        QCOMPARE(count::Count(QStringLiteral("select count(*) from sp_sppdb")), 1);
        QCOMPARE(StoredLines(kp), QStringList());
        QCOMPARE(HeaderValue(kp, "ze").toDouble(), 0.0);
        // The list created by InAddDialog has the sole document as current row; approving an empty
        // count leaves CK01 with no stock rows.
        m_list->SpeedButton6->click();
        QCOMPARE(count::WarehouseRows(QStringLiteral("CK01")), QStringList());
        // Unapproval restores the rows stored at approval, even after the warehouse was emptied.
        m_list->SpeedButton7->click();
        QCOMPARE(count::WarehouseRows(QStringLiteral("CK01")), SeededRows);
    }

    // The edit dialog: the stored warehouse, fixed; counted quantities
    // changed, lines deleted and added are written back, the total with them.
    void editWritesTheSheetBack()
    {
        InsertCount(QStringLiteral("KP2612010001"));
        m_list = std::make_unique<Tsp_sppdgl_frm>();
        m_list->show();
        OnModal editing(QStringLiteral("sp_sppdglupdate_frm"), [this](QWidget *w) {
            auto *form = qobject_cast<Tsp_sppdglupdate_frm *>(w);
            QVERIFY(form);
            QCOMPARE(form->windowTitle(), QStringLiteral("修改商品盘点"));
            QCOMPARE(form->warehouseBox()->text(), QStringLiteral("一号库"));
            // The stored warehouse cannot change: its box is read-only and the chooser button does
            // not exist at all.
            QVERIFY(form->warehouseBox()->isReadOnly());
            QVERIFY(!form->SpeedButton1);
            DataSet *lines = form->ClientDataSet1;
            // The three stored lines of InsertCount.
            QCOMPARE(lines->recordCount(), 3);
            // Count 9 against book 10: sysl -1, pdje 22.5, syje -2.5.
            QVERIFY(entry::TypeCell(form, 0, QStringLiteral("pdsl"), QStringLiteral("9")));
            QVERIFY(entry::GoTo(lines, QStringLiteral("spbh"), QStringLiteral("SP99")));
            form->SpeedButton10->click();
            // SP03 comes back with its book taken from its stock row, just as on a new sheet.
            entry::AddByCode(form, QStringLiteral("SP03")); // taken off at the count: its book comes back
            m_msgs->clear();
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), QStringList{Saved});
            form->close();
        });
        m_list->SpeedButton3->click();
        QVERIFY(editing.done);
        // SP99, deleted in the dialog, is gone from storage and SP03 is stored last.
        QCOMPARE(StoredLines(QStringLiteral("KP2612010001")),
                 (QStringList{"SP01 0 10 9 -1 2.5 22.5 -2.5", "SP02 0 -3 0 3 2.5 0 7.5", "SP03 5 0 0 0 2.5 0 0"}));
        // ze is recomputed from the lines: 22.5 + 0 + 0 = 22.5.
        QCOMPARE(HeaderValue(QStringLiteral("KP2612010001"), "ze").toDouble(), 22.5);
    }

    // 导入&R appends count lines: goods already on the sheet (also further
    // down the same sheet) are passed over; a goods whose line was deleted
    // takes its book from its stock row.
    void importAppendsCountLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("count.xlsx"));
        // The first row holds the column captions with an empty third column; the data rows
        // include "sp04", a lower-case repeat of SP04 further down.
        QVERIFY(WriteWorkbook(path, {{QStringLiteral("商品编号"), QStringLiteral("商品名称"), QString(),
                                      QStringLiteral("数量"), QStringLiteral("单价"), QStringLiteral("备注")},
                                     {QStringLiteral("SP02"), QString(), QString(), 9.0, 1.0},
                                     {QStringLiteral("SP04"), QString(), QString(), 2.0, 1.5, QStringLiteral("货架")},
                                     {QStringLiteral("SP01"), QString(), QString(), 3.0, 2.0},
                                     {QStringLiteral("sp04"), QString(), QString(), 7.0, 1.0}}));
        // Any open-file request is answered with the temporary workbook; the responder is cleared
        // at the end so other tests see the normal dialog again.
        FileDlg::SetOpenResponder([path](const FileDlg::OpenRequest &) {
            FileDlg::SaveResult res;
            res.accepted = true;
            res.fileName = path;
            return res;
        });
        InAddDialog([&](Tsp_sppdgladd_frm *form) {
            ChooseWarehouse(form, QStringLiteral("一号库"));
            DataSet *lines = form->ClientDataSet1;
            // SP01 is deleted before the import so that its imported line has to take its book
            // from the stock row.
            QVERIFY(entry::GoTo(lines, QStringLiteral("spbh"), QStringLiteral("SP01")));
            form->SpeedButton10->click();
            OnModal importing(QStringLiteral("sp_djdr_sppd_frm"), [](QWidget *w) {
                auto *d = static_cast<DocumentLineImportDialog *>(w);
                d->RadioButton1->setChecked(true);
                d->CheckBox2->setChecked(true);
                d->SpeedButton4->click();
                d->SpeedButton1->click();
                // Closing ends the import dialog's modal loop so the click on SpeedButton34
                // returns.
                d->close();
            });
            m_msgs->clear();
            form->SpeedButton34->click();
            QVERIFY(importing.done);
            QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("数据导入成功!")});
            // SP02, SP03 and SP99 remain, and only SP04 and SP01 are appended: SP02 is already on
            // the sheet and sp04 repeats SP04 from earlier in the file.
            QCOMPARE(lines->recordCount(), 5);
            // SP02 keeps its loaded values instead of the imported 9 and 1.
            QCOMPARE(LineText(lines, 0), QStringLiteral("SP02 0 -3 0 3 2.5 0 7.5"));
            // SP04 has book 0: count 2 at 1.5 gives pdje 3, sysl 2 and syje 3.
            QCOMPARE(LineText(lines, 3), QStringLiteral("SP04 0 0 2 2 1.5 3 3"));
            QCOMPARE(lines->valueAt(3, QStringLiteral("bz")).toString(), QStringLiteral("货架"));
            // SP01's book 10 comes from its stock row: count 3 at 2 gives sysl -7, pdje 6 and syje
            // -14.
            QCOMPARE(LineText(lines, 4), QStringLiteral("SP01 0 10 3 -7 2 6 -14"));
        });
        FileDlg::SetOpenResponder({});
    }
};

QTEST_MAIN(TestStocktaking)
#include "tst_stocktaking.moc"
