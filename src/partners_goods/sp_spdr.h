#pragma once
// The goods import "导入商品信息": the master import (MasterImport.h) with the
// goods layout. Sheet columns: 1 code (ignored with automatic numbering), 2
// name, 3 model (规格), 4 category name (must name a goods category when
// not empty; the first code of that name is stored beside it), 5 unit
// (required, a goods unit), 6 and 7 the stock limits, 8 to 13 the cost,
// purchase, quoted, lowest quoted, wholesale and retail prices (empty gives
// 0; decimal numbers not below 0; an upper limit above 0 not below the lower
// one; stored rounded by the display masks), 14 barcode, 15 remark.
// Template: excel/商品信息.xlsx. The goods list's grid is not repainted while
// the rows are appended.
#include "reference/MasterImportDialog.h"

const MasterImportLayout &GoodsImportLayout();

class Tsp_spdr_frm : public MasterImportDialog {
    Q_OBJECT
public:
    explicit Tsp_spdr_frm(DataSet *goods, QWidget *parent = nullptr);

public Q_SLOTS:
    // "确定&Y" and Enter: the import, with the host's views held still meanwhile.
    void SpeedButton1Click() override;
};
