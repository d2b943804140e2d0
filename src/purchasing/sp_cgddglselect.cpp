/*
 * Opens the source picker on the cgdd definition, which must already be registered.
 */
#include "purchasing/sp_cgddglselect.h"

#include "documents/KindDefinition.h"

Tsp_cgddglselect_frm::Tsp_cgddglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindKindDefinition(QStringLiteral("cgdd")), parent)
{
}
