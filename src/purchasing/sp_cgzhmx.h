#pragma once
// The report window "采购进货明细表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgzhmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgzhmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
