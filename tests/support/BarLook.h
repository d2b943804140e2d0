#pragma once
// Reads the look of a command button from its drawn pixels: where its picture
// stands, where its caption is written in blue, whether a frame is drawn
// round it. Works on any QPushButton, so that a test can hold a window's
// buttons to the look whatever made them.
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QtGlobal>

namespace BarLook {

// A pixel of a caption written in blue: its core strokes, not the lighter
// edges the smoothing adds. The pictures of the commands hold no such blue.
inline bool IsCaptionBlue(QRgb p)
{
    return qBlue(p) >= 180 && qRed(p) <= 80 && qGreen(p) <= 80;
}

inline int Distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// The button as the screen shows it at rest: not pressed, the mouse away.
inline QImage AtRest(QPushButton *button)
{
    button->setDown(false);
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the button's drawing leaves untouched: the colour of its corner,
// which no picture or caption reaches.
inline QRgb Background(const QImage &image)
{
    return image.pixel(image.width() / 2, 0);
}

struct Parts {
    QRect picture;  // the pixels that differ from the background and are not caption blue
    QRect caption;  // the blue caption pixels
    int framePixels = 0; // pixels of the outer ring that differ from the background
    int cutPixels = 0;   // caption blue pixels on the outer ring: the caption runs past the edge
};

inline Parts Read(const QImage &image)
{
    Parts parts;
    const QRgb bg = Background(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool ring = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            if (ring) {
                if (Distance(p, bg) > 24)
                    ++parts.framePixels;
                if (IsCaptionBlue(p))
                    ++parts.cutPixels;
                continue;
            }
            if (IsCaptionBlue(p))
                parts.caption |= QRect(x, y, 1, 1);
            else if (Distance(p, bg) > 40)
                parts.picture |= QRect(x, y, 1, 1);
        }
    }
    return parts;
}

// Why the button does not look as a bar button should at rest (a picture
// above a blue caption that stays inside the button, no frame, the hand
// cursor); empty when it does. The picture is what is drawn above the
// caption's smoothed top edge, its pale parts too (a white page on the light
// bar); drawn for 24×24 pixels, it spans at least `pictureSize` of them one
// way or the other (a key or a minus sign is wider than high, some pictures
// leave a few rows empty).
inline QString Fault(QPushButton *button, int pictureSize = 12)
{
    const QImage image = AtRest(button);
    const Parts parts = Read(image);
    const QString who = button->objectName() + QLatin1Char(' ') + button->text() + QStringLiteral(": ");
    if (button->cursor().shape() != Qt::PointingHandCursor)
        return who + QStringLiteral("no hand cursor");
    if (parts.cutPixels > 0)
        return who + QStringLiteral("the caption cut by the edge (%1 pixels)").arg(parts.cutPixels);
    if (parts.framePixels > 0)
        return who + QStringLiteral("a frame round it (%1 pixels)").arg(parts.framePixels);
    if (parts.caption.isEmpty())
        return who + QStringLiteral("no blue caption");
    const QRgb bg = Background(image);
    QRect above;
    for (int y = 1; y < parts.caption.top() - 2; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (Distance(image.pixel(x, y), bg) > 16 && !IsCaptionBlue(image.pixel(x, y)))
                above |= QRect(x, y, 1, 1);
    if (qMax(above.width(), above.height()) < pictureSize)
        return who + QStringLiteral("no picture above the caption (%1×%2 pixels)").arg(above.width()).arg(above.height());
    return QString();
}

// The picture of a button: the drawn pixels above its caption, cropped to
// what differs from the background; for comparing one command's picture
// across windows.
inline QImage Picture(QPushButton *button)
{
    const QImage image = AtRest(button);
    const Parts parts = Read(image);
    // Above the caption's smoothed top edge.
    const int bottom = parts.caption.isEmpty() ? image.height() : parts.caption.top() - 2;
    QRect box;
    const QRgb bg = Background(image);
    for (int y = 1; y < bottom; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (Distance(image.pixel(x, y), bg) > 40)
                box |= QRect(x, y, 1, 1);
    return box.isEmpty() ? QImage() : image.copy(box);
}

} // namespace BarLook
