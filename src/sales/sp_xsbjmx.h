#pragma once
// The report window "销售报价明细表" (ReportPair.h, SalesReports.h).
#include "reports/ReportPair.h"

class Tsp_xsbjmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_xsbjmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
