/*
 * Builds the goods price history report window from SplsjgbReport() and returns its criteria
 * dialog, parented to the window, from the factory override.
 */
#include "analysis/sp_splsjgb.h"

#include "analysis/PurchaseAnalyses.h"
#include "analysis/sp_splsjgbfind.h"

Tsp_splsjgb_frm::Tsp_splsjgb_frm(QWidget *parent) : ReportWindow(SplsjgbReport(), parent) {}

CriteriaDialog *Tsp_splsjgb_frm::CreateCriteriaDialog()
{
    return new Tsp_splsjgbfind_frm(this);
}
