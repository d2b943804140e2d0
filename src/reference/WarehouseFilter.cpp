/*
 * Turns a warehouse box text into an SQL condition whose names are bound values.
 * BuildWarehouseClause wraps WarehouseCondition to give the dialog's message instead of the detail
 * text.
 */
#include "reference/WarehouseFilter.h"

#include <QStringList>

bool WarehouseCondition(const QString &filterText, const QString &column, SqlCondition *out,
                        QString *error)
{
    SqlCondition result;
    const QString &t = filterText;
    if (!t.isEmpty()) {
        QChar separator;
        if (t.contains(QLatin1Char('/')))
            separator = QLatin1Char('/');
        else if (t.contains(QLatin1Char('\\')))
            separator = QLatin1Char('\\');

        // With no separator, the whole text is one name: "A" gives "ckmc=?" with the value "A".
        if (separator.isNull()) {
            result.clause = column + QStringLiteral("=?");
            result.params << t;
        } else {
            // Example: "/A/B" is refused because it does not end with "/".
            if (!t.startsWith(separator) || !t.endsWith(separator)) {
                if (error)
                    *error = QStringLiteral("a warehouse list must begin and end with \"%1\"").arg(separator);
                if (out)
                    *out = SqlCondition();
                return false;
            }
            // Example: "\A\B\" with column ckmc gives "(ckmc<>? and ckmc<>?)" with the values A
            // and B.
            const bool anyOf = separator == QLatin1Char('/');
            QStringList parts;
            for (const QString &name : t.split(separator, Qt::SkipEmptyParts)) {
                parts << column + (anyOf ? QStringLiteral("=?") : QStringLiteral("<>?"));
                result.params << name;
            }
            if (parts.isEmpty()) {
                // separators only: the empty name, which no named warehouse has
                result.clause = column + QStringLiteral("=?");
                result.params << QStringLiteral(""); // bound as the empty text, not NULL
            } else {
                // The parentheses keep an or-list whole when the caller joins it with other
                // clauses using and.
                result.clause = QLatin1Char('(') + parts.join(anyOf ? QStringLiteral(" or ") : QStringLiteral(" and "))
                                + QLatin1Char(')');
            }
        }
    }
    // An empty text leaves result empty, so out gets an empty clause and the call returns true.
    if (out)
        *out = result;
    return true;
}

bool BuildWarehouseClause(const QString &boxText, const QString &column, const QString &label,
                          SqlCondition *out, QString *message)
{
    // No error pointer is passed, so the detail text is dropped in favour of the label message.
    if (WarehouseCondition(boxText, column, out))
        return true;
    if (message)
        *message = label + QStringLiteral("不规范!");
    return false;
}
