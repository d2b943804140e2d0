// The receivable and payable lists, the shipment-receipt and receipt-payment
// analyses and the yearly receipt and payment tables and charts over a
// fixture (MoneyFixtures.h), driven through their windows and criteria
// dialogs; and the names, rights and templates of all eight windows.
#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include "MoneyFixtures.h"
#include "common/sp_public_unit.h"
#include "platform/chart/DBChart.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/report/ReportTemplate.h"

using namespace moneyfx;

namespace {

// The date boxes' ticks as four characters, "+" ticked and "-" not:
// document date from and to, due date from and to. Empty: as the dialog opens.
void SetTicks(CriteriaDialog &d, const QString &ticks)
{
    // An empty string leaves all four boxes as the dialog ticked them on showing, which is what
    // the "as opened" rows rely on; otherwise the string must hold four characters, since each of
    // the four positions below is read.
    if (ticks.isEmpty())
        return;
    // Each date criterion is a pair of boxes reached through one index: dialogDefaults checks that
    // DateTimePicker6 resolves to the same index as DateTimePicker5, so fromDate and toDate of
    // that index are the two ends of one range.
    const int doc = d.indexOf(QStringLiteral("DateTimePicker1"));
    const int due = d.indexOf(QStringLiteral("DateTimePicker5"));
    // Each end is ticked on its own. For example, "---+" leaves the document dates open and bounds
    // the due date only from above, so the list takes everything due up to this month's end.
    d.fromDate(doc)->setChecked(ticks.at(0) == QLatin1Char('+'));
    d.toDate(doc)->setChecked(ticks.at(1) == QLatin1Char('+'));
    d.fromDate(due)->setChecked(ticks.at(2) == QLatin1Char('+'));
    d.toDate(due)->setChecked(ticks.at(3) == QLatin1Char('+'));
}

// Collects the text of every label in the dialog. dialogDefaults only tests that certain texts are
// present, so the order of the result does not matter.
QStringList Labels(const QDialog &d)
{
    QStringList out;
    for (const QLabel *l : d.findChildren<QLabel *>())
        out << l->text();
    return out;
}

// The order matters to callers: dialogDefaults compares the button texts in sequence, and
// enterOnTheStatusRuns takes the last button as the open-amount status.
QList<QRadioButton *> Radios(const CriteriaDialog &d)
{
    return d.findChildren<QRadioButton *>();
}

} // namespace

// Each test function, and each data row of a data-driven one, runs against a fresh program folder
// and database, because QtTest calls init and cleanup around every row.
class TestMoneyAnalyses : public QObject {
    Q_OBJECT

    moneyfx::Session m_session;

private Q_SLOTS:
    // Starting the session writes the money fixture into the new database, so rows cannot see each
    // other's changes.
    void init() { m_session.start(); }
    void cleanup()
    {
        // chartPicture installs a responder that captures its own local variables by reference. It
        // is cleared here before the session ends so the next test never calls into a finished
        // test's stack.
        FileDlg::SetSaveResponder(nullptr);
        m_session.end();
    }

    // ---------------------------------------------------------------- open amounts

    void openAmounts_data()
    {
        // One row per case: the unit to open, the date ticks, text boxes to fill, the status item,
        // the expected grid rows and the single expected message (empty for none).
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QString>("status");
        // Each expected row joins partner code, document number, total, amount settled and open
        // amount with "|". The open amount is the total minus the settled amount, as in 100|30|70.
        QTest::addColumn<QStringList>("rows"); // wldwbh|djbh|ze|yje|wje
        QTest::addColumn<QString>("message");
        // Empty, so SetTicks leaves the dialog's own ticking.
        const QString asOpened;
        // Unticks all four ends: no date bound at all.
        const QString noDates = QStringLiteral("----");
        // Due this month, by partner, due date and number; void C5 never.
        QTest::newRow("receivables by default") << "ysklb" << asOpened << Boxes{} << QString()
                                                << QStringList{"K1|C1|100|30|70", "K1|C2|50|50|0"} << QString();
        // No due range: every due date, but a document must have one (C3 has none).
        QTest::newRow("receivables of any due date")
            << "ysklb" << noDates << Boxes{} << QString()
            << QStringList{"K1|C1|100|30|70", "K1|C2|50|50|0", "K2|C6|0|0|0", "K2|C4|20|25|-5"} << QString();
        // One end ticked: that end only, and no not-null rule is needed.
        QTest::newRow("receivables due by this month's end")
            << "ysklb" << "---+" << Boxes{} << QString() << QStringList{"K1|C1|100|30|70", "K1|C2|50|50|0", "K2|C6|0|0|0"}
            << QString();
        // The status is chosen by the item's text on RadioGroup1: only documents with a positive
        // open amount remain, here C1 with 70 of 100 still open.
        QTest::newRow("still to collect") << "ysklb" << noDates << Boxes{} << "未收款" << QStringList{"K1|C1|100|30|70"}
                                          << QString();
        // Fully settled: overpaid and zero totals included.
        QTest::newRow("collected") << "ysklb" << noDates << Boxes{} << "已收款"
                                   << QStringList{"K1|C2|50|50|0", "K2|C6|0|0|0", "K2|C4|20|25|-5"} << QString();
        // Boxes pairs a control name with the text typed into it; Edit55 takes the customer code.
        QTest::newRow("one customer") << "ysklb" << noDates << Boxes{{"Edit55", "K2"}} << QString()
                                      << QStringList{"K2|C6|0|0|0", "K2|C4|20|25|-5"} << QString();
        QTest::newRow("approved") << "ysklb" << noDates << Boxes{{"ComboBox51", "Y"}} << QString()
                                  << QStringList{"K1|C1|100|30|70"} << QString();
        QTest::newRow("customer's document number") << "ysklb" << noDates << Boxes{{"Edit77", "C2"}} << QString()
                                                    << QStringList{"K1|C2|50|50|0"} << QString();
        QTest::newRow("warehouse") << "ysklb" << noDates << Boxes{{"ComboBox120", "B库"}} << QString()
                                   << QStringList{"K2|C6|0|0|0", "K2|C4|20|25|-5"} << QString();
        // A slash at the start makes the warehouse list malformed. The run stops with the message
        // and no rows, so the count footer reads "0".
        QTest::newRow("malformed warehouse list") << "ysklb" << noDates << Boxes{{"ComboBox120", "/A库"}} << QString()
                                                  << QStringList{} << "出库仓库不规范!";
        // The payable list is the supplier side of the same window shape; its messages name the 入库
        // warehouse instead of 出库.
        QTest::newRow("payables by default") << "yfklb" << asOpened << Boxes{} << QString()
                                             << QStringList{"S1|P1|60|10|50"} << QString();
        QTest::newRow("payables of any due date") << "yfklb" << noDates << Boxes{} << QString()
                                                  << QStringList{"S1|P1|60|10|50"} << QString();
        QTest::newRow("malformed payable warehouse list") << "yfklb" << noDates << Boxes{{"ComboBox120", "A库/"}}
                                                          << QString() << QStringList{} << "入库仓库不规范!";
        // The analyses: this month's documents, with or without a due date,
        // by partner and number.
        QTest::newRow("shipments of this month") << "chskfxb" << asOpened << Boxes{} << QString()
                                                 << QStringList{"K1|C2|50|50|0", "K2|C3|80|0|80", "K2|C4|20|25|-5"}
                                                 << QString();
        // "--++" bounds the due date by this month on the analysis, which is how the receivable
        // list opens. The analysis then returns the same C1 and C2 as "receivables by default".
        QTest::newRow("shipments due this month") << "chskfxb" << "--++" << Boxes{} << QString()
                                                  << QStringList{"K1|C1|100|30|70", "K1|C2|50|50|0"} << QString();
        // Without dates the analysis lists C3, which has no due date; the list rows above never
        // show it, because a list requires a due date.
        QTest::newRow("every shipment") << "chskfxb" << noDates << Boxes{} << QString()
                                        << QStringList{"K1|C1|100|30|70", "K1|C2|50|50|0", "K2|C3|80|0|80",
                                                       "K2|C4|20|25|-5", "K2|C6|0|0|0"}
                                        << QString();
        QTest::newRow("open shipments") << "chskfxb" << noDates << Boxes{} << "未收款"
                                        << QStringList{"K1|C1|100|30|70", "K2|C3|80|0|80"} << QString();
        // The receipt analysis opens on this month's document dates, giving P1 and P2 for S1.
        QTest::newRow("receipts of this month") << "jhfkfxb" << asOpened << Boxes{} << QString()
                                                << QStringList{"S1|P1|60|10|50", "S1|P2|40|40|0"} << QString();
        // 已付款 keeps only fully paid receipts: P2 with 40 of 40 paid.
        QTest::newRow("paid receipts") << "jhfkfxb" << asOpened << Boxes{} << "已付款" << QStringList{"S1|P2|40|40|0"}
                                       << QString();
    }

    // Opens the window, applies the row's ticks, boxes and status, runs the dialog, then checks
    // the messages, the rows in order and the row count in the first footer.
    void openAmounts()
    {
        QFETCH(QString, unit);
        QFETCH(QString, ticks);
        QFETCH(Boxes, boxes);
        QFETCH(QString, status);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        Pair p = Open(unit);
        // Opening alone runs no query; rows appear only after the dialog is run.
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0); // opens without rows
        SetTicks(*p.dialog, ticks);
        SetBoxes(*p.dialog, boxes);
        // With no status given, the dialog's default item 所有 stays chosen.
        if (!status.isEmpty())
            p.dialog->setText(p.dialog->indexOf(QStringLiteral("RadioGroup1")), status);
        // The dialog's run button builds the query from the current criteria and loads the
        // window's grid.
        p.dialog->SpeedButton1Click();
        // The messages must match exactly: none on success, or just the one validation message.
        QCOMPARE(m_session.messages->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(GridRows(p.window->DBGridEh1, {"wldwbh", "djbh", "ze", "yje", "wje"}), rows);
        QCOMPARE(p.window->DBGridEh1->footerText(1, 0), QString::number(rows.size()));
    }

    // The footers sum the listed documents; a second query replaces the
    // rows of the first.
    void footersAndRequery()
    {
        // With all dates unticked, the receivable list holds C1, C2, C6 and C4.
        Pair p = Open(QStringLiteral("ysklb"));
        SetTicks(*p.dialog, QStringLiteral("----"));
        p.dialog->SpeedButton1Click();
        const DBGridEh *g = p.window->DBGridEh1;
        // The footers add up those four rows: totals 100+50+0+20=170, settled 30+50+0+25=105, open
        // 70+0+0-5=65. An overpaid document lowers the open sum.
        QCOMPARE(Footer(g, "ze") + "|" + Footer(g, "yje") + "|" + Footer(g, "wje"), QStringLiteral("170|105|65"));
        // The second run keeps the unticked dates and only adds the customer K1.
        p.dialog->setText(p.dialog->indexOf(QStringLiteral("Edit55")), QStringLiteral("K1"));
        p.dialog->SpeedButton1Click();
        // The rows are replaced, not appended: only K1's two documents remain.
        QCOMPARE(GridRows(g, {"djbh"}), (QStringList{"C1", "C2"}));
        // The footer is recomputed from the new rows: 70+0=70.
        QCOMPARE(Footer(g, "wje"), QStringLiteral("70"));
    }

    // The dialog opens on this month: the lists with the due dates ticked
    // and the document dates not, the analyses the other way round; the
    // status on 所有. The labels follow the side.
    void dialogDefaults_data()
    {
        // documentDates says whether the document-date pair opens ticked; the due-date pair opens
        // the opposite way.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("documentDates");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("items");
        const QStringList customer{"客户编号", "客户名称%", "出库仓库", "客户单号%", "出货日期", "收款期限", "收款状态"};
        const QStringList supplier{"供应商编号", "供应商名称%", "入库仓库", "供应商单号%", "进货日期", "付款期限",
                                   "付款状态"};
        // The lists open with the due dates ticked, so documentDates is false.
        QTest::newRow("receivables") << "ysklb" << false << customer << QStringList{"所有", "已收款", "未收款"};
        QTest::newRow("payables") << "yfklb" << false << supplier << QStringList{"所有", "已付款", "未付款"};
        QTest::newRow("shipment analysis") << "chskfxb" << true << customer << QStringList{"所有", "已收款", "未收款"};
        QTest::newRow("receipt analysis") << "jhfkfxb" << true << supplier << QStringList{"所有", "已付款", "未付款"};
    }

    void dialogDefaults()
    {
        QFETCH(QString, unit);
        QFETCH(bool, documentDates);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, items);
        Pair p = Open(unit);
        CriteriaDialog &d = *p.dialog;
        const int doc = d.indexOf(QStringLiteral("DateTimePicker1"));
        const int due = d.indexOf(QStringLiteral("DateTimePicker5"));
        // DateTimePicker6 must give the same index as DateTimePicker5, so both names belong to the
        // one due-date pair.
        QVERIFY(doc >= 0 && due >= 0 && d.indexOf(QStringLiteral("DateTimePicker6")) == due);
        for (int i : {doc, due}) {
            // Both pairs are preset to the current month whether they are ticked or not, so
            // ticking later bounds by this month.
            QCOMPARE(d.fromDate(i)->date(), FirstOfMonth());
            QCOMPARE(d.toDate(i)->date(), LastOfMonth());
        }
        QCOMPARE(d.fromDate(doc)->isChecked(), documentDates);
        QCOMPARE(d.toDate(doc)->isChecked(), documentDates);
        QCOMPARE(d.fromDate(due)->isChecked(), !documentDates);
        QCOMPARE(d.toDate(due)->isChecked(), !documentDates);
        // Labels are checked only for presence; the customer and supplier sides differ in every
        // partner, warehouse, date and status label.
        const QStringList shown = Labels(d);
        for (const QString &label : labels)
            QVERIFY2(shown.contains(label), qPrintable(label));
        QStringList radioTexts;
        for (const QRadioButton *r : Radios(d))
            radioTexts << r->text();
        QCOMPARE(radioTexts, items);
        // The group's text is the text of its checked item.
        QCOMPARE(d.text(d.indexOf(QStringLiteral("RadioGroup1"))), QStringLiteral("所有"));

        // Changed criteria are forgotten: the next showing starts afresh.
        Radios(d).last()->setChecked(true);
        // Changes both the status (the line above picks the last item) and a tick, so that the
        // reset can be seen on showing again.
        d.fromDate(doc)->setChecked(!documentDates);
        // Hiding and showing again brings back the opening defaults rather than the changed
        // criteria.
        d.hide();
        d.show();
        QCOMPARE(d.text(d.indexOf(QStringLiteral("RadioGroup1"))), QStringLiteral("所有"));
        QCOMPARE(d.fromDate(doc)->isChecked(), documentDates);
    }

    // Enter on a status item runs the query with that item.
    void enterOnTheStatusRuns()
    {
        // The analysis opens on this month's document dates.
        Pair p = Open(QStringLiteral("chskfxb"));
        // The last status item is 未收款.
        QRadioButton *open = Radios(*p.dialog).last();
        open->setChecked(true);
        // Return on the button runs the query with no separate click.
        QTest::keyClick(open, Qt::Key_Return);
        // Of this month's shipments C2, C3 and C4, only C3 still has an open amount (80), so it is
        // the one row.
        QCOMPARE(GridRows(p.window->DBGridEh1, {"djbh"}), QStringList{"C3"});
    }

    // The query exposes the header's fields and the open amount; only the
    // shipments carry the sales staff. The analyses show the due date
    // behind the document date.
    void columns()
    {
        // Three windows stay open together, to compare the receivable list with its analysis and
        // with the payable list.
        Pair r = Open(QStringLiteral("ysklb"));
        Pair a = Open(QStringLiteral("chskfxb"));
        Pair y = Open(QStringLiteral("yfklb"));
        // Reads the field names of the first n grid columns in display order.
        auto fields = [](const Pair &p, int n) {
            QStringList out;
            for (int i = 0; i < n; ++i)
                out << p.window->DBGridEh1->column(i).fieldName;
            return out;
        };
        // The list puts the due date third, beside the partner; the analysis moves it behind the
        // document date.
        QCOMPARE(fields(r, 9), (QStringList{"wldwbh", "wldwmc", "fkqx", "djbh", "ckmc", "kdrq", "ze", "yje", "wje"}));
        QCOMPARE(fields(a, 9), (QStringList{"wldwbh", "wldwmc", "djbh", "ckmc", "kdrq", "fkqx", "ze", "yje", "wje"}));
        QCOMPARE(r.window->DBGridEh1->column(7).title, QStringLiteral("已收金额"));
        QCOMPARE(y.window->DBGridEh1->column(7).title, QStringLiteral("已付金额"));
        // The total column is 80 wide on the receivable list and 70 on the payable list.
        QCOMPARE(r.window->DBGridEh1->column(6).width, 80);
        QCOMPARE(y.window->DBGridEh1->column(6).width, 70);
        // The partner code and name stay fixed while the grid scrolls.
        QCOMPARE(r.window->DBGridEh1->frozenCols(), 2);
        const QStringList staff{"zrbh", "zrxm", "kfybh", "kfyxm", "gdybh", "gdyxm", "ywybh", "ywyxm", "bmbh", "bmmc"};
        // These are the fields the payable query exposes, not the grid columns.
        QStringList exposed = y.window->ADOQuery1->fieldNames();
        // The payable query exposes 33 fields; the receivable one exposes those plus the ten staff
        // and department fields, 43 in all.
        QCOMPARE(exposed.size(), 33);
        // lxr_bh is exposed while sfone and ckbh are not, so the field list is chosen and not a
        // full copy of the header.
        QVERIFY(exposed.contains("wje") && exposed.contains("lxr_bh") && !exposed.contains("sfone")
                && !exposed.contains("ckbh"));
        exposed = r.window->ADOQuery1->fieldNames();
        QCOMPARE(exposed.size(), 33 + staff.size());
        for (const QString &f : staff)
            QVERIFY2(exposed.contains(f), qPrintable(f));
    }

    // ---------------------------------------------------------------- yearly charts

    void charts_data()
    {
        // Each row gives the unit, the measure word used in the titles, the year to run, the
        // expected twelve month rows and the footer total.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        // The last second of January counts in January, midnight of the 1st
        // of February in February; the leap day in February; 23:00 on 31
        // December in December; void receipts never, unapproved ones do.
        QTest::newRow("receipts") << "nfskeb" << "收款额" << 2024
                                  << Months({{1, "120"}, {2, "12"}, {3, "3.5"}, {12, "40"}}) << "175.5";
        // 2023 holds only December's 10, the receipt that falls just before 2024.
        QTest::newRow("receipts of the year before") << "nfskeb" << "收款额" << 2023 << Months({{12, "10"}}) << "10";
        QTest::newRow("payments") << "nffkeb" << "付款额" << 2024 << Months({{6, "30"}, {7, "12"}}) << "42";
        // A year without documents still yields twelve rows and a total of "0".
        QTest::newRow("a year without payments") << "nffkeb" << "付款额" << 2030 << Months({}) << "0";
    }

    // Twelve month rows in month order whatever the year holds; the total
    // is the sum of the months; titles follow the chosen year.
    void charts()
    {
        QFETCH(QString, unit);
        QFETCH(QString, measure);
        QFETCH(int, year);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        Pair p = Open(unit);
        // The cast assumes that both chart units open a YearlyChartWindow.
        auto *w = static_cast<YearlyChartWindow *>(p.window.get());
        // Before any run, the grid already holds the twelve rows of an empty year, the same rows
        // the 2030 case expects.
        QCOMPARE(GridRows(w->DBGridEh1, {"yearmonth", "sumwqsje"}), Months({}));
        QCOMPARE(w->DBChart1->title(), measure + "图表");
        QCOMPARE(w->ReportTitle, measure + "表");
        QCOMPARE(w->GroupBox1->width(), 160);
        // The chart window has no SpeedButton4; the pointer is null.
        QVERIFY(!w->SpeedButton4);

        // Running the year fills the grid and chart and changes the titles below.
        RunYear(*p.dialog, year);
        QCOMPARE(m_session.messages->texts(), QStringList{});
        QCOMPARE(GridRows(w->DBGridEh1, {"yearmonth", "sumwqsje"}), rows);
        QCOMPARE(ChartPoints(w->DBChart1), BarsOfMonths(rows)); // no bar for a month without documents
        // The count footer is always 12, because every month has a row.
        QCOMPARE(w->DBGridEh1->footerText(1, 0), QStringLiteral("12"));
        QCOMPARE(Footer(w->DBGridEh1, "sumwqsje"), total);
        // The chart always holds twelve points, even though a month without documents draws no
        // bar.
        QCOMPARE(w->DBChart1->pointCount(), 12);
        QCOMPARE(w->DBChart1->seriesTitle(), measure);
        // After a run the chart and report titles gain the year in front, for example
        // "2024年收款额图表".
        QCOMPARE(w->DBChart1->title(), QString::number(year) + "年" + measure + "图表");
        QCOMPARE(w->ReportTitle, QString::number(year) + "年" + measure + "表");
        QCOMPARE(w->MenuItem1->text(), "年份" + measure + "列表");
        QCOMPARE(w->MenuItem3->text(), "年份" + measure + "图表");
    }

    // The chart saved as a picture: ".bmp" appended to the name chosen, a
    // bitmap of the chart's size; an existing picture is replaced only
    // after the question.
    void chartPicture()
    {
        // The picture is taken of a chart that has data for 2024.
        Pair p = Open(QStringLiteral("nfskeb"));
        auto *w = static_cast<YearlyChartWindow *>(p.window.get());
        RunYear(*p.dialog, 2024);
        const QString file = m_session.app->file(QStringLiteral("图"));
        FileDlg::SaveRequest asked;
        // The responder stands in for the save dialog: it records the request and accepts it with
        // a name that has no extension.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            asked = r;
            return FileDlg::SaveResult{true, file, 1};
        });
        w->MenuItem3Click();
        // Success is reported with one message, and no overwrite question, because the file does
        // not exist yet.
        QCOMPARE(m_session.messages->texts(), QStringList{QStringLiteral("图像导出成功!")});
        QCOMPARE(asked.title, QStringLiteral("导出"));
        // The offered name is the menu caption followed by today's date as yyyyMMdd.
        QCOMPARE(asked.fileName, "年份收款额图表" + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        QImageReader reader(file + QStringLiteral(".bmp"));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        // The bitmap has the chart's own size.
        QCOMPARE(reader.read().size(), w->DBChart1->size());

        m_session.messages->clear();
        // The next question is answered with no.
        m_session.messages->answerNext(false);
        // Shrinking the file to one byte makes any rewrite visible.
        QFile::resize(file + QStringLiteral(".bmp"), 1);
        w->MenuItem3Click();
        QCOMPARE(m_session.messages->texts(), QStringList{QStringLiteral("这个图像已经存在,要覆盖吗?")});
        // Declining leaves the old file untouched at one byte.
        QCOMPARE(QFileInfo(file + QStringLiteral(".bmp")).size(), 1);
    }

    // ---------------------------------------------------------------- yearly tables

    void tables_data()
    {
        // picks maps a tree box to a picked node code; an empty code stands for the root.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<int>("year");
        // MonthFields() adds the full-year column and then one column per month, January to
        // December.
        QTest::addColumn<QStringList>("rows"); // wldwbh|wldwmc|dqmc|hymc|allyear|01月|…|12月
        // K3 has no partner row: listed with empty names while nothing is
        // filtered. K4's receipt is of 2023 only.
        QTest::newRow("receipts per partner")
            << "wldwnfskeb" << Picks{} << 2024
            << QStringList{"K1|客户甲|华北|五金|145|100|5|0|0|0|0|0|0|0|0|0|40",
                           "K2|客户乙|北京|机电|23.5|20|0|3.5|0|0|0|0|0|0|0|0|0", "K3||||7|0|7|0|0|0|0|0|0|0|0|0|0"};
        // A region takes every region below it.
        QTest::newRow("region and below") << "wldwnfskeb" << Picks{{"Edit60", "00000001"}} << 2024
                                          << QStringList{"K1|客户甲|华北|五金|145|100|5|0|0|0|0|0|0|0|0|0|40",
                                                         "K2|客户乙|北京|机电|23.5|20|0|3.5|0|0|0|0|0|0|0|0|0"};
        // Only the sub-region picked: K2 in 北京 stays and K1 in 华北 drops out.
        QTest::newRow("sub-region") << "wldwnfskeb" << Picks{{"Edit60", "000000010001"}} << 2024
                                    << QStringList{"K2|客户乙|北京|机电|23.5|20|0|3.5|0|0|0|0|0|0|0|0|0"};
        // The industry filter 00000001 keeps only K1, whose industry is 五金.
        QTest::newRow("industry") << "wldwnfskeb" << Picks{{"Edit61", "00000001"}} << 2024
                                  << QStringList{"K1|客户甲|华北|五金|145|100|5|0|0|0|0|0|0|0|0|0|40"};
        // Both filters must hold: K2 lies under 华北 and is in 机电, while K1's industry is 五金.
        QTest::newRow("region and industry") << "wldwnfskeb" << Picks{{"Edit60", "00000001"}, {"Edit61", "00000002"}}
                                             << 2024 << QStringList{"K2|客户乙|北京|机电|23.5|20|0|3.5|0|0|0|0|0|0|0|0|0"};
        // A region with no receipts in the chosen year gives no rows and no message.
        QTest::newRow("a region without receipts that year") << "wldwnfskeb" << Picks{{"Edit60", "00000002"}} << 2024
                                                             << QStringList{};
        // The same region in 2023 gives K4 with 10 in December.
        QTest::newRow("the other year") << "wldwnfskeb" << Picks{{"Edit60", "00000002"}} << 2023
                                        << QStringList{"K4|客户丁|华南|五金|10|0|0|0|0|0|0|0|0|0|0|0|10"};
        QTest::newRow("payments per partner") << "wldwnffkeb" << Picks{} << 2024
                                              << QStringList{"S1|供应商甲|华南|机电|42|0|0|0|0|0|30|12|0|0|0|0|0"};
        // Choosing the root empties the box: no filter.
        QTest::newRow("root of the regions") << "wldwnffkeb" << Picks{{"Edit60", ""}} << 2024
                                             << QStringList{"S1|供应商甲|华南|机电|42|0|0|0|0|0|30|12|0|0|0|0|0"};
    }

    // Each row's year equals the sum of its months, and so do the footers.
    void tables()
    {
        // Applies the picks, runs the year, checks the rows, then checks that each year total
        // equals the sum of its months, per row and in the footers.
        QFETCH(QString, unit);
        QFETCH(Picks, picks);
        QFETCH(int, year);
        QFETCH(QStringList, rows);
        Pair p = Open(unit);
        QCOMPARE(p.window->ADOQuery1->recordCount(), 0);
        for (auto it = picks.cbegin(); it != picks.cend(); ++it) {
            const int i = p.dialog->indexOf(it.key());
            // Every picked control must exist in the dialog.
            QVERIFY(i >= 0);
            // The root hands back an empty code and name.
            p.dialog->setPickedNode(i, it.value(), it.value().isEmpty() ? QString() : "节点" + it.value());
        }
        RunYear(*p.dialog, year);
        QCOMPARE(m_session.messages->texts(), QStringList{});
        const DBGridEh *g = p.window->DBGridEh1;
        // For example, K1's year total of 145 is 100 in January, 5 in February and 40 in December.
        QCOMPARE(GridRows(g, QStringList{"wldwbh", "wldwmc", "dqmc", "hymc"} + MonthFields()), rows);

        const DataSet *ds = p.window->ADOQuery1;
        // The twelve month footers are added and compared with the year footer; for the first row
        // set, 145+23.5+7 spread over the months.
        double footerMonths = 0;
        for (int m = 1; m <= 12; ++m)
            footerMonths += Footer(g, QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0'))).toDouble();
        QCOMPARE(Footer(g, "allyear").toDouble(), footerMonths);
        // The same rule holds for each dataset row, for example K2: 20+3.5=23.5.
        for (int r = 0; r < ds->recordCount(); ++r) {
            double months = 0;
            for (int m = 1; m <= 12; ++m)
                months += ds->valueAt(r, QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0'))).toDouble();
            QCOMPARE(ds->valueAt(r, QStringLiteral("allyear")).toDouble(), months);
        }
    }

    void tableTitles()
    {
        // The table titles are checked before any run.
        Pair p = Open(QStringLiteral("wldwnffkeb"));
        const DBGridEh *g = p.window->DBGridEh1;
        // The two title levels come from titles split at "|": "付款额" over "全年" and over each month.
        QCOMPARE(g->titleLevels(), 2);
        QCOMPARE(g->column(0).title, QStringLiteral("往来单位编号"));
        QCOMPARE(g->column(g->columnIndex("allyear")).title, QStringLiteral("付款额|全年"));
        QCOMPARE(g->column(g->columnIndex("month12")).title, QStringLiteral("付款额|12月"));
        QCOMPARE(g->frozenCols(), 2);
        // The column chooser dialog of this window is 180 wide.
        QCOMPARE(p.window->definition().columnDialogWidth, 180);
    }

    // ---------------------------------------------------------------- all windows

    // Names, captions, rights keys and the shipped template of every window;
    // the template's rows print fields of the window's query.
    void windows()
    {
        // Expected window captions per unit; the print and design menu items carry the caption
        // followed by 打印 or 设计.
        const QHash<QString, QString> captions{
            {"ysklb", "应收款列表"},           {"yfklb", "应付款列表"},
            {"chskfxb", "出货收款分析表"},     {"jhfkfxb", "进货付款分析表"},
            {"nfskeb", "年份收款额表"},        {"nffkeb", "年份付款额表"},
            {"wldwnfskeb", "往来单位年份收款额表"}, {"wldwnffkeb", "往来单位年份付款额表"}};
        // The menu code of each unit, which is also its rights key in sp_xtqxb.
        const QHash<QString, QString> menuCodes{{"ysklb", "07a3z"},  {"yfklb", "07a4z"},      {"nfskeb", "07a5z"},
                                                {"nffkeb", "07a6z"}, {"wldwnfskeb", "07a7z"}, {"wldwnffkeb", "07a8z"},
                                                {"chskfxb", "07a9z"}, {"jhfkfxb", "07b1z"}};
        // Every unit is opened in turn within one test.
        for (const QString &unit : Units()) {
            Pair p = Open(unit);
            QVERIFY2(p.window, qPrintable(unit));
            const ReportDefinition &definition = p.window->definition();
            QCOMPARE(p.window->objectName(), "sp_" + unit + "_frm");
            QCOMPARE(QString::fromLatin1(p.window->metaObject()->className()), "Tsp_" + unit + "_frm");
            QCOMPARE(p.dialog->objectName(), "sp_" + unit + "find_frm");
            QCOMPARE(p.dialog->windowTitle(), QStringLiteral("查询"));
            QCOMPARE(p.window->windowTitle(), captions.value(unit));
            QCOMPARE(p.window->N1->text(), captions.value(unit) + "打印");
            QCOMPARE(p.window->N3->text(), captions.value(unit) + "设计");
            QCOMPARE(definition.menuCode, menuCodes.value(unit));
            // Exactly one rights row must exist for the menu code.
            QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {definition.menuCode}).toInt(), 1);
            for (int k = 1; k <= 4; ++k) {
                // The four sub-rights replace the final "z" with "f<k>z": for example "07a3z"
                // gives 07a3f1z to 07a3f4z, and each must have exactly one rights row.
                const QString key = definition.menuCode.chopped(1) + QStringLiteral("f%1z").arg(k);
                QCOMPARE(definition.rightCode(k), key);
                QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {key}).toInt(), 1);
            }
            TfrTemplate t;
            QString error;
            // The template is loaded from the source tree's resources folder, at the path named by
            // the window's definition.
            QVERIFY2(t.load(SourcePath("resources/" + definition.templatePath()), &error), qPrintable(unit + error));
            QVERIFY(t.object("Memo100") && t.object("Memo18"));
            // Only master-data objects are checked; the other bands may hold any text.
            for (const TfrObject &o : std::as_const(t.objects)) {
                if (o.band != TfrBandType::MasterData)
                    continue;
                // The brackets are cut off: "[wje]" becomes "wje", which must be a field of the
                // query, and the text must start with "[".
                const QString field = o.text.mid(1, o.text.size() - 2);
                QVERIFY2(o.text.startsWith('[') && p.window->ADOQuery1->hasField(field), qPrintable(unit + o.text));
            }
        }
    }

    // An operator without the query right finds 查询&F disabled and its
    // handler refusing; without the print right the item is disabled while
    // 打印&P still opens the menu.
    void rights()
    {
        // The operator's rights list gives keys of both windows, each with a "_0" or "_1" suffix;
        // the assertions below fix what each leaves enabled.
        CurrentOperator = Tsp_user{QStringLiteral("00001"), QStringLiteral("操作员"), QStringLiteral("07a3f3z_0/07a4f1z_0/07a4f2z_1/")};
        Pair p = Open(QStringLiteral("ysklb"));
        // The query button of the receivable list is disabled, and so is its print item N1, while
        // the design item N3 stays enabled.
        QVERIFY(!p.window->SpeedButton1->isEnabled());
        QVERIFY(!p.window->N1->isEnabled());
        QVERIFY(p.window->N3->isEnabled());
        QVERIFY(p.window->SpeedButton2->isEnabled());
        QVERIFY(!p.window->SpeedButton3->isEnabled());
        Pair q = Open(QStringLiteral("yfklb"));
        // The payable list keeps its query button.
        QVERIFY(q.window->SpeedButton1->isEnabled());
        QVERIFY(!q.window->N1->isEnabled()); // its key is followed by "1"
    }
};

// QTEST_MAIN runs every private slot of the class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestMoneyAnalyses)
#include "tst_moneyanalyses.moc"
