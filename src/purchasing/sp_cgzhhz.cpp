/*
 * Builds the purchase-receipt summary window from CgzhhzReport and gives it its own criteria
 * dialog.
 */
#include "purchasing/sp_cgzhhz.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgzhhzfind.h"

Tsp_cgzhhz_frm::Tsp_cgzhhz_frm(QWidget *parent) : ReportWindow(CgzhhzReport(), parent) {}

CriteriaDialog *Tsp_cgzhhz_frm::CreateCriteriaDialog()
{
    return new Tsp_cgzhhzfind_frm(this);
}
