/*
 * Shows 销售报价明细表 from XsbjmxReport and makes Tsp_xsbjmxfind_frm, given this window, its criteria
 * dialog.
 */
#include "sales/sp_xsbjmx.h"

#include "sales/SalesReports.h"
#include "sales/sp_xsbjmxfind.h"

Tsp_xsbjmx_frm::Tsp_xsbjmx_frm(QWidget *parent) : ReportWindow(XsbjmxReport(), parent) {}

CriteriaDialog *Tsp_xsbjmx_frm::CreateCriteriaDialog()
{
    return new Tsp_xsbjmxfind_frm(this);
}
