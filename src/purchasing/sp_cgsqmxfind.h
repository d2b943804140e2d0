#pragma once
// The criteria dialog "查询" of "采购申请明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgsqmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgsqmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgsqmxfind_frm"), window) {}
};
