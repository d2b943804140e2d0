/*
 * Builds the purchase-price analysis window from CgjgfxbReport and gives it its own criteria
 * dialog.
 */
#include "purchasing/sp_cgjgfxb.h"

#include "purchasing/PurchaseAnalyses.h"
#include "purchasing/sp_cgjgfxbfind.h"

Tsp_cgjgfxb_frm::Tsp_cgjgfxb_frm(QWidget *parent) : ReportWindow(CgjgfxbReport(), parent) {}

CriteriaDialog *Tsp_cgjgfxb_frm::CreateCriteriaDialog()
{
    return new Tsp_cgjgfxbfind_frm(this);
}
