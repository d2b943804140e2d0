#pragma once
// The criteria dialog "查询" of "采购订单汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgddhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgddhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgddhzfind_frm"), window) {}
};
