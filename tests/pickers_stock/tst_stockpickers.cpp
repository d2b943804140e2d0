// The stock picker and the stock-alarm picker: what they list (limited to
// the dialog's warehouse; the goods below their lower limit, also without a
// stock row), what they refuse (a row whose goods are gone; disabled goods
// for the alarm picker only), the line they append and the tick of
// "连续选择" kept in DezUD.ini.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "PickerTestSupport.h"
#include "TestSupport.h"
#include "documents/KindDefinition.h"
#include "common/sp_public_unit.h"
#include "pickers_stock/sp_kcbjselect.h"
#include "pickers_stock/sp_kcbjselect_find.h"
#include "pickers_stock/sp_spkcselect.h"
#include "pickers_stock/sp_spkcselect_find.h"
#include "platform/db/AppDir.h"
#include "shell/RegisterWindows.h"
#include "platform/grid/DBGridEh.h"

using namespace PickerTest;

// Tests the stock picker and the stock-alarm picker opened from document line dialogs. The openers
// get a callback through WhenShown that drives the picker while it is shown, then the test checks
// the lines dataset and the recorded messages. Pickers are held in QPointer and deleted at the end
// of each test, since they stay alive after the open call returns and can be opened again.
class TestStockPickers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Records message boxes and answers questions on the test's behalf through answerNext.
    std::unique_ptr<MessageRecorder> m_msgs;

    // Dereferences the lookup without a check, so code must name a kind that init has registered.
    static const DocumentKind &Kind(const char *code) { return *FindDocumentKind(QString::fromLatin1(code)); }

    // Warehouses 一号库 (CK1), 二号库 (CK2), O'Brien库 (CK3). G001 in CK1 and
    // CK2, G002 (disabled) in CK1, GONE (no goods record) in CK1, G003 in CK3.
    void stockFixture()
    {
        QVERIFY(AddWarehouse("CK1", "一号库"));
        QVERIFY(AddWarehouse("CK2", "二号库"));
        QVERIFY(AddWarehouse("CK3", "O'Brien库"));
        QVERIFY(AddCategory("00000001"));
        // The second field marks the goods disabled ("Y") or not ("N"); the third is its category.
        QVERIFY(AddGoods({"G001", "N", "00000001"}));
        QVERIFY(AddGoods({"G002", "Y", "00000001"}));
        QVERIFY(AddGoods({"G003"}));
        QVERIFY(AddStock("G001", "CK1", 5));
        // A negative stock row in CK2, so G001 is listed once per warehouse.
        QVERIFY(AddStock("G001", "CK2", -2));
        QVERIFY(AddStock("G002", "CK1", 0));
        // GONE has a stock row but no goods record; picking it must be refused.
        QVERIFY(AddStock("GONE", "CK1", 4));
        QVERIFY(AddStock("G003", "CK3", 1));
    }

    // A stock picker opened by the dialog of `kind` for `warehouse`, act run
    // while it is shown.
    void openStock(QPointer<Tsp_spkcselect_frm> &picker, DataSet *lines, const char *kind, const QString &warehouse,
                   std::function<void(Tsp_spkcselect_frm *)> act)
    {
        // Registered before the opener runs so the callback is in place when the picker is shown;
        // qobject_cast yields null if a dialog of another type is shown.
        WhenShown([act](QDialog *d) { act(qobject_cast<Tsp_spkcselect_frm *>(d)); });
        OpenStockPicker(picker, {lines, &Kind(kind), false}, warehouse);
    }

private Q_SLOTS:
    void init()
    {
        // Document kinds are registered first, because Kind and FindDocumentKind look them up.
        RegisterAllDocumentKinds();
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_msgs = std::make_unique<MessageRecorder>();
        CurrentOperator = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        // Reset to defaults so no display format set elsewhere changes the expected texts.
        DisplaySettings = {};
    }

    void cleanup()
    {
        // The recorder is released before the app dir it may depend on.
        m_msgs.reset();
        m_app.reset();
    }

    // ---------------------------------------------------------------- stock picker

    void stockListLimitedToWarehouse_data()
    {
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QStringList>("rows"); // spbh@ckmc in list order
        QTest::newRow("one warehouse") << "一号库" << QStringList{"G001@一号库", "G002@一号库", "GONE@一号库"};
        QTest::newRow("apostrophe in the name") << "O'Brien库" << QStringList{"G003@O'Brien库"};
        // With no warehouse every stock row is listed, ordered by warehouse name: "O'Brien库" sorts
        // before the CJK names, and 一 sorts before 二.
        QTest::newRow("empty: every warehouse, by warehouse name")
            << "" << QStringList{"G003@O'Brien库", "G001@一号库", "G002@一号库", "GONE@一号库", "G001@二号库"};
    }

    void stockListLimitedToWarehouse()
    {
        QFETCH(QString, warehouse);
        QFETCH(QStringList, rows);
        stockFixture();
        auto lines = MakeLines(Kind("cgth"));
        QPointer<Tsp_spkcselect_frm> picker;
        QStringList got;
        // The rows are read while the picker is shown, since the callback is the only point where
        // its list is live.
        openStock(picker, lines.get(), "cgth", warehouse, [&got](Tsp_spkcselect_frm *p) {
            for (int r = 0; r < p->ADOQuery2->recordCount(); ++r)
                got << p->ADOQuery2->valueAt(r, "spbh").toString() + "@" + p->ADOQuery2->valueAt(r, "ckmc").toString();
        });
        QCOMPARE(got, rows);
        QCOMPARE(picker->warehouse(), warehouse);
        // The caller code the picker recorded for the cgth dialog.
        QCOMPARE(picker->callerCode(), 19);
        delete picker.data();
    }

    // Reopening for the same warehouse keeps the list as it was left; a
    // changed warehouse box reloads it.
    void stockReloadOnWarehouseChange()
    {
        stockFixture();
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_spkcselect_frm> picker;
        openStock(picker, lines.get(), "cgzh", "一号库", [](Tsp_spkcselect_frm *p) {
            // Narrowing to the category drops GONE, which has no goods record and so no category.
            QVERIFY(p->selectNode("00000001"));
            p->TreeView2DblClick();
            QCOMPARE(Column(p->ADOQuery2, "spbh"), (QStringList{"G001", "G002"}));
        });
        // Same warehouse: the narrowed list from the first opening is kept.
        openStock(picker, lines.get(), "cgzh", "一号库", [](Tsp_spkcselect_frm *p) {
            QCOMPARE(Column(p->ADOQuery2, "spbh"), (QStringList{"G001", "G002"}));
        });
        // Another warehouse: the list is reloaded, and CK2 holds only G001; reloading all changes
        // nothing there.
        openStock(picker, lines.get(), "cgzh", "二号库", [](Tsp_spkcselect_frm *p) {
            QCOMPARE(Column(p->ADOQuery2, "spbh"), QStringList{"G001"});
            p->SpeedButton1Click();
            QCOMPARE(Column(p->ADOQuery2, "spbh"), QStringList{"G001"});
        });
        // Back at the first warehouse: this picker knows it was loaded for
        // another one.
        openStock(picker, lines.get(), "cgzh", "一号库", [](Tsp_spkcselect_frm *p) {
            QCOMPARE(Column(p->ADOQuery2, "spbh"), (QStringList{"G001", "G002", "GONE"}));
        });
        delete picker.data();
    }

    // The price code picks which goods price goes into dj. A known code gives that price, "7"
    // gives 0, and an unknown or empty code falls back by kind: purchase price for cgzh, retail
    // for xsch. Disabled goods are still appended by this picker, goods without a record are
    // refused with a message, lyd lines have no dj field, and cgsq has no stock picker, so nothing
    // is appended.
    void stockPickAppends_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("spbh");
        QTest::addColumn<QString>("priceCode");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QVariant>("dj"); // invalid: no line; a text: a line without price
        QTest::newRow("priced by code") << "cgzh" << "G001" << "4" << QStringList{} << QVariant(LowQuote);
        QTest::newRow("7 gives 0") << "cgzh" << "G001" << "7" << QStringList{} << QVariant(0.0);
        QTest::newRow("purchase fallback") << "cgzh" << "G001" << "x" << QStringList{} << QVariant(Purchase);
        QTest::newRow("sales fallback") << "xsch" << "G001" << "" << QStringList{} << QVariant(Retail);
        QTest::newRow("disabled goods appended") << "cgzh" << "G002" << "1" << QStringList{} << QVariant(Cost);
        QTest::newRow("goods gone refused")
            << "cgzh" << "GONE" << "1" << QStringList{"此商品的单位不能为空,可能此商品信息已经删除!"} << QVariant();
        QTest::newRow("unpriced line") << "lyd" << "G001" << "1" << QStringList{} << QVariant("no price");
        QTest::newRow("kind without the picker") << "cgsq" << "G001" << "1" << QStringList{} << QVariant();
    }

    void stockPickAppends()
    {
        QFETCH(QString, kind);
        QFETCH(QString, spbh);
        QFETCH(QString, priceCode);
        QFETCH(QStringList, messages);
        QFETCH(QVariant, dj);
        stockFixture();
        const DocumentKind &k = *FindDocumentKind(kind);
        auto lines = MakeLines(k);
        QPointer<Tsp_spkcselect_frm> picker;
        WhenShown([spbh](QDialog *d) {
            auto *p = qobject_cast<Tsp_spkcselect_frm *>(d);
            // With "连续选择" unticked, one pick ends the session.
            p->CheckBox1->setChecked(false);
            QVERIFY(GoTo(p->ADOQuery2, spbh));
            p->SpeedButton6Click();
        });
        // This call passes true for the flag the other openers give false, together with the price
        // code.
        OpenStockPicker(picker, {lines.get(), &k, true, priceCode}, "一号库");
        QCOMPARE(m_msgs->texts(), messages);
        if (!dj.isValid()) {
            QCOMPARE(lines->recordCount(), 0);
        } else {
            QCOMPARE(lines->recordCount(), 1);
            QCOMPARE(lines->text("spbh"), spbh);
            // A new line starts with quantity 0.
            QCOMPARE(lines->value("sl"), QVariant(0.0));
            if (dj.typeId() == QMetaType::QString)
                QVERIFY(!lines->hasField("dj"));
            else
                QCOMPARE(lines->value("dj").toDouble(), dj.toDouble());
        }
        delete picker.data();
    }

    // Both pickers append to the dialog that opened them, even when another
    // opener has since left its caller code in the shared record.
    void pickGoesToItsOpener()
    {
        stockFixture();
        // A1 has lower limit 10 and stock 1, so the alarm picker lists it.
        QVERIFY(AddGoods({"A1", "N", "", 10}));
        QVERIFY(AddStock("A1", "CK1", 1));
        const DocumentKind &k = Kind("cgzh");
        auto lines = MakeLines(k);
        QPointer<Tsp_spkcselect_frm> stock;
        WhenShown([](QDialog *d) {
            auto *p = qobject_cast<Tsp_spkcselect_frm *>(d);
            p->CheckBox1->setChecked(false);
            QVERIFY(GoTo(p->ADOQuery2, "G001"));
            p->SpeedButton6Click();
        });
        OpenStockPicker(stock, {lines.get(), &k, false, "1"}, "一号库");
        QPointer<Tsp_kcbjselect_frm> alarm;
        WhenShown([](QDialog *d) {
            auto *p = qobject_cast<Tsp_kcbjselect_frm *>(d);
            QVERIFY(GoTo(p->ADOQuery1, "A1"));
            p->SpeedButton3Click();
        });
        OpenStockAlarmPicker(alarm, {lines.get(), &k, false, "1"});
        QCOMPARE(m_msgs->texts(), QStringList{});
        // The lines come in pick order and nothing is reported.
        QCOMPARE(Column(lines.get(), "spbh"), (QStringList{"G001", "A1"}));
        delete stock.data();
        delete alarm.data();
    }

    // The same goods from two warehouses: the second pick asks; No keeps the
    // picker open even with "连续选择" unticked.
    void stockDuplicateQuestion()
    {
        stockFixture();
        auto lines = MakeLines(Kind("qtck"));
        QPointer<Tsp_spkcselect_frm> picker;
        // With no warehouse G001 is listed for both warehouses; the tick stays on for the first
        // pick so the picker remains open.
        openStock(picker, lines.get(), "qtck", "", [this](Tsp_spkcselect_frm *p) {
            p->CheckBox1->setChecked(true);
            QVERIFY(GoTo(p->ADOQuery2, "一号库", "ckmc"));
            p->SpeedButton6Click();
            p->CheckBox1->setChecked(false);
            QVERIFY(GoTo(p->ADOQuery2, "二号库", "ckmc"));
            // The second pick of the same goods asks, and No is answered, so no second line is
            // added.
            m_msgs->answerNext(false);
            p->SpeedButton6Click();
            QVERIFY(p->isVisible());
            QCOMPARE(m_msgs->texts(), QStringList{"其它出库中已经添加了这个商品编号,是否还要添加?"});
        });
        QCOMPARE(lines->recordCount(), 1);
        // The tick left off at close is saved as "0" under SPKC/BS.
        QCOMPARE(QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).value("SPKC/BS").toString(),
                 QStringLiteral("0"));
        delete picker.data();
    }

    void stockSearchDialog()
    {
        stockFixture();
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_spkcselect_frm> picker;
        openStock(picker, lines.get(), "cgzh", "一号库", [](Tsp_spkcselect_frm *p) {
            Tsp_spkcselect_find_frm find(p);
            find.show();
            // The warehouse box starts with the picker's warehouse.
            QCOMPARE(find.comboBox(StockCriteriaDialog::Box::Warehouse)->currentText(), QStringLiteral("一号库"));
            find.comboBox(StockCriteriaDialog::Box::Disabled)->setEditText("Y");
            find.SpeedButton1Click();
            QCOMPARE(Column(p->ADOQuery2, "spbh"), QStringList{"G002"});
            // The warehouse box emptied: every warehouse.
            find.comboBox(StockCriteriaDialog::Box::Warehouse)->setEditText("");
            find.comboBox(StockCriteriaDialog::Box::Disabled)->setEditText("");
            find.lineEdit(StockCriteriaDialog::Box::GoodsCode)->setText("G001");
            find.SpeedButton1Click();
            QCOMPARE(Column(p->ADOQuery2, "ckmc"), (QStringList{"一号库", "二号库"}));
            // Searching all warehouses leaves the picker's own warehouse as it was.
            QCOMPARE(p->warehouse(), QStringLiteral("一号库"));
        });
        QCOMPARE(m_msgs->count(), 0);
        delete picker.data();
    }

    // ---------------------------------------------------------------- alarm picker

    void alarmList()
    {
        QVERIFY(AddWarehouse("CK1", "一号库"));
        QVERIFY(AddWarehouse("CK2", "二号库"));
        QVERIFY(AddGoods({"A1", "N", "", 10}));  // 3 + 4 below 10: listed once with 7
        QVERIFY(AddGoods({"A2", "N", "", 5}));   // no stock row, limit above 0: listed with 0
        QVERIFY(AddGoods({"A3", "N", "", 0}));   // no stock row, limit 0: not listed
        QVERIFY(AddGoods({"A4", "N", "", 6}));   // sum equals the limit: not listed
        QVERIFY(AddGoods({"A5", "N", "", 0}));   // limit 0, stock below 0: listed
        QVERIFY(AddGoods({"A6", "Y", "", 2}));   // disabled: listed
        QVERIFY(AddGoods({"A7", "N", "", {}}));  // no limit at all: not listed
        QVERIFY(AddStock("A1", "CK1", 3));
        QVERIFY(AddStock("A1", "CK2", 4));
        QVERIFY(AddStock("A4", "CK1", 6));
        QVERIFY(AddStock("A5", "CK1", -1));
        QVERIFY(AddStock("A6", "CK2", 1));
        QVERIFY(AddStock("A7", "CK1", -3));
        QVERIFY(AddStock("GONE", "CK1", -5)); // goods record gone: never an alarm
        // Constructed directly; the alarm list is already loaded once construction returns.
        Tsp_kcbjselect_frm picker;
        QCOMPARE(Column(picker.ADOQuery1, "spbh"), (QStringList{"A1", "A2", "A5", "A6"}));
        QCOMPARE(Column(picker.ADOQuery1, "sumkcsl"), (QStringList{"7", "0", "-1", "1"}));
        // The footer sums the listed goods: 7 + 0 + (-1) + 1 = 7.
        QCOMPARE(picker.listGrid()->footerText(1, picker.listGrid()->columnIndex("sumkcsl")), QStringLiteral("7"));
    }

    // The alarm test comes first and the row limit after it: goods with many
    // stock rows that raise no alarm do not push the alarms out of the first
    // list.
    void alarmFirstListLimitsAfterTheTest()
    {
        QVERIFY(AddWarehouse("CK1", "一号库"));
        // 150 goods with limit 1 and stock 5 raise no alarm but add 150 stock rows.
        for (int i = 0; i < 150; ++i) {
            const QString code = QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'));
            QVERIFY(AddGoods({code, "N", "", 1}));
            QVERIFY(AddStock(code, "CK1", 5));
        }
        // 105 goods with limit 10 and stock 1 each raise one; with ZZ-NOSTOCK, limit 3 and no
        // stock row, that makes 106 alarms.
        for (int i = 0; i < 105; ++i) {
            const QString code = QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'));
            QVERIFY(AddGoods({code, "N", "", 10}));
            QVERIFY(AddStock(code, "CK1", 1));
        }
        QVERIFY(AddGoods({"ZZ-NOSTOCK", "N", "", 3}));
        Tsp_kcbjselect_frm picker;
        QCOMPARE(picker.ADOQuery1->recordCount(), 100);
        // The first list holds only alarms, starting at Z000, so the 100-row limit is applied
        // after the test.
        QCOMPARE(picker.ADOQuery1->valueAt(0, "spbh").toString(), QStringLiteral("Z000"));
        picker.SpeedButton1Click();
        QCOMPARE(picker.ADOQuery1->recordCount(), 106);
    }

    void alarmFilters()
    {
        QVERIFY(AddCategory("00000001"));
        QVERIFY(AddCategory("000000010001"));
        QVERIFY(AddCategory("00000002"));
        QVERIFY(AddWarehouse("CK1", "一号库"));
        QVERIFY(AddGoods({"A1", "N", "00000001", 10}));
        QVERIFY(AddGoods({"A2", "N", "000000010001", 5}));
        QVERIFY(AddGoods({"A3", "Y", "00000002", 5}));
        QVERIFY(AddStock("A1", "CK1", 1));
        Tsp_kcbjselect_frm picker;
        QVERIFY(picker.selectNode("00000001"));
        picker.TreeView1DblClick();
        // Selecting category 00000001 also takes its sub-category 000000010001, so A2 is listed;
        // A2 has no stock row but its limit 5 is above 0.
        QCOMPARE(Column(picker.ADOQuery1, "spbh"), (QStringList{"A1", "A2"}));

        Tsp_kcbjselect_find_frm find(&picker);
        find.comboBox(StockCriteriaDialog::Box::Disabled)->setEditText("Y");
        find.SpeedButton1Click();
        // Only A3 is disabled and still raises an alarm, so it is the only row left.
        QCOMPARE(Column(picker.ADOQuery1, "spbh"), QStringList{"A3"});
        find.comboBox(StockCriteriaDialog::Box::Disabled)->setEditText("");
        find.lineEdit(StockCriteriaDialog::Box::Name)->setText("A1");
        find.SpeedButton1Click();
        QCOMPARE(Column(picker.ADOQuery1, "spbh"), QStringList{"A1"});
        QCOMPARE(m_msgs->count(), 0);
    }

    // Same price codes as the stock picker, with "3" giving the quote price. A2 has no stock row
    // and is still appended. Disabled goods are refused with a message by this picker only, and
    // xsch has no alarm picker, so nothing is appended.
    void alarmPickAppends_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("spbh");
        QTest::addColumn<QString>("priceCode");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QVariant>("dj"); // invalid: no line
        QTest::newRow("requisition by code") << "cgsq" << "A1" << "6" << QStringList{} << QVariant(Retail);
        QTest::newRow("order, 7") << "cgdd" << "A1" << "7" << QStringList{} << QVariant(0.0);
        QTest::newRow("receipt, fallback") << "cgzh" << "A1" << "" << QStringList{} << QVariant(Purchase);
        QTest::newRow("no stock row") << "cgzh" << "A2" << "3" << QStringList{} << QVariant(Quote);
        QTest::newRow("disabled refused") << "cgzh" << "A3" << "1" << QStringList{"此商品信息已停用!"} << QVariant();
        QTest::newRow("kind without the picker") << "xsch" << "A1" << "1" << QStringList{} << QVariant();
    }

    void alarmPickAppends()
    {
        QFETCH(QString, kind);
        QFETCH(QString, spbh);
        QFETCH(QString, priceCode);
        QFETCH(QStringList, messages);
        QFETCH(QVariant, dj);
        QVERIFY(AddWarehouse("CK1", "一号库"));
        QVERIFY(AddGoods({"A1", "N", "", 10}));
        QVERIFY(AddGoods({"A2", "N", "", 5}));
        QVERIFY(AddGoods({"A3", "Y", "", 5}));
        QVERIFY(AddStock("A1", "CK1", 1));
        const DocumentKind &k = *FindDocumentKind(kind);
        auto lines = MakeLines(k);
        QPointer<Tsp_kcbjselect_frm> picker;
        WhenShown([spbh](QDialog *d) {
            auto *p = qobject_cast<Tsp_kcbjselect_frm *>(d);
            QVERIFY(GoTo(p->ADOQuery1, spbh));
            p->SpeedButton3Click();
        });
        OpenStockAlarmPicker(picker, {lines.get(), &k, false, priceCode});
        QCOMPARE(m_msgs->texts(), messages);
        QCOMPARE(lines->recordCount(), dj.isValid() ? 1 : 0);
        // dj is compared only when a line was expected.
        if (dj.isValid())
            QCOMPARE(lines->value("dj").toDouble(), dj.toDouble());
        delete picker.data();
    }

    // The tick of "连续选择" of both pickers, from DezUD.ini and back.
    void continuousSelectionKept_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QString>("section");
        QTest::newRow("stock picker") << false << "SPKC";
        QTest::newRow("stock-alarm picker") << true << "KCBJ";
    }

    void continuousSelectionKept()
    {
        QFETCH(bool, alarm);
        QFETCH(QString, section);
        stockFixture();
        auto lines = MakeLines(Kind("cgzh"));
        // Seeded as unticked so the first opening reads off.
        QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).setValue(section + "/BS", "0");
        bool ticked = true;
        // Records the tick the picker opened with, then flips it so the close saves the other
        // state.
        auto flip = [&ticked](QDialog *d) {
            auto *box = d->findChild<QCheckBox *>("CheckBox1");
            ticked = box->isChecked();
            box->setChecked(!ticked);
        };
        for (int run = 0; run < 2; ++run) {
            WhenShown(flip);
            if (alarm) {
                QPointer<Tsp_kcbjselect_frm> picker;
                OpenStockAlarmPicker(picker, {lines.get(), &Kind("cgzh"), false});
                delete picker.data();
            } else {
                QPointer<Tsp_spkcselect_frm> picker;
                OpenStockPicker(picker, {lines.get(), &Kind("cgzh"), false}, "一号库");
                delete picker.data();
            }
            // Run 0 opens with the seeded off and saves on; run 1 opens with on and saves off
            // again.
            QCOMPARE(ticked, run == 1);
        }
        // After the two flips the stored value is back to the seeded "0".
        QCOMPARE(QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).value(section + "/BS").toString(),
                 QStringLiteral("0"));
    }
};

QTEST_MAIN(TestStockPickers)
#include "tst_stockpickers.moc"
