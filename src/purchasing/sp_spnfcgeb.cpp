/*
 * Shows SpnfcgebTable() in a yearly table window; each CreateCriteriaDialog call builds a fresh
 * Tsp_spnfcgebfind_frm for this window.
 */
#include "purchasing/sp_spnfcgeb.h"

#include "purchasing/PurchaseAnalyses.h"
#include "purchasing/sp_spnfcgebfind.h"

Tsp_spnfcgeb_frm::Tsp_spnfcgeb_frm(QWidget *parent) : YearlyTableWindow(SpnfcgebTable(), parent) {}

CriteriaDialog *Tsp_spnfcgeb_frm::CreateCriteriaDialog()
{
    return new Tsp_spnfcgebfind_frm(this);
}
