#pragma once
// The criteria dialog "查询" of "销售出货明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_xschmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_xschmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_xschmxfind_frm"), window) {}
};
