// The detail and summary reports of requisitions for use (lyd) and their
// returns (lyghd) over the same seven documents in each kind's tables
// (ReportFixtures.h: May 2024, departments 0001, 00010001 below it and 0002,
// warehouses A库 B库 C库), driven through their criteria dialogs: quantities
// only, filtered by department and warehouse.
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
    // Only "hz" opens the summary window; any other report string opens the detail.
    return OpenPair(report == QLatin1String("hz") ? KindWindows::Summary(kind) : KindWindows::Detail(kind));
}

// Maps each department code to its name; it fills bmmc on insert and names the picked department
// in the dialog.
const QMap<QString, QString> Departments = {{"0001", "生产部"}, {"00010001", "生产一组"}, {"0002", "行政部"}};

// The seven documents in the kind's tables, with their warehouses and
// departments; the lines keep a name of their own ("行G1").
bool InsertKindDocuments(const QString &kind)
{
    // Once any insert fails, the && stops further Exec calls, and the function returns false for
    // init's QVERIFY.
    bool ok = true;
    for (const Doc &d : Docs()) {
        const QString bmbh = QString::fromLatin1(d.bmbh);
        // Headers go to sp_<kind>b with only the warehouse name and no code; a department code
        // missing from Departments gets an empty bmmc.
        ok = ok && Exec(QStringLiteral("insert into sp_%1b (djbh, kdrq, jbrbh, jbrxm, sfsh, sfzf, ckmc, bmbh, bmmc) "
                                       "values (?, ?, 'P1', '张三', ?, ?, ?, ?, ?)")
                            .arg(kind),
                        {QString::fromLatin1(d.djbh), QString::fromLatin1(d.kdrq), d.approved ? "Y" : "N",
                         d.isVoid ? "Y" : "N", QString::fromUtf8(d.ckmc), bmbh, Departments.value(bmbh)});
        for (const Line &l : d.lines) {
            const QString spbh = QString::fromLatin1(l.spbh);
            // Every line gets the remark 行备注, which the "detail line remark" case finds with 行备.
            ok = ok && Exec(QStringLiteral("insert into sp_%1jlb (djbh, spbh, spmc, sl, bz) values (?, ?, ?, ?, ?)")
                                .arg(kind),
                            {QString::fromLatin1(d.djbh), spbh, QStringLiteral("行") + spbh, l.sl,
                             QStringLiteral("行备注")});
        }
    }
    return ok;
}

// The summary rows as the grid shows them: "spbh=quantity".
QStringList QuantityRows(const DBGridEh *grid)
{
    // Display texts come from the grid's model, so the quantities are compared exactly as the grid
    // formats them.
    const DataSetModel *m = grid->dataModel();
    const int code = grid->columnIndex(QStringLiteral("spbh"));
    const int qty = grid->columnIndex(QStringLiteral("sumsl"));
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->displayText(r, code) + QLatin1Char('=') + m->displayText(r, qty);
    return out;
}

QStringList ShownRows(const Pair &p, const QString &report)
{
    // The summary is read from the grid and the detail from the query rows through DetailRows.
    return report == QLatin1String("hz") ? QuantityRows(p.window->DBGridEh1) : DetailRows(p.window->ADOQuery1);
}

// Footer line 2 of the count and quantity columns: "count|qty".
QString QuantityFooters(const Pair &p, const QString &report)
{
    const DBGridEh *grid = p.window->DBGridEh1;
    const QString qty = report == QLatin1String("hz") ? QStringLiteral("sumsl") : QStringLiteral("sl");
    // Footer row 1 is the second footer line; column 0 holds the count, and the quantity column is
    // sumsl in the summary and sl in the detail.
    return grid->footerText(1, 0) + QLatin1Char('|') + grid->footerText(1, grid->columnIndex(qty));
}

// The column titles in grid order.
QStringList Titles(const DBGridEh *grid)
{
    QStringList t;
    for (int c = 0; c < grid->columnCount(); ++c)
        t << grid->column(c).title;
    return t;
}

} // namespace

class TestRequisitionReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The kinds are registered before the documents are inserted into both kinds' tables, and
        // a failed insert aborts init.
        openReportTest();
        RegisterStockDocumentKinds();
        QVERIFY(InsertKindDocuments(QStringLiteral("lyd")));
        QVERIFY(InsertKindDocuments(QStringLiteral("lyghd")));
    }

    void cleanup()
    {
        closeTestApp();
    }

    // May of each kind (both ends inclusive), void documents out by default
    // and in once 作废 is emptied; then by department (and the departments
    // below it), warehouse, goods and remark.
    void reportRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("report");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QString>("department"); // a picked department code
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");

        // D5 is void and left out by default; D6 gives several lines; "D7:" is a document without
        // goods, which the summary shows as the "=0" row with an empty code. The footer 9|19
        // counts these nine rows and their total of 19.
        const QStringList mayDetail{"D1:G1", "D1:G2", "D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4", "D7:"};
        QStringList withVoid = mayDetail;
        // With void documents let in, D5's G3 line joins at position 3 and adds 7, lifting the
        // total from 19 to 26 and G3 from 0 to 7.
        withVoid.insert(3, "D5:G3");
        const QStringList maySummary{"=0", "G1=14", "G2=5", "G3=0", "G4=0"};
        for (const char *kind : {"lyd", "lyghd"}) {
            QTest::addRow("%s detail May", kind) << kind << "mx" << Boxes() << "" << mayDetail << "9|19";
            QTest::addRow("%s summary May", kind) << kind << "hz" << Boxes() << "" << maySummary << "5|19";
        }
        // Emptying ComboBox52, which defaults to N, drops the void filter.
        QTest::newRow("detail with void") << "lyghd" << "mx" << Boxes{{"ComboBox52", ""}} << "" << withVoid << "10|26";
        QTest::newRow("summary with void") << "lyd" << "hz" << Boxes{{"ComboBox52", ""}} << ""
                                           << QStringList{"=0", "G1=14", "G2=5", "G3=7", "G4=0"} << "5|26";
        QTest::newRow("detail department and below") << "lyd" << "mx" << Boxes() << "0001"
                                                     << QStringList{"D1:G1", "D1:G2", "D2:G1"} << "3|19";
        // Only the lower department is picked, so just its document shows, with G1 at 4.
        QTest::newRow("summary department below") << "lyghd" << "hz" << Boxes() << "00010001"
                                                  << QStringList{"G1=4"} << "1|4";
        QTest::newRow("summary other department") << "lyd" << "hz" << Boxes() << "0002"
                                                  << QStringList{"G3=0", "G4=0"} << "2|0";
        QTest::newRow("detail warehouse B库") << "lyghd" << "mx" << Boxes{{"ComboBox120", "B库"}} << ""
                                             << QStringList{"D2:G1", "D7:"} << "2|4";
        // A list between backslashes leaves out the named warehouses, so only C库 documents remain,
        // giving G3 and G4.
        QTest::newRow("summary all but A库 and B库") << "lyd" << "hz" << Boxes{{"ComboBox120", "\\A库\\B库\\"}} << ""
                                                    << QStringList{"G3=0", "G4=0"} << "2|0";
        QTest::newRow("detail approved") << "lyd" << "mx" << Boxes{{"ComboBox51", "Y"}} << ""
                                         << QStringList{"D1:G1", "D1:G2"} << "2|15";
        QTest::newRow("summary goods G1") << "lyghd" << "hz" << Boxes{{"Edit50", "G1"}} << "" << QStringList{"G1=14"}
                                          << "1|14";
        // 备注%: the lines' remark in the detail, the goods' remark in the summary.
        QTest::newRow("detail line remark") << "lyd" << "mx" << Boxes{{"Edit62", "行备"}} << "" << mayDetail.mid(0, 8)
                                            << "8|19";
        // 进 matches only G4's goods remark, which is not the line remark.
        QTest::newRow("summary goods remark") << "lyd" << "hz" << Boxes{{"Edit62", "进"}} << "" << QStringList{"G4=0"}
                                              << "1|0";
    }

    void reportRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, report);
        QFETCH(Boxes, boxes);
        QFETCH(QString, department);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        Pair p = Open(kind, report);
        // Here the picked department carries its real name from Departments.
        if (!department.isEmpty())
            p.dialog->setPickedNode(p.dialog->indexOf(QStringLiteral("Edit25")), department,
                                    Departments.value(department));
        RunMay(*p.dialog, boxes);
        // The run must show no message at all.
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(ShownRows(p, report), rows);
        QCOMPARE(QuantityFooters(p, report), footers);
    }

    void windowsAndRights_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("queryRight");
        QTest::addColumn<QStringList>("words"); // date, warehouse, department
        const QStringList lyd{"领用日期", "出库仓库", "领用部门"};
        const QStringList lyghd{"归还日期", "入库仓库", "归还部门"};
        QTest::newRow("lydmx") << "lyd" << "mx" << "领用单明细表" << "06a1f2k1z" << lyd;
        QTest::newRow("lydhz") << "lyd" << "hz" << "领用单汇总表" << "06a1f3k1z" << lyd;
        QTest::newRow("lyghdmx") << "lyghd" << "mx" << "领用归还单明细表" << "06a2f2k1z" << lyghd;
        QTest::newRow("lyghdhz") << "lyghd" << "hz" << "领用归还单汇总表" << "06a2f3k1z" << lyghd;
    }

    // Each window and dialog under the kind's names, captions and rights,
    // without a price, an amount or a partner; the shipped template fills
    // Memo100 and Memo18 and prints the query's fields.
    void windowsAndRights()
    {
        QFETCH(QString, kind);
        QFETCH(QString, report);
        QFETCH(QString, caption);
        QFETCH(QString, queryRight);
        QFETCH(QStringList, words);
        // The operator's rights string is built from the case's query right followed by _0; the
        // checks below show it enables SpeedButton1 and leaves SpeedButton3 disabled.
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
        // Each of the definition's four right codes must exist exactly once in sp_xtqxb.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {p.window->definition().rightCode(k)}).toInt(),
                     1);

        const CriteriaDialog &d = *p.dialog;
        QCOMPARE(d.criteria().at(d.indexOf("DateTimePicker1")).label, words.at(0));
        QCOMPARE(d.criteria().at(d.indexOf("ComboBox120")).label, words.at(1));
        QCOMPARE(d.criteria().at(d.indexOf("Edit25")).label, words.at(2));
        // No partner edit and no settlement combo exist in these dialogs.
        QCOMPARE(d.indexOf("Edit55"), -1);
        QCOMPARE(d.indexOf("ComboBox92"), -1);
        // Department | warehouse, then 审核 | 作废, then the dates.
        QVERIFY(d.criteria().at(d.indexOf("Edit58")).tab < d.criteria().at(d.indexOf("Edit25")).tab);
        QVERIFY(d.criteria().at(d.indexOf("ComboBox120")).tab < d.criteria().at(d.indexOf("ComboBox51")).tab);
        // 作废 defaults to N and the start date is ticked, which is why reportRows shows May without
        // void documents unless ComboBox52 is emptied.
        QCOMPARE(d.text(d.indexOf("ComboBox52")), QStringLiteral("N"));
        QVERIFY(d.fromDate(d.indexOf("DateTimePicker1"))->isChecked());

        const DBGridEh *grid = p.window->DBGridEh1;
        if (report == QLatin1String("mx"))
            QCOMPARE(Titles(grid), QStringList({"单据编号", words.at(0), words.at(1), "商品编号", "商品名称", "商品规格",
                                                "分类名称", "数量", "单位", "条形码", words.at(2), "经办人", "审核",
                                                "作废", "备注"}));
        else
            QCOMPARE(Titles(grid), QStringList({"商品编号", "商品名称", "商品规格", "分类名称", "数量", "单位",
                                                "条形码", "备注"}));

        TfrTemplate t;
        QString error;
        QVERIFY2(t.load(SourcePath("resources/" + p.window->definition().templatePath()), &error), qPrintable(error));
        QVERIFY(t.object("Memo100") && t.object("Memo18"));
        // Only master-data objects are checked: each must be a bracketed field name, which mid
        // strips to test against the query's fields.
        for (const TfrObject &o : std::as_const(t.objects)) {
            if (o.band != TfrBandType::MasterData)
                continue;
            const QString field = o.text.mid(1, o.text.size() - 2);
            QVERIFY2(o.text.startsWith('[') && p.window->ADOQuery1->hasField(field), qPrintable(o.text));
        }
    }
};

QTEST_MAIN(TestRequisitionReports)
#include "tst_requisitionreports.moc"
