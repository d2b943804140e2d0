#pragma once
// "添加采购进货": the new-document dialog of purchase receipts (kind cgzh),
// opened by "添加&N" of the purchase-receipt list.
#include "documents/DocumentEntryForm.h"

class Tsp_cgzhgladd_frm : public DocumentEntryForm {
    Q_OBJECT
public:
    explicit Tsp_cgzhgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr);
};
