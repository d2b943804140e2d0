/*
 * Builds the new-receipt dialog on the registered cgzh definition, tied to its list.
 */
#include "purchasing/sp_cgzhgladd.h"

#include "documents/KindDefinition.h"

Tsp_cgzhgladd_frm::Tsp_cgzhgladd_frm(DocumentListWindow *list, QWidget *parent)
    : DocumentEntryForm(*FindKindDefinition(QStringLiteral("cgzh")), list, parent)
{
}
