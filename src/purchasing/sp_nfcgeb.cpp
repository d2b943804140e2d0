/*
 * Shows NfcgebChart() in a yearly chart window; each CreateCriteriaDialog call builds a fresh
 * Tsp_nfcgebfind_frm for it.
 */
#include "purchasing/sp_nfcgeb.h"

#include "purchasing/PurchaseAnalyses.h"
#include "purchasing/sp_nfcgebfind.h"

Tsp_nfcgeb_frm::Tsp_nfcgeb_frm(QWidget *parent) : YearlyChartWindow(NfcgebChart(), parent) {}

CriteriaDialog *Tsp_nfcgeb_frm::CreateCriteriaDialog()
{
    return new Tsp_nfcgebfind_frm(this);
}
