#pragma once
// The stocktaking-warehouse chooser "选择盘点仓库": an editable drop-down of
// the warehouse names (read once, when the chooser is created); "确定&Y"
// hands the chosen or typed name back (choice().WarehouseText) after
// checking that a warehouse of that name exists (now, not when the list was
// read).
//
// Kept by its caller as the multi-warehouse chooser is: choice() emptied on
// every showing and filled by "确定&Y"; closing hides, and the text left in
// the box is where the next showing starts, from whichever caller; the
// caller frees it when it closes itself.
#include <QDialog>
#include <optional>

#include "reference/WarehouseFilter.h"

class QComboBox;
class QPushButton;

class Tsp_ckselect_frm : public QDialog {
    Q_OBJECT
public:
    using Choice = Tsp_ck;
    explicit Tsp_ckselect_frm(QWidget *parent = nullptr);

    // The warehouse confirmed in the latest showing.
    const std::optional<Tsp_ck> &choice() const { return m_choice; }

    // What a showing leaves for the next one (ReferencePicker.h).
    struct Memory {
        QString text;
    };
    Memory remember() const;
    void recall(const Memory &memory);

    QComboBox *ComboBox1 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    void FormCreate();
    bool SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<Tsp_ck> m_choice;
};
