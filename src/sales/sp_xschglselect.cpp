#include "sales/sp_xschglselect.h"

#include "documents/DocumentSpec.h"

Tsp_xschglselect_frm::Tsp_xschglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentSpec(QStringLiteral("xsch")), parent)
{
}
