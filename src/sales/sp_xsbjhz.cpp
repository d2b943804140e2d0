/*
 * Shows 销售报价汇总表 from XsbjhzReport and makes Tsp_xsbjhzfind_frm, given this window, its criteria
 * dialog.
 */
#include "sales/sp_xsbjhz.h"

#include "sales/SalesReports.h"
#include "sales/sp_xsbjhzfind.h"

Tsp_xsbjhz_frm::Tsp_xsbjhz_frm(QWidget *parent) : ReportWindow(XsbjhzReport(), parent) {}

CriteriaDialog *Tsp_xsbjhz_frm::CreateCriteriaDialog()
{
    return new Tsp_xsbjhzfind_frm(this);
}
