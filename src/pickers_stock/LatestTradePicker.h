#pragma once
// The latest-trade pickers: for the partner of the document being entered,
// every goods found on the partner's documents of one kind (purchase
// receipts of a supplier, sales shipments of a customer), with the latest
// document date on which it is found and the highest line price on that
// date. Void documents are left out; unapproved ones count. Picking a row
// appends a line priced with that price, to the purchase-receipt (or
// sales-shipment) entry or edit dialog that opened the picker. Disabled
// goods are appended like any other; goods no longer in the goods table
// are not listed.
//
// The two are twins; a Side carries every difference.
#include <QPointer>

#include "pickers_stock/GoodsListPicker.h"
#include "pickers_stock/StockCriteria.h"

class QPushButton;

class LatestTradePicker : public GoodsListPicker {
    Q_OBJECT
public:
    struct Side {
        QString formName;     // "sp_gysspzjjhjlselect_frm"
        QString caption;      // "供应商--商品最近进货记录"
        QString headerTable;  // "sp_cgzhb"
        QString lineTable;    // "sp_cgzhjlb"
        QString dateTitle;    // "最近进货日期"
        QString iniSection;   // "GYSSPZJJHJL"
        QString findFormName; // "sp_gysspzjjhjlselect_find_frm"
        int (*targetCode)(const LineSink &) = nullptr; // the caller code of a target
    };

    ~LatestTradePicker() override;
    const Side &side() const { return m_side; }

    DataSet *ADOQuery1 = nullptr; // one row per goods
    QPushButton *SpeedButton1 = nullptr; // 全部&A
    QPushButton *SpeedButton3 = nullptr; // 选中&S
    QPushButton *SpeedButton2 = nullptr; // 查询&F
    QPushButton *SpeedButton7 = nullptr; // 退出&Q

    // The partner the list was loaded for.
    QString partner() const { return m_partner; }
    // The first 100 goods of a partner, by goods code (creation, and the
    // opener when the dialog's partner changed). False when the query failed.
    bool LoadPartner(const QString &partnerCode);
    // Every goods of the partner passing the goods conditions (columns of
    // sp_spb); dates and prices come only from the documents of those goods.
    bool Search(const QVector<GoodsCriterion> &criteria);

public Q_SLOTS:
    void SpeedButton1Click(); // every goods of the partner, the root selected
    void SpeedButton3Click(); // append the current row's goods at its latest price
    void SpeedButton2Click(); // search dialog
    void SpeedButton7Click(); // close
    void TreeView1DblClick(); // goods of the node's category subtree

protected:
    LatestTradePicker(const Side &side, const QString &partnerCode, QWidget *parent);
    void listDoubleClicked() override { SpeedButton3Click(); }
    void treeDoubleClicked() override { TreeView1DblClick(); }
    virtual QDialog *createFindDialog() = 0;

private:
    bool load(const QVector<GoodsCriterion> &criteria, bool first100);
    Side m_side;
    QString m_partner;
};

// "查询" of a latest-trade picker: goods code, name%, barcode%,
// model (规格)%, category, unit and remark%. "确定&Y" reloads the picker;
// the dialog stays open.
class LatestTradeFindDialog : public StockCriteriaDialog {
    Q_OBJECT
protected:
    explicit LatestTradeFindDialog(LatestTradePicker *picker);
    bool RunSearch(QString *refusal) override;
    // Frees the goods picker as well, whoever keeps it (the dialog the
    // picker serves starts its "商品信息&A" afresh).
    void done(int result) override;

private:
    LatestTradePicker *m_picker;
};

class Tsp_gysspzjjhjlselect_frm : public LatestTradePicker {
    Q_OBJECT
public:
    // The goods of that supplier's purchase receipts.
    explicit Tsp_gysspzjjhjlselect_frm(const QString &partnerCode = QString(), QWidget *parent = nullptr);
    static Side PickerSide();

protected:
    QDialog *createFindDialog() override;
};

class Tsp_gysspzjjhjlselect_find_frm : public LatestTradeFindDialog {
    Q_OBJECT
public:
    explicit Tsp_gysspzjjhjlselect_find_frm(Tsp_gysspzjjhjlselect_frm *picker) : LatestTradeFindDialog(picker) {}
};

class Tsp_khspzjjhjlselect_frm : public LatestTradePicker {
    Q_OBJECT
public:
    // The goods of that customer's sales shipments.
    explicit Tsp_khspzjjhjlselect_frm(const QString &partnerCode = QString(), QWidget *parent = nullptr);
    static Side PickerSide();

protected:
    QDialog *createFindDialog() override;
};

class Tsp_khspzjjhjlselect_find_frm : public LatestTradeFindDialog {
    Q_OBJECT
public:
    explicit Tsp_khspzjjhjlselect_find_frm(Tsp_khspzjjhjlselect_frm *picker) : LatestTradeFindDialog(picker) {}
};

// The opening by the purchase-receipt (shipment) entry or edit dialog, for
// the dialog's partner code (box Edit3):
//  1. an empty code shows "供应商编号不能为空!" ("客户编号不能为空!") and opens
//     nothing (false);
//  2. a kept picker loaded for another partner gets that partner's first
//     100 goods;
//  3. the shared record gets the partner and the caller code (1 entry
//     dialog, 2 edit dialog);
//  4. the picker is created when the variable is empty and shown modally.
// A failed reload in step 2 ends the opening quietly.
bool OpenLatestPurchasePicker(QPointer<Tsp_gysspzjjhjlselect_frm> &picker, const LineSink &sink,
                              const QString &partnerCode, QWidget *parent = nullptr);
bool OpenLatestShipmentPicker(QPointer<Tsp_khspzjjhjlselect_frm> &picker, const LineSink &sink,
                              const QString &partnerCode, QWidget *parent = nullptr);
