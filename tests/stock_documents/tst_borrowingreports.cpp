// The detail and summary reports of the four borrowing and lending kinds and
// the two gift kinds over
// the same seven documents in each kind's tables (ReportFixtures.h: May 2024,
// partners S1 and S2, warehouses A库 B库 C库), driven through their criteria
// dialogs.
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "../reports/ReportFixtures.h"
#include "TestSupport.h"
#include "platform/report/ReportTemplate.h"
#include "KindWindows.h"
#include "stock_documents/StockDocumentKinds.h"

using namespace reportfx;

namespace {

using Boxes = QMap<QString, QString>; // control name -> text

// The report window of a kind ("jrd") and report ("mx", "hz"), shown, with
// its criteria dialog shown.
Pair Open(const QString &kind, const QString &report)
{
    return OpenPair(report == QLatin1String("hz") ? KindWindows::Summary(kind) : KindWindows::Detail(kind));
}

// The seven documents in the kind's tables, each in its warehouse.
bool InsertKindDocuments(const QString &kind)
{
    bool ok = InsertDocuments(kind);
    for (const Doc &d : Docs())
        ok = ok && Exec(QStringLiteral("update sp_%1b set ckmc=? where djbh=?").arg(kind),
                        {QString::fromUtf8(d.ckmc), QString::fromLatin1(d.djbh)});
    return ok;
}

const QStringList Kinds = {"jrd", "jrghd", "jcd", "jcghd", "hzd", "zsd"};

} // namespace

class TestBorrowingReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        RegisterStockDocumentKinds();
        for (const QString &kind : Kinds)
            QVERIFY(InsertKindDocuments(kind));
    }

    void cleanup()
    {
        closeTestApp();
    }

    // May of every kind (both ends inclusive: D1 at the first midnight and D2
    // at 23:59 of the last day are in, D4 the day before and D3 at the
    // midnight after are out), void documents out by default and in once 作废
    // is emptied; then by partner, warehouse list, goods and remark.
    void reportRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("report");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");

        const QStringList mayDetail = MayDetailRows();
        const QStringList withVoid = MayDetailRows(true);
        // The documents without lines form one row with empty goods; goods
        // whose quantities add up to zero have no average (shown 0), never
        // the quotient of a rounding remainder.
        const QStringList maySummary = MaySummaryRows();
        for (const QString &kind : Kinds) {
            const QByteArray k = kind.toLatin1();
            QTest::addRow("%s detail May", k.data()) << kind << "mx" << Boxes() << mayDetail << "9|19|49.5";
            QTest::addRow("%s summary May", k.data()) << kind << "hz" << Boxes() << maySummary << "5|19|49.5";
        }
        QTest::newRow("detail with void") << "jrghd" << "mx" << Boxes{{"ComboBox52", ""}} << withVoid << "10|26|56.5";
        QTest::newRow("summary with void")
            << "jcd" << "hz" << Boxes{{"ComboBox52", ""}}
            << QStringList{"=0/0/0", "G1=14/30/2.14", "G2=5/15/3", "G3=7/10/1.43", "G4=0/1.5/0"} << "5|26|56.5";
        QTest::newRow("detail partner S1") << "jcghd" << "mx" << Boxes{{"Edit55", "S1"}}
                                           << QStringList{"D1:G1", "D1:G2", "D7:"} << "3|15|35";
        QTest::newRow("detail partner name") << "jrd" << "mx" << Boxes{{"Edit56", "乙"}}
                                             << QStringList{"D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"}
                                             << "6|4|14.5";
        QTest::newRow("summary approved") << "jrghd" << "hz" << Boxes{{"ComboBox51", "Y"}}
                                          << QStringList{"G1=10/20/2", "G2=5/15/3"} << "2|15|35";
        QTest::newRow("detail warehouse B库") << "jrd" << "mx" << Boxes{{"ComboBox120", "B库"}}
                                             << QStringList{"D2:G1", "D7:"} << "2|4|10";
        QTest::newRow("detail either A库 or B库") << "jcd" << "mx" << Boxes{{"ComboBox120", "/A库/B库/"}}
                                                 << QStringList{"D1:G1", "D1:G2", "D2:G1", "D7:"} << "4|19|45";
        QTest::newRow("summary all but A库 and B库") << "jcghd" << "hz" << Boxes{{"ComboBox120", "\\A库\\B库\\"}}
                                                    << QStringList{"G3=0/3/0", "G4=0/1.5/0"} << "2|0|4.5";
        QTest::newRow("summary goods G1") << "jrd" << "hz" << Boxes{{"Edit50", "G1"}}
                                          << QStringList{"G1=14/30/2.14"} << "1|14|30";
        // 备注%: the lines' remark in the detail, the goods' remark in the summary.
        QTest::newRow("detail line remark") << "jcd" << "mx" << Boxes{{"Edit62", "行备"}} << mayDetail.mid(0, 8)
                                            << "8|19|49.5";
        QTest::newRow("summary goods remark") << "jcd" << "hz" << Boxes{{"Edit62", "进"}} << QStringList{"G4=0/1.5/0"}
                                              << "1|0|1.5";
        QTest::newRow("summary line remark finds nothing")
            << "jcd" << "hz" << Boxes{{"Edit62", "行备"}} << QStringList() << "0|0|0";
    }

    void reportRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, report);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        Pair p = Open(kind, report);
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, report), rows);
        QCOMPARE(FooterLine(p, report), footers);
    }

    // Approved rows blue, void rows red in the detail report; the summary
    // has no state colours.
    void detailRowColours()
    {
        QVERIFY(Exec("update sp_jcdb set sfsh='Y' where djbh='D5'")); // approved, then voided: red
        Pair p = Open(QStringLiteral("jcd"), QStringLiteral("mx"));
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
        Pair summary = Open(QStringLiteral("jcd"), QStringLiteral("hz"));
        RunMay(*summary.dialog, {{"ComboBox52", ""}});
        const DataSetModel *sm = summary.window->DBGridEh1->dataModel();
        for (int r = 0; r < sm->rowCount(); ++r)
            QVERIFY(!sm->data(sm->index(r, 1), Qt::ForegroundRole).isValid());
    }

    void windowsAndRights_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("queryRight");
        QTest::addColumn<QString>("dateCaption");
        QTest::addColumn<QString>("warehouseCaption");
        QTest::newRow("jrdmx") << "jrd" << "mx" << "借入单明细表" << "06a3f2k1z" << "借入日期" << "入库仓库";
        QTest::newRow("jrdhz") << "jrd" << "hz" << "借入单汇总表" << "06a3f3k1z" << "借入日期" << "入库仓库";
        QTest::newRow("jrghdmx") << "jrghd" << "mx" << "借入归还单明细表" << "06a4f2k1z" << "归还日期" << "出库仓库";
        QTest::newRow("jrghdhz") << "jrghd" << "hz" << "借入归还单汇总表" << "06a4f3k1z" << "归还日期" << "出库仓库";
        QTest::newRow("jcdmx") << "jcd" << "mx" << "借出单明细表" << "06a5f2k1z" << "借出日期" << "出库仓库";
        QTest::newRow("jcdhz") << "jcd" << "hz" << "借出单汇总表" << "06a5f3k1z" << "借出日期" << "出库仓库";
        QTest::newRow("jcghdmx") << "jcghd" << "mx" << "借出归还单明细表" << "06a6f2k1z" << "归还日期" << "入库仓库";
        QTest::newRow("jcghdhz") << "jcghd" << "hz" << "借出归还单汇总表" << "06a6f3k1z" << "归还日期" << "入库仓库";
        QTest::newRow("hzdmx") << "hzd" << "mx" << "获赠单明细表" << "06a7f2k1z" << "获赠日期" << "入库仓库";
        QTest::newRow("hzdhz") << "hzd" << "hz" << "获赠单汇总表" << "06a7f3k1z" << "获赠日期" << "入库仓库";
        QTest::newRow("zsdmx") << "zsd" << "mx" << "赠送单明细表" << "06a8f2k1z" << "赠送日期" << "出库仓库";
        QTest::newRow("zsdhz") << "zsd" << "hz" << "赠送单汇总表" << "06a8f3k1z" << "赠送日期" << "出库仓库";
    }

    // Each window and dialog under the kind's names, captions and rights; the
    // shipped template fills Memo100 and Memo18 and prints the query's fields.
    void windowsAndRights()
    {
        QFETCH(QString, kind);
        QFETCH(QString, report);
        QFETCH(QString, caption);
        QFETCH(QString, queryRight);
        QFETCH(QString, dateCaption);
        QFETCH(QString, warehouseCaption);
        CurrentOperator = Tsp_user{QStringLiteral("00007"), QStringLiteral("录单员"), queryRight + "_0"};
        Pair p = Open(kind, report);
        const QString unit = "sp_" + kind + report;
        QCOMPARE(p.window->objectName(), unit + "_frm");
        QCOMPARE(p.dialog->objectName(), unit + "find_frm");
        QCOMPARE(p.window->windowTitle(), caption);
        QCOMPARE(p.window->N1->text(), caption + "打印");
        QCOMPARE(p.window->N3->text(), caption + "设计");
        QVERIFY(p.window->SpeedButton1->isEnabled());
        QVERIFY(!p.window->SpeedButton3->isEnabled()); // export not granted
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {p.window->definition().rightCode(k)}).toInt(),
                     1);
        const CriteriaDialog &d = *p.dialog;
        QCOMPARE(d.criteria().at(d.indexOf("DateTimePicker1")).label, dateCaption);
        QCOMPARE(d.criteria().at(d.indexOf("ComboBox120")).label, warehouseCaption);
        QCOMPARE(d.criteria().at(d.indexOf("Edit55")).label, QStringLiteral("往来单位编号"));
        QCOMPARE(d.text(d.indexOf("ComboBox52")), QStringLiteral("N"));
        QVERIFY(d.fromDate(d.indexOf("DateTimePicker1"))->isChecked());
        if (report == QLatin1String("mx")) {
            DBGridEh *grid = p.window->DBGridEh1;
            QCOMPARE(grid->column(grid->columnIndex("kdrq")).title, dateCaption);
            QCOMPARE(grid->column(grid->columnIndex("ckmc")).title, warehouseCaption);
        }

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

QTEST_MAIN(TestBorrowingReports)
#include "tst_borrowingreports.moc"
