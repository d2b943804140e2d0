#pragma once
// The report window "销售出货汇总表" (ReportPair.h, SalesReports.h).
#include "reports/ReportPair.h"

class Tsp_xschhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_xschhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
