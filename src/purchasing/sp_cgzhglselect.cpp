#include "purchasing/sp_cgzhglselect.h"

Tsp_cgzhglselect_frm::Tsp_cgzhglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentKind(QStringLiteral("cgzh")), parent)
{
}
