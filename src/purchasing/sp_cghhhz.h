#pragma once
// The report window "采购换货汇总表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cghhhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cghhhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
