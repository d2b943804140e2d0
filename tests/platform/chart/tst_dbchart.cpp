// The bar chart over a dataset, its picture and the picture export command.
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QValueAxis>

#include "TestSupport.h"
#include "platform/chart/DBChart.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"

namespace {
// Twelve months, March empty, June the highest.
void fillMonths(DataSet &ds)
{
    // Two fields, a text label of width 255 and a float amount; the tests bind the chart to these
    // field names.
    ds.setFields({{QStringLiteral("yearmonth"), DataSet::FieldKind::Text, 255},
                  {QStringLiteral("sumwqsje"), DataSet::FieldKind::Float, 0}});
    ds.createDataSet();
    // Months 1 to 12 become labels "01月" to "12月" through arg with width 2, base 10 and zero fill.
    // Month 3 is posted without an amount, so its value stays null; month 6 gets 1234.567 and
    // every other month gets m*10, so month 2 gives 20.
    for (int m = 1; m <= 12; ++m) {
        ds.append();
        ds.setValue(QStringLiteral("yearmonth"), QStringLiteral("%1月").arg(m, 2, 10, QLatin1Char('0')));
        if (m != 3)
            ds.setValue(QStringLiteral("sumwqsje"), m == 6 ? 1234.567 : m * 10.0);
        QVERIFY(ds.post());
    }
}

// Red pixels inside the chart's plot area (the legend's marker is red too).
int redPixels(const QImage &image, const QRectF &plot)
{
    // Every second pixel is sampled in both directions, and only within the plot rectangle, so the
    // legend's red marker is not counted and the result is about a quarter of the red area.
    int n = 0;
    for (int y = int(plot.top()); y < int(plot.bottom()); y += 2)
        for (int x = int(plot.left()); x < int(plot.right()); x += 2) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts only if red is above 200 and both green and blue are below 60, so
            // pale or blended pixels are left out.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++n;
        }
    return n;
}
} // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows for X, which
// reads them with QFETCH.
class TestDBChart : public QObject {
    Q_OBJECT
private slots:
    void barsFollowTheDataSet();
    void valueTicksReadApart_data();
    void valueTicksReadApart();
    void pictureIsABitmapOfTheChart();
    void bitmapFileName_data();
    void bitmapFileName();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
};

void TestDBChart::barsFollowTheDataSet()
{
    DataSet ds;
    fillMonths(ds);
    DBChart chart;
    // The format "0.##" gives at most two decimals with trailing zeros dropped, so 1234.567 reads
    // "1234.57" and 20.0 reads "20".
    chart.bind(&ds, QStringLiteral("yearmonth"), QStringLiteral("sumwqsje"), QStringLiteral("0.##"));
    QCOMPARE(chart.pointCount(), 12);
    QCOMPARE(chart.pointLabel(0), QStringLiteral("01月"));
    QCOMPARE(chart.pointLabel(11), QStringLiteral("12月"));
    QCOMPARE(chart.markText(5), QStringLiteral("1234.57"));
    QCOMPARE(chart.markText(1), QStringLiteral("20"));
    // An empty month keeps its label and has no mark.
    QCOMPARE(chart.pointLabel(2), QStringLiteral("03月"));
    // A null amount gives a null point value and an empty mark text, not zero.
    QVERIFY(chart.pointValue(2).isNull());
    QCOMPARE(chart.markText(2), QString());
    // Re-sorted rows are read again, in their new order.
    QVERIFY(ds.setSort(QStringLiteral("sumwqsje DESC")));
    QCOMPARE(chart.pointLabel(0), QStringLiteral("06月"));
    QCOMPARE(chart.markText(0), QStringLiteral("1234.57"));
    // A closed dataset leaves no points.
    ds.close();
    // After close, refresh is called explicitly before the points are counted.
    chart.refresh();
    QCOMPARE(chart.pointCount(), 0);
}

// Each row is a list of amounts, one per record: zeros, nulls, fractions below one, a negative
// value and a wide range, all of which are ranges where rounded tick labels could repeat.
void TestDBChart::valueTicksReadApart_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("nothing sold") << QVariantList{0.0, 0.0, 0.0};
    QTest::newRow("no values") << QVariantList{QVariant(), QVariant()};
    QTest::newRow("below one") << QVariantList{0.3, 0.7};
    QTest::newRow("small amounts") << QVariantList{1.0, 2.0, 3.0};
    QTest::newRow("a loss") << QVariantList{-1.5, 1.0};
    QTest::newRow("large amounts") << QVariantList{1234.567, 20.0, 99000.0};
}

// However small the values, no two ticks of the value axis read alike.
void TestDBChart::valueTicksReadApart()
{
    QFETCH(QVariantList, values);
    DataSet ds;
    ds.setFields({{QStringLiteral("yearmonth"), DataSet::FieldKind::Text, 255},
                  {QStringLiteral("sumwqsje"), DataSet::FieldKind::Float, 0}});
    ds.createDataSet();
    for (int i = 0; i < values.size(); ++i) {
        ds.append();
        // Labels are just 1, 2, 3 and so on, since only the value axis is checked.
        ds.setValue(QStringLiteral("yearmonth"), QString::number(i + 1));
        ds.setValue(QStringLiteral("sumwqsje"), values.at(i));
        QVERIFY(ds.post());
    }
    DBChart chart;
    chart.bind(&ds, QStringLiteral("yearmonth"), QStringLiteral("sumwqsje"), QStringLiteral("0.##"));
    // Exactly one vertical axis is expected, and it must be a QValueAxis so that its range, tick
    // count and label format can be read.
    const auto axes = chart.chart()->axes(Qt::Vertical);
    QCOMPARE(axes.size(), 1);
    const auto *axis = qobject_cast<QValueAxis *>(axes.first());
    QVERIFY(axis);
    QVERIFY(axis->tickCount() >= 2);
    // Ticks are evenly spaced from min to max, so tick t sits at min + t*step; with min 0, max 4
    // and 5 ticks, step is 1 and the ticks are 0 to 4.
    const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    QStringList labels;
    for (int t = 0; t < axis->tickCount(); ++t)
        labels << QString::asprintf(axis->labelFormat().toLatin1().constData(), axis->min() + t * step);
    // A set built from the labels drops duplicates; equal sizes mean every label is distinct.
    QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), labels.size());
}

void TestDBChart::pictureIsABitmapOfTheChart()
{
    QTemporaryDir dir;
    DataSet ds;
    fillMonths(ds);
    DBChart chart;
    chart.setTitle(QStringLiteral("2024年采购额图表"));
    chart.bind(&ds, QStringLiteral("yearmonth"), QStringLiteral("sumwqsje"), QStringLiteral("0.##"));
    // The widget is sized, shown and waited on until it is exposed, so the chart is laid out
    // before saving; the saved image is expected to have exactly this size.
    chart.resize(640, 400);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QString file = dir.filePath(QStringLiteral("chart.bmp"));
    QVERIFY(chart.saveBitmap(file));
    QImageReader reader(file);
    // QImageReader detects the format from the file's content, so this checks real BMP data rather
    // than the extension.
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(640, 400));
    // Red bars on white.
    const QRectF plot = chart.chart()->plotArea();
    QVERIFY(redPixels(image, plot) > 100);
    // Setting SP_KEEP_CHART to a path saves a copy of the picture there; no check depends on it.
    if (qEnvironmentVariableIsSet("SP_KEEP_CHART"))
        image.save(QString::fromLocal8Bit(qgetenv("SP_KEEP_CHART")));
    // The top-left corner lies outside the plot and is expected to be the white background.
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));

    // No bars, no red.
    ds.close();
    // The same file is overwritten; after close and refresh there are no bars, so the plot area
    // holds no red.
    chart.refresh();
    QVERIFY(chart.saveBitmap(file));
    QCOMPARE(redPixels(QImage(file), chart.chart()->plotArea()), 0);

    // A folder that does not exist.
    QString error;
    // The missing subfolder is not created: saving returns false and reports through the error out
    // parameter.
    QVERIFY(!chart.saveBitmap(dir.filePath(QStringLiteral("missing/chart.bmp")), &error));
}

// The rows expect ".bmp" to be appended unless the name already ends in ".bmp" in any letter case;
// "abmp" lacks the dot and "a.png" has another extension, so both get ".bmp" added and nothing is
// replaced.
void TestDBChart::bitmapFileName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "/tmp/图表" << "/tmp/图表.bmp";
    QTest::newRow("bmp") << "/tmp/a.bmp" << "/tmp/a.bmp";
    QTest::newRow("upper case") << "/tmp/a.BMP" << "/tmp/a.BMP";
    QTest::newRow("mixed case") << "/tmp/a.bMp" << "/tmp/a.bMp";
    QTest::newRow("bmp without dot") << "/tmp/abmp" << "/tmp/abmp.bmp";
    QTest::newRow("other extension") << "/tmp/a.png" << "/tmp/a.png.bmp";
    QTest::newRow("only bmp") << "bmp" << "bmp.bmp";
}

void TestDBChart::bitmapFileName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(BitmapFileName(chosen), written);
}

// Each row is one pass through the export: what the save dialog returns, whether the target
// already exists, the answer to any question, the message texts expected in order, and whether a
// bitmap ends up at the target.
void TestDBChart::exportAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("chosen");   // relative to a temporary folder; empty: cancel
    QTest::addColumn<bool>("exists");      // a file is there before
    QTest::addColumn<bool>("answer");      // to the question
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("written");
    const QString ask = QStringLiteral("这个图像已经存在,要覆盖吗?");
    const QString done = QStringLiteral("图像导出成功!");
    QTest::newRow("cancelled") << QString() << false << true << QStringList{} << false;
    // A name given without an extension is expected to land on 图表.bmp, the same target as the row
    // that names it with the extension.
    QTest::newRow("new file") << "图表" << false << true << QStringList{done} << true;
    QTest::newRow("replace: yes") << "图表.bmp" << true << true << QStringList{ask, done} << true;
    // Declining the question keeps the old file and shows no further message.
    QTest::newRow("replace: no") << "图表" << true << false << QStringList{ask} << false;
    // The subfolder does not exist, so the write fails and only the error text is shown.
    QTest::newRow("cannot write") << "missing/图表" << false << true
                                  << QStringList{QStringLiteral("图像导出时发生错误!")} << false;
}

void TestDBChart::exportAsksBeforeReplacing()
{
    QFETCH(QString, chosen);
    QFETCH(bool, exists);
    QFETCH(bool, answer);
    QFETCH(QStringList, shown);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("图表.bmp"));
    // The existing file holds the bytes "old" rather than an image, so a kept file can be told
    // apart from a replaced one.
    if (exists) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    DataSet ds;
    fillMonths(ds);
    DBChart chart;
    chart.bind(&ds, QStringLiteral("yearmonth"), QStringLiteral("sumwqsje"), QStringLiteral("0.##"));
    chart.resize(300, 200);

    // The recorder captures messages instead of showing them and gives the default answer to any
    // question.
    MessageRecorder messages;
    messages.setDefaultAnswer(answer);
    FileDlg::SaveRequest asked;
    // The responder records the dialog request and returns the chosen path inside the temporary
    // folder, accepted unless chosen is empty.
    FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
        asked = r;
        FileDlg::SaveResult res;
        res.accepted = !chosen.isEmpty();
        res.fileName = dir.filePath(chosen);
        res.filterIndex = 1;
        return res;
    });
    ExportChartPicture(&chart, QStringLiteral("年份采购额图表"));
    // The lambda captures locals by reference, so it is removed before they go out of scope.
    FileDlg::SetSaveResponder(nullptr);

    QCOMPARE(asked.title, QStringLiteral("导出"));
    // The suggested name is the given title followed by today's date as yyyyMMdd, with no
    // extension.
    QCOMPARE(asked.fileName,
             QStringLiteral("年份采购额图表") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    QCOMPARE(asked.filter, QStringLiteral("BMP|*.bmp"));
    QCOMPARE(messages.texts(), shown);
    // The caption is checked only when the first message shown is the question.
    if (!shown.isEmpty() && shown.first().startsWith(QStringLiteral("这个图像")))
        QCOMPARE(messages.shown().first().caption, QStringLiteral("确认框"));
    QFile f(target);
    if (written) {
        // Whether the file was written is judged by its content: the target must read as BMP,
        // which the "old" bytes would not.
        QCOMPARE(QImageReader(target).format(), QByteArray("bmp"));
    } else if (exists) {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    } else {
        QVERIFY(!f.exists());
    }
}

QTEST_MAIN(TestDBChart)
#include "tst_dbchart.moc"
