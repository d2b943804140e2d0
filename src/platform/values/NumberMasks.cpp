#include "platform/values/NumberMasks.h"

#include <QLocale>
#include <cmath>

const QString CapitalUnits[14] = {
    QStringLiteral("分"), QStringLiteral("角"), QStringLiteral("元"), QStringLiteral("拾"),
    QStringLiteral("佰"), QStringLiteral("仟"), QStringLiteral("万"), QStringLiteral("拾"),
    QStringLiteral("佰"), QStringLiteral("仟"), QStringLiteral("亿"), QStringLiteral("拾"),
    QStringLiteral("佰"), QStringLiteral("仟"),
};
const QString CapitalDigits[10] = {
    QStringLiteral("零"), QStringLiteral("壹"), QStringLiteral("贰"), QStringLiteral("叁"),
    QStringLiteral("肆"), QStringLiteral("伍"), QStringLiteral("陆"), QStringLiteral("柒"),
    QStringLiteral("捌"), QStringLiteral("玖"),
};

QString DecimalFormat(int places)
{
    if (places < 1 || places > 9)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(places, QLatin1Char('#'));
}

namespace {

// A decimal number as sign and digits, the last `scale` digits being the
// decimals: -2.68 is {true, "268", 2}.
struct DecimalDigits {
    bool negative = false;
    QString digits;
    int scale = 0;
};

// The shortest decimal text that reads back as the same double, rounded to
// `places` decimals on its digits: half away from zero, or half to even.
DecimalDigits RoundDecimal(double value, int places, bool halfEven)
{
    DecimalDigits d;
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text.startsWith(QLatin1Char('-'))) {
        d.negative = true;
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);

    d.scale = places;
    if (fraction.size() <= places) {
        d.digits = whole + fraction + QString(places - fraction.size(), QLatin1Char('0'));
        return d;
    }
    const QString dropped = fraction.mid(places);
    d.digits = whole + fraction.left(places);

    bool up = false;
    const QChar first = dropped.at(0);
    if (first > QLatin1Char('5')) {
        up = true;
    } else if (first == QLatin1Char('5')) {
        bool exactHalf = true;
        for (qsizetype i = 1; i < dropped.size(); ++i)
            if (dropped.at(i) != QLatin1Char('0'))
                exactHalf = false;
        const bool lastOdd = (d.digits.back().digitValue() % 2) != 0;
        up = !halfEven || !exactHalf || lastOdd;
    }
    if (up) {
        qsizetype i = d.digits.size() - 1;
        for (; i >= 0; --i) {
            if (d.digits.at(i) == QLatin1Char('9')) {
                d.digits[i] = QLatin1Char('0');
            } else {
                d.digits[i] = QChar(d.digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            d.digits.prepend(QLatin1Char('1'));
    }
    return d;
}

bool IsZero(const QString &digits)
{
    for (QChar c : digits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// Digits and scale as text: "-2.68"; minDecimals of the decimals always
// show, trailing zeros beyond them are dropped.
QString DecimalText(const DecimalDigits &d, int minDecimals)
{
    QString whole = d.digits.left(d.digits.size() - d.scale);
    QString fraction = d.digits.right(d.scale);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    if (d.negative && !IsZero(d.digits))
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace

namespace {
// The rounding decided on the binary value where that is safe: the scaled
// value is far enough from a half that its error (a few units in the last
// place, and the distance between the double and its shortest decimal text)
// cannot move it across. The result is then the whole number divided by the
// power of ten, which is the double nearest the rounded decimal, as the text
// route gives. False near a half: the decimal digits must decide.
bool RoundQuickly(double value, int places, double *out)
{
    static constexpr double Scale[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (places > 15)
        return false;
    const double scale = Scale[places];
    const double a = std::fabs(value) * scale;
    if (!(a < 4503599627370496.0)) // 2^52: beyond it every double is whole
        return false;
    const double whole = std::floor(a);
    const double fraction = a - whole; // exact below 2^52
    if (std::fabs(fraction - 0.5) <= a * 1e-15 + 1e-300)
        return false;
    double r = (fraction > 0.5 ? whole + 1 : whole) / scale;
    if (value < 0)
        r = -r;
    *out = r == 0.0 ? 0.0 : r; // no negative zero
    return true;
}
} // namespace

double RoundToPlaces(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    double quick = 0;
    if (RoundQuickly(value, qMax(0, places), &quick))
        return quick;
    const DecimalDigits d = RoundDecimal(value, qMax(0, places), false);
    const double rounded = DecimalText(d, 0).toDouble();
    return rounded == 0.0 ? 0.0 : rounded; // no negative zero
}

int PlacesOfMask(const QString &mask)
{
    if (mask.isEmpty())
        return -1;
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int places = 0;
    for (qsizetype i = point + 1; i < mask.size(); ++i)
        if (mask.at(i) == QLatin1Char('#') || mask.at(i) == QLatin1Char('0'))
            ++places;
    return places;
}

double RoundByMask(double value, const QString &mask)
{
    const int places = PlacesOfMask(mask);
    return places < 0 ? value : RoundToPlaces(value, places);
}

QString FormatByMask(double value, const QString &mask)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const int places = PlacesOfMask(mask);
    if (places < 0) {
        const double v = value == 0.0 ? 0.0 : value;
        return QString::number(v, 'f', QLocale::FloatingPointShortest);
    }
    int required = 0; // "0" places after the point always show
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    if (point >= 0)
        for (qsizetype i = point + 1; i < mask.size() && mask.at(i) == QLatin1Char('0'); ++i)
            ++required;
    return DecimalText(RoundDecimal(value, places, false), required);
}

QString AmountToChineseCapitals(double amount)
{
    if (amount < 0)
        return QStringLiteral("输入参数不应小于零。");
    if (!std::isfinite(amount))
        return QString();
    // Whole fen, an exact half going to the even neighbour (0.125 -> 12 fen).
    // Rounding works on the decimal value, so 0.005 is an exact half (0 fen).
    QString fen = RoundDecimal(amount, 2, true).digits;
    while (fen.size() > 1 && fen.startsWith(QLatin1Char('0')))
        fen.remove(0, 1);
    if (IsZero(fen))
        return QStringLiteral("零元");
    // The units reach 14 digits of fen (amounts below 10^12); larger amounts
    // have no spelling and give an empty text.
    if (fen.size() > 14)
        return QString();

    QString text;
    const qsizetype n = fen.size();
    for (qsizetype i = 0; i < n; ++i)
        text += CapitalDigits[fen.at(i).digitValue()] + CapitalUnits[n - 1 - i];

    // Zeros inside the amount are dropped; the units 元, 万 and 亿 stay.
    text.replace(QStringLiteral("零分"), QString());
    text.replace(QStringLiteral("零角"), QString());
    text.replace(QStringLiteral("零元"), QStringLiteral("元"));
    text.replace(QStringLiteral("零拾"), QString());
    text.replace(QStringLiteral("零佰"), QString());
    text.replace(QStringLiteral("零仟"), QString());
    text.replace(QStringLiteral("零万"), QStringLiteral("万"));
    text.replace(QStringLiteral("零亿"), QStringLiteral("亿"));
    text.replace(QStringLiteral("亿万"), QStringLiteral("亿"));
    return text;
}
