/*
 * Builds the column lists an import reads and names sheet columns by letters. Finds the first read
 * column whose cell is a formula without its result, for the refusal message.
 */
#include "engine/ImportedCells.h"

QVector<ImportColumn> ImportColumns(int from, int to, const QVector<int> &mayBeEmpty)
{
    QVector<ImportColumn> columns;
    for (int column = from; column <= to; ++column)
        columns.append({column, mayBeEmpty.contains(column)});
    return columns;
}

QString SheetColumnLetters(int column)
{
    QString letters;
    // Bijective base 26. For 28: (27 % 26) gives B, then n = 1 gives A, so "AB". A column of 0 or
    // less gives empty.
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

int FirstColumnWithoutResult(const std::function<SheetCellKind(int column)> &kind,
                             const QVector<ImportColumn> &columns)
{
    for (const ImportColumn &c : columns) {
        const SheetCellKind k = kind(c.column);
        if (k == SheetCellKind::NoResult || (k == SheetCellKind::EmptyTextPlaceholder && !c.mayBeEmpty))
            return c.column;
    }
    return 0;
}

namespace ImportMsg {

QString NoFormulaResult(int column)
{
    return SheetColumnLetters(column)
           + QStringLiteral("列是没有计算结果的公式,请在电子表格程序中打开该文件,重新计算并保存后再导入!");
}

} // namespace ImportMsg
