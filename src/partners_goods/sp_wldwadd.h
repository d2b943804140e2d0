#pragma once
// The partner add and edit dialogs ("添加往来单位信息", "修改往来单位信息") and
// their twins opened from the partner picker. Each writes the partner row to
// sp_wldwb and its opener's partner query then shows it as stored (the added
// row after its last one, the edited row in its place), so the saved partner
// is at once the opener's current row; the edit dialog also applies its contact changes through the opener's
// contact table, by id.
//
// A save is one transaction: the drawn code (automatic numbering, series
// WLDWBH, "DW" + six digits), the contacts and the partner row are all
// stored or none of them is; a failed save gives the serial back, leaves the
// opener showing only what is stored and keeps everything typed.
//
// Checks of "确定&Y", in this order, each ending the command with its message:
// a contact still being edited; (add, typed codes) empty or taken code; empty
// name; category gone; headcount and capital (numbers, not negative); region
// gone; industry gone; source and settlement not offered; tax rate (a number
// from 0 to 1000); the four staff codes (known and not deactivated, their
// names looked up); department gone.
//
// The contact editor ("添加&N", "修改&E", "删除&D", "保存&S", "取消&C") works on
// the dialog's own rows; nothing reaches the database before "确定&Y".
#include <QString>
#include <QVariantMap>

#include "partners_goods/PartnerTreeDialog.h"

class DBGridEh;
class DataSet;
class NameLookup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
struct PartnerStaffRole;

class PartnerEditDialog : public PartnerTreeDialog {
    Q_OBJECT
public:
    DataSet *host() const { return m_host; }
    bool isEditDialog() const { return m_editDialog; }

    QLabel *Label50 = nullptr;     // 往来单位编号 (caption)
    // Edit50 .. Edit55 (PartnerTreeDialog); Edit51 has the F1/F2 look-up.
    TickDateEdit *DateTimePicker1 = nullptr;  // 注册日期
    QComboBox *ComboBox51 = nullptr; // 企业性质
    QComboBox *ComboBox50 = nullptr; // 企业规模
    QLineEdit *Edit56 = nullptr;   // 大概人数
    QLineEdit *Edit57 = nullptr;   // 注册资金
    TickDateEdit *DateTimePicker20 = nullptr; // 开发日期
    QLineEdit *Edit60 = nullptr;   // 所在地区 (read-only)
    QPushButton *SpeedButton4 = nullptr;
    QLineEdit *Edit63 = nullptr;   // 所属行业 (read-only)
    QPushButton *SpeedButton3 = nullptr;
    QComboBox *ComboBox61 = nullptr; // 往来单位来源
    QComboBox *ComboBox63 = nullptr; // 交易状态
    TickDateEdit *DateTimePicker22 = nullptr; // 成交日期
    QComboBox *ComboBox60 = nullptr; // 结帐方式
    QLineEdit *Edit68 = nullptr;   // 税率(%)
    QCheckBox *CheckBox1 = nullptr; // 停用 (edit dialog only)
    TickDateEdit *DateTimePicker24 = nullptr; // 终止日期
    QLineEdit *Edit61 = nullptr, *Edit62 = nullptr; // 主任编号, 姓名
    QPushButton *SpeedButton7 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr;   // 开发员
    QPushButton *SpeedButton16 = nullptr;
    QLineEdit *Edit64 = nullptr, *Edit65 = nullptr; // 跟单员
    QPushButton *SpeedButton13 = nullptr;
    QLineEdit *Edit66 = nullptr, *Edit67 = nullptr; // 业务员
    QPushButton *SpeedButton14 = nullptr;
    QLineEdit *Edit25 = nullptr;   // 所属部门 (read-only)
    QPushButton *SpeedButton17 = nullptr;
    QPlainTextEdit *Memo1 = nullptr; // 经营产品
    QPlainTextEdit *Memo2 = nullptr; // 备注

    // Contacts
    QTabWidget *PageControl1 = nullptr;
    QPushButton *SpeedButton8 = nullptr;  // 添加&N
    QPushButton *SpeedButton9 = nullptr;  // 修改&E
    QPushButton *SpeedButton10 = nullptr; // 删除&D
    QPushButton *SpeedButton11 = nullptr; // 保存&S
    QPushButton *SpeedButton12 = nullptr; // 取消&C
    QLineEdit *DBEdit1 = nullptr; // 姓名
    QLineEdit *DBEdit2 = nullptr; // 联系电话
    QLineEdit *DBEdit3 = nullptr; // 部门
    QLineEdit *DBEdit4 = nullptr; // 职位
    QComboBox *DBComboBox1 = nullptr; // 性别
    QPlainTextEdit *DBMemo1 = nullptr; // 備注
    DBGridEh *DBGridEh2 = nullptr;
    DataSet *ClientDataSet1 = nullptr; // the contact rows being edited

    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    NameLookup *nameLookup() const { return m_lookup; }
    // A contact row is being added or changed.
    bool contactEditing() const;

public Q_SLOTS:
    virtual void SpeedButton1Click() = 0;
    void SpeedButton2Click();
    void SpeedButton7Click();  // director
    void SpeedButton16Click(); // developer
    void SpeedButton13Click(); // order follower
    void SpeedButton14Click(); // salesman
    void Edit61Exit();
    void Edit4Exit();
    void Edit64Exit();
    void Edit66Exit();
    void SpeedButton8Click();  // contact: add
    void SpeedButton9Click();  // contact: change
    void SpeedButton10Click(); // contact: delete
    void SpeedButton11Click(); // contact: save
    void SpeedButton12Click(); // contact: cancel

protected:
    PartnerEditDialog(const QString &formName, const QString &caption, bool editDialog, DataSet *host,
                      QWidget *parent);

    // The checks of "确定&Y"; the code checks only when asked (add dialog with
    // typed codes). Shows the first failure and focuses its field.
    bool validate(bool checkCode);
    // Commits dates being typed.
    void commitDates();
    // Every column of the row as the boxes give them, by field name.
    void writePartnerRow(QVariantMap &row, const QString &code, bool deactivated) const;
    // Empties every box and the four codes; dates today, unticked.
    void clearPartnerBoxes();
    void focusFirstBox();
    // The contact fields show the current contact row.
    void showContact();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void pickStaff(QLineEdit *code, QLineEdit *name);
    void lookUpStaffName(QLineEdit *code, QLineEdit *name);
    // One role's check at "确定&Y": fills the name box or refuses.
    bool checkStaff(const PartnerStaffRole &role, QLineEdit *code, QLineEdit *name);
    void enterContactEditing();
    void leaveContactEditing();
    void writeContactFields();

    DataSet *m_host;
    bool m_editDialog;
    NameLookup *m_lookup = nullptr;
};

// "添加往来单位信息", opened by the partner list.
class Tsp_wldwadd_frm : public PartnerEditDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwadd_frm(DataSet *partners, QWidget *parent = nullptr);

public Q_SLOTS:
    void SpeedButton1Click() override;
    void FormShow() override;

protected:
    Tsp_wldwadd_frm(const QString &formName, DataSet *partners, QWidget *parent);

private:
    void clearForNext();
};

// The same, opened by the partner picker and writing into its list.
class Tsp_wldwselectadd_frm : public Tsp_wldwadd_frm {
    Q_OBJECT
public:
    explicit Tsp_wldwselectadd_frm(DataSet *partners, QWidget *parent = nullptr);
};
