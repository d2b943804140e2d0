#pragma once
// Looks checked on what a widget draws: its pixels, grabbed as the widget
// paints itself, counted by their colour.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <QtGlobal>
#include <functional>

namespace DrawnInk {

// The widget as it paints itself now.
inline QImage Drawn(QWidget *widget)
{
    return widget->grab().toImage();
}

// The pixels of `area` (the whole image when it is null) for which `test` holds.
inline int Count(const QImage &image, const std::function<bool(const QColor &)> &test, const QRect &area = QRect())
{
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++n;
    return n;
}

// Blue ink, its smoothed edges too; never grey, black or the style's
// highlight.
inline bool Blue(const QColor &c)
{
    return c.blue() - qMax(c.red(), c.green()) > 80;
}

// Olive ink: red and green alike, blue well below them.
inline bool Olive(const QColor &c)
{
    return qMin(c.red(), c.green()) - c.blue() > 50 && qAbs(c.red() - c.green()) < 40;
}

// Black or dark grey ink, as the style's own text colour draws it.
inline bool Black(const QColor &c)
{
    const int hi = qMax(c.red(), qMax(c.green(), c.blue()));
    const int lo = qMin(c.red(), qMin(c.green(), c.blue()));
    return hi < 110 && hi - lo < 40;
}

// The pixels at least half covered by ink of colour `ink` over `background`:
// the weight of a text in that colour (a bold text weighs more).
inline int Covered(const QImage &image, const QColor &ink, const QColor &background, const QRect &area = QRect())
{
    const double dr = ink.red() - background.red();
    const double dg = ink.green() - background.green();
    const double db = ink.blue() - background.blue();
    const double length = dr * dr + dg * dg + db * db;
    if (length <= 0)
        return 0;
    return Count(
        image,
        [&](const QColor &c) {
            const double along = (c.red() - background.red()) * dr + (c.green() - background.green()) * dg
                                 + (c.blue() - background.blue()) * db;
            return along / length > 0.5;
        },
        area);
}

// The pixels within `width` of the image's edges that differ from
// `background` by more than `tolerance` in some channel: a frame drawn
// around a widget shows there.
inline int OnTheEdges(const QImage &image, const QColor &background, int width = 2, int tolerance = 30)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (x >= width && y >= width && x < image.width() - width && y < image.height() - width)
                continue;
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) > tolerance || qAbs(c.green() - background.green()) > tolerance
                || qAbs(c.blue() - background.blue()) > tolerance)
                ++n;
        }
    return n;
}

} // namespace DrawnInk
