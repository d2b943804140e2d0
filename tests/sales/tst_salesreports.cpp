#include <QtTest>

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
} // namespace

// What the sales reports have of their own, over the same seven documents in
// each kind's tables (ReportFixtures.h), driven through their criteria
// dialogs: the due dates of orders and shipments, the place of 客户单号% in
// the return and exchange dialogs, the customer's staff in the details. The
// report pair of every kind is tested in documents/tst_kindreports.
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
