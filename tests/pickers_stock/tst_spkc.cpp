/*
 * Tests the stock-on-hand window Tsp_spkc_frm and its two criteria dialogs against the small
 * fixture described above, which init rebuilds in a fresh TestAppDir for every test. Each test
 * builds a window and shows it, which loads the first page. It then calls the handlers of combo
 * boxes, buttons and tree nodes directly, and checks the loaded rows, grid footers, foreground
 * colours, printed texts and saved layouts. The first page sums stock per goods over all
 * warehouses. The second lists one row per warehouse and goods, and opens its query only when
 * first shown. cleanup clears the report preview hook so one test's counter never outlives it.
 */
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "StockTestSupport.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "pickers_stock/sp_spkc.h"
#include "pickers_stock/sp_spkc1_find.h"
#include "pickers_stock/sp_spkc2_find.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "reference/TreeCode.h"

using namespace StockTest;

// The stock-on-hand window "商品库存信息" on a small fixture:
//   warehouses A库 (W1) and B库 (W2), categories 00000001 and 00000002;
//   G1 (cat 1):  5 in A库, -5 in B库
//   G2 (cat 1):  3 in A库,  4 in B库, lower limit 10          -> green
//   G3 (cat 2):  6 in A库, upper limit 5                       -> blue
//   G4:          9.5 in A库, lower limit 10, upper limit 5     -> blue wins
//   X1:          2 in A库, the goods deleted since
class TestStockOnHandWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

    // QVERIFY inside this helper records the failure and returns from fixture only, so a failed
    // insert leaves the later rows unwritten while the calling test goes on and is reported
    // failed.
    void fixture()
    {
        QVERIFY(AddWarehouse("W1", "A库"));
        QVERIFY(AddWarehouse("W2", "B库"));
        QVERIFY(AddCategory("00000001", "分类一"));
        QVERIFY(AddCategory("00000002", "分类二"));
        // The numbers are the lower and upper stock limits, as the class comment's G2 (lower 10)
        // and G3 (upper 5) show; the last field is the category code, and G4 is given none.
        QVERIFY(AddGoods({"G1", "甲", 0, 0, QVariant(), "00000001"}));
        QVERIFY(AddGoods({"G2", "乙", 10, 0, QVariant(), "00000001"}));
        QVERIFY(AddGoods({"G3", "丙", 0, 5, QVariant(), "00000002"}));
        QVERIFY(AddGoods({"G4", "丁", 10, 5}));
        QVERIFY(SetStock("G1", "W1", 5));
        QVERIFY(SetStock("G1", "W2", -5));
        QVERIFY(SetStock("G2", "W1", 3));
        QVERIFY(SetStock("G2", "W2", 4));
        QVERIFY(SetStock("G3", "W1", 6));
        QVERIFY(SetStock("G4", "W1", 9.5));
        // X1 gets a stock row but no AddGoods call, so its stock refers to goods that do not
        // exist; the tests expect an empty name and no category for it.
        QVERIFY(SetStock("X1", "W1", 2));
    }

    // Builds one "warehouse:code=quantity" string per record, in the dataset's current order, so a
    // whole page can be compared at once. The mask "0.##" drops a zero fraction: 5 gives "5", 9.5
    // gives "9.5". An empty dataset gives an empty list.
    static QStringList PerWarehouse(const DataSet *ds)
    {
        QStringList out;
        for (int r = 0; r < ds->recordCount(); ++r)
            out << ds->valueAt(r, "ckmc").toString() + ":" + ds->valueAt(r, "spbh").toString() + "="
                       + FormatByMask(ds->valueAt(r, "sumkcsl").toDouble(), "0.##");
        return out;
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // The grids format quantities with this mask, so the expected texts such as "24.5" and "0"
        // depend on it.
        DisplaySettings.QuantityFormat = QStringLiteral("0.##");
        // An operator with an empty third field; rightsAreTestedWhereCommandsRun replaces it with
        // one whose commands come up disabled.
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        fixture();
    }

    void cleanup()
    {
        // Cleared before the app dir goes, so no later test counts previews through a lambda whose
        // captured counter no longer exists.
        TfrReport::setPreviewHook({});
        m_app.reset();
    }

    // Worked sums: G1 is 5 + (-5) = 0, G2 is 3 + 4 = 7, and the total is 0 + 7 + 6 + 9.5 + 2 =
    // 24.5. Footer row 0 holds captions, row 1 the values.
    void sumsPerGoodsAndPerWarehouse()
    {
        Tsp_spkc_frm w;
        w.show();
        QCOMPARE(w.objectName(), QStringLiteral("sp_spkc_frm"));
        QCOMPARE(w.windowTitle(), QStringLiteral("商品库存信息"));
        QCOMPARE(w.PageControl1->tabText(0), QStringLiteral("     总仓库     "));
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G1", "G2", "G3", "G4", "X1"}));
        QCOMPARE(Column(w.ADOQuery1, "spmc"), QStringList({"甲", "乙", "丙", "丁", ""})); // X1's goods are gone
        QCOMPARE(w.DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
        QCOMPARE(w.DBGridEh1->footerText(1, 0), QStringLiteral("5"));
        // Looked up by field name so the checks below follow the column wherever the grid puts it.
        const int sum = w.DBGridEh1->columnIndex("sumkcsl");
        QCOMPARE(w.DBGridEh1->footerText(0, sum), QStringLiteral("总计"));
        QCOMPARE(w.DBGridEh1->footerText(1, sum), QStringLiteral("24.5"));
        QCOMPARE(w.DBGridEh1->dataModel()->displayText(0, sum), QStringLiteral("0"));
        QCOMPARE(w.DBGridEh1->dataModel()->displayText(1, sum), QStringLiteral("7"));
        QCOMPARE(w.DBGridEh1->frozenCols(), 2);
        QVERIFY(!w.ADOQuery2->isOpen()); // page 子仓库 runs its query when first shown

        // Showing page 1 runs its query; the rows come ordered by warehouse name, then goods code.
        w.PageControl1->setCurrentIndex(1);
        QCOMPARE(PerWarehouse(w.ADOQuery2), QStringList({"A库:G1=5", "A库:G2=3", "A库:G3=6", "A库:G4=9.5",
                                                         "A库:X1=2", "B库:G1=-5", "B库:G2=4"}));
        // The second page adds the same stock rows one by one, so its total matches the first
        // page's 24.5.
        QCOMPARE(w.DBGridEh2->footerText(1, w.DBGridEh2->columnIndex("sumkcsl")), QStringLiteral("24.5"));
    }

    // On page 0 the test compares each goods' sum: G1's 5 and -5 sum to 0. On page 1 it compares
    // each warehouse row: G1's -5 in B库 is the only negative row, and ">0" keeps G2 twice, once
    // per warehouse.
    void quantityFilter_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("total >0") << 0 << ">0" << QStringList({"G2", "G3", "G4", "X1"});
        QTest::newRow("total >=0") << 0 << ">=0" << QStringList({"G1", "G2", "G3", "G4", "X1"});
        QTest::newRow("total =0: stock 5 and -5") << 0 << "=0" << QStringList({"G1"});
        QTest::newRow("total <=0") << 0 << "<=0" << QStringList({"G1"});
        QTest::newRow("total <0") << 0 << "<0" << QStringList();
        QTest::newRow("per warehouse <0") << 1 << "<0" << QStringList({"G1"});
        QTest::newRow("per warehouse =0") << 1 << "=0" << QStringList();
        QTest::newRow("per warehouse >0") << 1 << ">0" << QStringList({"G1", "G2", "G3", "G4", "X1", "G2"});
    }

    void quantityFilter()
    {
        QFETCH(int, page);
        QFETCH(QString, item);
        QFETCH(QStringList, rows);
        Tsp_spkc_frm w;
        w.show();
        w.PageControl1->setCurrentIndex(page);
        QComboBox *box = page == 0 ? w.ComboBox1 : w.ComboBox2;
        DataSet *ds = w.pageQuery(page);
        DBGridEh *grid = w.pageGrid(page);
        // The unfiltered count, to check that clearing the filter restores exactly the loaded
        // rows.
        const int all = ds->recordCount();
        // No query runs: rows added to the table now do not show.
        QVERIFY(SetStock("G5", "W1", 1));
        box->setCurrentText(item);
        page == 0 ? w.ComboBox1Change() : w.ComboBox2Change();
        QVERIFY(w.quantityFilterOn(page));
        QCOMPARE(Column(ds, "spbh"), rows);
        // The record-count footer follows the filtered rows, not the loaded ones.
        QCOMPARE(grid->footerText(1, 0), QString::number(rows.size()));
        // "  " shows the loaded rows again.
        box->setCurrentIndex(0);
        page == 0 ? w.ComboBox1Change() : w.ComboBox2Change();
        QVERIFY(!w.quantityFilterOn(page));
        QCOMPARE(ds->recordCount(), all);
    }

    // Reloading with 全部&A drops the filter but leaves the combo text as it was, so the user must
    // choose an item again to filter.
    void reloadSwitchesTheFilterOff()
    {
        Tsp_spkc_frm w;
        w.show();
        w.ComboBox1->setCurrentText(">0");
        w.ComboBox1Change();
        QCOMPARE(w.ADOQuery1->recordCount(), 4);
        w.SpeedButton1Click(); // 全部&A
        QVERIFY(!w.quantityFilterOn(0));
        QCOMPARE(w.ADOQuery1->recordCount(), 5);
        QCOMPARE(w.ComboBox1->currentText(), QStringLiteral(">0")); // the box keeps its item
        w.ComboBox1->setCurrentText("<=0");
        w.ComboBox1Change();
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G1"}));
    }

    // The sort by sumkcsl DESC gives G4 9.5, G2 7, G3 6, X1 2, G1 0. The filter drops G1 without
    // disturbing that order, and clearing it brings G1 back in its sorted place at the end.
    void filterKeepsTheSortInForce()
    {
        Tsp_spkc_frm w;
        w.show();
        QVERIFY(w.ADOQuery1->setSort("sumkcsl DESC"));
        w.ComboBox1->setCurrentText(">0");
        w.ComboBox1Change();
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G4", "G2", "G3", "X1"}));
        w.ComboBox1->setCurrentIndex(0);
        w.ComboBox1Change();
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G4", "G2", "G3", "X1", "G1"}));
    }

    void colours()
    {
        Tsp_spkc_frm w;
        w.show();
        // Reads the foreground brush of column 2 for the goods' row; an invalid variant maps to a
        // default QColor, so "no colour" compares equal to QColor().
        auto colour = [&](const QString &spbh) {
            const QVariant v =
                w.DBGridEh1->dataModel()->data(w.DBGridEh1->dataModel()->index(FindRow(w.ADOQuery1, spbh), 2),
                                               Qt::ForegroundRole);
            return v.isValid() ? v.value<QBrush>().color() : QColor();
        };
        w.ADOQuery1->last(); // the current row (X1) is drawn white on purple anyway
        QCOMPARE(colour("G1"), QColor());           // no limits
        QCOMPARE(colour("G2"), QColor(0, 128, 0));  // 7 below 10
        QCOMPARE(colour("G3"), QColor(0, 0, 255));  // 6 above 5
        QCOMPARE(colour("G4"), QColor(0, 0, 255));  // both: blue wins
        // Row 1 of the second page is checked at column 2, as on the first page; it carries no
        // foreground at all.
        QCOMPARE(w.DBGridEh2->dataModel()->data(w.DBGridEh2->dataModel()->index(1, 2), Qt::ForegroundRole),
                 QVariant()); // page 子仓库 has no colours
    }

    // The lower-limit test is strict: a stock of exactly 10 against the limit 10 gets no colour,
    // while 9.5 turns green.
    void colourAtTheLimit_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("at the lower limit") << 10.0 << QColor();
        QTest::newRow("below it") << 9.5 << QColor(0, 128, 0);
    }

    void colourAtTheLimit()
    {
        QFETCH(double, stock);
        QFETCH(QColor, colour);
        // Db::Change returns the number of rows changed, so == 1 proves the single G4 row was
        // updated.
        QVERIFY(Db::Change("update sp_spkcb set kcsl=? where spbh='G4'", {stock}) == 1);
        // With the upper limit set to 0 only the lower limit can colour G4; the 10.0 case
        // expecting no colour shows that an upper limit of 0 is not applied.
        QVERIFY(Db::Change("update sp_spb set spkcsx=0 where spbh='G4'") == 1);
        Tsp_spkc_frm w;
        w.show();
        // Column 0 is read here, unlike column 2 in colours, so the colour covers more than one
        // column of the row.
        const QVariant v = w.DBGridEh1->dataModel()->data(
            w.DBGridEh1->dataModel()->index(FindRow(w.ADOQuery1, "G4"), 0), Qt::ForegroundRole);
        QCOMPARE(v.isValid() ? v.value<QBrush>().color() : QColor(), colour);
    }

    void firstViewIsLimitedTheRestIsNot()
    {
        {
            // The 120 extra goods are written in one transaction; commit is checked, and the guard
            // ends with its scope before the window opens.
            Db::TransactionGuard tx;
            for (int i = 0; i < 120; ++i) {
                const QString code = QStringLiteral("H%1").arg(i, 3, 10, QLatin1Char('0'));
                QVERIFY(AddGoods({code, code, 0, 0, QVariant(), "00000002"}));
                QVERIFY(SetStock(code, "W2", 1));
            }
            QVERIFY(tx.commit());
        }
        Tsp_spkc_frm w;
        w.show();
        // 5 fixture goods plus 120 give 125, but the first view stops at 100 rows; 全部 lists them
        // all.
        QCOMPARE(w.ADOQuery1->recordCount(), 100);
        w.SpeedButton1Click();
        QCOMPARE(w.ADOQuery1->recordCount(), 125);
        // The tree's root lists every goods too.
        w.ADOQuery1->close();
        w.TreeView1->setCurrentItem(w.TreeView1->topLevelItem(0));
        w.TreeView1DblClick();
        QCOMPARE(w.ADOQuery1->recordCount(), 125);
        w.PageControl1->setCurrentIndex(1);
        // Page 1 has 7 fixture rows plus 120 new ones, 127 in all; its first view is also limited
        // to 100.
        QCOMPARE(w.ADOQuery2->recordCount(), 100);
        w.SpeedButton11Click();
        QCOMPARE(w.ADOQuery2->recordCount(), 127);
    }

    void categoryTree()
    {
        Tsp_spkc_frm w;
        w.show();
        // The root node of the category tree carries this caption and no category code.
        QCOMPARE(w.TreeView1->topLevelItem(0)->text(0), QStringLiteral("商品分类信息"));
        w.TreeView1->setCurrentItem(FindTreeNode(w.TreeView1, "00000001"));
        w.TreeView1DblClick();
        // The goods of the category with their stock in every warehouse; the
        // deleted goods' row never under a category.
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G1", "G2"}));
        // The sums stay over every warehouse even though the category narrows the goods: G1 0, G2
        // 7.
        QCOMPARE(Column(w.ADOQuery1, "sumkcsl"), QStringList({"0", "7"}));
        w.PageControl1->setCurrentIndex(1);
        w.TreeView2->setCurrentItem(FindTreeNode(w.TreeView2, "00000002"));
        w.TreeView2DblClick();
        QCOMPARE(PerWarehouse(w.ADOQuery2), QStringList({"A库:G3=6"}));
        w.SpeedButton11Click();
        QCOMPARE(w.TreeView2->currentItem(), w.TreeView2->topLevelItem(0)); // 全部&A selects the root
    }

    void criteriaTotalPage()
    {
        Tsp_spkc_frm w;
        w.show();
        Tsp_spkc1_find_frm d(&w);
        QCOMPARE(d.windowTitle(), QStringLiteral("查询"));
        QLineEdit *code = d.findChild<QLineEdit *>("Edit21");
        QVERIFY(code);
        code->setText("X1"); // a stock row of deleted goods, by its code
        d.SpeedButton1Click();
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"X1"}));
        // Cleared so the next search runs with the name alone.
        code->clear();
        d.findChild<QLineEdit *>("Edit22")->setText("乙");
        d.SpeedButton1Click();
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G2"}));
        QCOMPARE(Column(w.ADOQuery1, "sumkcsl"), QStringList({"7"})); // still over every warehouse
        d.findChild<QLineEdit *>("Edit22")->setText("O'Brien"); // bound, never part of the SQL
        d.SpeedButton1Click();
        QVERIFY(w.ADOQuery1->isOpen());
        QCOMPARE(w.ADOQuery1->recordCount(), 0);
        d.findChild<QLineEdit *>("Edit22")->clear();
        // setCategory takes the category code and its caption; with name and code empty only
        // category 00000002, holding G3, is left.
        d.setCategory("00000002", "分类二");
        d.SpeedButton1Click();
        QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({"G3"}));
    }

    // The rows show the warehouse syntax: a bare name, a list between "/" for any of them, and a
    // list between "\" for all but them. A lone "/" lists nothing. A list without its closing
    // separator raises the message and leaves the previous rows loaded.
    void criteriaWarehouse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("one warehouse") << "B库" << QStringList({"B库:G1=-5", "B库:G2=4"}) << "";
        QTest::newRow("any of") << "/B库/" << QStringList({"B库:G1=-5", "B库:G2=4"}) << "";
        QTest::newRow("all but") << "\\A库\\" << QStringList({"B库:G1=-5", "B库:G2=4"}) << "";
        QTest::newRow("separators only list nothing") << "/" << QStringList() << "";
        QTest::newRow("a list must end with its separator")
            << "/A库/B库" << QStringList({"A库:G1=5", "A库:G2=3", "A库:G3=6", "A库:G4=9.5", "A库:X1=2", "B库:G1=-5",
                                          "B库:G2=4"})
            << "仓库名称不规范!";
    }

    void criteriaWarehouse()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        // Records the message boxes the dialog raises instead of letting them block the test.
        MessageRecorder messages;
        Tsp_spkc_frm w;
        w.show();
        // The second page is current, so the search dialog works on ADOQuery2.
        w.PageControl1->setCurrentIndex(1);
        Tsp_spkc2_find_frm d(&w);
        auto *box = d.findChild<QComboBox *>("ComboBox3");
        QVERIFY(box);
        // The box is filled from the two fixture warehouses and starts with no text, so the text
        // typed here is all the search gets.
        QCOMPARE(box->count(), 2); // the warehouse names
        QCOMPARE(box->currentText(), QString());
        box->setEditText(text);
        d.SpeedButton1Click();
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList({message}));
        QCOMPARE(PerWarehouse(w.ADOQuery2), rows);
    }

    void rightsAreTestedWhereCommandsRun()
    {
        // An operator with a non-empty third field; the checks below show which commands it leaves
        // enabled.
        CurrentOperator = Tsp_user{QStringLiteral("001"), QStringLiteral("张三"), QStringLiteral("06b6f2z_0")};
        Tsp_spkc_frm w;
        w.show();
        QVERIFY(!w.SpeedButton1->isEnabled());
        QVERIFY(!w.SpeedButton12->isEnabled());
        QVERIFY(!w.SpeedButton4->isEnabled());
        QVERIFY(w.N1->isEnabled());
        QVERIFY(!w.MenuItem3->isEnabled());
        QVERIFY(w.SpeedButton3->isEnabled()); // 打印&P only drops the menu
        // A new stock row makes a reload visible: a refused reload keeps 5 rows instead of 6,
        // showing that the handler checks rights itself even when called without the button.
        QVERIFY(SetStock("G5", "W1", 1));
        w.SpeedButton1Click();
        QCOMPARE(w.ADOQuery1->recordCount(), 5); // refused
    }

    void printShowsThePageAsLoaded()
    {
        QVERIFY(QDir(m_app->path()).mkpath("report"));
        // The print handler reads its template from the report folder of the app dir, so the
        // shipped file is copied there first.
        QVERIFY(QFile::copy(SourcePath("resources/report/sp_spkc1.frf"), m_app->file("report/sp_spkc1.frf")));
        CurrentCompany.CompanyName = QStringLiteral("测试公司");
        int previews = 0;
        // The hook counts each preview instead of showing the preview form.
        TfrReport::setPreviewHook([&](TfrPreviewForm *) { ++previews; });
        Tsp_spkc_frm w;
        w.show();
        w.ComboBox1->setCurrentText("<=0");
        w.ComboBox1Change();
        // Prints with the "<=0" filter in force, so only G1 should reach the report.
        w.N1Click();
        QCOMPARE(previews, 1);
        QVERIFY(w.frReport1->pageCount() >= 1);
        const QStringList texts = w.frReport1->page(0).texts();
        QVERIFY(texts.contains(QStringLiteral("测试公司")));
        QVERIFY(texts.contains(QStringLiteral("管理员")));
        QVERIFY(texts.contains(QStringLiteral("G1")));
        QVERIFY(!texts.contains(QStringLiteral("G2"))); // the filter in force
        // No template: nothing happens, no message.
        MessageRecorder messages;
        w.MenuItem1Click();
        QCOMPARE(previews, 1);
        QCOMPARE(messages.count(), 0);
    }

    // The templates shipped for the three stock windows.
    void shippedTemplates_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dataSet");
        QTest::newRow("总仓库") << "sp_spkc1.frf" << "frDBDataSet1";
        QTest::newRow("子仓库") << "sp_spkc2.frf" << "frDBDataSet2";
        QTest::newRow("below the lower limit") << "sp_kcbj1.frf" << "frDBDataSet1";
        QTest::newRow("above the upper limit") << "sp_kcbj2.frf" << "frDBDataSet2";
        QTest::newRow("balance sheet") << "sp_kcjcd.frf" << "frDBDataSet1";
    }

    // Loads each shipped template straight from the sources and checks that the objects Memo18 and
    // Memo100 exist and that the master-data band is bound to the expected dataset name.
    void shippedTemplates()
    {
        QFETCH(QString, file);
        QFETCH(QString, dataSet);
        TfrReport report;
        QVERIFY2(report.LoadFromFile(SourcePath("resources/report/" + file)), qPrintable(report.lastError()));
        QVERIFY(report.FindObject("Memo18"));
        QVERIFY(report.FindObject("Memo100"));
        const TfrBand *band = report.reportTemplate().band(TfrBandType::MasterData);
        QVERIFY(band);
        QCOMPARE(band->dataSet, dataSet);
    }

    void layoutsKeptOnClose()
    {
        {
            Tsp_spkc_frm w;
            w.show();
            // Hides column spbz so the layout saved on close differs from the default.
            w.DBGridEh1->setColumnVisible(w.DBGridEh1->columnIndex("spbz"), false);
            w.close();
        }
        // Closing writes one layout file per page grid.
        QVERIFY(QFile::exists(AppPath("table/spkc1")));
        QVERIFY(QFile::exists(AppPath("table/spkc2")));
        Tsp_spkc_frm w;
        w.show();
        QVERIFY(!w.DBGridEh1->isColumnVisible(w.DBGridEh1->columnIndex("spbz")));
        // The frozen columns survive the saved layout as well.
        QCOMPARE(w.DBGridEh1->frozenCols(), 2);
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(TestStockOnHandWindow)
#include "tst_spkc.moc"
