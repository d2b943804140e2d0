/*
 * Shows 销售出货明细表 from XschmxReport and makes Tsp_xschmxfind_frm, given this window, its criteria
 * dialog.
 */
#include "sales/sp_xschmx.h"

#include "sales/SalesReports.h"
#include "sales/sp_xschmxfind.h"

Tsp_xschmx_frm::Tsp_xschmx_frm(QWidget *parent) : ReportWindow(XschmxReport(), parent) {}

CriteriaDialog *Tsp_xschmx_frm::CreateCriteriaDialog()
{
    return new Tsp_xschmxfind_frm(this);
}
