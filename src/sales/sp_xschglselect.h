#pragma once
// The shipment picker "销售出货管理": approved sales shipments into the new
// and edit dialogs of the kinds that follow shipments up — sales returns
// (OtherCallerCode 1 and 2, listing shipments whose sfone is still "N") and
// sales exchanges (3 and 4, sftwo). Each copied line keeps the shipment
// line's order number in dddh and takes the shipment's number in chdh; the
// follow-on save sets the shipment's flag, so a shipment goes once into a
// return and once into an exchange. Its approve button is the shipment's own
// approval, which takes the goods out of stock.
//
// A kind that follows shipments up names it in its route:
//   {"xsch", "chdh", "sfone", "N1", "销售出货", {1, 2}, "XSCHGL",
//    SourcePickerOf<Tsp_xschglselect_frm>()}
#include "documents/SourcePicker.h"

class Tsp_xschglselect_frm : public SourceDocumentPicker {
    Q_OBJECT
public:
    explicit Tsp_xschglselect_frm(QWidget *parent = nullptr);
};
