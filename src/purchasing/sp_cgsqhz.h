#pragma once
// The report window "采购申请汇总表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgsqhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgsqhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
