#pragma once
// The document search dialog "查询" (Tsp_<doc>glfind_frm): the criteria of a
// kind's documents, turned into the where clause of a header query. The
// dialog reads and writes no window's rows: it hands the clause to its
// target, which reopens its own header query with it. Opened by 查询&F of a
// document list (the target is the list's showFound); a picker of documents
// opens it with a target of its own (DocumentListPicker::showFound).
//
// The criteria are ReportCriterion rows (ReportPair.h) and the where clause
// comes from BuildReportWhere, the same rules as the report criteria:
//   a label ending in "%" is a contains-match (like "%text%"), any other text
//   an exact match, the department a prefix match on the picked node's code,
//   the warehouse box a warehouse filter text ("A", "/A/B/", "\A\B\"), and a
//   ticked date box a whole-day bound (>= from, < to + 1 day, so both ends
//   are inclusive). Every value is bound; texts are taken as typed.
// The target's statement is its select + where + " order by djbh desc",
// without a row limit.
//
// Opening: the lists are filled afresh (settlement methods, warehouses), the
// date boxes hold 1 January and 31 December of this year, unticked, every
// other box is empty. 确定&Y (SpeedButton1) searches and the dialog stays
// open with its criteria for further searches until 退出&Q (SpeedButton2),
// Esc or the close box. A malformed warehouse text shows "<label>不规范!" and
// leaves the target untouched; a query the database refuses (the target
// answers false) shows "查询过程中出现错误!" and leaves the target closed (no
// rows).
//
// Keys: Enter runs 确定&Y (in a list only while its drop-down is closed), Esc
// closes. "▼" opens the partner (its code), person (its code) or department
// picker (the node's name shown, its code kept; the root removes the
// criterion); "多仓库" (SpeedButton81) the multi-warehouse chooser (its
// warehouse filter text). The pickers are created on first use and freed
// when the dialog closes.
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "common/DocumentKind.h"
#include "reports/CriteriaDialog.h"

class DataSet;
class DocumentListWindow;
class QComboBox;
class QLineEdit;
class QPushButton;
class TickDateEdit;

struct SearchShape;

// Where a search goes: the target reopens its header query with `where`
// (" where …" with its bound values `params`; empty: every row) and `order`
// (" order by djbh desc"); false when the database refused the query, which
// leaves the target closed.
using DocumentSearchTarget =
    std::function<bool(const QString &where, const QVariantList &params, const QString &order)>;

// The criteria of a kind's search dialog, in the order in which their
// conditions are appended (the tab order is in ReportCriterion::tab): the
// search of the kind's own, else the standard search of its shape
// (KindDefinition::search). Empty for a kind without a search.
QVector<ReportCriterion> DocumentSearchCriteria(const DocumentKind &kind);
// The standard search of a shape: 单据编号, 备注%, the partner's code and
// name%, the staff's code and name, 结帐方式, 审核, 作废, and what the shape
// adds (department, partner's number%, warehouse), the document dates and the
// due dates.
QVector<ReportCriterion> StandardSearchCriteria(const DocumentKind &kind, const SearchShape &shape);

// The boxes list searches share, at the given places (tab): 单据编号 Edit1
// and 备注% Edit2 (tab, tab + 1); the partner's code Edit3 (▼ SpeedButton3)
// and name% Edit4 under `partner` ("往来单位"); the staff's code Edit5
// (▼ SpeedButton4) and name Edit6; 审核 ComboBox1 and 作废 ComboBox2; the
// document dates DateTimePicker1..2 under `label`, unticked.
namespace SearchBoxes {
QVector<ReportCriterion> NumberAndRemark(int tab = 0);
QVector<ReportCriterion> Partner(const QString &partner, int tab);
QVector<ReportCriterion> Staff(int tab);
QVector<ReportCriterion> States(int tab);
ReportCriterion DocumentDates(const QString &label, int tab);
} // namespace SearchBoxes

class DocumentSearchDialog : public QDialog {
    Q_OBJECT
public:
    // A search handed to `target`.
    DocumentSearchDialog(const QString &formName, const QVector<ReportCriterion> &criteria,
                         DocumentSearchTarget target, QWidget *parent = nullptr);
    // The search dialog of a list window, handed to the list.
    explicit DocumentSearchDialog(DocumentListWindow *list);

    const QVector<ReportCriterion> &criteria() const { return m_boxes.criteria(); }

    // A condition every search of this dialog adds before the criteria's
    // (bound values), asked for at each search: a picker that lists one
    // partner's documents keeps to that partner.
    void setFixedCondition(std::function<SqlCondition()> condition) { m_fixed = std::move(condition); }
    // The order of the result; " order by djbh desc" unless set.
    void setOrder(const QString &order) { m_order = order; }

    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    // The controls by objectName ("Edit1", "ComboBox120", "DateTimePicker1"),
    // null when the dialog has none of that type by that name.
    QLineEdit *edit(const QString &objectName) const { return m_boxes.edit(indexOf(objectName)); }
    QComboBox *combo(const QString &objectName) const { return m_boxes.combo(indexOf(objectName)); }
    TickDateEdit *date(const QString &objectName) const;
    QPushButton *pickerButton(const QString &objectName) const; // "SpeedButton3", "SpeedButton81"
    // The criterion whose control (or either date box) has this objectName, or -1.
    int indexOf(const QString &objectName) const { return m_boxes.indexOf(objectName); }
    // A box's text (lists: the edit text) by the criterion's objectName.
    QString text(const QString &objectName) const { return m_boxes.text(indexOf(objectName)); }
    void setText(const QString &objectName, const QString &text) { m_boxes.setText(indexOf(objectName), text); }
    // A picked tree node (department): its code kept, its name shown.
    void setPickedNode(const QString &objectName, const QString &code, const QString &name)
    {
        m_boxes.setPickedNode(indexOf(objectName), code, name);
    }

    // What the boxes hold now, one entry per criterion.
    QVector<CriterionInput> inputs() const { return m_boxes.inputs(); }
    // The reference pickers the dialog keeps until it closes.
    QList<QWidget *> keptPickers() const { return m_boxes.keptPickers(); }

public Q_SLOTS:
    void FormShow();          // the defaults
    void SpeedButton1Click(); // 确定&Y: search
    void SpeedButton2Click(); // 退出&Q
    void PickerClick(int i);  // the "▼" or "多仓库" of criterion i

protected:
    void showEvent(QShowEvent *event) override;
    // Every way of closing ends here: the pickers the dialog may have opened are freed.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CriteriaBoxes m_boxes;
    DocumentSearchTarget m_target;
    std::function<SqlCondition()> m_fixed;
    QString m_order = QStringLiteral(" order by djbh desc");
};
