/*
 * Builds the goods yearly purchase amount window from SpnfcgebTable() as a yearly table and
 * returns its criteria dialog, parented to the window, from the factory override.
 */
#include "analysis/sp_spnfcgeb.h"

#include "analysis/PurchaseAnalyses.h"
#include "analysis/sp_spnfcgebfind.h"

Tsp_spnfcgeb_frm::Tsp_spnfcgeb_frm(QWidget *parent) : YearlyTableWindow(SpnfcgebTable(), parent) {}

CriteriaDialog *Tsp_spnfcgeb_frm::CreateCriteriaDialog()
{
    return new Tsp_spnfcgebfind_frm(this);
}
