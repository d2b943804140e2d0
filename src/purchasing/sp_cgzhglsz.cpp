#include "purchasing/sp_cgzhglsz.h"

#include "documents/DocumentSpec.h"

Tsp_cgzhglsz_frm::Tsp_cgzhglsz_frm(QWidget *parent)
    : EntrySettingsDialog(*FindDocumentSpec(QStringLiteral("cgzh")), parent)
{
}
