/*
 * Reads and writes the INI-like template text and answers lookups on the loaded template. parse
 * goes line by line with a small state machine. A section header switches the current section and,
 * for Band and Object, appends a new entry and points curBand or curObject at it; each key=value
 * line then fills that entry. Numbers are rounded to hundredths, and booleans are taken as
 * 1/0/true/false. write produces the canonical form with number(), escapeText and alignName, and
 * parse reads it back through toNumber, unescapeText and the Align names, so each pair must change
 * together. Any parse failure clears the template before returning.
 */
#include "platform/report/ReportTemplate.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

#include "platform/faults/Faults.h"

namespace {

struct BandName {
    TfrBandType type;
    const char *name;
};
// The one table behind BandTypeName and ParseBandType; a band name in a file must match an entry
// exactly, letter case included.
const BandName kBandNames[] = {
    {TfrBandType::ReportTitle, "ReportTitle"}, {TfrBandType::PageHeader, "PageHeader"},
    {TfrBandType::MasterData, "MasterData"},   {TfrBandType::DetailData, "DetailData"},
    {TfrBandType::PageFooter, "PageFooter"},   {TfrBandType::ReportSummary, "ReportSummary"},
};

struct PaperSize {
    const char *name;
    double width, height;
};
// Sizes in millimetres, portrait width first; a Size naming one of these overrides Width and
// Height in paperWidth and paperHeight.
const PaperSize kPaperSizes[] = {
    {"A4", 210, 297}, {"A5", 148, 210}, {"B5", 176, 250}, {"Letter", 215.9, 279.4}};

const PaperSize *findPaper(const QString &name)
{
    for (const PaperSize &p : kPaperSizes)
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

// Shortest form with at most two decimals ("12", "12.5", "0.25").
QString number(double v)
{
    // Two fixed decimals, then trailing zeros and a bare point are dropped: 12.50 gives "12.5",
    // 10.00 gives "10", and -0.001 gives "-0.00", then "-0", which becomes "0".
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Rounds to hundredths, as number() writes, so a value from a hand-edited file ("3.456" becomes
// 3.46) is written back unchanged; NaN and infinity are refused.
bool toNumber(const QString &text, double *out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = std::round(v * 100.0) / 100.0;
    return true;
}

// Only "1", "0", true or false in any letter case, with spaces around allowed; anything else is a
// bad value and leaves *out untouched.
bool toBool(const QString &text, bool *out)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        *out = true;
    else if (t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        *out = false;
    else
        return false;
    return true;
}

// Each character is handled once, so a backslash already in the text is doubled and cannot merge
// with a following letter; line breaks become two-character escapes, keeping the text on one line.
QString escapeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

// The reverse of escapeText. A backslash before any other character, or at the very end, is kept
// as it is, so "\t" stays two characters.
QString unescapeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar n = text.at(i + 1);
            if (n == QLatin1Char('\\')) { out += n; ++i; continue; }
            if (n == QLatin1Char('n')) { out += QLatin1Char('\n'); ++i; continue; }
            if (n == QLatin1Char('r')) { out += QLatin1Char('\r'); ++i; continue; }
        }
        out += c;
    }
    return out;
}

// Any value other than Center and Right is written as Left.
const char *alignName(TfrObject::Align a)
{
    switch (a) {
    case TfrObject::AlignCenter: return "Center";
    case TfrObject::AlignRight: return "Right";
    default: return "Left";
    }
}

} // namespace

// A value outside the table gives an empty name.
QString BandTypeName(TfrBandType type)
{
    for (const BandName &b : kBandNames)
        if (b.type == type)
            return QLatin1String(b.name);
    return QString();
}

bool ParseBandType(const QString &name, TfrBandType *type)
{
    for (const BandName &b : kBandNames)
        if (name == QLatin1String(b.name)) {
            *type = b.type;
            return true;
        }
    return false;
}

const QVector<TfrBandType> &AllBandTypes()
{
    static const QVector<TfrBandType> all = {
        TfrBandType::ReportTitle, TfrBandType::PageHeader, TfrBandType::MasterData,
        TfrBandType::DetailData,  TfrBandType::PageFooter, TfrBandType::ReportSummary};
    return all;
}

bool BandTakesDataSet(TfrBandType type)
{
    return type == TfrBandType::MasterData || type == TfrBandType::DetailData;
}

// A named size uses its table entry and ignores width and height; Custom, or any name not in the
// table, uses the stored portrait width and height. Landscape swaps the pair, so A4 landscape is
// 297 mm wide and 210 mm high.
double TfrPage::paperWidth() const
{
    const PaperSize *p = findPaper(size);
    const double w = p ? p->width : width, h = p ? p->height : height;
    return landscape ? h : w;
}

double TfrPage::paperHeight() const
{
    const PaperSize *p = findPaper(size);
    const double w = p ? p->width : width, h = p ? p->height : height;
    return landscape ? w : h;
}

void TfrTemplate::clear()
{
    page = TfrPage();
    bands.clear();
    objects.clear();
}

TfrBand *TfrTemplate::band(TfrBandType type)
{
    for (TfrBand &b : bands)
        if (b.type == type)
            return &b;
    return nullptr;
}

const TfrBand *TfrTemplate::band(TfrBandType type) const
{
    for (const TfrBand &b : bands)
        if (b.type == type)
            return &b;
    return nullptr;
}

// parse does not reject repeated object names, so the first match in file order wins.
int TfrTemplate::objectIndex(const QString &name) const
{
    for (int i = 0; i < objects.size(); ++i)
        if (objects.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TfrObject *TfrTemplate::object(const QString &name)
{
    const int i = objectIndex(name);
    return i < 0 ? nullptr : &objects[i];
}

bool TfrTemplate::parse(const QByteArray &data, QString *error)
{
    // The template is emptied first, so nothing from an earlier load survives a successful parse
    // either.
    clear();
    enum class Section { None, Report, Page, Band, Object } section = Section::None;
    bool haveReport = false, haveVersion = false;
    // Pointers into bands and objects stay valid because both are reset at every section header,
    // before the next append to either vector.
    TfrBand *curBand = nullptr;
    TfrObject *curObject = nullptr;

    // Splitting on LF alone, then dropping one trailing CR per line, accepts both LF and CRLF
    // files; line numbers count from 1.
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    auto fail = [&](int lineNo, const QString &why) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
        clear();
        return false;
    };

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A leading U+FEFF is dropped so that a file saved with a byte-order mark still starts
        // with [Report].
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;

        // A header is any trimmed line in brackets, and the text between them is trimmed too, so
        // "[ Band  MasterData ]" names MasterData.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString head = trimmed.mid(1, trimmed.size() - 2).trimmed();
            curBand = nullptr;
            curObject = nullptr;
            if (head == QLatin1String("Report")) {
                section = Section::Report;
                haveReport = true;
            } else if (!haveReport) {
                // [Report] must come before every other header, though it may appear again later.
                return fail(lineNo, QStringLiteral("the file does not start with [Report]"));
            } else if (head == QLatin1String("Page")) {
                section = Section::Page;
            } else if (head.startsWith(QLatin1String("Band "))) {
                TfrBandType type;
                if (!ParseBandType(head.mid(5).trimmed(), &type))
                    return fail(lineNo, QStringLiteral("unknown band type"));
                // At most one band per type; a second header for the same type fails.
                if (band(type))
                    return fail(lineNo, QStringLiteral("band listed twice"));
                TfrBand b;
                b.type = type;
                bands.append(b);
                curBand = &bands.last();
                section = Section::Band;
            } else if (head.startsWith(QLatin1String("Object "))) {
                const QString name = head.mid(7).trimmed();
                if (name.isEmpty())
                    return fail(lineNo, QStringLiteral("object without a name"));
                TfrObject o;
                o.name = name;
                objects.append(o);
                // Repeated object names are accepted here; objectIndex returns the first.
                curObject = &objects.last();
                section = Section::Object;
            } else {
                return fail(lineNo, QStringLiteral("unknown section"));
            }
            continue;
        }

        // The first '=' splits the line, so Text=a=b keeps "a=b". A line with no '=', or one that
        // starts with it, is an error.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return fail(lineNo, QStringLiteral("expected key=value"));
        // A key before any header is refused like a missing [Report].
        if (section == Section::None)
            return fail(lineNo, QStringLiteral("the file does not start with [Report]"));
        const QString key = line.left(eq).trimmed();
        // The value is left untrimmed so Text keeps its spaces; every other key trims or parses
        // the value itself.
        const QString value = line.mid(eq + 1);
        bool ok = true;

        switch (section) {
        case Section::Report:
            // Other keys under [Report] are ignored; only Version=1 is accepted.
            if (key == QLatin1String("Version")) {
                if (value.trimmed() != QLatin1String("1"))
                    return fail(lineNo, QStringLiteral("unsupported version"));
                haveVersion = true;
            }
            break;
        case Section::Page:
            if (key == QLatin1String("Size")) {
                page.size = value.trimmed();
                // Only Custom or a known paper name; Width and Height are still read for a named
                // size, but paperWidth ignores them.
                ok = page.size == QLatin1String("Custom") || findPaper(page.size);
            } else if (key == QLatin1String("Width")) {
                ok = toNumber(value, &page.width) && page.width > 0;
            } else if (key == QLatin1String("Height")) {
                ok = toNumber(value, &page.height) && page.height > 0;
            } else if (key == QLatin1String("Orientation")) {
                const QString v = value.trimmed();
                // page.landscape is set before the check, but a bad value fails the parse, which
                // clears the page anyway.
                ok = v == QLatin1String("Portrait") || v == QLatin1String("Landscape");
                page.landscape = v == QLatin1String("Landscape");
            } else if (key == QLatin1String("Margins")) {
                const QStringList parts = value.split(QLatin1Char(','));
                // Exactly four comma-separated numbers, in left, top, right, bottom order;
                // negative margins pass.
                ok = parts.size() == 4 && toNumber(parts[0], &page.marginLeft)
                     && toNumber(parts[1], &page.marginTop) && toNumber(parts[2], &page.marginRight)
                     && toNumber(parts[3], &page.marginBottom);
            }
            break;
        case Section::Band:
            // curBand is never null here, because the same header that sets Section::Band also
            // sets curBand.
            if (key == QLatin1String("Height"))
                ok = toNumber(value, &curBand->height) && curBand->height >= 0;
            else if (key == QLatin1String("DataSet"))
                curBand->dataSet = value.trimmed();
            break;
        case Section::Object: {
            TfrObject &o = *curObject;
            if (key == QLatin1String("Band")) {
                // An object may name a band type that has no [Band] section of its own.
                ok = ParseBandType(value.trimmed(), &o.band);
            } else if (key == QLatin1String("Left")) {
                ok = toNumber(value, &o.left);
            } else if (key == QLatin1String("Top")) {
                ok = toNumber(value, &o.top);
            } else if (key == QLatin1String("Width")) {
                ok = toNumber(value, &o.width) && o.width >= 0;
            } else if (key == QLatin1String("Height")) {
                ok = toNumber(value, &o.height) && o.height >= 0;
            } else if (key == QLatin1String("Font")) {
                o.fontFamily = value.trimmed();
            } else if (key == QLatin1String("FontSize")) {
                ok = toNumber(value, &o.fontSize) && o.fontSize > 0;
            } else if (key == QLatin1String("Bold")) {
                ok = toBool(value, &o.bold);
            } else if (key == QLatin1String("Align")) {
                const QString v = value.trimmed();
                if (v == QLatin1String("Left"))
                    o.align = TfrObject::AlignLeft;
                else if (v == QLatin1String("Center"))
                    o.align = TfrObject::AlignCenter;
                else if (v == QLatin1String("Right"))
                    o.align = TfrObject::AlignRight;
                else
                    ok = false;
            } else if (key == QLatin1String("Frame")) {
                ok = toBool(value, &o.frame);
            } else if (key == QLatin1String("Format")) {
                o.format = value.trimmed();
            } else if (key == QLatin1String("EmptyAsZero")) {
                ok = toBool(value, &o.emptyAsZero);
            } else if (key == QLatin1String("Text")) {
                o.text = unescapeText(value);
            }
            break;
        }
        case Section::None:
            break;
        }
        // Unknown keys leave ok true and are skipped; the reason names the trimmed key.
        if (!ok)
            return fail(lineNo, QStringLiteral("bad value for %1").arg(key));
    }
    if (!haveReport || !haveVersion)
        return fail(lines.size(), QStringLiteral("not a report template"));
    return true;
}

// Fields go out in the order parse accepts them, with number() for every length, so reading this
// output and writing it again yields the same bytes.
QByteArray TfrTemplate::write() const
{
    QString out;
    auto line = [&out](const QString &key, const QString &value) {
        out += key + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    out += QLatin1String("[Report]\n");
    line(QStringLiteral("Version"), QStringLiteral("1"));

    out += QLatin1String("\n[Page]\n");
    line(QStringLiteral("Size"), page.size);
    // Width and Height appear only when the size is not a named paper, so a hand-written Width
    // under Size=A4 is dropped on the next save.
    if (!findPaper(page.size)) {
        line(QStringLiteral("Width"), number(page.width));
        line(QStringLiteral("Height"), number(page.height));
    }
    line(QStringLiteral("Orientation"), page.landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    line(QStringLiteral("Margins"), QStringList{number(page.marginLeft), number(page.marginTop),
                                                number(page.marginRight), number(page.marginBottom)}
                                        .join(QLatin1Char(',')));

    for (const TfrBand &b : bands) {
        out += QLatin1String("\n[Band ") + BandTypeName(b.type) + QLatin1String("]\n");
        line(QStringLiteral("Height"), number(b.height));
        // DataSet only for MasterData and DetailData; a dataSet held on another band is not
        // written.
        if (BandTakesDataSet(b.type))
            line(QStringLiteral("DataSet"), b.dataSet);
    }

    for (const TfrObject &o : objects) {
        out += QLatin1String("\n[Object ") + o.name + QLatin1String("]\n");
        line(QStringLiteral("Band"), BandTypeName(o.band));
        line(QStringLiteral("Left"), number(o.left));
        line(QStringLiteral("Top"), number(o.top));
        line(QStringLiteral("Width"), number(o.width));
        line(QStringLiteral("Height"), number(o.height));
        line(QStringLiteral("Font"), o.fontFamily);
        line(QStringLiteral("FontSize"), number(o.fontSize));
        line(QStringLiteral("Bold"), o.bold ? QStringLiteral("1") : QStringLiteral("0"));
        line(QStringLiteral("Align"), QLatin1String(alignName(o.align)));
        line(QStringLiteral("Frame"), o.frame ? QStringLiteral("1") : QStringLiteral("0"));
        // Format and EmptyAsZero are written only when they differ from their defaults, so
        // templates without them keep the same bytes.
        if (!o.format.isEmpty())
            line(QStringLiteral("Format"), o.format);
        if (o.emptyAsZero)
            line(QStringLiteral("EmptyAsZero"), QStringLiteral("1"));
        // Escaping keeps a multi-line text on its single Text line.
        line(QStringLiteral("Text"), escapeText(o.text));
    }
    return out.toUtf8();
}

bool TfrTemplate::load(const QString &path, QString *error)
{
    QFile f(path);
    // On a failed open the template is emptied too, as a failed parse leaves it.
    if (!f.open(QIODevice::ReadOnly)) {
        clear();
        if (error) // a missing template is no fault: the command ends silently
            *error = f.errorString();
        return false;
    }
    return parse(f.readAll(), error);
}

bool TfrTemplate::save(const QString &path, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces the file at path only on commit, so a
    // failed save leaves the old template in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = Fault::Technical(f.errorString(), path);
        return false;
    }
    f.write(write());
    if (!f.commit()) {
        if (error)
            *error = Fault::Technical(f.errorString(), path);
        return false;
    }
    return true;
}

QString FormatNumberMask(double value, const QString &mask)
{
    // With no mask: ten fixed decimals, then trailing zeros and the point are dropped, so 2.5
    // gives "2.5" and 3 gives "3"; a negative value that rounds to zero shows as "0".
    if (mask.isEmpty()) {
        QString s = QString::number(value, 'f', 10);
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    }
    // A '0' after the point is a decimal that is always shown, and a '#' is an optional one. In
    // the integer part, ',' turns grouping on and the '0's set the fewest digits, at least one.
    // For "#,##0.00": minDec 2, maxDec 2, grouping on, minInt 1.
    const int dot = mask.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? mask : mask.left(dot);
    const QString decPart = dot < 0 ? QString() : mask.mid(dot + 1);
    const int minDec = int(decPart.count(QLatin1Char('0')));
    const int maxDec = minDec + int(decPart.count(QLatin1Char('#')));
    const bool group = intPart.contains(QLatin1Char(','));
    const int minInt = qMax(1, int(intPart.count(QLatin1Char('0'))));

    // Rounding uses the magnitude, so both signs round alike; the sign is put back at the end.
    QString s = QString::number(std::fabs(value), 'f', maxDec);
    QString ip = s, dp;
    if (const int p = s.indexOf(QLatin1Char('.')); p >= 0) {
        ip = s.left(p);
        dp = s.mid(p + 1);
    }
    // Optional decimals are dropped only while they are zero: with "0.##", 3.10 becomes "3.1", and
    // 3.004 becomes "3" once the empty decimal part drops the point.
    while (dp.size() > minDec && dp.endsWith(QLatin1Char('0')))
        dp.chop(1);
    // Padding comes before grouping: mask "000" gives 7 as "007".
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    // Commas go in from the right every three digits: 1234567 becomes "1234,567", then
    // "1,234,567".
    if (group)
        for (int i = int(ip.size()) - 3; i > 0; i -= 3)
            ip.insert(i, QLatin1Char(','));
    QString result = dp.isEmpty() ? ip : ip + QLatin1Char('.') + dp;
    // A result made only of zeros, commas and points is zero after rounding, so -0.004 with "0.##"
    // prints "0", not "-0".
    const bool zero = result.count(QLatin1Char('0')) + result.count(QLatin1Char(','))
                          + result.count(QLatin1Char('.')) == result.size();
    if (value < 0 && !zero)
        result.prepend(QLatin1Char('-'));
    return result;
}
