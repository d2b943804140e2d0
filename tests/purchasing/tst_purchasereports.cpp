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

using Boxes = QMap<QString, QString>;

} // namespace

// The ten purchase reports over the same seven documents in each kind's
// tables (ReportFixtures.h), driven through their criteria dialogs.
class TestPurchaseReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        Db::TransactionGuard tx; // one write of the fixture, not one per row
        for (const char *kind : {"cgsq", "cgdd", "cgzh", "cgth", "cghh"})
            QVERIFY(InsertDocuments(QString::fromLatin1(kind)));
        QVERIFY(tx.commit());
    }

    void cleanup()
    {
        closeTestApp();
    }

    // Rows and footers of every report for May (both ends inclusive: D1 at
    // the first midnight and D2 at 23:59 of the last day are in, D4 the day
    // before and D3 at the midnight after are out), with void documents out
    // by default and in when 作废 is emptied, and filtered by partner, goods
    // and warehouse list.
    void reportRows_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");

        const QStringList mayDetail = MayDetailRows();
        const QStringList withVoid = MayDetailRows(true);
        // A receipt without lines forms a row with empty goods; goods whose
        // quantities sum to zero show no price but 0, never a quotient of a
        // rounding remainder.
        const QStringList maySummary = MaySummaryRows();
        const QStringList summaryWithVoid = MaySummaryRows(true);

        for (const char *u : {"cgsqmx", "cgddmx", "cgzhmx", "cgthmx", "cghhmx"}) {
            const QString unit = QString::fromLatin1(u);
            QTest::addRow("%s May", u) << unit << Boxes() << mayDetail << "9|19|49.5";
            QTest::addRow("%s May with void", u) << unit << Boxes{{"ComboBox52", ""}} << withVoid << "10|26|56.5";
            QTest::addRow("%s supplier S1", u) << unit << Boxes{{"Edit55", "S1"}} << QStringList{"D1:G1", "D1:G2", "D7:"}
                                               << "3|15|35";
            QTest::addRow("%s goods G1", u) << unit << Boxes{{"Edit50", "G1"}} << QStringList{"D1:G1", "D2:G1"}
                                            << "2|14|30";
            QTest::addRow("%s approved", u) << unit << Boxes{{"ComboBox51", "Y"}} << QStringList{"D1:G1", "D1:G2"}
                                            << "2|15|35";
        }
        for (const char *u : {"cgsqhz", "cgddhz", "cgzhhz", "cgthhz", "cghhhz"}) {
            const QString unit = QString::fromLatin1(u);
            QTest::addRow("%s May", u) << unit << Boxes() << maySummary << "5|19|49.5";
            QTest::addRow("%s May with void", u) << unit << Boxes{{"ComboBox52", ""}} << summaryWithVoid << "5|26|56.5";
            QTest::addRow("%s supplier S1", u) << unit << Boxes{{"Edit55", "S1"}}
                                               << QStringList{"=0/0/0", "G1=10/20/2", "G2=5/15/3"} << "3|15|35";
            QTest::addRow("%s goods G1", u) << unit << Boxes{{"Edit50", "G1"}} << QStringList{"G1=14/30/2.14"}
                                            << "1|14|30";
            // The summary's remark criterion reads the goods master.
            QTest::addRow("%s goods remark", u) << unit << Boxes{{"Edit62", "进"}} << QStringList{"G4=0/1.5/0"}
                                                << "1|0|1.5";
        }
        // The warehouse list of the receipt reports.
        QTest::newRow("cgzhmx warehouse A库") << "cgzhmx" << Boxes{{"ComboBox120", "A库"}}
                                            << QStringList{"D1:G1", "D1:G2"} << "2|15|35";
        QTest::newRow("cgzhmx any of A库 B库") << "cgzhmx" << Boxes{{"ComboBox120", "/A库/B库/"}}
                                             << QStringList{"D1:G1", "D1:G2", "D2:G1", "D7:"} << "4|19|45";
        QTest::newRow("cgzhmx all but A库 B库") << "cgzhmx" << Boxes{{"ComboBox120", "\\A库\\B库\\"}}
                                              << QStringList{"D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"} << "5|0|4.5";
        QTest::newRow("cgzhhz any of A库 C库") << "cgzhhz" << Boxes{{"ComboBox120", "/A库/C库/"}}
                                             << QStringList{"G1=10/20/2", "G2=5/15/3", "G3=0/3/0", "G4=0/1.5/0"}
                                             << "4|15|39.5";
        QTest::newRow("cgzhhz category 0001 and below") << "cgzhhz" << Boxes{{"Edit54", "五金"}}
                                                        << QStringList{"G1=14/30/2.14", "G2=5/15/3"} << "2|19|45";
        // Returns and exchanges: the warehouse the goods left and the receipt
        // the lines came from.
        QTest::newRow("cgthmx any of A库 B库") << "cgthmx" << Boxes{{"ComboBox120", "/A库/B库/"}}
                                             << QStringList{"D1:G1", "D1:G2", "D2:G1", "D7:"} << "4|19|45";
        QTest::newRow("cghhhz all but A库") << "cghhhz" << Boxes{{"ComboBox120", "\\A库\\"}}
                                          << QStringList{"=0/0/0", "G1=4/10/2.5", "G3=0/3/0", "G4=0/1.5/0"}
                                          << "4|4|14.5";
        QTest::newRow("cgthmx receipt CJ1") << "cgthmx" << Boxes{{"Edit80", "CJ1"}} << QStringList{"D1:G1", "D1:G2"}
                                            << "2|15|35";
        QTest::newRow("cghhhz receipt CJ1") << "cghhhz" << Boxes{{"Edit80", "CJ1"}}
                                            << QStringList{"G1=10/20/2", "G2=5/15/3"} << "2|15|35";
    }

    void reportRows()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        Pair p = Open(unit);
        const int category = p.dialog->indexOf(QStringLiteral("Edit54"));
        if (boxes.contains(QStringLiteral("Edit54")))
            p.dialog->setPickedNode(category, QStringLiteral("0001"), boxes.take(QStringLiteral("Edit54")));
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, unit), rows);
        QCOMPARE(FooterLine(p, unit), footers);
    }

    // The summary takes the goods' names from the goods master, the detail
    // the names copied into the lines.
    void namesFromMasterOrLines()
    {
        Pair detail = Open(QStringLiteral("cgzhmx"));
        RunMay(*detail.dialog, {{"Edit50", "G1"}});
        QCOMPARE(detail.window->ADOQuery1->valueAt(0, "spmc").toString(), QStringLiteral("行G1"));
        Pair summary = Open(QStringLiteral("cgzhhz"));
        RunMay(*summary.dialog, {{"Edit50", "G1"}});
        QCOMPARE(summary.window->ADOQuery1->valueAt(0, "spmc").toString(), QStringLiteral("螺丝"));
        QCOMPARE(summary.window->ADOQuery1->valueAt(0, "spflmc").toString(), QStringLiteral("五金"));
    }

    void dateBounds_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("last day alone, 23:59 in") << QDate(2024, 5, 31) << QDate(2024, 5, 31) << QStringList{"D2:G1"};
        QTest::newRow("first day alone, midnight in") << QDate(2024, 6, 1) << QDate(2024, 6, 1)
                                                      << QStringList{"D3:G1"};
        QTest::newRow("from after to") << QDate(2024, 5, 31) << QDate(2024, 5, 1) << QStringList();
    }

    void dateBounds()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        Pair p = Open(QStringLiteral("cgzhmx"));
        const int dates = p.dialog->indexOf(QStringLiteral("DateTimePicker1"));
        p.dialog->fromDate(dates)->setDate(from);
        p.dialog->toDate(dates)->setDate(to);
        p.dialog->SpeedButton1Click();
        QCOMPARE(DetailRows(p.window->ADOQuery1), rows);
        QCOMPARE(m_messages->count(), 0);
    }

    // Approved rows blue, void rows red, in every detail report.
    void detailRowColours()
    {
        QVERIFY(Exec("update sp_cgsqb set sfsh='Y' where djbh='D5'")); // approved, then voided: red
        Pair p = Open(QStringLiteral("cgsqmx"));
        RunMay(*p.dialog, {{"ComboBox52", ""}});
        const DataSetModel *m = p.window->DBGridEh1->dataModel();
        const QStringList rows = DetailRows(p.window->ADOQuery1);
        auto colour = [&](const QString &row) {
            const QVariant v = m->data(m->index(rows.indexOf(row), 4), Qt::ForegroundRole);
            return v.isValid() ? v.value<QBrush>().color() : QColor();
        };
        QCOMPARE(colour("D1:G2"), QColor(0, 0, 255));
        QCOMPARE(colour("D5:G3"), QColor(255, 0, 0));
        QCOMPARE(colour("D2:G1"), QColor());

        Pair summary = Open(QStringLiteral("cgsqhz"));
        RunMay(*summary.dialog, {{"ComboBox52", ""}});
        const DataSetModel *sm = summary.window->DBGridEh1->dataModel();
        for (int r = 0; r < sm->rowCount(); ++r)
            QVERIFY(!sm->data(sm->index(r, 1), Qt::ForegroundRole).isValid());
    }

    // 申请部门: the department and every department below it; the root
    // (empty name) drops the criterion, and a reopened dialog is empty.
    void requisitionDepartment_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("detail 0001") << "cgsqmx" << "0001" << "采购部" << QStringList{"D1:G1", "D1:G2", "D2:G1"};
        QTest::newRow("detail 00010001") << "cgsqmx" << "00010001" << "采购一组" << QStringList{"D2:G1"};
        QTest::newRow("summary 0002") << "cgsqhz" << "0002" << "销售部" << QStringList{"G3=0/3/0", "G4=0/1.5/0"};
        QTest::newRow("root") << "cgsqhz" << "" << "" << QStringList{"=0/0/0", "G1=14/30/2.14", "G2=5/15/3",
                                                                      "G3=0/3/0", "G4=0/1.5/0"};
    }

    void requisitionDepartment()
    {
        QFETCH(QString, unit);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        Pair p = Open(unit);
        const int dept = p.dialog->indexOf(QStringLiteral("Edit25"));
        QVERIFY(p.dialog->lineEdit(dept)->isReadOnly());
        p.dialog->setPickedNode(dept, code, name);
        RunMay(*p.dialog);
        QCOMPARE(Rows(p, unit), rows);

        p.dialog->hide();
        p.dialog->show();
        QCOMPARE(p.dialog->text(dept), QString());
    }

    // The order reports: 申请单号 finds the lines copied from that
    // requisition; the due dates are unticked by default (orders without a
    // due date are found) and filter once ticked.
    void orderRequisitionAndDueDates()
    {
        QVERIFY(Exec("update sp_cgddb set fkqx='2024-05-20' where djbh='D1'"));
        Pair p = Open(QStringLiteral("cgddmx"));
        const int due = p.dialog->indexOf(QStringLiteral("DateTimePicker5"));
        QVERIFY(!p.dialog->fromDate(due)->isChecked());
        QVERIFY(!p.dialog->toDate(due)->isChecked());
        QTest::keyClicks(p.dialog->lineEdit(p.dialog->indexOf("Edit78")), "cs1");
        QCOMPARE(p.dialog->text(p.dialog->indexOf("Edit78")), QStringLiteral("CS1")); // typed in capitals
        RunMay(*p.dialog);
        QCOMPARE(DetailRows(p.window->ADOQuery1), QStringList({"D1:G1", "D1:G2"}));

        p.dialog->setText(p.dialog->indexOf("Edit78"), QString());
        p.dialog->fromDate(due)->setDate(QDate(2024, 5, 20));
        p.dialog->fromDate(due)->setChecked(true);
        p.dialog->toDate(due)->setDate(QDate(2024, 5, 20));
        p.dialog->toDate(due)->setChecked(true);
        p.dialog->SpeedButton1Click();
        QCOMPARE(DetailRows(p.window->ADOQuery1), QStringList({"D1:G1", "D1:G2"}));
    }

    // Each dialog offers the boxes of its kind.
    void dialogBoxes_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("cgsqmx") << "cgsqmx" << QStringList{"Edit25", "DateTimePicker1"}
                                << QStringList{"ComboBox120", "Edit78", "Edit79", "Edit77", "DateTimePicker5"};
        QTest::newRow("cgddhz") << "cgddhz" << QStringList{"Edit78", "DateTimePicker5"}
                                << QStringList{"ComboBox120", "Edit25", "Edit79", "Edit77"};
        QTest::newRow("cgzhmx") << "cgzhmx"
                                << QStringList{"ComboBox120", "Edit78", "Edit79", "Edit77", "DateTimePicker5"}
                                << QStringList{"Edit25", "Edit80"};
        QTest::newRow("cgthmx") << "cgthmx"
                                << QStringList{"ComboBox120", "Edit78", "Edit79", "Edit80", "Edit77", "DateTimePicker1"}
                                << QStringList{"Edit25", "DateTimePicker5"};
        QTest::newRow("cghhhz") << "cghhhz"
                                << QStringList{"ComboBox120", "Edit78", "Edit79", "Edit80", "Edit77", "DateTimePicker1"}
                                << QStringList{"Edit25", "DateTimePicker5"};
    }

    void dialogBoxes()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Pair p = Open(unit);
        for (const QString &name : present)
            QVERIFY2(p.dialog->indexOf(name) >= 0, qPrintable(name));
        for (const QString &name : absent)
            QVERIFY2(p.dialog->indexOf(name) < 0, qPrintable(name));
    }

    void windowsAndRights_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("queryRight");
        QTest::addColumn<int>("columns");
        QTest::newRow("cgsqmx") << "cgsqmx" << "采购申请明细表" << "04a1f2k1z" << 26;
        QTest::newRow("cgsqhz") << "cgsqhz" << "采购申请汇总表" << "04a1f3k1z" << 10;
        QTest::newRow("cgddmx") << "cgddmx" << "采购订单明细表" << "04a2f2k1z" << 27;
        QTest::newRow("cgddhz") << "cgddhz" << "采购订单汇总表" << "04a2f3k1z" << 10;
        QTest::newRow("cgzhmx") << "cgzhmx" << "采购进货明细表" << "04a3f2k1z" << 30;
        QTest::newRow("cgzhhz") << "cgzhhz" << "采购进货汇总表" << "04a3f3k1z" << 10;
        QTest::newRow("cgthmx") << "cgthmx" << "采购退货明细表" << "04a4f2k1z" << 30;
        QTest::newRow("cgthhz") << "cgthhz" << "采购退货汇总表" << "04a4f3k1z" << 10;
        QTest::newRow("cghhmx") << "cghhmx" << "采购换货明细表" << "04a5f2k1z" << 30;
        QTest::newRow("cghhhz") << "cghhhz" << "采购换货汇总表" << "04a5f3k1z" << 10;
    }

    void windowsAndRights()
    {
        QFETCH(QString, unit);
        QFETCH(QString, caption);
        QFETCH(QString, queryRight);
        QFETCH(int, columns);
        CurrentOperator = Tsp_user{QStringLiteral("00007"), QStringLiteral("录单员"), queryRight + "_0"};
        Pair p = Open(unit);
        QCOMPARE(p.window->objectName(), "sp_" + unit + "_frm");
        QCOMPARE(p.dialog->objectName(), "sp_" + unit + "find_frm");
        QCOMPARE(p.window->windowTitle(), caption);
        QCOMPARE(p.window->N1->text(), caption + "打印");
        QCOMPARE(p.window->DBGridEh1->columnCount(), columns);
        QVERIFY(p.window->SpeedButton1->isEnabled());
        QVERIFY(!p.window->SpeedButton3->isEnabled()); // export not granted
        // The rights row exists for every key of the window.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {p.window->definition().rightCode(k)}).toInt(),
                     1);

        // The shipped template fills Memo100 and Memo18 and prints fields of the query.
        TfrTemplate t;
        QString error;
        QVERIFY2(t.load(SourcePath("resources/" + p.window->definition().templatePath()), &error), qPrintable(error));
        QVERIFY(t.object("Memo100") && t.object("Memo18"));
        for (const TfrObject &o : std::as_const(t.objects)) {
            if (o.band != TfrBandType::MasterData)
                continue;
            const QString field = o.text.mid(1, o.text.size() - 2);
            QVERIFY2(o.text.startsWith('[') && p.window->ADOQuery1->hasField(field), qPrintable(o.text));
        }
    }
};

QTEST_MAIN(TestPurchaseReports)
#include "tst_purchasereports.moc"
