/*
 * Draws one bar series from the rows of a bound DataSet and keeps it in step with that dataset.
 * bind remembers the dataset and its fields, connects the dataset's reset signal to refresh, and
 * refreshes at once. refresh rebuilds the labels and values, the bars, the category axis, the
 * value range and the decimals of the tick labels, all from the same lists. drawForeground paints
 * the marks from those stored values after Qt has drawn the bars. picture and saveBitmap render
 * the whole view to an image and a file, and ExportChartPicture drives the save dialog and the
 * messages around saveBitmap.
 */
#include "platform/chart/DBChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSaveFile>
#include <QValueAxis>
#include <cmath>

#include "platform/values/NumberMasks.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/Messages.h"

namespace {
constexpr int MarkStem = 20; // pixels between a bar's top and its mark

// True only for a valid, non-null variant that converts to a double. Text such as "abc" gives
// false, so refresh stores a null value for that row.
bool isNumber(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return false;
    bool ok = false;
    v.toDouble(&ok);
    return ok;
}
} // namespace

// The set belongs to the series, and the chart is given the series and both axes. The bars are red
// with a black border until setSeriesColor changes them.
DBChart::DBChart(QWidget *parent)
    : QChartView(parent), m_series(new QBarSeries), m_set(new QBarSet(QString())), m_axisX(new QBarCategoryAxis),
      m_axisY(new QValueAxis)
{
    setRenderHint(QPainter::Antialiasing);
    QChart *c = chart();
    c->setBackgroundBrush(Qt::white);
    c->setPlotAreaBackgroundBrush(Qt::white); // the back wall
    c->setPlotAreaBackgroundVisible(true);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setBold(true);
    titleFont.setPixelSize(13);
    c->setTitleFont(titleFont);
    c->setTitleBrush(QBrush(Qt::blue));
    c->legend()->setAlignment(Qt::AlignRight);

    m_set->setColor(Qt::red);
    m_set->setBorderColor(Qt::black);
    m_series->append(m_set);
    c->addSeries(m_series);
    c->addAxis(m_axisX, Qt::AlignBottom);
    c->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    // An unbound or empty chart still shows a usable value axis from 0 to 1.
    m_axisY->setRange(0, 1);
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
}

DBChart::~DBChart() = default;

void DBChart::setTitle(const QString &title)
{
    chart()->setTitle(title);
}

QString DBChart::title() const
{
    return chart()->title();
}

void DBChart::setSeriesTitle(const QString &title)
{
    m_set->setLabel(title);
}

QString DBChart::seriesTitle() const
{
    return m_set->label();
}

void DBChart::setSeriesColor(const QColor &color)
{
    m_set->setColor(color);
}

QColor DBChart::seriesColor() const
{
    return m_set->color();
}

void DBChart::bind(DataSet *ds, const QString &labelField, const QString &valueField, const QString &valueFormat)
{
    // Only this chart's connections to the old dataset are cut, so a replaced dataset no longer
    // triggers refresh. m_ds is a QPointer, so a dataset that is destroyed reads as null.
    if (m_ds)
        disconnect(m_ds, nullptr, this, nullptr);
    m_ds = ds;
    m_labelField = labelField;
    m_valueField = valueField;
    m_format = valueFormat;
    if (ds)
        connect(ds, &DataSet::reset, this, &DBChart::refresh);
    refresh();
}

// With no dataset, or one that is not open, both lists stay empty: there are no bars, the category
// axis is empty and the range is 0 to 1.
void DBChart::refresh()
{
    m_labels.clear();
    m_values.clear();
    if (m_ds && m_ds->isOpen()) {
        const int lf = m_ds->fieldIndex(m_labelField);
        const int vf = m_ds->fieldIndex(m_valueField);
        for (int r = 0; r < m_ds->recordCount(); ++r) {
            // A label field that is not found gives empty labels, and a value field that is not
            // found gives null values. Those rows get a bar of height 0 and no mark.
            m_labels << (lf >= 0 ? m_ds->valueAt(r, lf).toString() : QString());
            const QVariant v = vf >= 0 ? m_ds->valueAt(r, vf) : QVariant();
            m_values << (isNumber(v) ? QVariant(v.toDouble()) : QVariant());
        }
    }
    // Labels must be unique on a category axis: a repeated one gets spaces.
    QStringList categories;
    // For example, the labels A, A, A become "A", "A " and "A  "; m_labels keeps the labels
    // without the added spaces.
    for (const QString &l : std::as_const(m_labels)) {
        QString c = l;
        while (categories.contains(c))
            c += QLatin1Char(' ');
        categories << c;
    }
    // Old bars are removed first, so the set holds exactly one bar per current row.
    m_set->remove(0, m_set->count());
    double lo = 0, hi = 0;
    QList<qreal> values;
    for (const QVariant &v : std::as_const(m_values)) {
        // A null value is drawn as a bar of height 0. lo and hi start at 0, so the range always
        // takes in 0.
        const double d = v.isNull() ? 0.0 : v.toDouble();
        values << d;
        lo = qMin(lo, d);
        hi = qMax(hi, d);
    }
    m_set->append(values);
    m_axisX->clear();
    m_axisX->append(categories);
    // Room above the highest bar for its mark.
    if (hi <= lo)
        hi = lo + 1;
    // When every value is 0, or there are none, hi was raised to lo + 1 just above, so the range
    // becomes 0 to 1 and the span is never zero.
    const double span = hi - lo;
    // The range widens by 15% of the span on each side that has bars. For example, values 10 and
    // -5 give a span of 15 and a range of -7.25 to 12.25 before applyNiceNumbers rounds it.
    m_axisY->setRange(lo < 0 ? lo - span * 0.15 : 0, hi > 0 ? hi + span * 0.15 : 0);
    m_axisY->applyNiceNumbers();
    // As many decimals as the step between the ticks needs, so that no two
    // ticks read alike (a range of 0 to 2 has a tick at 0.5).
    const double step = (m_axisY->max() - m_axisY->min()) / qMax(1, m_axisY->tickCount() - 1);
    int decimals = 0;
    // Trace for a step of 0.5: with 0 decimals, |0.5 - round(0.5)| = 0.5, which is more than 1e-6;
    // with 1 decimal, |5 - 5| = 0, so the loop stops at 1. The loop never goes past 6 decimals.
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    m_axisY->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    viewport()->update();
}

QString DBChart::pointLabel(int i) const
{
    // An index outside 0..pointCount()-1 gives an empty label instead of an error.
    return i >= 0 && i < m_labels.size() ? m_labels.at(i) : QString();
}

QVariant DBChart::pointValue(int i) const
{
    return i >= 0 && i < m_values.size() ? m_values.at(i) : QVariant();
}

QString DBChart::markText(int i) const
{
    const QVariant v = pointValue(i);
    // A null value gives no text, and drawForeground skips a point with no text, so such a bar
    // gets no mark.
    return v.isNull() ? QString() : FormatByMask(v.toDouble(), m_format);
}

void DBChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    // Qt's own foreground is drawn first, so the marks are painted over the bars.
    QChartView::drawForeground(painter, rect);
    if (m_values.isEmpty())
        return;
    painter->save();
    QFont f = font();
    f.setPixelSize(11);
    painter->setFont(f);
    const QFontMetrics fm(f);
    // The plot area in scene coordinates, used below to keep boxes from reaching above the plot.
    const QRectF plot = chart()->mapToScene(chart()->plotArea()).boundingRect();
    for (int i = 0; i < m_values.size(); ++i) {
        const QString text = markText(i);
        if (text.isEmpty())
            continue;
        const double v = m_values.at(i).toDouble();
        // The point (index, value) in the series' coordinates is the top of bar i, mapped to the
        // scene the painter draws in.
        const QPointF top = chart()->mapToScene(chart()->mapToPosition(QPointF(i, v), m_series));
        const int dir = v < 0 ? 1 : -1; // marks of negative bars hang below them
        const QPointF end(top.x(), top.y() + dir * MarkStem);
        painter->setPen(QPen(Qt::darkGray, 1));
        painter->drawLine(top, end);
        const QSizeF box(fm.horizontalAdvance(text) + 6, fm.height() + 2);
        // For a positive bar the box sits above the stem's end; for a negative bar it hangs below
        // it.
        QRectF r(end.x() - box.width() / 2, dir < 0 ? end.y() - box.height() : end.y(), box.width(), box.height());
        // Only the top edge is clamped, so the mark of the tallest bar stays inside the plot even
        // when the stem would lead above it.
        if (r.top() < plot.top())
            r.moveTop(plot.top());
        painter->setBrush(QColor(255, 255, 225));
        painter->setPen(QPen(Qt::black, 1));
        painter->drawRect(r);
        painter->drawText(r, Qt::AlignCenter, text);
    }
    painter->restore();
}

QImage DBChart::picture()
{
    // The image matches the view's current size and is filled with white before render draws the
    // chart and its marks onto it.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    render(&p);
    p.end();
    return image;
}

bool DBChart::saveBitmap(const QString &fileName, QString *error)
{
    const QImage image = picture();
    QSaveFile file(fileName);
    // Each step runs only if the one before it succeeded. QSaveFile replaces the target only on
    // commit, so any failure leaves an existing file as it was.
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString BitmapFileName(const QString &chosen)
{
    // The extension counts only with at least one character before the dot. "x.Bmp" stays as it
    // is, while "bmp" alone becomes "bmp.bmp".
    const bool hasExtension = chosen.right(3).toUpper() == QLatin1String("BMP") && chosen.size() > 3
                              && chosen.at(chosen.size() - 4) == QLatin1Char('.');
    return hasExtension ? chosen : chosen + QStringLiteral(".bmp");
}

void ExportChartPicture(DBChart *chart, const QString &stem, QWidget *parent)
{
    // The proposed name is the stem with today's date as yyyyMMdd, and the filter is number 1.
    const FileDlg::SaveResult chosen = FileDlg::GetSaveFileName(
        QStringLiteral("导出"), stem + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
        QStringLiteral("BMP|*.bmp"), 1, parent);
    if (!chosen.accepted)
        return;
    const QString name = BitmapFileName(chosen.fileName);
    // When the user answers No, the export ends without a message.
    if (QFileInfo::exists(name) && !Msg::Ask(QStringLiteral("这个图像已经存在,要覆盖吗?"), Msg::ConfirmCaption))
        return;
    // A null chart gives the same failure message as a file that cannot be written.
    if (chart && chart->saveBitmap(name))
        Msg::Info(QStringLiteral("图像导出成功!"));
    else
        Msg::Info(QStringLiteral("图像导出时发生错误!"));
}
