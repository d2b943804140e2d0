#pragma once
// The personnel search dialog "查询人员信息": one condition per filled box
// (code exact, name, position and remark contained, department and its
// sub-departments, deactivated "Y"/"N" exact) rewrites and reopens the host
// list; the dialog stays open for further searches. No box filled lists
// every person.
#include <QDialog>
#include <QVariantList>

#include "reference/ReferencePicker.h"

class DataSet;
class Tsp_bmselect_frm;
class QComboBox;
class QLineEdit;
class QPushButton;

class Tsp_ryfind_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_ryfind_frm(DataSet *host, QWidget *parent = nullptr);

    DataSet *host() const { return m_host; }
    QString ChosenDepartmentCode;
    KeptPicker<Tsp_bmselect_frm> DepartmentPicker; // freed when the dialog closes

    QLineEdit *Edit1 = nullptr; // 人员编号
    QLineEdit *Edit2 = nullptr; // 人员姓名%
    QLineEdit *Edit3 = nullptr; // 所在部门 (read-only)
    QPushButton *SpeedButton4 = nullptr; // ▼
    QLineEdit *Edit4 = nullptr; // 职位名称%
    QComboBox *ComboBox1 = nullptr; // 停用
    QLineEdit *Edit5 = nullptr; // 备注%
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    // The statement the boxes give, with its values.
    QString searchSql(QVariantList *params) const;

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void FormShow();

protected:
    Tsp_ryfind_frm(const QString &formName, DataSet *host, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DataSet *m_host;
};

// The picker's search dialog: the same, on the picker's list.
class Tsp_ryselectfind_frm : public Tsp_ryfind_frm {
    Q_OBJECT
public:
    explicit Tsp_ryselectfind_frm(DataSet *host, QWidget *parent = nullptr);
};
