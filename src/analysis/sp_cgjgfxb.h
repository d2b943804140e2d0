/*
 * Declares a ReportWindow subclass that adds only the factory override for its own criteria
 * dialog.
 */
#pragma once
// The report window "采购价格分析表" (PurchaseAnalyses.h).
#include "reports/ReportPair.h"

class Tsp_cgjgfxb_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_cgjgfxb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
