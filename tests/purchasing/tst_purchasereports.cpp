#include <QtTest>

#include <QLineEdit>
#include <memory>

#include "../reports/ReportFixtures.h"
#include "TestSupport.h"
#include "KindWindows.h"

using namespace reportfx;

namespace {

// The report window of a unit, shown, with its criteria dialog shown.
Pair Open(const QString &unit)
{
    const QString code = unit.left(unit.size() - 2);
    return OpenPair(IsSummary(unit) ? KindWindows::Summary(code) : KindWindows::Detail(code));
}
} // namespace

// What the purchase reports have of their own, over the same seven documents
// in each kind's tables (ReportFixtures.h), driven through their criteria
// dialogs: the names the summary takes from the goods master, the
// requisitions' department and the orders' requisition and due dates. The
// report pair of every kind is tested in documents/tst_kindreports.
class TestPurchaseReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        Db::TransactionGuard tx; // one write of the fixture, not one per row
        for (const char *kind : {"cgsq", "cgdd", "cgzh"})
            QVERIFY(InsertDocuments(QString::fromLatin1(kind)));
        QVERIFY(tx.commit());
    }

    void cleanup()
    {
        closeTestApp();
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
};

QTEST_MAIN(TestPurchaseReports)
#include "tst_purchasereports.moc"
