// The report pair of every kind, once as a table over the kinds: a row per
// report unit ("cgzhmx", "lydhz") over the seven documents of
// ReportFixtures.h in the unit's kind. The windows' names, captions, columns
// and rights and the shipped templates; the boxes of the criteria dialogs
// with their captions and first values; the rows and footers for May with
// the row's criteria (quantity-only reports, requisitions for use and their
// returns, show "count|qty" footers and "spbh=qty" summary rows); the date
// bounds, the state colours and the refusal of a malformed warehouse list.
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "KindReports.h"
#include "TestSupport.h"

using namespace reportfx;

namespace {

// The criteria of a dialog as "control=caption", in the dialog's order.
QStringList BoxCaptions(const CriteriaDialog &dialog)
{
    QStringList out;
    for (const ReportCriterion &c : dialog.criteria())
        out << c.objectName + QLatin1Char('=') + c.label;
    return out;
}

// The criterion under this caption, or -1.
int Labelled(const CriteriaDialog &dialog, const QString &label)
{
    const QVector<ReportCriterion> &criteria = dialog.criteria();
    for (int i = 0; i < criteria.size(); ++i)
        if (criteria.at(i).label == label)
            return i;
    return -1;
}

const QStringList PricedKinds{"cgsq", "cgdd", "cgzh", "cgth", "cghh", "xsbj", "xsdd", "xsch", "xsth", "xshh", "jrd",
                              "jrghd", "jcd", "jcghd", "hzd", "zsd", "qtrk", "qtck", "spdb", "spbs", "spby"};
const QStringList QuantityKinds{"lyd", "lyghd"};

// What a quantity-only summary shows of the documents in May.
QStringList MayQuantityRows(bool withVoid = false)
{
    return {"=0", "G1=14", "G2=5", withVoid ? "G3=7" : "G3=0", "G4=0"};
}

// Adds a row "<unit> <case>".
void AddRow(const QString &unit, const char *what, const Boxes &boxes, const QStringList &rows, const QString &footers,
            const QStringList &node = {})
{
    QTest::addRow("%s %s", qPrintable(unit), what) << unit << boxes << node << rows << footers;
}

// What the report's query holds: "djbh:spbh" a detail row, "spbh=sumsl" a
// summary row.
QStringList QueryRows(const Pair &p, const QString &unit)
{
    const DataSet *ds = p.window->ADOQuery1;
    if (!IsSummary(unit))
        return DetailRows(ds);
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r)
        out << ds->valueAt(r, QStringLiteral("spbh")).toString() + QLatin1Char('=')
                   + ds->valueAt(r, QStringLiteral("sumsl")).toString();
    return out;
}

} // namespace

class TestKindReports : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openReportTest();
    }

    void cleanup()
    {
        closeTestApp();
    }

    void windowsAndRights_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("menuCode");
        QTest::addColumn<int>("count");          // columns of the grid
        QTest::addColumn<QStringList>("leading"); // the titles of the first columns
        const QStringList summary{"商品编号", "商品名称", "商品规格"};
        // A kind's pair: the caption's stem, the menu codes, the number of
        // columns and the leading titles of the detail and the summary.
        auto pair = [&summary](const char *kind, const char *stem, const char *detailMenu, const char *summaryMenu,
                               int detailCount, int summaryCount, const QStringList &detailLeading,
                               const QStringList &summaryLeading = {}) {
            const QString name = QString::fromUtf8(stem);
            QTest::addRow("%smx", kind) << QString::fromLatin1(kind) + "mx" << name + "明细表" << detailMenu
                                        << detailCount << detailLeading;
            QTest::addRow("%shz", kind) << QString::fromLatin1(kind) + "hz" << name + "汇总表" << summaryMenu
                                        << summaryCount << (summaryLeading.isEmpty() ? summary : summaryLeading);
        };
        pair("cgsq", "采购申请", "04a1f2z", "04a1f3z", 26, 10, {"单据编号", "申请日期", "商品编号"});
        pair("cgdd", "采购订单", "04a2f2z", "04a2f3z", 27, 10, {"单据编号", "订单日期", "商品编号"});
        pair("cgzh", "采购进货", "04a3f2z", "04a3f3z", 30, 10, {"单据编号", "进货日期", "入库仓库"});
        pair("cgth", "采购退货", "04a4f2z", "04a4f3z", 30, 10, {"单据编号", "退货日期", "出库仓库"});
        pair("cghh", "采购换货", "04a5f2z", "04a5f3z", 30, 10, {"单据编号", "换货日期", "出库仓库"});
        pair("xsbj", "销售报价", "05a9f2z", "05a9f3z", 30, 10, {"单据编号", "报价日期", "商品编号"});
        pair("xsdd", "销售订单", "05a1f4z", "05a1f5z", 32, 10, {"单据编号", "出货日期", "商品编号"});
        pair("xsch", "销售出货", "05a2f4z", "05a2f5z", 34, 10, {"单据编号", "出货日期", "出库仓库"});
        pair("xsth", "销售退货", "05a3f2z", "05a3f3z", 34, 10, {"单据编号", "退货日期", "入库仓库"});
        pair("xshh", "销售换货", "05a4f2z", "05a4f3z", 34, 10, {"单据编号", "换货日期", "出库仓库"});
        pair("jrd", "借入单", "06a3f2z", "06a3f3z", 25, 10, {"单据编号", "借入日期", "入库仓库"});
        pair("jrghd", "借入归还单", "06a4f2z", "06a4f3z", 25, 10, {"单据编号", "归还日期", "出库仓库"});
        pair("jcd", "借出单", "06a5f2z", "06a5f3z", 25, 10, {"单据编号", "借出日期", "出库仓库"});
        pair("jcghd", "借出归还单", "06a6f2z", "06a6f3z", 25, 10, {"单据编号", "归还日期", "入库仓库"});
        pair("hzd", "获赠单", "06a7f2z", "06a7f3z", 25, 10, {"单据编号", "获赠日期", "入库仓库"});
        pair("zsd", "赠送单", "06a8f2z", "06a8f3z", 25, 10, {"单据编号", "赠送日期", "出库仓库"});
        // Quantities only: every column of the pair.
        const QStringList usedSummary{"商品编号", "商品名称", "商品规格", "分类名称", "数量", "单位", "条形码", "备注"};
        pair("lyd", "领用单", "06a1f2z", "06a1f3z", 15, 8,
             {"单据编号", "领用日期", "出库仓库", "商品编号", "商品名称", "商品规格", "分类名称", "数量", "单位",
              "条形码", "领用部门", "经办人", "审核", "作废", "备注"},
             usedSummary);
        pair("lyghd", "领用归还单", "06a2f2z", "06a2f3z", 15, 8,
             {"单据编号", "归还日期", "入库仓库", "商品编号", "商品名称", "商品规格", "分类名称", "数量", "单位",
              "条形码", "归还部门", "经办人", "审核", "作废", "备注"},
             usedSummary);
        pair("qtrk", "其它入库", "06b3f4z", "06b3f5z", 27, 10, {"单据编号", "入库日期", "入库仓库"});
        pair("qtck", "其它出库", "06b4f4z", "06b4f5z", 27, 10, {"单据编号", "出库日期", "出库仓库"});
        pair("spdb", "商品调拨", "06a9f2z", "06a9f3z", 17, 10, {"单据编号", "调拨日期", "出库仓库", "入库仓库", "商品编号"});
        pair("spbs", "商品报损", "06b1f2z", "06b1f3z", 16, 10, {"单据编号", "报损日期", "出库仓库", "商品编号"});
        pair("spby", "商品报溢", "06b2f2z", "06b2f3z", 16, 10, {"单据编号", "报溢日期", "入库仓库", "商品编号"});
        pair("sppd", "商品盘点", "06b5f2z", "06b5f3z", 23, 15, {"单据编号", "盘点日期", "盘点仓库", "商品编号"});
    }

    // Each window and dialog under the unit's names, caption, menu code and
    // columns (the last one 备注); the detail names its date, warehouse and
    // department columns as its dialog names their boxes. An operator
    // holding only the query right may query, not export or print. The
    // rights row exists for every key of the window, and the shipped template
    // fills Memo100 and Memo18, is titled with the caption and prints fields
    // of the query.
    void windowsAndRights()
    {
        QFETCH(QString, unit);
        QFETCH(QString, caption);
        QFETCH(QString, menuCode);
        QFETCH(int, count);
        QFETCH(QStringList, leading);
        CurrentOperator = Tsp_user{QStringLiteral("00007"), QStringLiteral("录单员"), menuCode.chopped(1) + "k1z_0"};
        Pair p = Open(unit);
        QCOMPARE(p.window->objectName(), "sp_" + unit + "_frm");
        QCOMPARE(p.dialog->objectName(), "sp_" + unit + "find_frm");
        QCOMPARE(p.window->windowTitle(), caption);
        QCOMPARE(p.window->definition().menuCode, menuCode);
        QCOMPARE(p.window->N1->text(), caption + "打印");
        QCOMPARE(p.window->N3->text(), caption + "设计");

        DBGridEh *grid = p.window->DBGridEh1;
        QCOMPARE(grid->columnCount(), count);
        QCOMPARE(KindWindows::Titles(grid).mid(0, leading.size()), leading);
        QCOMPARE(grid->column(count - 1).title, QStringLiteral("备注"));
        if (!IsSummary(unit)) {
            const CriteriaDialog &d = *p.dialog;
            const QMap<QString, QString> boxOfField{{"kdrq", "DateTimePicker1"}, {"ckmc", "ComboBox120"}, {"bmmc", "Edit25"}};
            for (auto it = boxOfField.cbegin(); it != boxOfField.cend(); ++it) {
                const int box = d.indexOf(it.value());
                if (box < 0 && it.key() != QLatin1String("kdrq"))
                    continue;
                QVERIFY2(box >= 0, qPrintable(it.value()));
                const int column = grid->columnIndex(it.key());
                QVERIFY2(column >= 0, qPrintable(it.key()));
                QCOMPARE(grid->column(column).title, d.criteria().at(box).label);
            }
        }

        QVERIFY(p.window->SpeedButton1->isEnabled());
        QVERIFY(!p.window->SpeedButton3->isEnabled()); // export not granted
        QVERIFY(!p.window->N1->isEnabled());
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(Db::Scalar("select count(*) from sp_xtqxb where qxbh=?", {p.window->definition().rightCode(k)}).toInt(),
                     1);
        VerifyShippedTemplate(*p.window);
    }

    void dialogBoxes_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("criteria"); // "control=caption" in the dialog's order
        QTest::addColumn<QStringList>("tabOrder"); // controls the tab key visits in this order
        const QStringList goods{"Edit50=商品编号", "Edit51=商品名称%", "Edit52=条形码%", "Edit53=商品规格%",
                                "Edit54=分类名称", "ComboBox50=单位", "Edit62=备注%", "Edit61=单据编号"};
        auto partner = [](const char *word) {
            return QStringList{"Edit55=" + QString::fromUtf8(word) + "编号", "Edit56=" + QString::fromUtf8(word) + "名称%"};
        };
        const QStringList staff{"Edit57=经办人编号", "Edit58=经办人姓名"};
        const QStringList settlement{"ComboBox92=结帐方式"};
        const QStringList state{"ComboBox51=审核", "ComboBox52=作废"};
        // The same dialog for the detail and the summary of a kind.
        auto pair = [](const char *kind, const QStringList &criteria, const QStringList &tabOrder = {}) {
            for (const char *report : {"mx", "hz"})
                QTest::addRow("%s%s", kind, report) << QString::fromLatin1(kind) + report << criteria << tabOrder;
        };
        const QStringList supplier = goods + partner("供应商") + staff + settlement + state;
        pair("cgsq", supplier + QStringList{"Edit25=申请部门", "DateTimePicker1=申请日期"});
        pair("cgdd", supplier + QStringList{"Edit78=申请单号", "DateTimePicker1=订单日期", "DateTimePicker5=付款期限"});
        pair("cgzh", supplier + QStringList{"Edit78=申请单号", "Edit79=订单单号", "Edit77=供应商单号%", "ComboBox120=入库仓库",
                                            "DateTimePicker1=进货日期", "DateTimePicker5=付款期限"});
        for (const char *kind : {"cgth", "cghh"})
            pair(kind, supplier + QStringList{"Edit78=申请单号", "Edit79=订单单号", "Edit80=进货单号", "Edit77=供应商单号%",
                                              "ComboBox120=出库仓库",
                                              QStringLiteral("DateTimePicker1=") + (kind[2] == 't' ? "退货日期" : "换货日期")});
        const QStringList customer = goods + partner("客户") + staff + settlement + state;
        pair("xsbj", customer + QStringList{"DateTimePicker1=报价日期"});
        pair("xsdd", customer + QStringList{"Edit77=客户单号%", "DateTimePicker1=出货日期", "DateTimePicker5=收款期限"});
        pair("xsch", customer + QStringList{"Edit78=订单单号", "Edit77=客户单号%", "ComboBox120=出库仓库",
                                            "DateTimePicker1=出货日期", "DateTimePicker5=收款期限"});
        pair("xsth", customer + QStringList{"Edit78=订单单号", "Edit79=出货单号", "Edit77=客户单号%", "ComboBox120=入库仓库",
                                            "DateTimePicker1=退货日期"});
        pair("xshh", customer + QStringList{"Edit78=订单单号", "Edit79=出货单号", "Edit77=客户单号%", "ComboBox120=出库仓库",
                                            "DateTimePicker1=换货日期"});
        const QStringList borrowing = goods + partner("往来单位") + staff + state;
        pair("jrd", borrowing + QStringList{"ComboBox120=入库仓库", "DateTimePicker1=借入日期"});
        pair("jrghd", borrowing + QStringList{"ComboBox120=出库仓库", "DateTimePicker1=归还日期"});
        pair("jcd", borrowing + QStringList{"ComboBox120=出库仓库", "DateTimePicker1=借出日期"});
        pair("jcghd", borrowing + QStringList{"ComboBox120=入库仓库", "DateTimePicker1=归还日期"});
        pair("hzd", borrowing + QStringList{"ComboBox120=入库仓库", "DateTimePicker1=获赠日期"});
        pair("zsd", borrowing + QStringList{"ComboBox120=出库仓库", "DateTimePicker1=赠送日期"});
        // No partner: department | warehouse, then 审核 | 作废, then the dates.
        const QStringList used = goods + staff + state;
        const QStringList usedTabs{"Edit58", "Edit25", "ComboBox120", "ComboBox51"};
        pair("lyd", used + QStringList{"Edit25=领用部门", "ComboBox120=出库仓库", "DateTimePicker1=领用日期"}, usedTabs);
        pair("lyghd", used + QStringList{"Edit25=归还部门", "ComboBox120=入库仓库", "DateTimePicker1=归还日期"}, usedTabs);
        const QStringList other = goods + partner("往来单位") + staff + settlement + state;
        pair("qtrk", other + QStringList{"Edit77=往来单位单号%", "ComboBox120=入库仓库", "DateTimePicker1=入库日期"});
        pair("qtck", other + QStringList{"Edit77=往来单位单号%", "ComboBox120=出库仓库", "DateTimePicker1=出库日期"});
        const QStringList moved = goods + staff + state;
        pair("spdb", moved + QStringList{"ComboBox3=出库仓库", "ComboBox4=入库仓库", "DateTimePicker1=调拨日期"});
        pair("spbs", moved + QStringList{"ComboBox120=出库仓库", "DateTimePicker1=报损日期"});
        pair("spby", moved + QStringList{"ComboBox120=入库仓库", "DateTimePicker1=报溢日期"});
        pair("sppd", goods.mid(0, 6)
                         + QStringList{"Edit12=备注%", "Edit1=单据编号", "Edit5=经办人编号", "Edit6=经办人姓名",
                                       "ComboBox3=盘点仓库", "ComboBox1=审核", "ComboBox2=作废", "DateTimePicker1=盘点日期",
                                       "DateTimePicker5=审核日期"});
    }

    // Each dialog offers the boxes of its kind under the kind's words, and
    // only those: a box of another kind is not made at all. 作废 starts at
    // "N", document numbers are typed in capitals, the document dates start
    // ticked and a second date range (due or approval dates) unticked.
    void dialogBoxes()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, criteria);
        QFETCH(QStringList, tabOrder);
        Pair p = Open(unit);
        CriteriaDialog &d = *p.dialog;
        QCOMPARE(BoxCaptions(d), criteria);
        for (const ReportCriterion &c : d.criteria()) {
            QVERIFY2(d.findChild<QWidget *>(c.objectName), qPrintable(c.objectName));
            if (!c.objectName2.isEmpty())
                QVERIFY2(d.findChild<QWidget *>(c.objectName2), qPrintable(c.objectName2));
        }
        for (const char *name : {"Edit25", "Edit55", "Edit56", "Edit77", "Edit78", "Edit79", "Edit80", "ComboBox3",
                                 "ComboBox4", "ComboBox92", "ComboBox120", "DateTimePicker5"})
            if (d.indexOf(QString::fromLatin1(name)) < 0)
                QVERIFY2(!d.findChild<QWidget *>(QString::fromLatin1(name)), name);
        for (int i = 1; i < tabOrder.size(); ++i)
            QVERIFY2(d.criteria().at(d.indexOf(tabOrder.at(i - 1))).tab < d.criteria().at(d.indexOf(tabOrder.at(i))).tab,
                     qPrintable(tabOrder.at(i)));

        QCOMPARE(d.text(Labelled(d, QStringLiteral("作废"))), QStringLiteral("N"));
        const int number = Labelled(d, QStringLiteral("单据编号"));
        QTest::keyClicks(d.lineEdit(number), "xd1");
        QCOMPARE(d.text(number), QStringLiteral("XD1"));
        const int dates = d.indexOf(QStringLiteral("DateTimePicker1"));
        QVERIFY(d.fromDate(dates)->isChecked());
        QVERIFY(d.toDate(dates)->isChecked());
        const int second = d.indexOf(QStringLiteral("DateTimePicker5"));
        if (second >= 0) {
            QVERIFY(!d.fromDate(second)->isChecked());
            QVERIFY(!d.toDate(second)->isChecked());
        }
    }

    void reportRows_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("node"); // a picked tree node: box, code, name
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footers");

        const QStringList mayDetail = MayDetailRows();
        const QStringList withVoid = MayDetailRows(true);
        // A document without lines forms a row with empty goods; goods whose
        // quantities sum to zero show no price but 0, never a quotient of a
        // rounding remainder.
        const QStringList maySummary = MaySummaryRows();
        const QStringList summaryWithVoid = MaySummaryRows(true);
        const Boxes none;
        const Boxes voidToo{{"ComboBox52", ""}};

        // May (both ends inclusive: D1 at the first midnight and D2 at 23:59
        // of the last day are in, D4 the day before and D3 at the midnight
        // after are out), void documents out by default and in once 作废 is
        // emptied.
        for (const QString &kind : PricedKinds) {
            AddRow(kind + "mx", "May", none, mayDetail, "9|19|49.5");
            AddRow(kind + "mx", "May with void", voidToo, withVoid, "10|26|56.5");
            AddRow(kind + "hz", "May", none, maySummary, "5|19|49.5");
            AddRow(kind + "hz", "May with void", voidToo, summaryWithVoid, "5|26|56.5");
        }
        for (const QString &kind : QuantityKinds) {
            AddRow(kind + "mx", "May", none, mayDetail, "9|19");
            AddRow(kind + "mx", "May with void", voidToo, withVoid, "10|26");
            AddRow(kind + "hz", "May", none, MayQuantityRows(), "5|19");
            AddRow(kind + "hz", "May with void", voidToo, MayQuantityRows(true), "5|26");
        }
        for (const char *unit : {"xsbjmx", "xsddmx", "xschmx", "spbymx"})
            AddRow(unit, "only void", {{"ComboBox52", "Y"}}, {"D5:G3"}, "1|7|7");

        // By partner and the partner's words.
        for (const char *unit : {"cgsqmx", "cgddmx", "cgzhmx", "cgthmx", "cghhmx", "xsbjmx", "xsddmx", "xschmx", "jcghdmx"})
            AddRow(unit, "partner S1", {{"Edit55", "S1"}}, {"D1:G1", "D1:G2", "D7:"}, "3|15|35");
        for (const char *unit : {"cgsqhz", "cgddhz", "cgzhhz", "cgthhz", "cghhhz", "xsbjhz", "xsddhz", "xschhz"})
            AddRow(unit, "partner S1", {{"Edit55", "S1"}}, {"=0/0/0", "G1=10/20/2", "G2=5/15/3"}, "3|15|35");
        for (const char *unit : {"qtrkhz", "qtckhz"})
            AddRow(unit, "partner S2", {{"Edit55", "S2"}}, {"G1=4/10/2.5", "G3=0/3/0", "G4=0/1.5/0"}, "3|4|14.5");
        AddRow("jrdmx", "partner name", {{"Edit56", "乙"}}, {"D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"},
               "6|4|14.5");
        for (const char *unit : {"qtrkmx", "qtckmx"})
            AddRow(unit, "partner's number", {{"Edit77", "-D2"}}, {"D2:G1"}, "1|4|10");

        // By goods, approval and remark. 备注%: the lines' remark in the
        // detail, the goods master's remark in the summary.
        for (const char *unit : {"cgsqmx", "cgddmx", "cgzhmx", "cgthmx", "cghhmx", "xsbjmx", "xsddmx", "xschmx"})
            AddRow(unit, "goods G1", {{"Edit50", "G1"}}, {"D1:G1", "D2:G1"}, "2|14|30");
        for (const char *unit : {"cgsqhz", "cgddhz", "cgzhhz", "cgthhz", "cghhhz", "jrdhz"})
            AddRow(unit, "goods G1", {{"Edit50", "G1"}}, {"G1=14/30/2.14"}, "1|14|30");
        AddRow("lyghdhz", "goods G1", {{"Edit50", "G1"}}, {"G1=14"}, "1|14");
        for (const char *unit : {"cgsqmx", "cgddmx", "cgzhmx", "cgthmx", "cghhmx", "xsbjmx", "xsddmx", "xschmx"})
            AddRow(unit, "approved", {{"ComboBox51", "Y"}}, {"D1:G1", "D1:G2"}, "2|15|35");
        AddRow("lydmx", "approved", {{"ComboBox51", "Y"}}, {"D1:G1", "D1:G2"}, "2|15");
        for (const char *unit : {"jrghdhz", "spbyhz"})
            AddRow(unit, "approved", {{"ComboBox51", "Y"}}, {"G1=10/20/2", "G2=5/15/3"}, "2|15|35");
        for (const char *unit : {"cgsqhz", "cgddhz", "cgzhhz", "cgthhz", "cghhhz", "xsbjhz", "xsddhz", "xschhz", "jcdhz"})
            AddRow(unit, "goods remark", {{"Edit62", "进"}}, {"G4=0/1.5/0"}, "1|0|1.5");
        AddRow("lydhz", "goods remark", {{"Edit62", "进"}}, {"G4=0"}, "1|0");
        AddRow("jcdmx", "line remark", {{"Edit62", "行备"}}, mayDetail.mid(0, 8), "8|19|49.5");
        AddRow("lydmx", "line remark", {{"Edit62", "行备"}}, mayDetail.mid(0, 8), "8|19");
        AddRow("jcdhz", "line remark finds nothing", {{"Edit62", "行备"}}, {}, "0|0|0");

        // Category and department: the picked node and every node below it.
        AddRow("cgzhhz", "category 0001 and below", none, {"G1=14/30/2.14", "G2=5/15/3"}, "2|19|45",
               {"Edit54", "0001", "五金"});
        AddRow("lydmx", "department 0001 and below", none, {"D1:G1", "D1:G2", "D2:G1"}, "3|19",
               {"Edit25", "0001", "生产部"});
        AddRow("lyghdhz", "department 00010001", none, {"G1=4"}, "1|4", {"Edit25", "00010001", "生产一组"});
        AddRow("lydhz", "department 0002", none, {"G3=0", "G4=0"}, "2|0", {"Edit25", "0002", "行政部"});

        // The warehouse list: one warehouse, any of a list, all but a list.
        for (const char *unit : {"cgzhmx", "xschmx", "xsthmx"})
            AddRow(unit, "warehouse A库", {{"ComboBox120", "A库"}}, {"D1:G1", "D1:G2"}, "2|15|35");
        for (const char *unit : {"jrdmx", "spbsmx"})
            AddRow(unit, "warehouse B库", {{"ComboBox120", "B库"}}, {"D2:G1", "D7:"}, "2|4|10");
        AddRow("lyghdmx", "warehouse B库", {{"ComboBox120", "B库"}}, {"D2:G1", "D7:"}, "2|4");
        for (const char *unit : {"cgzhmx", "cgthmx", "xschmx", "jcdmx"})
            AddRow(unit, "any of A库 B库", {{"ComboBox120", "/A库/B库/"}}, {"D1:G1", "D1:G2", "D2:G1", "D7:"}, "4|19|45");
        for (const char *unit : {"qtrkmx", "qtckmx"})
            AddRow(unit, "any of A库 C库", {{"ComboBox120", "/A库/C库/"}},
                   {"D1:G1", "D1:G2", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"}, "7|15|39.5");
        for (const char *unit : {"cgzhhz", "spbshz"})
            AddRow(unit, "any of A库 C库", {{"ComboBox120", "/A库/C库/"}},
                   {"G1=10/20/2", "G2=5/15/3", "G3=0/3/0", "G4=0/1.5/0"}, "4|15|39.5");
        AddRow("cgzhmx", "all but A库 B库", {{"ComboBox120", "\\A库\\B库\\"}},
               {"D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"}, "5|0|4.5");
        for (const char *unit : {"xschhz", "xshhhz", "jcghdhz"})
            AddRow(unit, "all but A库 B库", {{"ComboBox120", "\\A库\\B库\\"}}, {"G3=0/3/0", "G4=0/1.5/0"}, "2|0|4.5");
        AddRow("lydhz", "all but A库 B库", {{"ComboBox120", "\\A库\\B库\\"}}, {"G3=0", "G4=0"}, "2|0");
        AddRow("cghhhz", "all but A库", {{"ComboBox120", "\\A库\\"}}, {"=0/0/0", "G1=4/10/2.5", "G3=0/3/0", "G4=0/1.5/0"},
               "4|4|14.5");
        AddRow("spbymx", "all but A库", {{"ComboBox120", "\\A库\\"}},
               {"D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4", "D7:"}, "7|4|14.5");
        for (const char *unit : {"qtrkhz", "qtckhz"})
            AddRow(unit, "all but B库", {{"ComboBox120", "\\B库\\"}},
                   {"G1=10/20/2", "G2=5/15/3", "G3=0/3/0", "G4=0/1.5/0"}, "4|15|39.5");

        // The source documents of the lines: the receipt of purchase returns
        // and exchanges, the order and the shipment of sales.
        AddRow("cgthmx", "receipt CJ1", {{"Edit80", "CJ1"}}, {"D1:G1", "D1:G2"}, "2|15|35");
        for (const char *unit : {"xschmx", "xsthmx"})
            AddRow(unit, "order XD1", {{"Edit78", "XD1"}}, {"D1:G1", "D1:G2"}, "2|15|35");
        AddRow("xshhmx", "shipment XC1", {{"Edit79", "XC1"}}, {"D1:G1", "D1:G2"}, "2|15|35");
        AddRow("cghhhz", "receipt CJ1", {{"Edit80", "CJ1"}}, {"G1=10/20/2", "G2=5/15/3"}, "2|15|35");
        AddRow("xschhz", "order XD1", {{"Edit78", "XD1"}}, {"G1=10/20/2", "G2=5/15/3"}, "2|15|35");
        AddRow("xsthhz", "shipment XC1", {{"Edit79", "XC1"}}, {"G1=10/20/2", "G2=5/15/3"}, "2|15|35");
    }

    // The rows and footers of the unit for May with the row's criteria, with
    // no message.
    void reportRows()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, node);
        QFETCH(QStringList, rows);
        QFETCH(QString, footers);
        QVERIFY(InsertSevenDocuments(UnitKind(unit)));
        Pair p = Open(unit);
        QCOMPARE(p.dialog->text(p.dialog->indexOf(QStringLiteral("ComboBox52"))), QStringLiteral("N"));
        if (!node.isEmpty()) {
            const int box = p.dialog->indexOf(node.at(0));
            QVERIFY2(box >= 0, qPrintable(node.at(0)));
            p.dialog->setPickedNode(box, node.at(1), node.at(2));
        }
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(Rows(p, unit), rows);
        QCOMPARE(FooterLine(p, unit), footers);
    }

    void dateBounds_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("cgzhmx last day alone, 23:59 in") << "cgzhmx" << QDate(2024, 5, 31) << QDate(2024, 5, 31)
                                                         << QStringList{"D2:G1"};
        QTest::newRow("cgzhmx first day alone, midnight in") << "cgzhmx" << QDate(2024, 6, 1) << QDate(2024, 6, 1)
                                                             << QStringList{"D3:G1"};
        QTest::newRow("cgzhmx from after to") << "cgzhmx" << QDate(2024, 5, 31) << QDate(2024, 5, 1) << QStringList();
    }

    // A date range of one day holds that whole day; a range that ends before
    // it begins finds nothing, without a message.
    void dateBounds()
    {
        QFETCH(QString, unit);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        QVERIFY(InsertSevenDocuments(UnitKind(unit)));
        Pair p = Open(unit);
        const int dates = p.dialog->indexOf(QStringLiteral("DateTimePicker1"));
        p.dialog->fromDate(dates)->setDate(from);
        p.dialog->toDate(dates)->setDate(to);
        p.dialog->SpeedButton1Click();
        QCOMPARE(DetailRows(p.window->ADOQuery1), rows);
        QCOMPARE(m_messages->count(), 0);
    }

    void detailRowColours_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cgsq") << "cgsq";
        QTest::newRow("jcd") << "jcd";
    }

    // Approved rows blue, void rows red in the detail report (a document
    // approved and then voided is red); the summary has no state colours.
    void detailRowColours()
    {
        QFETCH(QString, kind);
        QVERIFY(InsertSevenDocuments(kind));
        QVERIFY(Exec(QStringLiteral("update %1 set sfsh='Y' where djbh='D5'").arg(KindWindows::Kind(kind).headerTable())));
        Pair p = Open(kind + "mx");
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

        Pair summary = Open(kind + "hz");
        RunMay(*summary.dialog, {{"ComboBox52", ""}});
        const DataSetModel *sm = summary.window->DBGridEh1->dataModel();
        for (int r = 0; r < sm->rowCount(); ++r)
            QVERIFY(!sm->data(sm->index(r, 1), Qt::ForegroundRole).isValid());
    }

    void malformedWarehouseList_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Boxes>("before"); // the criteria of the rows shown first
        QTest::addColumn<int>("count");    // how many rows they show (-1: some)
        QTest::addColumn<Boxes>("boxes");  // the malformed lists
        QTest::addColumn<QString>("message");
        const Boxes none;
        const Boxes g1{{"Edit50", "G1"}};
        const Boxes g2{{"Edit50", "G2"}};
        QTest::newRow("cgzhmx") << "cgzhmx" << none << -1 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("cgthmx") << "cgthmx" << none << -1 << Boxes{{"ComboBox120", "A库/"}} << "出库仓库不规范!";
        QTest::newRow("cghhhz") << "cghhhz" << none << -1 << Boxes{{"ComboBox120", "\\A库"}} << "出库仓库不规范!";
        QTest::newRow("xschmx") << "xschmx" << g1 << 2 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        QTest::newRow("xsthmx") << "xsthmx" << g1 << 2 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("xsthhz") << "xsthhz" << g1 << 1 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("xshhmx") << "xshhmx" << g1 << 2 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        QTest::newRow("qtrkmx") << "qtrkmx" << g2 << 1 << Boxes{{"ComboBox120", "/A库"}} << "入库仓库不规范!";
        QTest::newRow("qtckhz") << "qtckhz" << g2 << 1 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        QTest::newRow("spdbmx transfer out") << "spdbmx" << g2 << 1 << Boxes{{"ComboBox3", "/A库"}}
                                             << "出库仓库不规范!";
        QTest::newRow("spdbhz transfer in") << "spdbhz" << g2 << 1 << Boxes{{"ComboBox4", "\\A库"}}
                                            << "入库仓库不规范!";
        QTest::newRow("spdbmx transfer both") << "spdbmx" << g2 << 1 << Boxes{{"ComboBox3", "A库/"}, {"ComboBox4", "/B库"}}
                                              << "出库仓库不规范!";
        QTest::newRow("spdbmx transfer in after a good out")
            << "spdbmx" << g2 << 1 << Boxes{{"ComboBox3", "/A库/"}, {"ComboBox4", "B库\\"}} << "入库仓库不规范!";
        QTest::newRow("spbsmx") << "spbsmx" << g2 << 1 << Boxes{{"ComboBox120", "/A库"}} << "出库仓库不规范!";
        QTest::newRow("spbyhz") << "spbyhz" << g2 << 1 << Boxes{{"ComboBox120", "\\B库"}} << "入库仓库不规范!";
        QTest::newRow("jrdmx") << "jrdmx" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "入库仓库不规范!";
        QTest::newRow("jrghdhz") << "jrghdhz" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "出库仓库不规范!";
        QTest::newRow("hzdhz") << "hzdhz" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "入库仓库不规范!";
        QTest::newRow("zsdmx") << "zsdmx" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "出库仓库不规范!";
        QTest::newRow("lydmx") << "lydmx" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "出库仓库不规范!";
        QTest::newRow("lyghdhz") << "lyghdhz" << none << -1 << Boxes{{"ComboBox120", "A库/B库"}} << "入库仓库不规范!";
    }

    // A warehouse list that does not begin and end with its separator is
    // refused with its box's message under the report's own caption, runs
    // nothing and keeps the rows shown.
    void malformedWarehouseList()
    {
        QFETCH(QString, unit);
        QFETCH(Boxes, before);
        QFETCH(int, count);
        QFETCH(Boxes, boxes);
        QFETCH(QString, message);
        QVERIFY(InsertSevenDocuments(unit.left(unit.size() - 2)));
        Pair p = Open(unit);
        RunMay(*p.dialog, before);
        const QStringList shown = QueryRows(p, unit);
        if (count < 0)
            QVERIFY(!shown.isEmpty());
        else
            QCOMPARE(shown.size(), count);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            boxes.insert(it.key(), QString());
        RunMay(*p.dialog, boxes);
        QCOMPARE(m_messages->texts(), QStringList{message});
        QCOMPARE(QueryRows(p, unit), shown);
    }
};

QTEST_MAIN(TestKindReports)
#include "tst_kindreports.moc"
