#pragma once
// What the spreadsheet imports learn of a cell beyond its text, and the rule
// they share for formulas a file holds without their results. The window
// halves of the imports read it from the sheet (SheetData::content) and pass
// it on with the texts.
#include <QString>
#include <QVector>

#include <functional>

enum class SheetCellKind : quint8 {
    Plain,       // a text, a number, a boolean or an error value; or no cell
    DateTime,    // a number shown as a date or a time: no column of numbers takes it
    NoResult,    // a formula saved without its result: it reads as empty
    EmptyResult, // a formula whose result is an empty text (in .xls also one saved without its result)
};

// The letters of a sheet column: 1 "A", 26 "Z", 27 "AA".
QString SheetColumnLetters(int column);

// The first of the columns a row reads (in ascending order) whose cell holds
// a formula without its result, or 0 when there is none. A column of numbers
// takes no formula whose result is an empty text either: an empty text is no
// number, and an .xls file holds just that for a formula saved without its
// result.
int FirstColumnWithoutResult(const std::function<SheetCellKind(int column)> &kind, const QVector<int> &columns,
                             const QVector<int> &numberColumns);

namespace ImportMsg {
// "D列是没有计算结果的公式,请在电子表格程序中打开并保存该文件后再导入!"
QString NoFormulaResult(int column);
} // namespace ImportMsg
