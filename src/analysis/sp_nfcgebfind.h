#pragma once
// The criteria dialog "查询" of "年份采购额表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_nfcgebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_nfcgebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_nfcgebfind_frm"), window) {}
};
