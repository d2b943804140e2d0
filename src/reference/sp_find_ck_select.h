#pragma once
// The multi-warehouse chooser "仓库信息", behind the "多仓库" button of the
// search and criteria dialogs. The user moves warehouses from the list of all
// warehouses (left) into the chosen list (right) and picks "包含" or "不包含";
// "确定&Y" hands back a warehouse filter text (choice().WarehouseText):
// "/A/B/" (包含), "\A\B\" (不包含) or "" (nothing chosen), names in the order
// they were chosen.
//
// Every showing empties choice(), "确定&Y" fills it; any other close leaves
// it empty. Closing only hides the window; the chosen list and the radio
// choice survive for the next showing, whichever caller shows the chooser
// next (remember(), recall()). The caller keeps the chooser as a KeptPicker
// (ReferencePicker.h) and frees it when it closes itself.
#include <QDialog>
#include <optional>

#include "reference/WarehouseFilter.h"

class DBGridEh;
class DataSet;
class QPushButton;
class QRadioButton;
class QGroupBox;

// The "多仓库" button that opens the chooser from a warehouse box: small and
// flat, its caption olive.
QPushButton *NewWarehousesButton(QWidget *parent, const QString &objectName = QStringLiteral("SpeedButton81"));

class Tsp_find_ck_select_frm : public QDialog {
    Q_OBJECT
public:
    using Choice = Tsp_ck;
    explicit Tsp_find_ck_select_frm(QWidget *parent = nullptr);

    // The filter confirmed in the latest showing.
    const std::optional<Tsp_ck> &choice() const { return m_choice; }

    DataSet *ADOQuery1 = nullptr;           // every warehouse, by name
    DataSet *ChosenWarehouseList = nullptr; // the chosen names (field ckmc)
    DBGridEh *DBGridEh1 = nullptr;          // all warehouses
    DBGridEh *DBGridEh2 = nullptr;          // the chosen list
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *IncludeButton = nullptr;  // "包含" (the default)
    QRadioButton *ExcludeButton = nullptr;  // "不包含"
    QPushButton *SpeedButton6 = nullptr;    // 选中>
    QPushButton *SpeedButton3 = nullptr;    // 全选>>
    QPushButton *SpeedButton4 = nullptr;    // 删除<
    QPushButton *SpeedButton5 = nullptr;    // 全删<<
    QPushButton *SpeedButton1 = nullptr;    // 确定&Y
    QPushButton *SpeedButton2 = nullptr;    // 退出&Q

    // The chosen names, first to last.
    QStringList chosenNames() const;

    // What a showing leaves for the next one (ReferencePicker.h).
    struct Memory {
        QStringList chosen;
        bool exclude = false; // "不包含"
    };
    Memory remember() const;
    void recall(const Memory &memory);

public Q_SLOTS:
    void SpeedButton6Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool addChosen(const QString &name);
    std::optional<Tsp_ck> m_choice;
};
