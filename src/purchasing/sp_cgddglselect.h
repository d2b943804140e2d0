#pragma once
// The purchase-order picker "采购订单管理": approved purchase orders into the
// new and the edit dialog of purchase receipts (OtherCallerCode 1 and 2).
// Each receipt line takes the order's number in dddh; the receipt's save
// then sets the order's sfone, so the order leaves the caller's list.
#include "documents/SourcePicker.h"

class Tsp_cgddglselect_frm : public SourceDocumentPicker {
    Q_OBJECT
public:
    explicit Tsp_cgddglselect_frm(QWidget *parent = nullptr);
};
