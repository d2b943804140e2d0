/*
 * Declares a YearlyTableWindow subclass that adds only the factory override for its own criteria
 * dialog.
 */
#pragma once
// The report window "供应商年份采购额表" (PurchaseAnalyses.h).
#include "reports/YearlyWindows.h"

class Tsp_gysnfcgeb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_gysnfcgeb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
