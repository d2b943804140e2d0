#pragma once
// The criteria dialog "查询" of "供应商年份采购额表" (CriteriaDialog.h).
#include "reports/CriteriaDialog.h"

class Tsp_gysnfcgebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_gysnfcgebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_gysnfcgebfind_frm"), window) {}
};
