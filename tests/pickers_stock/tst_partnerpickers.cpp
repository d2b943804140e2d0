// The partner-goods pickers (agreed price lists of the document's supplier
// or customer) and the latest-trade pickers (the partner's latest document
// date per goods and the highest price on it): what they list, the line
// they append, what they refuse, the empty-partner refusal of the openers
// and the tick of "连续选择".
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "PickerTestSupport.h"
#include "TestSupport.h"
#include "documents/KindDefinition.h"
#include "common/sp_public_unit.h"
#include "pickers_stock/LatestTradePicker.h"
#include "pickers_stock/sp_gys_spglselect.h"
#include "pickers_stock/sp_kh_spglselect.h"
#include "pickers_stock/sp_spselect.h"
#include "platform/db/AppDir.h"
#include "shell/RegisterWindows.h"

using namespace PickerTest;

// Each test builds its own data after init, with priceLists for the partner-goods pickers or
// receipts for the latest-trade pickers, then opens a picker through its opener with a WhenShown
// callback that drives the dialog while it is shown.
class TestPartnerPickers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Records every message shown and supplies the answer to the next question through answerNext.
    std::unique_ptr<MessageRecorder> m_msgs;

    // Dereferences the lookup result directly, so the kinds registered in init must include the
    // code.
    static const DocumentKind &Kind(const char *code) { return *FindDocumentKind(QString::fromLatin1(code)); }

    // Supplier S1: G001 twice (part numbers L2 at 12.3456, L1 at 11), G002
    // (disabled) at 3; supplier S2: G003 at 8; customer C1: G001 at 20.
    // A price row of a goods that is gone (GONE) for S1.
    void priceLists()
    {
        QVERIFY(AddCategory("00000001"));
        QVERIFY(AddGoods({"G001", "N", "00000001"}));
        QVERIFY(AddGoods({"G002", "Y", "00000001"}));
        QVERIFY(AddGoods({"G003"}));
        // Columns are goods, supplier, price and part number; GONE has no goods row and must not
        // be listed.
        const char *rows[][4] = {{"G001", "S1", "12.3456", "L2"}, {"G001", "S1", "11", "L1"},
                                 {"G002", "S1", "3", "L3"},       {"G003", "S2", "8", "L4"},
                                 {"GONE", "S1", "1", "L5"}};
        for (auto &r : rows)
            QVERIFY(Exec("insert into sp_sp_gysb (spbh, gysbh, spdj, gyslh) values (?, ?, ?, ?)",
                         {r[0], r[1], QString(r[2]).toDouble(), r[3]}));
        QVERIFY(Exec("insert into sp_sp_khb (spbh, khbh, spdj, khlh) values ('G001', 'C1', 20, 'K1')"));
    }

    // Purchase receipts of S1 for G001: Jan 5 at 4, Feb 1 at 5 (approved),
    // Feb 1 at 7 and 6 (unapproved), a void one on Mar 1 at 9; S2 buys G001
    // later at 100. G002 (disabled) on Jan 9; GONE (deleted goods) on Feb 2.
    void receipts()
    {
        QVERIFY(AddGoods({"G001"}));
        QVERIFY(AddGoods({"G002", "Y"}));
        struct Doc {
            const char *djbh, *kdrq, *wldwbh, *sfsh, *sfzf;
        };
        // Columns are number, date, partner, approved, void. CJ3 shares CJ2's date but is
        // unapproved; CJ4 is later but void; CJ5 belongs to S2.
        const Doc docs[] = {{"CJ1", "2024-01-05", "S1", "Y", "N"}, {"CJ2", "2024-02-01", "S1", "Y", "N"},
                            {"CJ3", "2024-02-01", "S1", "N", "N"}, {"CJ4", "2024-03-01", "S1", "Y", "Y"},
                            {"CJ5", "2024-04-01", "S2", "Y", "N"}, {"CJ6", "2024-01-09", "S1", "Y", "N"}};
        for (const Doc &d : docs)
            QVERIFY(Exec("insert into sp_cgzhb (djbh, kdrq, wldwbh, sfsh, sfzf) values (?, ?, ?, ?, ?)",
                         {d.djbh, d.kdrq, d.wldwbh, d.sfsh, d.sfzf}));
        const char *lines[][3] = {{"CJ1", "G001", "4"}, {"CJ2", "G001", "5"},   {"CJ3", "G001", "7"},
                                  {"CJ3", "G001", "6"}, {"CJ4", "G001", "9"},   {"CJ5", "G001", "100"},
                                  {"CJ6", "G002", "3"}, {"CJ2", "GONE", "2"}};
        for (auto &l : lines)
            QVERIFY(Exec("insert into sp_cgzhjlb (djbh, spbh, spmc, dj) values (?, ?, 'copy', ?)",
                         {l[0], l[1], QString(l[2]).toDouble()}));
    }

private Q_SLOTS:
    void init()
    {
        // Kind and FindDocumentKind need the kinds registered before any test looks one up.
        RegisterAllDocumentKinds();
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_msgs = std::make_unique<MessageRecorder>();
        CurrentOperator = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        // Resets display formats so a previous test's settings cannot change the listed texts.
        DisplaySettings = {};
    }

    void cleanup()
    {
        m_msgs.reset();
        m_app.reset();
    }

    // ---------------------------------------------------------------- partner goods

    void supplierGoodsList()
    {
        priceLists();
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_gys_spglselect_frm> picker;
        QStringList parts, goods;
        WhenShown([&](QDialog *d) {
            auto *p = qobject_cast<Tsp_gys_spglselect_frm *>(d);
            goods = Column(p->ADOQuery1, "spbh");
            parts = Column(p->ADOQuery1, "gyslh");
            // "正常" hides the disabled goods; the quick search ignores it.
            p->RadioGroup1Click();
            // Two G001 rows remain; the disabled G002 is hidden.
            QCOMPARE(Column(p->ADOQuery1, "spbh"), (QStringList{"G001", "G001"}));
            p->quickEdit("Edit4")->setText("L3");
            // A quick search by part number L3 finds the disabled G002 despite the 正常 filter.
            p->SpeedButton20Click();
            QCOMPARE(Column(p->ADOQuery1, "spbh"), QStringList{"G002"});
            // Shows every row again: three, with the GONE row still absent.
            p->SpeedButton1Click();
            QCOMPARE(p->ADOQuery1->recordCount(), 3);
        });
        // The sink holds the line dataset, the document kind and a flag; the opener returns true
        // once the picker has been shown.
        QVERIFY(OpenSupplierGoodsPicker(picker, {lines.get(), &Kind("cgzh"), false}, "S1"));
        // Disabled goods listed at first; the relation row of goods that are
        // gone not at all; two rows of one goods by part number.
        QCOMPARE(goods, (QStringList{"G001", "G001", "G002"}));
        // Rows are ordered by part number within a goods: L1 before L2 although L2 was inserted
        // first.
        QCOMPARE(parts, (QStringList{"L1", "L2", "L3"}));
        QCOMPARE(picker->partner(), QStringLiteral("S1"));
        // The caller code recorded for a purchase receipt sink; a customer quotation gives 19 and
        // the latest-purchase picker 2.
        QCOMPARE(picker->callerCode(), 14);

        // Another supplier at the next opening: that supplier's rows.
        WhenShown([&](QDialog *d) { goods = Column(qobject_cast<Tsp_gys_spglselect_frm *>(d)->ADOQuery1, "spbh"); });
        QVERIFY(OpenSupplierGoodsPicker(picker, {lines.get(), &Kind("cgzh"), false}, "S2"));
        QCOMPARE(goods, QStringList{"G003"});
        QCOMPARE(picker->partner(), QStringLiteral("S2"));
        // The picker outlives its opener and the QPointer only tracks it, so each test deletes it.
        delete picker.data();
    }

    void browseGoods_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("供应商--商品关联") << "cgzh";
        QTest::newRow("客户--商品关联") << "xsch";
    }

    // 商品信息&B shows a goods picker in browse mode (no 选中&S) and frees the
    // goods picker for every opener after it: the one an entry dialog keeps
    // for 商品信息&A is made anew at its next showing. The partner-goods list
    // is read again, so goods changed meanwhile show their new values.
    void browseGoods()
    {
        QFETCH(QString, kind);
        priceLists();
        auto lines = MakeLines(Kind(qPrintable(kind)));
        const LineSink sink{lines.get(), &Kind(qPrintable(kind)), false};
        QPointer<Tsp_spselect_frm> kept;
        // A do-nothing handler just lets the goods picker be shown and return, leaving it kept in
        // the QPointer.
        WhenShown([](QDialog *) {});
        OpenGoodsPicker(kept, sink);
        QVERIFY(kept && !kept->freedSinceMade());
        const QPointer<Tsp_spselect_frm> first = kept;

        bool browsed = false;
        QString shownName;
        WhenShown([&](QDialog *d) {
            auto *p = qobject_cast<PartnerGoodsPicker *>(d);
            QVERIFY(p);
            QVERIFY(GoTo(p->ADOQuery1, "G001"));
            // Nested handler for the goods picker opened from the partner picker: it must be a new
            // instance in browse mode with SpeedButton55 hidden. G001 is renamed while it is shown
            // so the reread after return can be checked.
            WhenShown([&](QDialog *g) {
                auto *goods = qobject_cast<Tsp_spselect_frm *>(g);
                browsed = goods && goods != first.data() && goods->SpeedButton55->isHidden();
                QVERIFY(Exec("update sp_spb set spmc = '新名称' where spbh = 'G001'"));
            });
            p->SpeedButton4->click();
            // Read after the goods picker returns; the partner list has been requeried, so it
            // shows 新名称.
            shownName = p->ADOQuery1->text("spmc");
        });
        if (kind == QLatin1String("cgzh")) {
            QPointer<Tsp_gys_spglselect_frm> partnerGoods;
            QVERIFY(OpenSupplierGoodsPicker(partnerGoods, sink, "S1"));
            delete partnerGoods.data();
        } else {
            QPointer<Tsp_kh_spglselect_frm> partnerGoods;
            QVERIFY(OpenCustomerGoodsPicker(partnerGoods, sink, "C1"));
            delete partnerGoods.data();
        }
        QVERIFY(browsed);
        QCOMPARE(shownName, QStringLiteral("新名称"));
        QVERIFY(first && first->freedSinceMade());

        WhenShown([](QDialog *) {});
        // The next opening makes a new goods picker; the freed first one is deleted, which nulls
        // its QPointer.
        OpenGoodsPicker(kept, sink);
        QVERIFY(!first);
        QVERIFY(kept && !kept->freedSinceMade());
        delete kept.data();
    }

    void partnerGoodsPick_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("part"); // the row chosen, by part number
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QVariant>("dj"); // invalid: no line
        // Rows: S1's L2 price stored unrounded; jrd picking S1's L1 at 11; disabled G002 refused
        // with a message; xsch not served by the supplier picker, so no line and no message;
        // customer K1 at 20 for a quotation.
        QTest::newRow("agreed price as stored") << false << "cgzh" << "S1" << "L2" << QStringList{}
                                                << QVariant(12.3456);
        QTest::newRow("second row of the goods") << false << "jrd" << "S1" << "L1" << QStringList{} << QVariant(11.0);
        QTest::newRow("disabled refused") << false << "cgzh" << "S1" << "L3" << QStringList{"此商品信息已停用!"}
                                          << QVariant();
        QTest::newRow("kind the picker does not serve") << false << "xsch" << "S1" << "L2" << QStringList{}
                                                        << QVariant();
        QTest::newRow("customer goods for a quotation") << true << "xsbj" << "C1" << "K1" << QStringList{}
                                                        << QVariant(20.0);
    }

    void partnerGoodsPick()
    {
        QFETCH(bool, customer);
        QFETCH(QString, kind);
        QFETCH(QString, partner);
        QFETCH(QString, part);
        QFETCH(QStringList, messages);
        QFETCH(QVariant, dj);
        priceLists();
        const DocumentKind &k = *FindDocumentKind(kind);
        auto lines = MakeLines(k);
        const QString partField = customer ? "khlh" : "gyslh";
        WhenShown([&](QDialog *d) {
            auto *p = static_cast<PartnerGoodsPicker *>(d);
            // Unticked, a successful pick closes the picker, so visibility afterwards shows
            // whether a line was appended.
            p->CheckBox1->setChecked(false);
            QVERIFY(GoTo(p->ADOQuery1, part, partField));
            p->SpeedButton55Click();
            QCOMPARE(p->isVisible(), !dj.isValid());
        });
        if (customer) {
            QPointer<Tsp_kh_spglselect_frm> picker;
            QVERIFY(OpenCustomerGoodsPicker(picker, {lines.get(), &k, true, "1"}, partner)); // "1" not consulted
            QCOMPARE(picker->callerCode(), 19);
            delete picker.data();
        } else {
            QPointer<Tsp_gys_spglselect_frm> picker;
            QVERIFY(OpenSupplierGoodsPicker(picker, {lines.get(), &k, false, "1"}, partner));
            delete picker.data();
        }
        QCOMPARE(m_msgs->texts(), messages);
        // At most one line; when appended it carries the agreed price with quantity and amount 0.
        QCOMPARE(lines->recordCount(), dj.isValid() ? 1 : 0);
        if (dj.isValid()) {
            QCOMPARE(lines->value("dj"), dj);
            QCOMPARE(lines->value("sl"), QVariant(0.0));
            QCOMPARE(lines->value("je"), QVariant(0.0));
        }
    }

    void partnerGoodsDuplicateQuestion()
    {
        priceLists();
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_gys_spglselect_frm> picker;
        WhenShown([this](QDialog *d) {
            auto *p = qobject_cast<Tsp_gys_spglselect_frm *>(d);
            // Ticked, the picker stays open after each pick so the same row can be picked three
            // times.
            p->CheckBox1->setChecked(true);
            // The first pick appends G001 without a question since the lines are empty.
            p->SpeedButton55Click();
            // Each later pick of a goods already in the lines asks first; yes appends a second
            // line, then no appends nothing.
            m_msgs->answerNext(true);
            p->SpeedButton55Click();
            m_msgs->answerNext(false);
            p->SpeedButton55Click();
            QVERIFY(p->isVisible());
        });
        OpenSupplierGoodsPicker(picker, {lines.get(), &Kind("cgzh"), false}, "S1");
        QCOMPARE(lines->recordCount(), 2);
        // Two messages, one question per repeated pick, naming the document kind 采购进货.
        QCOMPARE(m_msgs->count(), 2);
        QCOMPARE(m_msgs->last(), QStringLiteral("采购进货中已经添加了这个商品编号,是否还要添加?"));
        delete picker.data();
    }

    void emptyPartnerRefused_data()
    {
        QTest::addColumn<int>("picker"); // 0 supplier goods, 1 customer goods, 2 latest purchase, 3 latest shipment
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("supplier goods, purchase") << 0 << "cgsq" << "供应商编号不能为空!";
        QTest::newRow("supplier goods, borrowing") << 0 << "jrd" << "往来单位编号不能为空!";
        QTest::newRow("customer goods, sales") << 1 << "xsdd" << "客户编号不能为空!";
        QTest::newRow("latest purchase") << 2 << "cgzh" << "供应商编号不能为空!";
        QTest::newRow("latest shipment") << 3 << "xsch" << "客户编号不能为空!";
    }

    void emptyPartnerRefused()
    {
        QFETCH(int, picker);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        auto lines = MakeLines(*FindDocumentKind(kind));
        const LineSink sink{lines.get(), FindDocumentKind(kind), false};
        bool opened = true;
        QPointer<Tsp_gys_spglselect_frm> a;
        QPointer<Tsp_kh_spglselect_frm> b;
        QPointer<Tsp_gysspzjjhjlselect_frm> c;
        QPointer<Tsp_khspzjjhjlselect_frm> d;
        // Only the chosen opener runs, each with an empty partner.
        switch (picker) {
        case 0: opened = OpenSupplierGoodsPicker(a, sink, ""); break;
        case 1: opened = OpenCustomerGoodsPicker(b, sink, ""); break;
        case 2: opened = OpenLatestPurchasePicker(c, sink, ""); break;
        case 3: opened = OpenLatestShipmentPicker(d, sink, ""); break;
        }
        // The refusal returns false and makes no dialog; the message depends on the kind: jrd asks
        // for a 往来单位, purchase kinds for a 供应商, sales kinds for a 客户.
        QVERIFY(!opened);
        QVERIFY(!a && !b && !c && !d);
        QCOMPARE(m_msgs->texts(), QStringList{message});
    }

    // ---------------------------------------------------------------- latest trade

    void latestPurchaseList()
    {
        receipts();
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_gysspzjjhjlselect_frm> picker;
        QStringList goods, dates, prices;
        WhenShown([&](QDialog *d) {
            auto *p = qobject_cast<Tsp_gysspzjjhjlselect_frm *>(d);
            goods = Column(p->ADOQuery1, "spbh");
            dates = Column(p->ADOQuery1, "zjkdrq");
            prices = Column(p->ADOQuery1, "avgwqszjdj");
        });
        // Only S1's non-void receipts count. G001's latest date holds CJ2 at 5 and the unapproved
        // CJ3 at 7 and 6, so the highest, 7, is shown; GONE has no goods row and is dropped.
        QVERIFY(OpenLatestPurchasePicker(picker, {lines.get(), &Kind("cgzh"), true}, "S1"));
        QCOMPARE(goods, (QStringList{"G001", "G002"}));
        QCOMPARE(dates, (QStringList{"2024-02-01", "2024-01-09"}));
        QCOMPARE(prices, (QStringList{"7", "3"}));
        QCOMPARE(picker->callerCode(), 2);
        QCOMPARE(picker->partner(), QStringLiteral("S1"));
        delete picker.data();
    }

    void latestPurchasePick_data()
    {
        QTest::addColumn<QString>("spbh");
        QTest::addColumn<double>("dj");
        QTest::newRow("latest date, highest price") << "G001" << 7.0;
        QTest::newRow("disabled goods appended") << "G002" << 3.0;
    }

    void latestPurchasePick()
    {
        QFETCH(QString, spbh);
        QFETCH(double, dj);
        receipts();
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_gysspzjjhjlselect_frm> picker;
        WhenShown([spbh](QDialog *d) {
            auto *p = qobject_cast<Tsp_gysspzjjhjlselect_frm *>(d);
            p->CheckBox1->setChecked(false);
            QVERIFY(GoTo(p->ADOQuery1, spbh));
            // Picks the current row; with the tick off the picker closes after appending.
            p->SpeedButton3Click();
            QVERIFY(!p->isVisible());
        });
        QVERIFY(OpenLatestPurchasePicker(picker, {lines.get(), &Kind("cgzh"), false, "1"}, "S1")); // "1" not consulted
        // Unlike the partner-goods picker, a disabled goods is appended with no message.
        QCOMPARE(m_msgs->count(), 0);
        QCOMPARE(lines->recordCount(), 1);
        QCOMPARE(lines->text("spbh"), spbh);
        QCOMPARE(lines->text("spmc"), QStringLiteral("名称") + spbh); // from the goods, not the line copy
        QCOMPARE(lines->value("dj").toDouble(), dj);
        QCOMPARE(lines->value("je"), QVariant(0.0));
        // Unticking is stored in DezUD.ini as "0" under GYSSPZJJHJL/BS.
        QCOMPARE(QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).value("GYSSPZJJHJL/BS").toString(),
                 QStringLiteral("0"));
        delete picker.data();
    }

    void latestTradeFilters()
    {
        receipts();
        QVERIFY(AddCategory("00000001"));
        QVERIFY(Exec("update sp_spb set spflbh='00000001' where spbh='G002'"));
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_gysspzjjhjlselect_frm> picker;
        WhenShown([this](QDialog *d) {
            auto *p = qobject_cast<Tsp_gysspzjjhjlselect_frm *>(d);
            // Double-clicking a category node narrows the list to goods of that category, here
            // only G002.
            QVERIFY(p->selectNode("00000001"));
            p->TreeView1DblClick();
            QCOMPARE(Column(p->ADOQuery1, "spbh"), QStringList{"G002"});
            // Shows every goods again, G001 and G002.
            p->SpeedButton1Click();
            QCOMPARE(Column(p->ADOQuery1, "spbh"), (QStringList{"G001", "G002"}));
            // A name criterion: G001's goods name contains its code, so only its row remains,
            // still at price 7.
            p->Search({{"spmc", GoodsCriterion::Contains, "G001"}});
            QCOMPARE(Column(p->ADOQuery1, "avgwqszjdj"), QStringList{"7"});
            QCOMPARE(m_msgs->count(), 0);
        });
        OpenLatestPurchasePicker(picker, {lines.get(), &Kind("cgzh"), false}, "S1");
        delete picker.data();
    }

    void partnerWithoutDocuments()
    {
        receipts();
        auto lines = MakeLines(Kind("cgzh"));
        QPointer<Tsp_gysspzjjhjlselect_frm> picker;
        WhenShown([](QDialog *d) {
            auto *p = qobject_cast<Tsp_gysspzjjhjlselect_frm *>(d);
            QCOMPARE(p->ADOQuery1->recordCount(), 0);
            // Picking from an empty list gives 没有选中数据! and appends nothing.
            p->SpeedButton3Click();
        });
        OpenLatestPurchasePicker(picker, {lines.get(), &Kind("cgzh"), false}, "S9");
        QCOMPARE(m_msgs->texts(), QStringList{"没有选中数据!"});
        delete picker.data();
    }

    void latestShipment()
    {
        QVERIFY(AddGoods({"G001"}));
        // XC3 is void, so the latest date is XC2's and its price 25 is shown instead of 30 or 99.
        QVERIFY(Exec("insert into sp_xschb (djbh, kdrq, wldwbh, sfzf) values ('XC1', '2024-05-01', 'C1', 'N'), "
                     "('XC2', '2024-05-03', 'C1', 'N'), ('XC3', '2024-06-01', 'C1', 'Y')"));
        QVERIFY(Exec("insert into sp_xschjlb (djbh, spbh, dj) values ('XC1', 'G001', 30), ('XC2', 'G001', 25), "
                     "('XC3', 'G001', 99)"));
        auto lines = MakeLines(Kind("xsch"));
        // A G001 line already exists, so the pick below asks the duplicate question and still
        // appends, giving two lines.
        lines->append();
        lines->setValue("spbh", "G001");
        QVERIFY(lines->post());
        QPointer<Tsp_khspzjjhjlselect_frm> picker;
        WhenShown([](QDialog *d) {
            auto *p = qobject_cast<Tsp_khspzjjhjlselect_frm *>(d);
            QCOMPARE(Column(p->ADOQuery1, "zjkdrq"), QStringList{"2024-05-03"});
            p->CheckBox1->setChecked(false);
            p->SpeedButton3Click();
        });
        QVERIFY(OpenLatestShipmentPicker(picker, {lines.get(), &Kind("xsch"), false}, "C1"));
        QCOMPARE(m_msgs->texts(), QStringList{"销售出货中已经添加了这个商品编号,是否还要添加?"});
        QCOMPARE(lines->recordCount(), 2);
        lines->last();
        QCOMPARE(lines->value("dj").toDouble(), 25.0);
        // The customer latest-trade picker stores its tick under KHSPZJJHJL/BS.
        QCOMPARE(QSettings(AppPath("DezUD.ini"), QSettings::IniFormat).value("KHSPZJJHJL/BS").toString(),
                 QStringLiteral("0"));
        delete picker.data();
    }

    // ---------------------------------------------------------------- continuous selection

    // The supplier side keeps the tick in DezUD.ini; the customer side keeps
    // nothing: every new instance starts ticked.
    void partnerGoodsTick()
    {
        priceLists();
        auto lines = MakeLines(Kind("qtrk"));
        const LineSink sink{lines.get(), &Kind("qtrk"), false};
        bool ticked = false;
        auto untick = [&ticked](QDialog *d) {
            auto *box = d->findChild<QCheckBox *>("CheckBox1");
            ticked = box->isChecked();
            box->setChecked(false);
        };
        // Two runs: the supplier picker is ticked only on the first, because unticking was stored,
        // while the customer picker starts ticked every time.
        for (int run = 0; run < 2; ++run) {
            WhenShown(untick);
            QPointer<Tsp_gys_spglselect_frm> supplier;
            OpenSupplierGoodsPicker(supplier, sink, "S1");
            delete supplier.data();
            QCOMPARE(ticked, run == 0);

            WhenShown(untick);
            QPointer<Tsp_kh_spglselect_frm> customer;
            OpenCustomerGoodsPicker(customer, sink, "C1");
            delete customer.data();
            QVERIFY(ticked);
        }
        QSettings ini(AppPath("DezUD.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("GYS_SPGL/BS").toString(), QStringLiteral("0"));
        // Only the supplier picker's group is written; the customer picker leaves the file
        // untouched.
        QCOMPARE(ini.childGroups(), QStringList{"GYS_SPGL"});
    }
};

QTEST_MAIN(TestPartnerPickers)
#include "tst_partnerpickers.moc"
