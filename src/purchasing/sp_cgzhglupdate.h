#pragma once
// "修改采购进货": the edit dialog of an unapproved purchase receipt (kind
// cgzh), opened by "修改&E" of the purchase-receipt list.
#include "documents/DocumentEditForm.h"

class Tsp_cgzhglupdate_frm : public DocumentEditForm {
    Q_OBJECT
public:
    explicit Tsp_cgzhglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr);
};
