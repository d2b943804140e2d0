#include "platform/db/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "platform/db/AppDir.h"
#include "platform/db/DatabaseFiles.h"

namespace SettingsFile {
namespace {

// How long a write waits for the lock: a live write holds it for a moment;
// one that cannot be had by then (held by a run that does not let go, or
// left by a run as another user and not to be opened) is not waited for.
constexpr int LockWaitMs = 2000;

// ---------------------------------------------------------------- the file as QSettings reads it

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One logical line of the file: from its first character that is not white
// space to its end (its line break not included); `equals` is the position
// of its first '=' outside quotes, -1 when there is none.
struct IniLine {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

// Reads the logical line from `pos` on as QSettings reads it: white space
// and comment lines (';' first) before it are passed over, and a quote, or
// a backslash before a line break, carries it over to the next line. False
// at the end of the data.
bool NextLine(const QByteArray &data, qsizetype &pos, IniLine &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && IsSpace(data.at(line.start)))
        ++line.start;
    qsizetype i = line.start;
    while (i < size) {
        const char ch = data.at(i++);
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == line.start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                line.start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.end = i;
    return line.end > line.start;
}

// A section or key name as QSettings reads it: "%XX" and "%UXXXX" stand for
// the character of that code, a backslash for '/'.
QString UnescapedName(const QByteArray &text)
{
    const QString decoded = QString::fromUtf8(text);
    QString name;
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar ch = decoded.at(i);
        if (ch == QLatin1Char('\\')) {
            name += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != QLatin1Char('%') || i == decoded.size() - 1) {
            name += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (decoded.at(first) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code =
            first + digits <= decoded.size() ? QStringView(decoded).mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            name += QLatin1Char('%');
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

// A line that gives a key its value (of a key given twice, the last one
// counts): the key, "SECTION/NAME" ("NAME" in [General]), and the section
// the line stands in, "SECTION/" (empty in [General]).
struct KeyLine {
    QString key;
    QString section;
    IniLine line;
};

// The key lines of the file, and where each section's last line ends.
struct IniContent {
    QList<KeyLine> keys;
    QMap<QString, qsizetype> sectionEnds; // by "SECTION/"
};

IniContent Parse(const QByteArray &data)
{
    IniContent content;
    QString section; // "SECTION/", empty in [General]
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    IniLine line;
    while (NextLine(data, pos, line)) {
        if (data.at(line.start) == '[') {
            const qsizetype close = data.indexOf(']', line.start);
            const qsizetype nameEnd = close == -1 || close >= line.end ? line.end : close;
            const QByteArray name = data.mid(line.start + 1, nameEnd - line.start - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
            else
                section = UnescapedName(name) + QLatin1Char('/');
        } else if (line.equals >= 0) {
            qsizetype keyEnd = line.equals;
            while (keyEnd > line.start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
                --keyEnd;
            content.keys.append({section + UnescapedName(data.mid(line.start, keyEnd - line.start)), section, line});
        }
        content.sectionEnds[section] = line.end;
    }
    return content;
}

// ---------------------------------------------------------------- values as QSettings writes them

bool IsHexDigit(char32_t ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Appends `text` as QSettings writes a text value: a leading '@' doubled,
// control characters, quotes and backslashes escaped, the rest in UTF-8,
// and quoted when it holds ';', ',' or '=' or begins or ends with a space.
void AppendText(QString text, QByteArray &out)
{
    if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false; // a hex digit after "\x.." would be read as part of it
    for (const char32_t ch : text.toUcs4()) {
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfHexDigit && IsHexDigit(ch)) {
            out += "\\x" + QByteArray::number(uint(ch), 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1f) {
                out += "\\x" + QByteArray::number(uint(ch), 16);
                escapeNextIfHexDigit = true;
            } else {
                out += QString::fromUcs4(&ch, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A value as QSettings writes it: a list as its texts separated by ", ".
QByteArray ValueText(const QVariant &value)
{
    QByteArray out;
    if (value.typeId() != QMetaType::QStringList) {
        AppendText(value.toString(), out);
        return out;
    }
    const QStringList texts = value.toStringList();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ", ";
        AppendText(texts.at(i), out);
    }
    return out;
}

// ---------------------------------------------------------------- changes

// A key a write takes: "SECTION/NAME" of characters QSettings writes as
// they are, in a section of its own name.
const QRegularExpression &PlainKey()
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z0-9_.-]+)/([A-Za-z0-9_.-]+)$"));
    return pattern;
}

// The position just past the line break (if any) at `pos`.
qsizetype PastLineBreak(const QByteArray &data, qsizetype pos)
{
    if (data.mid(pos, 2) == "\r\n")
        return pos + 2;
    if (pos < data.size() && (data.at(pos) == '\n' || data.at(pos) == '\r'))
        return pos + 1;
    return pos;
}

// `data` with the change made: every line of the key goes, its new line
// takes the place of the last one (the one QSettings reads) when that one
// stands in the key's section, or else ends that section, or a new section
// at the end of the file. Nothing when the key is not one a write takes.
std::optional<QByteArray> Changed(QByteArray data, const Change &change)
{
    const QRegularExpressionMatch key = PlainKey().match(change.key);
    if (!key.hasMatch() || key.captured(1).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    const bool removed = !change.value.isValid()
                         || (change.value.typeId() == QMetaType::QStringList && change.value.toStringList().isEmpty());
    const QByteArray newLine = removed ? QByteArray() : key.captured(2).toLatin1() + '=' + ValueText(change.value);
    const QString section = key.captured(1) + QLatin1Char('/');
    const IniContent content = Parse(data);
    QList<KeyLine> lines;
    for (const KeyLine &line : content.keys)
        if (line.key == change.key)
            lines << line;
    const bool inPlace = !removed && !lines.isEmpty() && lines.last().section == section;
    // From the end backwards, so that the positions before stay as they are.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const IniLine &line = lines.at(i).line;
        if (inPlace && i == lines.size() - 1)
            data.replace(line.start, line.end - line.start, newLine);
        else
            data.remove(line.start, PastLineBreak(data, line.end) - line.start);
    }
    if (removed || inPlace)
        return data;
    const QMap<QString, qsizetype> sectionEnds = Parse(data).sectionEnds;
    if (sectionEnds.contains(section)) {
        data.insert(sectionEnds.value(section), '\n' + newLine);
        return data;
    }
    if (!data.isEmpty()) {
        if (!data.endsWith('\n') && !data.endsWith('\r'))
            data += '\n';
        data += '\n';
    }
    data += '[' + key.captured(1).toLatin1() + "]\n" + newLine + '\n';
    return data;
}

} // namespace

bool Write(const QList<Change> &changes)
{
    const QString path = AppPath(FileName);
    QLockFile lock(AppPath(LockName));
    if (!lock.tryLock(LockWaitMs))
        return false;
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable())
        return false;
    QByteArray before;
    if (file.exists()) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        before = in.readAll();
        if (in.error() != QFileDevice::NoError)
            return false;
    }
    QByteArray after = before;
    for (const Change &change : changes) {
        std::optional<QByteArray> changed = Changed(after, change);
        if (!changed)
            return false;
        after = *changed;
    }
    if (after == before && (file.exists() || after.isEmpty()))
        return true;
    // A DezUD.ini that is a symbolic link stays one: its file is written.
    const QString target = file.isSymLink() && file.exists() ? file.canonicalFilePath() : path;
    return DbFiles::WriteFileContent(target, after, TemporaryPrefix);
}

bool Write(const QString &key, const QVariant &value)
{
    return Write(QList<Change>{{key, value}});
}

bool CanBeWritten()
{
    const QFileInfo file(AppPath(FileName));
    if (file.exists() && !file.isWritable())
        return false;
    QLockFile lock(AppPath(LockName));
    if (!lock.tryLock(LockWaitMs))
        return false;
    lock.unlock();
    return true;
}

} // namespace SettingsFile
