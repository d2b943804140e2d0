/*
 * Builds the purchase price analysis report window from CgjgfxbReport() and returns its criteria
 * dialog, parented to the window, from the factory override.
 */
#include "analysis/sp_cgjgfxb.h"

#include "analysis/PurchaseAnalyses.h"
#include "analysis/sp_cgjgfxbfind.h"

Tsp_cgjgfxb_frm::Tsp_cgjgfxb_frm(QWidget *parent) : ReportWindow(CgjgfxbReport(), parent) {}

CriteriaDialog *Tsp_cgjgfxb_frm::CreateCriteriaDialog()
{
    return new Tsp_cgjgfxbfind_frm(this);
}
