#pragma once
// The report windows of the yearly analyses, built on the month shapes
// (MonthShapes.h) and the report pair (ReportPair.h):
//
//  - YearlyChartWindow: the twelve months of a year as a list ("列表", 161
//    pixels wide unless its YearlyChartDefinition says otherwise, on the left: 月份 and the measure, with the count and sum
//    footers) and as a bar chart DBChart1 ("图表", the rest), red bars with
//    their amounts marked. A month without documents reads 0 in the list and
//    in the print but has neither bar nor mark in the chart (a month whose
//    documents sum to 0 has its "0" mark). No column dialog, no frozen
//    columns.
//    Titles follow the measure word W ("采购额"): the chart is "W图表" until
//    the first query and "<year>年W图表" after each; the printed title
//    (ReportTitle, into "Memo40") "W表", then "<year>年W表". 导出&C always
//    opens PopupMenu2: MenuItem1 "年份W列表" exports the list, MenuItem3
//    "年份W图表" the chart picture (ExportChartPicture); the export right
//    enables both items. A refused or failed query keeps the titles.
//  - YearlyTableWindow: one row per key with the whole year and each month
//    side by side under two-level titles ("W|全年", "W|01月" … "W|12月"),
//    amounts with their sum footers.
//
// Both open on their month shape with no documents (the twelve months
// without sums, or the titles without rows). Their criteria dialog holds a year box
// (Criteria::Year) besides the criteria, whose where clause narrows every
// month alike.
#include <QHash>
#include <QString>
#include <QVector>

#include "reports/MonthShapes.h"
#include "reports/ReportPair.h"

class DBChart;
class QGroupBox;

// The year chosen in a criteria dialog's year box (Kind::Year); 0 when the
// criteria have none.
int ChosenYear(const QVector<ReportCriterion> &criteria, const QVector<CriterionInput> &inputs);

// ------------------------------------------------------------------ chart

struct YearlyChartDefinition {
    ReportDefinition report;   // unit, caption, menu code, criteria; its columns are set from the measure
    MonthSource source;
    QString measure;     // "采购额"
    QString sumName = QStringLiteral("sumwqsje"); // the month sum's column ("xsmlwqs" for a profit)
    int listWidth = 161;  // the width of the list ("列表")
};

class YearlyChartWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit YearlyChartWindow(YearlyChartDefinition definition, QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr; // 列表
    QGroupBox *GroupBox2 = nullptr; // 图表
    DBChart *DBChart1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *MenuItem1 = nullptr; // the list
    QAction *MenuItem3 = nullptr; // the chart picture
    // The title printed into "Memo40".
    QString ReportTitle;

    const YearlyChartDefinition &chartDefinition() const { return m_chart; }
    bool RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &inputs, QString *error) override;

public Q_SLOTS:
    void SpeedButton3Click() override; // 导出&C: PopupMenu2
    void MenuItem1Click();
    void MenuItem3Click();

protected:
    void ApplyRights() override;
    void OpenDesignQuery() override;
    QHash<QString, QString> PrintTexts() const override;
    DataSet *PrintRows() override;

private:
    void bindChart();
    YearlyChartDefinition m_chart;
    DataSet *m_printed = nullptr; // the rows as printed
};

// ------------------------------------------------------------------ table

struct YearlyTableDefinition {
    ReportDefinition report;            // its columns: the key's columns, then allyear and the months
    MonthSource source;
    MonthKey key;                 // the row key and what describes it
    QString measure;              // the upper title of the amount columns
};

// allyear and month01 … month12 under the measure's two-level titles:
// widths 80 and 60, amounts with "总额" and the sum as footers (quantities,
// with Mask::Quantity: "总计" and the sum).
QVector<ReportColumn> MonthAmountColumns(const QString &measure, ReportColumn::Mask mask = ReportColumn::Mask::Amount);

class YearlyTableWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit YearlyTableWindow(YearlyTableDefinition definition, QWidget *parent = nullptr);

    const YearlyTableDefinition &tableDefinition() const { return m_table; }
    bool RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &inputs, QString *error) override;

protected:
    void OpenDesignQuery() override;

private:
    YearlyTableDefinition m_table;
};
