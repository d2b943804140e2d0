/*
 * Builds the purchase-exchange detail window from CghhmxReport and gives it its own criteria
 * dialog.
 */
#include "purchasing/sp_cghhmx.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cghhmxfind.h"

Tsp_cghhmx_frm::Tsp_cghhmx_frm(QWidget *parent) : ReportWindow(CghhmxReport(), parent) {}

CriteriaDialog *Tsp_cghhmx_frm::CreateCriteriaDialog()
{
    return new Tsp_cghhmxfind_frm(this);
}
