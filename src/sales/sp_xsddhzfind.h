#pragma once
// The criteria dialog "查询" of "销售订单汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_xsddhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_xsddhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_xsddhzfind_frm"), window) {}
};
