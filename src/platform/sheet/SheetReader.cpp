#include "platform/sheet/SheetReader.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetBuilder.h"

namespace {

quint64 CellKey(int row, int column)
{
    return quint64(row) * 32768u + quint64(column);
}

enum class Kind { None, Xlsx, Xls };

Kind KindByExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return Kind::Xlsx;
    if (suffix == QLatin1String("xls"))
        return Kind::Xls;
    return Kind::None;
}

// A workbook saved under the other extension (an .xlsx renamed .xls, as
// happens with templates) is recognised by its first bytes.
Kind KindBySignature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::None;
    const QByteArray head = file.read(8);
    if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return Kind::Xlsx;
    if (head == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return Kind::Xls;
    return Kind::None;
}

} // namespace

const SheetData::Entry *SheetData::find(int row, int column) const
{
    if (row < 1 || column < 1 || row > m_rowCount || column > m_columnCount)
        return nullptr;
    const quint64 key = CellKey(row, column);
    const auto it = std::lower_bound(m_cells.cbegin(), m_cells.cend(), key,
                                     [](const Entry &e, quint64 k) { return e.key < k; });
    return it == m_cells.cend() || it->key != key ? nullptr : &*it;
}

QString SheetData::cell(int row, int column) const
{
    const Entry *e = find(row, column);
    return e ? QString(m_text.constData() + e->offset, qsizetype(e->length)) : QString();
}

QString SheetData::value(int row, int column) const
{
    const Entry *e = find(row, column);
    if (!e)
        return QString();
    if (e->valueLength == 0)
        return QString(m_text.constData() + e->offset, qsizetype(e->length));
    return QString(m_text.constData() + e->offset + e->length, qsizetype(e->valueLength));
}

SheetData::Content SheetData::content(int row, int column) const
{
    const Entry *e = find(row, column);
    return e ? e->content : Content::Plain;
}

void SheetData::clear()
{
    m_cells.clear();
    m_text.clear();
    m_rowCount = 0;
    m_columnCount = 0;
    m_sheetName.clear();
}

// ---------------------------------------------------------------- formats

namespace {

// Where the piece of a format code starting at i ends: the closing quote of
// quoted text, the character after an escape, a space's width or a fill
// ('\', '_', '*'), the closing bracket of [colour], [condition] and [locale]
// brackets; i itself for anything else. -1 when the piece is not closed.
qsizetype PieceEnd(const QString &code, qsizetype i)
{
    switch (code[i].unicode()) {
    case u'"':
        return code.indexOf(u'"', i + 1);
    case u'[':
        return code.indexOf(u']', i);
    case u'\\':
    case u'_':
    case u'*':
        return i + 1 < code.size() ? i + 1 : -1;
    default:
        return i;
    }
}

// The sections of a format code, split at each ';' outside quoted text,
// escapes and brackets.
QStringList Sections(const QString &code)
{
    QStringList sections;
    qsizetype from = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const qsizetype end = PieceEnd(code, i);
        if (end < 0)
            break;
        if (end == i && code[i] == u';') {
            sections.append(code.mid(from, i - from));
            from = i + 1;
        }
        i = end;
    }
    sections.append(code.mid(from));
    return sections;
}

// The length of the general format's name at the start of text: "General",
// or "G/" and the name in the writer's language ("G/通用格式"); 0 for none.
qsizetype GeneralLength(QStringView text)
{
    if (text.startsWith(u"General", Qt::CaseInsensitive))
        return 7;
    if (!text.startsWith(u"G/", Qt::CaseInsensitive))
        return 0;
    qsizetype n = 2;
    while (n < text.size() && text[n].isLetter() && text[n].unicode() > 0x7F)
        ++n;
    return n > 2 ? n : 0;
}

// Does a format section show a date or a time? Looks for date and time
// letters (the era and Buddhist years e, g and b among them) and the
// morning/afternoon markers (AM/PM, A/P, 上午/下午) outside quoted text,
// escapes and [colour]/[locale] brackets; [h], [mm], [ss] (elapsed time)
// count as time. The general format's name (General, G/通用格式) and a
// scientific exponent (E+, e-) hold no date letters.
bool IsDateSection(const QString &section)
{
    for (qsizetype i = 0; i < section.size(); ++i) {
        const qsizetype end = PieceEnd(section, i);
        if (end < 0)
            return false;
        if (section[i] == u'[') {
            const QString inside = section.mid(i + 1, end - i - 1).toLower();
            if (!inside.isEmpty() && (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's')
                && inside.count(inside[0]) == inside.size())
                return true;
        } else if (end == i) {
            const QStringView rest = QStringView(section).mid(i);
            const qsizetype general = GeneralLength(rest);
            if (general > 0) {
                i += general - 1;
                continue;
            }
            const QChar c = section[i].toLower();
            if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's' || c == u'g' || c == u'b')
                return true;
            if (c == u'e' && !(rest.size() > 1 && (rest[1] == u'+' || rest[1] == u'-')))
                return true;
            if (rest.startsWith(u"AM/PM", Qt::CaseInsensitive) || rest.startsWith(u"A/P", Qt::CaseInsensitive)
                || rest.startsWith(u"上午/下午"))
                return true;
        }
        i = end;
    }
    return false;
}

// The condition of a section ("[<>50]", "[>=100]", "[=0]"), if it has one.
// False when a condition cannot be read.
bool ReadCondition(const QString &section, NumberStyle::Section *out)
{
    for (qsizetype i = 0; i < section.size(); ++i) {
        const qsizetype end = PieceEnd(section, i);
        if (end < 0)
            return true;
        if (section[i] == u'[') {
            const QString inside = section.mid(i + 1, end - i - 1).trimmed();
            static const struct {
                const char16_t *text;
                NumberStyle::Compare compare;
            } operators[] = {{u"<=", NumberStyle::LessEqual}, {u">=", NumberStyle::GreaterEqual},
                             {u"<>", NumberStyle::NotEqual},  {u"<", NumberStyle::Less},
                             {u">", NumberStyle::Greater},    {u"=", NumberStyle::Equal}};
            for (const auto &op : operators) {
                const QStringView text(op.text);
                if (inside.startsWith(text)) {
                    bool ok = false;
                    out->limit = inside.mid(text.size()).trimmed().toDouble(&ok);
                    out->compare = op.compare;
                    return ok;
                }
            }
        }
        i = end;
    }
    return true;
}

bool Meets(const NumberStyle::Section &section, double value)
{
    switch (section.compare) {
    case NumberStyle::Less:
        return value < section.limit;
    case NumberStyle::LessEqual:
        return value <= section.limit;
    case NumberStyle::Equal:
        return value == section.limit;
    case NumberStyle::NotEqual:
        return value != section.limit;
    case NumberStyle::GreaterEqual:
        return value >= section.limit;
    case NumberStyle::Greater:
        return value > section.limit;
    case NumberStyle::Always:
        break;
    }
    return true;
}

// Characters a format shows as themselves without quotes.
bool IsPlainLiteral(QChar c)
{
    return QStringView(u"$-+/():!^&'~{}<>= ").contains(c) || c.unicode() > 0x7F;
}

// How one section shows a number (its condition aside).
NumberStyle::Section ClassifySection(const QString &section)
{
    NumberStyle::Section style;
    if (IsDateSection(section)) {
        style.kind = NumberStyle::Date;
        return style;
    }
    // A zero-padded whole number: literal texts around one run of digit
    // placeholders, at least two of them zeros ("000", "\"No.\"0000"); or
    // literal texts alone ("\"-\"", the zero of an accounting format). A
    // space as wide as a character ("_)") shows as a space, a fill ("* ") as
    // its character once.
    QString prefix, suffix;
    int zeros = 0;
    bool inDigits = false, afterDigits = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        QString literal;
        if (c == u'0' || c == u'#' || c == u'?') {
            if (afterDigits)
                return {};
            inDigits = true;
            zeros += c == u'0' ? 1 : 0;
            continue;
        }
        const qsizetype end = PieceEnd(section, i);
        if (end < 0)
            return {};
        if (c == u'"' || c == u'\\') {
            literal = section.mid(i + 1, end - i - (c == u'"' ? 1 : 0));
        } else if (c == u'_') {
            literal = QStringLiteral(" ");
        } else if (c == u'*') {
            literal = section.mid(end, 1);
        } else if (c == u'[') {
            i = end; // a colour, locale or condition
            continue;
        } else if (IsPlainLiteral(c)) {
            literal = c;
        } else {
            return {}; // decimals, thousands, percent, exponent, text …
        }
        i = end;
        if (inDigits) {
            inDigits = false;
            afterDigits = true;
        }
        (afterDigits ? suffix : prefix) += literal;
    }
    if (!(inDigits || afterDigits)) {
        if (prefix.trimmed().isEmpty())
            return {};
        style.kind = NumberStyle::Literal;
        style.prefix = prefix;
        return style;
    }
    if (zeros < 2 && prefix.trimmed().isEmpty() && suffix.trimmed().isEmpty())
        return {};
    style.kind = NumberStyle::Padded;
    style.digits = zeros;
    style.prefix = prefix;
    style.suffix = suffix;
    return style;
}

// Does a section show no positive number? Above 0 the section a number
// meets changes only at the limits of the conditions, so it is enough to
// ask for the limits and for the numbers just above them and above 0.
bool ShowsNoPositive(const NumberStyle &style, const NumberStyle::Section *section)
{
    const double up = std::numeric_limits<double>::infinity();
    QVector<double> probes{std::nextafter(0.0, up)};
    for (const NumberStyle::Section &s : style.sections)
        if (s.compare != NumberStyle::Always && s.limit > 0)
            probes << s.limit << std::nextafter(s.limit, up);
    return std::none_of(probes.cbegin(), probes.cend(),
                        [&](double probe) { return style.sectionFor(probe) == section; });
}

} // namespace

const NumberStyle::Section *NumberStyle::sectionFor(double value) const
{
    if (sections.isEmpty())
        return nullptr;
    const Section &first = sections[0];
    if (sections.size() == 1)
        return Meets(first, value) ? &first : nullptr;
    // A section without a condition shows the numbers the other one's
    // condition leaves; with both conditions unmet, the third section.
    const Section &second = sections[1];
    if (first.compare == Always)
        return Meets(second, value) ? &second : &first;
    if (Meets(first, value))
        return &first;
    if (second.compare == Always || Meets(second, value))
        return &second;
    return sections.size() > 2 ? &sections[2] : nullptr;
}

NumberStyle ClassifyNumberFormat(const QString &code)
{
    QStringList sections = Sections(code);
    if (sections.size() > 3)
        sections.resize(3); // the fourth is for text
    NumberStyle style;
    for (const QString &text : std::as_const(sections)) {
        NumberStyle::Section section = ClassifySection(text);
        if (!ReadCondition(text, &section))
            return {};
        style.sections.append(section);
    }
    // Without conditions the second section shows the negative numbers and
    // a third zero: the conditions [>=0];[<0] or [>0];[<0] are implied.
    if (style.sections.size() > 1 && style.sections[0].compare == NumberStyle::Always
        && style.sections[1].compare == NumberStyle::Always) {
        style.sections[0].compare = style.sections.size() > 2 ? NumberStyle::Greater : NumberStyle::GreaterEqual;
        style.sections[1].compare = NumberStyle::Less;
    }
    if (style.sections.size() == 1 && style.sections[0].kind == NumberStyle::Plain
        && style.sections[0].compare == NumberStyle::Always)
        style.sections.clear();
    QVector<bool> noPositive;
    for (const NumberStyle::Section &section : std::as_const(style.sections))
        noPositive << ShowsNoPositive(style, &section);
    for (qsizetype i = 0; i < noPositive.size(); ++i)
        style.sections[i].signInText = noPositive[i];
    return style;
}

NumberStyle BuiltInNumberStyle(int id)
{
    NumberStyle style;
    // 14-22 the western dates and times, 27-36 and 50-58 the East Asian
    // ones, 45-47 elapsed times, 71-81 the Thai ones.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58)
        || (id >= 71 && id <= 81)) {
        NumberStyle::Section date;
        date.kind = NumberStyle::Date;
        style.sections.append(date);
    }
    return style;
}

QString StyledNumberText(double value, const NumberStyle &style, bool date1904)
{
    const NumberStyle::Section *section = style.sectionFor(value);
    if (!section)
        return SheetReader::NumberText(value);
    if (section->kind == NumberStyle::Date) {
        const QString date = SheetReader::SerialDateText(value, date1904);
        if (!date.isEmpty())
            return date;
    } else if (section->kind == NumberStyle::Literal
               || (section->kind == NumberStyle::Padded && std::isfinite(value) && std::floor(value) == value
                   && std::fabs(value) < 1e15)) {
        const qint64 whole = section->kind == NumberStyle::Padded ? qint64(std::fabs(value)) : 0;
        // Placeholders that are no zeros ("#", "?") show no digit for 0.
        QString digits = whole == 0 && section->digits == 0 ? QString() : QString::number(whole);
        if (digits.size() < section->digits)
            digits.prepend(QString(section->digits - digits.size(), u'0'));
        const bool minus = value < 0 && !section->signInText;
        const QString shown = (section->prefix + digits + section->suffix).trimmed();
        return minus ? u'-' + shown : shown;
    }
    return SheetReader::NumberText(value);
}

// ---------------------------------------------------------------- builder

static_assert(SheetReader::MaxCellChars <= 0xFFFF, "a cell's text length is kept in 16 bits");

SheetBuilder::SheetBuilder(qsizetype maxCells, const SheetReader::Progress &progress)
    : m_maxCells(std::clamp<qsizetype>(maxCells, 0, SheetReader::MaxCells)), m_progress(progress)
{
}

namespace {
// Trimmed, and cut to the most a cell holds.
QStringView CellView(const QString &text)
{
    QStringView view = QStringView(text).trimmed();
    if (view.size() > SheetReader::MaxCellChars) {
        view = view.left(SheetReader::MaxCellChars);
        if (view.back().isHighSurrogate())
            view.chop(1);
        view = view.trimmed();
    }
    return view;
}
} // namespace

bool SheetBuilder::appendText(const QString &text, quint32 *offset, quint32 *length)
{
    const QStringView view = CellView(text);
    if (m_text.size() + view.size() > SheetReader::MaxTextChars) {
        m_limitReason = QStringLiteral("工作表中的文字超过%1个字符,请分成几个文件导入。").arg(SheetReader::MaxTextChars);
        return false;
    }
    *offset = quint32(m_text.size());
    *length = quint32(view.size());
    m_text.append(view);
    return true;
}

bool SheetBuilder::place(int row, int column, quint32 offset, quint32 length, quint32 valueLength,
                         SheetData::Content content)
{
    m_rowCount = std::max(m_rowCount, row);
    m_columnCount = std::max(m_columnCount, column);
    const quint64 key = CellKey(row, column);
    const bool filled = length > 0 || valueLength > 0 || content != SheetData::Content::Plain;
    // An empty cell only counts for the used range, unless it may stand in
    // for an earlier cell at its position (cells out of order).
    if (!filled && (m_cells.isEmpty() || key > m_lastKey))
        return true;
    if (filled && ++m_filled > m_maxCells) {
        m_limitReason = SheetReader::TooManyCellsMessage(m_maxCells);
        return false;
    }
    Q_ASSERT(valueLength <= 0xFF); // a number's shortest text
    m_cells.append({key, offset, quint16(length), quint8(valueLength), content});
    m_lastKey = std::max(m_lastKey, key);
    return true;
}

bool SheetBuilder::add(int row, int column, const QString &text)
{
    quint32 offset = 0, length = 0;
    return appendText(text, &offset, &length) && place(row, column, offset, length);
}

bool SheetBuilder::addNumber(int row, int column, double value, const NumberStyle &style, bool date1904)
{
    const QString stored = SheetReader::NumberText(value);
    const QString shown = style.sections.isEmpty() ? stored : StyledNumberText(value, style, date1904);
    quint32 offset = 0, length = 0, valueOffset = 0, valueLength = 0;
    if (!appendText(shown, &offset, &length))
        return false;
    // The value follows its text when the two differ.
    if (QStringView(m_text).sliced(offset, length) != stored && !stored.isEmpty()
        && !appendText(stored, &valueOffset, &valueLength))
        return false;
    const NumberStyle::Section *section = style.sectionFor(value);
    const bool date = section && section->kind == NumberStyle::Date;
    return place(row, column, offset, length, valueLength,
                 date ? SheetData::Content::DateTime : SheetData::Content::Plain);
}

bool SheetBuilder::addFormulaWithoutResult(int row, int column)
{
    return place(row, column, 0, 0, 0, SheetData::Content::NoResult);
}

bool SheetBuilder::addPlaceholderZero(int row, int column, const NumberStyle &style, bool date1904)
{
    if (!addNumber(row, column, 0, style, date1904))
        return false;
    m_placeholders.append(m_cells.size() - 1);
    return true;
}

bool SheetBuilder::addPlaceholderEmptyText(int row, int column)
{
    // Held as a placeholder until finish() knows better.
    if (!place(row, column, 0, 0, 0, SheetData::Content::EmptyTextPlaceholder))
        return false;
    m_placeholders.append(m_cells.size() - 1);
    return true;
}

bool SheetBuilder::addShared(int row, int column, qsizetype index, const QString &text)
{
    auto it = m_shared.constFind(index);
    if (it == m_shared.cend()) {
        quint32 offset = 0, length = 0;
        if (!appendText(text, &offset, &length))
            return false;
        it = m_shared.insert(index, qMakePair(offset, length));
    }
    return place(row, column, it->first, it->second);
}

bool SheetBuilder::progress(qint64 done, qint64 total)
{
    if (m_cancelled)
        return false;
    if (!m_progress)
        return true;
    if (m_clock.isValid() && ((++m_calls & 255) != 0 || m_clock.elapsed() < 40))
        return true;
    m_clock.start();
    if (!m_progress(std::clamp<qint64>(done, 0, total), total))
        m_cancelled = true;
    return !m_cancelled;
}

bool SheetBuilder::finalProgress(qint64 total)
{
    if (m_cancelled)
        return false;
    if (m_progress && !m_progress(total, total))
        m_cancelled = true;
    return !m_cancelled;
}

void SheetBuilder::finish(SheetData *out)
{
    // Placeholders are no results in a sheet a writer did not calculate
    // (the empty text stays apart: the sheet shows it as an empty cell);
    // otherwise the empty text is an empty cell and the 0 stays.
    for (qsizetype i : std::as_const(m_placeholders)) {
        SheetData::Entry &e = m_cells[i];
        if (m_calculated) {
            if (e.content == SheetData::Content::EmptyTextPlaceholder)
                e.content = SheetData::Content::Plain;
        } else if (e.content != SheetData::Content::EmptyTextPlaceholder) {
            e.length = 0;
            e.valueLength = 0;
            e.content = SheetData::Content::NoResult;
        }
    }
    const auto byKey = [](const SheetData::Entry &a, const SheetData::Entry &b) { return a.key < b.key; };
    if (!std::is_sorted(m_cells.cbegin(), m_cells.cend(), byKey)) // writers keep sheet order
        std::stable_sort(m_cells.begin(), m_cells.end(), byKey);
    // Keep the last cell of each position, and only cells with text or a
    // content.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        if (i + 1 < m_cells.size() && m_cells[i + 1].key == m_cells[i].key)
            continue;
        if (m_cells[i].length > 0 || m_cells[i].valueLength > 0 || m_cells[i].content != SheetData::Content::Plain)
            m_cells[kept++] = m_cells[i];
    }
    m_cells.resize(kept);
    m_cells.squeeze();
    out->m_cells = std::move(m_cells);
    out->m_text = std::move(m_text);
    out->m_rowCount = m_rowCount;
    out->m_columnCount = m_columnCount;
    out->m_sheetName = m_sheetName;
}

QString SheetReader::TooManyCellsMessage(qsizetype limit)
{
    return QStringLiteral("工作表中有数据的单元格超过%1个,请分成几个文件导入。").arg(limit);
}

bool SheetReader::ReadFirstSheet(const QString &path, SheetData *out, QString *error, const Progress &progress,
                                 qsizetype maxCells)
{
    out->clear();
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (path.trimmed().isEmpty())
        return fail(QStringLiteral("文件所在路径不能为空!"));
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return fail(QStringLiteral("路径所指向的文件不存在!"));
    Kind kind = KindByExtension(path);
    if (kind == Kind::None)
        return fail(QStringLiteral("路径所指向的文件不是Excel表!"));
    const Kind content = KindBySignature(path);
    if (content != Kind::None)
        kind = content;

    SheetBuilder builder(maxCells, progress);
    QString reason;
    bool ok = builder.progress(0, std::max<qint64>(info.size(), 1));
    ok = ok
         && (kind == Kind::Xlsx ? ReadXlsxFirstSheet(path, &builder, &reason)
                                : ReadXlsFirstSheet(path, &builder, &reason));
    ok = ok && builder.finalProgress(std::max<qint64>(info.size(), 1));
    if (!ok) {
        if (builder.cancelled())
            return fail(QString());
        return fail(QStringLiteral("无法读取Excel表“%1”:%2").arg(info.fileName(), reason));
    }
    builder.finish(out);
    if (error)
        error->clear();
    return true;
}

bool SheetReader::ReadFirstSheetWithProgress(const QString &path, SheetData *out, QString *error, QWidget *parent)
{
    auto window = std::make_unique<Tsp_jdt_frm>(parent);
    // The program waits for the read: only the window's own 中断 button
    // takes clicks meanwhile.
    window->setWindowModality(Qt::ApplicationModal);
    window->ProgressBar1->setRange(0, 1000);
    window->ProgressBar1->setValue(0);
    window->show();
    QCoreApplication::processEvents();
    const QPointer<Tsp_jdt_frm> guard(window.get());
    const auto step = [&](qint64 done, qint64 total) {
        if (!guard)
            return false;
        if (total > 0)
            window->ProgressBar1->setValue(int(done * 1000 / total));
        QCoreApplication::processEvents();
        return guard && window->CancelFlag != QLatin1String("Y");
    };
    return ReadFirstSheet(path, out, error, step);
}

QString SheetReader::NumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    char buf[400];
    char *const end = buf + sizeof buf;
    // A workbook holds 15 significant digits; what lies beyond them is the
    // noise of binary arithmetic (0.1+0.2 gives 0.30000000000000004).
    auto rounded = std::to_chars(buf, end, value, std::chars_format::general, 15);
    double v = 0;
    std::from_chars(buf, rounded.ptr, v);
    if (v == 0)
        return QStringLiteral("0");
    // Shortest digits that read back as the same number, written out in full
    // (no exponent) for every ordinary magnitude.
    const auto shortest = std::to_chars(buf, end, v, std::chars_format::scientific);
    const QString scientific = QString::fromLatin1(buf, shortest.ptr - buf);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    if (exponent < -10 || exponent > 20)
        return scientific;
    const bool negative = v < 0;
    QString digits = scientific.left(e).remove(u'.').remove(u'-');
    const int point = exponent + 1; // digits before the decimal point
    QString text;
    if (point <= 0)
        text = QLatin1String("0.") + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), u'0');
    else
        text = digits.left(point) + u'.' + digits.mid(point);
    return negative ? u'-' + text : text;
}

QString SheetReader::SerialDateText(double serial, bool date1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 3e6)
        return QString();
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = std::llround((serial - double(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QString time = QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("HH:mm:ss"));
    if (days == 0)
        return time;

    QString dateText;
    if (date1904) {
        dateText = QDate(1904, 1, 1).addDays(days).toString(Qt::ISODate);
    } else if (days == 60) {
        // The 1900 system counts a 29 February 1900 that never was.
        dateText = QStringLiteral("1900-02-29");
    } else {
        const QDate date = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
        if (date.year() > 9999)
            return QString();
        dateText = date.toString(Qt::ISODate);
    }
    if (dateText.size() != 10)
        return QString();
    return seconds == 0 ? dateText : dateText + QLatin1Char(' ') + time;
}
