#include "purchasing/sp_cgddglselect.h"

Tsp_cgddglselect_frm::Tsp_cgddglselect_frm(QWidget *parent)
    : SourceDocumentPicker(*FindDocumentKind(QStringLiteral("cgdd")), parent)
{
}
