/*
 * Builds criterion descriptions, turns what the user typed into a bound where clause, composes
 * each report's SQL from its definition, and runs the report window around one grid. The window is
 * made from a ReportDefinition. On its first showing it gates its controls by the operator's
 * rights and opens the design query, which gives columns but no rows. SpeedButton1 opens the
 * criteria dialog, whose 确定&Y runs RunCriteria, then RunQuery, then RunStatement on ADOQuery1.
 * Print, design and export each recheck their right, and closing the window saves the grid layout.
 */
#include "reports/ReportPair.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/DateFormats.h"
#include "common/sp_public_unit.h"
#include "pickers_stock/StockPagesWindow.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrReport.h"
#include "reports/CriteriaDialog.h"
#include "reference/WarehouseFilter.h"

// ------------------------------------------------------------------ criteria

namespace Criteria {

ReportCriterion Text(const QString &label, const QString &objectName, const QString &column, int tab)
{
    ReportCriterion c;
    c.label = label;
    c.objectName = objectName;
    c.column = column;
    // The kind comes from the label alone: "商品名称%" becomes Contains and a label without a trailing
    // '%' becomes Equal. Every helper built on Text inherits this unless it overrides the kind.
    c.kind = label.endsWith(QLatin1Char('%')) ? ReportCriterion::Kind::Contains : ReportCriterion::Kind::Equal;
    c.tab = tab;
    return c;
}

ReportCriterion Capitals(const QString &label, const QString &objectName, const QString &column, int tab)
{
    // Only the capitals flag is added, so a label ending in '%' still yields Contains here.
    ReportCriterion c = Text(label, objectName, column, tab);
    c.capitals = true;
    return c;
}

ReportCriterion Code(const QString &label, const QString &objectName, const QString &column, Picker picker,
                     const QString &button, int tab)
{
    ReportCriterion c = Text(label, objectName, column, tab);
    c.picker = picker;
    c.pickerButton = button;
    return c;
}

ReportCriterion Tree(const QString &label, const QString &objectName, const QString &column, Picker picker,
                     const QString &button, int tab)
{
    // Starting from Code gives the picker and its button; the kind is then forced to TreePrefix
    // whatever the label ends in, and the box becomes read-only so only the picker fills it.
    ReportCriterion c = Code(label, objectName, column, picker, button, tab);
    c.kind = ReportCriterion::Kind::TreePrefix;
    c.control = ReportCriterion::Control::ReadOnly;
    return c;
}

ReportCriterion List(const QString &label, const QString &objectName, const QString &column, const QString &sql,
                     int tab)
{
    ReportCriterion c = Text(label, objectName, column, tab);
    c.control = ReportCriterion::Control::Combo;
    c.listSql = sql;
    return c;
}

ReportCriterion YesNo(const QString &label, const QString &objectName, const QString &column,
                      const QString &defaultText, int tab)
{
    ReportCriterion c = Text(label, objectName, column, tab);
    c.control = ReportCriterion::Control::YesNo;
    c.capitals = true;
    c.defaultText = defaultText;
    return c;
}

ReportCriterion Warehouse(const QString &label, const QString &objectName, const QString &column, int tab)
{
    // It starts as a list of warehouse names, but the Warehouse kind sends its text through
    // BuildWarehouseClause instead of an exact match.
    ReportCriterion c = List(label, objectName, column, QStringLiteral("select ckmc from sp_ckb order by ckmc"), tab);
    c.kind = ReportCriterion::Kind::Warehouse;
    c.picker = Picker::Warehouses;
    c.pickerButton = QStringLiteral("SpeedButton81");
    return c;
}

ReportCriterion Year(const QString &label, const QString &objectName, int tab)
{
    // No column is set: BuildReportWhere adds nothing for a Year criterion, and the window reads
    // the year from the input's from date.
    ReportCriterion c;
    c.label = label;
    c.objectName = objectName;
    c.kind = ReportCriterion::Kind::Year;
    c.control = ReportCriterion::Control::Year;
    c.tab = tab;
    return c;
}

ReportCriterion Choice(const QString &label, const QString &objectName, const QStringList &choices,
                       const QStringList &conditions, int tab)
{
    ReportCriterion c;
    c.label = label;
    c.objectName = objectName;
    c.kind = ReportCriterion::Kind::Choice;
    c.control = ReportCriterion::Control::Radio;
    c.choices = choices;
    c.choiceConditions = conditions;
    // The first item is preselected; with no choices, value(0) yields an empty QString.
    c.defaultText = choices.value(0);
    c.tab = tab;
    return c;
}

ReportCriterion Dates(const QString &label, const QString &from, const QString &to, const QString &column,
                      bool ticked, int tab)
{
    ReportCriterion c;
    c.label = label;
    // The from box is named in objectName and the to box in objectName2.
    c.objectName = from;
    c.objectName2 = to;
    c.column = column;
    c.kind = ReportCriterion::Kind::DateRange;
    c.control = ReportCriterion::Control::Dates;
    c.ticked = ticked;
    c.tab = tab;
    return c;
}

} // namespace Criteria

// ------------------------------------------------------------------ where clause

bool BuildReportWhere(const QVector<ReportCriterion> &criteria, const QVector<CriterionInput> &inputs,
                      ReportWhere *where, QString *message)
{
    using Kind = ReportCriterion::Kind;
    QStringList parts;
    QVariantList params;
    // Criteria and inputs are paired by index, and the loop stops at the shorter list, so a
    // criterion without an input adds nothing.
    for (int i = 0; i < criteria.size() && i < inputs.size(); ++i) {
        const ReportCriterion &c = criteria.at(i);
        const CriterionInput &in = inputs.at(i);
        switch (c.kind) {
        case Kind::Equal:
            if (!in.text.isEmpty()) {
                parts << c.column + QStringLiteral(" = ?");
                params << in.text;
            }
            break;
        case Kind::Contains:
            if (!in.text.isEmpty()) {
                parts << c.column + QStringLiteral(" like ?");
                // The text is wrapped on both sides: "abc" is bound as "%abc%".
                params << QStringLiteral("%") + in.text + QStringLiteral("%");
            }
            break;
        case Kind::TreePrefix:
            // The box shows the node's name; the root has no name and no code.
            if (!in.text.isEmpty()) {
                parts << c.column + QStringLiteral(" like ?");
                // The bound value is the picked node's code, not the displayed name: code "0102"
                // binds "0102%", matching that node and every code that starts with it.
                params << in.code + QStringLiteral("%");
            }
            break;
        case Kind::Warehouse: {
            SqlCondition cond;
            QString refusal;
            // A refusal aborts the whole build: *where is left untouched and only *message
            // receives the refusal text.
            if (!BuildWarehouseClause(in.text, c.column, c.label, &cond, &refusal)) {
                if (message)
                    *message = refusal;
                return false;
            }
            if (!cond.isEmpty()) {
                parts << cond.clause;
                params << cond.params;
            }
            break;
        }
        case Kind::DateRange:
            // Whole days at both ends: from the first day's midnight to the
            // midnight that ends the last day.
            if (in.fromTicked) {
                parts << c.column + QStringLiteral(" >= ?");
                params << in.from.toString(DateFormats::ShortDate);
            }
            if (in.toTicked) {
                parts << c.column + QStringLiteral(" < ?");
                // The end bound is exclusive, one day past the ticked date, so a to date of the
                // 31st compares with "< the next month's 1st" and keeps every time on the 31st.
                params << in.to.addDays(1).toString(DateFormats::ShortDate);
            }
            break;
        case Kind::Year:
            // The year box's date is read by the window itself, so nothing is added here.
            break;
        case Kind::Choice: {
            // The conditions are the program's own text; nothing typed reaches them.
            const QString condition = c.choiceConditions.value(c.choices.indexOf(in.text));
            if (!condition.isEmpty())
                parts << condition;
            break;
        }
        }
    }
    // A null where is allowed for a validation-only call. An empty parts list leaves the clause
    // empty, so sql() then adds only the definition's fixed condition.
    if (where) {
        where->clause = parts.isEmpty() ? QString() : QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
        where->params = params;
    }
    return true;
}

SqlCondition ReportWhere::condition() const
{
    // Strips a leading "where " case-insensitively, so " where a.sfzf = ? and a.kdrq >= ?" becomes
    // "a.sfzf = ? and a.kdrq >= ?"; mid(6) drops exactly those six characters.
    QString c = clause.trimmed();
    if (c.startsWith(QStringLiteral("where "), Qt::CaseInsensitive))
        c = c.mid(6).trimmed();
    return SqlCondition{c, params};
}

// ------------------------------------------------------------------ definition

QString ReportDefinition::sql(const QString &where) const
{
    // Without a fixed condition, the where text is inserted as given, including an empty one.
    if (condition.isEmpty())
        return head + where + tail;
    // With condition "a.sfzf<>'Y'", an empty where gives " where a.sfzf<>'Y'" and " where x = ?"
    // gives " where x = ? and a.sfzf<>'Y'". The design query becomes " where 1=2  and
    // a.sfzf<>'Y'".
    return head + (where.isEmpty() ? QStringLiteral(" where ") + condition : where + QStringLiteral(" and ") + condition)
           + tail;
}

QString ReportDefinition::layoutName() const
{
    // "sp_cgzhmx" gives "cgzhmx"; a unit without the "sp_" prefix is used unchanged.
    return unit.startsWith(QStringLiteral("sp_")) ? unit.mid(3) : unit;
}

QString ReportDefinition::rightCode(int k) const
{
    // Any k outside 1..4, or a menu code not ending in 'z', yields an empty right code.
    if (k < 1 || k > 4 || !menuCode.endsWith(QLatin1Char('z')))
        return QString();
    // "04a3f2z" with k = 1 and infix "k": the 'z' is chopped, giving "04a3f2" + "k" + "1z" =
    // "04a3f2k1z".
    return menuCode.chopped(1) + rightInfix + QStringLiteral("%1z").arg(k);
}

QVector<DBGridColumn> ReportGridColumns(const QVector<ReportColumn> &columns)
{
    using Footer = ReportColumn::Footer;
    QVector<DBGridColumn> out;
    out.reserve(columns.size());
    for (const ReportColumn &rc : columns) {
        DBGridColumn c;
        c.fieldName = rc.field;
        c.title = rc.title;
        c.width = rc.width;
        // The format strings are copied from DisplaySettings when the columns are built; later
        // changes to those settings do not reach an open grid.
        switch (rc.mask) {
        case ReportColumn::Mask::None:
            break;
        case ReportColumn::Mask::Quantity:
            c.displayFormat = DisplaySettings.QuantityFormat;
            break;
        case ReportColumn::Mask::Price:
            c.displayFormat = DisplaySettings.PriceFormat;
            break;
        case ReportColumn::Mask::Amount:
            c.displayFormat = DisplaySettings.AmountFormat;
            break;
        }
        // The grid centres the labels and the count (its footer style);
        // the sums keep the column's own (right) alignment.
        switch (rc.footer) {
        case Footer::None:
            break;
        case Footer::Count:
            // Each footer is two lines: a label line, then the value line (count or sum).
            c.footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
            break;
        case Footer::QuantitySum:
            c.footers = {DBGridFooter::label(QStringLiteral("总计")), DBGridFooter::sum()};
            break;
        case Footer::AmountSum:
            c.footers = {DBGridFooter::label(QStringLiteral("总额")), DBGridFooter::sum()};
            break;
        }
        out << c;
    }
    return out;
}

// ------------------------------------------------------------------ window

ReportWindow::ReportWindow(ReportDefinition definition, QWidget *parent)
    : QWidget(parent), frReport1(std::make_unique<TfrReport>()), m_definition(std::move(definition))
{
    // The object name is the unit + "_frm".
    setObjectName(m_definition.formName());
    setWindowTitle(m_definition.caption);
    OmitWindowButtons(this);
    resize(755, 453);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(45);
    QHBoxLayout *bar = NewDrawnBar(Panel1);
    auto button = [this, bar](const char *name, const QString &text) {
        QPushButton *b = StockUi::ToolButton(Panel1, QString::fromLatin1(name), text);
        bar->addWidget(b);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", QStringLiteral("查询&F"));
    SpeedButton2 = button("SpeedButton2", QStringLiteral("打印&P"));
    SpeedButton3 = button("SpeedButton3", QStringLiteral("导出&C"));
    // SpeedButton4 stays null without the column dialog, which is why its connect below is
    // guarded.
    if (m_definition.columnDialog)
        SpeedButton4 = button("SpeedButton4", QStringLiteral("网格列&T"));
    SpeedButton5 = button(qPrintable(m_definition.quitButton), QStringLiteral("退出&Q"));
    bar->addStretch();
    connect(SpeedButton1, &QPushButton::clicked, this, &ReportWindow::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReportWindow::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &ReportWindow::SpeedButton3Click);
    if (SpeedButton4)
        connect(SpeedButton4, &QPushButton::clicked, this, &ReportWindow::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &ReportWindow::SpeedButton5Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(m_definition.caption + QStringLiteral("打印"));
    N1->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    N3 = PopupMenu1->addAction(m_definition.caption + QStringLiteral("设计"));
    N3->setObjectName(QStringLiteral("N3"));
    connect(N1, &QAction::triggered, this, &ReportWindow::N1Click);
    connect(N3, &QAction::triggered, this, &ReportWindow::N3Click);

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->setWindowed(true); // a report over years of lines holds only the rows in view
    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(ADOQuery1);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setTitleColors(Qt::blue, QColor(166, 202, 240));
    DBGridEh1->setFooterStyle(Qt::blue, true, DBGridEh::FooterTexts::Centred);
    DBGridEh1->setColumns(ReportGridColumns(m_definition.columns));
    DBGridEh1->setFrozenCols(m_definition.frozenCols);
    // The rule returns an invalid QColor for rows with neither flag set to Y. Because the void
    // check runs second, it wins over approved.
    if (m_definition.stateColours) {
        DataSet *ds = ADOQuery1;
        DBGridEh1->setRowFontColorRule([ds](int row) {
            // approved blue, then void red: a void document shows red
            QColor c;
            if (ds->valueAt(row, QStringLiteral("sfsh")).toString() == QLatin1String("Y"))
                c = QColor(0, 0, 255);
            if (ds->valueAt(row, QStringLiteral("sfzf")).toString() == QLatin1String("Y"))
                c = QColor(255, 0, 0);
            return c;
        });
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGridEh1, 1);

    // FormCreate: the layout the user left, when there is one.
    StockUi::LoadGridLayout(DBGridEh1, m_definition.layoutName(), m_definition.frozenCols);
}

ReportWindow::~ReportWindow() = default;

CriteriaDialog *ReportWindow::CreateCriteriaDialog()
{
    return new CriteriaDialog(this);
}

bool ReportWindow::allowed(int k) const
{
    return RightsAllow(m_definition.rightCode(k));
}

void ReportWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The guard makes rights and the design query run only on the first showing; a later showing
    // does not replace rows the user has already queried.
    if (!m_shown) {
        m_shown = true;
        FormShow();
        MaximizeInHost(this); // and again whenever it is activated
    }
}

void ReportWindow::FormShow()
{
    // Rights are applied before the design query, so a failing design query still leaves the
    // controls gated.
    ApplyRights();
    OpenDesignQuery();
}

void ReportWindow::ApplyRights()
{
    SpeedButton1->setEnabled(allowed(1));
    N1->setEnabled(allowed(2));
    N3->setEnabled(allowed(3));
    SpeedButton3->setEnabled(allowed(4));
}

void ReportWindow::OpenDesignQuery()
{
    // Columns, no rows: nothing is read until the user asks.
    RunStatement(m_definition.designSql(), {}); // a failure leaves the grid empty
}

bool ReportWindow::RunQuery(const ReportWhere &where, QString *error)
{
    // The definition appends its fixed condition and tail to the clause; params must match the "?"
    // order of the clause.
    return RunStatement(m_definition.sql(where.clause), where.params, error);
}

bool ReportWindow::RunStatement(const QString &sql, const QVariantList &params, QString *error)
{
    // Closing first means the new SQL and parameters are set on a closed data set before open,
    // which replaces the previous rows.
    ADOQuery1->close();
    ADOQuery1->setSql(sql);
    ADOQuery1->setParams(params);
    return ADOQuery1->open(error);
}

// The inputs are ignored here; an override can read them, for example the year box's date.
bool ReportWindow::RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &, QString *error)
{
    return RunQuery(where, error);
}

void ReportWindow::SpeedButton1Click()
{
    // The right is checked again here, not just through the disabled button.
    if (!allowed(1))
        return;
    // The unique_ptr deletes the dialog once exec returns. An override returning null simply opens
    // nothing.
    const std::unique_ptr<CriteriaDialog> dialog(CreateCriteriaDialog());
    if (dialog)
        dialog->exec();
}

void ReportWindow::SpeedButton2Click()
{
    // Maps the button's bottom-left corner to screen coordinates, so the menu opens just below the
    // button.
    PopupMenu1->popup(SpeedButton2->mapToGlobal(QPoint(0, SpeedButton2->height())));
}

void ReportWindow::N1Click()
{
    if (!allowed(2))
        return;
    // The rows and extra texts come from the virtual PrintRows and PrintTexts, so a subclass can
    // print a data set or fields of its own.
    StockUi::PrintReport(frReport1.get(), m_definition.templatePath(), QStringLiteral("frDBDataSet1"), PrintRows(), this,
                         PrintTexts());
}

void ReportWindow::N3Click()
{
    if (!allowed(3))
        return;
    StockUi::DesignReport(frReport1.get(), m_definition.templatePath(), this);
}

void ReportWindow::SpeedButton3Click()
{
    if (!allowed(4))
        return;
    ExportGrid(m_definition.caption, DBGridEh1);
}

void ReportWindow::SpeedButton4Click()
{
    StockUi::ShowColumnDialog(DBGridEh1, this, m_definition.columnDialogWidth);
}

void ReportWindow::SpeedButton5Click()
{
    // If the grid reports a host window, that window is closed; otherwise this widget closes
    // itself.
    if (QWidget *host = DBGridEh1->hostWindow())
        host->close();
    else
        close();
}

void ReportWindow::closeEvent(QCloseEvent *event)
{
    // The event is never ignored, so the layout save happens first and the base close then
    // proceeds whatever the save did.
    DBGridEh1->SaveLayout(m_definition.layoutName()); // a failure does not keep the window open
    QWidget::closeEvent(event);
}
