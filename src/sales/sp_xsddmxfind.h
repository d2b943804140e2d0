#pragma once
// The criteria dialog "查询" of "销售订单明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_xsddmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_xsddmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_xsddmxfind_frm"), window) {}
};
