#pragma once
// The goods search dialog "查询商品信息": one condition per filled field,
// joined with "and" (code exact; name, barcode, model (规格), remark and the
// partner names and part numbers contained; limits and unit equal; the
// category's whole subtree; goods with a customer or supplier price row for
// the partner given; deactivated "Y"/"N"). "确定&Y" rewrites and reopens the
// target goods query with every matching goods item (all states unless
// "停用" is filled) and leaves the dialog open for further searches. Every
// value is bound, never spliced into the statement.
//
// Fields: 商品编号 Edit1, 商品名称% Edit2, 条形码% Edit3 / 商品规格% Edit4,
// 库存下限 Edit6, 库存上限 Edit5 / 单位 ComboBox1, 分类名称 Edit12 (read-only,
// "▼" SpeedButton4), 停用 ComboBox2 / 客户编号 Edit14 ("▼" SpeedButton3),
// 客户名称% Edit15, 客户料号% Edit82 / 供应商编号 Edit10 ("▼" SpeedButton7),
// 供应商名称% Edit11, 供应商料号% Edit16 / 备注% Edit13.
#include <QDialog>
#include <QVariantList>

#include "reference/ReferencePicker.h"

class DataSet;
class QComboBox;
class QLineEdit;
class QPushButton;
class Tsp_flselect_frm;
class Tsp_wldwselect_frm;

class Tsp_spfind_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_spfind_frm(DataSet *goods, QWidget *parent = nullptr);

    DataSet *host() const { return m_host; }
    // The category chosen with "▼"; emptied at every showing.
    QString ChosenCategoryCode;
    // The pickers the dialog keeps until it closes.
    KeptPicker<Tsp_flselect_frm> CategoryPicker;
    KeptPicker<Tsp_wldwselect_frm> PartnerPicker;

    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit12 = nullptr;
    QPushButton *SpeedButton4 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Edit14 = nullptr;
    QPushButton *SpeedButton3 = nullptr;
    QLineEdit *Edit15 = nullptr;
    QLineEdit *Edit82 = nullptr;
    QLineEdit *Edit10 = nullptr;
    QPushButton *SpeedButton7 = nullptr;
    QLineEdit *Edit11 = nullptr;
    QLineEdit *Edit16 = nullptr;
    QLineEdit *Edit13 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    // The statement the fields give, with its values (the limits are not
    // checked here).
    QString searchSql(QVariantList *params) const;

public Q_SLOTS:
    void SpeedButton1Click(); // search
    void SpeedButton2Click(); // close
    void SpeedButton4Click(); // category picker
    void SpeedButton3Click(); // partner picker: customer code
    void SpeedButton7Click(); // partner picker: supplier code
    void FormShow();

protected:
    Tsp_spfind_frm(const QString &formName, DataSet *goods, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DataSet *m_host;
};
