#include "purchasing/sp_cgsqglselect.h"

#include "documents/DocumentSpec.h"

Tsp_cgsqglselect_frm::Tsp_cgsqglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentSpec(QStringLiteral("cgsq")), parent)
{
}
