/*
 * Builds the yearly purchase amount window from NfcgebChart() as a yearly chart and returns its
 * criteria dialog, parented to the window, from the factory override.
 */
#include "analysis/sp_nfcgeb.h"

#include "analysis/PurchaseAnalyses.h"
#include "analysis/sp_nfcgebfind.h"

Tsp_nfcgeb_frm::Tsp_nfcgeb_frm(QWidget *parent) : YearlyChartWindow(NfcgebChart(), parent) {}

CriteriaDialog *Tsp_nfcgeb_frm::CreateCriteriaDialog()
{
    return new Tsp_nfcgebfind_frm(this);
}
