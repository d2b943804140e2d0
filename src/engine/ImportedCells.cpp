#include "engine/ImportedCells.h"

QString SheetColumnLetters(int column)
{
    QString letters;
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

int FirstColumnWithoutResult(const std::function<SheetCellKind(int column)> &kind, const QVector<int> &columns)
{
    for (int column : columns)
        if (kind(column) == SheetCellKind::NoResult)
            return column;
    return 0;
}

namespace ImportMsg {

QString NoFormulaResult(int column)
{
    return SheetColumnLetters(column)
           + QStringLiteral("列是没有计算结果的公式,请在电子表格程序中打开该文件,重新计算并保存后再导入!");
}

} // namespace ImportMsg
