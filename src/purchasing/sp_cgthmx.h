#pragma once
// The report window "采购退货明细表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgthmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgthmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
