/*
 * Opens the source picker on the cgzh definition, which must already be registered.
 */
#include "purchasing/sp_cgzhglselect.h"

#include "documents/KindDefinition.h"

Tsp_cgzhglselect_frm::Tsp_cgzhglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindKindDefinition(QStringLiteral("cgzh")), parent)
{
}
