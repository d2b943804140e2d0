#pragma once
// The report window "销售订单汇总表" (ReportPair.h, SalesReports.h).
#include "reports/ReportPair.h"

class Tsp_xsddhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_xsddhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
