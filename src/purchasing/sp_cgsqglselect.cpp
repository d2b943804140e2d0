#include "purchasing/sp_cgsqglselect.h"

Tsp_cgsqglselect_frm::Tsp_cgsqglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentKind(QStringLiteral("cgsq")), parent)
{
}
