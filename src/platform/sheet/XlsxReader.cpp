// The first worksheet of an .xlsx package: a zip archive of XML parts. The
// workbook part lists the sheets in tab order and names each sheet's part
// through its relationships; shared strings and styles (which tell date
// cells from plain numbers) are parts of their own.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QStringList>
#include <QTime>
#include <QXmlStreamReader>

#include <optional>

#include <unzip.h>

#include "platform/dialogs/Faults.h"
#include "platform/sheet/SheetBuilder.h"

namespace {

const QString NotAWorkbook = QStringLiteral("文件已损坏或不是Excel工作簿。");

QString Damaged(const QString &detail)
{
    return QStringLiteral("文件内容已损坏(%1)。").arg(detail);
}

QString TooManyRows()
{
    return QStringLiteral("工作表超过%1行。").arg(SheetReader::MaxRows);
}

QString TooManyColumns()
{
    return QStringLiteral("工作表超过%1列。").arg(SheetReader::MaxColumns);
}

// One part of the package, inflated as the XML reader asks for it. Refuses
// to deliver more than SheetReader::MaxPartBytes.
class PartDevice : public QIODevice {
public:
    explicit PartDevice(unzFile zip) : m_zip(zip) {}
    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }
    bool tooLarge() const { return m_tooLarge; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failed || maxSize <= 0)
            return m_failed ? -1 : 0;
        const int n = unzReadCurrentFile(m_zip, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
        if (n < 0) {
            m_failed = true;
            return -1;
        }
        m_total += n;
        if (m_total > SheetReader::MaxPartBytes) {
            m_failed = m_tooLarge = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    unzFile m_zip;
    qint64 m_total = 0;
    bool m_failed = false;
    bool m_tooLarge = false;
};

class Package {
public:
    explicit Package(const QString &path) : m_zip(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Package()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    Package(const Package &) = delete;
    Package &operator=(const Package &) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // Part names compare without regard to letter case.
    bool has(const QString &part) { return unzLocateFile(m_zip, part.toUtf8().constData(), 2) == UNZ_OK; }

    // Runs parse over the XML of a part. False with a reason when the part
    // is missing, cannot be inflated, is too large or is not well-formed, or
    // when parse raised an error of its own (that error is the reason).
    template <typename Parse>
    bool read(const QString &part, Parse parse, QString *reason)
    {
        if (!has(part) || unzOpenCurrentFile(m_zip) != UNZ_OK) {
            *reason = NotAWorkbook;
            return false;
        }
        PartDevice device(m_zip);
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&device);
        parse(xml);
        const bool closed = unzCloseCurrentFile(m_zip) == UNZ_OK;
        if (device.tooLarge()) {
            *reason = QStringLiteral("文件解压后过大。");
            return false;
        }
        if (device.failed()) {
            *reason = Damaged(QStringLiteral("无法解压 %1").arg(part));
            return false;
        }
        if (xml.hasError()) {
            // The XML reader's own words go to the fault log, not to the user.
            if (xml.error() != QXmlStreamReader::CustomError)
                Fault::WriteLog(xml.errorString(), part);
            *reason = xml.error() == QXmlStreamReader::CustomError ? xml.errorString() : Damaged(part);
            return false;
        }
        if (!closed) {
            *reason = Damaged(QStringLiteral("%1 校验失败").arg(part));
            return false;
        }
        return true;
    }

private:
    unzFile m_zip;
};

// Next token; a package part never carries a DTD, so one is refused rather
// than have entities of its making expanded.
QXmlStreamReader::TokenType Next(QXmlStreamReader &xml)
{
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::DTD) {
        xml.raiseError(Damaged(QStringLiteral("含有DTD")));
        return QXmlStreamReader::Invalid;
    }
    return token;
}

bool Is(const QXmlStreamReader &xml, QLatin1StringView name)
{
    return xml.name() == name;
}

QString Attribute(const QXmlStreamReader &xml, QLatin1StringView name)
{
    return xml.attributes().value(name).toString();
}

// Characters the file format cannot carry in XML are written as _xHHHH_
// (a carriage return as _x000D_; _x005F_ is the underscore itself).
QString DecodeEscapes(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    const auto isHex = [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_'
            && isHex(text[i + 2]) && isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5])) {
            out += QChar(char16_t(text.mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text of a string item (<si> of the shared strings, <is> of a cell):
// plain <t>, or the <t> of every rich-text run; phonetic guides are left out.
// The reader stands on the item's start element.
QString ReadStringItem(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = Next(xml);
        if (token == QXmlStreamReader::StartElement) {
            if (Is(xml, QLatin1StringView("t")))
                text += xml.readElementText();
            else if (Is(xml, QLatin1StringView("rPh")) || Is(xml, QLatin1StringView("phoneticPr")))
                xml.skipCurrentElement();
            else
                ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return DecodeEscapes(text);
}

struct Relationship {
    QString type;
    QString target; // part name inside the package
};

// The relationships part of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
QString RelsPartOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QLatin1String("_rels/") + part.mid(slash + 1) + QLatin1String(".rels");
}

// Relationship targets are relative to the folder of the source part, or
// absolute from the package root. Empty when the target leaves the package.
QString ResolveTarget(const QString &sourcePart, const QString &target)
{
    QString path = target.startsWith(u'/') ? target.mid(1)
                                           : sourcePart.left(sourcePart.lastIndexOf(u'/') + 1) + target;
    path = QDir::cleanPath(path);
    if (path.isEmpty() || path.startsWith(QLatin1String("..")) || path.startsWith(u'/'))
        return QString();
    return path;
}

QHash<QString, Relationship> ParseRelationships(QXmlStreamReader &xml, const QString &sourcePart)
{
    QHash<QString, Relationship> rels;
    while (!xml.atEnd()) {
        if (Next(xml) != QXmlStreamReader::StartElement || !Is(xml, QLatin1StringView("Relationship")))
            continue;
        if (Attribute(xml, QLatin1StringView("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
            continue; // links outside the file are never followed
        const QString target = ResolveTarget(sourcePart, Attribute(xml, QLatin1StringView("Target")));
        if (!target.isEmpty())
            rels.insert(Attribute(xml, QLatin1StringView("Id")), {Attribute(xml, QLatin1StringView("Type")), target});
    }
    return rels;
}

bool HasType(const Relationship &rel, QLatin1StringView suffix)
{
    return rel.type.endsWith(suffix);
}

struct Workbook {
    bool date1904 = false;
    struct Sheet {
        QString name;
        QString relId;
    };
    QVector<Sheet> sheets; // in tab order
};

Workbook ParseWorkbook(QXmlStreamReader &xml)
{
    Workbook book;
    while (!xml.atEnd()) {
        if (Next(xml) != QXmlStreamReader::StartElement)
            continue;
        if (Is(xml, QLatin1StringView("workbookPr"))) {
            const QString flag = Attribute(xml, QLatin1StringView("date1904")).trimmed().toLower();
            book.date1904 = flag == QLatin1String("1") || flag == QLatin1String("true");
        } else if (Is(xml, QLatin1StringView("sheet"))) {
            Workbook::Sheet sheet;
            sheet.name = Attribute(xml, QLatin1StringView("name"));
            // r:id, whatever prefix the relationships namespace was given
            for (const QXmlStreamAttribute &a : xml.attributes())
                if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                    sheet.relId = a.value().toString();
            book.sheets.append(sheet);
        }
    }
    return book;
}

// Does a number format show a date or a time? Looks for date and time
// letters outside quoted text, escapes and [colour]/[locale] brackets of the
// format's first section; [h], [mm], [ss] (elapsed time) count as time.
bool IsDateFormat(const QString &code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u';')
            return false;
        if (c == u'"') {
            i = code.indexOf(u'"', i + 1);
            if (i < 0)
                return false;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            if (close < 0)
                return false;
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            if (!inside.isEmpty() && (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's')
                && inside.count(inside[0]) == inside.size())
                return true;
            i = close;
        } else if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's') {
            return true;
        }
    }
    return false;
}

bool IsBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47)
           || (id >= 50 && id <= 58) || (id >= 71 && id <= 81);
}

// For every cell format (the s attribute of a cell): does it show a date?
QVector<bool> ParseStyles(QXmlStreamReader &xml)
{
    QHash<int, QString> customFormats;
    QVector<int> formatIds;
    bool inNumFmts = false;
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = Next(xml);
        if (token == QXmlStreamReader::StartElement) {
            if (Is(xml, QLatin1StringView("numFmts")))
                inNumFmts = true;
            else if (Is(xml, QLatin1StringView("cellXfs")))
                inCellXfs = true;
            else if (inNumFmts && Is(xml, QLatin1StringView("numFmt")))
                customFormats.insert(Attribute(xml, QLatin1StringView("numFmtId")).toInt(),
                                     Attribute(xml, QLatin1StringView("formatCode")));
            else if (inCellXfs && Is(xml, QLatin1StringView("xf")))
                formatIds.append(Attribute(xml, QLatin1StringView("numFmtId")).toInt());
        } else if (token == QXmlStreamReader::EndElement) {
            if (Is(xml, QLatin1StringView("numFmts")))
                inNumFmts = false;
            else if (Is(xml, QLatin1StringView("cellXfs")))
                inCellXfs = false;
        }
    }
    QVector<bool> isDate;
    isDate.reserve(formatIds.size());
    for (int id : formatIds) {
        const auto custom = customFormats.constFind(id);
        isDate.append(custom != customFormats.cend() ? IsDateFormat(*custom) : IsBuiltInDateFormat(id));
    }
    return isDate;
}

QStringList ParseSharedStrings(QXmlStreamReader &xml)
{
    QStringList strings;
    while (!xml.atEnd())
        if (Next(xml) == QXmlStreamReader::StartElement && Is(xml, QLatin1StringView("si")))
            strings.append(ReadStringItem(xml));
    return strings;
}

// "C7" -> column 3, row 7. False for anything that is not a cell reference;
// row or column 0 when beyond the sheet's limits.
bool ParseCellRef(QStringView ref, int *row, int *column)
{
    qsizetype i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        col = std::min<qint64>(col * 26 + (ref[i].toUpper().unicode() - 'A' + 1), qint64(SheetReader::MaxColumns) + 1);
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() >= 128)
            return false;
        r = std::min<qint64>(r * 10 + (ref[i].unicode() - '0'), qint64(SheetReader::MaxRows) + 1);
    }
    if (r < 1)
        return false;
    *row = r > SheetReader::MaxRows ? 0 : int(r);
    *column = col > SheetReader::MaxColumns ? 0 : int(col);
    return true;
}

struct SheetContext {
    const QStringList *sharedStrings;
    const QVector<bool> *dateStyles;
    bool date1904;
};

QString CellText(QXmlStreamReader &xml, const SheetContext &ctx, const QString &type, int style,
                 const QString &value, const std::optional<QString> &inlineText)
{
    if (type == QLatin1String("s")) {
        if (value.trimmed().isEmpty())
            return QString();
        bool ok = false;
        const int index = value.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= ctx.sharedStrings->size()) {
            xml.raiseError(Damaged(QStringLiteral("共享文本编号 %1").arg(value)));
            return QString();
        }
        return ctx.sharedStrings->at(index);
    }
    if (type == QLatin1String("inlineStr"))
        return inlineText ? *inlineText : DecodeEscapes(value);
    if (type == QLatin1String("str") || type == QLatin1String("e"))
        return DecodeEscapes(value);
    if (type == QLatin1String("b")) {
        const QString v = value.trimmed();
        return v.isEmpty() ? QString() : (v == QLatin1String("1") || v.toLower() == QLatin1String("true"))
                                             ? QStringLiteral("TRUE")
                                             : QStringLiteral("FALSE");
    }
    if (type == QLatin1String("d")) {
        const QString v = value.trimmed();
        const QDateTime stamp = QDateTime::fromString(v, Qt::ISODate);
        if (stamp.isValid())
            return stamp.time() == QTime(0, 0) ? stamp.date().toString(Qt::ISODate)
                                               : stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDate date = QDate::fromString(v, Qt::ISODate);
        return date.isValid() ? date.toString(Qt::ISODate) : v;
    }
    // a number
    const QString v = value.trimmed();
    if (v.isEmpty())
        return QString();
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (!ok)
        return v;
    if (style >= 0 && style < ctx.dateStyles->size() && ctx.dateStyles->at(style)) {
        const QString date = SheetReader::SerialDateText(number, ctx.date1904);
        if (!date.isEmpty())
            return date;
    }
    return SheetReader::NumberText(number);
}

void ParseSheet(QXmlStreamReader &xml, const SheetContext &ctx, SheetBuilder *builder)
{
    bool inSheetData = false;
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        const auto token = Next(xml);
        if (token == QXmlStreamReader::EndElement && Is(xml, QLatin1StringView("sheetData")))
            inSheetData = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (Is(xml, QLatin1StringView("sheetData"))) {
            inSheetData = true;
            continue;
        }
        if (!inSheetData)
            continue;
        if (Is(xml, QLatin1StringView("row"))) {
            const QString r = Attribute(xml, QLatin1StringView("r"));
            if (r.isEmpty()) {
                ++row;
            } else {
                bool ok = false;
                const qint64 n = r.toLongLong(&ok);
                if (!ok || n < 1) {
                    xml.raiseError(Damaged(QStringLiteral("行号 %1").arg(r)));
                    return;
                }
                if (n > SheetReader::MaxRows) {
                    xml.raiseError(TooManyRows());
                    return;
                }
                row = int(n);
            }
            if (row > SheetReader::MaxRows) {
                xml.raiseError(TooManyRows());
                return;
            }
            column = 0;
        } else if (Is(xml, QLatin1StringView("c"))) {
            const QString ref = Attribute(xml, QLatin1StringView("r"));
            int cellRow = std::max(row, 1);
            int cellColumn = column + 1;
            if (!ref.isEmpty() && !ParseCellRef(ref, &cellRow, &cellColumn)) {
                xml.raiseError(Damaged(QStringLiteral("单元格 %1").arg(ref)));
                return;
            }
            if (cellRow == 0) {
                xml.raiseError(TooManyRows());
                return;
            }
            if (cellColumn == 0 || cellColumn > SheetReader::MaxColumns) {
                xml.raiseError(TooManyColumns());
                return;
            }
            row = cellRow;
            column = cellColumn;
            const QString type = Attribute(xml, QLatin1StringView("t"));
            const QString s = Attribute(xml, QLatin1StringView("s"));
            const int style = s.isEmpty() ? 0 : s.toInt();
            QString value;
            std::optional<QString> inlineText;
            while (!xml.atEnd()) {
                const auto inner = Next(xml);
                if (inner == QXmlStreamReader::EndElement)
                    break; // </c>
                if (inner != QXmlStreamReader::StartElement)
                    continue;
                if (Is(xml, QLatin1StringView("v")))
                    value = xml.readElementText();
                else if (Is(xml, QLatin1StringView("is")))
                    inlineText = ReadStringItem(xml);
                else
                    xml.skipCurrentElement(); // formula, extensions
            }
            if (xml.hasError())
                return;
            const QString text = CellText(xml, ctx, type, style, value, inlineText);
            if (xml.hasError())
                return;
            builder->add(cellRow, cellColumn, text);
        }
    }
}

} // namespace

bool ReadXlsxFirstSheet(const QString &path, SheetBuilder *builder, QString *reason)
{
    Package package(path);
    if (!package.isOpen()) {
        *reason = NotAWorkbook;
        return false;
    }

    // The package's own relationships name the workbook part.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    const QString rootRels = QStringLiteral("_rels/.rels");
    if (package.has(rootRels)) {
        QHash<QString, Relationship> rels;
        if (!package.read(rootRels, [&](QXmlStreamReader &xml) { rels = ParseRelationships(xml, QString()); },
                          reason))
            return false;
        for (const Relationship &rel : std::as_const(rels))
            if (HasType(rel, QLatin1StringView("/officeDocument")))
                workbookPart = rel.target;
    }
    if (!package.has(workbookPart)) {
        *reason = NotAWorkbook;
        return false;
    }

    Workbook book;
    if (!package.read(workbookPart, [&](QXmlStreamReader &xml) { book = ParseWorkbook(xml); }, reason))
        return false;
    QHash<QString, Relationship> rels;
    if (!package.read(RelsPartOf(workbookPart),
                      [&](QXmlStreamReader &xml) { rels = ParseRelationships(xml, workbookPart); }, reason))
        return false;

    // The first worksheet in tab order; chart sheets are not worksheets.
    QString sheetPart;
    for (const Workbook::Sheet &sheet : std::as_const(book.sheets)) {
        const auto rel = rels.constFind(sheet.relId);
        if (rel != rels.cend() && HasType(*rel, QLatin1StringView("/worksheet"))) {
            sheetPart = rel->target;
            builder->setSheetName(sheet.name);
            break;
        }
    }
    if (sheetPart.isEmpty()) {
        *reason = QStringLiteral("工作簿中没有工作表。");
        return false;
    }

    QString stylesPart;
    QString stringsPart;
    for (const Relationship &rel : std::as_const(rels)) {
        if (HasType(rel, QLatin1StringView("/styles")))
            stylesPart = rel.target;
        else if (HasType(rel, QLatin1StringView("/sharedStrings")))
            stringsPart = rel.target;
    }

    QVector<bool> dateStyles;
    if (!stylesPart.isEmpty()
        && !package.read(stylesPart, [&](QXmlStreamReader &xml) { dateStyles = ParseStyles(xml); }, reason))
        return false;
    QStringList sharedStrings;
    if (!stringsPart.isEmpty()
        && !package.read(stringsPart, [&](QXmlStreamReader &xml) { sharedStrings = ParseSharedStrings(xml); },
                         reason))
        return false;

    const SheetContext ctx{&sharedStrings, &dateStyles, book.date1904};
    return package.read(sheetPart, [&](QXmlStreamReader &xml) { ParseSheet(xml, ctx, builder); }, reason);
}
