/*
 * Builds the sales-order picker on the xsdd definition, which must already be registered.
 */
#include "sales/sp_xsddglselect.h"

#include "documents/KindDefinition.h"

Tsp_xsddglselect_frm::Tsp_xsddglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindKindDefinition(QStringLiteral("xsdd")), parent)
{
}
