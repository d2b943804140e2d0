/*
 * Draws master codes as prefix plus serial. The serial never restarts: each pass reads the sp_lsh
 * row, adds one and stores the result. NextMasterCode repeats the pass while the master table's
 * key column already holds the code.
 */
#include "engine/NextMasterCode.h"

#include "common/sp_public_unit.h"

bool AutoNumberingOn()
{
    // Only the value 1 turns numbering on.
    return DisplaySettings.AutoNumbering == 1;
}

QString MasterCodeText(const QString &prefix, qint64 serial)
{
    // Prefix "RY" and serial 12 give "RY000012". The width only pads, it never cuts.
    return prefix + QStringLiteral("%1").arg(serial, 6, 10, QLatin1Char('0'));
}

namespace {
// One pass: read (or create) the series row, advance it, store the code.
bool DrawOnce(const MasterSeries &s, QString *code, QString *error)
{
    NumberSeries::Row row;
    if (!NumberSeries::ReadOrCreate(s.series, s.displayName, &row, error))
        return false;
    qint64 serial = 0;
    // A row just created reads "0", so the first code drawn has serial 1.
    if (!NumberSeries::ParseSerial(row.lsh, &serial)) {
        if (error)
            *error = QStringLiteral("the serial of series %1 is not a number").arg(s.series);
        return false;
    }
    ++serial;
    *code = MasterCodeText(s.prefix, serial);
    return NumberSeries::Store(s.series, serial, *code, error);
}
} // namespace

NumberDraw NextMasterCode(const MasterSeries &series)
{
    NumberDraw d;
    if (!DrawOnce(series, &d.code, &d.error)) {
        d.firstDrawFailed = true;
        d.code.clear();
        return d;
    }
    for (;;) {
        bool ok = false;
        // The table and column come from the MasterSeries, so they must pass Taken's identifier
        // check.
        const bool taken = NumberSeries::Taken(series.table, series.keyField, d.code, &ok, &d.error);
        if (!ok) {
            d.code.clear();
            return d;
        }
        if (!taken)
            break;
        if (!DrawOnce(series, &d.code, &d.error)) {
            d.code.clear();
            return d;
        }
    }
    d.ok = true;
    return d;
}
