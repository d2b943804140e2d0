#pragma once
// The file of a prepared report (extension ".spr"): what the print preview
// saves and opens again. It holds every page as the preview shows it (each
// text box with its place, font, frame and printed lines), the paper and the
// preview's zoom; it is data only, with no template and nothing to evaluate.
//
// Layout (numbers little-endian; a text is a 32-bit byte count and UTF-8):
//   8 bytes  magic 89 'S' 'P' 'R' 0D 0A 1A 0A
//   u32      format version (PreparedReportVersion)
//   text     the document's name (the title of a PDF made from it)
//   f64 f64  paper width and height as printed (mm), u8 landscape (0/1)
//   u8 f64   zoom: 1 the page's width, 0 a fixed zoom; the zoom factor
//   u32      page count (at least one), then for every page
//     u32    item count, then for every item
//       text object name, u8 band, f64 left, top, width, height (mm),
//       text text, text font family, f64 font size (points),
//       u8 flags (1 bold, 2 frame), u8 alignment, u32 line count, the lines
//   u32      CRC-32 of every byte before it
// The reader checks every count and length against the bytes that are left
// and every value against its range, so a file that is cut short, damaged
// or made up is refused whole, and never makes the reader allocate more than
// the file's own size.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/report/TfrReport.h"

class QIODevice;

inline const QString PreparedReportExtension = QStringLiteral("spr");
inline constexpr quint32 PreparedReportVersion = 1;

// The zoom a preview shows a report at.
struct TfrZoom {
    bool pageWidth = true; // as wide as the window
    double factor = 1.0;   // the zoom when not pageWidth (1.0: actual size)
};

// What the file says before its pages.
struct PreparedReportHeader {
    QString documentName;
    double paperWidth = 210, paperHeight = 297; // as printed
    bool landscape = false;
    TfrZoom zoom;
};

struct PreparedReport : PreparedReportHeader {
    QVector<TfrPreparedPage> pages;
};

enum class PreparedReportStatus {
    Ok,
    NotAReport, // another kind of file
    Damaged,    // cut short, or bytes changed
    Newer,      // written by a newer version of the program
    Unreadable, // the file cannot be read at all
};

// Writes the header, the pages one at a time as `page` makes them (a long
// report is never held whole) and the check sum. False when the device fails.
bool WritePreparedReport(QIODevice *out, const PreparedReportHeader &header, int pageCount,
                         const std::function<const TfrPreparedPage &(int)> &page);
// Reads a whole file. On any status but Ok *report is left unchanged.
PreparedReportStatus ReadPreparedReport(const QByteArray &data, PreparedReport *report);
// The check sum a file ends with: the CRC-32 of the bytes before it.
quint32 PreparedReportCrc(const char *data, qsizetype size);
