/*
 * Shows GysnfcgebTable() in a yearly table window; each CreateCriteriaDialog call builds a fresh
 * Tsp_gysnfcgebfind_frm for this window.
 */
#include "purchasing/sp_gysnfcgeb.h"

#include "purchasing/PurchaseAnalyses.h"
#include "purchasing/sp_gysnfcgebfind.h"

Tsp_gysnfcgeb_frm::Tsp_gysnfcgeb_frm(QWidget *parent) : YearlyTableWindow(GysnfcgebTable(), parent) {}

CriteriaDialog *Tsp_gysnfcgeb_frm::CreateCriteriaDialog()
{
    return new Tsp_gysnfcgebfind_frm(this);
}
