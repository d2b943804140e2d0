#pragma once
// The entry-settings dialog "设置" of a document kind (Tsp_<doc>glsz_frm): one
// implementation for every kind, built from the kind's entry-setting items
// (DocumentKind::entrySettingItems, rows of EntrySettings.h). A kind may have
// a thin class carrying its name (sp_cgzhglsz.h).
//
// Controls, present when the kind has the item:
//   group "必填项": CheckBox1 经办人 (jbr), CheckBox2 the department (申请部门 / 领用部门 …, sqbm),
//     CheckBox3 the partner (供应商 / 客户 / 往来单位, wldw), CheckBox4 联系人
//     (lxr), CheckBox5 税率(%) (hsl), CheckBox6 结帐方式 (jzfs);
//   group "默认值": Edit1 经办人编号 with SpeedButton5 "▼" (person picker) and
//     the read-only name Edit2; Edit25 the department (read-only, the department's
//     name; its code is kept by the dialog) with SpeedButton11 "▼"
//     (department picker); ComboBox120 the warehouse (入库仓库 / 出库仓库,
//     warehouse names); Edit3 the partner's code with SpeedButton6 "▼"
//     (partner picker) and the read-only name Edit4; Edit91 税率%; ComboBox2
//     结帐方式 (settlement methods); RadioButton1..7 under "单价": 成本价, 进价,
//     报价, 最低报价, 批发价, 零售价, 0 (PriceSourceCode "1".."7");
//   SpeedButton1 "确定&Y", SpeedButton2 "退出&Q".
// Items of the kind's own (DocumentKind::ownEntryItems) bring their check box
// and field under the names they state: a drop-down filled from a table, or a
// code box with its "▼" picker and the looked-up name. Boxes and fields stand
// in the order of the kind's items (the partner starts a row of its own), the
// price buttons last.
//
// Showing reads the stored rows: bt "Y" ticks the item's box, sz fills its
// field (code fields show the looked-up name), the price code picks its
// button; a missing row leaves the item unticked and empty, and a missing or
// unknown price code picks the kind's default price button.
//
// 确定&Y checks the fields in the order of the items, each refusal with its
// message and the focus on the field, nothing written:
//   staff code: "人员信息中没有这个人员编号!", "这个人员信息已经被停用,不能再用!";
//   warehouse not in its list: "没有这个<warehouse>,请从下拉框中选择!";
//   partner code: "<partner>信息中没有这个<partner>编号!",
//     "这个<partner>编号已经被停用,不能再用!";
//   tax rate: "您输入的不是小数类型的税率(%)!", "税率(%)不能小于零!",
//     "税率(%)不能大于1000!" (0 and 1000 pass);
//   settlement method not in its list: "没有这个结帐方式,请从下拉框中选择!";
//   an own list's text not in its list: the item's notInList message; an own
//     code: its unknown and disabled messages; an own item repeating the
//     default of the item it must differ from: its sameMessage.
// Empty fields pass. Then every item's row is written (edited or appended)
// in one transaction: gjz, mc (the item's caption), bt ("Y" ticked, "N"
// otherwise; always "N" for the warehouse and the price; not written for an
// own item without a check box) and sz (the field's text as typed; the
// contact row keeps its sz). "数据保存成功!" and the dialog
// closes; a failure rolls everything back, "保存数据时出现错误!", and the dialog
// stays open with its values. List comparisons ignore letter case.
//
// Keys: Enter in a box, edit or radio button runs 确定&Y (in a list only
// while its drop-down is closed); Esc closes without saving, also from an
// open drop-down. The pickers are created on first use and freed when the
// dialog closes.
#include <QDialog>
#include <QString>
#include <QVector>

#include "common/DocumentKind.h"
#include "reference/ReferencePicker.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Tsp_bmselect_frm;
class Tsp_ryselect_frm;
class Tsp_wldwselect_frm;

class EntrySettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit EntrySettingsDialog(const DocumentKind &kind, QWidget *parent = nullptr);
    ~EntrySettingsDialog() override;

    const DocumentKind &kind() const { return m_kind; }
    // True when the dialog knows every entry-setting item of the kind.
    static bool Supports(const DocumentKind &kind);

    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr; // staff code, name
    QLineEdit *Edit25 = nullptr;                  // department name
    QComboBox *ComboBox120 = nullptr;             // warehouse
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr; // partner code, name
    QLineEdit *Edit91 = nullptr;                  // tax rate
    QComboBox *ComboBox2 = nullptr;               // settlement method
    QPushButton *SpeedButton1 = nullptr;          // 确定&Y
    QPushButton *SpeedButton2 = nullptr;          // 退出&Q
    QPushButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton11 = nullptr; // pickers
    // Their pickers, kept until the dialog closes.
    KeptPicker<Tsp_ryselect_frm> PersonPicker;
    KeptPicker<Tsp_wldwselect_frm> PartnerPicker;
    KeptPicker<Tsp_bmselect_frm> DepartmentPicker;

    // RadioButton1..7 (PriceSourceCode 1..7); null for kinds without prices.
    QRadioButton *priceButton(int code) const;
    // The chosen price code: the first ticked button, else the kind's default.
    QString priceCode() const;
    // The department whose name Edit25 shows.
    QString departmentCode() const { return m_departmentCode; }
    // The caption above a field ("经办人编号"), null when there is none.
    QLabel *caption(const QString &objectName) const;

public Q_SLOTS:
    void FormShow();          // the stored rows into the controls
    void Edit1Exit();         // the staff name of the typed code
    void Edit3Exit();         // the partner name of the typed code
    void SpeedButton1Click(); // 确定&Y
    void SpeedButton2Click(); // 退出&Q
    void SpeedButton5Click(); // person picker
    void SpeedButton6Click(); // partner picker
    void SpeedButton11Click(); // department picker

protected:
    void showEvent(QShowEvent *event) override;
    // Every way of closing ends here: the pickers are freed.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls of an item of the kind's own (DocumentKind::ownEntryItems).
    struct OwnControls {
        const OwnEntryItem *item = nullptr;
        QCheckBox *box = nullptr;
        QComboBox *list = nullptr;  // Field::List
        QLineEdit *code = nullptr;  // Field::Code, with its name box and picker button
        QLineEdit *name = nullptr;
        QPushButton *button = nullptr;
        bool pickerOpened = false;
    };

    bool hasItem(const char *item) const;
    OwnControls *ownControls(const QString &item);
    // The default an item's field holds now, as it is written to sz.
    QString fieldText(const QString &item) const;
    void lookUpOwnName(const OwnControls &c);
    bool validateOwn(OwnControls &c);
    void pickOwn(int index);
    void build();
    void watchKeys(QWidget *w);
    bool validate();
    bool save();
    void refuse(const QString &message, QWidget *field);

    const DocumentKind &m_kind;
    QVector<QRadioButton *> m_priceButtons;
    QVector<OwnControls> m_own;
    QVector<QComboBox *> m_lists; // every drop-down, for the keys
    QString m_departmentCode;
};
