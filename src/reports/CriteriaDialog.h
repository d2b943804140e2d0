#pragma once
// The criteria dialog "查询" of a report window (ReportPair.h): one box per
// criterion of the window's definition, each with its caption above it, two per
// row in the report's tab order; "确定&Y" (SpeedButton1) and "退出&Q"
// (SpeedButton2) at the bottom.
//
// When shown it starts from the defaults: the lists filled afresh, the date
// boxes on the first and last day of the current month (ticked where the
// definition says so), a year box on the first day of the current month, 作废 "N",
// a radio group on its first item, every other box empty and no tree node
// picked.
//
// 确定&Y builds the where clause (BuildReportWhere) and runs it in the
// window; the dialog stays open for further queries. A malformed warehouse
// list shows "<label>不规范!" and runs nothing; a query the database refuses
// shows "查询过程中出现错误!" and leaves the window empty.
//
// Keys: Enter runs 确定&Y (in a list only while it is closed; also on a
// radio button), Esc closes.
//
// The "▼" buttons open the pickers: goods (value mode, caller code 5, the
// goods' code), goods category, department, region and industry
// (the node's code is kept, its name shown; the root removes the
// criterion), partner and person (their code); "多仓库" the
// multi-warehouse chooser (its warehouse filter text). A picker is created
// on first use and freed when the dialog closes; a picker closed without a
// choice changes nothing. The goods "▼" stays disabled while no goods picker
// is installed (InstallGoodsPicker, at start-up).
#include <QDialog>
#include <QPointer>
#include <QVector>
#include <optional>

#include "reference/ReferencePicker.h"
#include "reports/ReportPair.h"

class QComboBox;
class QDateEdit;
class QDate;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TickDateEdit;
class Tsp_bmselect_frm;
class Tsp_dqselect_frm;
class Tsp_find_ck_select_frm;
class Tsp_flselect_frm;
class Tsp_hyselect_frm;
class Tsp_ryselect_frm;
class Tsp_wldwselect_frm;

// The labelled boxes of a list of criteria inside a dialog, shared by the
// report criteria dialog and the document search dialog
// (DocumentSearchDialog.h): it builds them, sets their defaults, reads them
// back, opens the pickers of their "▼" / "多仓库" buttons and frees those
// pickers again (at the latest when it goes). The dialog filters the keys of
// the boxes (it is installed as their event filter) and runs the query.
class CriteriaBoxes {
public:
    struct Style {
        bool wideDates = false;          // a date range takes a whole row (else two boxes a row)
        bool longLists = false;          // lists drop 20 rows and their drop-down's keys are filtered too
        bool tabThroughChildren = false; // tab through every focusable part of a box (else its control or dates)
        bool goodsPickers = true;        // goods and category "▼" work (else disabled, never opened nor freed)
        bool blueButtons = false;        // 确定&Y and 退出&Q with blue captions
    };
    CriteriaBoxes(QDialog *dialog, const QVector<ReportCriterion> &criteria, const Style &style);
    ~CriteriaBoxes();
    CriteriaBoxes(const CriteriaBoxes &) = delete;
    CriteriaBoxes &operator=(const CriteriaBoxes &) = delete;

    const QVector<ReportCriterion> &criteria() const { return m_criteria; }

    // Lays the boxes out in tab order (criteria without a place follow in
    // list order) with 确定&Y (ok) and 退出&Q (quit) below them.
    void build(QPushButton *&ok, QPushButton *&quit);

    // The controls of criterion i (null where the kind has none).
    QLineEdit *edit(int i) const;
    QComboBox *combo(int i) const;
    TickDateEdit *fromDate(int i) const;
    TickDateEdit *toDate(int i) const;
    QDateEdit *yearBox(int i) const;
    QPushButton *button(int i) const;
    // The criterion whose control (or either date box) has this objectName, or -1.
    int indexOf(const QString &objectName) const;
    // The box's text of criterion i (lists: the edit text; radio groups: the
    // chosen item, set by its caption).
    QString text(int i) const;
    void setText(int i, const QString &text);
    // A picked tree node (category, department): its code kept, its name shown.
    void setPickedNode(int i, const QString &code, const QString &name);
    QString pickedCode(int i) const;
    // What the boxes hold now, one entry per criterion.
    QVector<CriterionInput> inputs() const;

    // The defaults: the lists filled afresh, the date boxes on from .. to,
    // ticked as each criterion says (or as `tick` says), every other box its
    // default text and no tree node picked.
    void reset(const QDate &from, const QDate &to, std::optional<bool> tick = std::nullopt);
    // The where clause of what the boxes hold (a date still being typed
    // counts); a refusal ("<label>不规范!") is shown and gives false.
    bool where(ReportWhere *where) const;
    // The "▼" or "多仓库" of criterion i.
    void pick(int i);
    // Frees the pickers of the kinds the boxes open (ReferencePicker.h).
    void freePickers();
    // The reference pickers kept now (the goods picker aside).
    QList<QWidget *> keptPickers() const;

private:
    struct Box {
        QWidget *control = nullptr;
        QLineEdit *edit = nullptr;
        QComboBox *combo = nullptr;
        TickDateEdit *from = nullptr;
        TickDateEdit *to = nullptr;
        QDateEdit *year = nullptr;
        QPushButton *button = nullptr;
        QList<QRadioButton *> radios; // a radio group's items
        QString code; // picked tree node
    };
    QWidget *buildControl(int i, Box &box);
    void fillList(int i);

    QDialog *m_dialog;
    QVector<ReportCriterion> m_criteria;
    Style m_style;
    QVector<Box> m_boxes;
    QPointer<QDialog> m_goodsPicker;
    KeptPicker<Tsp_flselect_frm> m_categoryPicker;
    KeptPicker<Tsp_bmselect_frm> m_departmentPicker;
    KeptPicker<Tsp_dqselect_frm> m_regionPicker;
    KeptPicker<Tsp_hyselect_frm> m_industryPicker;
    KeptPicker<Tsp_ryselect_frm> m_personPicker;
    KeptPicker<Tsp_wldwselect_frm> m_partnerPicker;
    KeptPicker<Tsp_find_ck_select_frm> m_warehousePicker;
};

class CriteriaDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog of the window's report, named after it: its unit + "find_frm".
    explicit CriteriaDialog(ReportWindow *window);

    ReportWindow *window() const { return m_window; }
    const QVector<ReportCriterion> &criteria() const { return m_boxes.criteria(); }

    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    // The controls of criterion i (null where the kind has none).
    QLineEdit *lineEdit(int i) const { return m_boxes.edit(i); }
    QComboBox *comboBox(int i) const { return m_boxes.combo(i); }
    TickDateEdit *fromDate(int i) const { return m_boxes.fromDate(i); }
    TickDateEdit *toDate(int i) const { return m_boxes.toDate(i); }
    QDateEdit *yearBox(int i) const { return m_boxes.yearBox(i); }
    QPushButton *pickerButton(int i) const { return m_boxes.button(i); }
    // The reference pickers the dialog keeps until it closes.
    QList<QWidget *> keptPickers() const { return m_boxes.keptPickers(); }
    // The criterion whose control (or first date box) has this objectName, or -1.
    int indexOf(const QString &objectName) const { return m_boxes.indexOf(objectName); }
    // The box's text of criterion i (combo boxes: the edit text).
    QString text(int i) const { return m_boxes.text(i); }
    void setText(int i, const QString &text) { m_boxes.setText(i, text); }
    // A picked tree node (category, department): its code kept, its name shown.
    void setPickedNode(int i, const QString &code, const QString &name) { m_boxes.setPickedNode(i, code, name); }
    QString pickedCode(int i) const { return m_boxes.pickedCode(i); }

    // What the boxes hold now, one entry per criterion.
    QVector<CriterionInput> inputs() const { return m_boxes.inputs(); }

public Q_SLOTS:
    void FormShow();          // the defaults
    void SpeedButton1Click(); // 确定&Y
    void SpeedButton2Click(); // 退出&Q
    void PickerClick(int i);  // the "▼" or "多仓库" of criterion i

protected:
    CriteriaDialog(const QString &formName, ReportWindow *window);

    void showEvent(QShowEvent *event) override;
    // Every way of closing ends here: the pickers the dialog created are freed.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<ReportWindow> m_window;
    CriteriaBoxes m_boxes;
};
