#pragma once
// The stock picker "商品库存信息": the rows of the stock table (one per goods
// and warehouse) with their goods data and warehouse name, limited to the
// warehouse of the calling document, appending the chosen goods as a line
// of that document. Opened from "商品库存信息" of the entry and edit dialogs
// of every kind that moves the stock of one warehouse, and the transfer.
//
// The quantity on hand is shown, never checked or copied. Disabled goods
// are appended like any other; a row whose goods record is gone (empty
// unit) is refused. The first list and the list after the warehouse changed
// hold the first 100 rows; "全部&A", the tree and the search load all.
#include <QPointer>

#include "pickers_stock/GoodsListPicker.h"

class QPushButton;

class Tsp_spkcselect_frm : public GoodsListPicker {
    Q_OBJECT
public:
    // The stock of that warehouse (empty: every warehouse).
    explicit Tsp_spkcselect_frm(const QString &warehouseName = QString(), QWidget *parent = nullptr);
    ~Tsp_spkcselect_frm() override;

    DataSet *ADOQuery2 = nullptr; // the stock rows
    QPushButton *SpeedButton1 = nullptr; // 全部&A
    QPushButton *SpeedButton6 = nullptr; // 选中&S
    QPushButton *SpeedButton5 = nullptr; // 查询&F
    QPushButton *SpeedButton7 = nullptr; // 退出&Q

    // The warehouse name the list was loaded for (empty: every warehouse).
    QString warehouse() const { return m_warehouse; }
    // Loads the first 100 rows of a warehouse (the opener, when the
    // dialog's warehouse box changed). False when the query failed; the
    // list is then closed.
    bool LoadWarehouse(const QString &warehouseName);
    // Reloads every row matching the conditions, in warehouse-name and goods
    // code order (the search dialog).
    bool Search(const QString &conditions, const QVariantList &params);

public Q_SLOTS:
    void SpeedButton1Click(); // every row of the warehouse, the root selected
    void SpeedButton6Click(); // append the current row's goods
    void SpeedButton5Click(); // search dialog
    void SpeedButton7Click(); // close
    void TreeView2DblClick(); // rows of the node's category subtree

protected:
    void listDoubleClicked() override { SpeedButton6Click(); }
    void treeDoubleClicked() override { TreeView2DblClick(); }

private:
    QString m_warehouse;
};

// "商品库存信息" of an entry or edit dialog: warehouseName is the text of the
// dialog's warehouse box (for the transfer the outgoing one). Reloads the
// kept picker when it was loaded for another warehouse, creates the picker
// for that warehouse when the variable is empty, hands it the dialog as its
// target with the dialog's caller code (StockPickerCallerCode) and shows it
// modally; a failed reload leaves the picker unshown.
void OpenStockPicker(QPointer<Tsp_spkcselect_frm> &picker, const LineSink &sink, const QString &warehouseName,
                     QWidget *parent = nullptr);
