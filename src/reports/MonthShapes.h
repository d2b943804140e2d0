#pragma once
// The two query shapes of the yearly analyses, as SQL text with bound values
// (no widgets):
//
//  - MonthRowsQuery: twelve rows, one per calendar month of a year, in month
//    order: `yearmonth` ("01月" … "12月") and the month's sum of a measure
//    (empty for a month without documents, 0 for documents that sum to 0).
//    The yearly charts show these rows.
//  - MonthColumnsQuery: one row per key (a goods, a partner …) with at least
//    one counted document in the year, ordered by the key: the key and its
//    describing columns, `allyear` and `month01` … `month12` (0 for a month
//    without documents). `allyear` is the sum of the twelve month columns.
//
// Both sum the documents once, grouped by month (and key), over one base
// document table pair: the header
// (alias `a`) carries the document date and the void flag, the lines (if
// the measure is on lines) and any describing tables are joined in `from`.
// Void documents never count; approval is not asked for. A month runs from
// its first day to the first day of the next month, so a document dated on a
// month's last day counts in that month at any time of day.
//
// Criteria come as a bound condition (SqlCondition: "b.spbh = ? and …" with
// its values) and narrow every month alike. Nothing typed by a user is ever
// part of the SQL text; the source, measure and column texts are the
// program's own.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "reference/WarehouseFilter.h" // SqlCondition

// The documents a shape sums.
struct MonthSource {
    // The from clause: " sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh
    // left join sp_spb as e on e.spbh=b.spbh ".
    QString from;
    // What is summed: "b.je", "a.ze", "b.sl" …; an empty value adds nothing.
    QString measure;
    QString date = QStringLiteral("a.kdrq");
    QString voidFlag = QStringLiteral("a.sfzf"); // 'Y': never counted
};

// The key of a month-columns row and what describes it: the key as the
// source has it ("b.spbh", named "spbh" in the row) and, when a master table
// describes the key, that table, its key column and the columns it lends
// the row (read after summing, by the key: a key missing from the master
// keeps its row with those columns empty).
struct MonthKey {
    QString expression;  // "b.spbh"; empty: no key, one row of the year's totals
    QString name;        // "spbh"
    QString master;      // "sp_spb"; empty: nothing describes the key
    QString masterKey;   // "spbh"
    QStringList columns; // "spmc", "sptxm" …, named as in the master
};

// A statement with the values of its "?" in order.
struct BoundQuery {
    QString sql;
    QVariantList params;
};

namespace MonthShapes {
// "01月" … "12月".
QString MonthLabel(int month);
// "month01" … "month12".
QString MonthField(int month);
// The thirteen bounds of a year: the first day of each month and the first
// day of the next year, as the date texts the documents are compared with.
QStringList YearBounds(int year);
// The condition that lets nothing through: the windows open on it, so a
// month-rows window shows its twelve months without sums and a month-columns
// window its titles without rows.
SqlCondition NoDocuments();
} // namespace MonthShapes

// Twelve month rows of `year`: yearmonth and `sumName`.
BoundQuery MonthRowsQuery(const MonthSource &source, int year, const SqlCondition &criteria,
                          const QString &sumName = QStringLiteral("sumwqsje"));

// One row per distinct value of the key with at least one counted document
// in the year: the key, the master's columns, then allyear and month01 …
// month12. Rows are ordered by the key.
BoundQuery MonthColumnsQuery(const MonthSource &source, const MonthKey &key, int year, const SqlCondition &criteria);
