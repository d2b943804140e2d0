#pragma once
// The report window "销售报价汇总表" (ReportPair.h, SalesReports.h).
#include "reports/ReportPair.h"

class Tsp_xsbjhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_xsbjhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
