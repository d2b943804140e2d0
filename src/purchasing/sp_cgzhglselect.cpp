#include "purchasing/sp_cgzhglselect.h"

#include "documents/DocumentSpec.h"

Tsp_cgzhglselect_frm::Tsp_cgzhglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentSpec(QStringLiteral("cgzh")), parent)
{
}
