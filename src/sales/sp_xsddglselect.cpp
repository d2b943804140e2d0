#include "sales/sp_xsddglselect.h"

#include "documents/DocumentSpec.h"

Tsp_xsddglselect_frm::Tsp_xsddglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentSpec(QStringLiteral("xsdd")), parent)
{
}
