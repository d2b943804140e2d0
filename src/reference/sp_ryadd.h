#pragma once
// The personnel add and edit dialogs. Both work for a host list (the list
// window's query, or the personnel picker's for the picker's twins): they
// write the row to sp_ryb and the host then shows it as stored, the added row
// after its last one, the edited row in its place. Each keeps the
// department code chosen with the department picker, which it frees when it
// closes.
//
// Boxes: 人员编号 Edit1, 人员姓名 Edit21 (F1/F2 name look-up), 所在部门 Edit3
// (read-only, "▼" SpeedButton4 chooses), 职位名称 Edit4, 备注 Memo1, and in the
// edit dialog 停用 CheckBox1; "确定&Y" SpeedButton1, "退出&Q" SpeedButton2.
// Enter in a one-line box or on the check box confirms (in the name box only
// while the look-up list is hidden); Esc closes.
#include <QDialog>
#include <QVariantMap>

#include "reference/ReferencePicker.h"

class DataSet;
class Tsp_bmselect_frm;
class NameLookup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class PersonnelEditDialog : public QDialog {
    Q_OBJECT
public:
    DataSet *host() const { return m_host; }

    QString ChosenDepartmentCode;
    KeptPicker<Tsp_bmselect_frm> DepartmentPicker; // freed when the dialog closes

    QLabel *Label1 = nullptr;   // 人员编号
    QLineEdit *Edit1 = nullptr; // code
    QLineEdit *Edit21 = nullptr; // name
    QLineEdit *Edit3 = nullptr; // department name
    QPushButton *SpeedButton4 = nullptr; // ▼
    QLineEdit *Edit4 = nullptr; // position
    QPlainTextEdit *Memo1 = nullptr; // remark
    QCheckBox *CheckBox1 = nullptr;  // 停用 (edit dialog only)
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q
    NameLookup *nameLookup() const { return m_lookup; }

public Q_SLOTS:
    virtual void SpeedButton1Click() = 0;
    void SpeedButton2Click();
    void SpeedButton4Click(); // department picker

protected:
    PersonnelEditDialog(const QString &formName, const QString &caption, bool withDeactivated, DataSet *host,
                        QWidget *parent);
    // The department check before a save: an empty box passes; otherwise the
    // chosen code must be a department. Shows the message and focuses the box.
    bool checkDepartment();
    // The checks every save ends with: the name must be given
    // (PersonnelMsg::NameEmpty, focus on the box), then checkDepartment().
    bool checkNameAndDepartment();
    // The row's values as the boxes give them, by field name.
    void writeRow(QVariantMap &row, const QString &code, bool deactivated) const;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DataSet *m_host;
    NameLookup *m_lookup = nullptr;
};

// "添加人员信息".
class Tsp_ryadd_frm : public PersonnelEditDialog {
    Q_OBJECT
public:
    explicit Tsp_ryadd_frm(DataSet *host, QWidget *parent = nullptr);

public Q_SLOTS:
    void SpeedButton1Click() override;
    void FormShow();

protected:
    Tsp_ryadd_frm(const QString &formName, DataSet *host, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void clearBoxes();
};

// The picker's add dialog: the same, on the picker's list.
class Tsp_ryselectadd_frm : public Tsp_ryadd_frm {
    Q_OBJECT
public:
    explicit Tsp_ryselectadd_frm(DataSet *host, QWidget *parent = nullptr);
};
