#pragma once
// The partner search dialog "查询往来单位信息" and its twin opened from the
// partner picker. Every filled criterion adds a condition (codes, combos and
// staff names exact; texts marked "%" contained; the four tree references
// with their subtrees; number ranges; date ranges); "确定&Y" rewrites and
// reopens the opener's partner query with every matching partner, without a
// row limit or status filter, and the dialog stays open for another search.
//
// Number ranges (大概人数, 注册资金, 税率(%)): each typed bound must be a number
// not below zero; two bounds search between the smaller and the larger, one
// bound searches that exact value. Date ranges: the "from" day and the "to"
// day are both included, a ticked box each.
#include <QVariantList>

#include "partners_goods/PartnerTreeDialog.h"

class DataSet;
class QComboBox;
class QLineEdit;
class QPushButton;
class TickDateEdit;

class Tsp_wldwfind_frm : public PartnerTreeDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwfind_frm(DataSet *partners, QWidget *parent = nullptr);

    DataSet *host() const { return m_host; }

    // Edit50 .. Edit55 (PartnerTreeDialog): 往来单位编号, 往来单位名称%,
    // 分类名称, 地址%, 电话%, 传真%, 邮编%.
    QComboBox *ComboBox51 = nullptr; // 企业性质
    QComboBox *ComboBox50 = nullptr; // 企业规模
    QLineEdit *Edit56 = nullptr, *Edit57 = nullptr; // 大概人数 from, to
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;   // 注册资金 from, to
    QLineEdit *Edit60 = nullptr; // 所在地区 (read-only)
    QLineEdit *Edit61 = nullptr; // 所属行业 (read-only)
    QComboBox *ComboBox53 = nullptr; // 往来单位来源
    QComboBox *ComboBox55 = nullptr; // 交易状态
    QComboBox *ComboBox52 = nullptr; // 结帐方式
    QLineEdit *Edit7 = nullptr, *Edit8 = nullptr;   // 税率(%) from, to
    QLineEdit *Edit80 = nullptr; // 经营产品%
    QLineEdit *Edit81 = nullptr; // 备注%
    QComboBox *ComboBox56 = nullptr; // 停用
    QLineEdit *Edit78 = nullptr, *Edit79 = nullptr; // 主任编号, 姓名
    QLineEdit *Edit75 = nullptr, *Edit76 = nullptr; // 开发员
    QLineEdit *Edit64 = nullptr, *Edit65 = nullptr; // 跟单员
    QLineEdit *Edit66 = nullptr, *Edit67 = nullptr; // 业务员
    QLineEdit *Edit25 = nullptr; // 所属部门 (read-only)
    TickDateEdit *DateTimePicker7 = nullptr, *DateTimePicker8 = nullptr;   // 注册日期
    TickDateEdit *DateTimePicker9 = nullptr, *DateTimePicker10 = nullptr;  // 开发日期
    TickDateEdit *DateTimePicker11 = nullptr, *DateTimePicker12 = nullptr; // 成交日期
    TickDateEdit *DateTimePicker13 = nullptr, *DateTimePicker14 = nullptr; // 终止日期
    QPushButton *SpeedButton4 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton17 = nullptr; // tree pickers, with SpeedButton15
    QPushButton *SpeedButton7 = nullptr, *SpeedButton16 = nullptr, *SpeedButton13 = nullptr,
                *SpeedButton14 = nullptr; // personnel pickers
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    // Checks the number boxes (message and focus on the first bad one) and
    // builds the statement with its bound values; false when refused.
    bool buildSearch(QString *sql, QVariantList *params);

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton7Click();
    void SpeedButton16Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void FormShow() override;

protected:
    Tsp_wldwfind_frm(const QString &formName, DataSet *partners, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();

    DataSet *m_host;
};

class Tsp_wldwselectfind_frm : public Tsp_wldwfind_frm {
    Q_OBJECT
public:
    explicit Tsp_wldwselectfind_frm(DataSet *partners, QWidget *parent = nullptr);
};
