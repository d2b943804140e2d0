#pragma once
// The personnel import "导入人员信息": the master import (MasterImport.h) with
// the personnel layout. Sheet columns: 1 code (ignored with automatic
// numbering), 2 name, 3 department name (must name a department when not
// empty; its first code is stored beside it), 4 position, 5 remark. The
// code "00000" is refused. Template: excel/人员信息.xlsx.
#include "reference/MasterImportDialog.h"

const MasterImportLayout &PersonnelImportLayout();

class Tsp_rydr_frm : public MasterImportDialog {
    Q_OBJECT
public:
    explicit Tsp_rydr_frm(DataSet *host, QWidget *parent = nullptr);
};
