/*
 * Builds the purchase-receipt detail window from CgzhmxReport and gives it its own criteria
 * dialog.
 */
#include "purchasing/sp_cgzhmx.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgzhmxfind.h"

Tsp_cgzhmx_frm::Tsp_cgzhmx_frm(QWidget *parent) : ReportWindow(CgzhmxReport(), parent) {}

CriteriaDialog *Tsp_cgzhmx_frm::CreateCriteriaDialog()
{
    return new Tsp_cgzhmxfind_frm(this);
}
