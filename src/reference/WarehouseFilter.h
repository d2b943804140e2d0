#pragma once
// Reading the text of a warehouse box in search and criteria dialogs.
//
// The box holds a warehouse filter text as the multi-warehouse chooser writes
// it, or one name typed by the user:
//   ""           no warehouse condition
//   "A"          the warehouse named A
//   "/A/B/"      any of the listed warehouses
//   "\A\B\"      every warehouse but the listed ones
// A list must begin and end with its separator, else it is refused. Names
// between two adjacent separators are empty and skipped; a list without any
// name asks for an empty warehouse name. A text holding "/" is always read as
// a "/" list (a "\" in it is then part of a name). Texts are taken as typed,
// without trimming.
//
// The result is a condition with '?' placeholders and the names as bound
// values; a name is never written into the SQL text.
#include <QString>
#include <QVariantList>

// What the warehouse pickers hand back: one warehouse name (the stocktaking
// chooser) or a warehouse filter text as above (the multi-warehouse chooser).
struct Tsp_ck {
    QString WarehouseText;
};

struct SqlCondition {
    QString clause;      // "(ckmc=? or ckmc=?)"; empty: no condition
    QVariantList params; // the values of the placeholders, in order
    bool isEmpty() const { return clause.isEmpty(); }
};

// Builds the condition of a warehouse filter text on `column` (a column
// expression such as "ckmc" or "a.ckmc"). False for a list that does not
// begin and end with its separator; `error` then says why and `out` is left
// empty.
bool WarehouseCondition(const QString &filterText, const QString &column, SqlCondition *out,
                        QString *error = nullptr);

// The same for a dialog's warehouse box: a refused text gives the message the
// dialog shows, the box's label followed by "不规范!" ("入库仓库不规范!").
bool BuildWarehouseClause(const QString &boxText, const QString &column, const QString &label,
                          SqlCondition *out, QString *message);
