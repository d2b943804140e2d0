#pragma once
// The criteria dialog "查询" of "销售报价汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_xsbjhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_xsbjhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_xsbjhzfind_frm"), window) {}
};
