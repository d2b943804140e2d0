#pragma once
// The report window "销售出货明细表" (ReportPair.h, SalesReports.h).
#include "reports/ReportPair.h"

class Tsp_xschmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_xschmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
