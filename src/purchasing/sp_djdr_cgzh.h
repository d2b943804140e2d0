#pragma once
// The line import of purchase receipts: appends lines read from a workbook
// laid out like excel/采购进货单.xlsx to the receipt being entered or edited.
#include "documents/LineImportDialog.h"

class Tsp_djdr_cgzh_frm : public DocumentLineImportDialog {
    Q_OBJECT
public:
    explicit Tsp_djdr_cgzh_frm(QWidget *parent = nullptr);
};
