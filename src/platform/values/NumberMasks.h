#pragma once
// Numbers as the program shows them: the decimal masks of quantities, prices
// and amounts ("0", "0.##"), rounding on the decimal value, and amounts in
// Chinese capital numerals. Grids, charts and reports show values through
// these; the masks in force come from the system settings (common/).
#include <QString>

// Place units from the last digit of an amount in fen upward, and the digits.
extern const QString CapitalUnits[14];
extern const QString CapitalDigits[10];

// The display mask for 0 to 9 decimal places: "0", "0.#" ... "0.#########";
// any other count gives "0".
QString DecimalFormat(int places);

// Rounds half away from zero on the decimal value (2.675 -> 2.68, not 2.67 as
// its binary form would give). Places below 0 count as 0.
double RoundToPlaces(double value, int places);
// Decimal places of a mask: the digits after its ".", "0" -> 0, "0.##" -> 2.
// An empty mask (settings not read yet) gives -1: no rounding.
int PlacesOfMask(const QString &mask);
double RoundByMask(double value, const QString &mask);
// The value as the mask shows it: rounded, "#" places show no trailing zeros,
// "0" places always show. An empty mask gives the shortest exact text.
QString FormatByMask(double value, const QString &mask);

// An amount in Chinese capital numerals with 元, 角 and 分, zeros inside the
// amount dropped ("壹仟伍元" for 1005). Negative amounts give the message
// "输入参数不应小于零。"; amounts that make no whole fen give "零元".
QString AmountToChineseCapitals(double amount);
