#pragma once
// "商品盘点管理": the list window of stocktakings (kind sppd). Approving a
// stocktaking replaces the stock rows of its warehouse by the counted
// quantities; unapproving or voiding it puts back the rows the approval
// replaced, only while the warehouse still holds what the approval wrote
// (StockService.h). The header grid shows the counted warehouse right after
// the number, with the row count under it.
#include "documents/DocumentListWindow.h"

class Tsp_sppdgl_frm : public DocumentListWindow {
    Q_OBJECT
public:
    explicit Tsp_sppdgl_frm(QWidget *parent = nullptr);
};
