#pragma once
// The customer-goods picker "客户--商品关联" and its search dialog: the goods
// on the agreed price list of the document's customer (sp_sp_khb), with the
// customer's part number khlh. "连续选择" is ticked in every new instance and
// kept only while the instance lives.
#include "pickers_stock/PartnerGoodsPicker.h"

class Tsp_kh_spglselect_frm : public PartnerGoodsPicker {
    Q_OBJECT
public:
    // The price list of that customer.
    explicit Tsp_kh_spglselect_frm(const QString &partnerCode = QString(), QWidget *parent = nullptr);
    static Side PickerSide();

protected:
    QDialog *createFindDialog() override;
};

class Tsp_kh_spglselectfind_frm : public PartnerGoodsFindDialog {
    Q_OBJECT
public:
    explicit Tsp_kh_spglselectfind_frm(Tsp_kh_spglselect_frm *picker) : PartnerGoodsFindDialog(picker) {}
};

// "客户--商品关联" of an entry or edit dialog, for the dialog's partner code
// (box Edit3); see OpenPartnerBoundPicker.
bool OpenCustomerGoodsPicker(QPointer<Tsp_kh_spglselect_frm> &picker, const LineSink &sink,
                             const QString &partnerCode, QWidget *parent = nullptr);
