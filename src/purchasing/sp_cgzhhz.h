#pragma once
// The report window "采购进货汇总表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgzhhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgzhhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
