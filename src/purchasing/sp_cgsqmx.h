#pragma once
// The report window "采购申请明细表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgsqmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgsqmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
