#pragma once
// The report window "销售订单明细表" (ReportPair.h, SalesReports.h).
#include "reports/ReportPair.h"

class Tsp_xsddmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_xsddmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
