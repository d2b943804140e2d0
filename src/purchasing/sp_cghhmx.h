#pragma once
// The report window "采购换货明细表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cghhmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cghhmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
