#pragma once
// The goods list window "商品信息" (Tsp_sp_frm), a child window of the main
// window: the master browser over sp_spb with the goods-category tree, plus
//  - the quick search right of the toolbar's buttons, or under them in a
//    window too narrow for both: 商品编号 Edit1 (exact), 商品名称% Edit2 and
//    条形码% Edit3 (contained), "查询&Y" SpeedButton20; it ignores the tree and
//    the status choice;
//  - under the tree the stock tab "库存信息": every warehouse with the current
//    goods item's quantity on hand (grid DBGridEh4 over ADOQuery4, "总计" and
//    the sum in the footer);
//  - under the goods grid the page control Ribsetpage with the current goods
//    item's customer prices (TabSheet2, DBGridEh5 over ADOQuery5) and supplier
//    prices (TabSheet4, DBGridEh2 over ADOQuery3).
// The lower tabs follow the current goods row. The add, edit and import
// dialogs write sp_spb and the list shows the stored rows; the search dialog
// and the quick search reopen the list (windowed, as every master list).
#include "reference/MasterBrowser.h"

class QLineEdit;
class QTabWidget;

class Tsp_sp_frm : public MasterBrowser {
    Q_OBJECT
public:
    explicit Tsp_sp_frm(QWidget *parent = nullptr);

    DataSet *ADOQuery3 = nullptr; // supplier prices of the current goods item
    DataSet *ADOQuery4 = nullptr; // stock per warehouse
    DataSet *ADOQuery5 = nullptr; // customer prices
    DBGridEh *DBGridEh2 = nullptr;
    DBGridEh *DBGridEh4 = nullptr;
    DBGridEh *DBGridEh5 = nullptr;
    QTabWidget *PageControl1 = nullptr; // the stock tab
    QTabWidget *Ribsetpage = nullptr;
    QWidget *TabSheet2 = nullptr; // 客户--商品关联
    QWidget *TabSheet4 = nullptr; // 供应商--商品关联
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QPushButton *SpeedButton20 = nullptr;

public Q_SLOTS:
    void SpeedButton20Click(); // 查询&Y
    void N1Click();            // 商品打印
    void N3Click();            // 商品设计
    // The current goods row changed: the stock tab and the shown price tab
    // follow it.
    void DataSource1DataChange();
    void TabSheet2Show();
    void TabSheet4Show();
    void FormShow() override;

protected:
    void ImportCommand() override;
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;
    void DeleteCommand() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString currentCode() const;
    void loadStock();
    void loadCustomerPrices();
    void loadSupplierPrices();
};
