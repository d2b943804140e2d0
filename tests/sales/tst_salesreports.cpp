#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "../reports/ReportFixtures.h"
#include "TestSupport.h"
#include "platform/report/ReportTemplate.h"
#include "KindWindows.h"

using namespace reportfx;

namespace {

// The report window of a unit, shown, with its criteria dialog shown.
Pair Open(const QString &unit)
{
    const QString code = unit.left(unit.size() - 2);
    return OpenPair(IsSummary(unit) ? KindWindows::Summary(code) : KindWindows::Detail(code));
}

// The kind's header table of a report unit ("xsddmx" -> "sp_xsddb").
QString HeaderTable(const QString &unit)
{
    return QStringLiteral("sp_") + unit.left(4) + QStringLiteral("b");
}

// Ticks both boxes of a date range and sets them to from .. to.
void SetRange(CriteriaDialog &dialog, const QString &firstBox, const QDate &from, const QDate &to)
{
    const int i = dialog.indexOf(firstBox);
    QVERIFY2(i >= 0, qPrintable(firstBox));
    dialog.fromDate(i)->setDate(from);
    dialog.fromDate(i)->setChecked(true);
    dialog.toDate(i)->setDate(to);
    dialog.toDate(i)->setChecked(true);
}

using Boxes = QMap<QString, QString>;

} // namespace

// The ten sales reports over the same seven documents in each kind's tables
// (ReportFixtures.h), driven through their criteria dialogs.
class TestSalesReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        // One transaction for the fixture: every row of every test starts
        // from it.
        Db::TransactionGuard fixture;
        QVERIFY(fixture.started());
        for (const char *kind : {"xsbj", "xsdd", "xsch", "xsth", "xshh"})
            QVERIFY(InsertDocuments(QString::fromLatin1(kind)));
        QVERIFY(fixture.commit());
    }

    void cleanup()
    {
        closeTestApp();
    }

    // Rows and footers of every report for May (both ends inclusive: D1 at
    // the first midnight and D2 at 23:59 of the last day are in, D4 the day
    // before and D3 at the midnight after are out), with void documents out
    // by default and in when 作废 is emptied, and filtered by customer,
    // goods and approval.
    void reportRows_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");

        const QStringList mayDetail = MayDetailRows();
        const QStringList withVoid = MayDetailRows(true);
        // A document without lines forms a row with empty goods; goods whose
        // quantities sum to zero show an empty average (0 in its mask), and
        // the rest of the summary stands.
        const QStringList maySummary = MaySummaryRows();
        const QStringList summaryWithVoid = MaySummaryRows(true);

        for (const char *u : {"xsbjmx", "xsddmx", "xschmx"}) {
            const QString unit = QString::fromLatin1(u);
            QTest::addRow("%s May", u) << unit << Boxes() << mayDetail << "9|19|49.5";
            QTest::addRow("%s May with void", u) << unit << Boxes{{"ComboBox52", ""}} << withVoid << "10|26|56.5";
            QTest::addRow("%s only void", u) << unit << Boxes{{"ComboBox52", "Y"}} << QStringList{"D5:G3"} << "1|7|7";
            QTest::addRow("%s customer S1", u) << unit << Boxes{{"Edit55", "S1"}} << QStringList{"D1:G1", "D1:G2", "D7:"}
                                               << "3|15|35";
            QTest::addRow("%s goods G1", u) << unit << Boxes{{"Edit50", "G1"}} << QStringList{"D1:G1", "D2:G1"}
                                            << "2|14|30";
            QTest::addRow("%s approved", u) << unit << Boxes{{"ComboBox51", "Y"}} << QStringList{"D1:G1", "D1:G2"}
                                            << "2|15|35";
        }
        for (const char *u : {"xsbjhz", "xsddhz", "xschhz"}) {
            const QString unit = QString::fromLatin1(u);
            QTest::addRow("%s May", u) << unit << Boxes() << maySummary << "5|19|49.5";
            QTest::addRow("%s May with void", u) << unit << Boxes{{"ComboBox52", ""}} << summaryWithVoid << "5|26|56.5";
            QTest::addRow("%s customer S1", u) << unit << Boxes{{"Edit55", "S1"}}
                                               << QStringList{"=0/0/0", "G1=10/20/2", "G2=5/15/3"} << "3|15|35";
            // The summary's remark criterion reads the goods master.
            QTest::addRow("%s goods remark", u) << unit << Boxes{{"Edit62", "进"}} << QStringList{"G4=0/1.5/0"}
                                                << "1|0|1.5";
        }
        // The shipments' warehouse list and source order.
        QTest::newRow("xschmx warehouse A库") << "xschmx" << Boxes{{"ComboBox120", "A库"}}
                                            << QStringList{"D1:G1", "D1:G2"} << "2|15|35";
        QTest::newRow("xschmx any of A库 B库") << "xschmx" << Boxes{{"ComboBox120", "/A库/B库/"}}
                                             << QStringList{"D1:G1", "D1:G2", "D2:G1", "D7:"} << "4|19|45";
        QTest::newRow("xschhz all but A库 B库") << "xschhz" << Boxes{{"ComboBox120", "\\A库\\B库\\"}}
                                              << QStringList{"G3=0/3/0", "G4=0/1.5/0"} << "2|0|4.5";
        QTest::newRow("xschmx order XD1") << "xschmx" << Boxes{{"Edit78", "XD1"}} << QStringList{"D1:G1", "D1:G2"}
                                          << "2|15|35";
        QTest::newRow("xschhz order XD1") << "xschhz" << Boxes{{"Edit78", "XD1"}}
                                          << QStringList{"G1=10/20/2", "G2=5/15/3"} << "2|15|35";
        // Returns and exchanges read their own tables with the same criteria;
        // theirs are the warehouse list, the source order and the source
        // shipment of the lines.
        for (const char *u : {"xsthmx", "xshhmx"}) {
            QTest::addRow("%s May", u) << QString::fromLatin1(u) << Boxes() << mayDetail << "9|19|49.5";
            QTest::addRow("%s May with void", u) << QString::fromLatin1(u) << Boxes{{"ComboBox52", ""}} << withVoid
                                                 << "10|26|56.5";
        }
        for (const char *u : {"xsthhz", "xshhhz"})
            QTest::addRow("%s May", u) << QString::fromLatin1(u) << Boxes() << maySummary << "5|19|49.5";
        QTest::newRow("xsthmx warehouse A库") << "xsthmx" << Boxes{{"ComboBox120", "A库"}}
                                            << QStringList{"D1:G1", "D1:G2"} << "2|15|35";
        QTest::newRow("xshhhz all but A库 B库") << "xshhhz" << Boxes{{"ComboBox120", "\\A库\\B库\\"}}
                                              << QStringList{"G3=0/3/0", "G4=0/1.5/0"} << "2|0|4.5";
        QTest::newRow("xsthmx order XD1") << "xsthmx" << Boxes{{"Edit78", "XD1"}} << QStringList{"D1:G1", "D1:G2"}
                                          << "2|15|35";
        QTest::newRow("xshhmx shipment XC1") << "xshhmx" << Boxes{{"Edit79", "XC1"}}
                                             << QStringList{"D1:G1", "D1:G2"} << "2|15|35";
        QTest::newRow("xsthhz shipment XC1") << "xsthhz" << Boxes{{"Edit79", "XC1"}}
                                             << QStringList{"G1=10/20/2", "G2=5/15/3"} << "2|15|35";
    }

    void reportRows()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        Pair p = Open(unit);
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, unit), rows);
        QCOMPARE(FooterLine(p, unit), footers);
    }

    // Orders and shipments: the due dates start unticked (documents without
    // a due date are found); ticked, they keep documents due inside the
    // range with both ends inclusive and drop those without a due date.
    void dueDates_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        for (const char *u : {"xsddmx", "xschmx"}) {
            QTest::addRow("%s 10th to 20th", u) << QString::fromLatin1(u) << QDate(2024, 5, 10) << QDate(2024, 5, 20)
                                                << QStringList{"D1:G1", "D1:G2", "D2:G1"};
            QTest::addRow("%s the 20th alone", u) << QString::fromLatin1(u) << QDate(2024, 5, 20)
                                                  << QDate(2024, 5, 20) << QStringList{"D2:G1"};
            QTest::addRow("%s from the 21st", u) << QString::fromLatin1(u) << QDate(2024, 5, 21) << QDate(2024, 7, 1)
                                                 << QStringList{"D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"};
        }
        QTest::newRow("xsddhz 10th to 20th") << "xsddhz" << QDate(2024, 5, 10) << QDate(2024, 5, 20)
                                             << QStringList{"G1=14/30/2.14", "G2=5/15/3"};
    }

    void dueDates()
    {
        QFETCH(QString, unit);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        const QString table = HeaderTable(unit);
        // D1 due at the start of the 10th, D2 at 23:59 of the 20th, D6 on
        // the 25th, D7 without a due date.
        QVERIFY(Exec(QStringLiteral("update %1 set fkqx='2024-05-10' where djbh='D1'").arg(table)));
        QVERIFY(Exec(QStringLiteral("update %1 set fkqx='2024-05-20 23:59:00' where djbh='D2'").arg(table)));
        QVERIFY(Exec(QStringLiteral("update %1 set fkqx='2024-05-25' where djbh='D6'").arg(table)));

        Pair p = Open(unit);
        const int due = p.dialog->indexOf(QStringLiteral("DateTimePicker5"));
        QVERIFY(due >= 0);
        QVERIFY(!p.dialog->fromDate(due)->isChecked());
        QVERIFY(!p.dialog->toDate(due)->isChecked());
        RunMay(*p.dialog);
        QCOMPARE(Rows(p, unit).size(), IsSummary(unit) ? 5 : 9); // D7 without a due date is in

        SetRange(*p.dialog, QStringLiteral("DateTimePicker5"), from, to);
        p.dialog->SpeedButton1Click();
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, unit), rows);
    }

    // Each dialog offers the boxes of its kind: quotations have no
    // warehouse, due date, customer document or source order; orders no
    // warehouse and no source order.
    void dialogBoxes_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("captions");
        const QStringList common{"Edit50", "Edit51", "Edit52", "Edit53", "Edit54", "ComboBox50", "Edit62",
                                 "Edit61", "Edit55", "Edit56", "Edit57", "Edit58", "ComboBox92", "ComboBox51",
                                 "ComboBox52", "DateTimePicker1"};
        for (const char *u : {"xsbjmx", "xsbjhz"})
            QTest::newRow(u) << u << common << QStringList{"ComboBox120", "Edit78", "Edit77", "DateTimePicker5"}
                             << QStringList{"客户编号", "客户名称%", "报价日期"};
        for (const char *u : {"xsddmx", "xsddhz"})
            QTest::newRow(u) << u << common + QStringList{"Edit77", "DateTimePicker5"}
                             << QStringList{"ComboBox120", "Edit78"}
                             << QStringList{"客户编号", "客户单号%", "出货日期", "收款期限"};
        for (const char *u : {"xschmx", "xschhz"})
            QTest::newRow(u) << u << common + QStringList{"Edit77", "Edit78", "ComboBox120", "DateTimePicker5"}
                             << QStringList() << QStringList{"客户编号", "出库仓库", "订单单号", "收款期限"};
        for (const char *u : {"xsthmx", "xsthhz"})
            QTest::newRow(u) << u << common + QStringList{"Edit77", "Edit78", "Edit79", "ComboBox120"}
                             << QStringList{"DateTimePicker5"}
                             << QStringList{"客户编号", "客户单号%", "入库仓库", "订单单号", "出货单号", "退货日期"};
        for (const char *u : {"xshhmx", "xshhhz"})
            QTest::newRow(u) << u << common + QStringList{"Edit77", "Edit78", "Edit79", "ComboBox120"}
                             << QStringList{"DateTimePicker5"}
                             << QStringList{"客户编号", "客户单号%", "出库仓库", "订单单号", "出货单号", "换货日期"};
    }

    void dialogBoxes()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, captions);
        Pair p = Open(unit);
        QCOMPARE(p.dialog->criteria().size(), present.size());
        for (const QString &name : present)
            QVERIFY2(p.dialog->indexOf(name) >= 0, qPrintable(name));
        for (const QString &name : absent)
            QVERIFY2(p.dialog->indexOf(name) < 0, qPrintable(name));
        QStringList labels;
        for (const ReportCriterion &c : p.dialog->criteria())
            labels << c.label;
        for (const QString &caption : captions)
            QVERIFY2(labels.contains(caption), qPrintable(caption));
        // 作废 starts at "N"; document numbers are typed in capitals.
        QCOMPARE(p.dialog->text(p.dialog->indexOf("ComboBox52")), QStringLiteral("N"));
        QTest::keyClicks(p.dialog->lineEdit(p.dialog->indexOf("Edit61")), "xd1");
        QCOMPARE(p.dialog->text(p.dialog->indexOf("Edit61")), QStringLiteral("XD1"));
    }

    // In the return and exchange dialogs 客户单号% has its row to itself:
    // 审核 and 作废 follow on the row below, 审核 under it.
    void customerNumberAlone_data()
    {
        QTest::addColumn<QString>("unit");
        for (const char *u : {"xsthmx", "xshhhz"})
            QTest::newRow(u) << u;
    }

    void customerNumberAlone()
    {
        QFETCH(QString, unit);
        Pair p = Open(unit);
        QVERIFY(QTest::qWaitForWindowExposed(p.dialog.get()));
        auto place = [&p](const char *name) {
            auto *w = p.dialog->findChild<QWidget *>(QString::fromLatin1(name));
            return w ? w->mapTo(p.dialog.get(), QPoint(0, 0)) : QPoint(-1, -1);
        };
        const QPoint number = place("Edit77"), approved = place("ComboBox51"), isVoid = place("ComboBox52");
        QVERIFY(number.y() >= 0 && approved.y() >= 0);
        QVERIFY(place("Edit79").y() < number.y());
        QCOMPARE(approved.x(), number.x());
        QVERIFY(approved.y() > number.y());
        QCOMPARE(isVoid.y(), approved.y());
    }

    void windowsAndRights_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("menuCode");
        QTest::addColumn<QStringList>("columns"); // the first three and the last
        QTest::addColumn<int>("count");
        QTest::newRow("xsbjmx") << "xsbjmx" << "销售报价明细表" << "05a9f2z"
                                << QStringList{"单据编号", "报价日期", "商品编号", "备注"} << 30;
        QTest::newRow("xsbjhz") << "xsbjhz" << "销售报价汇总表" << "05a9f3z"
                                << QStringList{"商品编号", "商品名称", "商品规格", "备注"} << 10;
        QTest::newRow("xsddmx") << "xsddmx" << "销售订单明细表" << "05a1f4z"
                                << QStringList{"单据编号", "出货日期", "商品编号", "备注"} << 32;
        QTest::newRow("xsddhz") << "xsddhz" << "销售订单汇总表" << "05a1f5z"
                                << QStringList{"商品编号", "商品名称", "商品规格", "备注"} << 10;
        QTest::newRow("xschmx") << "xschmx" << "销售出货明细表" << "05a2f4z"
                                << QStringList{"单据编号", "出货日期", "出库仓库", "备注"} << 34;
        QTest::newRow("xschhz") << "xschhz" << "销售出货汇总表" << "05a2f5z"
                                << QStringList{"商品编号", "商品名称", "商品规格", "备注"} << 10;
        QTest::newRow("xsthmx") << "xsthmx" << "销售退货明细表" << "05a3f2z"
                                << QStringList{"单据编号", "退货日期", "入库仓库", "备注"} << 34;
        QTest::newRow("xsthhz") << "xsthhz" << "销售退货汇总表" << "05a3f3z"
                                << QStringList{"商品编号", "商品名称", "商品规格", "备注"} << 10;
        QTest::newRow("xshhmx") << "xshhmx" << "销售换货明细表" << "05a4f2z"
                                << QStringList{"单据编号", "换货日期", "出库仓库", "备注"} << 34;
        QTest::newRow("xshhhz") << "xshhhz" << "销售换货汇总表" << "05a4f3z"
                                << QStringList{"商品编号", "商品名称", "商品规格", "备注"} << 10;
    }

    // Names, captions, columns and the rights: an operator holding only the
    // query right may query, not export; the shipped template fills Memo100
    // and Memo18 and prints fields of the query.
    void windowsAndRights()
    {
        QFETCH(QString, unit);
        QFETCH(QString, caption);
        QFETCH(QString, menuCode);
        QFETCH(QStringList, columns);
        QFETCH(int, count);
        const QString queryRight = menuCode.chopped(1) + "k1z";
        CurrentOperator = Tsp_user{QStringLiteral("00007"), QStringLiteral("录单员"), queryRight + "_0"};
        Pair p = Open(unit);
        QCOMPARE(p.window->objectName(), "sp_" + unit + "_frm");
        QCOMPARE(p.dialog->objectName(), "sp_" + unit + "find_frm");
        QCOMPARE(p.window->windowTitle(), caption);
        QCOMPARE(p.window->definition().menuCode, menuCode);
        QCOMPARE(p.window->N1->text(), caption + "打印");
        QCOMPARE(p.window->N3->text(), caption + "设计");
        const DBGridEh *grid = p.window->DBGridEh1;
        QCOMPARE(grid->columnCount(), count);
        QCOMPARE((QStringList{grid->column(0).title, grid->column(1).title, grid->column(2).title,
                              grid->column(count - 1).title}),
                 columns);
        QVERIFY(p.window->SpeedButton1->isEnabled());
        QVERIFY(!p.window->SpeedButton3->isEnabled()); // export not granted
        QVERIFY(!p.window->N1->isEnabled());
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {p.window->definition().rightCode(k)}).toInt(),
                     1);

        TfrTemplate t;
        QString error;
        QVERIFY2(t.load(SourcePath("resources/" + p.window->definition().templatePath()), &error), qPrintable(error));
        QVERIFY(t.object("Memo100") && t.object("Memo18"));
        int bound = 0;
        for (const TfrObject &o : std::as_const(t.objects)) {
            if (o.band != TfrBandType::MasterData)
                continue;
            const QString field = o.text.mid(1, o.text.size() - 2);
            QVERIFY2(o.text.startsWith('[') && p.window->ADOQuery1->hasField(field), qPrintable(o.text));
            ++bound;
        }
        QVERIFY(bound > 0);
    }

    // The detail reports show the customer's staff and department as copied
    // onto the document.
    void staffColumns()
    {
        for (const QString &unit : {QStringLiteral("xsbjmx"), QStringLiteral("xsddmx"), QStringLiteral("xschmx"),
                                    QStringLiteral("xsthmx"), QStringLiteral("xshhmx")}) {
            QVERIFY(Exec(QStringLiteral("update %1 set zrxm='主任甲', ywyxm='业务乙', bmmc='一部' where djbh='D2'")
                             .arg(HeaderTable(unit))));
            Pair p = Open(unit);
            RunMay(*p.dialog, {{"Edit50", "G1"}});
            QCOMPARE(DetailRows(p.window->ADOQuery1), QStringList({"D1:G1", "D2:G1"}));
            QCOMPARE(p.window->ADOQuery1->valueAt(1, "zrxm").toString(), QStringLiteral("主任甲"));
            QCOMPARE(p.window->ADOQuery1->valueAt(1, "ywyxm").toString(), QStringLiteral("业务乙"));
            QCOMPARE(p.window->ADOQuery1->valueAt(1, "bmmc").toString(), QStringLiteral("一部"));
        }
    }
};

QTEST_MAIN(TestSalesReports)
#include "tst_salesreports.moc"
