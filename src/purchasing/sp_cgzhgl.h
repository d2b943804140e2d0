#pragma once
// "采购进货管理": the list window of purchase receipts (kind cgzh). Stock-in
// approval: 审核&W raises the stock of the receipt's warehouse by each line.
#include "documents/DocumentListWindow.h"

class Tsp_cgzhgl_frm : public DocumentListWindow {
    Q_OBJECT
public:
    explicit Tsp_cgzhgl_frm(QWidget *parent = nullptr);
};
