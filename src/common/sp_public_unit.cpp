/*
 * Holds the three session records, the rights test, rounding by the display masks, the sp_round
 * SQL function and the byte width of texts. The one-argument overloads and the Round helpers read
 * CurrentOperator and DisplaySettings when they are called, so those records must be filled before
 * these helpers are used.
 */
#include "common/sp_public_unit.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include <sqlite3.h>

#include "platform/db/Database.h"

Tsp_user CurrentOperator;
Tsp_gsxx CurrentCompany;
Tsp_sz DisplaySettings;

// ---------------------------------------------------------------- rights

bool RightsAllow(const Tsp_user &op, const QString &permissionCode)
{
    if (op.OperatorCode == QLatin1String("00000"))
        return true;
    if (permissionCode.isEmpty())
        return false;
    // Codes never occur inside one another, so the first occurrence is the
    // code's own entry "code_state/".
    const qsizetype at = op.Rights.indexOf(permissionCode);
    if (at < 0)
        return false;
    // The state sits one past the code and its "_": in "x_0/abc_1/", "abc" is found at 4, stateAt
    // is 4+3+1=8, and Rights[8] is '1', so the code is denied.
    const qsizetype stateAt = at + permissionCode.size() + 1;
    if (stateAt >= op.Rights.size())
        return false; // an entry cut off before its state grants nothing
    // Any state other than '1' allows, so both "abc_0" and "abc_x" grant.
    return op.Rights.at(stateAt) != QLatin1Char('1');
}

bool RightsAllow(const QString &permissionCode)
{
    return RightsAllow(CurrentOperator, permissionCode);
}

// ---------------------------------------------------------------- numbers

double LineAmount(double qty, double price, const Tsp_sz &settings)
{
    // Each factor is rounded by its own mask before multiplying, and the product by the amount
    // mask, so the amount follows the shown quantity and price.
    return RoundByMask(RoundByMask(qty, settings.QuantityFormat)
                           * RoundByMask(price, settings.PriceFormat),
                       settings.AmountFormat);
}

double LineAmount(double qty, double price)
{
    return LineAmount(qty, price, DisplaySettings);
}

namespace {
// sp_round(x, places): see RegisterRoundingSqlFunction.
void SqlRound(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The error text goes to the statement, which then fails.
    if (argc != 2) {
        sqlite3_result_error(ctx, "sp_round takes two arguments", -1);
        return;
    }
    double x = 0;
    bool ok = true;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
        x = double(sqlite3_value_int64(argv[0]));
        break;
    case SQLITE_FLOAT:
        x = sqlite3_value_double(argv[0]);
        break;
    case SQLITE_NULL:
        ok = false;
        break;
    // Text or blob is read as UTF-8 of its byte length, trimmed and parsed; text that does not
    // parse clears ok.
    default: { // text (or bytes) as it reads as a number
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        x = QString::fromUtf8(text, sqlite3_value_bytes(argv[0])).trimmed().toDouble(&ok);
        break;
    }
    }
    if (!ok || !std::isfinite(x)) {
        sqlite3_result_error(ctx, "not a number", -1);
        return;
    }
    // A NULL places becomes -1, which returns x unrounded.
    const int places = sqlite3_value_type(argv[1]) == SQLITE_NULL ? -1 : sqlite3_value_int(argv[1]);
    sqlite3_result_double(ctx, places < 0 ? x : RoundToPlaces(x, places));
}
} // namespace

bool RegisterRoundingSqlFunction()
{
    return Db::AddFunction("sp_round", 2, SqlRound);
}

// These read the masks at call time, so a change of DisplaySettings applies at once.
double RoundQuantity(double value) { return RoundByMask(value, DisplaySettings.QuantityFormat); }
double RoundPrice(double value) { return RoundByMask(value, DisplaySettings.PriceFormat); }
double RoundAmount(double value) { return RoundByMask(value, DisplaySettings.AmountFormat); }

// ---------------------------------------------------------------- texts

int ByteLength(const QString &text)
{
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Below 0x80 counts 1, anything else 2; e.g. "a中" counts 1+2=3.
        if (c.unicode() < 0x80) {
            bytes += 1;
        } else {
            bytes += 2;
            // a character outside the basic plane is one character of two
            // UTF-16 units
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
    }
    return bytes;
}
