#include "purchasing/sp_djdr_cgzh.h"

#include "documents/DocumentSpec.h"

Tsp_djdr_cgzh_frm::Tsp_djdr_cgzh_frm(QWidget *parent)
    : DocumentLineImportDialog(*FindDocumentSpec(QStringLiteral("cgzh")), parent)
{
}
