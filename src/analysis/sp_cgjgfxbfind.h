#pragma once
// The criteria dialog "查询" of "采购价格分析表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_cgjgfxbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_cgjgfxbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_cgjgfxbfind_frm"), window) {}
};
