#pragma once
// The report window "采购订单汇总表" (ReportPair.h, PurchaseReports.h).
#include "reports/ReportPair.h"

class Tsp_cgddhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgddhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
