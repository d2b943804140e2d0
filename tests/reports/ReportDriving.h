#pragma once
// Small helpers that drive a report window through its criteria dialog and
// read back what its grid shows: boxes set by control name, the date range
// or the year chosen, rows as displayed.
#include <QDate>
#include <QDateEdit>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <initializer_list>
#include <utility>

#include "partners_goods/TickDateEdit.h"
#include "platform/chart/DBChart.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSetModel.h"
#include "reports/CriteriaDialog.h"

namespace reportdrive {

// Box texts by control name ("Edit55" -> "S1").
using Boxes = QMap<QString, QString>;

inline void SetBoxes(CriteriaDialog &d, const Boxes &boxes)
{
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        const int i = d.indexOf(it.key());
        QVERIFY2(i >= 0, qPrintable(it.key()));
        d.setText(i, it.value());
    }
}

// Sets the boxes and the first date range (DateTimePicker1/2), then runs 确定&Y.
inline void RunDates(CriteriaDialog &d, const QDate &from, const QDate &to, const Boxes &boxes = {})
{
    SetBoxes(d, boxes);
    const int dates = d.indexOf(QStringLiteral("DateTimePicker1"));
    d.fromDate(dates)->setDate(from);
    d.toDate(dates)->setDate(to);
    d.SpeedButton1Click();
}

// Sets the boxes, chooses a year in the year box (any day of it) and runs 确定&Y.
inline void RunYear(CriteriaDialog &d, int year, const Boxes &boxes = {})
{
    SetBoxes(d, boxes);
    QDateEdit *box = d.yearBox(d.indexOf(QStringLiteral("DateTimePicker1")));
    QVERIFY(box);
    box->setDate(QDate(year, 7, 19));
    d.SpeedButton1Click();
}

// Every row as the grid shows it, the given columns joined by "|".
inline QStringList GridRows(const DBGridEh *grid, const QStringList &fields)
{
    QStringList out;
    for (int r = 0; r < grid->dataModel()->rowCount(); ++r) {
        QStringList cells;
        for (const QString &f : fields)
            cells << grid->dataModel()->displayText(r, grid->columnIndex(f));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// allyear, month01 … month12.
inline QStringList MonthFields()
{
    QStringList f{QStringLiteral("allyear")};
    for (int m = 1; m <= 12; ++m)
        f << QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0'));
    return f;
}

// The twelve rows of a yearly chart's list, "01月|0" …, with the given
// months' values.
inline QStringList Months(std::initializer_list<std::pair<int, const char *>> sums)
{
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        out << QStringLiteral("%1月|0").arg(m, 2, 10, QLatin1Char('0'));
    for (const auto &[m, sum] : sums)
        out[m - 1] = QStringLiteral("%1月|%2").arg(m, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(sum));
    return out;
}

// The points of a chart as "01月|11.3": the label and the bar's mark; a
// point drawn without bar or mark (an empty value) reads "01月|".
inline QStringList ChartPoints(const DBChart *chart)
{
    QStringList out;
    for (int i = 0; i < chart->pointCount(); ++i) {
        const bool bar = !chart->pointValue(i).isNull();
        if (bar == chart->markText(i).isEmpty())
            return {QStringLiteral("point %1: a mark without a bar, or a bar without a mark").arg(i)};
        out << chart->pointLabel(i) + QLatin1Char('|') + chart->markText(i);
    }
    return out;
}

// The chart points of month rows (as Months gives them) where every month
// that shows 0 had no documents: those months have no bar.
inline QStringList BarsOfMonths(QStringList rows)
{
    for (QString &row : rows)
        if (row.endsWith(QLatin1String("|0")))
            row.chop(1);
    return rows;
}

} // namespace reportdrive
