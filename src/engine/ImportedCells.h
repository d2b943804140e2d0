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
    // The empty text of a formula in a sheet its writer may not have
    // calculated (.xls): it reads as empty, and is an empty cell only where
    // a row may leave the column empty (ImportColumn::mayBeEmpty).
    EmptyTextPlaceholder,
};

// A column an import reads. mayBeEmpty: a text a row may leave empty (a
// remark, an address, a category looked up only when given: where an empty
// cell imports). A number and a text a row must fill (a code, a name, a
// unit) are not, even where an empty cell has a meaning of its own (a
// quantity 0, a row passed over).
struct ImportColumn {
    int column = 0;
    bool mayBeEmpty = false;
};

// The columns from..to, those listed in mayBeEmpty marked so.
QVector<ImportColumn> ImportColumns(int from, int to, const QVector<int> &mayBeEmpty = {});

// The letters of a sheet column: 1 "A", 26 "Z", 27 "AA".
QString SheetColumnLetters(int column);

// The first of the columns a row reads (in ascending order) whose cell holds
// a formula without its result, or 0 when there is none. The empty text of
// a sheet its writer may not have calculated is one, but in a column that
// may be empty: there the sheet shows an empty cell, and an empty cell it is
// (a writer that stores no results at all loses nothing a row needs; a code,
// a name or a number is never taken for empty or 0).
int FirstColumnWithoutResult(const std::function<SheetCellKind(int column)> &kind,
                             const QVector<ImportColumn> &columns);

namespace ImportMsg {
// "D列是没有计算结果的公式,请在电子表格程序中打开该文件,重新计算并保存后再导入!"
QString NoFormulaResult(int column);
} // namespace ImportMsg
