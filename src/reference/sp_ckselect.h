#pragma once
// The stocktaking-warehouse chooser "选择盘点仓库": an editable drop-down of
// the warehouse names (read once, when the chooser is created); "确定&Y"
// hands the chosen or typed name back in WarehousePick.WarehouseText after
// checking that a warehouse of that name exists (now, not when the list was
// read).
//
// Picker protocol as the multi-warehouse chooser: PickState 0 on show, +1 on
// "确定&Y", +1 on every close; closing hides; the caller creates it when
// sp_ckselect_frm is empty and frees it when it closes itself.
#include <QDialog>

class QComboBox;
class QPushButton;

class Tsp_ckselect_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_ckselect_frm(QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    void FormCreate();
    bool SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern Tsp_ckselect_frm *sp_ckselect_frm;
