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

#include "platform/faults/Faults.h"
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

// A run of text between two tags longer than this is cut (a cell holds at
// most SheetReader::MaxCellChars characters; this leaves room for entities
// and multi-byte characters). A tag longer than this is refused.
constexpr qint64 MaxRunBytes = 1 << 20;

// One part of the package, inflated as the XML reader asks for it. Refuses
// to deliver more than SheetReader::MaxPartBytes, cuts overlong text runs so
// that a huge cell never reaches the XML reader whole, and reports the bytes
// delivered to the read's progress.
class PartDevice : public QIODevice {
public:
    PartDevice(unzFile zip, SheetBuilder *builder, qint64 progressBase, qint64 progressTotal)
        : m_zip(zip), m_builder(builder), m_base(progressBase), m_total(progressTotal)
    {
    }
    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }
    bool tooLarge() const { return m_tooLarge; }
    bool tagTooLong() const { return m_tagTooLong; }
    bool cancelled() const { return m_cancelled; }
    qint64 delivered() const { return m_inflated; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failed || maxSize <= 0)
            return m_failed ? -1 : 0;
        for (;;) {
            const int n = unzReadCurrentFile(m_zip, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
            if (n < 0)
                return fail();
            if (n == 0)
                return 0;
            m_inflated += n;
            if (m_inflated > SheetReader::MaxPartBytes) {
                m_tooLarge = true;
                return fail();
            }
            if (m_builder && !m_builder->progress(m_base + m_inflated, m_total)) {
                m_cancelled = true;
                return fail();
            }
            const qint64 kept = filter(data, n);
            if (kept < 0)
                return fail();
            if (kept > 0)
                return kept;
        }
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 fail()
    {
        m_failed = true;
        return -1;
    }

    // Drops the bytes of a text run past MaxRunBytes, at a character
    // boundary outside any entity; -1 for an overlong tag.
    qint64 filter(char *data, qint64 n)
    {
        qint64 out = 0;
        for (qint64 i = 0; i < n; ++i) {
            const char c = data[i];
            if (m_inTag) {
                if (c == '>') {
                    m_inTag = false;
                    m_run = 0;
                } else if (++m_run > MaxRunBytes) {
                    m_tagTooLong = true;
                    return -1;
                }
            } else if (c == '<') {
                m_inTag = true;
                m_dropping = false;
                m_inEntity = false;
                m_run = 0;
            } else if (m_dropping) {
                continue;
            } else if (++m_run > MaxRunBytes && !m_inEntity && (quint8(c) & 0xC0) != 0x80) {
                m_dropping = true;
                continue;
            } else if (c == '&') {
                m_inEntity = true;
            } else if (c == ';') {
                m_inEntity = false;
            }
            data[out++] = c;
        }
        return out;
    }

    unzFile m_zip;
    SheetBuilder *m_builder;
    qint64 m_base;
    qint64 m_total;
    qint64 m_inflated = 0;
    qint64 m_run = 0;
    bool m_inTag = false;
    bool m_dropping = false;
    bool m_inEntity = false;
    bool m_failed = false;
    bool m_tooLarge = false;
    bool m_tagTooLong = false;
    bool m_cancelled = false;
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

    // The uncompressed size a part declares (0 when missing).
    qint64 declaredSize(const QString &part)
    {
        unz_file_info64 info{};
        if (!has(part) || unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return 0;
        return qint64(std::min<quint64>(info.uncompressed_size, SheetReader::MaxPartBytes));
    }

    // Runs parse over the XML of a part. False with a reason when the part
    // is missing, cannot be inflated, is too large or is not well-formed, or
    // when parse raised an error of its own (that error is the reason). With
    // a builder, the bytes read count for the read's progress from base of
    // total, and a cancel stops the part (and returns false).
    template <typename Parse>
    bool read(const QString &part, Parse parse, QString *reason, SheetBuilder *builder = nullptr,
              qint64 progressBase = 0, qint64 progressTotal = 0)
    {
        if (!has(part) || unzOpenCurrentFile(m_zip) != UNZ_OK) {
            *reason = NotAWorkbook;
            return false;
        }
        PartDevice device(m_zip, builder, progressBase, progressTotal);
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&device);
        parse(xml);
        const bool closed = unzCloseCurrentFile(m_zip) == UNZ_OK;
        if (device.cancelled())
            return false;
        if (device.tagTooLong()) {
            *reason = Damaged(QStringLiteral("%1 含有过长的标记").arg(part));
            return false;
        }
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
            if (Is(xml, QLatin1StringView("t"))) {
                // A cell shows no more than MaxCellChars characters, each
                // written as at most an escape of 7.
                constexpr qsizetype most = 7 * qsizetype(SheetReader::MaxCellChars) + 1;
                const QString run = xml.readElementText();
                if (text.size() < most)
                    text += QStringView(run).left(most - text.size());
            }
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
    // Marked to be calculated in full when loaded: where the writer did not
    // calculate, 0 (or the text "0") stands for every formula's result.
    bool fullCalcOnLoad = false;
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
            // Later versions add a workbookPr of their own namespace after
            // the main one; only an element that states the date system
            // decides it.
            if (!xml.attributes().hasAttribute(QLatin1StringView("date1904")))
                continue;
            const QString flag = Attribute(xml, QLatin1StringView("date1904")).trimmed().toLower();
            book.date1904 = flag == QLatin1String("1") || flag == QLatin1String("true");
        } else if (Is(xml, QLatin1StringView("calcPr"))) {
            const QString flag = Attribute(xml, QLatin1StringView("fullCalcOnLoad")).trimmed().toLower();
            book.fullCalcOnLoad = flag == QLatin1String("1") || flag == QLatin1String("true");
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

// For every cell format (the s attribute of a cell): how it shows numbers.
QVector<NumberStyle> ParseStyles(QXmlStreamReader &xml)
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
    QHash<int, NumberStyle> customStyles;
    for (auto it = customFormats.cbegin(); it != customFormats.cend(); ++it)
        customStyles.insert(it.key(), ClassifyNumberFormat(it.value()));
    QVector<NumberStyle> styles;
    styles.reserve(formatIds.size());
    for (int id : formatIds) {
        const auto custom = customStyles.constFind(id);
        styles.append(custom != customStyles.cend() ? *custom : BuiltInNumberStyle(id));
    }
    return styles;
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
    const QVector<NumberStyle> *styles;
    bool date1904;
    bool fullCalcOnLoad;
};

// The index of a shared-string cell; -1 for an empty one. Raises an error
// for an index beyond the table.
qsizetype SharedIndex(QXmlStreamReader &xml, const SheetContext &ctx, const QString &value)
{
    if (value.trimmed().isEmpty())
        return -1;
    bool ok = false;
    const int index = value.trimmed().toInt(&ok);
    if (!ok || index < 0 || index >= ctx.sharedStrings->size()) {
        xml.raiseError(Damaged(QStringLiteral("共享文本编号 %1").arg(value)));
        return -1;
    }
    return index;
}

QString CellText(const QString &type, const QString &value, const std::optional<QString> &inlineText)
{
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
    // a number that does not read as one
    return value.trimmed();
}

// The value of a number cell (type "n", none or one unknown); nothing for
// the text, boolean, error and date cells and for an empty value or one that
// is no number.
std::optional<double> CellNumber(const QString &type, const QString &value)
{
    for (const char *other : {"inlineStr", "str", "e", "b", "d"})
        if (type == QLatin1String(other))
            return std::nullopt;
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// The number format of a cell format; general for one the styles lack.
NumberStyle StyleOf(const SheetContext &ctx, int style)
{
    return style >= 0 && style < ctx.styles->size() ? ctx.styles->at(style) : NumberStyle();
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
            bool formula = false, hasValue = false;
            while (!xml.atEnd()) {
                const auto inner = Next(xml);
                if (inner == QXmlStreamReader::EndElement)
                    break; // </c>
                if (inner != QXmlStreamReader::StartElement)
                    continue;
                if (Is(xml, QLatin1StringView("v"))) {
                    value = xml.readElementText();
                    hasValue = true;
                } else if (Is(xml, QLatin1StringView("is"))) {
                    inlineText = ReadStringItem(xml);
                } else {
                    formula = formula || Is(xml, QLatin1StringView("f"));
                    xml.skipCurrentElement(); // formula, extensions
                }
            }
            if (xml.hasError())
                return;
            // An empty text result is written as an empty value of a text
            // cell (a result the writer calculated: an empty cell); any
            // other formula without a value has no result. In a workbook
            // marked to be calculated in full when loaded, a 0 may be the
            // placeholder of a writer that does not calculate, a number 0 or
            // a text "0" alike; a shared string's value is the index of its
            // text, which is the result.
            const bool shared = type == QLatin1String("s");
            const bool text = type == QLatin1String("str");
            const std::optional<double> number = shared ? std::nullopt : CellNumber(type, value);
            const bool withoutValue = formula && !inlineText && value.trimmed().isEmpty();
            const bool emptyText = withoutValue && hasValue && text;
            const bool placeholder = formula && !withoutValue && ctx.fullCalcOnLoad
                                     && ((number && *number == 0) || (text && value.trimmed() == QLatin1String("0")));
            if (formula && (emptyText || !(withoutValue || placeholder)))
                builder->resultCalculated();
            bool kept = true;
            if (withoutValue) {
                kept = emptyText ? builder->add(cellRow, cellColumn, QString())
                                 : builder->addFormulaWithoutResult(cellRow, cellColumn);
            } else if (placeholder) {
                // a text "0" shows as it stands, whatever the cell's number format
                kept = builder->addPlaceholderZero(cellRow, cellColumn, text ? NumberStyle() : StyleOf(ctx, style),
                                                   ctx.date1904);
            } else if (shared) {
                const qsizetype index = SharedIndex(xml, ctx, value);
                if (xml.hasError())
                    return;
                kept = index < 0 ? builder->add(cellRow, cellColumn, QString())
                                 : builder->addShared(cellRow, cellColumn, index, ctx.sharedStrings->at(index));
            } else if (number) {
                kept = builder->addNumber(cellRow, cellColumn, *number, StyleOf(ctx, style), ctx.date1904);
            } else {
                kept = builder->add(cellRow, cellColumn, CellText(type, value, inlineText));
            }
            if (!kept) {
                xml.raiseError(builder->limitReason());
                return;
            }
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

    QVector<NumberStyle> styles;
    if (!stylesPart.isEmpty()
        && !package.read(stylesPart, [&](QXmlStreamReader &xml) { styles = ParseStyles(xml); }, reason))
        return false;
    // The shared strings and the sheet are the bulk of a package: their
    // bytes make the progress.
    const qint64 stringsBytes = stringsPart.isEmpty() ? 0 : package.declaredSize(stringsPart);
    const qint64 total = std::max<qint64>(stringsBytes + package.declaredSize(sheetPart), 1);
    QStringList sharedStrings;
    if (!stringsPart.isEmpty()
        && !package.read(
            stringsPart, [&](QXmlStreamReader &xml) { sharedStrings = ParseSharedStrings(xml); }, reason, builder,
            0, total))
        return false;

    const SheetContext ctx{&sharedStrings, &styles, book.date1904, book.fullCalcOnLoad};
    return package.read(
        sheetPart, [&](QXmlStreamReader &xml) { ParseSheet(xml, ctx, builder); }, reason, builder, stringsBytes,
        total);
}
