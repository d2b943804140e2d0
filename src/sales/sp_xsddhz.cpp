/*
 * Shows 销售订单汇总表 from XsddhzReport and makes Tsp_xsddhzfind_frm, given this window, its criteria
 * dialog.
 */
#include "sales/sp_xsddhz.h"

#include "sales/SalesReports.h"
#include "sales/sp_xsddhzfind.h"

Tsp_xsddhz_frm::Tsp_xsddhz_frm(QWidget *parent) : ReportWindow(XsddhzReport(), parent) {}

CriteriaDialog *Tsp_xsddhz_frm::CreateCriteriaDialog()
{
    return new Tsp_xsddhzfind_frm(this);
}
