#pragma once
// What the spreadsheet imports learn of a cell beyond its text, and the rule
// they share for formulas a file holds without their results. The window
// halves of the imports read it from the sheet (SheetData::content) and pass
// it on with the texts.
#include <QString>
#include <QVector>

#include <functional>

enum class SheetCellKind : quint8 {
    Plain,    // a text, a number, a boolean or an error value; or no cell
    DateTime, // a number shown as a date or a time: no column of numbers takes it
    NoResult, // a formula saved without its result: it reads as empty
};

// The letters of a sheet column: 1 "A", 26 "Z", 27 "AA".
QString SheetColumnLetters(int column);

// The first of the columns a row reads (in ascending order) whose cell holds
// a formula without its result, or 0 when there is none.
int FirstColumnWithoutResult(const std::function<SheetCellKind(int column)> &kind, const QVector<int> &columns);

namespace ImportMsg {
// "D列是没有计算结果的公式,请在电子表格程序中打开该文件,重新计算并保存后再导入!"
QString NoFormulaResult(int column);
} // namespace ImportMsg
