#pragma once
// "库存结存单": one line per goods with its opening quantity (qcsl, set by the
// last approved stocktaking), quantity received and issued in total (rksl,
// cksl) and closing quantity (kcsl), summed over the chosen warehouses' stock
// rows, and each valued at the cost price the goods carry now (spcbj). There
// is no date or period: the counters are read as they stand. The window shows
// nothing until the criteria dialog is used; goods without a stock row are
// never listed, stock rows of deleted goods are (amounts 0).
#include <QVector>
#include <QWidget>
#include <memory>

#include "pickers_stock/StockCriteria.h"
#include "reference/WarehouseFilter.h"

class DataSet;
class DBGridEh;
class QAction;
class QMenu;
class QPushButton;
class TfrReport;

class Tsp_kcjcd_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_kcjcd_frm(QWidget *parent = nullptr);
    ~Tsp_kcjcd_frm() override;

    QPushButton *SpeedButton1 = nullptr; // 查询&F
    QPushButton *SpeedButton2 = nullptr; // 打印&P
    QPushButton *SpeedButton3 = nullptr; // 导出&C
    QPushButton *SpeedButton4 = nullptr; // 网格列&T
    QPushButton *SpeedButton5 = nullptr; // 退出&Q
    DBGridEh *DBGridEh1 = nullptr;
    DataSet *ADOQuery1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr; // 库存结存单打印
    QAction *N3 = nullptr; // 库存结存单设计
    std::unique_ptr<TfrReport> frReport1;

    // The criteria dialog's search: each stock row is tested before the
    // sums, so a warehouse condition changes the sums and goods conditions
    // keep or drop a goods with all its rows. False when the query fails.
    bool Search(const QVector<GoodsCriterion> &criteria, const SqlCondition &warehouse, QString *error = nullptr);

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N1Click();
    void N3Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_shown = false;
};
