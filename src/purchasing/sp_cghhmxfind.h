#pragma once
// The criteria dialog "查询" of "采购换货明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cghhmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cghhmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cghhmxfind_frm"), window) {}
};
