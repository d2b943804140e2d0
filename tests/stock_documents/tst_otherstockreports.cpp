// The detail and summary reports of other receipts and other issues over the
// same documents in each kind's tables (ReportFixtures.h), driven through
// their criteria dialogs: names, columns, the partner's words, the warehouse
// and partner's-number criteria, and the shipped templates.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "../reports/ReportFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "platform/report/ReportTemplate.h"
#include "stock_documents/OtherStockReports.h"

using namespace reportfx;

namespace {

// Opens the report window and criteria dialog of a unit: the unit is a kind code plus a two-letter
// suffix, and IsSummary picks the summary or the detail definition.
Pair Open(const QString &unit)
{
    // Drops the suffix, so "qtckhz" gives "qtck" for KindWindows::Summary.
    const QString code = unit.left(unit.size() - 2);
    return OpenPair(IsSummary(unit) ? KindWindows::Summary(code) : KindWindows::Detail(code));
}

using Boxes = QMap<QString, QString>;

} // namespace

// Each test row starts from the shared report documents in both kinds' tables, then runs one
// unit's criteria dialog and reads the window's grid, criteria and template.
class TestOtherStockReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
        // Both kinds get the same documents, so qtrk and qtck rows in rows_data expect the same
        // results.
        for (const QString kind : {QStringLiteral("qtrk"), QStringLiteral("qtck")}) {
            QVERIFY(InsertDocuments(kind));
            // Gives each document its warehouse name from Docs and a partner's number of "WD-"
            // followed by its djbh; the warehouse and partner's-number criteria in rows filter on
            // these two columns.
            for (const Doc &d : Docs())
                QVERIFY(Exec(QStringLiteral("update sp_%1b set ckmc=?, wldwdh=? where djbh=?").arg(kind),
                             {QString::fromUtf8(d.ckmc), QStringLiteral("WD-") + QString::fromLatin1(d.djbh),
                              QString::fromLatin1(d.djbh)}));
        }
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
        QTest::addColumn<QStringList>("columns"); // the first three and the last
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("labels"); // of the criteria after 作废
        const QStringList summaryColumns{"商品编号", "商品名称", "商品规格", "备注"};
        const QStringList in{"往来单位单号%", "入库仓库", "入库日期"};
        const QStringList out{"往来单位单号%", "出库仓库", "出库日期"};
        // Detail windows have 27 grid columns and summary windows have 10; only the first three
        // titles and the last one are compared.
        QTest::newRow("qtrkmx") << "qtrkmx" << "其它入库明细表" << "06b3f4z"
                                << QStringList{"单据编号", "入库日期", "入库仓库", "备注"} << 27 << in;
        QTest::newRow("qtrkhz") << "qtrkhz" << "其它入库汇总表" << "06b3f5z" << summaryColumns << 10 << in;
        QTest::newRow("qtckmx") << "qtckmx" << "其它出库明细表" << "06b4f4z"
                                << QStringList{"单据编号", "出库日期", "出库仓库", "备注"} << 27 << out;
        QTest::newRow("qtckhz") << "qtckhz" << "其它出库汇总表" << "06b4f5z" << summaryColumns << 10 << out;
    }

    // Names, captions, columns and criteria of the four windows; the shipped
    // template fills Memo100 and Memo18 and prints fields of the query.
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
        QCOMPARE((QStringList{grid->column(0).title, grid->column(1).title, grid->column(2).title,
                              grid->column(count - 1).title}),
                 columns);
        QStringList shown;
        for (const ReportCriterion &c : p.dialog->criteria())
            shown << c.label;
        // The partner's code and name criteria sit at positions 8 and 9 under the partner's words;
        // from position 15 on come the partner's number, the kind's warehouse and the kind's date.
        QCOMPARE(shown.mid(8, 2), (QStringList{"往来单位编号", "往来单位名称%"}));
        QCOMPARE(shown.mid(15), labels);

        TfrTemplate t;
        QString error;
        // Loads the template shipped under resources at the path the window's definition gives, so
        // a template that does not parse fails with the loader's error text.
        QVERIFY2(t.load(SourcePath("resources/" + p.window->definition().templatePath()), &error), qPrintable(error));
        QVERIFY(t.object("Memo100") && t.object("Memo18"));
        QVERIFY(t.object("Memo1") && t.object("Memo1")->text == caption);
        int bound = 0;
        // Only objects on the master data band must be field references; other bands such as the
        // title with Memo1 are not checked here.
        for (const TfrObject &o : std::as_const(t.objects)) {
            if (o.band != TfrBandType::MasterData)
                continue;
            // Strips the brackets, so "[spbh]" gives "spbh", which must be a field of the window's
            // query.
            const QString field = o.text.mid(1, o.text.size() - 2);
            QVERIFY2(o.text.startsWith('[') && p.window->ADOQuery1->hasField(field), qPrintable(o.text));
            ++bound;
        }
        // Fails a template whose master data band has no objects, which the loop alone would let
        // pass.
        QVERIFY(bound > 0);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");
        for (const char *kind : {"qtrk", "qtck"}) {
            const QString mx = QString::fromLatin1(kind) + "mx";
            const QString hz = QString::fromLatin1(kind) + "hz";
            // Detail rows read "document:goods" and summary rows read "goods=values"; in every row
            // here the first footer value equals the number of rows, for example 9 rows and
            // "9|19|49.5" for all of May.
            QTest::addRow("%s May", qPrintable(mx))
                << mx << Boxes{} << QStringList{"D1:G1", "D1:G2", "D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4",
                                                "D6:G4", "D7:"}
                << "9|19|49.5";
            // A slash-delimited warehouse list keeps documents of A库 and C库, leaving 7 of May's 9
            // rows.
            QTest::addRow("%s warehouses A and C", qPrintable(mx))
                << mx << Boxes{{"ComboBox120", "/A库/C库/"}}
                << QStringList{"D1:G1", "D1:G2", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"} << "7|15|39.5";
            // A backslash-delimited list excludes B库 from the summary.
            QTest::addRow("%s all but B", qPrintable(hz))
                << hz << Boxes{{"ComboBox120", "\\B库\\"}}
                << QStringList{"G1=10/20/2", "G2=5/15/3", "G3=0/3/0", "G4=0/1.5/0"} << "4|15|39.5";
            // The partner's number criterion is a partial match against the "WD-" numbers set in
            // init.
            QTest::addRow("%s partner's number", qPrintable(mx))
                << mx << Boxes{{"Edit77", "-D2"}} << QStringList{"D2:G1"} << "1|4|10";
            QTest::addRow("%s partner", qPrintable(hz))
                << hz << Boxes{{"Edit55", "S2"}} << QStringList{"G1=4/10/2.5", "G3=0/3/0", "G4=0/1.5/0"}
                << "3|4|14.5";
        }
    }

    // May's documents (both ends inclusive, void ones out) by warehouse
    // list, partner's number and partner; summaries per goods.
    void rows()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        Pair p = Open(unit);
        // Fills the named boxes, runs the dialog over May and expects no messages, so a refused
        // criterion fails here before the rows are compared.
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, unit), rows);
        QCOMPARE(FooterLine(p, unit), footers);
    }
};

QTEST_MAIN(TestOtherStockReports)
#include "tst_otherstockreports.moc"
