#include "purchasing/sp_djdr_cgzh.h"

Tsp_djdr_cgzh_frm::Tsp_djdr_cgzh_frm(QWidget *parent)
    : DocumentLineImportDialog(*FindDocumentKind(QStringLiteral("cgzh")), parent)
{
}
