#include "purchasing/sp_cgddglselect.h"

#include "documents/DocumentSpec.h"

Tsp_cgddglselect_frm::Tsp_cgddglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentSpec(QStringLiteral("cgdd")), parent)
{
}
