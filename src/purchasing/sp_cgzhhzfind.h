#pragma once
// The criteria dialog "查询" of "采购进货汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgzhhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgzhhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgzhhzfind_frm"), window) {}
};
