#pragma once
// The partner-goods pickers: the goods on the agreed price list of the
// document's supplier (sp_sp_gysb) or customer (sp_sp_khb), one row per
// price row of that partner (a goods with two rows is listed twice), with
// the agreed price spdj and the partner's part number. Choosing a row
// appends a line priced with the agreed price, as the relation row holds it;
// PriceSourceCode is not consulted. Disabled goods are listed but refused.
//
// The two are one design; a Side carries every difference. The supplier
// side keeps the tick of "连续选择" in DezUD.ini; the customer side keeps it
// only while the instance lives.
#include <QDialog>
#include <QPointer>

#include "pickers_stock/GoodsListPicker.h"
#include "reference/ReferencePicker.h"

class QLineEdit;
class QPushButton;
class Tsp_flselect_frm;

class PartnerGoodsPicker : public GoodsListPicker {
    Q_OBJECT
public:
    struct Side {
        QString formName;      // "sp_gys_spglselect_frm"
        QString caption;       // "供应商--商品关联"
        QString table;         // "sp_sp_gysb"
        QString partnerColumn; // "gysbh"
        QString partNoColumn;  // "gyslh"
        QString partNoTitle;   // "供应商料号"
        QString iniSection;    // "GYS_SPGL"; empty: not kept
        QString findFormName;  // "sp_gys_spglselectfind_frm"
        int (*targetCode)(const LineSink &) = nullptr; // the caller code of a target
    };

    ~PartnerGoodsPicker() override;
    const Side &side() const { return m_side; }

    DataSet *ADOQuery1 = nullptr; // the goods of the partner's price list
    QPushButton *SpeedButton1 = nullptr;  // 全部&A
    QPushButton *SpeedButton55 = nullptr; // 选中&S
    QPushButton *SpeedButton4 = nullptr;  // 商品信息&B
    QPushButton *SpeedButton2 = nullptr;  // 查询&F
    QPushButton *SpeedButton6 = nullptr;  // 退出&Q

    // The partner the list was loaded for.
    QString partner() const { return m_partner; }
    // The first 100 rows of a partner (creation, and the opener when the
    // dialog's partner changed). False when the query failed.
    bool LoadPartner(const QString &partnerCode);
    // Every row of the partner matching the conditions ("a.spmc like ?" …);
    // false when the query failed.
    bool Search(const QString &conditions, const QVariantList &params);

public Q_SLOTS:
    void SpeedButton1Click();  // every row of the partner
    void SpeedButton55Click(); // append the current row's goods
    void SpeedButton4Click();  // browse the goods picker, then reload
    void SpeedButton2Click();  // search dialog
    void SpeedButton6Click();  // close
    void SpeedButton20Click(); // quick search
    void RadioGroup1Click();   // status and category filter

protected:
    PartnerGoodsPicker(const Side &side, const QString &partnerCode, QWidget *parent);

    void listDoubleClicked() override { SpeedButton55Click(); }
    void quickSearch() override { SpeedButton20Click(); }
    void treeDoubleClicked() override { RadioGroup1Click(); }
    void statusClicked() override { RadioGroup1Click(); }
    void showEvent(QShowEvent *event) override;
    // The search dialog of "查询&F", freed after its showing.
    virtual QDialog *createFindDialog() = 0;

private:
    QString selectFrom() const;
    Side m_side;
    QString m_partner;
};

// "查询" of a partner-goods picker: code (exact), name%, barcode%,
// model (规格)%, category (the goods-category picker "▼"), remark% (the
// goods' remark) and part number%. "确定&Y" (or Enter in a box) reloads the
// picker's list with every row of the partner matching them, ignoring the
// picker's status choice and tree; the dialog stays open.
class PartnerGoodsFindDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *Edit1 = nullptr;  // 商品编号
    QLineEdit *Edit2 = nullptr;  // 商品名称%
    QLineEdit *Edit3 = nullptr;  // 条形码%
    QLineEdit *Edit4 = nullptr;  // 商品规格%
    QLineEdit *Edit12 = nullptr; // 分类名称 (read-only)
    QLineEdit *Edit13 = nullptr; // 备注%
    QLineEdit *Edit16 = nullptr; // part number%
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q
    QPushButton *SpeedButton4 = nullptr; // ▼ goods category

    QString categoryCode() const { return m_categoryCode; }
    void setCategory(const QString &code, const QString &text);

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();

protected:
    explicit PartnerGoodsFindDialog(PartnerGoodsPicker *picker);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PartnerGoodsPicker *m_picker;
    QString m_categoryCode;
    KeptPicker<Tsp_flselect_frm> m_categoryPicker;
};

