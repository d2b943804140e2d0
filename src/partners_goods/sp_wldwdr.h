#pragma once
// The partner import "导入往来单位信息": the master import (MasterImport.h)
// with the partner layout, each row one partner with at most one contact.
// Sheet columns: 1 code (ignored with automatic numbering), 2 name,
// 3 category name, 4 address, 5 phone, 6 fax, 7 postal code, 8 ownership,
// 9 size, 10 headcount, 11 capital (ten thousands), 12 region name,
// 13 industry name, 14 partner source, 15 trade status, 16 settlement method,
// 17 tax rate (%), 18 products, 19 remark, 20 contact name, 21 contact phone,
// 22 contact department, 23 contact position, 24 contact gender, 25 contact
// remark. Category, region and industry are found by name (the first row of
// that name gives the code); source and settlement must be offered names;
// numbers must not be negative and the tax rate not above 1000. Dates, staff
// and department are not imported (the edit dialog completes them).
// Template: excel/往来单位信息.xlsx.
#include "reference/MasterImportDialog.h"

const MasterImportLayout &PartnerImportLayout();

class Tsp_wldwdr_frm : public MasterImportDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwdr_frm(DataSet *partners, QWidget *parent = nullptr);
};
