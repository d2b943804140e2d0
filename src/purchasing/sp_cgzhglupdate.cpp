/*
 * Builds the receipt edit dialog on the registered cgzh definition, tied to its list.
 */
#include "purchasing/sp_cgzhglupdate.h"

#include "documents/KindDefinition.h"

Tsp_cgzhglupdate_frm::Tsp_cgzhglupdate_frm(DocumentListWindow *list, QWidget *parent)
    : DocumentEditForm(*FindKindDefinition(QStringLiteral("cgzh")), list, parent)
{
}
