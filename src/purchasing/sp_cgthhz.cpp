/*
 * Builds the purchase-return summary window from CgthhzReport and gives it its own criteria
 * dialog.
 */
#include "purchasing/sp_cgthhz.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgthhzfind.h"

Tsp_cgthhz_frm::Tsp_cgthhz_frm(QWidget *parent) : ReportWindow(CgthhzReport(), parent) {}

CriteriaDialog *Tsp_cgthhz_frm::CreateCriteriaDialog()
{
    return new Tsp_cgthhzfind_frm(this);
}
