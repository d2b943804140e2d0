#pragma once
// The report window "采购退货汇总表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgthhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgthhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
