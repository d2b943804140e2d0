#pragma once
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class Tsp_czrz_frm;

// The operation log's search dialog "查询": operator code and name (exact),
// description, computer name and IP address (contained), and a date range
// whose end day is included. It rewrites the log window's list and stays
// open for further searches.
class Tsp_czrzfind_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_czrzfind_frm(Tsp_czrz_frm *logWindow);
    ~Tsp_czrzfind_frm() override;

    QLineEdit *Edit1 = nullptr; // 操作员编号
    QLineEdit *Edit2 = nullptr; // 操作员姓名
    QLineEdit *Edit3 = nullptr; // 内容描述%
    QLineEdit *Edit4 = nullptr; // 计算机名称%
    QLineEdit *Edit5 = nullptr; // IP地址%
    QCheckBox *CheckBox1 = nullptr;
    QDateEdit *DateTimePicker1 = nullptr; // 操作日期 from
    QCheckBox *CheckBox2 = nullptr;
    QDateEdit *DateTimePicker2 = nullptr; // 到
    QPushButton *SpeedButton4 = nullptr;  // ▼ personnel picker
    QPushButton *SpeedButton1 = nullptr;  // 确定&Y
    QPushButton *SpeedButton2 = nullptr;  // 退出&Q

    // The statement and its bound values for the current entries.
    void BuildQuery(QString *sql, QVariantList *params) const;

public Q_SLOTS:
    void FormShow();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Tsp_czrz_frm *m_log;
};
