/*
 * Builds the shipment picker on the xsch definition, which must already be registered.
 */
#include "sales/sp_xschglselect.h"

#include "documents/KindDefinition.h"

Tsp_xschglselect_frm::Tsp_xschglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindKindDefinition(QStringLiteral("xsch")), parent)
{
}
