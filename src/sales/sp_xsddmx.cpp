/*
 * Shows 销售订单明细表 from XsddmxReport and makes Tsp_xsddmxfind_frm, given this window, its criteria
 * dialog.
 */
#include "sales/sp_xsddmx.h"

#include "sales/SalesReports.h"
#include "sales/sp_xsddmxfind.h"

Tsp_xsddmx_frm::Tsp_xsddmx_frm(QWidget *parent) : ReportWindow(XsddmxReport(), parent) {}

CriteriaDialog *Tsp_xsddmx_frm::CreateCriteriaDialog()
{
    return new Tsp_xsddmxfind_frm(this);
}
