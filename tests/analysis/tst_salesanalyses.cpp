// The sales analyses over a fixture of shipments (ShipmentFixtures.h):
// rankings, sales detail and summary, the yearly charts and tables, driven
// through their windows and criteria dialogs; and the names, rights and
// templates of all the windows.
#include <QtTest>

#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QSet>
#include <QTreeWidget>

#include "ShipmentFixtures.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/chart/DBChart.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/report/ReportTemplate.h"
#include "reference/TreeCode.h"
#include "reference/sp_treeselect.h"

using namespace shipfx;

// Each test function opens analysis windows through the fixture helpers against the session's
// shipments. Expected values are hand-summed from the fixture's lines, which the goods-detail row
// lists one per line.
class TestSalesAnalyses : public QObject {
    Q_OBJECT

    shipfx::Session m_session;

private Q_SLOTS:
    // QtTest calls init before every test function and before every data row, so each row of a
    // data-driven test gets its own start and end pair on the session.
    void init() { m_session.start(); }
    void cleanup()
    {
        // Clears the save responder that chartPicture installs. Its lambda captures that test's
        // locals by reference, so leaving it in place would point at objects that no longer exist.
        // It is cleared before the session ends.
        FileDlg::SetSaveResponder(nullptr);
        m_session.end();
    }

    // ---------------------------------------------------------------- rankings

    void rankings_data()
    {
        // Boxes are widget-name and text pairs for typed or combo criteria, and Picks are
        // widget-name and code pairs for tree pickers. Fields name the grid columns to read, and
        // rows are the expected grid rows with those fields joined by '|'.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rows");
        // The whole of 2024, the year that holds most of the fixture's shipments.
        const QDate jan1(2024, 1, 1), dec31(2024, 12, 31);
        // Shared column lists. The quantity and amount rows add the measure column to the key and
        // name columns.
        const QStringList goods{"spbh", "spmc", "spdwmc"};
        const QStringList customers{"wldwbh", "wldwmc", "dqmc", "hymc"};
        // Equal quantities follow the goods code; a goods missing from the
        // master keeps its code with empty names.
        QTest::newRow("goods by quantity") << "spxslphb" << Boxes{} << Picks{} << jan1 << dec31 << goods + QStringList{"sumsl"}
                                           << QStringList{"G3|垫片|片|6", "G1|螺丝|个|3", "G2|螺母|个|3", "G9|||3"};
        // Amounts summed per goods from the detail lines: G1 20+9+5=34, G2 6+14=20, G3 8+2=10, and
        // G9's single line of 30.
        QTest::newRow("goods by amount") << "spxsephb" << Boxes{} << Picks{} << jan1 << dec31 << QStringList{"spbh", "sumwqsje"}
                                         << QStringList{"G1|34", "G9|30", "G2|20", "G3|10"};
        // Cost at the goods' cost price (none: 0); a loss ranks last.
        QTest::newRow("goods by profit") << "spxslrphb" << Boxes{} << Picks{} << jan1 << dec31
                                         << QStringList{"spbh", "sumcbje", "sumwqsje", "xsmlwqs"}
                                         << QStringList{"G9|0|30|30", "G1|6|34|28", "G2|0|20|20", "G3|18|10|-8"};
        // K1 has four lines, 20+9+6+14=49. K2 has G1's 5 and G3's 8+2, giving 15. K3 is not in the
        // partner master, so its code stays and its names are empty.
        QTest::newRow("customers by amount") << "khxsephb" << Boxes{} << Picks{} << jan1 << dec31
                                             << customers + QStringList{"sumwqsje"}
                                             << QStringList{"K1|客户甲|华北|五金|49", "K3||||30", "K2|客户乙|北京|机电|15"};
        // K2's cost is G1's 0 units plus G3's 4+2 units at 3, which is 18, so its profit is
        // 15-18=-3 and it ranks last. K1's cost is G1's 3 units at 2, giving 6 and a profit of
        // 49-6=43.
        QTest::newRow("customers by profit") << "khxslrphb" << Boxes{} << Picks{} << jan1 << dec31
                                             << QStringList{"wldwbh", "sumcbje", "sumwqsje", "xsmlwqs"}
                                             << QStringList{"K1|6|49|43", "K3|0|30|30", "K2|18|15|-3"};
        // The goods' current category and everything below it.
        QTest::newRow("category and below") << "spxsephb" << Boxes{} << Picks{{"Edit54", "00000001"}} << jan1 << dec31
                                            << QStringList{"spbh", "sumwqsje"} << QStringList{"G1|34", "G2|20"};
        // Region and industry of the customer's current row; a customer
        // missing from the partner table passes neither.
        QTest::newRow("region and below") << "khxsephb" << Boxes{} << Picks{{"Edit60", "00000001"}} << jan1 << dec31
                                          << QStringList{"wldwbh", "sumwqsje"} << QStringList{"K1|49", "K2|15"};
        // Industry 00000002 leaves only K2.
        QTest::newRow("industry") << "khxslrphb" << Boxes{} << Picks{{"Edit61", "00000002"}} << jan1 << dec31
                                  << QStringList{"wldwbh", "xsmlwqs"} << QStringList{"K2|-3"};
        // Names between slashes select warehouses. Here only the lines shipped from B库 count,
        // which are 4 of G3, 2 of G2 and 1 of G1.
        QTest::newRow("warehouse list") << "spxslphb" << Boxes{{"ComboBox120", "/B库/"}} << Picks{} << jan1 << dec31
                                        << QStringList{"spbh", "sumsl"} << QStringList{"G3|4", "G2|2", "G1|1"};
        // Names between backslashes exclude the listed warehouses. With A库 and B库 both left out,
        // only K3's shipment remains.
        QTest::newRow("all warehouses but") << "khxsephb" << Boxes{{"ComboBox120", "\\A库\\B库\\"}} << Picks{} << jan1
                                            << dec31 << QStringList{"wldwbh", "sumwqsje"} << QStringList{"K3|30"};
        // A day counts whole: 23:59 on the last day is in, the next day out.
        QTest::newRow("one day") << "spxsephb" << Boxes{} << Picks{} << QDate(2023, 12, 31) << QDate(2023, 12, 31)
                                 << QStringList{"spbh", "sumwqsje"} << QStringList{"G1|10"};
        // A year with no shipments gives an empty grid. The footer count is then "0", since it is
        // compared with rows.size() below.
        QTest::newRow("no shipments") << "khxslrphb" << Boxes{} << Picks{} << QDate(2030, 1, 1) << QDate(2030, 12, 31)
                                      << QStringList{"wldwbh"} << QStringList{};
    }

    // Void shipments never count (X05), unapproved ones do (all but X02);
    // shipments outside the dates and headers without lines add nothing.
    void rankings()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(Picks, picks);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        // Open returns the analysis window together with its criteria dialog.
        Pair p = Open(unit);
        // Nothing is queried until the dialog runs.
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0); // opens without rows
        // The coded picks go in before the dates are run, so the query is built with them.
        Pick(*p.dialog, picks);
        RunDates(*p.dialog, from, to, boxes);
        // No message box was raised during the run.
        QCOMPARE(m_session.messages->texts(), QStringList{});
        // Rows are compared as an ordered list, so the ranking order, including ties broken by
        // code, is part of the check.
        QCOMPARE(GridRows(p.window->DBGridEh1, fields), rows);
        // Footer row 1, column 0 holds the number of rows listed.
        QCOMPARE(p.window->DBGridEh1->footerText(1, 0), QString::number(rows.size()));
    }

    // The footers sum the listed rows; a changed cost price changes every
    // past cost and profit at the next query.
    void profitFollowsTheCurrentCostPrice()
    {
        Pair p = Open(QStringLiteral("spxslrphb"));
        // All windows here are run over 2024.
        Run2024(*p.dialog);
        const DBGridEh *g = p.window->DBGridEh1;
        // 24 is G1's 6 plus G3's 18. 94 is 34+20+10+30. 70 is 94-24.
        QCOMPARE(Footer(g, "sumcbje") + "|" + Footer(g, "sumwqsje") + "|" + Footer(g, "xsmlwqs"),
                 QStringLiteral("24|94|70"));
        // G1's three units now cost 3×20=60. Its profit becomes 34-60=-26, which moves it from
        // second place to last on the rerun.
        QVERIFY(Exec("update sp_spb set spcbj=20 where spbh='G1'"));
        // Reruns the query with the criteria still in the dialog, without reopening the window.
        p.dialog->SpeedButton1Click();
        QCOMPARE(GridRows(g, {"spbh", "sumcbje", "xsmlwqs"}),
                 (QStringList{"G9|0|30", "G2|0|20", "G3|18|-8", "G1|60|-26"}));
        // With no cost price, G3 costs 0. K2's cost therefore drops from 18 to 0 and its profit is
        // its full 15. K1's cost is G1's 60, so its profit is 49-60=-11.
        QVERIFY(Exec("update sp_spb set spcbj=null where spbh='G3'"));
        // A second window opened after the price changes picks up both changes.
        Pair c = Open(QStringLiteral("khxslrphb"));
        Run2024(*c.dialog);
        QCOMPARE(GridRows(c.window->DBGridEh1, {"wldwbh", "sumcbje", "xsmlwqs"}),
                 (QStringList{"K3|0|30", "K2|0|15", "K1|60|-11"}));
    }

    // A malformed warehouse list runs nothing and keeps the rows.
    void malformedWarehouseList()
    {
        Pair p = Open(QStringLiteral("spxsephb"));
        Run2024(*p.dialog);
        // Without its delimiters the list is rejected before any query is run.
        Run2024(*p.dialog, {{"ComboBox120", "A库/B库"}});
        QCOMPARE(m_session.messages->texts(), QStringList{QStringLiteral("出库仓库不规范!")});
        // The four rows of the first run are still there.
        QCOMPARE(p.window->ADOQuery1->recordCount(), 4);
        // The dialog stays open, so the criteria can be corrected.
        QVERIFY(p.dialog->isVisible());
    }

    // The region "▼" opens the region picker; the chosen node is shown by
    // name and its code narrows the query; the picker goes with the dialog.
    void regionAndIndustryPickers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("rows");
        // The 12-character region code picks 北京, which only K2 is in.
        QTest::newRow("region") << "Edit60" << "000000010001" << "北京" << QStringList{"K2|15"};
        QTest::newRow("industry") << "Edit61" << "00000001" << "五金" << QStringList{"K1|49"};
    }

    void regionAndIndustryPickers()
    {
        QFETCH(QString, box);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QFETCH(QStringList, rows);
        Pair p = Open(QStringLiteral("khxsephb"));
        QString picker;
        // A QPointer becomes null once the picker is destroyed, which lets the test watch how long
        // the picker lives.
        QPointer<TreePicker> shownPicker;
        // The timer fires once an event loop runs, which is inside the picker's modal loop opened
        // by PickerClick. Because of that, the reference captures are still valid. If no modal
        // widget is active, it returns and the name checks below fail.
        QTimer::singleShot(0, this, [&] {
            auto *w = qobject_cast<TreePicker *>(QApplication::activeModalWidget());
            if (!w)
                return;
            picker = w->objectName();
            shownPicker = w;
            w->treeView()->setCurrentItem(FindTreeNode(w->treeView(), code));
            // Confirms the selected node, which closes the picker and hands the choice back to the
            // dialog.
            w->SpeedButton6Click();
        });
        // Criteria are addressed by index, and indexOf maps the widget name to that index.
        const int i = p.dialog->indexOf(box);
        p.dialog->PickerClick(i);
        // Each box opens its own picker window, told apart by object name.
        QCOMPARE(picker, box == QLatin1String("Edit60") ? QStringLiteral("sp_dqselect_frm")
                                                        : QStringLiteral("sp_hyselect_frm"));
        // The box shows the node's name, while the code used in the query is kept separately.
        QCOMPARE(p.dialog->text(i), shown);
        QCOMPARE(p.dialog->pickedCode(i), code);
        Run2024(*p.dialog);
        QCOMPARE(GridRows(p.window->DBGridEh1, {"wldwbh", "sumwqsje"}), rows);
        // The picker is kept for reuse while the dialog is open.
        QVERIFY(shownPicker); // kept while the dialog is open
        // Closing the dialog destroys its picker, which the cleared QPointer shows.
        p.dialog->SpeedButton2Click();
        QVERIFY(!shownPicker);
    }

    // ---------------------------------------------------------------- detail and summary

    void detailAndSummary_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QStringList>("fields");
        // Unit prices are amount over quantity. In the goods summary, G1's 34 over 3 units shows
        // 11.33, G2's 20/3 shows 6.67 and G3's 10/6 shows 1.67.
        QTest::addColumn<QStringList>("rows");
        // Every line with the unit of the goods master (none for G9), cost
        // at the cost price, unit price = amount / quantity (none for a
        // quantity of 0), profit = amount - cost.
        QTest::newRow("goods detail")
            << "spxsmx" << Boxes{} << Picks{}
            << QStringList{"spbh", "wldwbh", "kdrq", "spdwmc", "sumsl", "avgcbj", "sumcbje", "avgdj", "sumwqsje", "xsmlwqs"}
            << QStringList{"G1|K1|2024-01-01|个|2|2|4|10|20|16",
                           "G1|K1|2024-02-29|个|1|2|2|9|9|7",
                           "G1|K2|2024-12-31 23:00:00|个|0|2|0|0|5|5",
                           "G2|K1|2024-01-01|个|1|0|0|6|6|6",
                           "G2|K1|2024-02-29|个|2|0|0|7|14|14",
                           "G3|K2|2024-01-31 23:59:59|片|4|3|12|2|8|-4",
                           "G3|K2|2024-12-31 23:00:00|片|2|3|6|1|2|-4",
                           "G9|K3|2024-06-16||3|0|0|10|30|30"};
        // Customer detail shows the name copied onto the shipment, 甲方旧名, not K1's current name 客户甲
        // that the summary below shows.
        QTest::newRow("customer detail") << "khxsmx" << Boxes{} << Picks{} << QStringList{"wldwbh", "wldwmc", "spbh", "kdrq"}
                                         << QStringList{"K1|甲方旧名|G1|2024-01-01", "K1|甲方旧名|G1|2024-02-29",
                                                        "K1|甲方旧名|G2|2024-01-01", "K1|甲方旧名|G2|2024-02-29",
                                                        "K2|客户乙|G1|2024-12-31 23:00:00",
                                                        "K2|客户乙|G3|2024-01-31 23:59:59",
                                                        "K2|客户乙|G3|2024-12-31 23:00:00", "K3|散客|G9|2024-06-16"};
        // Per goods: the weighted unit price, cost and profit summed.
        QTest::newRow("goods summary")
            << "spxshz" << Boxes{} << Picks{}
            << QStringList{"spbh", "spmc", "spdwmc", "sumsl", "avgcbj", "sumcbje", "avgdj", "sumwqsje", "xsmlwqs"}
            << QStringList{"G1|螺丝|个|3|2|6|11.33|34|28", "G2|螺母|个|3|0|0|6.67|20|20",
                           "G3|垫片|片|6|3|18|1.67|10|-8", "G9|||3|0|0|10|30|30"};
        // Quantities per customer: K1 2+1+1+2=6, K2 0+4+2=6, K3 3. K3 has no partner row, so its
        // name and region are empty.
        QTest::newRow("customer summary") << "khxshz" << Boxes{} << Picks{}
                                          << QStringList{"wldwbh", "wldwmc", "dqmc", "sumsl", "sumcbje", "sumwqsje", "xsmlwqs"}
                                          << QStringList{"K1|客户甲|华北|6|6|49|43", "K2|客户乙|北京|6|18|15|-3",
                                                         "K3|||3|0|30|30"};
        // Details test the names copied into the lines and onto the
        // shipment, summaries the goods' current ones (the customer summary
        // also the customer's current name).
        QTest::newRow("detail by the line's name") << "spxsmx" << Boxes{{"Edit51", "行G2"}} << Picks{}
                                                   << QStringList{"spbh", "kdrq"}
                                                   << QStringList{"G2|2024-01-01", "G2|2024-02-29"};
        // Detail lines keep their own copied name, so the master's name 螺母 matches nothing.
        QTest::newRow("detail by the master name") << "spxsmx" << Boxes{{"Edit51", "螺母"}} << Picks{}
                                                   << QStringList{"spbh"} << QStringList{};
        // The summary matches the goods' current master name instead.
        QTest::newRow("summary by the master name") << "spxshz" << Boxes{{"Edit51", "螺母"}} << Picks{}
                                                    << QStringList{"spbh", "sumwqsje"} << QStringList{"G2|20"};
        // In detail, category 00000002 matches the category stored on G2's lines. In the summary
        // it matches G3's current category, as the next row shows.
        QTest::newRow("detail by the line's category") << "khxsmx" << Boxes{} << Picks{{"Edit54", "00000002"}}
                                                       << QStringList{"spbh", "kdrq"}
                                                       << QStringList{"G2|2024-01-01", "G2|2024-02-29"};
        QTest::newRow("summary by the goods' category") << "spxshz" << Boxes{} << Picks{{"Edit54", "00000002"}}
                                                        << QStringList{"spbh", "sumwqsje"} << QStringList{"G3|10"};
        // Only K1's shipments carry that name. G1 gives 20+9=29, without K2's 5, and G2 gives all
        // of its 20.
        QTest::newRow("goods summary by the shipment's customer name")
            << "spxshz" << Boxes{{"Edit56", "甲方旧名"}} << Picks{} << QStringList{"spbh", "sumwqsje"}
            << QStringList{"G1|29", "G2|20"};
        // The customer summary matches the partner's current name, so the old name finds nothing
        // and the current one finds K1.
        QTest::newRow("customer summary by the old name") << "khxshz" << Boxes{{"Edit56", "甲方旧名"}} << Picks{}
                                                          << QStringList{"wldwbh"} << QStringList{};
        QTest::newRow("customer summary by the current name") << "khxshz" << Boxes{{"Edit56", "客户甲"}} << Picks{}
                                                              << QStringList{"wldwbh", "sumwqsje"}
                                                              << QStringList{"K1|49"};
        // Codes match exactly, never by their first characters.
        QTest::newRow("goods code") << "khxshz" << Boxes{{"Edit50", "G3"}} << Picks{}
                                    << QStringList{"wldwbh", "sumsl", "sumwqsje"} << QStringList{"K2|6|10"};
        // "K" is only the start of every customer code, and exact matching finds none.
        QTest::newRow("part of a code") << "spxshz" << Boxes{{"Edit55", "K"}} << Picks{} << QStringList{"spbh"}
                                        << QStringList{};
        // Lower-case k2 still finds K2's lines, so the customer code match ignores case. The
        // region narrows to customers under 00000001.
        QTest::newRow("customer and region") << "spxsmx" << Boxes{{"Edit55", "k2"}} << Picks{{"Edit60", "00000001"}}
                                             << QStringList{"djbh", "spbh"}
                                             << QStringList{"X07|G1", "X03|G3", "X07|G3"};
    }

    void detailAndSummary()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(Picks, picks);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        // Detail and summary rows are all run over 2024.
        Pair p = Open(unit);
        Pick(*p.dialog, picks);
        Run2024(*p.dialog, boxes);
        QCOMPARE(m_session.messages->texts(), QStringList{});
        QCOMPARE(GridRows(p.window->DBGridEh1, fields), rows);
    }

    // The due dates count once ticked: shipments without a due date drop
    // out. The customer summary has no count footer, the others have one.
    void dueDatesAndFooters()
    {
        // Gives shipment X04 the only due date in the fixture's updated state.
        QVERIFY(Exec("update sp_xschb set fkqx='2024-03-15' where djbh='X04'"));
        Pair p = Open(QStringLiteral("spxsmx"));
        const int due = p.dialog->indexOf(QStringLiteral("DateTimePicker5"));
        // Both ends of the due-date range start unticked, so by default due dates do not filter.
        QVERIFY(!p.dialog->fromDate(due)->isChecked() && !p.dialog->toDate(due)->isChecked());
        p.dialog->fromDate(due)->setDate(QDate(2024, 3, 1));
        p.dialog->toDate(due)->setDate(QDate(2024, 3, 15));
        // Ticking just the upper end is enough. Every shipment without a due date drops out and
        // only X04's lines remain.
        p.dialog->toDate(due)->setChecked(true);
        Run2024(*p.dialog);
        QCOMPARE(GridRows(p.window->DBGridEh1, {"djbh", "spbh"}), (QStringList{"X04|G1", "X04|G2"}));
        // The count footer of the detail window is labelled in its first cell.
        QCOMPARE(p.window->DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));

        Pair s = Open(QStringLiteral("khxshz"));
        Run2024(*s.dialog);
        // The customer summary leaves that cell empty but still sums its columns.
        QCOMPARE(s.window->DBGridEh1->footerText(0, 0), QString());
        // The sums are 49+15+30=94 for the amounts and 6+6+3=15 for the quantities.
        QCOMPARE(Footer(s.window->DBGridEh1, "sumwqsje"), QStringLiteral("94"));
        QCOMPARE(Footer(s.window->DBGridEh1, "sumsl"), QStringLiteral("15"));
    }

    // A goods whose quantities sum to zero (a floating-point remainder
    // included) has an empty unit price; the report still lists it.
    void zeroQuantityGivesAnEmptyPrice()
    {
        // A new May shipment for K1 with three G4 lines of amount 1 each.
        QVERIFY(Exec("insert into sp_xschb (djbh, kdrq, wldwbh) values ('X20', '2024-05-05', 'K1')"));
        // In binary floating point 0.1+0.2-0.3 is not exactly 0 but a remainder near 5.5e-17. The
        // price must still come out empty rather than as an enormous quotient.
        for (double sl : {0.1, 0.2, -0.3})
            QVERIFY(Exec("insert into sp_xschjlb (djbh, spbh, sl, je) values ('X20', 'G4', ?, 1)", {sl}));
        Pair p = Open(QStringLiteral("spxshz"));
        Run2024(*p.dialog, {{"Edit50", "G4"}});
        QCOMPARE(m_session.messages->texts(), QStringList{});
        QCOMPARE(p.window->ADOQuery1->recordCount(), 1);
        // The price is a null value in the query, not a number.
        QVERIFY(p.window->ADOQuery1->valueAt(0, QStringLiteral("avgdj")).isNull());
        // The grid shows both the null price and the near-zero quantity as 0, and the amount as 3.
        QCOMPARE(GridRows(p.window->DBGridEh1, {"spbh", "sumsl", "avgdj", "sumwqsje"}),
                 QStringList{"G4|0|0|3"});
    }

    // ---------------------------------------------------------------- yearly charts

    void charts_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        // Monthly amounts: January is G1 20, G2 6 and G3 8, giving 34. February is 9+14=23.
        // December is 5+2=7.
        QTest::newRow("amount") << "nfxseb" << "销售额" << "sumwqsje" << 2024
                                << Months({{1, "34"}, {2, "23"}, {6, "30"}, {12, "7"}}) << "94";
        // Monthly profit: January is 16+6-4=18, February is 7+14=21, and December is G1's 5 minus
        // G3's 4, giving 1.
        QTest::newRow("profit") << "nfxslrb" << "销售利润" << "xsmlwqs" << 2024
                                << Months({{1, "18"}, {2, "21"}, {6, "30"}, {12, "1"}}) << "70";
        // Shipments dated in 2025 are kept apart from 2024's.
        QTest::newRow("next year") << "nfxseb" << "销售额" << "sumwqsje" << 2025 << Months({{1, "100"}}) << "100";
        // An empty year still totals 0.
        QTest::newRow("a year without shipments") << "nfxslrb" << "销售利润" << "xsmlwqs" << 2030 << Months({}) << "0";
    }

    // Twelve rows whatever the year holds; titles follow the chosen year.
    void charts()
    {
        QFETCH(QString, unit);
        QFETCH(QString, measure);
        QFETCH(QString, field);
        QFETCH(int, year);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        Pair p = Open(unit);
        // Units of this kind open a YearlyChartWindow, and the static_cast relies on that.
        auto *w = static_cast<YearlyChartWindow *>(p.window.get());
        // Even before a run, the grid has the month rows with no values.
        QCOMPARE(GridRows(w->DBGridEh1, {"yearmonth", field}), Months({}));
        // Before a run the titles carry only the measure, with no year.
        QCOMPARE(w->DBChart1->title(), measure + "图表");
        QCOMPARE(w->ReportTitle, measure + "表");
        QCOMPARE(w->DBGridEh1->column(1).title, measure);

        RunYear(*p.dialog, year);
        QCOMPARE(m_session.messages->texts(), QStringList{});
        QCOMPARE(GridRows(w->DBGridEh1, {"yearmonth", field}), rows);
        // Only months with shipments get a bar in the chart points.
        QCOMPARE(ChartPoints(w->DBChart1), BarsOfMonths(rows)); // no bar for a month without shipments
        // The count footer is always twelve, one per month.
        QCOMPARE(w->DBGridEh1->footerText(1, 0), QStringLiteral("12"));
        QCOMPARE(Footer(w->DBGridEh1, field), total);
        QCOMPARE(w->DBChart1->pointCount(), 12);
        QCOMPARE(w->DBChart1->seriesTitle(), measure);
        QCOMPARE(w->DBChart1->title(), QString::number(year) + "年" + measure + "图表");
        QCOMPARE(w->ReportTitle, QString::number(year) + "年" + measure + "表");
        QCOMPARE(w->MenuItem1->text(), "年份" + measure + "列表");
        QCOMPARE(w->MenuItem3->text(), "年份" + measure + "图表");
    }

    // The chart picture: ".bmp" appended, a bitmap of the chart's size.
    void chartPicture()
    {
        Pair p = Open(QStringLiteral("nfxslrb"));
        auto *w = static_cast<YearlyChartWindow *>(p.window.get());
        RunYear(*p.dialog, 2024);
        // The path is given without an extension. The window appends ".bmp" itself.
        const QString file = m_session.app->file(QStringLiteral("profit"));
        FileDlg::SaveRequest asked;
        // Records the request so the suggested file name can be checked, then accepts with the
        // prepared path and filter index 1.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            asked = r;
            return FileDlg::SaveResult{true, file, 1};
        });
        w->MenuItem3Click();
        QCOMPARE(m_session.messages->texts(), QStringList{QStringLiteral("图像导出成功!")});
        // The suggested name begins with the caption of the chart's menu item.
        QVERIFY(asked.fileName.startsWith(QStringLiteral("年份销售利润图表")));
        QImageReader reader(file + QStringLiteral(".bmp"));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        // The saved bitmap has the chart widget's size.
        QCOMPARE(reader.read().size(), w->DBChart1->size());
    }

    // ---------------------------------------------------------------- yearly tables

    void tables_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QStringList>("rows"); // key|allyear|01月|…|12月
        // allyear is the sum of the twelve months, for example G1's 2 in January plus 1 in
        // February gives 3.
        QTest::newRow("goods quantity") << "spnfxslb" << Boxes{} << Picks{}
                                        << QStringList{"G1|3|2|1|0|0|0|0|0|0|0|0|0|0", "G2|3|1|2|0|0|0|0|0|0|0|0|0|0",
                                                       "G3|6|4|0|0|0|0|0|0|0|0|0|0|2", "G9|3|0|0|0|0|0|3|0|0|0|0|0|0"};
        QTest::newRow("goods amount") << "spnfxseb" << Boxes{} << Picks{}
                                      << QStringList{"G1|34|20|9|0|0|0|0|0|0|0|0|0|5", "G2|20|6|14|0|0|0|0|0|0|0|0|0|0",
                                                     "G3|10|8|0|0|0|0|0|0|0|0|0|0|2", "G9|30|0|0|0|0|0|30|0|0|0|0|0|0"};
        // G3 loses 4 in both January and December, so its year comes to -8.
        QTest::newRow("goods profit") << "spnfxslrb" << Boxes{} << Picks{}
                                      << QStringList{"G1|28|16|7|0|0|0|0|0|0|0|0|0|5", "G2|20|6|14|0|0|0|0|0|0|0|0|0|0",
                                                     "G3|-8|-4|0|0|0|0|0|0|0|0|0|0|-4", "G9|30|0|0|0|0|0|30|0|0|0|0|0|0"};
        QTest::newRow("customer amount") << "khnfxseb" << Boxes{} << Picks{}
                                         << QStringList{"K1|49|26|23|0|0|0|0|0|0|0|0|0|0",
                                                        "K2|15|8|0|0|0|0|0|0|0|0|0|0|7",
                                                        "K3|30|0|0|0|0|0|30|0|0|0|0|0|0"};
        // K2 loses 4 in January on G3 and gains 1 in December from G1's 5 and G3's -4, so its year
        // comes to -3.
        QTest::newRow("customer profit") << "khnfxslrb" << Boxes{} << Picks{}
                                         << QStringList{"K1|43|22|21|0|0|0|0|0|0|0|0|0|0",
                                                        "K2|-3|-4|0|0|0|0|0|0|0|0|0|0|1",
                                                        "K3|30|0|0|0|0|0|30|0|0|0|0|0|0"};
        // A goods criterion narrows every customer's months to those goods,
        // a region every goods' months to those customers.
        QTest::newRow("customers of 螺母") << "khnfxseb" << Boxes{{"Edit51", "螺母"}} << Picks{}
                                           << QStringList{"K1|20|6|14|0|0|0|0|0|0|0|0|0|0"};
        // Only K2 is under 北京. G1 keeps December's 5 and G3 keeps January's 8 and December's 2.
        QTest::newRow("goods of 北京") << "spnfxseb" << Boxes{} << Picks{{"Edit60", "000000010001"}}
                                       << QStringList{"G1|5|0|0|0|0|0|0|0|0|0|0|0|5", "G3|10|8|0|0|0|0|0|0|0|0|0|0|2"};
        // 客户名称%: the name on the shipment in the goods tables, the
        // partner's current name in the customer tables.
        QTest::newRow("goods of the shipment's name") << "spnfxslb" << Boxes{{"Edit56", "甲方"}} << Picks{}
                                                      << QStringList{"G1|3|2|1|0|0|0|0|0|0|0|0|0|0",
                                                                     "G2|3|1|2|0|0|0|0|0|0|0|0|0|0"};
        // The customer tables match the partner's current name, 客户甲, so "甲方" finds nothing. In the
        // row above, the goods tables match it as a prefix of the shipment's name 甲方旧名.
        QTest::newRow("customer by its old name") << "khnfxslrb" << Boxes{{"Edit56", "甲方"}} << Picks{} << QStringList{};
        // In the yearly tables a bare warehouse name without delimiters raises no message and
        // selects B库's lines.
        QTest::newRow("warehouse") << "khnfxseb" << Boxes{{"ComboBox120", "B库"}} << Picks{}
                                   << QStringList{"K1|23|0|23|0|0|0|0|0|0|0|0|0|0", "K2|8|8|0|0|0|0|0|0|0|0|0|0|0"};
    }

    void tables()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(Picks, picks);
        QFETCH(QStringList, rows);
        Pair p = Open(unit);
        // These windows also open with an empty query.
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0);
        Pick(*p.dialog, picks);
        RunYear(*p.dialog, 2024, boxes);
        QCOMPARE(m_session.messages->texts(), QStringList{});
        // The key column follows the unit's prefix: spbh for goods tables, wldwbh for customer
        // tables.
        const QString key = unit.startsWith(QLatin1String("sp")) ? QStringLiteral("spbh") : QStringLiteral("wldwbh");
        QCOMPARE(GridRows(p.window->DBGridEh1, QStringList{key} + MonthFields()), rows);
    }

    // Two-level titles under the measure; the quantity table sums with
    // "总计" through the quantity mask, the others with "总额".
    void tableTitles_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("total"); // allyear's sum for 2024
        QTest::newRow("goods quantity") << "spnfxslb" << "销售量" << "总计" << "15";
        QTest::newRow("goods profit") << "spnfxslrb" << "销售利润" << "总额" << "70";
        QTest::newRow("customer amount") << "khnfxseb" << "销售额" << "总额" << "94";
    }

    void tableTitles()
    {
        QFETCH(QString, unit);
        QFETCH(QString, measure);
        QFETCH(QString, footer);
        QFETCH(QString, total);
        // Sets the quantity display mask before opening, so only the quantity table's total shows
        // three decimals.
        DisplaySettings.QuantityFormat = QStringLiteral("0.000");
        Pair p = Open(unit);
        RunYear(*p.dialog, 2024);
        const DBGridEh *g = p.window->DBGridEh1;
        // Each month title is "measure|month", so the grid has two title levels.
        QCOMPARE(g->titleLevels(), 2);
        QCOMPARE(g->column(g->columnIndex("allyear")).title, measure + "|全年");
        QCOMPARE(g->column(g->columnIndex("month12")).title, measure + "|12月");
        // The key and allyear columns stay in place when the grid scrolls.
        QCOMPARE(g->frozenCols(), 2);
        QCOMPARE(g->footerText(0, g->columnIndex("month01")), footer);
        // Only the quantity table is footed "总计". Its 15 shows as 15.000 through the mask, while
        // the amount tables show their totals unformatted.
        const QString shown = footer == QStringLiteral("总计") ? total + ".000" : total;
        QCOMPARE(Footer(g, "allyear"), shown);
    }

    // ---------------------------------------------------------------- all windows

    // Names, captions, rights keys and the shipped template of every window;
    // the template's rows print fields of the window's query.
    void windows()
    {
        // Captions for all 26 units that Units() is expected to return, including the performance
        // windows that no other test opens.
        const QHash<QString, QString> captions{
            {"spxslphb", "商品销售量排行榜"}, {"spxsephb", "商品销售额排行榜"}, {"spxslrphb", "商品销售利润排行榜"},
            {"khxsephb", "客户销售额排行榜"}, {"khxslrphb", "客户销售利润排行榜"}, {"spxsmx", "商品销售明细表"},
            {"spxshz", "商品销售汇总表"},     {"khxsmx", "客户销售明细表"},         {"khxshz", "客户销售汇总表"},
            {"nfxseb", "年份销售额表"},       {"nfxslrb", "年份销售利润表"},         {"spnfxslb", "商品年份销售量表"},
            {"spnfxseb", "商品年份销售额表"}, {"spnfxslrb", "商品年份销售利润表"},   {"khnfxseb", "客户年份销售额表"},
            {"khnfxslrb", "客户年份销售利润表"}, {"bmyjmx", "部门业绩明细表"},       {"zryjmx", "主任业绩明细表"},
            {"kfyyjmx", "开发员业绩明细表"},  {"gdyyjmx", "跟单员业绩明细表"},       {"ywyyjmx", "业务员业绩明细表"},
            {"bmyjhz", "部门业绩汇总表"},     {"zryjhz", "主任业绩汇总表"},         {"kfyyjhz", "开发员业绩汇总表"},
            {"gdyyjhz", "跟单员业绩汇总表"},  {"ywyyjhz", "业务员业绩汇总表"}};
        // Collected into a set, so the final count of 26 also shows that no two windows share a
        // menu code.
        QSet<QString> menuCodes;
        for (const QString &unit : Units()) {
            Pair p = Open(unit);
            QVERIFY2(p.window, qPrintable(unit));
            const ReportDefinition &definition = p.window->definition();
            // Names follow the unit code. For spxsmx they are sp_spxsmx_frm, class Tsp_spxsmx_frm,
            // and dialog sp_spxsmxfind_frm.
            QCOMPARE(p.window->objectName(), "sp_" + unit + "_frm");
            QCOMPARE(QString::fromLatin1(p.window->metaObject()->className()), "Tsp_" + unit + "_frm");
            QCOMPARE(p.dialog->objectName(), "sp_" + unit + "find_frm");
            QCOMPARE(p.dialog->windowTitle(), QStringLiteral("查询"));
            QCOMPARE(p.window->windowTitle(), captions.value(unit));
            QCOMPARE(p.window->N1->text(), captions.value(unit) + "打印");
            QCOMPARE(p.window->N3->text(), captions.value(unit) + "设计");
            menuCodes << definition.menuCode;
            for (int k = 1; k <= 4; ++k) {
                // The trailing "z" is dropped from the menu code and "k<k>z" is appended. For
                // example, 05a5f1z gives 05a5f1k1z through 05a5f1k4z.
                const QString key = definition.menuCode.chopped(1) + QStringLiteral("k%1z").arg(k);
                QCOMPARE(definition.rightCode(k), key);
                // Each of the four rights keys is present exactly once in the rights table.
                QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {key}).toInt(), 1);
            }
            TfrTemplate t;
            QString error;
            // The template path is resolved under the source tree's resources folder. A load error
            // is added to the failure message.
            QVERIFY2(t.load(SourcePath("resources/" + definition.templatePath()), &error), qPrintable(unit + error));
            // Every template must contain both Memo100 and Memo18.
            QVERIFY(t.object("Memo100") && t.object("Memo18"));
            for (const TfrObject &o : std::as_const(t.objects)) {
                if (o.band != TfrBandType::MasterData)
                    continue;
                // Strips the enclosing brackets, so "[spbh]" becomes spbh. That field must exist
                // in the window's query.
                const QString field = o.text.mid(1, o.text.size() - 2);
                QVERIFY2(o.text.startsWith('[') && p.window->ADOQuery1->hasField(field), qPrintable(unit + o.text));
            }
        }
        // A window for each of the 26 menu codes 05a5f1z … 05a8g1z.
        QCOMPARE(menuCodes.size(), 26);
        // Each menu code is also present exactly once in the rights table.
        for (const QString &code : std::as_const(menuCodes))
            QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {code}).toInt(), 1);
    }
};

// QTEST_MAIN supplies main with an application object, which the dialogs and modal pickers need.
QTEST_MAIN(TestSalesAnalyses)
#include "tst_salesanalyses.moc"
