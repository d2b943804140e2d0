/*
 * Builds the two yearly report windows: a chart window that shows one year's month sums as a list
 * beside a bar chart, and a table window with one row per key and a column for each month. Both
 * first run a query for the current year with the no-documents shape, then rerun it with the
 * dialog's where condition and the year taken from its year box. The chart window replaces the
 * definition's columns with yearmonth and the sum, and moves the base grid into a left-hand box.
 * After each query it rebinds DBChart1 to the same ADOQuery1 the grid shows, and it keeps
 * ReportTitle for printing. Printing copies the query's rows into a dataset of its own.
 */
#include "reports/YearlyWindows.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/chart/DBChart.h"
#include "platform/db/DataSet.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"

int ChosenYear(const QVector<ReportCriterion> &criteria, const QVector<CriterionInput> &inputs)
{
    // Criteria and inputs are paired by index, and the first Year criterion wins; if criteria
    // {text, year} and inputs {a, b} are passed, the result is the year of b.from.
    for (int i = 0; i < criteria.size() && i < inputs.size(); ++i)
        if (criteria.at(i).kind == ReportCriterion::Kind::Year)
            return inputs.at(i).from.year();
    // The result is also 0 when the year criterion's index lies beyond the inputs.
    return 0;
}

namespace {

int ThisYear()
{
    return QDate::currentDate().year();
}

ReportDefinition WithChartColumns(ReportDefinition definition, const QString &measure, const QString &sumName)
{
    // This replaces whatever columns the definition brought: a 40-wide month label with a count
    // footer, and an 80-wide amount-masked sum column with a sum footer.
    definition.columns = {
        ReportColumn{QStringLiteral("yearmonth"), QStringLiteral("月份"), 40, ReportColumn::Mask::None,
                     ReportColumn::Footer::Count},
        ReportColumn{sumName, measure, 80, ReportColumn::Mask::Amount, ReportColumn::Footer::AmountSum},
    };
    definition.frozenCols = 0;
    definition.columnDialog = false;
    return definition;
}

} // namespace

// ================================================================== chart

YearlyChartWindow::YearlyChartWindow(YearlyChartDefinition definition, QWidget *parent)
    : ReportWindow(WithChartColumns(definition.report, definition.measure, definition.sumName), parent), m_chart(std::move(definition))
{
    // The list on the left, the chart beside it.
    auto *main = static_cast<QVBoxLayout *>(layout());
    // The grid is taken out of the base layout so that it sits only inside the list box.
    main->removeWidget(DBGridEh1);
    GroupBox1 = new QGroupBox(QStringLiteral("列表"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The list's width is fixed, 161 unless the definition says otherwise; the chart box gets the
    // remaining width.
    GroupBox1->setFixedWidth(m_chart.listWidth);
    auto *list = new QVBoxLayout(GroupBox1);
    list->setContentsMargins(2, 2, 2, 2);
    list->addWidget(DBGridEh1);
    GroupBox2 = new QGroupBox(QStringLiteral("图表"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *chart = new QVBoxLayout(GroupBox2);
    chart->setContentsMargins(2, 2, 2, 2);
    // The sum of a month without documents is empty; it is a number all the
    // same (right-aligned, exported as a number) when no month has one.
    ADOQuery1->setFieldKind(m_chart.sumName, DataSet::FieldKind::Float);
    DBChart1 = new DBChart(GroupBox2);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    // This title holds until a query through the dialog succeeds.
    DBChart1->setTitle(m_chart.measure + QStringLiteral("图表"));
    chart->addWidget(DBChart1);
    auto *body = new QHBoxLayout;
    body->setSpacing(2);
    body->addWidget(GroupBox1);
    body->addWidget(GroupBox2, 1);
    main->addLayout(body, 1);

    const QString caption = QStringLiteral("年份") + m_chart.measure;
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MenuItem1 = PopupMenu2->addAction(caption + QStringLiteral("列表"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    // The separator takes the name MenuItem2, between the two export items.
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("MenuItem2"));
    MenuItem3 = PopupMenu2->addAction(caption + QStringLiteral("图表"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    connect(MenuItem1, &QAction::triggered, this, &YearlyChartWindow::MenuItem1Click);
    connect(MenuItem3, &QAction::triggered, this, &YearlyChartWindow::MenuItem3Click);
}

void YearlyChartWindow::ApplyRights()
{
    // Right 4 governs both export items together.
    SpeedButton1->setEnabled(allowed(1));
    N1->setEnabled(allowed(2));
    N3->setEnabled(allowed(3));
    MenuItem1->setEnabled(allowed(4));
    MenuItem3->setEnabled(allowed(4));
}

void YearlyChartWindow::OpenDesignQuery()
{
    // The current year is used with no documents, so the twelve months show without sums.
    const BoundQuery q = MonthRowsQuery(m_chart.source, ThisYear(), MonthShapes::NoDocuments(), m_chart.sumName);
    RunStatement(q.sql, q.params); // a failure leaves the list and the chart empty
    ReportTitle = m_chart.measure + QStringLiteral("表");
    // The chart is rebound after every query because the rows of ADOQuery1 have changed.
    bindChart();
}

void YearlyChartWindow::bindChart()
{
    DBChart1->setSeriesTitle(m_chart.measure);
    // yearmonth gives the bar labels and sumName the values, shown in the amount format.
    DBChart1->bind(ADOQuery1, QStringLiteral("yearmonth"), m_chart.sumName, DisplaySettings.AmountFormat);
}

bool YearlyChartWindow::RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &inputs, QString *error)
{
    const int year = ChosenYear(definition().criteria, inputs);
    const BoundQuery q = MonthRowsQuery(m_chart.source, year, where.condition(), m_chart.sumName);
    // On failure it returns before the titles change, so the chart and print titles keep their
    // previous year.
    if (!RunStatement(q.sql, q.params, error))
        return false;
    // The year is padded to four digits: 987 gives "0987", and a missing year box gives "0000".
    const QString y = QString::number(year).rightJustified(4, QLatin1Char('0'));
    DBChart1->setTitle(y + QStringLiteral("年") + m_chart.measure + QStringLiteral("图表"));
    ReportTitle = y + QStringLiteral("年") + m_chart.measure + QStringLiteral("表");
    bindChart();
    return true;
}

void YearlyChartWindow::SpeedButton3Click()
{
    // The popup opens at the button's bottom-left corner, mapped to screen coordinates.
    PopupMenu2->popup(SpeedButton3->mapToGlobal(QPoint(0, SpeedButton3->height())));
}

void YearlyChartWindow::MenuItem1Click()
{
    // The right is checked again here as well as through the item's enabled state, because the
    // slot is public.
    if (!allowed(4))
        return;
    ExportGrid(MenuItem1->text(), DBGridEh1);
}

void YearlyChartWindow::MenuItem3Click()
{
    if (!allowed(4))
        return;
    ExportChartPicture(DBChart1, MenuItem3->text(), this);
}

QHash<QString, QString> YearlyChartWindow::PrintTexts() const
{
    return {{QStringLiteral("Memo40"), ReportTitle}};
}

// The rows in the order shown, a month without documents at 0 as in the list.
DataSet *YearlyChartWindow::PrintRows()
{
    // A closed query is handed back as it is, without being copied.
    if (!ADOQuery1->isOpen())
        return ADOQuery1;
    // The dataset is created once, owned by the window, and reused for each print.
    if (!m_printed) {
        m_printed = new DataSet(this);
        m_printed->setObjectName(QStringLiteral("PrintedRows"));
    }
    // The dataset is closed and its fields redefined on every print, so each print copies the
    // current rows afresh.
    m_printed->close();
    const QString label = QStringLiteral("yearmonth");
    m_printed->setFields({{label, DataSet::FieldKind::Text, 255}, {m_chart.sumName, DataSet::FieldKind::Float, 0}});
    m_printed->createDataSet();
    const int lf = ADOQuery1->fieldIndex(label);
    const int vf = ADOQuery1->fieldIndex(m_chart.sumName);
    for (int r = 0; r < ADOQuery1->recordCount(); ++r) {
        m_printed->append();
        m_printed->setValue(label, ADOQuery1->valueAt(r, lf));
        m_printed->setValue(m_chart.sumName, ADOQuery1->valueAt(r, vf).toDouble());
        m_printed->post();
    }
    // The cursor is put back on the first row so that printing starts at the top.
    m_printed->first();
    return m_printed;
}

// ================================================================== table

QVector<ReportColumn> MonthAmountColumns(const QString &measure, ReportColumn::Mask mask)
{
    // Only Mask::Quantity selects the quantity sum footer; every other mask gets the amount sum
    // footer.
    const ReportColumn::Footer footer =
        mask == ReportColumn::Mask::Quantity ? ReportColumn::Footer::QuantitySum : ReportColumn::Footer::AmountSum;
    // allyear (width 80) comes first, followed by month 1 to 12 (width 60 each). Every title is
    // "measure|sub", which gives two title levels.
    QVector<ReportColumn> out{ReportColumn{QStringLiteral("allyear"), measure + QStringLiteral("|全年"), 80, mask, footer}};
    for (int m = 1; m <= 12; ++m)
        out << ReportColumn{MonthShapes::MonthField(m), measure + QLatin1Char('|') + MonthShapes::MonthLabel(m), 60,
                            mask, footer};
    return out;
}

YearlyTableWindow::YearlyTableWindow(YearlyTableDefinition definition, QWidget *parent)
    : ReportWindow(definition.report, parent), m_table(std::move(definition))
{
}

void YearlyTableWindow::OpenDesignQuery()
{
    const BoundQuery q = MonthColumnsQuery(m_table.source, m_table.key, ThisYear(), MonthShapes::NoDocuments());
    RunStatement(q.sql, q.params); // a failure leaves the grid empty
}

bool YearlyTableWindow::RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &inputs, QString *error)
{
    const BoundQuery q =
        MonthColumnsQuery(m_table.source, m_table.key, ChosenYear(definition().criteria, inputs), where.condition());
    return RunStatement(q.sql, q.params, error);
}
