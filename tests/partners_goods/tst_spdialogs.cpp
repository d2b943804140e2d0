// The goods add and edit dialogs and their picker twins through the real
// widgets on a real database: every check of "确定&Y" in its order, rounding
// by the display masks, automatic numbering past hand-typed codes, failed
// saves that store nothing, the edit dialog's price-list changes, and the
// keys (the barcode box never confirms).
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "GoodsTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/PriceListTab.h"
#include "partners_goods/sp_sp.h"
#include "partners_goods/sp_spadd.h"
#include "partners_goods/sp_spselectadd.h"
#include "partners_goods/sp_spselectfind.h"
#include "partners_goods/sp_spselectupdate.h"
#include "partners_goods/sp_spupdate.h"
#include "reference/NameLookup.h"
#include "reference/TreeCode.h"
#include "reference/sp_treeselect.h"

using namespace GoodsTest;

namespace {
// The name of the widget a dialog will give the focus to (an editable
// combo box counts as itself).
QString FocusName(QWidget *dialog)
{
    QWidget *w = dialog->focusWidget();
    // An editable combo box hands focus to its inner line edit, so the parent's name is taken
    // instead. That lets "ComboBox1" be compared as a focus target.
    if (w && qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Fills a tab's boxes for a new row and saves it into the list.
void AddPriceRow(PriceListTab *tab, const QString &partner, const QString &price, const QString &partNo = QString())
{
    // AddClick opens a pending row. The boxes must be filled before SaveClick moves it into the
    // tab's list; a row left pending makes the dialog's save stop with a tab message, as the
    // pending rows of addChecks show.
    tab->AddClick();
    tab->codeBox->setText(partner);
    tab->priceBox->setText(price);
    tab->partNoBox->setText(partNo);
    tab->SaveClick();
}

// init stores one goods item, G1, so a count of 1 means nothing new was written.
int GoodsRows() { return Count(QStringLiteral("select count(*) from sp_spb")); }
int PriceRows()
{
    // Customer and supplier price rows summed, so a single number checks that neither table gained
    // a row.
    return Count(QStringLiteral("select (select count(*) from sp_sp_khb) + (select count(*) from sp_sp_gysb)"));
}
} // namespace

// Each test runs on a fresh TestAppDir made in init and dropped in cleanup. Setup stores two
// units, two categories (the second code extending the first), partners K1 and K2, and goods G1.
class TestGoodsDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Built on first use by list(), so tests that never touch the list window do not build it.
    std::unique_ptr<Tsp_sp_frm> m_list;

    Tsp_sp_frm *list()
    {
        if (!m_list)
            m_list = std::make_unique<Tsp_sp_frm>();
        return m_list.get();
    }

    // A valid new goods item in the add dialog's boxes.
    static void FillValid(GoodsEditDialog *d, const QString &code = QStringLiteral("N1"))
    {
        d->Edit1->setText(code);
        d->Edit2->setText(QStringLiteral("新商品"));
        d->ComboBox1->setEditText(QStringLiteral("个"));
        // numberBoxes runs lower limit, upper limit, then six prices. Numbering them 1 to 8 keeps
        // lower below upper, and addStoresEverything expects 1|2|3|4|5|6|7|8 stored in that order.
        const QVector<QLineEdit *> boxes = d->numberBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setText(QString::number(i + 1));
    }

private Q_SLOTS:
    void init()
    {
        // Every test starts from the same rows because each gets its own app directory.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        // Masks "0.##" and numbering off. Tests that need other settings call SetDisplay again
        // before opening a dialog, since the dialogs read the global when shown or saving.
        SetDisplay();
        QVERIFY(AddUnit(QStringLiteral("个")));
        QVERIFY(AddUnit(QStringLiteral("箱")));
        QVERIFY(AddCategory(QStringLiteral("00000001"), QStringLiteral("食品")));
        QVERIFY(AddCategory(QStringLiteral("000000010001"), QStringLiteral("饼干")));
        QVERIFY(AddPartner(QStringLiteral("K1"), QStringLiteral("客户一")));
        QVERIFY(AddPartner(QStringLiteral("K2"), QStringLiteral("客户二")));
        // G1 is the code the "code taken" rows collide with. Its name is the repeated name that
        // accepted() shows is allowed.
        QVERIFY(AddGoods(QStringLiteral("G1"), QStringLiteral("已有商品")));
    }
    void cleanup()
    {
        // The window is destroyed before the TestAppDir whose database its queries were opened on.
        m_list.reset();
        m_app.reset();
    }

    // The checks of "确定&Y" one by one and in their order: the first that
    // fails shows its message, focuses its box and stores nothing.
    void addChecks_data()
    {
        QTest::addColumn<int>("pendingTab"); // 1 customer, 2 supplier
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("category"); // "name:code"
        QTest::addColumn<QStringList>("numbers"); // lower, upper, six prices
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        // ok passes every number check. with copies it and replaces one entry; for example with(0,
        // "-1") makes only the lower limit -1.
        const QStringList ok{"1", "2", "3", "4", "5", "6", "7", "8"};
        auto with = [&ok](int index, const QString &value) {
            QStringList n = ok;
            n[index] = value;
            return n;
        };
        // Pending-tab rows expect an empty focus name, so addChecks skips the focus comparison for
        // them.
        QTest::newRow("customer tab pending") << 1 << "N1" << "甲" << "个" << "" << ok << GoodsMsg::CustomerTabPending << "";
        QTest::newRow("supplier tab pending") << 2 << "N1" << "甲" << "个" << "" << ok << GoodsMsg::SupplierTabPending << "";
        QTest::newRow("empty code") << 0 << "" << "甲" << "个" << "" << ok << GoodsMsg::CodeEmpty << "Edit1";
        QTest::newRow("code taken") << 0 << "G1" << "甲" << "个" << "" << ok << GoodsMsg::CodeTaken << "Edit1";
        // Lower-case g1 still collides with G1: the code check ignores case.
        QTest::newRow("code taken, other case") << 0 << "g1" << "甲" << "个" << "" << ok << GoodsMsg::CodeTaken << "Edit1";
        QTest::newRow("empty name") << 0 << "N1" << "" << "个" << "" << ok << GoodsMsg::NameEmpty << "Edit2";
        QTest::newRow("empty unit") << 0 << "N1" << "甲" << "" << "" << ok << GoodsMsg::UnitEmpty << "ComboBox1";
        QTest::newRow("unit not listed") << 0 << "N1" << "甲" << "斤" << "" << ok << GoodsMsg::UnitUnknown << "ComboBox1";
        // A category name paired with a code that no row has. addChecks splits it at ':' into
        // Edit12 and ChosenCategoryCode.
        QTest::newRow("category gone") << 0 << "N1" << "甲" << "个" << "旧分类:00000009" << ok << GoodsMsg::CategoryUnknown << "Edit12";
        QTest::newRow("lower not a number") << 0 << "N1" << "甲" << "个" << "" << with(0, "1a") << GoodsMsg::NotNumber("库存下限") << "Edit6";
        QTest::newRow("lower negative") << 0 << "N1" << "甲" << "个" << "" << with(0, "-1") << GoodsMsg::Negative("库存下限") << "Edit6";
        // "1,5" is expected to be refused as not a number; a comma does not pass as a decimal
        // point.
        QTest::newRow("upper not a number") << 0 << "N1" << "甲" << "个" << "" << with(1, "1,5") << GoodsMsg::NotNumber("库存上限") << "Edit5";
        QTest::newRow("upper negative") << 0 << "N1" << "甲" << "个" << "" << with(1, "-0.5") << GoodsMsg::Negative("库存上限") << "Edit5";
        // Lower 6 above upper 5, with every number valid on its own. The fault is reported on the
        // lower box, Edit6.
        QTest::newRow("lower above upper") << 0 << "N1" << "甲" << "个" << "" << QStringList{"6", "5", "1", "1", "1", "1", "1", "1"} << GoodsMsg::LowerAboveUpper << "Edit6";
        const QStringList prices{"成本价", "进价", "报价", "最低报价", "批发价", "零售价"};
        // boxes pairs with prices index for index, and both map to positions 2 to 7 of the numbers
        // list.
        const QStringList boxes{"Edit7", "Edit8", "Edit15", "Edit16", "Edit17", "Edit9"};
        for (int i = 0; i < 6; ++i) {
            // Each price gets two rows. For example, i = 0 puts "abc" at position 2 and expects
            // NotNumber("成本价") with focus on Edit7.
            QTest::newRow(qPrintable(prices.at(i) + " not a number")) << 0 << "N1" << "甲" << "个" << "" << with(2 + i, "abc") << GoodsMsg::NotNumber(prices.at(i)) << boxes.at(i);
            QTest::newRow(qPrintable(prices.at(i) + " negative")) << 0 << "N1" << "甲" << "个" << "" << with(2 + i, "-0.01") << GoodsMsg::Negative(prices.at(i)) << boxes.at(i);
        }
        // Two faults: the earlier check speaks.
        QTest::newRow("tab before code") << 1 << "" << "" << "个" << "" << ok << GoodsMsg::CustomerTabPending << "";
        QTest::newRow("code before name") << 0 << "" << "" << "" << "" << ok << GoodsMsg::CodeEmpty << "Edit1";
        QTest::newRow("name before unit") << 0 << "N1" << "" << "斤" << "" << ok << GoodsMsg::NameEmpty << "Edit2";
        QTest::newRow("unit before category") << 0 << "N1" << "甲" << "斤" << "旧分类:00000009" << ok << GoodsMsg::UnitUnknown << "ComboBox1";
        QTest::newRow("category before numbers") << 0 << "N1" << "甲" << "个" << "旧分类:00000009" << with(0, "x") << GoodsMsg::CategoryUnknown << "Edit12";
        // Upper -1 against lower 1 would also fail the comparison. Expecting Negative proves
        // upper's own check runs before lower and upper are compared.
        QTest::newRow("upper's own check before the comparison") << 0 << "N1" << "甲" << "个" << "" << with(1, "-1") << GoodsMsg::Negative("库存上限") << "Edit5";
        // An unparsable first price loses to lower above upper, so both limits are checked before
        // any price.
        QTest::newRow("limits before prices") << 0 << "N1" << "甲" << "个" << "" << QStringList{"6", "5", "x", "1", "1", "1", "1", "1"} << GoodsMsg::LowerAboveUpper << "Edit6";
        // Both the first price ("x") and the last ("-1") are bad, but only the first is reported.
        QTest::newRow("first price first") << 0 << "N1" << "甲" << "个" << "" << QStringList{"1", "2", "x", "1", "1", "1", "1", "-1"} << GoodsMsg::NotNumber("成本价") << "Edit7";
    }
    void addChecks()
    {
        QFETCH(int, pendingTab);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(QString, category);
        QFETCH(QStringList, numbers);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Count before the save, to prove the refused save left the list's dataset unchanged.
        const int listed = list()->ADOQuery1->recordCount();
        MessageRecorder messages;
        // The add dialog writes through the list window's dataset, which it receives here.
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        add.Edit1->setText(code);
        add.Edit2->setText(name);
        add.ComboBox1->setEditText(unit);
        if (!category.isEmpty()) {
            add.Edit12->setText(category.section(':', 0, 0));
            // The name box and the chosen code are set separately, so a shown name can carry a
            // code that no longer exists.
            add.ChosenCategoryCode = category.section(':', 1, 1);
        }
        const QVector<QLineEdit *> boxes = add.numberBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setText(numbers.at(i));
        if (pendingTab)
            (pendingTab == 1 ? add.customerTab : add.supplierTab)->AddClick(); // an empty row still pending
        add.SpeedButton1Click();

        // Exactly one message: once a check fails, no later check reports anything.
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
        // An information box, not a question needing an answer.
        QVERIFY(!messages.shown().first().question);
        if (!focus.isEmpty())
            QCOMPARE(FocusName(&add), focus);
        // The dialog stays open with what was typed. Below: still only G1, no price row, no
        // numbering row drawn in sp_lsh.
        QVERIFY(add.isVisible());
        QCOMPARE(GoodsRows(), 1);
        QCOMPARE(PriceRows(), 0);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
        QCOMPARE(list()->ADOQuery1->recordCount(), listed);
    }

    // An empty number box turns "0" when its check comes, not before.
    void emptyNumbersBecomeZeroInTurn()
    {
        MessageRecorder messages;
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        FillValid(&add);
        for (QLineEdit *box : add.numberBoxes())
            box->clear();
        add.Edit8->setText(QStringLiteral("x")); // 进价
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::NotNumber(QStringLiteral("进价"))});
        // Only the boxes whose checks ran before the failing 进价 became "0": Edit6, Edit5 and Edit7
        // come before Edit8. Edit15 and Edit9 come after it and stay empty.
        QCOMPARE(add.Edit6->text(), QStringLiteral("0"));
        QCOMPARE(add.Edit5->text(), QStringLiteral("0"));
        QCOMPARE(add.Edit7->text(), QStringLiteral("0"));
        QCOMPARE(add.Edit15->text(), QString());
        QCOMPARE(add.Edit9->text(), QString());
    }

    // What the checks let through: blanks are text, no upper limit takes
    // any lower one, equal limits, empty numbers stored as 0.
    void accepted_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("stored"); // spkcxx|spkcsx|spcbj
        // A single blank counts as filled for both the code check and the name check.
        QTest::newRow("blank code and name") << " " << " " << "1" << "2" << "1|2|0";
        // Upper 0 means no upper limit, so a lower limit of 60 is not above it.
        QTest::newRow("no upper limit") << "N1" << "甲" << "60" << "0" << "60|0|0";
        QTest::newRow("equal limits") << "N1" << "甲" << "5" << "5" << "5|5|0";
        // Empty limits are stored as 0, like the cost price, which this test never fills.
        QTest::newRow("empty boxes") << "N1" << "甲" << "" << "" << "0|0|0";
        QTest::newRow("same name as another goods") << "N1" << "已有商品" << "" << "" << "0|0|0";
    }
    void accepted()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, stored);
        MessageRecorder messages;
        // The AddMore question is answered No, which closes the dialog after the save.
        messages.answerNext(false);
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        add.Edit1->setText(code);
        add.Edit2->setText(name);
        // 箱 is one of the two units listed by init.
        add.ComboBox1->setEditText(QStringLiteral("箱"));
        add.Edit6->setText(lower);
        add.Edit5->setText(upper);
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::AddMore});
        QVERIFY(!add.isVisible());
        // Looking the row up by the typed code also proves a blank code was stored exactly as
        // typed.
        QCOMPARE(Rows(QStringLiteral("select spkcxx, spkcsx, spcbj from sp_spb where spbh = ?"), {code}),
                 QStringList{stored});
    }

    // Limits are stored rounded by QuantityFormat and prices (a price row's
    // too) by PriceFormat, half away from zero on the decimal value.
    void rounding_data()
    {
        QTest::addColumn<QString>("quantityFormat");
        QTest::addColumn<QString>("priceFormat");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("price");
        QTest::addColumn<double>("storedLower");
        QTest::addColumn<double>("storedPrice");
        QTest::addColumn<QString>("rowPriceBox");
        // Mask "0" rounds to whole numbers, half away from zero: 2.6 becomes 3 and 1.5 becomes 2.
        QTest::newRow("whole numbers") << "0" << "0" << "2.6" << "1.5" << 3.0 << 2.0 << "2";
        QTest::newRow("one place") << "0.#" << "0.#" << "2.64" << "1.25" << 2.6 << 1.3 << "1.3";
        // 2.675 becomes 2.68 although the nearest double lies just below 2.675, because rounding
        // works on the decimal text. 1.2345 drops to 1.23.
        QTest::newRow("two places") << "0.##" << "0.##" << "2.675" << "1.2345" << 2.68 << 1.23 << "1.23";
        // Fixed-place masks count their zeros: "0.000" turns 1.0005 into 1.001, and "0.0000" turns
        // 1.23456 into 1.2346.
        QTest::newRow("fixed places") << "0.000" << "0.0000" << "1.0005" << "1.23456" << 1.001 << 1.2346 << "1.2346";
        // Empty masks leave every value unrounded, as typed.
        QTest::newRow("settings not read") << "" << "" << "1.23456" << "7.891011" << 1.23456 << 7.891011 << "7.891011";
    }
    void rounding()
    {
        QFETCH(QString, quantityFormat);
        QFETCH(QString, priceFormat);
        QFETCH(QString, lower);
        QFETCH(QString, price);
        QFETCH(double, storedLower);
        QFETCH(double, storedPrice);
        QFETCH(QString, rowPriceBox);
        SetDisplay(quantityFormat, priceFormat);
        MessageRecorder messages;
        messages.answerNext(false);
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        FillValid(&add);
        add.Edit6->setText(lower);
        add.Edit5->setText(QStringLiteral("0"));
        // mid(2) skips the two limits, so all six price boxes get the same text.
        for (QLineEdit *box : add.numberBoxes().mid(2))
            box->setText(price);
        AddPriceRow(add.customerTab, QStringLiteral("K1"), price);
        // After SaveClick the tab's price box already shows the row's price rounded by the price
        // mask.
        QCOMPARE(add.customerTab->priceBox->text(), rowPriceBox);
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::AddMore});
        QSqlQuery q = Db::Exec(QStringLiteral("select spkcxx, spcbj, spjj, spbj, spzdbj, sppfj, spsj from sp_spb "
                                              "where spbh='N1'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), storedLower);
        // Columns 1 to 6 of the select are the six prices, each expected to hold the same rounded
        // value.
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(q.value(i).toDouble(), storedPrice);
        QCOMPARE(Db::Scalar(QStringLiteral("select spdj from sp_sp_khb where spbh='N1'")).toDouble(), storedPrice);
    }

    // A new goods item with both price lists: one transaction, every column.
    void addStoresEverything()
    {
        SetDisplay(QStringLiteral("0.##"), QStringLiteral("0.00"));
        QVERIFY(AddPartner(QStringLiteral("S1"), QStringLiteral("供应商一")));
        MessageRecorder messages;
        messages.answerNext(false);
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        QCOMPARE(add.windowTitle(), QStringLiteral("添加商品信息"));
        QCOMPARE(add.PageControl1->currentIndex(), 0);
        // The unit combo lists exactly the two units init stored.
        QCOMPARE(add.ComboBox1->count(), 2);
        FillValid(&add);
        add.Edit2->setText(QStringLiteral("饼干A"));
        add.Edit3->setText(QStringLiteral("6901"));
        add.Edit4->setText(QStringLiteral("200g"));
        add.ComboBox1->setEditText(QStringLiteral("箱"));
        add.Edit12->setText(QStringLiteral("饼干"));
        add.ChosenCategoryCode = QStringLiteral("000000010001");
        add.Memo1->setPlainText(QStringLiteral("说明"));
        AddPriceRow(add.customerTab, QStringLiteral("K1"), QStringLiteral("3.5"), QStringLiteral("KL-1"));
        // K2 without a price: its row is stored with price 0 and an empty part number, as the
        // sp_sp_khb check below shows.
        AddPriceRow(add.customerTab, QStringLiteral("K2"), QString());
        AddPriceRow(add.supplierTab, QStringLiteral("S1"), QStringLiteral("2"), QStringLiteral("GL-1"));
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::AddMore});
        // Every column in table order. spty is N because the deactivated box was never ticked.
        QCOMPARE(Rows(QStringLiteral("select spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spkcxx, spkcsx, spcbj, "
                                     "spjj, spbj, spzdbj, sppfj, spsj, spbz, spty from sp_spb where spbh='N1'")),
                 QStringList{"N1|饼干A|6901|200g|箱|000000010001|饼干|1|2|3|4|5|6|7|8|说明|N"});
        QCOMPARE(Rows(QStringLiteral("select spbh, khbh, spdj, khlh from sp_sp_khb order by khbh")),
                 QStringList({"N1|K1|3.5|KL-1", "N1|K2|0|"}));
        QCOMPARE(Rows(QStringLiteral("select spbh, gysbh, spdj, gyslh from sp_sp_gysb")), QStringList{"N1|S1|2|GL-1"});
        // Written through the list's query: the new row is its current row.
        QCOMPARE(list()->ADOQuery1->text(QStringLiteral("spbh")), QStringLiteral("N1"));
        // G1 plus the new row.
        QCOMPARE(list()->ADOQuery1->recordCount(), 2);
    }

    // Automatic numbering steps over a code typed by hand; "还要添加数据吗?"
    // Yes empties everything, the price lists included.
    void automaticNumbering()
    {
        // The third argument switches automatic numbering on.
        SetDisplay(QStringLiteral("0.##"), QStringLiteral("0.##"), 1);
        // The series row records serial 123 and code SP000123 as the last drawn.
        QVERIFY(Db::Change(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('SPBH', '商品编号', '123', 'SP000123')")) == 1);
        // SP000124 already exists, typed by hand, so the first draw must step over it and give
        // SP000125.
        QVERIFY(AddGoods(QStringLiteral("SP000124"), QStringLiteral("手工编号")));
        MessageRecorder messages;
        // The first AddMore question is answered Yes (keep adding), the second No.
        messages.answerNext(true);
        messages.answerNext(false);
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        // With numbering on, the code box is read-only and focus starts on the name box.
        QVERIFY(add.Edit1->isReadOnly());
        QCOMPARE(FocusName(&add), QStringLiteral("Edit2"));
        // The code box stays empty because the code is drawn when saving.
        FillValid(&add, QString());
        AddPriceRow(add.customerTab, QStringLiteral("K1"), QStringLiteral("1"));
        add.SpeedButton1Click();
        QVERIFY(add.isVisible());
        // Yes cleared every box and the tab's price list, and moved focus back to the name box.
        QCOMPARE(add.Edit1->text(), QString());
        QCOMPARE(add.Edit2->text(), QString());
        QCOMPARE(add.Edit6->text(), QString());
        QCOMPARE(add.ComboBox1->currentText(), QString());
        QCOMPARE(add.customerTab->list->recordCount(), 0);
        QCOMPARE(FocusName(&add), QStringLiteral("Edit2"));
        FillValid(&add, QString());
        add.Edit2->setText(QStringLiteral("第二个"));
        add.SpeedButton1Click();
        QVERIFY(!add.isVisible());
        QCOMPARE(messages.texts(), QStringList(2, GoodsMsg::AddMore));
        // Codes 125 and 126 were drawn, with 124 skipped.
        QCOMPARE(Rows(QStringLiteral("select spbh, spmc from sp_spb where spbh like 'SP%' order by spbh")),
                 QStringList({"SP000124|手工编号", "SP000125|新商品", "SP000126|第二个"}));
        // The series now records 126 as the last serial and code.
        QCOMPARE(Rows(QStringLiteral("select lsh, zhdh from sp_lsh where dh='SPBH'")), QStringList{"126|SP000126"});
        // The price row went with the first goods item only; the cleared list gave the second
        // none.
        QCOMPARE(Rows(QStringLiteral("select spbh, khbh from sp_sp_khb")), QStringList{"SP000125|K1"});
    }

    // A save that fails stores nothing (no goods row, no price row, no drawn
    // code) and keeps the dialog as typed; a retry writes it all.
    void failedSaveStoresNothing_data()
    {
        QTest::addColumn<QString>("refusedTable");
        QTest::newRow("goods row refused") << "sp_spb";
        QTest::newRow("customer price refused") << "sp_sp_khb";
        QTest::newRow("supplier price refused") << "sp_sp_gysb";
    }
    void failedSaveStoresNothing()
    {
        QFETCH(QString, refusedTable);
        SetDisplay(QStringLiteral("0.##"), QStringLiteral("0.##"), 1);
        QVERIFY(AddPartner(QStringLiteral("S1"), QStringLiteral("供应商一")));
        // A temporary trigger aborts every insert into the chosen table, so exactly that write
        // fails inside the save.
        QVERIFY(Db::Change(QStringLiteral("create temp trigger refuse before insert on %1 "
                                          "begin select raise(abort, 'refused'); end")
                               .arg(refusedTable))
                >= 0);
        const int listed = list()->ADOQuery1->recordCount();
        MessageRecorder messages;
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        FillValid(&add, QString());
        AddPriceRow(add.customerTab, QStringLiteral("K1"), QStringLiteral("1"));
        AddPriceRow(add.supplierTab, QStringLiteral("S1"), QStringLiteral("2"));
        add.SpeedButton1Click();
        // Whichever table refuses, the same SaveFailed message is shown.
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::SaveFailed});
        QVERIFY(add.isVisible());
        QCOMPARE(GoodsRows(), 1);
        QCOMPARE(PriceRows(), 0);
        // sp_lsh has no row, so drawing the code rolled back together with the rest.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
        QCOMPARE(list()->ADOQuery1->recordCount(), listed);
        // The dialog keeps what was typed, price rows included, so the retry below needs no
        // retyping.
        QCOMPARE(add.Edit2->text(), QStringLiteral("新商品"));
        QCOMPARE(add.customerTab->list->recordCount(), 1);

        QVERIFY(Db::Change(QStringLiteral("drop trigger refuse")) >= 0);
        messages.clear();
        messages.answerNext(false);
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::AddMore});
        // The retry draws SP000001, the first code of a fresh series, proving the failed attempt's
        // draw left no trace.
        QCOMPARE(Rows(QStringLiteral("select spbh from sp_spb where spmc='新商品'")), QStringList{"SP000001"});
        QCOMPARE(Rows(QStringLiteral("select spbh, khbh from sp_sp_khb")), QStringList{"SP000001|K1"});
        QCOMPARE(Rows(QStringLiteral("select spbh, gysbh from sp_sp_gysb")), QStringList{"SP000001|S1"});
        QCOMPARE(SeriesSerial(QStringLiteral("SPBH")), QStringLiteral("1"));
    }

    // A serial that is not a number cannot be drawn from. The save shows CodeDrawFailed, writes no
    // goods row and leaves the serial "abc" untouched.
    void firstDrawFails()
    {
        SetDisplay(QStringLiteral("0.##"), QStringLiteral("0.##"), 1);
        QVERIFY(Db::Change(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('SPBH', '商品编号', 'abc', '')")) == 1);
        MessageRecorder messages;
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        FillValid(&add, QString());
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::CodeDrawFailed});
        QCOMPARE(GoodsRows(), 1);
        QCOMPARE(SeriesSerial(QStringLiteral("SPBH")), QStringLiteral("abc"));
    }

    // The edit dialog shows the row (limits as stored, prices by
    // PriceFormat) and saves the goods row with the price lists' changes:
    // changed and deleted rows found by id, added rows inserted.
    void editSavesWithPriceChanges()
    {
        // Price mask "0.00" makes retail 1.5 show as "1.50", while the limits show as stored.
        SetDisplay(QStringLiteral("0.##"), QStringLiteral("0.00"));
        Goods g;
        g.code = QStringLiteral("G2");
        g.name = QStringLiteral("旧名");
        g.categoryCode = QStringLiteral("00000001");
        g.categoryName = QStringLiteral("食品");
        g.lower = 2.5;
        g.upper = 10;
        g.retail = 1.5;
        QVERIFY(AddGoods(g));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("G2"), QStringLiteral("K1"), 1));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("G2"), QStringLiteral("K2"), 2));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_gysb"), QStringLiteral("G2"), QStringLiteral("K1"), 3));
        // A G1 price for K1 that must survive every change to G2's list.
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("G1"), QStringLiteral("K1"), 4));
        // Ids of G2's customer rows ordered by partner: K1 first, K2 second.
        const QStringList ids = Rows(QStringLiteral("select id from sp_sp_khb where spbh='G2' order by khbh"));

        Tsp_sp_frm *window = list();
        window->SpeedButton1Click(); // every goods
        // Sorting by code puts G1 at row 0 and G2 at row 1.
        QVERIFY(window->ADOQuery1->setSort(QStringLiteral("spbh")));
        window->ADOQuery1->moveTo(1);
        QCOMPARE(window->ADOQuery1->text(QStringLiteral("spbh")), QStringLiteral("G2"));
        // The edit dialog takes its price lists already loaded into the list window's two price
        // datasets.
        QVERIFY(LoadPriceList(window->ADOQuery5, CustomerPrices(), QStringLiteral("G2")));
        QVERIFY(LoadPriceList(window->ADOQuery3, SupplierPrices(), QStringLiteral("G2")));
        MessageRecorder messages;
        messages.answerNext(true); // K1 listed twice: yes
        Tsp_spupdate_frm edit(window->ADOQuery1, window->ADOQuery5, window->ADOQuery3);
        edit.show();
        QCOMPARE(edit.windowTitle(), QStringLiteral("修改商品信息"));
        // The code is shown but cannot be edited.
        QVERIFY(!edit.Edit1->isEnabled());
        QCOMPARE(edit.Edit1->text(), QStringLiteral("G2"));
        QCOMPARE(edit.Edit6->text(), QStringLiteral("2.5"));
        QCOMPARE(edit.Edit5->text(), QStringLiteral("10"));
        QCOMPARE(edit.Edit9->text(), QStringLiteral("1.50"));
        QCOMPARE(edit.Edit12->text(), QStringLiteral("食品"));
        QCOMPARE(edit.ChosenCategoryCode, QStringLiteral("00000001"));
        QVERIFY(!edit.CheckBox1->isChecked());
        QCOMPARE(edit.customerTab->list->recordCount(), 2);
        // The customer tab's current row is K1, and its name box shows that partner's name.
        QCOMPARE(edit.customerTab->nameBox->text(), QStringLiteral("客户一"));
        QCOMPARE(edit.supplierTab->list->recordCount(), 1);

        edit.Edit2->setText(QStringLiteral("新名"));
        edit.CheckBox1->setChecked(true);
        PriceListTab *tab = edit.customerTab;
        tab->list->moveTo(0); // K1
        tab->EditClick();
        // 9.999 under mask "0.00" is stored as 10.
        tab->priceBox->setText(QStringLiteral("9.999"));
        tab->SaveClick();
        tab->list->moveTo(1); // K2
        tab->DeleteClick();
        // Lower-case k1 is added although K1 is listed, and it is stored exactly as typed.
        AddPriceRow(tab, QStringLiteral("k1"), QStringLiteral("5"));
        edit.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList({GoodsMsg::AskDelete, CustomerPrices().msgAlreadyListed}));
        QVERIFY(!edit.isVisible());
        // Retail stays 1.5 because only the name and the flag were changed.
        QCOMPARE(Rows(QStringLiteral("select spmc, spty, spsj from sp_spb where spbh='G2'")), QStringList{"新名|Y|1.5"});
        // K1 keeps its id with the new price, K2's row is gone, and k1 is a new row holding the
        // largest id.
        QCOMPARE(Rows(QStringLiteral("select id, khbh, spdj from sp_sp_khb where spbh='G2' order by id")),
                 QStringList({ids.at(0) + "|K1|10", QString::number(Count("select max(id) from sp_sp_khb")) + "|k1|5"}));
        QCOMPARE(Rows(QStringLiteral("select khbh, spdj from sp_sp_khb where spbh='G1'")), QStringList{"K1|4"});
        QCOMPARE(Rows(QStringLiteral("select gysbh, spdj from sp_sp_gysb")), QStringList{"K1|3"});
        QCOMPARE(window->ADOQuery1->text(QStringLiteral("spmc")), QStringLiteral("新名"));
    }

    // A price-list write that fails rolls everything back with its own
    // message; the changes stay in the dialog and a retry writes them.
    void editPriceWriteFails_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");
        QTest::newRow("customer rows") << "before update on sp_sp_khb" << GoodsMsg::CustomerSaveFailed;
        QTest::newRow("supplier rows") << "before delete on sp_sp_gysb" << GoodsMsg::SupplierSaveFailed;
        QTest::newRow("goods row") << "before update on sp_spb" << GoodsMsg::SaveFailed;
    }
    void editPriceWriteFails()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        // One price row per list for G1, so each tab's current row is that row.
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("G1"), QStringLiteral("K1"), 1));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_gysb"), QStringLiteral("G1"), QStringLiteral("K2"), 2));
        // Standalone datasets stand in place of the list window's own datasets.
        DataSet goods, customers, suppliers;
        goods.setSql(QStringLiteral("select * from sp_spb"));
        goods.setUpdateTable(QStringLiteral("sp_spb"), {QStringLiteral("spbh")});
        QVERIFY(goods.open());
        QVERIFY(LoadPriceList(&customers, CustomerPrices(), QStringLiteral("G1")));
        QVERIFY(LoadPriceList(&suppliers, SupplierPrices(), QStringLiteral("G1")));
        // The trigger clause is spliced in, so each data row fails a different write: the customer
        // update, the supplier delete or the goods update.
        QVERIFY(Db::Change(QStringLiteral("create temp trigger refuse %1 begin select raise(abort, 'refused'); end")
                               .arg(trigger))
                >= 0);
        MessageRecorder messages;
        Tsp_spupdate_frm edit(&goods, &customers, &suppliers);
        edit.show();
        edit.Edit2->setText(QStringLiteral("改名"));
        // EditClick and DeleteClick act on each tab's current row, here the only one.
        edit.customerTab->EditClick();
        edit.customerTab->priceBox->setText(QStringLiteral("7"));
        edit.customerTab->SaveClick();
        edit.supplierTab->DeleteClick();
        edit.SpeedButton1Click();
        // The failing write's own message follows the delete question.
        QCOMPARE(messages.texts(), QStringList({GoodsMsg::AskDelete, message}));
        QVERIFY(edit.isVisible());
        // All three tables are as before: the goods write and the price writes roll back together.
        QCOMPARE(Rows(QStringLiteral("select spmc from sp_spb")), QStringList{"已有商品"});
        QCOMPARE(Rows(QStringLiteral("select spdj from sp_sp_khb")), QStringList{"1"});
        QCOMPARE(Rows(QStringLiteral("select spdj from sp_sp_gysb")), QStringList{"2"});

        QVERIFY(Db::Change(QStringLiteral("drop trigger refuse")) >= 0);
        // The changes are still in the dialog, so the same click now writes all of them.
        edit.SpeedButton1Click();
        QVERIFY(!edit.isVisible());
        QCOMPARE(Rows(QStringLiteral("select spmc from sp_spb")), QStringList{"改名"});
        QCOMPARE(Rows(QStringLiteral("select spdj from sp_sp_khb")), QStringList{"7"});
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_gysb")), 0);
    }

    // "退出&Q" drops what the tabs hold; a goods item whose unit is gone
    // cannot be saved until a listed unit is chosen.
    void editExitAndGoneUnit()
    {
        Goods g;
        g.code = QStringLiteral("G2");
        g.name = QStringLiteral("旧单位商品");
        // 斤 is not among the units init lists.
        g.unit = QStringLiteral("斤");
        QVERIFY(AddGoods(g));
        QVERIFY(AddPrice(QStringLiteral("sp_sp_khb"), QStringLiteral("G2"), QStringLiteral("K1"), 1));
        DataSet goods, customers, suppliers;
        goods.setSql(QStringLiteral("select * from sp_spb where spbh='G2'"));
        goods.setUpdateTable(QStringLiteral("sp_spb"), {QStringLiteral("spbh")});
        QVERIFY(goods.open());
        QVERIFY(LoadPriceList(&customers, CustomerPrices(), QStringLiteral("G2")));
        QVERIFY(LoadPriceList(&suppliers, SupplierPrices(), QStringLiteral("G2")));
        MessageRecorder messages;
        {
            Tsp_spupdate_frm edit(&goods, &customers, &suppliers);
            edit.show();
            // A price row deleted in the tab, then "退出&Q": the table still holds its row.
            edit.customerTab->DeleteClick();
            edit.SpeedButton2Click();
            QVERIFY(!edit.isVisible());
        }
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_khb")), 1);

        messages.clear();
        messages.answerNext(false);
        Tsp_spupdate_frm edit(&goods, &customers, &suppliers);
        edit.show();
        // The stored unit shows although it is no longer listed, and the save refuses it.
        QCOMPARE(edit.ComboBox1->currentText(), QStringLiteral("斤"));
        edit.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::UnitUnknown});
        edit.ComboBox1->setEditText(QStringLiteral("箱"));
        edit.SpeedButton1Click();
        QVERIFY(!edit.isVisible());
        QCOMPARE(Rows(QStringLiteral("select spdwmc from sp_spb where spbh='G2'")), QStringList{"箱"});
    }

    // Enter in the barcode box never saves (a scanner ends with Enter); with
    // its look-up list shown Enter takes a barcode. Enter elsewhere saves.
    void barcodeEnterNeverConfirms()
    {
        Goods g;
        g.code = QStringLiteral("G2");
        g.name = QStringLiteral("条码商品");
        g.barcode = QStringLiteral("6901234567");
        QVERIFY(AddGoods(g));
        MessageRecorder messages;
        messages.answerNext(false);
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        FillValid(&add);
        add.Edit3->setFocus();
        // "690" is a prefix of G2's barcode, so the look-up lists one match.
        add.Edit3->setText(QStringLiteral("690"));
        QTest::keyClick(add.Edit3, Qt::Key_Return);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(add.isVisible());
        QTest::keyClick(add.Edit3, Qt::Key_F1);
        QVERIFY(add.barcodeLookup()->isShown());
        QCOMPARE(add.barcodeLookup()->count(), 1);
        QTest::keyClick(add.Edit3, Qt::Key_Return);
        QCOMPARE(add.Edit3->text(), QStringLiteral("6901234567"));
        QVERIFY(!add.barcodeLookup()->isShown());
        // Still only G1 and G2: neither Enter saved.
        QCOMPARE(GoodsRows(), 2);

        // The name box: with its list shown Enter takes a name, else saves.
        add.Edit2->setText(QStringLiteral("条码"));
        QTest::keyClick(add.Edit2, Qt::Key_F1);
        QVERIFY(add.nameLookup()->isShown());
        QTest::keyClick(add.Edit2, Qt::Key_Return);
        QCOMPARE(add.Edit2->text(), QStringLiteral("条码商品"));
        QVERIFY(messages.texts().isEmpty());
        // Enter in a price box saves, and No to AddMore closes the dialog.
        QTest::keyClick(add.Edit9, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::AddMore});
        QVERIFY(!add.isVisible());
        QCOMPARE(Rows(QStringLiteral("select sptxm, spmc from sp_spb where spbh='N1'")),
                 QStringList{"6901234567|条码商品"}); // a repeated name and barcode are accepted
    }

    // Enter in the unit box saves unless its list is open; Esc anywhere
    // closes without saving.
    void unitEnterAndEsc()
    {
        MessageRecorder messages;
        // Yes keeps the dialog open for a second entry.
        messages.answerNext(true);
        Tsp_spadd_frm add(list()->ADOQuery1);
        add.show();
        FillValid(&add);
        // With its list closed, Enter in the unit box saves.
        QTest::keyClick(add.ComboBox1, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::AddMore});
        QCOMPARE(GoodsRows(), 2);
        // N2 because N1 is now taken.
        FillValid(&add, QStringLiteral("N2"));
        QTest::keyClick(add.Edit6, Qt::Key_Escape);
        QVERIFY(!add.isVisible());
        QCOMPARE(GoodsRows(), 2);
    }

    // "▼" takes the category through the category picker; the root clears
    // it; closing the dialog frees the picker.
    void categoryPicker()
    {
        auto add = std::make_unique<Tsp_spadd_frm>(list()->ADOQuery1);
        add->show();
        auto choose = [&add](const QString &code) {
            // The step runs inside the picker's modal loop, which click() enters and leaves before
            // returning.
            OnModal step([code](QWidget *w) {
                auto *picker = qobject_cast<Tsp_flselect_frm *>(w);
                QVERIFY(picker);
                picker->treeView()->setCurrentItem(FindTreeNode(picker->treeView(), code));
                picker->SpeedButton6Click();
            });
            add->SpeedButton4->click();
            // seen confirms that the modal window was the category picker.
            QCOMPARE(step.seen, QStringLiteral("sp_flselect_frm"));
        };
        choose(QStringLiteral("000000010001"));
        QCOMPARE(add->Edit12->text(), QStringLiteral("饼干"));
        QCOMPARE(add->ChosenCategoryCode, QStringLiteral("000000010001"));
        // Choosing the root node "0000" clears both the name and the code.
        choose(QStringLiteral("0000"));
        QCOMPARE(add->Edit12->text(), QString());
        QCOMPARE(add->ChosenCategoryCode, QString());
        // A QPointer goes null when the picker is deleted, which the check after close relies on.
        QPointer<Tsp_flselect_frm> kept = add->CategoryPicker.picker();
        QVERIFY(kept);
        add->close();
        QVERIFY(!kept);
    }

    // The picker's twins are the same dialogs on the picker's own queries:
    // the list window's query is left alone.
    void twinsWriteThroughThePickersQueries()
    {
        const int listed = list()->ADOQuery1->recordCount();
        DataSet picker, customers, suppliers;
        // A dataset of active goods, separate from the list window, for the twins to write
        // through.
        picker.setSql(QStringLiteral("select * from sp_spb where spty<>'Y' limit 100"));
        picker.setUpdateTable(QStringLiteral("sp_spb"), {QStringLiteral("spbh")});
        QVERIFY(picker.open());
        MessageRecorder messages;
        messages.answerNext(false);
        {
            Tsp_spselectadd_frm add(&picker);
            add.show();
            QCOMPARE(add.objectName(), QStringLiteral("sp_spselectadd_frm"));
            QCOMPARE(add.windowTitle(), QStringLiteral("添加商品信息"));
            FillValid(&add);
            AddPriceRow(add.supplierTab, QStringLiteral("K2"), QStringLiteral("1"));
            add.SpeedButton1Click();
        }
        // G1 plus N1, and the new N1 is the current row.
        QCOMPARE(picker.recordCount(), 2);
        QCOMPARE(picker.text(QStringLiteral("spbh")), QStringLiteral("N1"));
        QCOMPARE(list()->ADOQuery1->recordCount(), listed);

        QVERIFY(LoadPriceList(&customers, CustomerPrices(), QStringLiteral("N1")));
        QVERIFY(LoadPriceList(&suppliers, SupplierPrices(), QStringLiteral("N1")));
        {
            Tsp_spselectupdate_frm edit(&picker, &customers, &suppliers);
            edit.show();
            QCOMPARE(edit.objectName(), QStringLiteral("sp_spselectupdate_frm"));
            // The supplier row added in the twin add dialog was stored for N1.
            QCOMPARE(edit.supplierTab->list->recordCount(), 1);
            edit.Edit2->setText(QStringLiteral("选择器改名"));
            AddPriceRow(edit.customerTab, QStringLiteral("K1"), QStringLiteral("2"));
            edit.SpeedButton1Click();
            QVERIFY(!edit.isVisible());
        }
        QCOMPARE(picker.text(QStringLiteral("spmc")), QStringLiteral("选择器改名"));
        QCOMPARE(Rows(QStringLiteral("select spbh, khbh, spdj from sp_sp_khb")), QStringList{"N1|K1|2"});

        Tsp_spselectfind_frm find(&picker);
        find.show();
        QCOMPARE(find.objectName(), QStringLiteral("sp_spselectfind_frm"));
        // Edit14 set to K1 narrows the picker's rows to N1, the only goods given a K1 price.
        find.Edit14->setText(QStringLiteral("K1"));
        find.SpeedButton1Click();
        QCOMPARE(Column(&picker, QStringLiteral("spbh")), QStringList{"N1"});
        QCOMPARE(list()->ADOQuery1->recordCount(), listed);
        // Only the add twin asked a question; the edit twin and the find showed no message.
        QCOMPARE(messages.texts(), QStringList{GoodsMsg::AddMore});
    }
};

QTEST_MAIN(TestGoodsDialogs)
#include "tst_spdialogs.moc"
