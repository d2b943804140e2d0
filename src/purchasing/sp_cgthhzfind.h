#pragma once
// The criteria dialog "查询" of "采购退货汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgthhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgthhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgthhzfind_frm"), window) {}
};
