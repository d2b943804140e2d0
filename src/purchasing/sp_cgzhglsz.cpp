#include "purchasing/sp_cgzhglsz.h"

Tsp_cgzhglsz_frm::Tsp_cgzhglsz_frm(QWidget *parent)
    : EntrySettingsDialog(*FindDocumentKind(QStringLiteral("cgzh")), parent)
{
}
