#pragma once
// The grid's own writers for the plain formats of the export. Each writes
// all loaded rows of the grid: the column titles as the first line, one line
// per row with the visible columns' display texts, then the footer lines.
// The file is replaced only when it was written completely. On failure they
// return false with a reason in error.
//
// Encodings:
//  - text: UTF-8 with a byte order mark, cells separated by tabs, CRLF line
//    ends (tabs and line breaks inside a cell become spaces);
//  - CSV: UTF-8 with a byte order mark, comma separated, CRLF line ends,
//    fields quoted as RFC 4180 says (when they hold a comma, a quote or a
//    line break; quotes doubled);
//  - web page: UTF-8 (declared by a meta tag, no byte order mark), one table
//    with <th> title cells, texts HTML-escaped;
//  - rich text: plain ASCII; a table of \trowd ... \cell ... \row rows,
//    non-ASCII characters as \uN? escapes.
#include <QString>

class ExportSource;

namespace GridWriters {
bool WriteText(const QString &fileName, const ExportSource &grid, QString *error = nullptr);
bool WriteCsv(const QString &fileName, const ExportSource &grid, QString *error = nullptr);
bool WriteHtml(const QString &fileName, const QString &title, const ExportSource &grid,
               QString *error = nullptr);
bool WriteRtf(const QString &fileName, const ExportSource &grid, QString *error = nullptr);
} // namespace GridWriters
