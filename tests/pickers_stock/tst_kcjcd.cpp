/*
 * Tests the stock balance sheet window and its find dialog against a fixture rebuilt by init for
 * every test: a fresh TestAppDir, fixed display formats, an administrator operator, two
 * warehouses, five goods, one stocktaking and several stock movements. Each search goes through
 * the search helper, which opens the find dialog on the window, fills the warehouse and goods-name
 * boxes, runs its search and closes it. Results are read back with Lines and Footer from the
 * grid's display texts, so the formats set in init shape every expected string. Other tests cover
 * the empty start, warehouse list syntax, dialog keys, cost-price reading, box refilling, the
 * column dialog and a missing right.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "StockTestSupport.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "engine/StockService.h"
#include "pickers_stock/sp_kcjcd.h"
#include "pickers_stock/sp_kcjcdfind.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/sp_xslsz.h"

using namespace StockTest;

// The stock balance sheet "库存结存单": opening, received, issued and closing
// quantities per goods over the chosen warehouses, valued at the current cost
// price. The fixture moves stock through the stock service:
//   G1 (cost 2.5): counted 8 in A库, then received 5 and issued 3 there;
//                  received 4 in B库
//   G2 (cost 1):   never counted: received 4, issued 1 in A库
//   G3 (no cost):  received 2 in B库
//   G4:            no stock row
//   X1:            received 6 in A库, the goods deleted since
class TestStockBalanceSheet : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

    // "spbh qc/rk/ck/kc qcje/rkje/ckje/kcje" as the grid shows the line.
    static QStringList Lines(const Tsp_kcjcd_frm &w)
    {
        // Cells come from the grid model's display text rather than the query, so quantities use
        // "0.##" (14, not 14.00) and amounts use "0.00".
        const DBGridEh *g = w.DBGridEh1;
        const QStringList fields = {"spbh",    "sumqcsl", "sumrksl", "sumcksl", "sumkcsl",
                                    "sumqcje", "sumrkje", "sumckje", "sumkcje"};
        QStringList out;
        // One string per query record, in query order: G1 8 9 3 14 at cost 2.5 gives 20.00 22.50
        // 7.50 35.00.
        for (int r = 0; r < w.ADOQuery1->recordCount(); ++r) {
            QStringList cells;
            for (const QString &f : fields)
                cells << g->dataModel()->displayText(r, g->columnIndex(f));
            out << cells.join(' ');
        }
        return out;
    }

    static QStringList Footer(const Tsp_kcjcd_frm &w, int line)
    {
        QStringList out;
        for (const char *f : {"spbh", "sumqcsl", "sumkcsl", "sumqcje", "sumkcje"})
            out << w.DBGridEh1->footerText(line, w.DBGridEh1->columnIndex(f));
        return out;
    }

    static void search(Tsp_kcjcd_frm &w, const QString &warehouse = QString(), const QString &name = QString())
    {
        // Parented to w so that running its search reloads w's query; the dialog itself is
        // discarded after each call.
        Tsp_kcjcdfind_frm d(&w);
        d.show(); // fills the boxes
        d.findChild<QComboBox *>("ComboBox3")->setEditText(warehouse);
        d.findChild<QLineEdit *>("Edit51")->setText(name);
        // Runs the search with whatever the boxes hold; empty boxes mean no criterion, which lists
        // every stock row.
        d.SpeedButton1Click();
        d.close();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // These formats fix the expected text in every comparison, e.g. 2.5 * 8 shows as 20.00 and
        // a quantity of 3 as 3.
        DisplaySettings.QuantityFormat = QStringLiteral("0.##");
        DisplaySettings.AmountFormat = QStringLiteral("0.00");
        // An operator with an empty third field has every right here; findRefusedWithoutTheRight
        // sets a non-empty one.
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};

        QVERIFY(AddWarehouse("W1", "A库"));
        QVERIFY(AddWarehouse("W2", "B库"));
        QVERIFY(AddGoods({"G1", "甲", 0, 0, 2.5}));
        QVERIFY(AddGoods({"G2", "乙", 0, 0, 1}));
        // A null cost price: G3's amounts all show 0.00 while its quantities are listed.
        QVERIFY(AddGoods({"G3", "丙", 0, 0, QVariant()}));
        QVERIFY(AddGoods({"G4", "丁", 0, 0, 3}));
        QVERIFY(AddGoods({"X1", "戊", 0, 0, 9}));
        // The stocktaking gives G1 its opening quantity of 8 in W1 once StocktakingReplace applies
        // it; G2 and G3 get no opening.
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N", {{"G1", 0, 0, 8}}));
        QVERIFY(StocktakingReplace("KP1"));
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G1", "W1", 5));
        QVERIFY(ApplyStockMovement(StockDirection::StockOut, "G1", "W1", 3));
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G1", "W2", 4));
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G2", "W1", 4));
        QVERIFY(ApplyStockMovement(StockDirection::StockOut, "G2", "W1", 1));
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G3", "W2", 2));
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "X1", "W1", 6));
        // X1's stock row outlives its goods row, so it still lists quantities with zero amounts
        // and drops out under a goods-name criterion.
        QVERIFY(Db::Change("delete from sp_spb where spbh='X1'") == 1);
    }

    void cleanup()
    {
        m_app.reset();
    }

    void showsNothingUntilSearched()
    {
        Tsp_kcjcd_frm w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("库存结存单"));
        QVERIFY(w.ADOQuery1->isOpen());
        QCOMPARE(w.ADOQuery1->recordCount(), 0);
        // The first two grid columns stay fixed while scrolling.
        QCOMPARE(w.DBGridEh1->frozenCols(), 2);
    }

    void balanceOverEveryWarehouse()
    {
        Tsp_kcjcd_frm w;
        w.show();
        search(w);
        QCOMPARE(Lines(w), QStringList({
                               "G1 8 9 3 14 20.00 22.50 7.50 35.00",
                               "G2 0 4 1 3 0.00 4.00 1.00 3.00",
                               "G3 0 2 0 2 0.00 0.00 0.00 0.00", // no cost price: no amounts
                               "X1 0 6 0 6 0.00 0.00 0.00 0.00", // deleted goods: quantities only
                           }));
        // Footer sums over the four lines: opening 8+0+0+0 = 8, closing 14+3+2+6 = 25, opening
        // amount 20.00, closing amount 35.00+3.00 = 38.00.
        QCOMPARE(Footer(w, 0), QStringList({"记录数", "总计", "总计", "总额", "总额"}));
        QCOMPARE(Footer(w, 1), QStringList({"4", "8", "25", "20.00", "38.00"}));
    }

    void warehouseCriterion_data()
    {
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one warehouse") << "A库"
                                       << QStringList({"G1 8 5 3 10 20.00 12.50 7.50 25.00",
                                                       "G2 0 4 1 3 0.00 4.00 1.00 3.00",
                                                       "X1 0 6 0 6 0.00 0.00 0.00 0.00"});
        // The C++ literal is \A库\, which leaves only B库: G1's receipt of 4 (10.00 at 2.5) and G3's
        // 2.
        QTest::newRow("all but one") << "\\A库\\"
                                     << QStringList({"G1 0 4 0 4 0.00 10.00 0.00 10.00",
                                                     "G3 0 2 0 2 0.00 0.00 0.00 0.00"});
        // A slash-delimited list matches any named warehouse, giving the same four lines as no
        // criterion.
        QTest::newRow("any of both") << "/A库/B库/"
                                     << QStringList({"G1 8 9 3 14 20.00 22.50 7.50 35.00",
                                                     "G2 0 4 1 3 0.00 4.00 1.00 3.00",
                                                     "G3 0 2 0 2 0.00 0.00 0.00 0.00",
                                                     "X1 0 6 0 6 0.00 0.00 0.00 0.00"});
    }

    void warehouseCriterion()
    {
        QFETCH(QString, warehouse);
        QFETCH(QStringList, lines);
        Tsp_kcjcd_frm w;
        w.show();
        search(w, warehouse);
        QCOMPARE(Lines(w), lines);
    }

    void malformedWarehouseListQueriesNothing()
    {
        MessageRecorder messages;
        Tsp_kcjcd_frm w;
        w.show();
        // An unclosed slash list is refused with a message and the query stays empty.
        search(w, "/A库");
        QCOMPARE(messages.texts(), QStringList({"仓库名称不规范!"}));
        QCOMPARE(w.ADOQuery1->recordCount(), 0);
    }

    void goodsCriterionDropsDeletedGoods()
    {
        Tsp_kcjcd_frm w;
        w.show();
        search(w, QString(), "乙");
        QCOMPARE(Lines(w), QStringList({"G2 0 4 1 3 0.00 4.00 1.00 3.00"}));
        // "%" lists only G1 to G3: G4 has no stock row and X1 has no goods row left to match a
        // name.
        search(w, QString(), "%");
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G1", "G2", "G3"}));
    }

    void enterRunsTheSearchEscCloses()
    {
        Tsp_kcjcd_frm w;
        w.show();
        Tsp_kcjcdfind_frm d(&w);
        d.show();
        auto *name = d.findChild<QLineEdit *>("Edit51");
        name->setText("乙");
        // Return in the name edit runs the search without closing the dialog.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G2"}));
        auto *warehouse = d.findChild<QComboBox *>("ComboBox3");
        warehouse->setEditText("B库");
        // The name is cleared so the second search filters by warehouse only; B库 holds G1 and G3.
        name->clear();
        QTest::keyClick(warehouse->lineEdit(), Qt::Key_Return);
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G1", "G3"}));
        QVERIFY(d.isVisible()); // the dialog stays open for further searches
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    }

    void costPriceReadAtEverySearch()
    {
        Tsp_kcjcd_frm w;
        w.show();
        search(w, "A库");
        // Changed between two searches; the second uses 4: 8*4 = 32.00, 5*4 = 20.00, 3*4 = 12.00,
        // 10*4 = 40.00.
        QVERIFY(Db::Change("update sp_spb set spcbj=4 where spbh='G1'") == 1);
        search(w, "A库");
        QCOMPARE(Lines(w).first(), QStringLiteral("G1 8 5 3 10 32.00 20.00 12.00 40.00"));
    }

    void criteriaBoxesFilledAtEveryShowing()
    {
        Tsp_kcjcd_frm w;
        w.show();
        Tsp_kcjcdfind_frm d(&w);
        // The boxes stay empty until the dialog is shown.
        QCOMPARE(d.findChild<QComboBox *>("ComboBox3")->count(), 0);
        d.show();
        QCOMPARE(d.findChild<QComboBox *>("ComboBox3")->count(), 2);
        QVERIFY(d.findChild<QComboBox *>("ComboBox50"));
        d.close();
        // Added while the dialog is closed; the next showing lists three warehouses and clears the
        // edit text.
        QVERIFY(AddWarehouse("W3", "C库"));
        d.show();
        QCOMPARE(d.findChild<QComboBox *>("ComboBox3")->count(), 3);
        QCOMPARE(d.findChild<QComboBox *>("ComboBox3")->currentText(), QString());
    }

    void columnDialogIsWide()
    {
        Tsp_kcjcd_frm w;
        w.show();
        int width = 0;
        // The zero timer fires inside the modal loop that SpeedButton4Click enters; it reads the
        // dialog's column width and rejects it so the call returns. Width stays 0 if no dialog
        // appears.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<Tsp_xslsz_frm *>(QApplication::activeModalWidget());
            if (dialog) {
                width = dialog->ColumnWidth;
                dialog->reject();
            }
        });
        w.SpeedButton4Click();
        QCOMPARE(width, 180);
    }

    void findRefusedWithoutTheRight()
    {
        // A non-empty third field for an operator other than 00000, under which the search
        // controls are disabled.
        CurrentOperator = Tsp_user{QStringLiteral("001"), QStringLiteral("张三"), QStringLiteral("06b8f4z_0")};
        Tsp_kcjcd_frm w;
        w.show();
        // Search button and N1 are disabled while SpeedButton3 stays enabled.
        QVERIFY(!w.SpeedButton1->isEnabled());
        QVERIFY(w.SpeedButton3->isEnabled());
        QVERIFY(!w.N1->isEnabled());
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            if (QWidget *d = QApplication::activeModalWidget()) {
                shown = true;
                d->close();
            }
        });
        // Calling the handler directly still opens no dialog; processEvents lets the timer run so
        // any modal would have been seen.
        w.SpeedButton1Click();
        QCoreApplication::processEvents();
        QVERIFY(!shown);
    }
};

QTEST_MAIN(TestStockBalanceSheet)
#include "tst_kcjcd.moc"
