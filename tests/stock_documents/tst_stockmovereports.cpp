// The detail and summary reports of transfers, losses and overflows over the
// same seven documents in each kind's tables (ReportFixtures.h: May 2024,
// warehouses A库 B库 C库; a transfer goes from its document's warehouse to
// the next one, A库 to B库, B库 to C库, C库 to A库), driven through their
// criteria dialogs: names, columns and boxes, rows for a date range with
// void documents left out, the warehouse filters and their refusals.
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "../reports/ReportFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "stock_documents/StockMoveReports.h"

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

// The seven documents in the tables of "spdb", "spbs" or "spby".
bool InsertKindDocuments(const QString &kind)
{
    const bool transfer = kind == QLatin1String("spdb");
    bool ok = true;
    for (const Doc &d : Docs()) {
        const QString djbh = QString::fromLatin1(d.djbh);
        const QString ckmc = QString::fromUtf8(d.ckmc);
        ok = ok && Exec(QStringLiteral("insert into sp_%1b (djbh, kdrq, jbrbh, jbrxm, sfsh, sfzf) "
                                       "values (?, ?, 'P1', '张三', ?, ?)")
                            .arg(kind),
                        {djbh, QString::fromLatin1(d.kdrq), d.approved ? "Y" : "N", d.isVoid ? "Y" : "N"});
        ok = ok
             && (transfer ? Exec(QStringLiteral("update sp_spdbb set ckckmc=?, rkckmc=? where djbh=?"),
                                 {ckmc, NextWarehouse(ckmc), djbh})
                          : Exec(QStringLiteral("update sp_%1b set ckmc=? where djbh=?").arg(kind), {ckmc, djbh}));
        for (const Line &l : d.lines) {
            const QString spbh = QString::fromLatin1(l.spbh);
            ok = ok && Exec(QStringLiteral("insert into sp_%1jlb (djbh, spbh, spmc, sl, dj, je, bz) "
                                           "values (?, ?, ?, ?, ?, ?, '行备注')")
                                .arg(kind),
                            {djbh, spbh, QStringLiteral("行") + spbh, l.sl, l.dj, l.sl * l.dj});
        }
    }
    return ok;
}

const QStringList Units{"spdbmx", "spdbhz", "spbsmx", "spbshz", "spbymx", "spbyhz"};

} // namespace

class TestStockMoveReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        for (const QString kind : {QStringLiteral("spdb"), QStringLiteral("spbs"), QStringLiteral("spby")})
            QVERIFY(InsertKindDocuments(kind));
    }

    void cleanup()
    {
        closeTestApp();
    }

    void windows_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("menuCode");
        QTest::addColumn<QStringList>("columns"); // up to the goods code
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("labels"); // of the criteria after 作废
        const QStringList summary{"商品编号"};
        const QStringList transfer{"出库仓库", "入库仓库", "调拨日期"};
        QTest::newRow("spdbmx") << "spdbmx" << "商品调拨明细表" << "06a9f2z"
                                << QStringList{"单据编号", "调拨日期", "出库仓库", "入库仓库", "商品编号"} << 17
                                << transfer;
        QTest::newRow("spdbhz") << "spdbhz" << "商品调拨汇总表" << "06a9f3z" << summary << 10 << transfer;
        QTest::newRow("spbsmx") << "spbsmx" << "商品报损明细表" << "06b1f2z"
                                << QStringList{"单据编号", "报损日期", "出库仓库", "商品编号"} << 16
                                << QStringList{"出库仓库", "报损日期"};
        QTest::newRow("spbshz") << "spbshz" << "商品报损汇总表" << "06b1f3z" << summary << 10
                                << QStringList{"出库仓库", "报损日期"};
        QTest::newRow("spbymx") << "spbymx" << "商品报溢明细表" << "06b2f2z"
                                << QStringList{"单据编号", "报溢日期", "入库仓库", "商品编号"} << 16
                                << QStringList{"入库仓库", "报溢日期"};
        QTest::newRow("spbyhz") << "spbyhz" << "商品报溢汇总表" << "06b2f3z" << summary << 10
                                << QStringList{"入库仓库", "报溢日期"};
    }

    // Names, captions, columns and criteria of the six windows (no partner
    // boxes); the shipped templates.
    void windows()
    {
        QFETCH(QString, unit);
        QFETCH(QString, caption);
        QFETCH(QString, menuCode);
        QFETCH(QStringList, columns);
        QFETCH(int, count);
        QFETCH(QStringList, labels);
        Pair p = Open(unit);
        QCOMPARE(p.window->objectName(), "sp_" + unit + "_frm");
        QCOMPARE(p.dialog->objectName(), "sp_" + unit + "find_frm");
        QCOMPARE(p.window->windowTitle(), caption);
        QCOMPARE(p.window->definition().menuCode, menuCode);
        QCOMPARE(p.window->N1->text(), caption + "打印");
        const DBGridEh *grid = p.window->DBGridEh1;
        QCOMPARE(grid->columnCount(), count);
        QStringList titles;
        for (int c = 0; c < columns.size(); ++c)
            titles << grid->column(c).title;
        QCOMPARE(titles, columns);
        QStringList shown;
        for (const ReportCriterion &c : p.dialog->criteria())
            shown << c.label;
        QCOMPARE(shown.mid(0, 10), (QStringList{"商品编号", "商品名称%", "条形码%", "商品规格%", "分类名称", "单位", "备注%",
                                                "单据编号", "经办人编号", "经办人姓名"}));
        QCOMPARE(shown.mid(10, 2), (QStringList{"审核", "作废"}));
        QCOMPARE(shown.mid(12), labels);
        for (const char *name : {"Edit61", "Edit62", "Edit57", "Edit58", "ComboBox51", "ComboBox52"})
            QVERIFY2(p.dialog->findChild<QWidget *>(QString::fromLatin1(name)), name);
        QVERIFY(!p.dialog->findChild<QWidget *>(QStringLiteral("Edit55")));
        if (labels.size() == 3) {
            // Each warehouse box with its own 多仓库.
            QVERIFY(p.dialog->findChild<QWidget *>(QStringLiteral("ComboBox3")));
            QVERIFY(p.dialog->findChild<QWidget *>(QStringLiteral("ComboBox4")));
            for (const char *name : {"SpeedButton81", "SpeedButton82"}) {
                auto *b = p.dialog->findChild<QPushButton *>(QString::fromLatin1(name));
                QVERIFY2(b && b->text() == QStringLiteral("多仓库"), name);
            }
        } else {
            QVERIFY(p.dialog->findChild<QWidget *>(QStringLiteral("ComboBox120")));
        }
        VerifyShippedTemplate(*p.window);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");
        for (const QString &unit : Units) {
            if (IsSummary(unit))
                QTest::addRow("%s May", qPrintable(unit))
                    << unit << Boxes{}
                    << QStringList{"=0/0/0", "G1=14/30/2.14", "G2=5/15/3", "G3=0/3/0", "G4=0/1.5/0"} << "5|19|49.5";
            else
                QTest::addRow("%s May", qPrintable(unit))
                    << unit << Boxes{}
                    << QStringList{"D1:G1", "D1:G2", "D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4", "D7:"}
                    << "9|19|49.5";
        }
        QTest::newRow("spbsmx void too") << "spbsmx" << Boxes{{"ComboBox52", ""}}
                                         << QStringList{"D1:G1", "D1:G2", "D2:G1", "D5:G3", "D6:G3", "D6:G3",
                                                        "D6:G4", "D6:G4", "D6:G4", "D7:"}
                                         << "10|26|56.5";
        QTest::newRow("spbymx void only") << "spbymx" << Boxes{{"ComboBox52", "Y"}} << QStringList{"D5:G3"}
                                          << "1|7|7";
        QTest::newRow("spbyhz approved") << "spbyhz" << Boxes{{"ComboBox51", "Y"}}
                                         << QStringList{"G1=10/20/2", "G2=5/15/3"} << "2|15|35";
        QTest::newRow("spbshz warehouses A and C")
            << "spbshz" << Boxes{{"ComboBox120", "/A库/C库/"}}
            << QStringList{"G1=10/20/2", "G2=5/15/3", "G3=0/3/0", "G4=0/1.5/0"} << "4|15|39.5";
        QTest::newRow("spbymx all but A") << "spbymx" << Boxes{{"ComboBox120", "\\A库\\"}}
                                          << QStringList{"D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4", "D7:"}
                                          << "7|4|14.5";
        QTest::newRow("spbsmx one warehouse") << "spbsmx" << Boxes{{"ComboBox120", "B库"}}
                                              << QStringList{"D2:G1", "D7:"} << "2|4|10";
    }

    // May's documents (both ends inclusive, void ones out while 作废 says
    // "N"), by approval, void state and warehouse; summaries per goods, the
    // document without lines as a row without goods.
    void rows()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        Pair p = Open(unit);
        QCOMPARE(p.dialog->text(p.dialog->indexOf(QStringLiteral("ComboBox52"))), QStringLiteral("N"));
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, unit), rows);
        QCOMPARE(FooterLine(p, unit), footers);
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
