/*
 * Builds the purchase-order detail window from CgddmxReport and gives it its own criteria dialog.
 */
#include "purchasing/sp_cgddmx.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgddmxfind.h"

Tsp_cgddmx_frm::Tsp_cgddmx_frm(QWidget *parent) : ReportWindow(CgddmxReport(), parent) {}

CriteriaDialog *Tsp_cgddmx_frm::CreateCriteriaDialog()
{
    return new Tsp_cgddmxfind_frm(this);
}
