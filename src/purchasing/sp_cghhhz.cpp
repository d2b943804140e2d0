/*
 * Builds the purchase-exchange summary window from CghhhzReport and gives it its own criteria
 * dialog.
 */
#include "purchasing/sp_cghhhz.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cghhhzfind.h"

Tsp_cghhhz_frm::Tsp_cghhhz_frm(QWidget *parent) : ReportWindow(CghhhzReport(), parent) {}

CriteriaDialog *Tsp_cghhhz_frm::CreateCriteriaDialog()
{
    return new Tsp_cghhhzfind_frm(this);
}
