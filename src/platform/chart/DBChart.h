#pragma once
// A bar chart over a dataset: one series of bars, one bar per row of the
// dataset in its row order, labelled on the category axis by one field and
// as high as another. Each bar carries a mark above it, a small box on a
// 20-pixel stem holding the value formatted with the series' mask; a row
// whose value is empty keeps its label and gets neither bar nor mark.
//
// The chart follows its dataset: it reads the rows again whenever the
// dataset reloads or re-sorts (and on refresh()).
//
// A picture of the chart is drawn on white at the chart's current size and
// written as a Windows bitmap (saveBitmap); ExportChartPicture is the export
// command of the windows that show a chart.
#include <QChartView>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class DataSet;
class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

class DBChart : public QChartView {
    Q_OBJECT
public:
    explicit DBChart(QWidget *parent = nullptr);
    ~DBChart() override;

    // The title over the chart, one line: bold blue, 13 pixels high.
    void setTitle(const QString &title);
    QString title() const;
    // The series: its name (legend) and the colour of its bars (red).
    void setSeriesTitle(const QString &title);
    QString seriesTitle() const;
    void setSeriesColor(const QColor &color);
    QColor seriesColor() const;

    // Binds the series to a dataset: labels from labelField, values from
    // valueField, marks through valueFormat ("0.##"; FormatByMask).
    void bind(DataSet *ds, const QString &labelField, const QString &valueField, const QString &valueFormat);
    // Reads the bound dataset again.
    void refresh();

    // The points as the chart holds them.
    int pointCount() const { return int(m_labels.size()); }
    QString pointLabel(int i) const;
    QVariant pointValue(int i) const; // null for an empty value
    QString markText(int i) const;    // empty for an empty value

    // The chart drawn on white at its current size.
    QImage picture();
    // Writes picture() as a Windows bitmap; the file is replaced only by a
    // complete picture. False (and *error) when it cannot be written.
    bool saveBitmap(const QString &fileName, QString *error = nullptr);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QBarSeries *m_series;
    QBarSet *m_set;
    QBarCategoryAxis *m_axisX;
    QValueAxis *m_axisY;
    QPointer<DataSet> m_ds;
    QString m_labelField;
    QString m_valueField;
    QString m_format;
    QStringList m_labels;
    QVector<QVariant> m_values;
};

// The file a chosen picture name is written to: ".bmp" is appended unless
// the name ends in a dot and "bmp" in any letter case ("a.BMP" stays,
// "abmp" becomes "abmp.bmp").
QString BitmapFileName(const QString &chosen);

// The chart picture export: a save dialog titled "导出" proposing `stem`
// followed by today as yyyymmdd with the filter "BMP|*.bmp"; the name gets
// its extension by BitmapFileName; an existing file is replaced only when
// "这个图像已经存在,要覆盖吗?" (确认框) is answered Yes (No ends silently).
// Then "图像导出成功!", or "图像导出时发生错误!" when anything failed.
// A cancelled dialog does nothing.
void ExportChartPicture(DBChart *chart, const QString &stem, QWidget *parent = nullptr);
