#pragma once
// The sales-order picker "销售订单管理": approved sales orders into the new
// and the edit dialog of sales shipments (OtherCallerCode 1 and 2). Each
// shipment line takes the order's number in dddh; the shipment's save then
// sets the order's sfone, so the order leaves the caller's list. While the
// shipment has no customer yet, the order's customer (with the staff the
// customer's record holds now), dates, contact, tax rate, settlement method
// and customer's number come along.
#include "documents/SourcePicker.h"

class Tsp_xsddglselect_frm : public SourceDocumentPicker {
    Q_OBJECT
public:
    explicit Tsp_xsddglselect_frm(QWidget *parent = nullptr);
};
