// The goods picker: its lists (first load, all, category and status filter,
// quick search, barcode opening), value and browse modes, appending into an
// entry dialog's lines (prices by every PriceSourceCode and the fallbacks,
// disabled goods, the duplicate question, the stocktaking refusal, the close
// rule and continuous selection kept in DezUD.ini), delete and its right.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <optional>

#include "FileObstacles.h"
#include "PickerTestSupport.h"
#include "TestSupport.h"
#include "documents/KindDefinition.h"
#include "common/sp_public_unit.h"
#include "pickers_stock/GoodsValuePicker.h"
#include "pickers_stock/sp_spselect.h"
#include "platform/db/AppDir.h"
#include "reference/ReferencePicker.h"
#include "shell/RegisterWindows.h"
#include "platform/grid/DBGridEh.h"

#include <unistd.h>

using namespace PickerTest;

// Every test starts from a fresh TestAppDir, with every document kind registered, operator 00000
// and default display settings. Messages the picker shows are captured by m_msgs, which also
// supplies the answers to its questions.
class TestGoodsPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Created anew in init, so each test starts with no recorded messages and no queued answers.
    std::unique_ptr<MessageRecorder> m_msgs;

    // The FindDocumentKind result is dereferenced without a check, so code must name a kind
    // registered in init, such as cgzh, xsch or sppd.
    static const DocumentKind &Kind(const char *code) { return *FindDocumentKind(QString::fromLatin1(code)); }

    // G001, G002 in category 00000001 (G002 disabled), G003 in 000000010001,
    // G004 without category; barcodes 69G00n, G004's "69X-G004".
    void standardGoods()
    {
        QVERIFY(AddCategory("00000001"));
        QVERIFY(AddCategory("000000010001"));
        // Brace initialisation fills Goods in field order: spbh, spty, spflbh, spkcxx, then sptxm.
        QVERIFY(AddGoods({"G001", "N", "00000001"}));
        QVERIFY(AddGoods({"G002", "Y", "00000001"}));
        QVERIFY(AddGoods({"G003", "N", "000000010001"}));
        // The fifth field overrides the default barcode, so G004 gets 69X-G004 instead of 69G004.
        // The empty spflbh leaves it without a category.
        QVERIFY(AddGoods({"G004", "N", "", {}, "69X-G004"}));
    }

    // A picker set up as the "商品信息&A" (or 增行&Y) opening of a dialog
    // would leave it, without showing it.
    std::unique_ptr<Tsp_spselect_frm> appendPicker(const LineSink &sink, bool rowCommand = false)
    {
        // openFor receives the negation of rowCommand. SpeedButton1Click then lists every goods
        // item, disabled ones included, so GoTo can reach any code.
        auto picker = std::make_unique<Tsp_spselect_frm>();
        picker->openFor(sink, !rowCommand);
        picker->SpeedButton1Click();
        return picker;
    }

private Q_SLOTS:
    void init()
    {
        // Kinds are registered before anything else so that Kind and FindDocumentKind can find
        // them in every test.
        RegisterAllDocumentKinds();
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_msgs = std::make_unique<MessageRecorder>();
        // Operator 00000 with an empty third field. deleteNeedsItsRight replaces this operator to
        // take rights away.
        CurrentOperator = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        DisplaySettings = {};
    }

    void cleanup()
    {
        // The recorder is released before the app directory it was created alongside.
        m_msgs.reset();
        m_app.reset();
    }

    // ---------------------------------------------------------------- lists

    void firstLoadAndAll()
    {
        // The 105 goods A000 to A104, plus the disabled Z-OFF, exceed the first load's 100 rows.
        for (int i = 0; i < 105; ++i)
            QVERIFY(AddGoods({QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0'))}));
        QVERIFY(AddGoods({"Z-OFF", "Y"}));
        Tsp_spselect_frm picker;
        QCOMPARE(picker.ADOQuery1->recordCount(), 100);
        // The first load leaves out disabled goods.
        QVERIFY(!Column(picker.ADOQuery1, "spty").contains("Y"));
        // The picker starts on node 0000, the root in the filter test's rows.
        QCOMPARE(picker.selectedNodeCode(), QStringLiteral("0000"));
        QVERIFY(!picker.listGrid()->isColumnVisible(picker.listGrid()->columnIndex("spcbj")));
        QVERIFY(!picker.listGrid()->isColumnVisible(picker.listGrid()->columnIndex("spjj")));

        // Status index 1 is set first, yet SpeedButton1Click lists all 106 goods, Z-OFF included,
        // and the index remains 1.
        picker.setStatusIndex(1);
        picker.SpeedButton1Click();
        QCOMPARE(picker.ADOQuery1->recordCount(), 106);
        QCOMPARE(picker.statusIndex(), 1); // the choice stays
    }

    // Status 0, 1 and 2 are 正常, 停用 and 全部, as the row names say. A category node covers its whole
    // subtree, so 00000001 also takes in G003 from 000000010001.
    void categoryAndStatusFilter_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("root, 正常") << "0000" << 0 << QStringList{"G001", "G003", "G004"};
        QTest::newRow("root, 全部") << "0000" << 2 << QStringList{"G001", "G002", "G003", "G004"};
        QTest::newRow("category subtree, 正常") << "00000001" << 0 << QStringList{"G001", "G003"};
        QTest::newRow("category subtree, 停用") << "00000001" << 1 << QStringList{"G002"};
        QTest::newRow("leaf, 全部") << "000000010001" << 2 << QStringList{"G003"};
    }

    void categoryAndStatusFilter()
    {
        QFETCH(QString, node);
        QFETCH(int, status);
        QFETCH(QStringList, expected);
        standardGoods();
        Tsp_spselect_frm picker;
        QVERIFY(picker.selectNode(node));
        picker.setStatusIndex(status);
        // RadioGroup1Click reloads with both the node and the status. The result is sorted because
        // only membership is compared.
        picker.RadioGroup1Click();
        QStringList got = Column(picker.ADOQuery1, "spbh");
        got.sort();
        QCOMPARE(got, expected);
    }

    // The code box needs the whole code and ignores status. Name and barcode match anywhere in the
    // text. A quote in the text matches nothing, and the count check in quickSearch shows it
    // raises no message either.
    void quickSearch_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("code matches whole code only") << "G00" << "" << "" << QStringList{};
        QTest::newRow("code exact, also disabled") << "G002" << "" << "" << QStringList{"G002"};
        QTest::newRow("name anywhere") << "" << "G00" << "" << QStringList{"G001", "G002", "G003", "G004"};
        QTest::newRow("barcode anywhere") << "" << "" << "X-" << QStringList{"G004"};
        QTest::newRow("all empty lists every goods") << "" << "" << "" << QStringList{"G001", "G002", "G003", "G004"};
        QTest::newRow("quote in the text") << "" << "O'B" << "" << QStringList{};
    }

    void quickSearch()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, barcode);
        QFETCH(QStringList, expected);
        standardGoods();
        Tsp_spselect_frm picker;
        picker.quickEdit("Edit1")->setText(code);
        picker.quickEdit("Edit2")->setText(name);
        picker.quickEdit("Edit3")->setText(barcode);
        // Pressing Return in the name box runs the search with all three boxes at once.
        QTest::keyClick(picker.quickEdit("Edit2"), Qt::Key_Return);
        QStringList got = Column(picker.ADOQuery1, "spbh");
        got.sort();
        QCOMPARE(got, expected);
        QCOMPARE(m_msgs->count(), 0);
    }

    // ADOQuery4 follows the current goods item and lists every warehouse. kcsl is empty where the
    // goods item has no stock row, and the expected order puts the two stocked warehouses first.
    void stockTabListsEveryWarehouse()
    {
        standardGoods();
        QVERIFY(AddWarehouse("CK1", "一号库"));
        QVERIFY(AddWarehouse("CK2", "二号库"));
        QVERIFY(AddWarehouse("CK3", "三号库"));
        QVERIFY(AddStock("G001", "CK2", 7));
        QVERIFY(AddStock("G001", "CK3", 2));
        Tsp_spselect_frm picker;
        QVERIFY(GoTo(picker.ADOQuery1, "G001"));
        QCOMPARE(Column(picker.ADOQuery4, "ckmc"), (QStringList{"二号库", "三号库", "一号库"}));
        QCOMPARE(Column(picker.ADOQuery4, "kcsl"), (QStringList{"7", "2", ""}));
        // The footer sums the shown quantities: 7 + 2 gives 9.
        QCOMPARE(picker.DBGridEh4->footerText(0, 1), QStringLiteral("9"));
        QVERIFY(GoTo(picker.ADOQuery1, "G003"));
        // G003 has no stock rows, so all three warehouses show an empty quantity.
        QCOMPARE(Column(picker.ADOQuery4, "kcsl"), (QStringList{"", "", ""}));
    }

    // ---------------------------------------------------------------- value and browse modes

    void valueModeHandsBackEvenDisabledGoods()
    {
        standardGoods();
        // InstallGoodsPicker comes before PickGoodsCode opens the picker through it.
        InstallGoodsPicker();
        QPointer<QDialog> kept;
        WhenShown([](QDialog *d) {
            auto *picker = qobject_cast<Tsp_spselect_frm *>(d);
            QVERIFY(picker);
            QVERIFY(picker->CheckBox1->isHidden());
            // 5 is the value code, as in emptyListAnswersInEveryMode's rows. No value is held
            // before a choice.
            QCOMPARE(picker->callerCode(), 5);
            QVERIFY(!picker->valueChoice());
            picker->SpeedButton1Click();
            QVERIFY(GoTo(picker->ADOQuery1, "G002"));
            // In value mode the disabled G002 is handed back. Append mode refuses it, as
            // disabledGoodsRefusedBeforeDuplicate shows.
            picker->SpeedButton55Click();
        });
        QString code;
        // PickGoodsCode stores the shown picker in kept and writes the chosen code through the
        // last pointer.
        QVERIFY(PickGoodsCode(kept, nullptr, &code));
        QCOMPARE(code, QStringLiteral("G002"));
        QVERIFY(kept); // kept by the criteria dialog until it closes
        auto *picker = qobject_cast<Tsp_spselect_frm *>(kept.data());
        QCOMPARE(picker->valueChoice()->GoodsName, QStringLiteral("名称G002"));

        // Closed without a choice: nothing handed back.
        bool emptiedWhenShown = false;
        // The second call reuses the kept picker. The first run's choice must already be cleared
        // by the time it shows.
        WhenShown([&emptiedWhenShown](QDialog *d) {
            emptiedWhenShown = !qobject_cast<Tsp_spselect_frm *>(d)->valueChoice();
            d->reject();
        });
        code.clear();
        QVERIFY(!PickGoodsCode(kept, nullptr, &code));
        QVERIFY(emptiedWhenShown);
        QVERIFY(!picker->valueChoice());
        QVERIFY(code.isEmpty());
        // The test owns the kept picker from here and deletes it itself.
        delete kept.data();
    }

    // 5 is the value code and 15 the append code. With no goods loaded, either one answers
    // 没有选中数据!, hands back nothing and appends no line.
    void emptyListAnswersInEveryMode_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("value mode") << 5;
        QTest::newRow("append mode") << 15;
    }

    void emptyListAnswersInEveryMode()
    {
        QFETCH(int, code);
        auto lines = MakeLines(Kind("cgzh"));
        Tsp_spselect_frm picker;
        // A LineSink made of lines, kind and false, with the caller code passed separately.
        picker.setTarget({lines.get(), &Kind("cgzh"), false}, code);
        picker.SpeedButton55Click();
        QCOMPARE(m_msgs->texts(), QStringList{"没有选中数据!"});
        QVERIFY(!picker.valueChoice());
        QCOMPARE(lines->recordCount(), 0);
    }

    void browseModeHidesSelect()
    {
        standardGoods();
        WhenShown([](QDialog *d) {
            auto *picker = qobject_cast<Tsp_spselect_frm *>(d);
            // Browse mode hides both the choose button and the continuous-selection box but keeps
            // the search button.
            QVERIFY(picker->SpeedButton55->isHidden());
            QVERIFY(picker->CheckBox1->isHidden());
            QVERIFY(picker->SpeedButton5->isVisible());
            QVERIFY(picker->ADOQuery1->recordCount() > 0);
            // Choosing does nothing in browse mode, a double-click neither
            // (the edit command is not available).
            picker->SpeedButton55Click();
            QVERIFY(picker->isVisible());
        });
        BrowseGoods();
        QCOMPARE(m_msgs->count(), 0);
    }

    // ---------------------------------------------------------------- appending

    void linePrice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("priceCode");
        QTest::addColumn<QVariant>("dj"); // invalid: the line has no price

        // Codes 1 to 7 pick cost, purchase, quote, lowest quote, wholesale, retail and zero. Any
        // other text falls back to the kind's own price: cgzh to purchase, xsch to retail, xsbj to
        // quote and sppd to cost. This includes " 2" and "02", because only the exact single
        // digits are codes.
        QTest::newRow("1 cost") << "cgzh" << "1" << QVariant(Cost);
        QTest::newRow("2 purchase") << "xsch" << "2" << QVariant(Purchase);
        QTest::newRow("3 quote") << "cgzh" << "3" << QVariant(Quote);
        QTest::newRow("4 lowest quote") << "cgzh" << "4" << QVariant(LowQuote);
        QTest::newRow("5 wholesale") << "cgzh" << "5" << QVariant(Wholesale);
        QTest::newRow("6 retail") << "cgzh" << "6" << QVariant(Retail);
        QTest::newRow("7 zero") << "xsch" << "7" << QVariant(0.0);
        QTest::newRow("empty: purchase fallback") << "cgzh" << "" << QVariant(Purchase);
        QTest::newRow("other text: sales fallback") << "xsch" << "8" << QVariant(Retail);
        QTest::newRow("blank before the code: fallback") << "xsch" << " 2" << QVariant(Retail);
        QTest::newRow("leading zero: fallback") << "xsch" << "02" << QVariant(Retail);
        QTest::newRow("quotation fallback") << "xsbj" << "" << QVariant(Quote);
        QTest::newRow("stocktaking fallback is cost") << "sppd" << "9" << QVariant(Cost);
        QTest::newRow("stocktaking by code") << "sppd" << "2" << QVariant(Purchase);
        // lyd and lyghd lines have no dj field at all, so no price code applies.
        QTest::newRow("requisition for use: no price") << "lyd" << "1" << QVariant();
        QTest::newRow("its return: no price") << "lyghd" << "6" << QVariant();
    }

    void linePrice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, priceCode);
        QFETCH(QVariant, dj);
        standardGoods();
        const DocumentKind &k = *FindDocumentKind(kind);
        auto lines = MakeLines(k);
        // The sink's fourth field carries the price code under test.
        auto picker = appendPicker({lines.get(), &k, true, priceCode});
        QVERIFY(GoTo(picker->ADOQuery1, "G001"));
        picker->SpeedButton55Click();
        QCOMPARE(m_msgs->count(), 0);
        QCOMPARE(lines->recordCount(), 1);
        lines->first();
        QCOMPARE(lines->text("spbh"), QStringLiteral("G001"));
        QCOMPARE(lines->text("spmc"), QStringLiteral("名称G001"));
        QCOMPARE(lines->text("sptxm"), QStringLiteral("69G001"));
        QCOMPARE(lines->text("spgg"), QStringLiteral("规格G001"));
        QCOMPARE(lines->text("spdwmc"), QStringLiteral("个"));
        QCOMPARE(lines->text("spflbh"), QStringLiteral("00000001"));
        QCOMPARE(lines->text("spflmc"), QStringLiteral("分类00000001"));
        // Count-shaped lines get all eight quantity and amount fields set to zero; the other
        // shapes get sl set to zero.
        if (k.lineShape == LineShape::Count) {
            for (const char *f : {"qcsl", "kcsl", "pdsl", "sysl", "qcje", "kcje", "pdje", "syje"})
                QCOMPARE(lines->value(f), QVariant(0.0));
        } else {
            QCOMPARE(lines->value("sl"), QVariant(0.0));
        }
        if (dj.isValid()) {
            QCOMPARE(lines->value("dj").toDouble(), dj.toDouble());
            // Only Priced lines also carry je, which starts at zero.
            if (k.lineShape == LineShape::Priced)
                QCOMPARE(lines->value("je"), QVariant(0.0));
        } else {
            QVERIFY(!lines->hasField("dj"));
        }
    }

    // The entry dialog's PriceSourceCode from its setting <doc>gl_dj.
    void priceSourceFromEntrySetting_data()
    {
        // Without a stored row the kind's default comes back: 2 for sppd, 6 for xsch and 3 for
        // xsbj. A stored value, even an empty one or x, comes back unchanged and is priced as in
        // linePrice.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("setting"); // invalid: no row
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("dj");
        QTest::newRow("stocktaking without setting: purchase") << "sppd" << QVariant() << "2" << Purchase;
        QTest::newRow("stocktaking, setting outside 1..7: cost") << "sppd" << QVariant("x") << "x" << Cost;
        QTest::newRow("receipt, empty setting: fallback") << "cgzh" << QVariant("") << "" << Purchase;
        QTest::newRow("shipment without setting") << "xsch" << QVariant() << "6" << Retail;
        QTest::newRow("quotation without setting") << "xsbj" << QVariant() << "3" << Quote;
        QTest::newRow("receipt, setting 5") << "cgzh" << QVariant("5") << "5" << Wholesale;
    }

    void priceSourceFromEntrySetting()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, setting);
        QFETCH(QString, code);
        QFETCH(double, dj);
        standardGoods();
        const DocumentKind &k = *FindDocumentKind(kind);
        // entrySettingKey("dj") names the sp_kdszb row that the entry dialog's price setting is
        // read from.
        if (setting.isValid())
            QVERIFY(Exec("insert into sp_kdszb (gjz, sz) values (?, ?)", {k.entrySettingKey("dj"), setting}));
        QCOMPARE(LoadPriceSourceCode(k), code);
        auto lines = MakeLines(k);
        // The picker is given the same code LoadPriceSourceCode returned, so the line price shows
        // how that code is applied.
        auto picker = appendPicker({lines.get(), &k, false, LoadPriceSourceCode(k)});
        QVERIFY(GoTo(picker->ADOQuery1, "G001"));
        picker->SpeedButton55Click();
        QCOMPARE(lines->recordCount(), 1);
        QCOMPARE(lines->value("dj").toDouble(), dj);
    }

    // Requisitions for use carry no price.
    void requisitionForUseKeepsPriceSource()
    {
        // lyd has no price setting, so the code is empty.
        QCOMPARE(LoadPriceSourceCode(Kind("lyd")), QString());
    }

    void disabledGoodsRefusedBeforeDuplicate()
    {
        standardGoods();
        auto lines = MakeLines(Kind("cgzh"));
        auto picker = appendPicker({lines.get(), &Kind("cgzh"), false});
        // The existing line holds g002 in lower case, which would count as a duplicate of G002.
        lines->append();
        lines->setValue("spbh", "g002");
        QVERIFY(lines->post());
        QVERIFY(GoTo(picker->ADOQuery1, "G002"));
        picker->SpeedButton55Click();
        // Only the disabled message appears, so the disabled check runs before the duplicate
        // question and no line is added.
        QCOMPARE(m_msgs->texts(), QStringList{"此商品信息已停用!"});
        QCOMPARE(lines->recordCount(), 1);
    }

    void duplicateQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("lines");
        QTest::newRow("Yes adds a second line") << true << 2;
        QTest::newRow("No adds nothing") << false << 1;
    }

    void duplicateQuestion()
    {
        QFETCH(bool, yes);
        QFETCH(int, lines);
        standardGoods();
        auto target = MakeLines(Kind("cgsq"));
        target->append();
        // The duplicate check ignores letter case, so g001 matches G001.
        target->setValue("spbh", "g001"); // letter case differs
        QVERIFY(target->post());
        WhenShown([yes, this](QDialog *d) {
            auto *picker = qobject_cast<Tsp_spselect_frm *>(d);
            // The box is unticked, so a Yes answer that appends also closes the picker.
            picker->CheckBox1->setChecked(false);
            QVERIFY(GoTo(picker->ADOQuery1, "G001"));
            // The answer is queued before the click that asks the question.
            m_msgs->answerNext(yes);
            picker->SpeedButton55Click();
            QCOMPARE(m_msgs->texts(), QStringList{"采购申请中已经添加了这个商品编号,是否还要添加?"});
            QVERIFY(m_msgs->shown().first().question);
            // Yes appended (and the unticked box closed the picker); No keeps it open.
            QCOMPARE(picker->isVisible(), !yes);
        });
        QPointer<Tsp_spselect_frm> picker;
        OpenGoodsPicker(picker, {target.get(), &Kind("cgsq"), false});
        QCOMPARE(target->recordCount(), lines);
        delete picker.data();
    }

    // For sppd the second choice of G001 is refused with a plain message instead of a question, so
    // the line count stays at 1.
    void stocktakingRefusesDuplicateOutright()
    {
        standardGoods();
        auto lines = MakeLines(Kind("sppd"));
        auto picker = appendPicker({lines.get(), &Kind("sppd"), false});
        QVERIFY(GoTo(picker->ADOQuery1, "G001"));
        picker->SpeedButton55Click();
        picker->SpeedButton55Click();
        QCOMPARE(m_msgs->texts(), QStringList{"商品盘点中已经添加了这个商品编号!"});
        QCOMPARE(lines->recordCount(), 1);
    }

    // The picker appends to the dialog that opened it, whatever another
    // opener hands another goods picker since.
    void codeLeftByAnotherOpener_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("unused code") << 7;
        QTest::newRow("another dialog's code") << 17; // the edit dialog, picker told the add dialog
        QTest::newRow("browse code") << 0;
        QTest::newRow("value code") << 5;
    }

    void codeLeftByAnotherOpener()
    {
        QFETCH(int, code);
        standardGoods();
        auto lines = MakeLines(Kind("cgzh"));
        auto picker = appendPicker({lines.get(), &Kind("cgzh"), false});
        auto otherLines = MakeLines(Kind("cgzh"));
        Tsp_spselect_frm other;
        // Only code 17 gets a target of its own. In every case the first picker must keep
        // appending G001 to its own lines, and neither picker holds a value.
        other.setTarget({code == 17 ? otherLines.get() : nullptr, &Kind("cgzh"), code == 17}, code);
        QVERIFY(GoTo(picker->ADOQuery1, "G001"));
        picker->SpeedButton55Click();
        QCOMPARE(m_msgs->count(), 0);
        QCOMPARE(Column(lines.get(), "spbh"), QStringList{"G001"});
        QCOMPARE(otherLines->recordCount(), 0);
        QVERIFY(!picker->valueChoice()); // nothing handed back as a value
        QVERIFY(!other.valueChoice());
    }

    // Under the "商品信息&A" code a ticked box keeps the picker open for
    // three goods; unticked, the first choice closes it.
    void continuousSelection_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("lines");
        QTest::newRow("ticked") << true << 3;
        QTest::newRow("unticked") << false << 1;
    }

    void continuousSelection()
    {
        QFETCH(bool, ticked);
        QFETCH(int, lines);
        standardGoods();
        auto target = MakeLines(Kind("xsch"));
        WhenShown([ticked](QDialog *d) {
            auto *picker = qobject_cast<Tsp_spselect_frm *>(d);
            QVERIFY(picker->CheckBox1->isVisible());
            // With no DezUD.ini yet, the box starts ticked.
            QVERIFY(picker->CheckBox1->isChecked()); // no DezUD.ini yet
            picker->CheckBox1->setChecked(ticked);
            for (const char *code : {"G001", "G003", "G004"}) {
                // The loop stops once a choice has closed the picker. Unticked, that happens after
                // G001, which leaves one line.
                if (!picker->isVisible())
                    break;
                QVERIFY(GoTo(picker->ADOQuery1, code));
                picker->SpeedButton55Click();
            }
        });
        QPointer<Tsp_spselect_frm> picker;
        // With the sink's third field true, the picker is expected to report caller code 33
        // afterwards.
        OpenGoodsPicker(picker, {target.get(), &Kind("xsch"), true});
        QCOMPARE(target->recordCount(), lines);
        QVERIFY(picker); // kept by the dialog
        QCOMPARE(picker->callerCode(), 33);
        QVERIFY(picker->isHidden());
        // Closing stores the tick under SP/BS as 1 or 0.
        QCOMPARE(QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).value("SP/BS").toString(),
                 ticked ? QStringLiteral("1") : QStringLiteral("0"));
        delete picker.data();
    }

    void continuousSelectionRemembered_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: no file
        QTest::addColumn<bool>("ticked");
        QTest::newRow("no file") << QVariant() << true;
        QTest::newRow("1") << QVariant("1") << true;
        QTest::newRow("0") << QVariant("0") << false;
        // Any stored text other than 1 reads as unticked.
        QTest::newRow("other text") << QVariant("yes") << false;
    }

    void continuousSelectionRemembered()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, ticked);
        standardGoods();
        if (stored.isValid()) {
            QSettings ini(AppPath("DezUD.ini"), QSettings::IniFormat);
            // DR/SPBH is written alongside SP/BS; the check at the end verifies the picker leaves
            // it untouched.
            ini.setValue("DR/SPBH", "1"); // another section stays as it is
            ini.setValue("SP/BS", stored);
        }
        auto target = MakeLines(Kind("cgzh"));
        bool seen = !ticked;
        WhenShown([&seen](QDialog *d) {
            auto *picker = qobject_cast<Tsp_spselect_frm *>(d);
            seen = picker->CheckBox1->isChecked();
            // Flipping the box makes the second picker's reading show that the first one saved its
            // tick on closing.
            picker->CheckBox1->setChecked(!seen); // flipped for the next run
        });
        QPointer<Tsp_spselect_frm> first;
        OpenGoodsPicker(first, {target.get(), &Kind("cgzh"), false});
        QCOMPARE(seen, ticked);
        delete first.data();

        // A new picker (the next run of the program) reads the flipped tick.
        WhenShown([&seen](QDialog *d) { seen = qobject_cast<Tsp_spselect_frm *>(d)->CheckBox1->isChecked(); });
        QPointer<Tsp_spselect_frm> second;
        OpenGoodsPicker(second, {target.get(), &Kind("cgzh"), false});
        QCOMPARE(seen, !ticked);
        delete second.data();
        if (stored.isValid())
            QCOMPARE(QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).value("DR/SPBH").toString(),
                     QStringLiteral("1"));
    }

    // A picker that closes while DezUD.ini cannot be written (its lock held
    // by another copy of the program or not to be opened, no room for the
    // new content) waits a few seconds at most and goes on without
    // remembering its tick: the file stays byte for byte as it was.
    void closingWhileTheSettingsCannotBeWritten_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("lock held by another copy of the program") << "held";
        QTest::newRow("lock not to be opened") << "unopenable";
        QTest::newRow("no room for the new content") << "room";
    }
    void closingWhileTheSettingsCannotBeWritten()
    {
        QFETCH(QString, obstacle);
        // Running as root, file permissions would not stop the lock from being opened, so that row
        // is skipped.
        if (obstacle == QLatin1String("unopenable") && ::geteuid() == 0)
            QSKIP("root may open any file");
        standardGoods();
        const QString ini = AppPath("DezUD.ini");
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue("SP/BS", "1");
            // An 8192-character value makes the file larger than the 4096-byte limit set later.
            settings.setValue("U/note", QString(8192, QLatin1Char('n'))); // the user's, more than the room left
        }
        // The file's bytes before the picker runs; they must match exactly afterwards.
        const QByteArray before = FileBytes(ini);
        const QString lock = AppPath("DezUD.ini.lock");
        std::optional<AnotherProcess> other;
        if (obstacle == QLatin1String("held")) {
            QVERIFY(other.emplace(lock, QStringList{}, 15).holding());
        } else if (obstacle == QLatin1String("unopenable")) {
            QFile left(lock);
            // A lock file with content is left behind, then stripped of every permission.
            QVERIFY(left.open(QIODevice::WriteOnly) && left.write("4242\nsp_app\nanother\n") > 0);
            left.close();
            QVERIFY(QFile::setPermissions(lock, {}));
        }
        auto target = MakeLines(Kind("cgzh"));
        std::optional<FileSizeLimit> limit;
        WhenShown([&](QDialog *d) {
            qobject_cast<Tsp_spselect_frm *>(d)->CheckBox1->setChecked(false);
            if (obstacle == QLatin1String("room"))
                QVERIFY(limit.emplace(4096).ok());
        });
        QElapsedTimer waited;
        waited.start();
        QPointer<Tsp_spselect_frm> picker;
        OpenGoodsPicker(picker, {target.get(), &Kind("cgzh"), false});
        limit.reset();
        // The whole showing and closing must finish in under 6000 ms.
        QVERIFY2(waited.elapsed() < 6000, qPrintable(QString::number(waited.elapsed())));
        delete picker.data();
        QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(FileBytes(ini), before);
        // No file starting with ~ may be left in the app directory.
        QCOMPARE(QDir(AppDir()).entryList({QStringLiteral("~*")}, QDir::Files), QStringList());
    }

    // "增行&Y" with a barcode matching several goods: those goods in code
    // order, no continuous selection even when ticked before, then freed.
    void barcodeOpening()
    {
        standardGoods();
        // G000's barcode also contains X-, so the search finds G000 and G004 and lists them in
        // code order.
        QVERIFY(AddGoods({"G000", "N", "", {}, "69X-G000"}));
        // A stored tick that this opening must neither use nor change.
        QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).setValue("SP/BS", "1");
        auto target = MakeLines(Kind("cgzh"));
        QPointer<Tsp_spselect_frm> picker;
        int callerCode = 0;
        WhenShown([&callerCode](QDialog *d) {
            auto *p = qobject_cast<Tsp_spselect_frm *>(d);
            callerCode = p->callerCode();
            QCOMPARE(Column(p->ADOQuery1, "spbh"), (QStringList{"G000", "G004"}));
            QVERIFY(p->CheckBox1->isHidden());
            p->SpeedButton55Click(); // G000, the current row
            QVERIFY(!p->isVisible());
        });
        OpenGoodsPickerForBarcode(picker, {target.get(), &Kind("cgzh"), false}, "X-");
        // After the choice, the barcode opening frees its picker, so the QPointer is null.
        QVERIFY(!picker);
        QCOMPARE(callerCode, 16);
        QCOMPARE(Column(target.get(), "spbh"), QStringList{"G000"});
        QCOMPARE(QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).value("SP/BS").toString(), QStringLiteral("1"));
    }

    // A picker its opener keeps, left on 全部, category 00000001 and the
    // disabled G002, shows again as it was left; once the goods picker is
    // freed for every opener (as the stock pickers' searches do when they
    // close) the next showing is a new picker: 正常, the root, the first
    // goods. The "增行&Y" opening, which takes the kept picker, too.
    void keptPickerStartsAfreshOnceFreed_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("freed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("row");
        QTest::newRow("商品信息&A, kept") << "商品信息&A" << false << 2 << "00000001" << "G002";
        QTest::newRow("商品信息&A, freed") << "商品信息&A" << true << 0 << "0000" << "G001";
        QTest::newRow("criteria ▼, kept") << "▼" << false << 2 << "00000001" << "G002";
        QTest::newRow("criteria ▼, freed") << "▼" << true << 0 << "0000" << "G001";
        QTest::newRow("增行&Y after 商品信息&A, kept") << "增行&Y" << false << 2 << "00000001" << "G002";
        QTest::newRow("增行&Y after 商品信息&A, freed") << "增行&Y" << true << 0 << "0000" << "G001";
    }

    void keptPickerStartsAfreshOnceFreed()
    {
        QFETCH(QString, opener);
        QFETCH(bool, freed);
        QFETCH(int, status);
        QFETCH(QString, node);
        QFETCH(QString, row);
        standardGoods();
        InstallGoodsPicker();
        auto target = MakeLines(Kind("cgzh"));
        const LineSink sink{target.get(), &Kind("cgzh"), false};
        QPointer<Tsp_spselect_frm> kept;
        QPointer<QDialog> keptForCode;
        QString code;

        // The first showing leaves the picker on 全部, category 00000001 and row G002, for the
        // second showing to reveal.
        WhenShown([](QDialog *d) {
            auto *p = qobject_cast<Tsp_spselect_frm *>(d);
            p->setStatusIndex(2);
            QVERIFY(p->selectNode("00000001"));
            p->RadioGroup1Click();
            QVERIFY(GoTo(p->ADOQuery1, "G002"));
        });
        // The ▼ opener goes through PickGoodsCode and keptForCode; the other two openers go
        // through OpenGoodsPicker and kept.
        if (opener == QLatin1String("▼"))
            PickGoodsCode(keptForCode, nullptr, &code);
        else
            OpenGoodsPicker(kept, sink);
        QVERIFY(kept || keptForCode);
        // FreePicker drops the goods picker for every opener, so the next showing starts from 正常,
        // the root and G001.
        if (freed)
            FreePicker<Tsp_spselect_frm>();

        int shownStatus = -1;
        QString shownNode;
        QString shownRow;
        WhenShown([&](QDialog *d) {
            auto *p = qobject_cast<Tsp_spselect_frm *>(d);
            shownStatus = p->statusIndex();
            shownNode = p->selectedNodeCode();
            shownRow = p->ADOQuery1->text("spbh");
        });
        if (opener == QLatin1String("▼"))
            PickGoodsCode(keptForCode, nullptr, &code);
        else if (opener == QLatin1String("增行&Y"))
            OpenGoodsPickerForBarcode(kept, sink, "69G00");
        else
            OpenGoodsPicker(kept, sink);
        QCOMPARE(shownStatus, status);
        QCOMPARE(shownNode, node);
        QCOMPARE(shownRow, row);
        delete kept.data();
        delete keptForCode.data();
    }

    // ---------------------------------------------------------------- goods dialogs

    // The add, edit and search dialogs work on the picker's own queries; the
    // edit dialog gets the current goods' price rows.
    void goodsDialogsOnThePickersQueries()
    {
        standardGoods();
        // Customer rows for G003 and G001 and a supplier row for G003, to see which rows the edit
        // dialog gets.
        QVERIFY(Exec("insert into sp_sp_khb (spbh, khbh, spdj) values ('G003', 'C1', 2), ('G001', 'C2', 2)"));
        QVERIFY(Exec("insert into sp_sp_gysb (spbh, gysbh, spdj) values ('G003', 'S1', 1)"));
        Tsp_spselect_frm picker;
        QVERIFY(GoTo(picker.ADOQuery1, "G003"));
        QString shown;
        auto record = [&shown](QDialog *d) { shown = d->objectName(); };
        WhenShown(record);
        // SpeedButton3 opens the edit dialog, SpeedButton2 the add dialog and SpeedButton5 the
        // search dialog.
        picker.SpeedButton3Click();
        QCOMPARE(shown, QStringLiteral("sp_spselectupdate_frm"));
        // Only G003's rows are loaded: C1 and not G001's C2, and supplier S1.
        QCOMPARE(Column(picker.ADOQuery5, "khbh"), QStringList{"C1"});
        QCOMPARE(Column(picker.ADOQuery3, "gysbh"), QStringList{"S1"});
        WhenShown(record);
        picker.SpeedButton2Click();
        QCOMPARE(shown, QStringLiteral("sp_spselectadd_frm"));
        WhenShown(record);
        picker.SpeedButton5Click();
        QCOMPARE(shown, QStringLiteral("sp_spselectfind_frm"));
    }

    // In browse mode a double-click on the list edits the goods, when allowed.
    void browseModeDoubleClickEdits()
    {
        standardGoods();
        QString shown;
        WhenShown([&shown](QDialog *d) {
            auto *picker = qobject_cast<Tsp_spselect_frm *>(d);
            // The inner WhenShown is queued from inside the picker's showing, so it acts on the
            // edit dialog that the double click opens.
            WhenShown([&shown](QDialog *inner) { shown = inner->objectName(); });
            Q_EMIT picker->listGrid()->cellDoubleClicked(0, 0);
        });
        BrowseGoods();
        QCOMPARE(shown, QStringLiteral("sp_spselectupdate_frm"));
    }

    // ---------------------------------------------------------------- delete and rights

    void deleteRemovesPriceRowsKeepsStock_data()
    {
        QTest::addColumn<bool>("windowed");
        QTest::newRow("first load") << false;
        QTest::newRow("every goods item, kept in a snapshot") << true;
    }
    void deleteRemovesPriceRowsKeepsStock()
    {
        QFETCH(bool, windowed);
        standardGoods();
        QVERIFY(AddWarehouse("CK1", "一号库"));
        QVERIFY(AddStock("G001", "CK1", 3));
        QVERIFY(Exec("insert into sp_sp_gysb (spbh, gysbh, spdj) values ('G001', 'S1', 1)"));
        QVERIFY(Exec("insert into sp_sp_khb (spbh, khbh, spdj) values ('G001', 'C1', 1)"));
        QVERIFY(Exec("insert into sp_sp_khb (spbh, khbh, spdj) values ('G003', 'C1', 1)"));
        Tsp_spselect_frm picker;
        if (windowed) {
            // A threshold of 1 makes the full reload keep every goods item in a snapshot.
            picker.ADOQuery1->setWindowThreshold(1);
            picker.SpeedButton1Click();
        }
        QVERIFY(GoTo(picker.ADOQuery1, "G001"));
        m_msgs->answerNext(true);
        picker.SpeedButton4Click();
        QCOMPARE(m_msgs->texts(), QStringList{"真的要删除这条数据吗?"});
        QCOMPARE(Db::Scalar("select count(*) from sp_spb where spbh='G001'").toInt(), 0);
        QCOMPARE(Db::Scalar("select count(*) from sp_sp_gysb").toInt(), 0);
        // The customer price row of G003 survives; only G001's price rows go, and its stock row is
        // kept.
        QCOMPARE(Db::Scalar("select count(*) from sp_sp_khb").toInt(), 1);
        QCOMPARE(Db::Scalar("select count(*) from sp_spkcb").toInt(), 1);
        QVERIFY(!Column(picker.ADOQuery1, "spbh").contains("G001"));
        // The next goods item is current, with its stock tab.
        QCOMPARE(picker.ADOQuery1->text("spbh"), windowed ? QStringLiteral("G002") : QStringLiteral("G003"));
        // The stock tab follows the new current item and lists the one warehouse.
        QCOMPARE(picker.ADOQuery4->recordCount(), 1);
        QCOMPARE(picker.ADOQuery1->isWindowActive(), windowed);
    }

    void deleteNeedsItsRight()
    {
        standardGoods();
        // An operator with this rights string must see both delete and edit buttons disabled.
        CurrentOperator = {QStringLiteral("u1"), QStringLiteral("用户"), QStringLiteral("03b6f3z_1/03b6f1z_0/")};
        Tsp_spselect_frm picker;
        WhenShown([](QDialog *d) {
            auto *p = qobject_cast<Tsp_spselect_frm *>(d);
            QVERIFY(!p->SpeedButton4->isEnabled());
            QVERIFY(!p->SpeedButton3->isEnabled());
        });
        // setTarget with an empty sink and code 5, the value code, before exec shows the picker.
        picker.setTarget({}, 5);
        picker.exec();
        // The handler refuses as well: no question, nothing deleted.
        picker.SpeedButton4Click();
        QCOMPARE(m_msgs->count(), 0);
        // All four goods are still there.
        QCOMPARE(Db::Scalar("select count(*) from sp_spb").toInt(), 4);
    }

    void deleteOnEmptyList()
    {
        // No goods were added, so the list is empty when delete is pressed.
        Tsp_spselect_frm picker;
        picker.SpeedButton4Click();
        QCOMPARE(m_msgs->texts(), QStringList{"没有要删除的数据!"});
    }
};

QTEST_MAIN(TestGoodsPicker)
#include "tst_goodspicker.moc"
