/*
 * Builds the purchase-receipt line import from the kind definition found under "cgzh".
 */
#include "purchasing/sp_djdr_cgzh.h"

#include "documents/KindDefinition.h"

Tsp_djdr_cgzh_frm::Tsp_djdr_cgzh_frm(QWidget *parent)
    : DocumentLineImportDialog(*FindKindDefinition(QStringLiteral("cgzh")), parent)
{
}
