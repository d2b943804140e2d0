/*
 * Builds the requisition detail window from CgsqmxReport and gives it its own criteria dialog.
 */
#include "purchasing/sp_cgsqmx.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgsqmxfind.h"

Tsp_cgsqmx_frm::Tsp_cgsqmx_frm(QWidget *parent) : ReportWindow(CgsqmxReport(), parent) {}

CriteriaDialog *Tsp_cgsqmx_frm::CreateCriteriaDialog()
{
    return new Tsp_cgsqmxfind_frm(this);
}
