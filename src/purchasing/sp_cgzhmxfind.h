#pragma once
// The criteria dialog "查询" of "采购进货明细表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgzhmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgzhmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgzhmxfind_frm"), window) {}
};
