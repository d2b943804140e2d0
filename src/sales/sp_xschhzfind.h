#pragma once
// The criteria dialog "查询" of "销售出货汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_xschhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_xschhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_xschhzfind_frm"), window) {}
};
