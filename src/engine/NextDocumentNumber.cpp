/*
 * Builds document numbers from a series, a date and a serial, keeping the serial in the series'
 * sp_lsh row through NumberSeries. DrawOnce reads the row, either continues or restarts the serial
 * by month, then stores the new serial and number. NextDocumentNumber repeats draws until the
 * header table's djbh column does not hold the number.
 */
#include "engine/NextDocumentNumber.h"

#include "common/DocumentKind.h"

QString DocumentNumberText(const QString &series, const QDate &saveDate, qint64 serial)
{
    // The field width only pads: serial 7 gives "0007", while 12345 stays five digits.
    return series + saveDate.toString(QStringLiteral("yyMMdd")) + QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
}

namespace {
bool DrawOnce(const QString &series, const QString &name, const QDate &given, QString *number, QString *error)
{
    NumberSeries::Row row;
    if (!NumberSeries::ReadOrCreate(series, name, &row, error))
        return false;
    // With no given date, each pass of a retry loop reads the clock again.
    const QDate day = given.isValid() ? given : QDate::currentDate();
    const QString yymm = day.toString(QStringLiteral("yyMM"));
    qint64 serial = 1;
    // Characters 3 to 6 of the last number are compared with the day's yyMM. Any other value
    // restarts at 1 without reading lsh, including the empty zhdh of a new row.
    if (row.zhdh.mid(2, 4) == yymm) {
        if (!NumberSeries::ParseSerial(row.lsh, &serial)) {
            if (error)
                *error = QStringLiteral("the serial of series %1 is not a number").arg(series);
            return false;
        }
        ++serial;
    }
    *number = DocumentNumberText(series, day, serial);
    return NumberSeries::Store(series, serial, *number, error);
}
} // namespace

NumberDraw NextDocumentNumber(const QString &series, const QString &seriesName, const QString &headerTable,
                              const QDate &saveDate)
{
    NumberDraw d;
    // Only a first-pass failure is flagged, so the caller can tell it apart from failures met
    // while stepping over taken numbers.
    if (!DrawOnce(series, seriesName, saveDate, &d.code, &d.error)) {
        d.firstDrawFailed = true;
        d.code.clear();
        return d;
    }
    for (;;) {
        bool ok = false;
        // When ok is false the lookup itself failed. The draw gives up with no code and keeps the
        // error.
        const bool taken = NumberSeries::Taken(headerTable, QStringLiteral("djbh"), d.code, &ok, &d.error);
        if (!ok) {
            d.code.clear();
            return d;
        }
        if (!taken)
            break;
        // Each retry stores its advanced serial, so stepping over a taken number moves the series
        // on too.
        if (!DrawOnce(series, seriesName, saveDate, &d.code, &d.error)) {
            d.code.clear();
            return d;
        }
    }
    d.ok = true;
    return d;
}

NumberDraw NextDocumentNumber(const DocumentKind &kind, const QDate &saveDate)
{
    return NextDocumentNumber(kind.series, kind.name, kind.headerTable(), saveDate);
}
