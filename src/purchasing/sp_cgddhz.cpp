/*
 * Builds the purchase-order summary window from CgddhzReport and gives it its own criteria dialog.
 */
#include "purchasing/sp_cgddhz.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgddhzfind.h"

Tsp_cgddhz_frm::Tsp_cgddhz_frm(QWidget *parent) : ReportWindow(CgddhzReport(), parent) {}

CriteriaDialog *Tsp_cgddhz_frm::CreateCriteriaDialog()
{
    return new Tsp_cgddhzfind_frm(this);
}
