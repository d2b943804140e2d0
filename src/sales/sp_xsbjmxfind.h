#pragma once
// The criteria dialog "查询" of "销售报价明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_xsbjmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_xsbjmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_xsbjmxfind_frm"), window) {}
};
