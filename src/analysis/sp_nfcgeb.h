/*
 * Declares a YearlyChartWindow subclass that adds only the factory override for its own criteria
 * dialog.
 */
#pragma once
// The report window "年份采购额表" (PurchaseAnalyses.h).
#include "reports/YearlyWindows.h"

class Tsp_nfcgeb_frm : public YearlyChartWindow {
    Q_OBJECT
public:
    explicit Tsp_nfcgeb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
