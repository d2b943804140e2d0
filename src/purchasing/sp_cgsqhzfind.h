#pragma once
// The criteria dialog "查询" of "采购申请汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgsqhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgsqhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgsqhzfind_frm"), window) {}
};
