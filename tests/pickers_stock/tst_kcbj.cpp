/*
 * Qt Test suite for the stock-alarm window Tsp_kcbj_frm, its two find dialogs, the stock-alarm
 * picker and the stock-on-hand window. init gives each test a new TestAppDir with warehouses W1
 * and W2, and cleanup releases it. Each test adds goods and stock through the support helpers,
 * then shows a window. It reads page 1 from ADOQuery1 and page 2 from ADOQuery2 as "code=total"
 * lines. The tests cover the limit rules, the first view's row cap, disabled goods, find criteria,
 * category filtering, and how the page tabs are drawn and switched.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "DrawnInk.h"
#include "StockTestSupport.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "pickers_stock/sp_kcbj.h"
#include "pickers_stock/sp_kcbjselect.h"
#include "pickers_stock/sp_spkc.h"
#include "pickers_stock/sp_kcbj1_find.h"
#include "pickers_stock/sp_kcbj2_find.h"
#include "platform/grid/DBGridEh.h"
#include "reference/TreeCode.h"

using namespace StockTest;

// The stock-alarm window "库存报警信息": page 1 below the lower limit, page 2
// above the upper limit, both on the total over every warehouse.
class TestStockAlarmWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

    // Turns each row of ds into "spbh=sumkcsl", with the total formatted by the mask "0.##". A
    // total of 12 reads "G=12" and 20.5 reads "G=20.5", as the alarm rows expect. Row order is
    // kept, so comparisons against these lines depend on the order.
    static QStringList Lines(const DataSet *ds)
    {
        QStringList out;
        for (int r = 0; r < ds->recordCount(); ++r)
            out << ds->valueAt(r, "spbh").toString() + "="
                       + FormatByMask(ds->valueAt(r, "sumkcsl").toDouble(), "0.##");
        return out;
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        // A failed setup stops the test here with the directory's own error text, before any table
        // is touched.
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // The quantity format is set before any window opens.
        DisplaySettings.QuantityFormat = QStringLiteral("0.##");
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        // The alarms test puts its first stock value in W1 and its second in W2, so both
        // warehouses must exist first.
        QVERIFY(AddWarehouse("W1", "A库"));
        QVERIFY(AddWarehouse("W2", "B库"));
    }

    void cleanup()
    {
        m_app.reset();
    }

    // Limits are QVariants so that a null value ("no limits set") stays apart from 0. An empty
    // "below" or "above" means the goods must not appear on that page.
    void alarms_data()
    {
        QTest::addColumn<QVariant>("lower");
        QTest::addColumn<QVariant>("upper");
        QTest::addColumn<QList<double>>("stock"); // one row per warehouse W1, W2; none: no stock row
        QTest::addColumn<bool>("deleted");         // the goods row is gone
        QTest::addColumn<QString>("below");        // the line on page 1, empty: not listed
        QTest::addColumn<QString>("above");        // the line on page 2

        using L = QList<double>;
        // A missing stock row counts as 0: it is below 10 and shows as "G=0". With lower 0, a
        // total of 0 is not below the limit, but -2 is.
        QTest::newRow("lower 10, no stock row") << QVariant(10) << QVariant(0) << L{} << false << "G=0" << "";
        QTest::newRow("lower 0, no stock row") << QVariant(0) << QVariant(0) << L{} << false << "" << "";
        QTest::newRow("lower 0, stock -2") << QVariant(0) << QVariant(0) << L{-2} << false << "G=-2" << "";
        // Equal to a limit is no alarm on either page.
        QTest::newRow("lower 10, stock 10") << QVariant(10) << QVariant(0) << L{10} << false << "" << "";
        QTest::newRow("lower 10, stock 9") << QVariant(10) << QVariant(0) << L{9} << false << "G=9" << "";
        // The totals are summed over warehouses: 6 + 6 = 12 is not below 10, yet it is above an
        // upper limit of 10, giving "G=12".
        QTest::newRow("lower 10, 6 + 6 in two warehouses") << QVariant(10) << QVariant(0) << L{6, 6} << false << ""
                                                           << "";
        QTest::newRow("upper 0 is no limit") << QVariant(0) << QVariant(0) << L{1000} << false << "" << "";
        QTest::newRow("upper 20, stock 20") << QVariant(0) << QVariant(20) << L{20} << false << "" << "";
        QTest::newRow("upper 20, stock 20.5") << QVariant(0) << QVariant(20) << L{20.5} << false << "" << "G=20.5";
        QTest::newRow("upper 10, 6 + 6 in two warehouses") << QVariant(0) << QVariant(10) << L{6, 6} << false << ""
                                                           << "G=12";
        // Null limits raise no alarm even at -5, so a null lower limit does not act as 0.
        QTest::newRow("no limits set") << QVariant() << QVariant() << L{-5} << false << "" << "";
        QTest::newRow("deleted goods never alarm") << QVariant(10) << QVariant(1) << L{-5} << true << "" << "";
    }

    void alarms()
    {
        QFETCH(QVariant, lower);
        QFETCH(QVariant, upper);
        QFETCH(QList<double>, stock);
        QFETCH(bool, deleted);
        QFETCH(QString, below);
        QFETCH(QString, above);
        // For the deleted case the goods row is never added, leaving stock rows with no goods
        // behind them.
        if (!deleted)
            QVERIFY(AddGoods({"G", "商品", lower, upper}));
        // Index 0 goes to W1 and any later index to W2.
        for (int i = 0; i < stock.size(); ++i)
            QVERIFY(SetStock("G", i == 0 ? "W1" : "W2", stock.at(i)));
        Tsp_kcbj_frm w;
        w.show();
        // The page-1 query is read straight after show, with no further call.
        QCOMPARE(Lines(w.ADOQuery1), below.isEmpty() ? QStringList() : QStringList({below}));
        // Page 2 is made current before ADOQuery2 is read, as in every test here that reads it.
        w.PageControl1->setCurrentIndex(1);
        QCOMPARE(Lines(w.ADOQuery2), above.isEmpty() ? QStringList() : QStringList({above}));
        // 全部&A gives the same.
        w.SpeedButton1Click();
        // The two "all" buttons reload both pages; with a single goods row the first view's row
        // cap cannot hide anything.
        w.SpeedButton11Click();
        QCOMPARE(Lines(w.ADOQuery1), below.isEmpty() ? QStringList() : QStringList({below}));
        QCOMPARE(Lines(w.ADOQuery2), above.isEmpty() ? QStringList() : QStringList({above}));
    }

    void firstViewLimitsAfterTheAlarmTest()
    {
        // 150 goods in good order sort before the one goods below its limit;
        // the first view still finds it. Its count is limited after the test.
        {
            // The inserts run in one transaction and take effect only on a checked commit.
            Db::TransactionGuard tx;
            for (int i = 0; i < 150; ++i) {
                // The code is zero-padded to three digits, so A007 sorts before A010.
                const QString code = QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0'));
                QVERIFY(AddGoods({code, code, 1, 100}));
                QVERIFY(SetStock(code, "W1", 50));
            }
            QVERIFY(AddGoods({"Z1", "低", 10, 0}));
            QVERIFY(SetStock("Z1", "W1", 3));
            QVERIFY(AddGoods({"Z2", "高", 0, 10}));
            QVERIFY(SetStock("Z2", "W1", 30));
            QVERIFY(tx.commit());
        }
        Tsp_kcbj_frm w;
        w.show();
        QCOMPARE(Lines(w.ADOQuery1), QStringList({"Z1=3"}));
        w.PageControl1->setCurrentIndex(1);
        QCOMPARE(Lines(w.ADOQuery2), QStringList({"Z2=30"}));

        {
            Db::TransactionGuard tx;
            for (int i = 0; i < 150; ++i) {
                const QString code = QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'));
                // Goods B000–B149 all have a lower limit of 5. Odd ones get stock 1 in W2 and even
                // ones get no stock row (total 0). That makes 150 alarms, plus Z1 for 151.
                QVERIFY(AddGoods({code, code, 5, 0}));
                if (i % 2)
                    QVERIFY(SetStock(code, "W2", 1));
            }
            QVERIFY(tx.commit());
        }
        Tsp_kcbj_frm again;
        again.show();
        // The first view stops at 100 rows, counted among the alarms only. The A goods sort first
        // but never use up the cap.
        QCOMPARE(again.ADOQuery1->recordCount(), 100);
        QCOMPARE(again.ADOQuery1->valueAt(0, "spbh").toString(), QStringLiteral("B000"));
        again.SpeedButton1Click();
        // SpeedButton1Click lifts the cap and lists all 151 alarms.
        QCOMPARE(again.ADOQuery1->recordCount(), 151);
    }

    void disabledGoods()
    {
        // The seventh field "Y" is the flag the find dialog's ComboBox2 filters on.
        QVERIFY(AddGoods({"G1", "停用的", 10, 0, QVariant(), QString(), "Y"}));
        QVERIFY(AddGoods({"G2", "在用的", 10, 0}));
        QVERIFY(SetStock("G1", "W1", 1));
        Tsp_kcbj_frm w;
        w.show();
        QCOMPARE(Lines(w.ADOQuery1), QStringList({"G1=1", "G2=0"}));
        // With the cursor moved off row 0, row 0 (G1) still paints column 3 red, so the colour
        // follows the row and not the current record.
        w.ADOQuery1->last();
        const QVariant red = w.DBGridEh1->dataModel()->data(w.DBGridEh1->dataModel()->index(0, 3), Qt::ForegroundRole);
        QCOMPARE(red.value<QBrush>().color(), QColor(255, 0, 0));
        w.ADOQuery1->first();
        // Row 1 (G2) has no foreground role at all, not just a non-red one.
        QCOMPARE(w.DBGridEh1->dataModel()->data(w.DBGridEh1->dataModel()->index(1, 3), Qt::ForegroundRole),
                 QVariant());

        // The find dialog is parented to w and refills w.ADOQuery1 when SpeedButton1Click runs.
        Tsp_kcbj1_find_frm d(&w);
        auto *flag = d.findChild<QComboBox *>("ComboBox2");
        QVERIFY(flag);
        QCOMPARE(flag->currentText(), QString()); // no condition until chosen
        flag->setEditText("N");
        d.SpeedButton1Click();
        QCOMPARE(Lines(w.ADOQuery1), QStringList({"G2=0"}));
        flag->setEditText("Y");
        d.SpeedButton1Click();
        QCOMPARE(Lines(w.ADOQuery1), QStringList({"G1=1"}));
    }

    void goodsCodeNarrowsBothParts()
    {
        QVERIFY(AddGoods({"G1", "有库存", 10, 0}));
        QVERIFY(AddGoods({"G2", "无库存", 10, 0}));
        QVERIFY(SetStock("G1", "W1", 1));
        Tsp_kcbj_frm w;
        w.show();
        Tsp_kcbj1_find_frm d(&w);
        auto *code = d.findChild<QLineEdit *>("Edit21");
        for (const char *c : {"G1", "G2"}) {
            code->setText(c);
            d.SpeedButton1Click();
            // G2 has no stock row and is still found, so the code criterion applies to goods with
            // stock and without it alike.
            QCOMPARE(Column(w.ADOQuery1, "spbh"), QStringList({c}));
        }
        // A code holding a quote still leaves the query open, with zero rows instead of a failed
        // query.
        code->setText("G'");
        d.SpeedButton1Click();
        QVERIFY(w.ADOQuery1->isOpen());
        QCOMPARE(w.ADOQuery1->recordCount(), 0);
    }

    void criteriaOnPageTwo()
    {
        // Both goods are 6 against an upper limit of 5, and neither is below its lower limit of 0.
        // So page 2 starts with two rows and page 1 starts empty.
        QVERIFY(AddGoods({"G1", "红茶", 0, 5}));
        QVERIFY(AddGoods({"G2", "绿茶", 0, 5}));
        QVERIFY(SetStock("G1", "W1", 6));
        QVERIFY(SetStock("G2", "W1", 6));
        Tsp_kcbj_frm w;
        w.show();
        w.PageControl1->setCurrentIndex(1);
        QCOMPARE(w.ADOQuery2->recordCount(), 2);
        Tsp_kcbj2_find_frm d(&w);
        // Edit22 holds a name fragment; "绿" matches only G2's name.
        d.findChild<QLineEdit *>("Edit22")->setText("绿");
        d.SpeedButton1Click();
        QCOMPARE(Lines(w.ADOQuery2), QStringList({"G2=6"}));
        QCOMPARE(w.ADOQuery1->recordCount(), 0); // page 1 untouched
    }

    void categoryTree()
    {
        // 000000010001 extends 00000001 by four digits and sits under it in the tree.
        QVERIFY(AddCategory("00000001", "茶"));
        QVERIFY(AddCategory("000000010001", "红茶"));
        QVERIFY(AddCategory("00000002", "酒"));
        QVERIFY(AddGoods({"G1", "红茶", 10, 0, QVariant(), "000000010001"}));
        QVERIFY(AddGoods({"G2", "酒", 10, 0, QVariant(), "00000002"}));
        QVERIFY(AddGoods({"G3", "无库存红茶", 10, 0, QVariant(), "000000010001"}));
        QVERIFY(SetStock("G1", "W1", 1));
        QVERIFY(SetStock("G2", "W1", 1));
        Tsp_kcbj_frm w;
        w.show();
        w.TreeView1->setCurrentItem(FindTreeNode(w.TreeView1, "00000001"));
        // Choosing 00000001 lists goods in its subcategory too, including G3 with no stock (total
        // 0). G2 under 00000002 is left out.
        w.TreeView1DblClick();
        QCOMPARE(Lines(w.ADOQuery1), QStringList({"G1=1", "G3=0"}));
        w.TreeView1->setCurrentItem(w.TreeView1->topLevelItem(0));
        w.TreeView1DblClick();
        // Top-level item 0 lists all three goods.
        QCOMPARE(w.ADOQuery1->recordCount(), 3);
    }

    // The stock windows and the stock-alarm picker draw their page tabs
    // alike.
    static void TabbedWindows()
    {
        // These are the shared data rows for both tab tests. Captions carry five spaces on each
        // side exactly as compared, and the picker has one page only.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("stock on hand") << "sp_spkc_frm" << QStringList{"     总仓库     ", "     子仓库     "};
        QTest::newRow("stock alarm") << "sp_kcbj_frm"
                                     << QStringList{"     库存数量小于库存下限     ", "     库存数量大于库存上限     "};
        QTest::newRow("stock-alarm picker") << "sp_kcbjselect_frm" << QStringList{"     库存数量小于库存下限     "};
    }

    static std::unique_ptr<QWidget> TabbedWindow(const QString &name)
    {
        std::unique_ptr<QWidget> w;
        // Any name other than the first two builds the picker.
        if (name == QLatin1String("sp_spkc_frm"))
            w = std::make_unique<Tsp_spkc_frm>();
        else if (name == QLatin1String("sp_kcbj_frm"))
            w = std::make_unique<Tsp_kcbj_frm>();
        else
            w = std::make_unique<Tsp_kcbjselect_frm>();
        // A fixed 900×600 size leaves space to the right of the last tab for the strip checked
        // below.
        w->resize(900, 600);
        w->show();
        return w;
    }

    void tabsDrawnAsFlatButtons_data() { TabbedWindows(); }
    // The tabs are flat buttons: the current one drawn pressed, the others
    // as their captions alone; no frame runs beside the tabs or around the
    // pages.
    void tabsDrawnAsFlatButtons()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> w = TabbedWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(tabs);
        // Each page in turn is made current. Its tab must show some framed pixels by
        // DrawnInk::OnTheEdges, and every other tab none.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QTabBar *bar = tabs->tabBar();
            const QImage drawn = DrawnInk::Drawn(tabs);
            const QColor background = tabs->palette().color(QPalette::Window);
            // tabRect is in tab-bar coordinates; shifting by the bar's offset inside tabs maps it
            // onto the image drawn from tabs.
            const QPoint at = bar->mapTo(tabs, QPoint());
            for (int i = 0; i < bar->count(); ++i) {
                const QImage tab = drawn.copy(bar->tabRect(i).translated(at));
                const int edges = DrawnInk::OnTheEdges(tab, background);
                if (i == page)
                    QVERIFY2(edges > 0, qPrintable(QStringLiteral("current tab %1: no frame").arg(i)));
                else
                    QVERIFY2(edges == 0, qPrintable(QStringLiteral("tab %1: %2 framed pixels").arg(i).arg(edges)));
            }
            // Beside the last tab, along the bar's lower edge, where a line
            // under the tabs or the pages' frame would run.
            const int right = at.x() + bar->tabRect(bar->count() - 1).right() + 4;
            // This is a strip 3 pixels high at the bar's bottom edge. It starts 4 pixels right of
            // the last tab and runs to the image's right end.
            const QRect beside(right, at.y() + bar->height() - 3, drawn.width() - right, 3);
            const QImage strip = drawn.copy(beside);
            // A pixel counts as framed when any channel differs from the window colour by more
            // than 30. Against 240, a channel of 205 (35 off) counts, while 215 (25 off) does not.
            const int framed = DrawnInk::Count(strip, [&background](const QColor &c) {
                return qAbs(c.red() - background.red()) > 30 || qAbs(c.green() - background.green()) > 30
                       || qAbs(c.blue() - background.blue()) > 30;
            });
            QVERIFY2(framed == 0,
                     qPrintable(QStringLiteral("page %1: %2 framed pixels beside the tabs").arg(page).arg(framed)));
        }
    }

    void tabsSwitchPagesAndKeepCaptions_data() { TabbedWindows(); }
    // A click on a tab shows its page; the captions stay as they are.
    void tabsSwitchPagesAndKeepCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, captions);
        std::unique_ptr<QWidget> w = TabbedWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(tabs);
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i)
            shown << tabs->tabText(i);
        QCOMPARE(shown, captions);
        // Clicking from the last tab to the first makes each click in a two-page window land on a
        // tab other than the current one.
        for (int i = tabs->count() - 1; i >= 0; --i) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            QCOMPARE(tabs->currentIndex(), i);
            QVERIFY(tabs->widget(i)->isVisible());
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestStockAlarmWindow)
#include "tst_kcbj.moc"
