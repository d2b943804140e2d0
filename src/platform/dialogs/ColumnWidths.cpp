/*
 * Maps a table's text column to a character width by its name, compared case-insensitively, and
 * applies that width to the edit box bound to the column. Line edits get a maximum length, and
 * plain-text boxes get a handler that cuts off the excess. LimitToColumns runs LimitToColumn for
 * each box and column pair, so one call covers all the boxes of one table.
 */
#include "platform/dialogs/ColumnWidths.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

constexpr int NormalWidth = 100;
constexpr int WideWidth = 250;

// Matches a column name against a list regardless of case, so "BZ" matches "bz".
bool IsOneOf(const QString &column, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (column.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

int TextColumnWidth(const QString &table, const QString &column)
{
    if (IsOneOf(column, {"czyqx", "jsqx"}))
        return 0;
    if (IsOneOf(column, {"bz", "rybz", "spbz"}))
        return WideWidth;
    if (IsOneOf(column, {"spflbh", "flbh", "dqbh", "hybh"}))
        return WideWidth;
    // bmbh is wide in every table except sp_ryb: ("sp_ryb", "bmbh") gives 100, and the same column
    // in any other table gives 250.
    if (column.compare(QLatin1String("bmbh"), Qt::CaseInsensitive) == 0)
        return table.compare(QLatin1String("sp_ryb"), Qt::CaseInsensitive) == 0 ? NormalWidth : WideWidth;
    // dh is wide only in sp_skdjlb and sp_fkdjlb; dh in any other table falls through to 100.
    if (column.compare(QLatin1String("dh"), Qt::CaseInsensitive) == 0
        && (table.compare(QLatin1String("sp_skdjlb"), Qt::CaseInsensitive) == 0
            || table.compare(QLatin1String("sp_fkdjlb"), Qt::CaseInsensitive) == 0))
        return WideWidth;
    return NormalWidth;
}

void LimitToColumn(QWidget *box, const QString &table, const QString &column)
{
    const int width = TextColumnWidth(table, column);
    // A null box or a width of 0 (the rights columns) returns before anything is changed.
    if (!box || width <= 0)
        return;
    // An editable combo is limited through its line edit. A non-editable combo gives a null line
    // edit, both casts below then fail, and the combo is left as it is.
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        edit->setMaxLength(width);
        return;
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box)) {
        // A plain-text box has no maximum length, so every change is checked. Pasting 120
        // characters into a 100 column keeps the first 100.
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, width] {
            const QString text = memo->toPlainText();
            if (text.size() <= width)
                return;
            // Blocking signals keeps setPlainText from running this handler again; the cursor is
            // then moved to the end of the cut text.
            const QSignalBlocker block(memo);
            memo->setPlainText(text.left(width));
            memo->moveCursor(QTextCursor::End);
        });
    }
}

void LimitToColumns(const QString &table, std::initializer_list<std::pair<QWidget *, const char *>> boxes)
{
    for (const auto &[box, column] : boxes)
        LimitToColumn(box, table, QString::fromLatin1(column));
}
