/*
 * Builds the supplier yearly purchase amount window from GysnfcgebTable() as a yearly table and
 * returns its criteria dialog, parented to the window, from the factory override.
 */
#include "analysis/sp_gysnfcgeb.h"

#include "analysis/PurchaseAnalyses.h"
#include "analysis/sp_gysnfcgebfind.h"

Tsp_gysnfcgeb_frm::Tsp_gysnfcgeb_frm(QWidget *parent) : YearlyTableWindow(GysnfcgebTable(), parent) {}

CriteriaDialog *Tsp_gysnfcgeb_frm::CreateCriteriaDialog()
{
    return new Tsp_gysnfcgebfind_frm(this);
}
