#pragma once
// The purchase-receipt picker "采购进货管理": approved purchase receipts into
// the new and the edit dialogs of purchase returns (OtherCallerCode 1 and 2,
// receipts not yet returned) and of purchase exchanges (7 and 8, receipts
// not yet exchanged). Each line takes the receipt's number in zhdh and keeps
// the order and requisition numbers it had; an empty target also takes the
// receipt's warehouse (ComboBox120) and supplier's number (Edit77).
#include "documents/SourcePicker.h"

class Tsp_cgzhglselect_frm : public SourceDocumentPicker {
    Q_OBJECT
public:
    explicit Tsp_cgzhglselect_frm(QWidget *parent = nullptr);
};
