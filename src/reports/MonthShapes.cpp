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

} // namespace

BoundQuery MonthRowsQuery(const MonthSource &source, int year, const SqlCondition &criteria, const QString &sumName)
{
    using namespace MonthShapes;
    const QStringList bounds = YearBounds(year);
    BoundQuery q;
    // The month of a document: the first month whose end lies after its date.
    QString month = QStringLiteral("case");
    for (int m = 1; m <= 11; ++m) {
        month += QStringLiteral(" when %1 < ? then %2").arg(source.date).arg(m);
        q.params << bounds.at(m);
    }
    month += QStringLiteral(" else 12 end");
    // The twelve months, also those without documents.
    QString months;
    for (int m = 1; m <= 12; ++m)
        months += m == 1 ? QStringLiteral("select 1 as n, '%1' as yearmonth").arg(MonthLabel(m))
                         : QStringLiteral(" union all select %1, '%2'").arg(m).arg(MonthLabel(m));
    const QString where = YearWhere(source, bounds, criteria, &q.params);
    q.sql = QStringLiteral("select m.yearmonth, coalesce(s.total, 0.0) as %1 from (%2) as m left join "
                           "(select %3 as n, sum(%4) as total from %5%6 group by 1) as s on s.n = m.n "
                           "order by m.n")
                .arg(sumName, months, month, source.measure, source.from, where);
    return q;
}

BoundQuery MonthColumnsQuery(const MonthSource &source, const QVector<MonthColumn> &columns, int year,
                             const SqlCondition &criteria)
{
    using namespace MonthShapes;
    const QStringList bounds = YearBounds(year);
    BoundQuery q;
    QStringList inner, outer, group;
    for (const MonthColumn &c : columns) {
        inner << c.expression + QStringLiteral(" as ") + c.name;
        outer << QStringLiteral("k.") + c.name;
        group << c.expression;
    }
    // Each month sums the documents dated in it; the year's bounds are in the
    // where clause, so January and December need one comparison only.
    QStringList months;
    for (int m = 1; m <= 12; ++m) {
        QString test;
        if (m > 1) {
            test = source.date + QStringLiteral(" >= ?");
            q.params << bounds.at(m - 1);
        }
        if (m < 12) {
            test += (test.isEmpty() ? QString() : QStringLiteral(" and ")) + source.date + QStringLiteral(" < ?");
            q.params << bounds.at(m);
        }
        inner << QStringLiteral("coalesce(sum(case when %1 then %2 end), 0.0) as %3")
                     .arg(test, source.measure, MonthField(m));
        months << QStringLiteral("k.") + MonthField(m);
    }
    outer << months.join(QLatin1Char('+')) + QStringLiteral(" as allyear") << months;
    const QString where = YearWhere(source, bounds, criteria, &q.params);
    q.sql = QStringLiteral("select %1 from (select %2 from %3%4%5) as k%6")
                .arg(outer.join(QStringLiteral(", ")), inner.join(QStringLiteral(", ")), source.from, where,
                     group.isEmpty() ? QString() : QStringLiteral(" group by ") + group.join(QStringLiteral(", ")),
                     columns.isEmpty() ? QString() : QStringLiteral(" order by k.") + columns.first().name);
    return q;
}
