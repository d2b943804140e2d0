#pragma once
// What the partner add, edit and search dialogs share: the four tree
// references (partner category, region, industry, department), each a
// read-only name box with the chosen node's code kept behind it and filled
// by its picker; the two look-up combos (settlement, source); date boxes
// whose keys the dialog watches; and the pickers freed on closing.
#include "platform/dialogs/FormDialog.h"
#include <QString>

#include "reference/ReferencePicker.h"

class QComboBox;
class Tsp_bmselect_frm;
class Tsp_dqselect_frm;
class Tsp_hyselect_frm;
class Tsp_ryselect_frm;
class Tsp_wldwflselect_frm;
class QLineEdit;
class QPushButton;
class TickDateEdit;

class PartnerTreeDialog : public FormDialog {
    Q_OBJECT
public:
    // The boxes every partner dialog opens with (newLeadingBoxes).
    QLineEdit *Edit50 = nullptr;          // 往来单位编号
    QLineEdit *Edit51 = nullptr;          // 往来单位名称
    QLineEdit *Edit3 = nullptr;           // 分类名称 (read-only)
    QPushButton *SpeedButton15 = nullptr; // chooses the category
    QLineEdit *Edit52 = nullptr;          // 地址
    QLineEdit *Edit53 = nullptr;          // 电话
    QLineEdit *Edit54 = nullptr;          // 传真
    QLineEdit *Edit55 = nullptr;          // 邮编

    // The tree codes behind the four read-only name boxes.
    QString ChosenCategoryCode;
    QString ChosenRegionCode;
    QString ChosenIndustryCode;
    QString ChosenDepartmentCode;

    // The pickers the dialog keeps until it closes.
    KeptPicker<Tsp_wldwflselect_frm> CategoryPicker;
    KeptPicker<Tsp_dqselect_frm> RegionPicker;
    KeptPicker<Tsp_hyselect_frm> IndustryPicker;
    KeptPicker<Tsp_bmselect_frm> DepartmentPicker;
    KeptPicker<Tsp_ryselect_frm> PersonPicker; // the staff boxes of the partner dialogs

public Q_SLOTS:
    void SpeedButton15Click(); // partner category
    void SpeedButton4Click();  // region
    void SpeedButton3Click();  // industry
    void SpeedButton17Click(); // department

protected:
    explicit PartnerTreeDialog(QWidget *parent) : FormDialog(parent) {}

    // Makes the boxes above, in their order (each a filtered edit box, the
    // category read-only, its chooser 24 pixels wide).
    void newLeadingBoxes();
    // The name boxes the four pickers write into.
    void setTreeBoxes(QLineEdit *category, QLineEdit *region, QLineEdit *industry, QLineEdit *department);
    void clearChosenCodes();
    // A date box whose date editor and tick report their keys to the dialog.
    TickDateEdit *newWatchedDate(const char *name);
    // Fills the settlement and source combos from their tables; a failing
    // read leaves a combo's offers as far as they got.
    static void FillLookupCombos(QComboBox *settlement, QComboBox *source);

    // Closing frees the pickers the dialog may have opened.
    void done(int result) override;

private:
    QLineEdit *m_categoryBox = nullptr;
    QLineEdit *m_regionBox = nullptr;
    QLineEdit *m_industryBox = nullptr;
    QLineEdit *m_departmentBox = nullptr;
};
