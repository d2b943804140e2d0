// What the transfer reports have of their own, over the same seven documents
// in the tables of transfers, losses and overflows (ReportFixtures.h: May
// 2024, warehouses A库 B库 C库; a transfer goes from its document's warehouse
// to the next one, A库 to B库, B库 to C库, C库 to A库), driven through their
// criteria dialogs: the two warehouse boxes of a transfer and this month as
// the first criteria. The report pair of every kind is tested in
// documents/tst_kindreports.
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "../reports/ReportFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"

using namespace reportfx;

namespace {

using Boxes = QMap<QString, QString>; // control name -> text

Pair Open(const QString &unit)
{
    const QString code = unit.left(unit.size() - 2);
    return OpenPair(IsSummary(unit) ? KindWindows::Summary(code) : KindWindows::Detail(code));
}

QString NextWarehouse(const QString &ckmc)
{
    static const QMap<QString, QString> next{{"A库", "B库"}, {"B库", "C库"}, {"C库", "A库"}};
    return next.value(ckmc);
}

// The seven documents in the transfers' tables.
bool InsertTransfers()
{
    bool ok = true;
    for (const Doc &d : Docs()) {
        const QString djbh = QString::fromLatin1(d.djbh);
        const QString ckmc = QString::fromUtf8(d.ckmc);
        ok = ok && Exec(QStringLiteral("insert into sp_spdbb (djbh, kdrq, jbrbh, jbrxm, sfsh, sfzf, ckckmc, rkckmc) "
                                       "values (?, ?, 'P1', '张三', ?, ?, ?, ?)"),
                        {djbh, QString::fromLatin1(d.kdrq), d.approved ? "Y" : "N", d.isVoid ? "Y" : "N", ckmc,
                         NextWarehouse(ckmc)});
        for (const Line &l : d.lines) {
            const QString spbh = QString::fromLatin1(l.spbh);
            ok = ok && Exec(QStringLiteral("insert into sp_spdbjlb (djbh, spbh, spmc, sl, dj, je, bz) "
                                           "values (?, ?, ?, ?, ?, ?, '行备注')"),
                            {djbh, spbh, QStringLiteral("行") + spbh, l.sl, l.dj, l.sl * l.dj});
        }
    }
    return ok;
}

} // namespace

class TestStockMoveReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        QVERIFY(InsertTransfers());
    }

    void cleanup()
    {
        closeTestApp();
    }

    // A transfer's dialog gives each of its warehouse boxes a 多仓库 of its
    // own.
    void transferWarehouseButtons_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("spdbmx") << "spdbmx";
        QTest::newRow("spdbhz") << "spdbhz";
    }

    void transferWarehouseButtons()
    {
        QFETCH(QString, unit);
        Pair p = Open(unit);
        QVERIFY(p.dialog->findChild<QWidget *>(QStringLiteral("ComboBox3")));
        QVERIFY(p.dialog->findChild<QWidget *>(QStringLiteral("ComboBox4")));
        for (const char *name : {"SpeedButton81", "SpeedButton82"}) {
            auto *b = p.dialog->findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY2(b && b->text() == QStringLiteral("多仓库"), name);
        }
    }

    // The first run of a freshly opened dialog: this month, not void.
    void thisMonth()
    {
        const QDate today = QDate::currentDate();
        QVERIFY(Exec(QStringLiteral("insert into sp_spdbb (djbh, kdrq, ckckmc, rkckmc, sfzf) values "
                                    "('N1', ?, 'A库', 'B库', 'N'), ('N2', ?, 'A库', 'B库', 'Y'), "
                                    "('N3', ?, 'A库', 'B库', 'N')"),
                     {today.toString(Qt::ISODate), today.toString(Qt::ISODate),
                      QDate(today.year(), today.month(), 1).addDays(-1).toString(Qt::ISODate)}));
        Pair p = Open(QStringLiteral("spdbmx"));
        p.dialog->SpeedButton1Click();
        QCOMPARE(Rows(p, QStringLiteral("spdbmx")), QStringList{"N1:"});
    }

    void transferWarehouses_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("rows");
        // D1 A→B, D2 B→C, D6 C→A, D7 B→C in May.
        QTest::newRow("from A to B") << "spdbmx" << Boxes{{"ComboBox3", "A库"}, {"ComboBox4", "B库"}}
                                     << QStringList{"D1:G1", "D1:G2"};
        QTest::newRow("from A to C") << "spdbmx" << Boxes{{"ComboBox3", "A库"}, {"ComboBox4", "C库"}} << QStringList{};
        QTest::newRow("from A or C") << "spdbmx" << Boxes{{"ComboBox3", "/A库/C库/"}}
                                     << QStringList{"D1:G1", "D1:G2", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"};
        QTest::newRow("into A or C") << "spdbmx" << Boxes{{"ComboBox4", "/A库/C库/"}}
                                     << QStringList{"D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4", "D7:"};
        QTest::newRow("from other than A, into other than C")
            << "spdbmx" << Boxes{{"ComboBox3", "\\A库\\"}, {"ComboBox4", "\\C库\\"}}
            << QStringList{"D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"};
        QTest::newRow("summary from B") << "spdbhz" << Boxes{{"ComboBox3", "B库"}} << QStringList{"=0/0/0", "G1=4/10/2.5"};
        QTest::newRow("a name with a quote") << "spdbmx" << Boxes{{"ComboBox3", "A库' or '1'='1"}} << QStringList{};
    }

    // The two warehouse boxes filter the issuing and the receiving warehouse
    // each; a transfer must pass both.
    void transferWarehouses()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        Pair p = Open(unit);
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, unit), rows);
    }
};

QTEST_MAIN(TestStockMoveReports)
#include "tst_stockmovereports.moc"
