#pragma once
// The report window "采购订单明细表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgddmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgddmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
