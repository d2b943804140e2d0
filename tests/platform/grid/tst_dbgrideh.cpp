// The data grid over a dataset: cells and masks, title sorting, footers,
// current row, layouts, keys and the export view of the grid.
#include <QtTest>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

#include "TestSupport.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"

namespace {
// A window holding one grid that keeps its layout the way list windows do:
// loaded when built, saved when closed.
class HostWindow : public QWidget {
public:
    // Builds the grid with four fixed column definitions (codes, names, quantity and amount, the
    // last two masked "0.##") and binds it to the dataset. Only after that does it apply a named
    // layout, so the layout acts on those definitions and can move, resize or hide them.
    explicit HostWindow(DataSet *ds, const QString &layout = QString()) : m_layout(layout)
    {
        grid = new DBGridEh(this);
        grid->setObjectName(QStringLiteral("DBGridEh1"));
        auto *lay = new QVBoxLayout(this);
        lay->addWidget(grid);
        grid->setColumns({
            DBGridColumn{.fieldName = "spbh", .title = "商品编号", .width = 70},
            DBGridColumn{.fieldName = "spmc", .title = "商品名称", .width = 100},
            DBGridColumn{.fieldName = "sl", .title = "数量", .width = 60, .displayFormat = "0.##"},
            DBGridColumn{.fieldName = "je", .title = "金额", .width = 60, .displayFormat = "0.##"},
        });
        grid->setDataSource(ds);
        // An empty layout name means the window neither loads nor saves a layout, which is how
        // most tests get the plain column set.
        if (!m_layout.isEmpty())
            grid->LoadLayout(m_layout);
        resize(600, 300);
    }
    DBGridEh *grid;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        // The layout is written just before the base close handling runs. A test can therefore
        // check the file straight after close() returns.
        if (!m_layout.isEmpty())
            grid->SaveLayout(m_layout);
        QWidget::closeEvent(e);
    }

private:
    QString m_layout;
};

// Lists the grid's own column definitions in their current order, not the header's visual order.
// Layout and drag tests compare against this after columns have moved.
QStringList fieldsInOrder(const DBGridEh *g)
{
    QStringList f;
    for (int c = 0; c < g->columnCount(); ++c)
        f << g->column(c).fieldName;
    return f;
}

// Reads the display strings the model gives for one column, row by row, so masks and sort order
// can be compared as plain text lists.
QStringList columnTexts(const DBGridEh *g, int column)
{
    QStringList t;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        t << g->model()->index(r, column).data().toString();
    return t;
}
} // namespace

class TestDBGridEh : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cellsShowMaskedValues_data();
    void cellsShowMaskedValues();
    void noColumnsShowsEveryField();
    void dataSetGoneFirst();

    void titleClicksSort_data();
    void titleClicksSort();
    void titleClickHandlerReplacesSort();

    void footersFollowRows();
    void footerAlignedAsWithRows_data();
    void footerAlignedAsWithRows();
    void currentRowFollowsBothWays();
    void currentRowDrawnWhiteOnPurple();
    void rowColourRule();

    void layoutSavedOnCloseAndRestored();
    void draggedTitleReordersColumns();
    void badLayoutIgnored_data();
    void badLayoutIgnored();

    void escClosesHostWindow();
    void escClosesMdiChildOnly();
    void typingIgnoredWhileEmpty();
    void editsWriteThroughDataSet();
    void doubleClickReportsCell();

    void frozenColumnsStayInPlace();
    void exportSeesVisibleColumns();

    void twoLevelTitlesShareTheirUpperTitle_data();
    void twoLevelTitlesShareTheirUpperTitle();
    void twoLevelTitlesMakeTheHeaderTaller();
    void windowedDataSetShowsAsLoaded();

private:
    // Each test gets a fresh application directory. The table and any saved layouts never carry
    // over between tests.
    std::unique_ptr<TestAppDir> m_app;
    // The dataset shared by most tests: all rows of tgrid in insertion order, with cached updates
    // on.
    std::unique_ptr<DataSet> m_ds;
};

// Recreates the four-row table before every test. Every expected row order, mask result and footer
// sum below is computed from these rows.
void TestDBGridEh::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    bool ok = false;
    QString err;
    Db::Exec("create table tgrid (id integer primary key autoincrement, spbh text, spmc text, "
             "sl real, je real, kdrq text, ty text)",
             {}, &ok, &err);
    QVERIFY2(ok, qPrintable(err));
    // Two rows share the code "A", so sorting by code alone has a tie. The last row has an empty
    // quantity, and its amount is large enough to need more than six significant digits.
    const QVariantList rows[] = {
        {"B", "x2", 2.5, 10.005, "2024-01-02", "N"},
        {"A", "x1", 1.25, 3.0, "2024-01-01", "Y"},
        {"C", "x3", 3.0, 0.104, "2024-01-03", "N"},
        {"A", "x0", QVariant(), 1234567.5, "2024-01-04", "N"},
    };
    for (const auto &r : rows) {
        Db::Exec("insert into tgrid (spbh, spmc, sl, je, kdrq, ty) values (?,?,?,?,?,?)", r, &ok, &err);
        QVERIFY2(ok, qPrintable(err));
    }
    // The update table is keyed on id. Cached updates keep posted edits in the dataset rather than
    // in the table, which footersFollowRows relies on when reopening brings the stored values
    // back.
    m_ds = std::make_unique<DataSet>();
    m_ds->setSql("select * from tgrid order by id");
    m_ds->setUpdateTable("tgrid", {"id"}, "id");
    m_ds->setCachedUpdates(true);
    QVERIFY2(m_ds->open(&err), qPrintable(err));
}

// The dataset is released before the application directory, in reverse order of creation.
void TestDBGridEh::cleanup()
{
    m_ds.reset();
    m_app.reset();
}

// Each row names a field, a mask, a row of the fixture and the text the cell must show. The same
// text is expected from the export view.
void TestDBGridEh::cellsShowMaskedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text as stored") << "spbh" << "" << 0 << "B";
    QTest::newRow("date text as stored") << "kdrq" << "" << 1 << "2024-01-01";
    // 10.005 under "0.##" must come out as 10.01, not as a binary rounding down to 10.
    QTest::newRow("decimal half rounds up") << "je" << "0.##" << 0 << "10.01";
    QTest::newRow("no trailing zeros") << "sl" << "0.##" << 0 << "2.5";
    QTest::newRow("whole mask") << "sl" << "0" << 1 << "1";
    // Row 3's quantity is empty. With a mask it shows as 0; the last case shows it stays blank
    // when there is no mask.
    QTest::newRow("empty number shows 0") << "sl" << "0.##" << 3 << "0";
    QTest::newRow("no mask, whole float") << "sl" << "" << 2 << "3";
    // Without a mask a float prints in plain decimal: 1234567.5 is not turned into exponent form,
    // and 3.0 loses its ".0" in the case above.
    QTest::newRow("no mask, large float without exponent") << "je" << "" << 3 << "1234567.5";
    QTest::newRow("no mask, empty stays empty") << "sl" << "" << 3 << "";
}

// Column 0 is a fixed name column, so the field under test always sits in column 1 of both the
// model and the export view.
void TestDBGridEh::cellsShowMaskedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, mask);
    QFETCH(int, row);
    QFETCH(QString, shown);
    DBGridEh grid;
    grid.setColumns({DBGridColumn{.fieldName = "spmc", .title = "名称"},
                     DBGridColumn{.fieldName = field, .title = "值", .displayFormat = mask}});
    grid.setDataSource(m_ds.get());
    QCOMPARE(grid.model()->rowCount(), 4);
    QCOMPARE(grid.model()->index(row, 1).data().toString(), shown);
    // Export must format cells exactly as the grid shows them.
    QCOMPARE(grid.exportText(row, 1), shown);
}

// With no column definitions the grid makes one column per dataset field, titled by the field
// name. Column 1 is spbh, because id comes first from "select *".
void TestDBGridEh::noColumnsShowsEveryField()
{
    DBGridEh grid;
    grid.setDataSource(m_ds.get());
    QCOMPARE(fieldsInOrder(&grid), m_ds->fieldNames());
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("spbh"));
    QCOMPARE(grid.model()->index(2, 1).data().toString(), QStringLiteral("C"));

    // A new query with other fields shows those.
    m_ds->setSql("select spmc, ty from tgrid order by id");
    // Reopening with a narrower select rebuilds the automatic columns. Row 1 then shows ty "Y"
    // from the second inserted row.
    QVERIFY(m_ds->open());
    QCOMPARE(fieldsInOrder(&grid), (QStringList{"spmc", "ty"}));
    QCOMPARE(grid.model()->index(1, 1).data().toString(), QStringLiteral("Y"));
}

// Destroys the dataset while the grid still shows it. The grid must drop its data source and
// report no rows to the model or the export view.
void TestDBGridEh::dataSetGoneFirst()
{
    HostWindow w(m_ds.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    m_ds.reset();
    QCOMPARE(w.grid->model()->rowCount(), 0);
    QCOMPARE(w.grid->dataSource(), nullptr);
    QCOMPARE(w.grid->exportRowCount(), 0);
    // Painting both the cells and the footer strip after the dataset is gone must not touch the
    // freed dataset.
    w.grid->viewport()->repaint();
    w.grid->footerStrip()->repaint();
}

// Ties on spbh keep the query's id order. Both "A" rows therefore come out x1 before x0 under spbh
// ascending and descending alike.
void TestDBGridEh::titleClicksSort_data()
{
    // clicks: column index, "^" in front = with Ctrl
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QStringList>("names"); // spmc of the rows afterwards
    const QStringList queryOrder{"x2", "x1", "x3", "x0"};
    // spbh ascending gives A(x1), A(x0), B(x2), C(x3).
    QTest::newRow("one click: ascending") << QStringList{"0"} << "spbh" << QStringList{"x1", "x0", "x2", "x3"};
    QTest::newRow("second click: descending") << QStringList{"0", "0"} << "spbh DESC"
                                              << QStringList{"x3", "x2", "x1", "x0"};
    QTest::newRow("third click: query order") << QStringList{"0", "0", "0"} << "" << queryOrder;
    QTest::newRow("plain click replaces") << QStringList{"0", "1"} << "spmc" << QStringList{"x0", "x1", "x2", "x3"};
    QTest::newRow("ctrl click adds") << QStringList{"0", "^1"} << "spbh, spmc"
                                     << QStringList{"x0", "x1", "x2", "x3"};
    QTest::newRow("ctrl click turns the added one") << QStringList{"0", "^1", "^1"} << "spbh, spmc DESC"
                                                    << QStringList{"x1", "x0", "x2", "x3"};
    // The sequence goes spbh, then "spbh, spmc", then "spbh DESC, spmc". A third Ctrl click on
    // spbh removes it, leaving only spmc.
    QTest::newRow("ctrl clicks drop the first") << QStringList{"0", "^1", "^0", "^0"} << "spmc"
                                                << QStringList{"x0", "x1", "x2", "x3"};
    // After "spbh, spmc" a plain click on spmc turns it to descending, because it was already
    // ascending, and drops spbh.
    QTest::newRow("plain click keeps only the clicked") << QStringList{"0", "^1", "1"} << "spmc DESC"
                                                        << QStringList{"x3", "x2", "x1", "x0"};
    // Quantities 3, 2.5 and 1.25 sort descending, and the row with the empty quantity (x0) comes
    // last. The added spbh key breaks no tie here.
    QTest::newRow("descending first, ascending second") << QStringList{"2", "2", "^0"} << "sl DESC, spbh"
                                                        << QStringList{"x3", "x2", "x1", "x0"};
}

void TestDBGridEh::titleClicksSort()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, sort);
    QFETCH(QStringList, names);
    HostWindow w(m_ds.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QHeaderView *h = w.grid->horizontalHeader();
    // A leading "^" marks a Ctrl click; it is stripped from the copy so toInt() reads the column
    // number.
    for (QString c : clicks) {
        const bool ctrl = c.startsWith('^');
        const int col = c.remove('^').toInt();
        // Clicks the middle of the section's title, so the header hit-tests the intended column
        // whatever its width.
        const QPoint at(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, at);
    }
    // The grid turns title clicks into the dataset's sort string, so both the string and the
    // resulting row order are checked.
    QCOMPARE(m_ds->sort(), sort);
    QCOMPARE(columnTexts(w.grid, 1), names);
    // The grid stands on the dataset's current row after the sort.
    QCOMPARE(w.grid->currentIndex().row(), m_ds->recNo());
    // Marked titles carry their direction.
    if (sort.startsWith("spbh DESC"))
        QVERIFY(w.grid->model()->headerData(0, Qt::Horizontal).toString().contains(QStringLiteral("▼")));
    // With no sort left, the title must be back to its plain text with no direction mark.
    if (sort.isEmpty())
        QCOMPARE(w.grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("商品编号"));
}

// An installed handler takes over the click. The signal still fires and the marker is recorded,
// but the dataset is not sorted until SortByGridMarkers applies the markers.
void TestDBGridEh::titleClickHandlerReplacesSort()
{
    DBGridEh grid;
    grid.setColumns({DBGridColumn{.fieldName = "spbh", .title = "商品编号"}});
    grid.setDataSource(m_ds.get());
    QSignalSpy clicked(&grid, &DBGridEh::titleClicked);
    int handled = -1;
    grid.setTitleClickHandler([&](DBGridEh *, int column) { handled = column; });
    grid.titleClick(0);
    QCOMPARE(handled, 0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(grid.sortMarkers().size(), 1); // marked, but not sorted
    QCOMPARE(m_ds->sort(), QString());
    // SortByGridMarkers turns the current markers into the sort string, here "spbh" from the
    // single ascending marker.
    SortByGridMarkers(&grid);
    QCOMPARE(m_ds->sort(), QStringLiteral("spbh"));
}

void TestDBGridEh::footersFollowRows()
{
    DBGridEh grid;
    grid.setColumns({
        DBGridColumn{.fieldName = "spbh", .title = "商品编号",
                     .footers = {DBGridFooter::label("记录数"), DBGridFooter::count()}},
        DBGridColumn{.fieldName = "spmc", .title = "商品名称"},
        DBGridColumn{.fieldName = "sl", .title = "数量", .displayFormat = "0.#",
                     .footers = {DBGridFooter::label("总计"), DBGridFooter::sum()}},
        DBGridColumn{.fieldName = "je", .title = "金额", .displayFormat = "0.##",
                     .footers = {DBGridFooter::none(), DBGridFooter::sum()}},
    });
    grid.setDataSource(m_ds.get());
    grid.resize(500, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.footerLineCount(), 2);
    QVERIFY(grid.footerStrip()->isVisible());
    // The strip is exactly as tall as two data rows, one per footer line.
    QCOMPARE(grid.footerStrip()->height(), 2 * grid.verticalHeader()->defaultSectionSize());
    QCOMPARE(grid.footerText(0, 0), QStringLiteral("记录数"));
    QCOMPARE(grid.footerText(1, 0), QStringLiteral("4"));
    QCOMPARE(grid.footerText(0, 2), QStringLiteral("总计"));
    QCOMPARE(grid.footerText(1, 2), QStringLiteral("6.8")); // 6.75 by the mask "0.#"
    // The amounts add to 10.005 + 3 + 0.104 + 1234567.5 = 1234580.609, which shows as 1234580.61
    // under "0.##".
    QCOMPARE(grid.footerText(1, 3), QStringLiteral("1234580.61"));
    QCOMPARE(grid.footerText(0, 1), QString());

    // A changed row.
    QVERIFY(m_ds->moveTo(1));
    m_ds->setValue("sl", 2.0);
    QVERIFY(m_ds->post());
    // Posting row 1 with quantity 2 gives 2.5 + 2 + 3 = 7.5; the empty quantity adds nothing.
    QCOMPARE(grid.footerText(1, 2), QStringLiteral("7.5"));
    // An appended row.
    m_ds->append();
    m_ds->setValue("spbh", "D");
    m_ds->setValue("sl", 0.5);
    m_ds->setValue("je", 0.39);
    QVERIFY(m_ds->post());
    QCOMPARE(grid.footerText(1, 0), QStringLiteral("5"));
    // Appending quantity 0.5 raises the sum to 8.0, shown as "8". The amounts reach 1234580.999,
    // which rounds to 1234581 under "0.##".
    QCOMPARE(grid.footerText(1, 2), QStringLiteral("8"));
    QCOMPARE(grid.footerText(1, 3), QStringLiteral("1234581"));
    // A removed row.
    QVERIFY(m_ds->moveTo(0));
    QVERIFY(m_ds->remove());
    QCOMPARE(grid.footerText(1, 0), QStringLiteral("4"));
    // Removing row 0 (quantity 2.5) leaves 8 - 2.5 = 5.5 over 4 rows.
    QCOMPARE(grid.footerText(1, 2), QStringLiteral("5.5"));
    // Reloaded rows.
    QVERIFY(m_ds->open());
    // Reopening reloads the stored rows, so the count and the sum are back to 4 and 6.75.
    QCOMPARE(grid.footerText(1, 0), QStringLiteral("4"));
    QCOMPARE(grid.footerText(1, 2), QStringLiteral("6.8"));
    // Export reads the same lines, over the visible columns.
    grid.setColumnVisible(1, false);
    QCOMPARE(grid.exportFooterLineCount(), 2);
    // With spmc hidden the export columns are spbh, sl and je, so export column 1 is sl and shows
    // the same 6.8 as grid column 2.
    QCOMPARE(grid.exportFooterText(1, 1), QStringLiteral("6.8"));
}

// Each case runs a grouped query that either keeps all rows or none. It then checks one footer's
// text and its horizontal alignment.
void TestDBGridEh::footerAlignedAsWithRows_data()
{
    QTest::addColumn<QString>("where"); // the rows of the grouped query
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    const QString rows = QStringLiteral("1 = 1"), none = QStringLiteral("1 = 0");
    const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    // The three groups are A, B and C. A count footer over a text column stays left-aligned.
    QTest::newRow("count in a text column") << rows << 0 << 0 << "3" << left;
    QTest::newRow("count in a text column, no rows") << none << 0 << 0 << "0" << left;
    // The per-group counts 2 + 1 + 1 give 4. The sum stays right-aligned even with no rows to show
    // the column is numeric.
    QTest::newRow("sum of a computed column") << rows << 1 << 0 << "4" << right;
    QTest::newRow("sum of a computed column, no rows") << none << 1 << 0 << "0" << right;
    // The groups' quantities 1.25, 2.5 and 3 add to 6.75.
    QTest::newRow("sum of a stored column") << rows << 2 << 0 << "6.75" << right;
    QTest::newRow("sum of a stored column, no rows") << none << 2 << 0 << "0" << right;
    QTest::newRow("sum in a centred column") << rows << 3 << 0 << "6.75" << centre;
    QTest::newRow("sum in a centred column, no rows") << none << 3 << 0 << "0" << centre;
    // A centred() footer overrides the column's usual right alignment on that line only.
    QTest::newRow("centred sum") << none << 1 << 1 << "0" << centre;
}

// A footer sits where it sits over rows also when there are none: the sums
// of a grouped query's computed columns, whose kind no row tells, stay on
// the right.
void TestDBGridEh::footerAlignedAsWithRows()
{
    QFETCH(QString, where);
    QFETCH(int, column);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    DataSet ds;
    ds.setSql(QStringLiteral("select spbh, count(*) as n, sl, max(sl) as top from tgrid where %1 "
                             "group by spbh order by spbh")
                  .arg(where));
    QString err;
    QVERIFY2(ds.open(&err), qPrintable(err));
    DBGridEh grid;
    grid.setColumns({
        DBGridColumn{.fieldName = "spbh", .title = "商品编号", .footers = {DBGridFooter::count()}},
        DBGridColumn{.fieldName = "n", .title = "张数", .displayFormat = "0",
                     .footers = {DBGridFooter::sum(), DBGridFooter::sum().centred()}},
        DBGridColumn{.fieldName = "sl", .title = "数量", .displayFormat = "0.##", .footers = {DBGridFooter::sum()}},
        DBGridColumn{.fieldName = "top", .title = "最大数量", .alignment = Qt::AlignHCenter, .displayFormat = "0.##",
                     .footers = {DBGridFooter::sum()}},
    });
    grid.setDataSource(&ds);
    QCOMPARE(grid.footerText(line, column), text);
    QCOMPARE(int(grid.footerAlignment(line, column)), alignment);
}

// Checks that the current row follows in both directions: from the dataset cursor to the grid's
// selection, and from grid clicks and keys back to the dataset's record number.
void TestDBGridEh::currentRowFollowsBothWays()
{
    HostWindow w(m_ds.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DBGridEh *g = w.grid;
    QCOMPARE(g->currentIndex().row(), 0);

    QVERIFY(m_ds->moveTo(2));
    QCOMPARE(g->currentIndex().row(), 2);
    // Moving the dataset also selects the whole row in the grid.
    QVERIFY(g->selectionModel()->isRowSelected(2, QModelIndex()));

    const QRect cell = g->visualRect(g->model()->index(3, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(m_ds->recNo(), 3);
    QCOMPARE(m_ds->text("spmc"), QStringLiteral("x0"));
    // Ctrl+click on the current row does not deselect it; a click below the
    // rows changes nothing.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    QVERIFY(g->selectionModel()->isRowSelected(3, QModelIndex()));
    // The point is a few pixels above the viewport's bottom, below the fourth and last row, so no
    // cell is hit.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.center().x(), g->viewport()->height() - 3));
    QVERIFY(g->selectionModel()->isRowSelected(3, QModelIndex()));
    QCOMPARE(m_ds->recNo(), 3);

    g->setFocus();
    QTest::keyClick(g, Qt::Key_Up);
    QCOMPARE(m_ds->recNo(), 2);

    // An appended row becomes current in both.
    m_ds->append();
    // An appended row shows up as a fifth model row and becomes current. Cancelling removes it
    // again, and the grid lands on wherever the dataset's cursor went.
    QCOMPARE(g->model()->rowCount(), 5);
    QCOMPARE(g->currentIndex().row(), 4);
    m_ds->cancel();
    QCOMPARE(g->model()->rowCount(), 4);
    QCOMPARE(g->currentIndex().row(), m_ds->recNo());
}

// Grabs the viewport after another window takes activation. This shows the current-row colours do
// not depend on the grid having focus.
void TestDBGridEh::currentRowDrawnWhiteOnPurple()
{
    DBGridEh grid;
    grid.setColumns({DBGridColumn{.fieldName = "spbh", .title = "编号", .width = 120}});
    grid.setDataSource(m_ds.get());
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(m_ds->moveTo(1));
    // The extra window exists only to pull activation away from the grid, and is deleted once the
    // image is grabbed.
    QWidget *other = new QWidget; // the grid without focus draws the same
    other->show();
    other->activateWindow();
    const QImage img = grid.viewport()->grab().toImage();
    delete other;
    const QRect current = grid.visualRect(grid.model()->index(1, 0));
    const QRect plain = grid.visualRect(grid.model()->index(2, 0));
    const QPoint probe(current.right() - 10, current.center().y());
    // The probe sits 10 pixels in from the right edge of a 120-pixel cell, clear of the text, so
    // it reads the row background.
    auto purple = [](QRgb c) { // the style may blend a unit or two
        return qAbs(qRed(c) - 0x40) <= 2 && qGreen(c) <= 2 && qAbs(qBlue(c) - 0x80) <= 2;
    };
    QVERIFY2(purple(img.pixel(probe)), qPrintable(QColor(img.pixel(probe)).name()));
    QVERIFY(!purple(img.pixel(QPoint(plain.right() - 10, plain.center().y()))));
    // The text of the current row is white.
    bool white = false;
    // Scans the left 30 pixels of the current cell for a near-white pixel, which can only come
    // from the text of "A" drawn on the dark background.
    for (int x = current.left(); x < current.left() + 30 && !white; ++x)
        for (int y = current.top() + 2; y < current.bottom() - 1 && !white; ++y)
            white = qGray(img.pixel(x, y)) >= 230;
    QVERIFY(white);
}

// The rule is asked per row and returns an invalid QColor for rows it leaves alone. The model then
// gives no foreground at all rather than a default colour.
void TestDBGridEh::rowColourRule()
{
    DBGridEh grid;
    grid.setDataSource(m_ds.get());
    const int ty = m_ds->fieldIndex("ty");
    grid.setRowFontColorRule([&](int row) {
        return m_ds->valueAt(row, ty).toString() == "Y" ? QColor(Qt::red) : QColor();
    });
    const QModelIndex deactivated = grid.model()->index(1, 2);
    const QModelIndex active = grid.model()->index(0, 2);
    // Row 1 has ty "Y" and gets red in every column, here column 2. Row 0 has "N" and gets none.
    QCOMPARE(deactivated.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    QVERIFY(!active.data(Qt::ForegroundRole).isValid());
}

// The first window saves on close into the application directory's "table" folder. A second window
// with the same layout name must rebuild the changed width, visibility and order.
void TestDBGridEh::layoutSavedOnCloseAndRestored()
{
    {
        HostWindow w(m_ds.get(), "tgrid1");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grid->setColumnWidth(1, 155);
        w.grid->setColumnVisible(2, false);
        // Moving spbh from the front to the end gives spmc, sl, je, spbh. The 155 width set on
        // spmc travels with it to position 0.
        w.grid->moveColumn(0, 3);
        QCOMPARE(fieldsInOrder(w.grid), (QStringList{"spmc", "sl", "je", "spbh"}));
        // Nothing is written while the window is open; the folder first appears at close.
        QVERIFY(!QFileInfo::exists(m_app->file("table")));
        w.close();
    }
    QVERIFY(QFileInfo::exists(m_app->file("table/tgrid1")));

    HostWindow w(m_ds.get(), "tgrid1");
    QCOMPARE(fieldsInOrder(w.grid), (QStringList{"spmc", "sl", "je", "spbh"}));
    QCOMPARE(w.grid->column(0).width, 155);
    // The restored width shows both in the column definition and in the view's actual column
    // width.
    QCOMPARE(w.grid->columnWidth(0), 155);
    QVERIFY(!w.grid->isColumnVisible(1));
    QVERIFY(w.grid->isColumnHidden(1));
    QVERIFY(w.grid->isColumnVisible(3));
    QCOMPARE(w.grid->columnWidth(3), 70);
    // The definitions travel with their columns.
    QCOMPARE(w.grid->column(3).title, QStringLiteral("商品编号"));
    QCOMPARE(w.grid->model()->index(0, 3).data().toString(), QStringLiteral("B"));
    QCOMPARE(w.grid->model()->index(0, 2).data().toString(), QStringLiteral("10.01"));

    // A column shown again gets its former width back.
    w.grid->setColumnVisible(1, true);
    // Showing sl again restores its defined width of 60 rather than leaving it at zero.
    QCOMPARE(w.grid->columnWidth(1), 60);
}

// A title drag moves a header section visually. The grid must turn that into a real reorder of its
// column definitions and reset the header so visual and logical order match again.
void TestDBGridEh::draggedTitleReordersColumns()
{
    HostWindow w(m_ds.get());
    w.grid->setFrozenCols(1);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.grid->setColumnWidth(3, 77);
    QHeaderView *h = w.grid->horizontalHeader();
    // Section 3 (je, width 77) is dragged to the front.
    h->moveSection(3, 0); // what a title drag does
    // The reorder may happen after the header's signal, so the comparison is retried.
    QTRY_COMPARE(fieldsInOrder(w.grid), (QStringList{"je", "spbh", "spmc", "sl"}));
    for (int v = 0; v < 4; ++v)
        QCOMPARE(h->logicalIndex(v), v); // display order is column order again
    QCOMPARE(w.grid->columnWidth(0), 77);
    QCOMPARE(w.grid->model()->index(0, 0).data().toString(), QStringLiteral("10.01"));
    // The dragged column is now the frozen one.
    QVERIFY(!w.grid->frozenView()->isColumnHidden(0));
    QVERIFY(w.grid->frozenView()->isColumnHidden(1));
    QCOMPARE(w.grid->exportColumns().first().fieldName, QStringLiteral("je"));
}

// Each case writes a layout file named "bad" that LoadLayout must reject, leaving the four defined
// columns unchanged. A null array writes no file.
void TestDBGridEh::badLayoutIgnored_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("empty file") << QByteArray("\n");
    QTest::newRow("other format") << QByteArray("[Columns]\nspbh=80\n");
    QTest::newRow("width not a number") << QByteArray("DBGridEh layout 1\nspbh\twide\t1\n");
    QTest::newRow("negative width") << QByteArray("DBGridEh layout 1\nspbh\t-5\t1\n");
    QTest::newRow("short line") << QByteArray("DBGridEh layout 1\nspmc\t90\t1\nspbh\t80\n");
    // The explicit length keeps the embedded zero bytes, which a plain C string would cut off.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe garbage", 13);
}

void TestDBGridEh::badLayoutIgnored()
{
    QFETCH(QByteArray, content);
    if (!content.isNull()) {
        QDir().mkpath(m_app->file("table"));
        QFile f(m_app->file("table/bad"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    HostWindow w(m_ds.get());
    // LoadLayout returns false on a rejected file, and the columns keep their order, width 70 and
    // visibility.
    QVERIFY(!w.grid->LoadLayout("bad"));
    QCOMPARE(fieldsInOrder(w.grid), (QStringList{"spbh", "spmc", "sl", "je"}));
    QCOMPARE(w.grid->columnWidth(0), 70);
    for (int c = 0; c < 4; ++c)
        QVERIFY(w.grid->isColumnVisible(c));
}

// Escape in the grid closes the window that holds it.
void TestDBGridEh::escClosesHostWindow()
{
    HostWindow w(m_ds.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.grid->setFocus();
    QTest::keyClick(w.grid, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

// Inside an MDI area, Escape must close only the sub-window, not the main area.
void TestDBGridEh::escClosesMdiChildOnly()
{
    QMdiArea area;
    auto *child = new HostWindow(m_ds.get());
    child->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.resize(800, 600);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QTest::keyClick(child->grid, Qt::Key_Escape);
    // The sub-window is deleted on close, so the guarded pointer may already be null. Its close
    // may also finish after the key event, hence the retry.
    QTRY_VERIFY(sub.isNull() || !sub->isVisible());
    QVERIFY(area.isVisible());
}

// With no rows, typing into an editable grid must neither open an editor nor append a row, so the
// dataset stays in Browse.
void TestDBGridEh::typingIgnoredWhileEmpty()
{
    m_ds->setSql("select * from tgrid where 1=2");
    QVERIFY(m_ds->open());
    HostWindow w(m_ds.get());
    w.grid->setReadOnly(false);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.grid->setFocus();
    QTest::keyClicks(w.grid, "a1");
    QVERIFY(!w.grid->viewport()->findChild<QLineEdit *>());
    QCOMPARE(m_ds->recordCount(), 0);
    QCOMPARE(m_ds->state(), DataSet::State::Browse);
}

// The grid is read-only until setReadOnly(false). Even then a column marked readOnly stays
// uneditable.
void TestDBGridEh::editsWriteThroughDataSet()
{
    HostWindow w(m_ds.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DBGridEh *g = w.grid;
    const QModelIndex sl = g->model()->index(1, 2);
    QVERIFY(!(g->model()->flags(sl) & Qt::ItemIsEditable)); // read-only by default

    QVector<DBGridColumn> cols;
    for (int c = 0; c < g->columnCount(); ++c)
        cols << g->column(c);
    // The definitions are copied out, changed and set back, since columns are changed as a whole
    // list here.
    cols[0].readOnly = true;
    g->setColumns(cols);
    g->setReadOnly(false);
    QVERIFY(!(g->model()->flags(g->model()->index(1, 0)) & Qt::ItemIsEditable));

    g->setCurrentIndex(g->model()->index(1, 2));
    g->setFocus();
    // Typing a character on an editable cell opens an editor that starts with that character
    // instead of the old value.
    QTest::keyClicks(g, "7");
    auto *editor = g->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("7"));
    // Return commits the editor. The value is written through the dataset, which posts back to
    // Browse and keeps the change pending because updates are cached.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(m_ds->valueAt(1, "sl").toDouble(), 7.0);
    QCOMPARE(m_ds->state(), DataSet::State::Browse);
    QVERIFY(m_ds->hasChanges());
}

// Double clicks report the model row and column, from the main view and from the frozen part
// alike.
void TestDBGridEh::doubleClickReportsCell()
{
    HostWindow w(m_ds.get());
    w.grid->setFrozenCols(1);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy spy(w.grid, &DBGridEh::cellDoubleClicked);
    const QRect cell = w.grid->visualRect(w.grid->model()->index(2, 2));
    QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(spy.at(0).at(1).toInt(), 2);
    // On the frozen part too.
    QTableView *f = w.grid->frozenView();
    // The frozen view shares the model, so its row 1, column 0 is reported as row 1.
    QTest::mouseDClick(f->viewport(), Qt::LeftButton, Qt::NoModifier, f->visualRect(f->model()->index(1, 0)).center());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
}

// With spbh hidden, freezing two columns freezes the first two visible ones. The frozen overlay
// must keep its place while the main view scrolls sideways, and must scroll rows in step with it.
void TestDBGridEh::frozenColumnsStayInPlace()
{
    HostWindow w(m_ds.get());
    w.grid->setColumnVisible(0, false);
    w.grid->setFrozenCols(2);
    w.resize(200, 300); // narrower than the columns
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTableView *f = w.grid->frozenView();
    QVERIFY(f->isVisible());
    // The first two visible columns: spmc and sl.
    QVERIFY(f->isColumnHidden(0));
    QVERIFY(!f->isColumnHidden(1));
    QVERIFY(!f->isColumnHidden(2));
    QVERIFY(f->isColumnHidden(3));
    // The frozen part is as wide as its two visible columns: spmc at 100 plus sl at 60 gives 160.
    QCOMPARE(f->width(), 160);
    const QPoint before = f->pos();
    w.grid->horizontalScrollBar()->setValue(w.grid->horizontalScrollBar()->maximum());
    QVERIFY(w.grid->horizontalScrollBar()->value() > 0);
    // The window is narrower than the columns, so there is horizontal scrolling, yet the overlay
    // does not move.
    QCOMPARE(f->pos(), before);
    // Rows scroll together.
    QCOMPARE(f->verticalScrollBar()->value(), w.grid->verticalScrollBar()->value());

    // Setting zero frozen columns hides the overlay.
    w.grid->setFrozenCols(0);
    QVERIFY(!f->isVisible());
}

// The export view holds only visible columns, in display order, each with its field kind. Rows
// come from the dataset the grid reads.
void TestDBGridEh::exportSeesVisibleColumns()
{
    HostWindow w(m_ds.get());
    w.grid->setColumnVisible(1, false);
    w.grid->moveColumn(3, 0);
    const auto cols = w.grid->exportColumns();
    // spmc is hidden and je is moved to the front, leaving je, spbh and sl.
    QCOMPARE(cols.size(), 3);
    QCOMPARE(cols.at(0).title, QStringLiteral("金额"));
    QCOMPARE(cols.at(0).kind, DataSet::FieldKind::Float);
    QCOMPARE(cols.at(1).fieldName, QStringLiteral("spbh"));
    QCOMPARE(cols.at(1).kind, DataSet::FieldKind::Text);
    QCOMPARE(w.grid->exportRowCount(), 4);
    QCOMPARE(w.grid->exportText(0, 0), QStringLiteral("10.01"));
    // Export row 1, column 2 is sl of the second row, 1.25 with its two decimals kept by "0.##".
    QCOMPARE(w.grid->exportText(1, 2), QStringLiteral("1.25"));
    QCOMPARE(w.grid->exportDataSet(), m_ds.get());
}

// Columns: 0 spbh 商品编号, 1 sl 采购额|全年, 2 je 采购额|01月, 3 spmc 说明|名称,
// 4 kdrq 采购额|02月. The upper title spans neighbouring visible columns.
void TestDBGridEh::twoLevelTitlesShareTheirUpperTitle_data()
{
    // Each case hides some columns and may move one. It then lists which columns share an upper
    // title band with the named column.
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("moveFrom"); // -1: no move
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("group");
    QTest::newRow("neighbours share") << QList<int>{} << -1 << -1 << "sl" << QStringList{"sl", "je"};
    QTest::newRow("another upper title cuts the band")
        << QList<int>{} << -1 << -1 << "kdrq" << QStringList{"kdrq"};
    QTest::newRow("one-level title has no group") << QList<int>{} << -1 << -1 << "spbh" << QStringList{};
    // Hiding spmc leaves sl, je and kdrq as visible neighbours, so kdrq joins the "采购额" band.
    QTest::newRow("hidden column between joins the band")
        << QList<int>{3} << -1 << -1 << "je" << QStringList{"sl", "je", "kdrq"};
    QTest::newRow("hidden member leaves the band") << QList<int>{2} << -1 << -1 << "sl" << QStringList{"sl"};
    // Moving kdrq in front of spmc gives spbh, sl, je, kdrq, spmc, putting all three "采购额" columns
    // side by side.
    QTest::newRow("moved next to its band") << QList<int>{} << 4 << 3 << "sl" << QStringList{"sl", "je", "kdrq"};
    // Moving sl to the front puts spbh between it and je, so je stands alone.
    QTest::newRow("moved away from its band") << QList<int>{} << 1 << 0 << "je" << QStringList{"je"};
}

void TestDBGridEh::twoLevelTitlesShareTheirUpperTitle()
{
    QFETCH(QList<int>, hidden);
    QFETCH(int, moveFrom);
    QFETCH(int, moveTo);
    QFETCH(QString, column);
    QFETCH(QStringList, group);
    DBGridEh grid;
    grid.setColumns({
        DBGridColumn{.fieldName = "spbh", .title = "商品编号"},
        DBGridColumn{.fieldName = "sl", .title = "采购额|全年"},
        DBGridColumn{.fieldName = "je", .title = "采购额|01月"},
        DBGridColumn{.fieldName = "spmc", .title = "说明|名称"},
        DBGridColumn{.fieldName = "kdrq", .title = "采购额|02月"},
    });
    grid.setDataSource(m_ds.get());
    for (int c : hidden)
        grid.setColumnVisible(c, false);
    if (moveFrom >= 0)
        grid.moveColumn(moveFrom, moveTo);
    // A sort marker changes the lower title only.
    grid.titleClick(grid.columnIndex("je"));
    // A sort marker on je changes its lower title only. The bands must still be formed from the
    // upper titles.
    QStringList got;
    for (int c : grid.titleGroup(grid.columnIndex(column)))
        got << grid.column(c).fieldName;
    QCOMPARE(got, group);
}

// A title with "|" makes a second header level. The header must grow to about twice its one-level
// height, and shrink back when no two-level titles remain.
void TestDBGridEh::twoLevelTitlesMakeTheHeaderTaller()
{
    HostWindow one(m_ds.get());
    one.show();
    HostWindow two(m_ds.get());
    two.grid->setColumnTitle(2, QStringLiteral("合计|数量"));
    two.grid->setColumnTitle(3, QStringLiteral("合计|金额"));
    two.grid->setFrozenCols(2);
    two.show();
    QVERIFY(QTest::qWaitForWindowExposed(&two));
    QCOMPARE(one.grid->titleLevels(), 1);
    QCOMPARE(two.grid->titleLevels(), 2);
    const int h1 = one.grid->horizontalHeader()->height();
    const int h2 = two.grid->horizontalHeader()->height();
    // Allows a few pixels less than double for style margins.
    QVERIFY2(h2 >= 2 * h1 - 4, qPrintable(QStringLiteral("%1 vs %2").arg(h2).arg(h1)));
    // The frozen part lines up with the rest.
    QCOMPARE(two.grid->frozenView()->horizontalHeader()->height(), h2);
    // Rows start below the taller header.
    QVERIFY(two.grid->visualRect(two.grid->model()->index(0, 0)).top() >= 0);
    // The viewport starts lower by the extra header height, so the first row is not covered.
    QCOMPARE(two.grid->viewport()->geometry().top(), one.grid->viewport()->geometry().top() + h2 - h1);
    // Back to one level.
    two.grid->setColumnTitle(2, QStringLiteral("数量"));
    two.grid->setColumnTitle(3, QStringLiteral("金额"));
    QCOMPARE(two.grid->titleLevels(), 1);
    // The height change may arrive after the titles change, so it is retried.
    QTRY_COMPARE(two.grid->horizontalHeader()->height(), h1);
}

// Runs every private slot of TestDBGridEh with init before and cleanup after each one.
QTEST_MAIN(TestDBGridEh)
#include "tst_dbgrideh.moc"

// A big result held out of memory shows as the same rows loaded: cells,
// footers (count and sums by SQL), title sorting (by the database), the
// current row; scrolling through it keeps only a few pages in memory.
void TestDBGridEh::windowedDataSetShowsAsLoaded()
{
    {
        // The 3000 inserts run in one transaction and count as added only if it commits.
        Db::TransactionGuard tx;
        for (int i = 0; i < 3000; ++i)
            QVERIFY(Db::Change("insert into tgrid (spbh, spmc, sl, je, kdrq, ty) values (?,?,?,?,?,?)",
                               {QString(QChar('A' + i % 26)) + QString::number(i % 40), QStringLiteral("名%1").arg(i % 7),
                                i % 11 ? QVariant(0.25 * (i % 9)) : QVariant(), 1.005 * (i % 101),
                                QStringLiteral("2024-02-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                                i % 3 ? "N" : "Y"})
                    == 1);
        QVERIFY(tx.commit());
    }
    // Both datasets run the same parameterised query over id > 2: 3004 rows minus ids 1 and 2
    // gives 3002. Only the second is windowed, with a 100-row threshold, so the large result
    // switches it to windowed mode.
    DataSet loaded, windowed;
    for (DataSet *ds : {&loaded, &windowed}) {
        ds->setWindowed(ds == &windowed);
        ds->setWindowThreshold(100);
        ds->setSql("select * from tgrid where id > ? order by kdrq, id");
        ds->setParams({2});
        QVERIFY(ds->open());
    }
    QVERIFY(windowed.isWindowActive());
    // Both windows get the same footers and colour rule, so any difference in output comes from
    // windowing alone.
    HostWindow a(&loaded), b(&windowed);
    for (HostWindow *w : {&a, &b}) {
        QVector<DBGridColumn> cols;
        for (int c = 0; c < w->grid->columnCount(); ++c)
            cols << w->grid->column(c);
        cols[0].footers = {DBGridFooter::label("记录数"), DBGridFooter::count()};
        cols[2].footers = {DBGridFooter::label("总计"), DBGridFooter::sum()};
        cols[3].footers = {DBGridFooter::none(), DBGridFooter::sum()};
        w->grid->setColumns(cols);
        // The rule captures the grid's own dataset, so each window colours rows from its own
        // source.
        w->grid->setRowFontColorRule([ds = w->grid->dataSource()](int row) {
            return ds->valueAt(row, "ty").toString() == "Y" ? QColor(Qt::blue) : QColor();
        });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Compares row counts, every footer cell, every cell text and the foreground of three rows:
    // first, middle, and row 2996 near the end of the 3002.
    const auto same = [&] {
        QCOMPARE(b.grid->model()->rowCount(), a.grid->model()->rowCount());
        for (int line = 0; line < 2; ++line)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(b.grid->footerText(line, c), a.grid->footerText(line, c));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(columnTexts(b.grid, c), columnTexts(a.grid, c));
        for (int r : {0, 1500, 2996})
            QCOMPARE(b.grid->model()->index(r, 1).data(Qt::ForegroundRole),
                     a.grid->model()->index(r, 1).data(Qt::ForegroundRole));
    };
    same();
    // The count footer for the windowed grid must match the loaded one at 3002 rows.
    QCOMPARE(b.grid->footerText(1, 0), QStringLiteral("3002"));
    // Title clicks: by quantity, then adding the code descending.
    for (HostWindow *w : {&a, &b}) {
        // First a plain click on sl, then two Ctrl clicks on spbh: one adds it ascending, the next
        // turns it to descending. This leaves two markers.
        w->grid->titleClick(2);
        w->grid->titleClick(0, Qt::ControlModifier);
        w->grid->titleClick(0, Qt::ControlModifier);
    }
    QCOMPARE(b.grid->sortMarkers().size(), 2);
    same();
    QVERIFY(windowed.isWindowActive());
    // Scrolled to the end and the current row moved there: few rows held.
    b.grid->verticalScrollBar()->setValue(b.grid->verticalScrollBar()->maximum());
    // Scrolling to the end and painting fetches the last pages. Moving to row 2990 must move the
    // grid's current row there.
    b.grid->viewport()->repaint();
    QVERIFY(windowed.moveTo(2990));
    QCOMPARE(b.grid->currentIndex().row(), 2990);
    // After all that, the windowed dataset still holds fewer than half of its rows in memory.
    QVERIFY(windowed.rowsInMemory() < windowed.recordCount() / 2);
}
