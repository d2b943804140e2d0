/*
 * Shows 销售出货汇总表 from XschhzReport and makes Tsp_xschhzfind_frm, given this window, its criteria
 * dialog.
 */
#include "sales/sp_xschhz.h"

#include "sales/SalesReports.h"
#include "sales/sp_xschhzfind.h"

Tsp_xschhz_frm::Tsp_xschhz_frm(QWidget *parent) : ReportWindow(XschhzReport(), parent) {}

CriteriaDialog *Tsp_xschhz_frm::CreateCriteriaDialog()
{
    return new Tsp_xschhzfind_frm(this);
}
