#pragma once
// The criteria dialog "查询" of "采购退货明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgthmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgthmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgthmxfind_frm"), window) {}
};
