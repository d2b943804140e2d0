#pragma once
// The number-series table sp_lsh: one row per series (dh), its name (mc), the
// last serial issued as decimal text (lsh) and the last code or number issued
// (zhdh). Both numbering services read and write it here, always inside the
// caller's save transaction, so that a save that fails gives its number back.
#include <QString>

// What a draw hands back. A failure while reading or advancing the series row
// on the first pass sets firstDrawFailed: the caller then shows the series'
// own message; any later failure falls to the caller's general save failure.
struct NumberDraw {
    bool ok = false;
    bool firstDrawFailed = false;
    QString code;  // the code or number drawn
    QString error; // technical reason of a failure
};

namespace NumberSeries {

struct Row {
    QString lsh;
    QString zhdh;
};

// Reads the series row, creating it with lsh "0" and the given name when it
// is missing. Refuses to run outside a transaction.
bool ReadOrCreate(const QString &series, const QString &seriesName, Row *row, QString *error);
// Stores the serial and the code just issued.
bool Store(const QString &series, qint64 serial, const QString &issued, QString *error);
// The integer value of a stored serial; false when it is no integer.
bool ParseSerial(const QString &lsh, qint64 *serial);
// True when table.column already holds the value (table and column are the
// program's own names, the value is bound).
bool Taken(const QString &table, const QString &column, const QString &value, bool *ok, QString *error);

} // namespace NumberSeries
