#pragma once
// The criteria dialog "查询" of "采购订单明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgddmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgddmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgddmxfind_frm"), window) {}
};
