#pragma once
// The requisition picker "采购申请管理": approved purchase requisitions into
// the new and the edit dialog of purchase orders (OtherCallerCode 1 and 2).
// Each order line takes the requisition's number in sqdh; the order's save
// then sets the requisition's sfone, so the requisition leaves the caller's
// list. Its search is the requisition search (申请部门 among the criteria).
#include "documents/SourcePicker.h"

class Tsp_cgsqglselect_frm : public SourceDocumentPicker {
    Q_OBJECT
public:
    explicit Tsp_cgsqglselect_frm(QWidget *parent = nullptr);
};
