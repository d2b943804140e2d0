#pragma once
// "系统初始设置": the decimal places of quantities, unit prices and amounts
// (0 to 9) and automatic numbering of person, partner and goods codes, kept
// in sp_szb. Showing creates a missing row with its default; saving writes
// the four rows in one transaction and applies them to DisplaySettings at
// once. Enter in a box or on the check box saves, Esc closes.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Tsp_xtcssz_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_xtcssz_frm(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;          // 数量
    QLineEdit *Edit2 = nullptr;          // 单价
    QLineEdit *Edit3 = nullptr;          // 金额
    QCheckBox *CheckBox1 = nullptr;      // 自动生成编号
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    void FormShow();
    bool SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
