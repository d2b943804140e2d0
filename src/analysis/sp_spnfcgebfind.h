#pragma once
// The criteria dialog "查询" of "商品年份采购额表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_spnfcgebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spnfcgebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spnfcgebfind_frm"), window) {}
};
