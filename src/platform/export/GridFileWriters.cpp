/*
 * Writes a grid's export lines to tab-separated text, CSV, HTML and RTF files. Each writer gives
 * writeFile a body that writes into a QSaveFile. Inside that body it walks the grid with
 * forEachLine, which delivers the title line, every data row and every footer line as lists with
 * one cell per export column. A per-format cell function escapes each text before the line is
 * joined and written. WriteRtf walks the grid twice: once to measure each column's widest text for
 * the table's cell edges, and once to write.
 */
#include "platform/export/GridFileWriters.h"

#include <QSaveFile>
#include <QStringList>
#include <functional>

#include "platform/faults/Faults.h"
#include "platform/grid/ExportSource.h"

namespace GridWriters {
namespace {

// Lets a writer treat the title line differently (th cells in HTML, a bold repeating header in
// RTF); the text and CSV writers ignore it.
enum class LineKind { Title, Data, Footer };
using LineFn = std::function<void(LineKind, const QStringList &)>;

// Calls fn for the title line, every data row and every footer line.
void forEachLine(const ExportSource &grid, const LineFn &fn)
{
    // Every line has exactly as many cells as exportColumns returns, so writers may index cells by
    // column position; the one cells list is cleared and refilled, so fn must copy what it wants
    // to keep past the call.
    const auto columns = grid.exportColumns();
    const int count = int(columns.size());
    QStringList cells;
    cells.reserve(count);
    for (const auto &c : columns)
        cells << c.title;
    fn(LineKind::Title, cells);
    const int rows = grid.exportRowCount();
    for (int r = 0; r < rows; ++r) {
        cells.clear();
        for (int c = 0; c < count; ++c)
            cells << grid.exportText(r, c);
        fn(LineKind::Data, cells);
    }
    const int footers = grid.exportFooterLineCount();
    for (int line = 0; line < footers; ++line) {
        cells.clear();
        for (int c = 0; c < count; ++c)
            cells << grid.exportFooterText(line, c);
        fn(LineKind::Footer, cells);
    }
}

// Writes the bytes produced by body to fileName, replacing the file only
// when everything was written.
bool writeFile(const QString &fileName, QString *error,
               const std::function<void(QSaveFile &)> &body)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open leaves an existing file untouched.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = Fault::Technical(file.errorString(), fileName);
        return false;
    }
    body(file);
    // The error state is checked before commit, so a write that failed inside body is never
    // committed; an uncommitted QSaveFile discards its temporary file. The reason is built only
    // when the caller passed error, so with error null nothing reaches the fault log.
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        if (error)
            *error = Fault::Technical(file.errorString(), fileName);
        return false;
    }
    return true;
}

// Written first by the text and CSV writers only.
const QByteArray Bom("\xEF\xBB\xBF");

QString textCell(QString text)
{
    // CRLF becomes one space before the character loop, so "a\r\nb" gives "a b" rather than two
    // spaces; the loop then turns any remaining tab, CR or LF into a space so a cell cannot split
    // the tab-separated line.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &ch : text)
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    return text;
}

QString csvField(const QString &text)
{
    // A field is quoted only when it holds one of these: abc stays as it is, while a"b becomes
    // "a""b" with the inner quote doubled.
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (QChar ch : text)
        if (special.contains(ch)) {
            quote = true;
            break;
        }
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString htmlCell(const QString &text)
{
    // Escaping comes first so the inserted <br> tags are not escaped themselves; CRLF is replaced
    // before lone LF so one break yields one <br>.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

QByteArray rtfText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        // Backslash and braces are RTF syntax characters and get a backslash before them.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\r') {
            // A CR directly followed by LF writes nothing, so the pair yields a single \line from
            // the LF branch; a lone CR still becomes \line.
            if (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n'))
                out += "\\line ";
        } else if (u < 0x20) {
            // other control characters have no place in a cell
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // \uN takes a signed 16-bit number; "?" is the fallback for
            // readers without Unicode (\uc1). Characters outside the BMP go
            // as their two UTF-16 halves, as RTF expects.
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

// Width of a text in half-width character units (CJK counts double).
int textUnits(const QString &text)
{
    // Code units below U+2E80 count as one unit and all others as two: "AB" followed by two CJK
    // characters gives 2 + 4 = 6.
    int units = 0;
    for (QChar ch : text)
        units += ch.unicode() < 0x2E80 ? 1 : 2;
    return units;
}

} // namespace

bool WriteText(const QString &fileName, const ExportSource &grid, QString *error)
{
    // Each line is its cleaned cells joined by tabs, encoded as UTF-8 and ended with CRLF; title
    // and footer lines are written exactly like data rows.
    return writeFile(fileName, error, [&](QSaveFile &file) {
        file.write(Bom);
        forEachLine(grid, [&](LineKind, const QStringList &cells) {
            QStringList clean;
            clean.reserve(cells.size());
            for (const QString &cell : cells)
                clean << textCell(cell);
            file.write(clean.join(QLatin1Char('\t')).toUtf8());
            file.write("\r\n");
        });
    });
}

bool WriteCsv(const QString &fileName, const ExportSource &grid, QString *error)
{
    // Same layout as WriteText, but with commas between fields and csvField quoting instead of tab
    // cleaning.
    return writeFile(fileName, error, [&](QSaveFile &file) {
        file.write(Bom);
        forEachLine(grid, [&](LineKind, const QStringList &cells) {
            QStringList fields;
            fields.reserve(cells.size());
            for (const QString &cell : cells)
                fields << csvField(cell);
            file.write(fields.join(QLatin1Char(',')).toUtf8());
            file.write("\r\n");
        });
    });
}

bool WriteHtml(const QString &fileName, const QString &title, const ExportSource &grid, QString *error)
{
    return writeFile(fileName, error, [&](QSaveFile &file) {
        // The title is escaped for the title element; the table is opened once here and closed
        // after the last line.
        file.write("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
        file.write(title.toHtmlEscaped().toUtf8());
        file.write("</title>\n</head>\n<body>\n"
                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n");
        forEachLine(grid, [&](LineKind kind, const QStringList &cells) {
            // Only the title line uses th; data and footer lines both use td.
            const QString tag = kind == LineKind::Title ? QStringLiteral("th") : QStringLiteral("td");
            QString line = QStringLiteral("<tr>");
            for (const QString &cell : cells)
                line += QStringLiteral("<%1>%2</%1>").arg(tag, htmlCell(cell));
            line += QStringLiteral("</tr>\n");
            file.write(line.toUtf8());
        });
        file.write("</table>\n</body>\n</html>\n");
    });
}

bool WriteRtf(const QString &fileName, const ExportSource &grid, QString *error)
{
    // Column widths from the longest text of each column (twips; about 110
    // per half-width character at 10 points), within sensible bounds.
    const int count = int(grid.exportColumns().size());
    // This first pass only measures: units[c] ends as the widest text of column c, in half-width
    // units, over the title, every row and every footer.
    QVector<int> units(count, 0);
    forEachLine(grid, [&](LineKind, const QStringList &cells) {
        for (int c = 0; c < count; ++c)
            units[c] = qMax(units[c], textUnits(cells.at(c)));
    });
    QByteArray rowHead = "\\trowd\\trgaph60\\trleft0";
    int right = 0;
    for (int c = 0; c < count; ++c) {
        // Each cell width is bounded to 720..4320 twips, and cellx takes the running right edge.
        // Example: widest texts of 2 and 10 units give 460, raised to 720, and 1340, so the edges
        // are cellx720 and cellx2060; 50 units gives 5740, capped at 4320.
        right += qBound(720, units[c] * 110 + 240, 4320);
        rowHead += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                   "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx"
                 + QByteArray::number(right);
    }
    rowHead += '\n';

    return writeFile(fileName, error, [&](QSaveFile &file) {
        file.write("{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1"
                   "{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\n"
                   "\\pard\\plain\\f0\\fs20\n");
        // For the title line, mid(6) drops the leading six characters "\trowd" of rowHead, so that
        // "\trowd\trhdr" takes their place with the same cell definitions.
        forEachLine(grid, [&](LineKind kind, const QStringList &cells) {
            // the title row repeats at the top of every page
            file.write(kind == LineKind::Title ? "\\trowd\\trhdr" + rowHead.mid(6) : rowHead);
            file.write("\\pard\\intbl\\plain\\f0\\fs20");
            // The bold lasts only for the title row, because each row starts with \plain, which
            // resets character formatting.
            if (kind == LineKind::Title)
                file.write("\\b");
            file.write(" ");
            for (const QString &cell : cells) {
                file.write(rtfText(cell));
                // Each cell ends with \cell and the row with \row; every line has one cell per
                // column, matching the \cellx edges written in rowHead.
                file.write("\\cell ");
            }
            file.write("\\row\n");
        });
        // A closing empty paragraph after the table, then the group opened by \rtf1 is closed.
        file.write("\\pard\\par\n}\n");
    });
}

} // namespace GridWriters
