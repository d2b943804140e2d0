/*
 * Declares a ReportWindow subclass that adds only the factory override for its own criteria
 * dialog.
 */
#pragma once
// The report window "商品历史价格表" (PurchaseAnalyses.h).
#include "reports/ReportPair.h"

class Tsp_splsjgb_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_splsjgb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};
