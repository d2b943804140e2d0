#pragma once
// The session records every window shares for the whole run of the program
// (the operator, the company, the display settings; one instance each,
// reachable by name), the rights test, and the small helpers without windows
// that lists, dialogs and reports use: rounding by the display settings, byte
// length and cutting back a line dataset (decimal masks and amounts in
// capitals come from platform/values/NumberMasks.h).
//
// Every record starts empty: texts empty, integers 0, references null.
#include <QString>

#include "platform/values/NumberMasks.h"

class DataSet;

// ---------------------------------------------------------------- records

// The operator who logged in. "00000" is the administrator.
struct Tsp_user {
    QString OperatorCode; // sp_czyb.czybh
    QString OperatorName; // sp_czyb.czyxm
    QString Rights;       // sp_czyb.czyqx: "code_state/code_state/..."
};

// The company chosen at login.
struct Tsp_gsxx {
    QString CompanyName;    // gsmc
    QString CompanyAddress; // gsdz
    QString CompanyPhone;   // lxdh
    QString CompanyFax;     // gscz
};

// Display masks ("0", "0.#" ... "0.#########") and automatic numbering.
struct Tsp_sz {
    QString QuantityFormat;
    QString PriceFormat;
    QString AmountFormat;
    int AutoNumbering = 0; // 1: person, partner and goods codes are generated
};

extern Tsp_user CurrentOperator;
extern Tsp_gsxx CurrentCompany;
extern Tsp_sz DisplaySettings;

// ---------------------------------------------------------------- rights
// True when the operator may use the command with this permission code: the
// administrator "00000" may use everything; otherwise the first occurrence of
// the code in Rights decides, by the state character after its "_": anything
// but "1" allows. A code not in Rights is denied.
bool RightsAllow(const Tsp_user &op, const QString &permissionCode);
bool RightsAllow(const QString &permissionCode); // CurrentOperator

// ---------------------------------------------------------------- numbers
// A line amount: round(round(qty) x round(price)) by the settings' masks.
double LineAmount(double qty, double price, const Tsp_sz &settings);
double LineAmount(double qty, double price); // DisplaySettings
double RoundQuantity(double value);
double RoundPrice(double value);
double RoundAmount(double value);
// The SQL function sp_round(x, places) on the program's connection (and on
// every connection opened later): x read as a number (text as it reads as a
// number, surrounding blanks ignored) and rounded as RoundToPlaces; places
// below 0 or NULL leave it unrounded. A value that is no number (NULL, text
// that does not read as one, not finite) makes the statement fail. Calling
// it again does no harm.
bool RegisterRoundingSqlFunction();

// ---------------------------------------------------------------- texts
// Length of a text in bytes of the multi-byte code page the widths are
// counted in: ASCII characters 1, every other character 2.
int ByteLength(const QString &text);

// ---------------------------------------------------------------- datasets
// Deletes every row of the dataset after the first keep rows (an import that
// failed cuts the target back to the rows it had before it began).
void TruncateDataSet(int keep, DataSet *ds);
