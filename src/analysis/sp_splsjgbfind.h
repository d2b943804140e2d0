#pragma once
// The criteria dialog "查询" of "商品历史价格表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_splsjgbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_splsjgbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_splsjgbfind_frm"), window) {}
};
