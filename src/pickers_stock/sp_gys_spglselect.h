#pragma once
// The supplier-goods picker "供应商--商品关联" and its search dialog: the
// goods on the agreed price list of the document's supplier (sp_sp_gysb),
// with the supplier's part number gyslh. "连续选择" is kept in DezUD.ini,
// section "GYS_SPGL".
#include "pickers_stock/PartnerGoodsPicker.h"

class Tsp_gys_spglselect_frm : public PartnerGoodsPicker {
    Q_OBJECT
public:
    // The price list of that supplier.
    explicit Tsp_gys_spglselect_frm(const QString &partnerCode = QString(), QWidget *parent = nullptr);
    static Side PickerSide();

protected:
    QDialog *createFindDialog() override;
};

class Tsp_gys_spglselectfind_frm : public PartnerGoodsFindDialog {
    Q_OBJECT
public:
    explicit Tsp_gys_spglselectfind_frm(Tsp_gys_spglselect_frm *picker) : PartnerGoodsFindDialog(picker) {}
};

// "供应商--商品关联" of an entry or edit dialog, for the dialog's partner
// code (box Edit3); see OpenPartnerBoundPicker.
bool OpenSupplierGoodsPicker(QPointer<Tsp_gys_spglselect_frm> &picker, const LineSink &sink,
                             const QString &partnerCode, QWidget *parent = nullptr);
