/*
 * Opens the source picker on the cgsq definition, which must already be registered.
 */
#include "purchasing/sp_cgsqglselect.h"

#include "documents/KindDefinition.h"

Tsp_cgsqglselect_frm::Tsp_cgsqglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindKindDefinition(QStringLiteral("cgsq")), parent)
{
}
