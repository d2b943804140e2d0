#pragma once
// The stock-alarm picker "库存报警信息": the goods whose stock summed over all
// warehouses is below their lower limit, with the goods that have a lower
// limit above 0 and no stock row at all (shown with 0), appending the chosen
// goods as a line of the purchase requisition, order or receipt that opened
// it. Disabled goods are listed (in red) but refused.
//
// The alarm test comes before the row limit: the first list holds the first
// 100 goods below their limit in goods-code order; "全部&A", the tree and the
// search load them all.
#include <QPointer>

#include "pickers_stock/GoodsListPicker.h"
#include "pickers_stock/StockCriteria.h"

class QPushButton;

class Tsp_kcbjselect_frm : public GoodsListPicker {
    Q_OBJECT
public:
    explicit Tsp_kcbjselect_frm(QWidget *parent = nullptr);
    ~Tsp_kcbjselect_frm() override;

    DataSet *ADOQuery1 = nullptr; // the alarm rows
    QPushButton *SpeedButton1 = nullptr; // 全部&A
    QPushButton *SpeedButton3 = nullptr; // 选中&S
    QPushButton *SpeedButton2 = nullptr; // 查询&F
    QPushButton *SpeedButton6 = nullptr; // 退出&Q

    // Reloads the alarm rows of the goods matching the conditions (both the
    // goods with stock rows and those without); false when the query failed.
    bool Search(const QVector<GoodsCriterion> &criteria);

public Q_SLOTS:
    void SpeedButton1Click(); // the whole alarm list, the root selected
    void SpeedButton3Click(); // append the current row's goods
    void SpeedButton2Click(); // search dialog
    void SpeedButton7Click(); // close
    void TreeView1DblClick(); // alarm rows of the node's category subtree

protected:
    void listDoubleClicked() override { SpeedButton3Click(); }
    void treeDoubleClicked() override { TreeView1DblClick(); }

private:
    bool load(const QVector<GoodsCriterion> &criteria, bool first100);
};

// "库存报警信息" of the purchase requisition, order and receipt dialogs:
// creates the picker when the variable is empty, hands it the dialog as its
// target with the dialog's caller code (StockAlarmPickerCallerCode) and shows
// it modally (the list as it was left).
void OpenStockAlarmPicker(QPointer<Tsp_kcbjselect_frm> &picker, const LineSink &sink, QWidget *parent = nullptr);
