#include "reports/MonthShapes.h"

namespace MonthShapes {

QString MonthLabel(int month)
{
    return QStringLiteral("%1月").arg(month, 2, 10, QLatin1Char('0'));
}

QString MonthField(int month)
{
    return QStringLiteral("month%1").arg(month, 2, 10, QLatin1Char('0'));
}

QStringList YearBounds(int year)
{
    QStringList out;
    for (int m = 1; m <= 13; ++m)
        out << QDate(year, 1, 1).addMonths(m - 1).toString(QStringLiteral("yyyy-MM-dd"));
    return out;
}

SqlCondition NoDocuments()
{
    return SqlCondition{QStringLiteral("1=2"), {}};
}

} // namespace MonthShapes

namespace {

// " where <not void> and <in the year> and (<criteria>)", with its values.
QString YearWhere(const MonthSource &s, const QStringList &bounds, const SqlCondition &criteria,
                  QVariantList *params)
{
    QString where = QStringLiteral(" where %1<>'Y' and %2 >= ? and %2 < ?").arg(s.voidFlag, s.date);
    *params << bounds.first() << bounds.last();
    if (!criteria.isEmpty()) {
        where += QStringLiteral(" and (") + criteria.clause + QStringLiteral(")");
        *params << criteria.params;
    }
    return where;
}


// The month of a document: the first month whose end lies after its date
// (the where clause keeps the dates inside the year).
QString MonthOfDocument(const MonthSource &s, const QStringList &bounds, QVariantList *params)
{
    QString month = QStringLiteral("case");
    for (int m = 1; m <= 11; ++m) {
        month += QStringLiteral(" when %1 < ? then %2").arg(s.date).arg(m);
        *params << bounds.at(m);
    }
    return month + QStringLiteral(" else 12 end");
}

} // namespace

BoundQuery MonthRowsQuery(const MonthSource &source, int year, const SqlCondition &criteria, const QString &sumName)
{
    using namespace MonthShapes;
    const QStringList bounds = YearBounds(year);
    BoundQuery q;
    const QString month = MonthOfDocument(source, bounds, &q.params);
    // The twelve months, also those without documents.
    QString months;
    for (int m = 1; m <= 12; ++m)
        months += m == 1 ? QStringLiteral("select 1 as n, '%1' as yearmonth").arg(MonthLabel(m))
                         : QStringLiteral(" union all select %1, '%2'").arg(m).arg(MonthLabel(m));
    const QString where = YearWhere(source, bounds, criteria, &q.params);
    // A month without documents keeps its row with an empty sum.
    q.sql = QStringLiteral("select m.yearmonth, s.total as %1 from (%2) as m left join "
                           "(select %3 as n, sum(%4) as total from %5%6 group by 1) as s on s.n = m.n "
                           "order by m.n")
                .arg(sumName, months, month, source.measure, source.from, where);
    return q;
}

BoundQuery MonthColumnsQuery(const MonthSource &source, const MonthKey &key, int year, const SqlCondition &criteria)
{
    using namespace MonthShapes;
    const QStringList bounds = YearBounds(year);
    const bool keyed = !key.expression.isEmpty();
    BoundQuery q;
    // 1. The documents summed once per key and month.
    const QString month = MonthOfDocument(source, bounds, &q.params);
    const QString where = YearWhere(source, bounds, criteria, &q.params);
    const QString sums =
        keyed ? QStringLiteral("select %1 as k, %2 as n, sum(%3) as v from %4%5 group by 1, 2")
                    .arg(key.expression, month, source.measure, source.from, where)
              : QStringLiteral("select %1 as n, sum(%2) as v from %3%4 group by 1")
                    .arg(month, source.measure, source.from, where);
    // 2. The twelve months of a key side by side, 0 where it has none.
    QStringList pivot, months;
    if (keyed)
        pivot << QStringLiteral("y.k as ") + key.name;
    for (int m = 1; m <= 12; ++m) {
        pivot << QStringLiteral("coalesce(sum(case when y.n = %1 then y.v end), 0.0) as %2").arg(m).arg(MonthField(m));
        months << QStringLiteral("t.") + MonthField(m);
    }
    // 3. The key, what describes it, the year and its months.
    QStringList row;
    QString join, order;
    if (keyed) {
        row << QStringLiteral("t.") + key.name;
        for (const QString &c : key.columns)
            row << QStringLiteral("d.") + c;
        if (!key.master.isEmpty())
            join = QStringLiteral(" left join %1 as d on d.%2 = t.%3").arg(key.master, key.masterKey, key.name);
        order = QStringLiteral(" order by t.") + key.name;
    }
    row << months.join(QLatin1Char('+')) + QStringLiteral(" as allyear") << months;
    q.sql = QStringLiteral("select %1 from (select %2 from (%3) as y%4) as t%5%6")
                .arg(row.join(QStringLiteral(", ")), pivot.join(QStringLiteral(", ")), sums,
                     keyed ? QStringLiteral(" group by y.k") : QString(), join, order);
    return q;
}
