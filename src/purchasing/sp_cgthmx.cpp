/*
 * Builds the purchase-return detail window from CgthmxReport and gives it its own criteria dialog.
 */
#include "purchasing/sp_cgthmx.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgthmxfind.h"

Tsp_cgthmx_frm::Tsp_cgthmx_frm(QWidget *parent) : ReportWindow(CgthmxReport(), parent) {}

CriteriaDialog *Tsp_cgthmx_frm::CreateCriteriaDialog()
{
    return new Tsp_cgthmxfind_frm(this);
}
