#pragma once
// "修改商品盘点": the edit dialog of an unapproved stocktaking (kind sppd),
// opened by "修改&E" of the stocktaking list. The counted warehouse stays;
// the lines are the stored count lines with their recorded book
// quantities. The rest is CountSheetForm.h.
#include "stock_documents/CountSheetForm.h"

class Tsp_sppdglupdate_frm : public CountSheetForm<DocumentEditForm> {
    Q_OBJECT
public:
    explicit Tsp_sppdglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr);

protected:
    void Start() override;
};
