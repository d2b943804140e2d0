#pragma once
// The report pair: every detail report ("明细表", one row per document line)
// and every summary report ("汇总表", one row per goods or partner) is a
// ReportWindow, a child window showing one read-only grid over one query,
// and its CriteriaDialog "查询" (CriteriaDialog.h), which turns the filled
// criteria into the query's where clause and runs it in the window.
//
// A report is described by a ReportDefinition (data only); the window and its
// dialog are made from it (new ReportWindow(CgzhmxReport())): the dialog's
// form name is the report's unit + "find_frm" ("sp_cgzhmxfind_frm"). Only a
// report with behaviour of its own (a query, checks or print texts of its
// own) subclasses ReportWindow.
//
// The window:
//   Panel1 tool bar: SpeedButton1 "查询&F" (k1), SpeedButton2 "打印&P" (the
//   popup: N1 "<caption>打印" k2, N3 "<caption>设计" k3), SpeedButton3
//   "导出&C" (k4), SpeedButton4 "网格列&T", SpeedButton5 "退出&Q". The rights
//   are the menu code with "k1".."k4" before its closing "z"; a control the
//   operator may not use is disabled when the window is first shown, and its
//   handler refuses as well.
//   DBGridEh1 over ADOQuery1: read-only, multi-column title sort, two footer
//   lines, the report's frozen columns, approved rows blue and void rows red
//   where the report asks for it. It opens on the design query (head + " where 1=2 "
//   + tail): columns, no rows, zero footers. ADOQuery1 is windowed (see
//   DataSet.h): a big result stays in its snapshot and the grid, footers,
//   title sorting, print and export read it from there. Its column layout is
//   kept in table/<unit without "sp_"> (loaded on creation, saved on close).
//   Print fills "Memo100" with the company and "Memo18" with the operator
//   and previews report/<unit>.frf over the rows in their current order; a
//   missing template ends print and design silently.
//
// Values typed into the dialog never become part of the SQL text: every
// criterion is a "?" with its value bound (ReportWhere).
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <QWidget>
#include <memory>

#include "platform/grid/DataSetModel.h"
#include "reference/WarehouseFilter.h" // SqlCondition

class CriteriaDialog;
class DBGridEh;
class DataSet;
class QAction;
class QMenu;
class QPushButton;
class TfrReport;

// ------------------------------------------------------------------ columns

struct ReportColumn {
    // The display mask of a numeric column, from DisplaySettings.
    enum class Mask { None, Quantity, Price, Amount };
    // Footer lines: "记录数" over the row count, "总计" over the sum of a
    // quantity, "总额" over the sum of an amount.
    enum class Footer { None, Count, QuantitySum, AmountSum };

    QString field;
    QString title;
    int width = 60;
    Mask mask = Mask::None;
    Footer footer = Footer::None;
};

// ------------------------------------------------------------------ criteria

struct ReportCriterion {
    enum class Kind {
        Equal,      // column = text
        Contains,   // column like "%text%" (the text's own % and _ stay wildcards)
        TreePrefix, // column like code + "%": the picked node and every node below it
        Warehouse,  // a warehouse filter text: "A", "/A/B/", "\A\B\" (WarehouseFilter.h)
        DateRange,  // two ticked date boxes: column >= from, column < to + 1 day
        Year,       // a year box: no condition of its own; the window reads the year (YearlyWindows.h)
        Choice,     // a radio group: the chosen item's condition (none for an item without one)
    };
    enum class Control {
        Edit,     // a text box
        ReadOnly, // a read-only (aqua) box filled by its picker only
        Combo,    // an editable list, filled from listSql when the dialog is shown
        YesNo,    // an editable list of "Y" and "N", typed in capitals
        Dates,    // two date boxes with tick boxes, "到" between them
        Year,     // a date box showing only its year ("yyyy年"), changed with up-down arrows
        Radio,    // a row of radio buttons, one of them chosen
    };
    enum class Picker { None, Goods, Category, Partner, Person, Department, Region, Industry, Warehouses };

    QString label;      // caption above the control ("商品名称%", "作废")
    QString objectName; // the control ("Edit51"); the second date box in objectName2
    QString objectName2;
    QString column;     // "b.spmc"
    Kind kind = Kind::Equal;
    Control control = Control::Edit;
    Picker picker = Picker::None;
    QString pickerButton;  // "SpeedButton6" ("多仓库" for the warehouse chooser)
    bool capitals = false; // typed letters become capitals
    QString listSql;       // Combo: one column, in the list's order
    QString defaultText;   // the text the box shows when the dialog opens ("N")
    bool ticked = true;    // Dates: both boxes ticked when the dialog opens
    int tab = -1;          // place in the dialog (tab order); -1: after the others, in list order
    bool aloneInRow = false; // the dialog leaves the place beside it empty
    QStringList choices;          // Radio: the items' captions, in order
    QStringList choiceConditions; // Radio: each item's condition (the program's own SQL); empty: none
};

// The usual criteria, as report definitions list them.
namespace Criteria {
using Picker = ReportCriterion::Picker;
// A text box: exact, or contains when the label ends in "%".
ReportCriterion Text(const QString &label, const QString &objectName, const QString &column, int tab = -1);
// An exact text box whose letters are typed in capitals (document numbers).
ReportCriterion Capitals(const QString &label, const QString &objectName, const QString &column, int tab = -1);
// A code box with its "▼" picker (goods, partner, person): exact.
ReportCriterion Code(const QString &label, const QString &objectName, const QString &column, Picker picker,
                     const QString &button, int tab = -1);
// A read-only box with a tree picker (category, department, region,
// industry): the picked node and every node below it.
ReportCriterion Tree(const QString &label, const QString &objectName, const QString &column, Picker picker,
                     const QString &button, int tab = -1);
// An editable list filled by `sql` (one column): exact.
ReportCriterion List(const QString &label, const QString &objectName, const QString &column, const QString &sql,
                     int tab = -1);
// "Y" / "N" in capitals, showing `defaultText` when the dialog opens.
ReportCriterion YesNo(const QString &label, const QString &objectName, const QString &column,
                      const QString &defaultText = QString(), int tab = -1);
// The warehouse list with "多仓库" (SpeedButton81) and a warehouse filter text.
ReportCriterion Warehouse(const QString &label, const QString &objectName, const QString &column, int tab = -1);
// Two date boxes, this month, ticked or not: whole days at both ends.
ReportCriterion Dates(const QString &label, const QString &from, const QString &to, const QString &column,
                      bool ticked, int tab = -1);
// The year box of the yearly analyses, showing this year when the dialog opens.
ReportCriterion Year(const QString &label, const QString &objectName, int tab = -1);
// A radio group of items, each with its condition ("" adds none); the first
// item is chosen when the dialog opens.
ReportCriterion Choice(const QString &label, const QString &objectName, const QStringList &choices,
                       const QStringList &conditions, int tab = -1);
} // namespace Criteria

// The names report definitions are written with: `using namespace
// ReportTerms;` gives the criteria above, Picker, Mask and Footer.
namespace ReportTerms {
using namespace Criteria;
using Mask = ReportColumn::Mask;
using Footer = ReportColumn::Footer;
} // namespace ReportTerms

// What the user gave for one criterion.
struct CriterionInput {
    QString text;        // the box's text as typed (not trimmed); a radio group: the chosen item
    QString code;        // TreePrefix: the code of the picked node
    bool fromTicked = false;
    QDate from;          // also the date of a year box
    bool toTicked = false;
    QDate to;
};

// The where clause of a report query and its bound values.
struct ReportWhere {
    QString clause;      // " where a.sfzf = ? and a.kdrq >= ?"; empty: no condition
    QVariantList params; // in the order of the "?"

    // The same as a condition to put into a statement of one's own
    // ("a.sfzf = ? and a.kdrq >= ?").
    SqlCondition condition() const;
};

// Builds the where clause: for every criterion in list order whose box is
// not empty (date boxes: ticked), its condition. False for a malformed
// warehouse list: *message is then the box's label + "不规范!" and nothing
// may run.
bool BuildReportWhere(const QVector<ReportCriterion> &criteria, const QVector<CriterionInput> &inputs,
                      ReportWhere *where, QString *message);

// ------------------------------------------------------------------ definition

struct ReportDefinition {
    QString unit;       // "sp_cgzhmx": form sp_cgzhmx_frm, layout table/cgzhmx, template report/sp_cgzhmx.frf
    QString caption;    // "采购进货明细表": window, export title, popup items
    QString menuCode;   // "04a3f2z": the main-menu entry; the rights derive from it
    QString rightInfix = QStringLiteral("k"); // "04a3f2" + "k1".."k4" + "z" ("f" for "04a6f1z")
    QString head;       // select list and from clause
    QString tail;       // after the where clause: " order by a.djbh,b.id "
    QString condition;  // always added to the criteria ("a.sfzf<>'Y'"); empty: none
    QVector<ReportColumn> columns;
    int frozenCols = 2;
    bool stateColours = false; // approved ("sfsh" Y) blue, void ("sfzf" Y) red
    bool columnDialog = true;  // the button 网格列&T
    QString quitButton = QStringLiteral("SpeedButton5"); // the objectName of 退出&Q
    int columnDialogWidth = 0; // ColumnWidth of the column dialog; 0: its own
    QVector<ReportCriterion> criteria;

    QString formName() const { return unit + QStringLiteral("_frm"); }
    QString layoutName() const; // "cgzhmx"
    QString templatePath() const { return QStringLiteral("report/") + unit + QStringLiteral(".frf"); }
    // k in 1..4: query, print, design, export ("04a3f2k1z").
    QString rightCode(int k) const;
    // head + where (and the fixed condition) + tail; designSql() with " where 1=2 ".
    QString sql(const QString &where) const;
    QString designSql() const { return sql(QStringLiteral(" where 1=2 ")); }
};

// The grid columns of a definition, with masks and footers.
QVector<DBGridColumn> ReportGridColumns(const QVector<ReportColumn> &columns);

// The two reports of a document kind: "<name>明细表" (unit sp_<doc>mx) and
// "<name>汇总表" (sp_<doc>hz).
enum class KindReport { Detail, Summary };

// ------------------------------------------------------------------ window

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportWindow(ReportDefinition definition, QWidget *parent = nullptr);
    ~ReportWindow() override;

    const ReportDefinition &definition() const { return m_definition; }

    QWidget *Panel1 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // 查询&F
    QPushButton *SpeedButton2 = nullptr; // 打印&P
    QPushButton *SpeedButton3 = nullptr; // 导出&C
    QPushButton *SpeedButton4 = nullptr; // 网格列&T (none without the column dialog)
    QPushButton *SpeedButton5 = nullptr; // 退出&Q (named by ReportDefinition::quitButton)
    DBGridEh *DBGridEh1 = nullptr;
    DataSet *ADOQuery1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr; // print
    QAction *N3 = nullptr; // design
    std::unique_ptr<TfrReport> frReport1;

    // Replaces the rows: closes the query, gives it the report's head + where +
    // tail with the bound values and opens it. False (the query left closed,
    // the grid empty) when the database refuses it.
    bool RunQuery(const ReportWhere &where, QString *error = nullptr);
    // The same for a statement of the window's own with its bound values.
    bool RunStatement(const QString &sql, const QVariantList &params, QString *error = nullptr);
    // What the criteria dialog's 确定&Y runs: the where clause of its boxes
    // and what they hold. By default RunQuery(where).
    virtual bool RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &inputs, QString *error);

public Q_SLOTS:
    void FormShow();           // rights, then the design query (first showing only)
    void SpeedButton1Click();  // 查询&F: the criteria dialog, modal
    void SpeedButton2Click();  // 打印&P: the popup under the button
    void N1Click();            // print preview
    void N3Click();            // designer
    virtual void SpeedButton3Click(); // 导出&C
    void SpeedButton4Click();  // 网格列&T
    void SpeedButton5Click();  // 退出&Q

    // The report's criteria dialog "查询", owned by the caller: by default
    // the one its definition describes (CriteriaDialog(this)).
    virtual CriteriaDialog *CreateCriteriaDialog();

protected:
    // Enables the gated controls by the operator's rights.
    virtual void ApplyRights();
    // The query the window opens on: columns, no rows.
    virtual void OpenDesignQuery();
    // Texts of named report objects filled besides "Memo100" and "Memo18".
    virtual QHash<QString, QString> PrintTexts() const { return {}; }
    // The rows the print reads ("frDBDataSet1"): the window's query.
    virtual DataSet *PrintRows() { return ADOQuery1; }
    bool allowed(int k) const;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ReportDefinition m_definition;
    bool m_shown = false;
};
