// The grid-column dialog: a box per column, the three-column minimum, the
// two frozen columns it leaves, and the boxes in columns of 13.
#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "TestSupport.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/sp_xslsz.h"

namespace {
// A grid of n columns c1..cn over an in-memory dataset.
struct GridFixture {
    // Fields and columns share the names c1..cn so each column binds to its own field; no rows are
    // added, so only the columns matter to the dialog.
    explicit GridFixture(int n)
    {
        QVector<DataSet::Field> fields;
        QVector<DBGridColumn> cols;
        for (int i = 1; i <= n; ++i) {
            fields << DataSet::Field{QStringLiteral("c%1").arg(i), DataSet::FieldKind::Text, 0};
            cols << DBGridColumn{.fieldName = QStringLiteral("c%1").arg(i), .title = QStringLiteral("列%1").arg(i)};
        }
        ds.setFields(fields);
        ds.createDataSet();
        grid.setColumns(cols);
        grid.setDataSource(&ds);
    }
    // One entry per grid column in column order, so tests can compare the whole grid against one
    // expected vector.
    QVector<bool> visibility() const
    {
        QVector<bool> v;
        for (int c = 0; c < grid.columnCount(); ++c)
            v << grid.isColumnVisible(c);
        return v;
    }
    // Declared before the grid, so the grid, which is bound to it, is destroyed first.
    DataSet ds;
    DBGridEh grid;
};

// Sets every box, not just the listed ones: with six boxes, {1, 4} ticks 1 and 4 and clears 0, 2,
// 3 and 5, whatever the dialog started with.
void tickOnly(Tsp_xslsz_frm &dlg, const QVector<int> &ticked)
{
    for (int k = 0; k < dlg.boxes().size(); ++k)
        dlg.boxes().at(k)->setChecked(ticked.contains(k));
}
} // namespace

class TestColumnDialog : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutAGrid();
    void showsEveryColumn();
    void refusesTwoAcceptsThree();
    void selectAllInvertAndQuit();
    void escCloses();
    void boxGeometry_data();
    void boxGeometry();
    void offersAtMost51Columns();
};

// The dialog edits only the grid it was handed: gone before the dialog
// shows, it offers nothing.
void TestColumnDialog::startsWithoutAGrid()
{
    // The fixture lives on the heap so its grid can be deleted while the dialog still exists;
    // grid() is then expected to be null.
    auto *f = new GridFixture(5);
    Tsp_xslsz_frm dlg(&f->grid);
    QCOMPARE(dlg.grid(), &f->grid);
    delete f;
    QVERIFY(!dlg.grid());
    dlg.show();
    QVERIFY(dlg.boxes().isEmpty());
}

void TestColumnDialog::showsEveryColumn()
{
    GridFixture f(5);
    // Box titles count from 1, so hiding column 3 must leave box 3 ("列4") unticked while box 4
    // stays ticked.
    f.grid.setColumnVisible(3, false);
    Tsp_xslsz_frm dlg(&f.grid);
    dlg.show();
    QCOMPARE(dlg.objectName(), QStringLiteral("sp_xslsz_frm"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("网格列"));
    QCOMPARE(dlg.GroupBox1->title(), QStringLiteral("列"));
    QCOMPARE(dlg.BitBtn1->text(), QStringLiteral("全选&B"));
    QCOMPARE(dlg.BitBtn2->text(), QStringLiteral("反选&F"));
    QCOMPARE(dlg.BitBtn3->text(), QStringLiteral("確定&Y"));
    QCOMPARE(dlg.BitBtn4->text(), QStringLiteral("退出Q"));
    QCOMPARE(dlg.boxes().size(), 5);
    QCOMPARE(dlg.boxes().at(3)->text(), QStringLiteral("列4"));
    QVERIFY(!dlg.boxes().at(3)->isChecked());
    QVERIFY(dlg.boxes().at(4)->isChecked());
    QCOMPARE(dlg.boxes().at(0)->parentWidget(), dlg.GroupBox1);
}

void TestColumnDialog::refusesTwoAcceptsThree()
{
    GridFixture f(6);
    // With two frozen columns, ticking two boxes is refused; ticking three is accepted and keeps
    // the frozen count.
    f.grid.setFrozenCols(2);
    MessageRecorder messages;
    Tsp_xslsz_frm dlg(&f.grid);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    tickOnly(dlg, {1, 4});
    QTest::mouseClick(dlg.BitBtn3, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("显示的列至少要3项!")});
    QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
    QVERIFY(dlg.isVisible());
    // The refusal leaves the dialog open and applies nothing to the grid.
    QCOMPARE(f.visibility(), QVector<bool>(6, true)); // nothing changed yet

    tickOnly(dlg, {1, 4, 5});
    QTest::mouseClick(dlg.BitBtn3, Qt::LeftButton);
    // Still one message: the accepted click adds none.
    QCOMPARE(messages.count(), 1);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.visibility(), (QVector<bool>{false, true, false, false, true, true}));
    QCOMPARE(f.grid.frozenCols(), 2);
    // The frozen part holds the first two shown columns.
    QTableView *frozen = f.grid.frozenView();
    QVERIFY(!frozen->isHidden());
    // The frozen view hides every column except 1 and 4, the first two still shown.
    for (int c = 0; c < 6; ++c)
        QCOMPARE(frozen->isColumnHidden(c), c != 1 && c != 4);
}

void TestColumnDialog::selectAllInvertAndQuit()
{
    GridFixture f(4);
    f.grid.setColumnVisible(0, false);
    Tsp_xslsz_frm dlg(&f.grid);
    dlg.show();
    // Select-all ticks box 0 even though its column is hidden; invert then flips every box, so box
    // 2 comes back ticked and box 0 clears. Quit applies none of it.
    QTest::mouseClick(dlg.BitBtn1, Qt::LeftButton);
    for (auto *box : dlg.boxes())
        QVERIFY(box->isChecked());
    dlg.boxes().at(2)->setChecked(false);
    QTest::mouseClick(dlg.BitBtn2, Qt::LeftButton);
    QCOMPARE(dlg.boxes().at(2)->isChecked(), true);
    QCOMPARE(dlg.boxes().at(0)->isChecked(), false);
    QTest::mouseClick(dlg.BitBtn4, Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(f.visibility(), (QVector<bool>{false, true, true, true})); // unchanged
}

void TestColumnDialog::escCloses()
{
    GridFixture f(4);
    Tsp_xslsz_frm dlg(&f.grid);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Esc closes the dialog without applying the cleared box 1.
    dlg.boxes().at(1)->setFocus();
    dlg.boxes().at(1)->setChecked(false);
    QTest::keyClick(dlg.boxes().at(1), Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(f.visibility(), QVector<bool>(4, true));
}

void TestColumnDialog::boxGeometry_data()
{
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("k");
    // The rect's height is 0 and never compared; only top-left and width are checked.
    QTest::addColumn<QRect>("geometry"); // height is ours
    // Boxes fill columns of 13 from (8, 20), 22 apart: box 12 sits at y = 20 + 12*22 = 284, box 13
    // starts the next column at x = 8 + 125 = 133, box 15 at y = 20 + 2*22 = 64, box 26 at x = 8 +
    // 2*125 = 258. Width is ColumnWidth + 25: 150, or 205 for 180.
    QTest::newRow("first box") << 125 << 0 << QRect(8, 20, 150, 0);
    QTest::newRow("13th box, bottom of the first column") << 125 << 12 << QRect(8, 284, 150, 0);
    QTest::newRow("14th box, top of the second column") << 125 << 13 << QRect(133, 20, 150, 0);
    QTest::newRow("16th box") << 125 << 15 << QRect(133, 64, 150, 0);
    QTest::newRow("27th box, third column") << 125 << 26 << QRect(258, 20, 150, 0);
    QTest::newRow("14th box, wide titles") << 180 << 13 << QRect(188, 20, 205, 0);
}

void TestColumnDialog::boxGeometry()
{
    QFETCH(int, columnWidth);
    QFETCH(int, k);
    QFETCH(QRect, geometry);
    GridFixture f(30);
    Tsp_xslsz_frm dlg(&f.grid);
    // Set before show(); the geometry is read after it.
    dlg.ColumnWidth = columnWidth;
    dlg.show();
    const QRect g = dlg.boxes().at(k)->geometry();
    QCOMPARE(g.topLeft(), geometry.topLeft());
    QCOMPARE(g.width(), geometry.width());
    // Everything fits inside the group box and the window.
    QVERIFY(dlg.GroupBox1->rect().contains(dlg.boxes().last()->geometry()));
    QVERIFY(dlg.rect().contains(dlg.GroupBox1->geometry()));
    QVERIFY(dlg.rect().contains(dlg.BitBtn4->geometry()));
}

void TestColumnDialog::offersAtMost51Columns()
{
    // 53 columns give 51 boxes: box 50 falls in column 50 / 13 = 3, row 50 % 13 = 11, so (3*125 +
    // 8, 11*22 + 20) = (383, 262). Columns 51 and 52 have no box and keep their visibility.
    GridFixture f(53);
    f.grid.setColumnVisible(52, false);
    Tsp_xslsz_frm dlg(&f.grid);
    dlg.show();
    QCOMPARE(dlg.boxes().size(), 51);
    QCOMPARE(dlg.boxes().last()->geometry().topLeft(), QPoint(3 * 125 + 8, 11 * 22 + 20));
    dlg.boxes().at(0)->setChecked(false);
    QTest::mouseClick(dlg.BitBtn3, Qt::LeftButton);
    QVERIFY(!f.grid.isColumnVisible(0));
    QVERIFY(f.grid.isColumnVisible(51));
    QVERIFY(!f.grid.isColumnVisible(52)); // beyond the boxes: as it was
}

QTEST_MAIN(TestColumnDialog)
#include "tst_xslsz.moc"
