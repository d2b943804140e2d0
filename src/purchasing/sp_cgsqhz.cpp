/*
 * Builds the requisition summary window from CgsqhzReport and gives it its own criteria dialog.
 */
#include "purchasing/sp_cgsqhz.h"

#include "purchasing/PurchaseReports.h"
#include "purchasing/sp_cgsqhzfind.h"

Tsp_cgsqhz_frm::Tsp_cgsqhz_frm(QWidget *parent) : ReportWindow(CgsqhzReport(), parent) {}

CriteriaDialog *Tsp_cgsqhz_frm::CreateCriteriaDialog()
{
    return new Tsp_cgsqhzfind_frm(this);
}
