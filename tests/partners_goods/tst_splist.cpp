// The goods list window and the goods search dialog through the real
// widgets on a real database: the first 100 goods, status and category
// filters, "全部&A", the quick search, the stock tab over every warehouse,
// the price tabs following the current goods, delete, rights, red rows,
// printing, the layout file and the search criteria with bound values.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "GoodsTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/sp_sp.h"
#include "partners_goods/sp_spadd.h"
#include "partners_goods/sp_spfind.h"
#include "partners_goods/sp_spupdate.h"
#include "partners_goods/PriceListTab.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"

using namespace GoodsTest;

// Qt Test runs init before and cleanup after every test slot, so each test starts on a new
// application directory and database that holds only the units, categories and partners set up in
// init, plus whatever the test itself adds.
class TestGoodsList : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Owned here so one list window outlives the helpers that use it; cleanup resets it before
    // m_app, so the window goes while the directory it works in still exists.
    std::unique_ptr<Tsp_sp_frm> m_list;

    // Assigning a new window destroys any earlier one first; printAndLayout relies on this when it
    // reopens the list after closing it.
    Tsp_sp_frm *openList()
    {
        m_list = std::make_unique<Tsp_sp_frm>();
        m_list->show();
        return m_list.get();
    }

    // Scans only the rows already loaded and compares spbh exactly, so it returns false for goods
    // that the first 100-row load or the current filter left out; otherwise it returns what moveTo
    // reports, and moving the current row is what makes the stock and price tabs follow.
    static bool Select(Tsp_sp_frm *list, const QString &code)
    {
        for (int r = 0; r < list->ADOQuery1->recordCount(); ++r)
            if (list->ADOQuery1->valueAt(r, QStringLiteral("spbh")).toString() == code)
                return list->ADOQuery1->moveTo(r);
        return false;
    }

    // Each row becomes "warehouse name|quantity"; a warehouse with no stock for the goods gives an
    // empty quantity, as in "一号库|".
    static QStringList StockRows(Tsp_sp_frm *list)
    {
        QStringList out;
        for (int r = 0; r < list->ADOQuery4->recordCount(); ++r)
            out << list->ADOQuery4->valueAt(r, QStringLiteral("ckmc")).toString() + "|"
                       + list->ADOQuery4->valueAt(r, QStringLiteral("kcsl")).toString();
        return out;
    }

    // A small catalogue: A and B in 食品 (B in its sub-category 饼干), C
    // deactivated in 饼干, D without category; prices and stock for A.
    static void Catalogue()
    {
        // Builds one Goods record from UTF-8 literals and returns AddGoods' result, so each
        // QVERIFY below checks that insert.
        auto goods = [](const char *code, const char *name, const char *barcode, const char *category,
                        const char *categoryName, bool deactivated) {
            Goods g;
            g.code = QString::fromUtf8(code);
            g.name = QString::fromUtf8(name);
            g.barcode = QString::fromUtf8(barcode);
            g.categoryCode = QString::fromUtf8(category);
            g.categoryName = QString::fromUtf8(categoryName);
            g.deactivated = deactivated;
            return AddGoods(g);
        };
        QVERIFY(goods("A", "苹果汁", "6901", "00000001", "食品", false));
        // B's category code starts with A's category code, so B is in the 食品 subtree; the filter
        // tests rely on this when 00000001 lists both A and B.
        QVERIFY(goods("B", "苹果饼", "6902", "000000010001", "饼干", false));
        // C is the only deactivated goods item in the catalogue, so every status filter set to
        // deactivated expects C alone.
        QVERIFY(goods("C", "梨饼", "7901", "000000010001", "饼干", true));
        // D has no category and no barcode prefix shared with the others; it is the goods item the
        // search rows change in search().
        QVERIFY(goods("D", "铅笔", "8801", "", "", false));
    }

private Q_SLOTS:
    // K1 and K2 serve both as customers and as suppliers: the price tests write both into
    // sp_sp_khb and sp_sp_gysb rows.
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        // Stops the test at once with the directory's own error text if the database could not be
        // prepared.
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        SetDisplay();
        QVERIFY(AddUnit(QStringLiteral("个")));
        QVERIFY(AddCategory(QStringLiteral("00000001"), QStringLiteral("食品")));
        QVERIFY(AddCategory(QStringLiteral("000000010001"), QStringLiteral("饼干")));
        // 文具 gets no goods; selecting it gives an empty list, which lets later steps show that a
        // search or "全部&A" fills the list by itself.
        QVERIFY(AddCategory(QStringLiteral("00000002"), QStringLiteral("文具")));
        QVERIFY(AddPartner(QStringLiteral("K1"), QStringLiteral("客户一")));
        QVERIFY(AddPartner(QStringLiteral("K2"), QStringLiteral("客户二")));
    }
    void cleanup()
    {
        m_list.reset();
        m_app.reset();
    }

    // Checks the list as it opens: the category tree rooted at code "0000" and selected, two
    // frozen columns and the sixteen column titles in order.
    void windowShape()
    {
        Tsp_sp_frm *list = openList();
        QCOMPARE(list->objectName(), QStringLiteral("sp_sp_frm"));
        QCOMPARE(list->windowTitle(), QStringLiteral("商品信息"));
        QCOMPARE(list->TreeView1->topLevelItem(0)->text(0), QStringLiteral("商品分类信息"));
        QCOMPARE(list->selectedNodeCode(), QStringLiteral("0000"));
        QCOMPARE(list->DBGridEh1->frozenCols(), 2);
        QStringList titles;
        for (int c = 0; c < list->DBGridEh1->columnCount(); ++c)
            titles << list->DBGridEh1->column(c).title;
        QCOMPARE(titles, QStringList({"商品编号", "商品名称", "商品规格", "分类名称", "单位", "成本价", "进价", "报价",
                                      "最低报价", "批发价", "零售价", "库存下限", "库存上限", "条形码", "停用", "备注"}));
        QCOMPARE(list->Ribsetpage->currentWidget(), list->TabSheet2);
        QCOMPARE(list->Ribsetpage->tabText(0), QStringLiteral("客户--商品关联"));
        QCOMPARE(list->Ribsetpage->tabText(1), QStringLiteral("供应商--商品关联"));
        QCOMPARE(list->PageControl1->tabText(0), QStringLiteral("库存信息"));
    }

    // The first load shows 100 goods that are not deactivated; the tree and
    // the status list a category's whole subtree; "全部&A" lists everything
    // and selects the root. Deactivated goods are written in red.
    void filters()
    {
        // 105 bulk goods plus the four catalogue goods make 109 rows, 108 of them in use; the
        // first load must stop at 100 and contain no deactivated row.
        for (int i = 0; i < 105; ++i)
            QVERIFY(AddGoods(QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("批量")));
        Catalogue();
        Tsp_sp_frm *list = openList();
        QCOMPARE(list->ADOQuery1->recordCount(), 100);
        QVERIFY(!Column(list->ADOQuery1, QStringLiteral("spty")).contains(QStringLiteral("Y")));

        // With 00000001 and the initial status, the category and its sub-category 饼干 give A and B;
        // C is left out because it is deactivated.
        QVERIFY(list->selectNode(QStringLiteral("00000001")));
        list->RadioGroup1Click(); // 正常
        QCOMPARE(Column(list->ADOQuery1, QStringLiteral("spbh")), QStringList({"A", "B"}));
        // Status index 1 keeps only deactivated goods, so the same subtree gives just C, which
        // sits in the sub-category.
        list->setStatusIndex(1);
        list->RadioGroup1Click();
        QCOMPARE(Column(list->ADOQuery1, QStringLiteral("spbh")), QStringList{"C"});
        // Index 2 lists every status; restricted to 饼干, it gives B and C.
        list->setStatusIndex(2);
        QVERIFY(list->selectNode(QStringLiteral("000000010001")));
        list->RadioGroup1Click();
        QCOMPARE(Column(list->ADOQuery1, QStringLiteral("spbh")), QStringList({"B", "C"}));
        QVERIFY(list->selectNode(QStringLiteral("0000")));
        list->setStatusIndex(1);
        list->RadioGroup1Click(); // every deactivated goods, no limit
        QCOMPARE(Column(list->ADOQuery1, QStringLiteral("spbh")), QStringList{"C"});

        // Selects the empty 文具 category first, so the 109 rows that follow can only come from
        // "全部&A" ignoring the category.
        list->setStatusIndex(0);
        QVERIFY(list->selectNode(QStringLiteral("00000002")));
        list->button(MasterBrowser::CmdAll)->click();
        QCOMPARE(list->ADOQuery1->recordCount(), 109);
        QCOMPARE(list->selectedNodeCode(), QStringLiteral("0000"));
        QCOMPARE(list->statusIndex(), 0);

        // Sorting spty descending puts the single "Y" row, C, first, so row 0 must be red and row
        // 1 must not.
        QVERIFY(list->ADOQuery1->setSort(QStringLiteral("spty DESC")));
        QCOMPARE(list->ADOQuery1->valueAt(0, QStringLiteral("spbh")).toString(), QStringLiteral("C"));
        const QModelIndex red = list->DBGridEh1->dataModel()->index(0, 1);
        const QModelIndex plain = list->DBGridEh1->dataModel()->index(1, 1);
        QCOMPARE(red.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(plain.data(Qt::ForegroundRole).value<QColor>() != QColor(Qt::red));
        // One footer cell holds the 记录数 label and the other the row count, 109 here.
        QCOMPARE(list->DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
        QCOMPARE(list->DBGridEh1->footerText(1, 0), QStringLiteral("109"));
    }

    // The quick search: code exact, name and barcode contained, neither tree
    // nor status; typed text is a value, never SQL.
    void quickSearch_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("all empty lists every goods") << "" << "" << "" << QStringList{"A", "B", "C", "D"};
        // Lower-case "a" finds A, so the code match ignores case, but "69" below finds nothing
        // because the code must match as a whole.
        QTest::newRow("code exact") << "a" << "" << "" << QStringList{"A"};
        QTest::newRow("code is not a part") << "69" << "" << "" << QStringList{};
        QTest::newRow("name contained, deactivated too") << "" << "饼" << "" << QStringList{"B", "C"};
        // "690" lies inside 6901 and 6902 but not inside 7901 or 8801.
        QTest::newRow("barcode contained") << "" << "" << "690" << QStringList{"A", "B"};
        // Filled fields combine with AND: 苹果 matches A and B, and only B's barcode 6902 contains
        // "02".
        QTest::newRow("name and barcode") << "" << "苹果" << "02" << QStringList{"B"};
        // A quote in the name is looked up literally and matches nothing, with no message shown.
        QTest::newRow("quote typed") << "" << "' or 1=1 --" << "" << QStringList{};
    }
    void quickSearch()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, barcode);
        QFETCH(QStringList, found);
        Catalogue();
        Tsp_sp_frm *list = openList();
        // The empty category clears the list first, so the expected codes can only come from the
        // quick search, which ignores tree and status.
        QVERIFY(list->selectNode(QStringLiteral("00000002")));
        list->RadioGroup1Click();
        MessageRecorder messages;
        list->Edit1->setText(code);
        list->Edit2->setText(name);
        list->Edit3->setText(barcode);
        // Return in a search field runs the search, just like the search button.
        QTest::keyClick(list->Edit2, Qt::Key_Return); // Enter searches
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(Column(list->ADOQuery1, QStringLiteral("spbh")), found);
    }

    // The stock tab lists every warehouse once, with the current goods
    // item's quantity (empty where it has none), largest first, and sums it.
    void stockTab()
    {
        Catalogue();
        QVERIFY(AddWarehouse(QStringLiteral("CK01"), QStringLiteral("一号库")));
        QVERIFY(AddWarehouse(QStringLiteral("CK02"), QStringLiteral("二号库")));
        QVERIFY(AddWarehouse(QStringLiteral("CK03"), QStringLiteral("三号库")));
        // A has 5 in CK02 only; B has 2 in CK01 and 7.5 in CK03; C and D have none.
        QVERIFY(AddStock(QStringLiteral("A"), QStringLiteral("CK02"), 5));
        QVERIFY(AddStock(QStringLiteral("B"), QStringLiteral("CK01"), 2));
        QVERIFY(AddStock(QStringLiteral("B"), QStringLiteral("CK03"), 7.5));
        Tsp_sp_frm *list = openList();
        QVERIFY(Select(list, QStringLiteral("A")));
        QStringList rows = StockRows(list);
        // All three warehouses appear for A, and the largest quantity comes first; the order of
        // the two empty rows is not checked, so only the first row is compared by position.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first(), QStringLiteral("二号库|5"));
        QVERIFY(rows.contains(QStringLiteral("一号库|")));
        QVERIFY(rows.contains(QStringLiteral("三号库|")));
        QCOMPARE(list->DBGridEh4->footerText(0, 0), QStringLiteral("总计"));
        QCOMPARE(list->DBGridEh4->footerText(0, 1), QStringLiteral("5"));

        QVERIFY(Select(list, QStringLiteral("B"))); // the tab follows the goods
        // For B, 7.5 sorts before 2 and the empty warehouse comes last; the footer total is 7.5 +
        // 2 = 9.5.
        QCOMPARE(StockRows(list), QStringList({"三号库|7.5", "一号库|2", "二号库|"}));
        QCOMPARE(list->DBGridEh4->footerText(0, 1), QStringLiteral("9.5"));
        // D has no stock rows at all, yet all three warehouses are still listed and the total
        // reads "0".
        QVERIFY(Select(list, QStringLiteral("D")));
        QCOMPARE(StockRows(list).size(), 3);
        QCOMPARE(list->DBGridEh4->footerText(0, 1), QStringLiteral("0"));
    }

    // The price tabs follow the current goods item; the hidden tab loads
    // when it is brought to the front.
    void priceTabsFollowTheGoods()
    {
        Catalogue();
        // A gets two customer prices, K2 added before K1, and only B gets a supplier price.
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("A"), QStringLiteral("K2"), 2, QStringLiteral("L2")));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("A"), QStringLiteral("K1"), 1));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_gysb"), QStringLiteral("B"), QStringLiteral("K1"), 3));
        Tsp_sp_frm *list = openList();
        QVERIFY(Select(list, QStringLiteral("A")));
        QCOMPARE(list->ADOQuery5->recordCount(), 2);
        // K1 comes first although it was added second, so the customer tab sorts by something
        // other than insertion order.
        QCOMPARE(list->ADOQuery5->valueAt(0, QStringLiteral("khbh")).toString(), QStringLiteral("K1"));
        QCOMPARE(list->ADOQuery5->valueAt(1, QStringLiteral("khmc")).toString(), QStringLiteral("客户二"));
        QCOMPARE(list->DBGridEh5->footerText(0, 1), QStringLiteral("2"));
        QVERIFY(Select(list, QStringLiteral("B")));
        // B has no customer price, so moving to B empties the customer tab.
        QCOMPARE(list->ADOQuery5->recordCount(), 0);
        // Bringing the supplier tab to the front loads it for the current goods item B, whose one
        // supplier row names K1 as 客户一.
        list->Ribsetpage->setCurrentWidget(list->TabSheet4);
        QCOMPARE(list->ADOQuery3->recordCount(), 1);
        QCOMPARE(list->ADOQuery3->text(QStringLiteral("gysmc")), QStringLiteral("客户一"));
        QVERIFY(Select(list, QStringLiteral("A")));
        // Back on A, which has no supplier price, the supplier tab empties as well.
        QCOMPARE(list->ADOQuery3->recordCount(), 0);
    }

    // "修改&E" loads both price lists for the edit dialog; after its save the
    // tabs show what was stored.
    void editThroughTheList()
    {
        Catalogue();
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("A"), QStringLiteral("K1"), 1));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_gysb"), QStringLiteral("A"), QStringLiteral("K2"), 2));
        Tsp_sp_frm *list = openList();
        QVERIFY(Select(list, QStringLiteral("A")));
        MessageRecorder messages;
        // The callback receives the dialog that the edit click opens modally; step.seen afterwards
        // holds that dialog's object name, which shows the dialog was really reached.
        OnModal step([](QWidget *w) {
            auto *edit = qobject_cast<Tsp_spupdate_frm *>(w);
            QVERIFY(edit);
            QCOMPARE(edit->customerTab->list->recordCount(), 1);
            QCOMPARE(edit->supplierTab->list->recordCount(), 1);
            QCOMPARE(edit->Edit1->text(), QStringLiteral("A"));
            // Adds a K2 customer price inside the dialog's customer tab, then enters a unit from
            // init and saves the whole dialog.
            edit->customerTab->AddClick();
            edit->customerTab->codeBox->setText(QStringLiteral("K2"));
            edit->customerTab->SaveClick();
            edit->ComboBox1->setEditText(QStringLiteral("个"));
            edit->SpeedButton1Click();
        });
        list->button(MasterBrowser::CmdEdit)->click();
        QCOMPARE(step.seen, QStringLiteral("sp_spupdate_frm"));
        QVERIFY(messages.texts().isEmpty());
        // After the save, the list's customer tab and the table both hold the original K1 row plus
        // the new K2 row.
        QCOMPARE(list->ADOQuery5->recordCount(), 2);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_khb where spbh='A'")), 2);
    }

    void addThroughTheList()
    {
        Tsp_sp_frm *list = openList();
        MessageRecorder messages;
        // The single false answers the question that follows a successful add, so no second add
        // dialog opens.
        messages.answerNext(false);
        OnModal step([](QWidget *w) {
            auto *add = qobject_cast<Tsp_spadd_frm *>(w);
            QVERIFY(add);
            add->Edit1->setText(QStringLiteral("N1"));
            add->Edit2->setText(QStringLiteral("新"));
            add->ComboBox1->setEditText(QStringLiteral("个"));
            // Return in the code field saves the new goods item; the list, empty before, then
            // shows only N1.
            QTest::keyClick(add->Edit1, Qt::Key_Return);
        });
        list->button(MasterBrowser::CmdAdd)->click();
        QCOMPARE(step.seen, QStringLiteral("sp_spadd_frm"));
        QCOMPARE(Column(list->ADOQuery1, QStringLiteral("spbh")), QStringList{"N1"});
    }

    // Add, edit and delete write the table and then show the stored row as
    // the loaded list always did: a new row after the last, whatever the
    // sort, and current; an edited row in its place; a deleted row gone
    // with the next one current. A list too big for memory stays in its
    // snapshot meanwhile.
    void commandsShowTheStoredRow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("windowed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("current");
        for (bool windowed : {false, true}) {
            const char *size = windowed ? ", big list" : ", small list";
            QTest::newRow(qPrintable(QStringLiteral("add") + size))
                << "add" << windowed << QStringList{"D", "C", "B", "A", "N1"} << "N1";
            QTest::newRow(qPrintable(QStringLiteral("edit") + size))
                << "edit" << windowed << QStringList{"D", "C", "B", "A"} << "B";
            QTest::newRow(qPrintable(QStringLiteral("delete") + size))
                << "delete" << windowed << QStringList{"D", "C", "A"} << "A";
        }
    }
    void commandsShowTheStoredRow()
    {
        QFETCH(QString, command);
        QFETCH(bool, windowed);
        QFETCH(QStringList, shown);
        QFETCH(QString, current);
        Catalogue();
        Tsp_sp_frm *list = openList();
        DataSet *goods = list->ADOQuery1;
        if (windowed)
            goods->setWindowThreshold(2);
        list->button(MasterBrowser::CmdAll)->click();
        QVERIFY(goods->setSort(QStringLiteral("spbh DESC")));
        QCOMPARE(goods->isWindowActive(), windowed);
        QVERIFY(Select(list, QStringLiteral("B")));
        MessageRecorder messages;
        // True answers the delete question; for add, answerNext below overrides it once for the
        // question after saving.
        messages.setDefaultAnswer(true);
        QStringList asked;
        if (command == QLatin1String("add")) {
            messages.answerNext(false); // no more goods
            asked = QStringList{GoodsMsg::AddMore};
            OnModal step([](QWidget *w) {
                auto *add = qobject_cast<Tsp_spadd_frm *>(w);
                QVERIFY(add);
                add->Edit1->setText(QStringLiteral("N1"));
                add->Edit2->setText(QStringLiteral("新"));
                add->ComboBox1->setEditText(QStringLiteral("个"));
                // The price typed in Edit9 must come back as spsj 2.5 on the new current row, with
                // spty stored as "N".
                add->Edit9->setText(QStringLiteral("2.5"));
                add->SpeedButton1Click();
            });
            list->button(MasterBrowser::CmdAdd)->click();
            QCOMPARE(step.seen, QStringLiteral("sp_spadd_frm"));
            QCOMPARE(goods->value(QStringLiteral("spsj")).toDouble(), 2.5);
            QCOMPARE(goods->text(QStringLiteral("spty")), QStringLiteral("N"));
        } else if (command == QLatin1String("edit")) {
            OnModal step([](QWidget *w) {
                auto *edit = qobject_cast<Tsp_spupdate_frm *>(w);
                QVERIFY(edit);
                edit->Edit2->setText(QStringLiteral("改名"));
                edit->ComboBox1->setEditText(QStringLiteral("个"));
                edit->SpeedButton1Click();
            });
            list->button(MasterBrowser::CmdEdit)->click();
            QCOMPARE(step.seen, QStringLiteral("sp_spupdate_frm"));
            QCOMPARE(goods->text(QStringLiteral("spmc")), QStringLiteral("改名"));
            QCOMPARE(Db::Scalar(QStringLiteral("select spmc from sp_spb where spbh='B'")).toString(),
                     QStringLiteral("改名"));
        } else {
            asked = QStringList{GoodsMsg::AskDelete};
            list->button(MasterBrowser::CmdDelete)->click();
            // Delete removes B, so A, the row after it in the D, C, B, A order, becomes current.
            QCOMPARE(Count(QStringLiteral("select count(*) from sp_spb where spbh='B'")), 0);
        }
        QStringList codes;
        for (int r = 0; r < goods->recordCount(); ++r)
            codes << goods->valueAt(r, QStringLiteral("spbh")).toString();
        QCOMPARE(codes, shown);
        QCOMPARE(goods->text(QStringLiteral("spbh")), current);
        QCOMPARE(goods->isWindowActive(), windowed);
        // The footer count follows the change: 5 after add, 4 after edit, 3 after delete.
        QCOMPARE(list->DBGridEh1->footerText(1, 0), QString::number(shown.size()));
        // Add asks only whether to add more, delete asks only for confirmation, and edit asks
        // nothing.
        QCOMPARE(messages.texts(), asked);
    }

    // On an empty database, edit and delete each show their own message in click order and open
    // nothing.
    void emptyListRefusals()
    {
        Tsp_sp_frm *list = openList();
        MessageRecorder messages;
        list->button(MasterBrowser::CmdEdit)->click();
        list->button(MasterBrowser::CmdDelete)->click();
        QCOMPARE(messages.texts(), QStringList({GoodsMsg::NothingToEdit, GoodsMsg::NothingToDelete}));
    }

    // Delete takes the price rows along and leaves stock rows; a failing
    // delete stores nothing and keeps the row listed.
    void deleteGoods()
    {
        Catalogue();
        QVERIFY(AddWarehouse(QStringLiteral("CK01"), QStringLiteral("一号库")));
        QVERIFY(AddStock(QStringLiteral("A"), QStringLiteral("CK01"), 5));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("A"), QStringLiteral("K1"), 1));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_gysb"), QStringLiteral("A"), QStringLiteral("K2"), 2));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("B"), QStringLiteral("K1"), 1));
        Tsp_sp_frm *list = openList();
        QVERIFY(Select(list, QStringLiteral("A")));
        MessageRecorder messages;
        // The first delete is answered no, so A must still be stored.
        messages.answerNext(false);
        list->button(MasterBrowser::CmdDelete)->click();
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_spb where spbh='A'")), 1);

        // A temporary SQLite trigger makes any delete on sp_spb abort for this connection; a
        // non-negative result means the statement ran.
        QVERIFY(Db::Change(QStringLiteral("create temp trigger refuse before delete on sp_spb "
                                          "begin select raise(abort, 'refused'); end"))
                >= 0);
        list->button(MasterBrowser::CmdDelete)->click();
        // The second attempt asks again and then reports the failure; A's customer and supplier
        // price rows survive the aborted goods delete.
        QCOMPARE(messages.texts(), QStringList({GoodsMsg::AskDelete, GoodsMsg::AskDelete, GoodsMsg::DeleteFailed}));
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_khb where spbh='A'")), 1);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_gysb where spbh='A'")), 1);
        QVERIFY(Column(list->ADOQuery1, QStringLiteral("spbh")).contains(QStringLiteral("A")));

        // Once the trigger is dropped, the same delete succeeds: A's price rows go, B's customer
        // price and A's stock row in sp_spkcb stay.
        QVERIFY(Db::Change(QStringLiteral("drop trigger refuse")) >= 0);
        QVERIFY(Select(list, QStringLiteral("A")));
        list->button(MasterBrowser::CmdDelete)->click();
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_spb where spbh='A'")), 0);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_khb")), 1); // B's
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_gysb")), 0);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_spkcb where spbh='A'")), 1);
        QVERIFY(!Column(list->ADOQuery1, QStringLiteral("spbh")).contains(QStringLiteral("A")));

        // The last goods item listed goes: the tabs no longer show its rows.
        list->Edit1->setText(QStringLiteral("B"));
        // A quick search for code B leaves B as the only row listed, with its one customer price
        // in the tab.
        list->SpeedButton20Click();
        QCOMPARE(list->ADOQuery5->recordCount(), 1);
        // Deleting the only row leaves the list empty, and the customer tab must empty with it
        // instead of keeping B's row.
        list->button(MasterBrowser::CmdDelete)->click();
        QCOMPARE(list->ADOQuery1->recordCount(), 0);
        QCOMPARE(list->ADOQuery5->recordCount(), 0);
    }

    // An operator with "03b6f1z" only may import and add, not edit: the
    // buttons are off and the handlers refuse; a double click does nothing.
    void rights()
    {
        Catalogue();
        // Logs in as U1 with this rights string; the checks below show which buttons and print
        // items it leaves on.
        LogInAs(QStringLiteral("U1"), QStringLiteral("03b6f1z_0/03b6f2z_1/03b6f5z_0"));
        Tsp_sp_frm *list = openList();
        QVERIFY(list->button(MasterBrowser::CmdAdd)->isEnabled());
        QVERIFY(list->button(MasterBrowser::CmdImport)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdEdit)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdDelete)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdAll)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdFind)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdExport)->isEnabled());
        // The quick search button and the first print item stay usable under these rights.
        QVERIFY(list->SpeedButton20->isEnabled());
        QVERIFY(list->printAction(QStringLiteral("N1"))->isEnabled());
        QVERIFY(!list->printAction(QStringLiteral("N3"))->isEnabled());

        // Any modal dialog that does open is flagged and closed, so a handler that ignored the
        // rights could not block the test.
        bool opened = false;
        OnModal step([&opened](QWidget *w) {
            opened = true;
            w->close();
        });
        // The handlers are called directly, bypassing the disabled buttons, to show they refuse on
        // their own.
        list->SpeedButton3Click();
        list->SpeedButton5Click();
        list->SpeedButton4Click();
        const QModelIndex cell = list->DBGridEh1->dataModel()->index(0, 1);
        QTest::mouseDClick(list->DBGridEh1->viewport(), Qt::LeftButton, {},
                           list->DBGridEh1->visualRect(cell).center());
        // The short wait lets queued events from the double click run before the check.
        QTest::qWait(30);
        QVERIFY(!opened);
        // All four catalogue goods remain, so none of the calls deleted anything.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_spb")), 4);
    }

    // "商品打印" fills the company, the operator and the goods into the
    // shipped template; closing keeps the layout in table/spxx.
    void printAndLayout()
    {
        // Copies the template from the sources into the new application directory, which starts
        // without a report folder.
        QDir().mkpath(m_app->file(QStringLiteral("report")));
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/report/sp_spxx.frf")),
                            m_app->file(QStringLiteral("report/sp_spxx.frf"))));
        Catalogue();
        CurrentCompany.CompanyName = QStringLiteral("测试公司");
        Tsp_sp_frm *list = openList();
        // A preview hook that does nothing keeps the preview window from opening during N1Click;
        // it is cleared right after so it cannot affect later tests.
        TfrReport::setPreviewHook([](TfrPreviewForm *) {});
        list->N1Click();
        TfrReport::setPreviewHook(nullptr);
        QCOMPARE(list->frReport1.pageCount(), 1);
        const QStringList texts = list->frReport1.page(0).texts();
        QVERIFY(texts.contains(QStringLiteral("测试公司")));
        QVERIFY(texts.contains(CurrentOperator.OperatorName));
        QVERIFY(texts.contains(QStringLiteral("苹果汁")));
        QVERIFY(texts.contains(QStringLiteral("铅笔")));

        // Index 13 is 条形码 in the title list checked by windowShape; its field is sptxm.
        list->DBGridEh1->setColumnVisible(13, false); // 条形码
        // Closing writes the layout to table/spxx, and the reopened window reads it back: the
        // barcode column stays hidden and two columns stay frozen.
        list->close();
        QVERIFY(QFile::exists(m_app->file(QStringLiteral("table/spxx"))));
        Tsp_sp_frm *again = openList();
        QVERIFY(!again->DBGridEh1->isColumnVisible(again->DBGridEh1->columnIndex(QStringLiteral("sptxm"))));
        QCOMPARE(again->DBGridEh1->frozenCols(), 2);
    }

    // The search dialog: one condition per filled field, every value bound;
    // the dialog stays open; the list shows every status unless "停用" says.
    void search_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("nothing filled lists every goods") << "" << "" << QStringList{"A", "B", "C", "D"};
        QTest::newRow("code exact") << "Edit1" << "b" << QStringList{"B"};
        QTest::newRow("code not contained") << "Edit1" << "X" << QStringList{};
        QTest::newRow("name contained") << "Edit2" << "饼" << QStringList{"B", "C"};
        // "90" lies inside 6901, 6902 and 7901 but not D's 8801, so the search ignores status and
        // finds deactivated C.
        QTest::newRow("barcode contained") << "Edit3" << "90" << QStringList{"A", "B", "C"};
        QTest::newRow("model") << "Edit4" << "500" << QStringList{"D"};
        // A lower limit of 0 finds A, B and C because only D was given 3; a limit of 3 then finds
        // D alone.
        QTest::newRow("lower limit 0") << "Edit6" << "0" << QStringList{"A", "B", "C"};
        QTest::newRow("lower limit 3") << "Edit6" << "3" << QStringList{"D"};
        QTest::newRow("upper limit") << "Edit5" << "12.5" << QStringList{"D"};
        QTest::newRow("unit") << "ComboBox1" << "盒" << QStringList{"D"};
        // The subtree of 00000001 takes in 饼干, so C is found even though it is deactivated.
        QTest::newRow("category subtree") << "Edit12" << "00000001" << QStringList{"A", "B", "C"};
        QTest::newRow("customer code") << "Edit14" << "K1" << QStringList{"A"};
        QTest::newRow("customer name") << "Edit15" << "户二" << QStringList{"B"};
        QTest::newRow("customer part number") << "Edit82" << "KL" << QStringList{"A"};
        QTest::newRow("supplier code") << "Edit10" << "K1" << QStringList{"C"};
        QTest::newRow("supplier name") << "Edit11" << "一" << QStringList{"C"};
        QTest::newRow("supplier part number") << "Edit16" << "GL" << QStringList{"C"};
        QTest::newRow("deactivated") << "ComboBox2" << "Y" << QStringList{"C"};
        QTest::newRow("in use") << "ComboBox2" << "N" << QStringList{"A", "B", "D"};
        QTest::newRow("remark") << "Edit13" << "注" << QStringList{"D"};
        QTest::newRow("quote typed") << "Edit2" << "'" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, found);
        Catalogue();
        // Gives D its own model, stock limits, unit and remark; exactly one row must change.
        QVERIFY(Db::Change(QStringLiteral("update sp_spb set spgg='500ml', spkcxx=3, spkcsx=12.5, spdwmc='盒', "
                                          "spbz='备注' where spbh='D'"))
                == 1);
        // A's K1 customer row carries part number KL-1 and C's K1 supplier row carries GL-1, which
        // the part-number rows match by containment.
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("A"), QStringLiteral("K1"), 1, QStringLiteral("KL-1")));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("B"), QStringLiteral("K2"), 1));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_gysb"), QStringLiteral("C"), QStringLiteral("K1"), 1, QStringLiteral("GL-1")));
        Tsp_sp_frm *list = openList();
        MessageRecorder messages;
        Tsp_spfind_frm find(list->ADOQuery1);
        find.show();
        QCOMPARE(find.windowTitle(), QStringLiteral("查询商品信息"));
        // The category field only shows a name; the search reads the code from ChosenCategoryCode.
        if (field == QLatin1String("Edit12")) {
            find.Edit12->setText(QStringLiteral("食品"));
            find.ChosenCategoryCode = value;
        } else if (auto *box = find.findChild<QLineEdit *>(field); box && !field.isEmpty()) {
            box->setText(value);
        } else if (auto *combo = find.findChild<QComboBox *>(field)) {
            combo->setEditText(value);
        }
        // Runs the search straight from the handler; the dialog must stay visible afterwards.
        find.SpeedButton1Click();
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(find.isVisible());
        QCOMPARE(Column(list->ADOQuery1, QStringLiteral("spbh")), found);
    }

    // The limits are checked before anything is searched; the list is left
    // as it was.
    void searchRefusals_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each row gives the message and the field that must take focus; the last row shows that
        // the lower limit is checked before the upper.
        QTest::newRow("lower with a letter") << "1a" << "" << GoodsMsg::NotNumber("库存下限") << "Edit6";
        QTest::newRow("lower negative") << "-1" << "" << GoodsMsg::Negative("库存下限") << "Edit6";
        QTest::newRow("upper negative") << "" << "-2" << GoodsMsg::Negative("库存上限") << "Edit5";
        QTest::newRow("upper not a number") << "1" << "x" << GoodsMsg::NotNumber("库存上限") << "Edit5";
        QTest::newRow("lower first") << "x" << "x" << GoodsMsg::NotNumber("库存下限") << "Edit6";
    }
    void searchRefusals()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Catalogue();
        Tsp_sp_frm *list = openList();
        MessageRecorder messages;
        Tsp_spfind_frm find(list->ADOQuery1);
        find.show();
        find.Edit6->setText(lower);
        find.Edit5->setText(upper);
        // Return in the code field starts the search, which stops at the first invalid limit.
        QTest::keyClick(find.Edit1, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(find.focusWidget()->objectName(), focus);
        // Three rows remain, A, B and D, the in-use goods of the first load, because the refused
        // search never ran.
        QCOMPARE(list->ADOQuery1->recordCount(), 3); // the first load, untouched
        QCOMPARE(find.Edit6->text(), lower);
    }
};

// Expands to the main function that creates the application and runs every test slot of
// TestGoodsList.
QTEST_MAIN(TestGoodsList)
#include "tst_splist.moc"
