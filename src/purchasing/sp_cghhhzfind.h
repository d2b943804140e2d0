#pragma once
// The criteria dialog "查询" of "采购换货汇总表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cghhhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cghhhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cghhhzfind_frm"), window) {}
};
