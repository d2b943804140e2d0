// Grid columns fit what they show: the width a window gives is the least, a
// column grows to its title, to the widest text of the first rows loaded and
// to its footers; the user's own width (dragged or kept in a saved layout)
// wins.
#include <QtTest>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include "TestSupport.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"

namespace {
// Rows of one text column `mc`, made in memory.
void FillRows(DataSet *ds, const QStringList &texts)
{
    ds->setFields({{QStringLiteral("mc"), DataSet::FieldKind::Text}, {QStringLiteral("sl"), DataSet::FieldKind::Float}});
    ds->createDataSet();
    for (const QString &t : texts) {
        ds->append();
        ds->setValue(QStringLiteral("mc"), t);
        ds->setValue(QStringLiteral("sl"), 1.0);
        QVERIFY(ds->post());
    }
}

// Whether the cell (or title) text is drawn whole in the column: the item
// view keeps a margin on either side of the text and a grid line at the
// right, and elides whatever does not fit.
bool ShowsWhole(const DBGridEh &grid, int column, const QString &text, const QFont &font)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.columnWidth(column) >= QFontMetrics(font).horizontalAdvance(text) + 2 * margin + 1;
}

QString Repeat(const QString &s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// A window with one grid that keeps its layout as list windows do.
class Host : public QWidget {
public:
    Host(DataSet *ds, const QString &layout) : m_layout(layout)
    {
        grid = new DBGridEh(this);
        auto *lay = new QVBoxLayout(this);
        lay->addWidget(grid);
        grid->setColumns({DBGridColumn{.fieldName = "mc", .title = "名称", .width = 40},
                          DBGridColumn{.fieldName = "sl", .title = "数量", .width = 60}});
        grid->setDataSource(ds);
        grid->LoadLayout(m_layout);
        resize(700, 300);
    }
    ~Host() override { grid->SaveLayout(m_layout); }
    DBGridEh *grid;

private:
    QString m_layout;
};
} // namespace

class TestGridWidths : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>(false);
        QVERIFY(m_app->ok());
    }
    void cleanup() { m_app.reset(); }

    void columnsFitWhatTheyShow_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("mustShowWhole"); // empty: the given width stays
        const QString number = QStringLiteral("CGZH-20240101-0001");
        QTest::newRow("given width is enough") << 200 << "名称" << QStringList{"可乐", "雪碧"} << "" << false << "";
        QTest::newRow("title wider than given") << 20 << "最近进货日期" << QStringList{"1"} << "" << false
                                                << "最近进货日期";
        QTest::newRow("a document number in a first row")
            << 40 << "单号" << QStringList{"A", "B", number, "C"} << "" << false << number;
        QTest::newRow("row 100 is the last one measured")
            << 40 << "单号" << (QStringList(DBGridEh::FitRows - 1, "A") << number) << "" << false << number;
        QTest::newRow("a long footer label") << 40 << "单号" << QStringList{"A"} << "记录数合计金额" << false
                                             << "记录数合计金额";
        QTest::newRow("bold column measured bold")
            << 40 << "单号" << QStringList{"13800138000", "WWWWWWWWWWWW"} << "" << true << "WWWWWWWWWWWW";
    }

    void columnsFitWhatTheyShow()
    {
        QFETCH(int, given);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        QFETCH(QString, footer);
        QFETCH(bool, bold);
        QFETCH(QString, mustShowWhole);
        DataSet ds;
        FillRows(&ds, rows);
        DBGridEh grid;
        DBGridColumn col{.fieldName = "mc", .title = title, .width = given, .bold = bold};
        if (!footer.isEmpty())
            col.footers = {DBGridFooter::label(footer)};
        grid.setColumns({col});
        grid.setDataSource(&ds);
        if (mustShowWhole.isEmpty()) {
            QCOMPARE(grid.columnWidth(0), given);
        } else {
            QFont font = mustShowWhole == title ? grid.horizontalHeader()->font() : grid.font();
            font.setBold(bold && mustShowWhole != title);
            QVERIFY2(ShowsWhole(grid, 0, mustShowWhole, font), qPrintable(QString::number(grid.columnWidth(0))));
            QVERIFY(grid.columnWidth(0) < DBGridEh::MaxFitWidth);
        }
        // The definition keeps its least width; what is shown follows the content.
        QCOMPARE(grid.column(0).width, given);
        QCOMPARE(grid.column(0).shownWidth(), grid.columnWidth(0));
    }

    // A two-level title: the column fits its own (lower) part; the upper
    // part spans its group of columns.
    void twoLevelTitleFitsItsLowerPart()
    {
        DataSet ds;
        FillRows(&ds, {QStringLiteral("1")});
        DBGridEh grid;
        const QString upper = QStringLiteral("采购金额合计"), lower = QStringLiteral("十二月份");
        grid.setColumns({DBGridColumn{.fieldName = "mc", .title = upper + '|' + lower, .width = 20}});
        grid.setDataSource(&ds);
        const QFont font = grid.horizontalHeader()->font();
        QVERIFY(ShowsWhole(grid, 0, lower, font));
        QVERIFY(!ShowsWhole(grid, 0, upper + '|' + lower, font));
    }

    void onlyTheFirstRowsAreMeasured()
    {
        const QString longText = Repeat(QStringLiteral("长"), 20);
        DataSet ds;
        FillRows(&ds, QStringList(DBGridEh::FitRows, QStringLiteral("A")) << longText);
        DBGridEh grid;
        grid.setColumns({DBGridColumn{.fieldName = "mc", .title = "名称", .width = 50}});
        grid.setDataSource(&ds);
        QCOMPARE(grid.model()->rowCount(), DBGridEh::FitRows + 1);
        QVERIFY(!ShowsWhole(grid, 0, longText, grid.font()));
        QVERIFY(grid.columnWidth(0) < 100);
    }

    void veryLongTextIsCapped()
    {
        DataSet ds;
        FillRows(&ds, {Repeat(QStringLiteral("备注"), 200)});
        DBGridEh grid;
        grid.setColumns({DBGridColumn{.fieldName = "mc", .title = "备注", .width = 100},
                         DBGridColumn{.fieldName = "sl", .title = "数量", .width = 500}});
        grid.setDataSource(&ds);
        QCOMPARE(grid.columnWidth(0), DBGridEh::MaxFitWidth);
        QCOMPARE(grid.columnWidth(1), 500); // a given width above the cap stays
    }

    void rowsAddedLaterWidenTheColumn()
    {
        // An entry grid starts empty and gets its lines one by one.
        DataSet ds;
        FillRows(&ds, {});
        DBGridEh grid;
        grid.setReadOnly(false);
        grid.setColumns({DBGridColumn{.fieldName = "mc", .title = "商品名称", .width = 60,
                                      .footers = {DBGridFooter::count()}}});
        grid.setDataSource(&ds);
        const int before = grid.columnWidth(0);
        const QString name = QStringLiteral("康师傅红烧牛肉面 120g×24袋");
        ds.append();
        ds.setValue(QStringLiteral("mc"), name);
        QVERIFY(ds.post());
        QVERIFY(grid.columnWidth(0) > before);
        QVERIFY(ShowsWhole(grid, 0, name, grid.font()));
        // An edit typed into the cell counts as well.
        const QString longer = name + QStringLiteral(" 加量装");
        QVERIFY(grid.model()->setData(grid.model()->index(0, 0), longer));
        QVERIFY(ShowsWhole(grid, 0, longer, grid.font()));
        // The footer strip is laid over the same column positions.
        QCOMPARE(grid.footerText(0, 0), QStringLiteral("1"));
    }

    void theUsersWidthWins()
    {
        DataSet ds;
        FillRows(&ds, {QStringLiteral("A")});
        DBGridEh grid;
        grid.setColumns({DBGridColumn{.fieldName = "mc", .title = "名称", .width = 40}});
        grid.setDataSource(&ds);
        grid.setColumnWidth(0, 45); // dragged by the user
        FillRows(&ds, {Repeat(QStringLiteral("长"), 15)});
        QCOMPARE(grid.columnWidth(0), 45);
        QVERIFY(grid.column(0).keepWidth);
    }

    void savedLayouts()
    {
        const QString longName = Repeat(QStringLiteral("名"), 12);
        DataSet ds;
        // First opened with no rows: closing saves the layout.
        FillRows(&ds, {});
        { Host h(&ds, QStringLiteral("w1")); }
        QVERIFY(QFile::exists(DBGridEh::LayoutPath(QStringLiteral("w1"))));
        // Later there are rows: the saved layout did not freeze the empty width.
        FillRows(&ds, {longName});
        {
            Host h(&ds, QStringLiteral("w1"));
            QVERIFY(ShowsWhole(*h.grid, 0, longName, h.grid->font()));
            h.grid->setColumnWidth(0, 55); // the user's own width is saved ...
        }
        {
            Host h(&ds, QStringLiteral("w1"));
            QCOMPARE(h.grid->columnWidth(0), 55); // ... and wins over the content
            QCOMPARE(h.grid->columnWidth(1), 60);
        }
        // A layout written by an earlier version of the program keeps its widths.
        QFile f(DBGridEh::LayoutPath(QStringLiteral("w2")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("DBGridEh layout 1\nmc\t42\t1\nsl\t61\t1\n");
        f.close();
        Host h(&ds, QStringLiteral("w2"));
        QCOMPARE(h.grid->columnWidth(0), 42);
        QCOMPARE(h.grid->columnWidth(1), 61);
    }

    // Footer cells drawn in the grid's footer style: a centred label in the
    // footer colour, under its (widened) column.
    void footersDrawnInTheirStyle()
    {
        DataSet ds;
        FillRows(&ds, {QStringLiteral("CGZH20240315001")});
        DBGridEh grid;
        grid.setColumns({DBGridColumn{.fieldName = "mc", .title = "单号", .width = 40,
                                      .footers = {DBGridFooter::label(QStringLiteral("记录数")).centred()}},
                         DBGridColumn{.fieldName = "sl", .title = "数量", .width = 80,
                                      .footers = {DBGridFooter::sum()}}});
        grid.setDataSource(&ds);
        grid.setFooterStyle(Qt::blue, true);
        grid.resize(500, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QImage strip = grid.footerStrip()->grab().toImage();
        // Where the blue ink lies in each column.
        auto blueSpan = [&strip](int x0, int x1) {
            int first = -1, last = -1;
            for (int x = x0; x < x1 && x < strip.width(); ++x)
                for (int y = 0; y < strip.height(); ++y) {
                    const QColor c = strip.pixelColor(x, y);
                    if (c.blue() > 150 && c.red() < 110 && c.green() < 110) {
                        if (first < 0)
                            first = x;
                        last = x;
                    }
                }
            return qMakePair(first, last);
        };
        const int w0 = grid.columnWidth(0);
        const auto label = blueSpan(0, w0);
        QVERIFY2(label.first >= 0, "no blue label");
        const int centre = (label.first + label.second) / 2;
        QVERIFY2(qAbs(centre - w0 / 2) <= 4, qPrintable(QStringLiteral("%1 vs %2").arg(centre).arg(w0 / 2)));
        // The sum stands right in the next column, after the widened first one.
        const auto sum = blueSpan(w0, w0 + grid.columnWidth(1));
        QVERIFY(sum.first >= 0);
        QVERIFY(sum.second > w0 + grid.columnWidth(1) - 12);
    }

    void badLayoutLinesRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("kept flag not 0/1") << QByteArray("DBGridEh layout 2\nmc\t90\t1\t2\n");
        QTest::newRow("old line in a new file") << QByteArray("DBGridEh layout 2\nmc\t90\t1\n");
        QTest::newRow("new line in an old file") << QByteArray("DBGridEh layout 1\nmc\t90\t1\t1\n");
    }

    void badLayoutLinesRefused()
    {
        QFETCH(QByteArray, content);
        QDir().mkpath(AppPath(QStringLiteral("table")));
        QFile f(DBGridEh::LayoutPath(QStringLiteral("bad")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        DataSet ds;
        FillRows(&ds, {QStringLiteral("A")});
        DBGridEh grid;
        grid.setColumns({DBGridColumn{.fieldName = "mc", .title = "名称", .width = 40}});
        grid.setDataSource(&ds);
        QVERIFY(!grid.LoadLayout(QStringLiteral("bad")));
        QVERIFY(!grid.column(0).keepWidth);
    }
};

QTEST_MAIN(TestGridWidths)
#include "tst_gridwidths.moc"
