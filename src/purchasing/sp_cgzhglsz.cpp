/*
 * Builds the receipt entry settings on the cgzh definition, which must be registered.
 */
#include "purchasing/sp_cgzhglsz.h"

#include "documents/KindDefinition.h"

Tsp_cgzhglsz_frm::Tsp_cgzhglsz_frm(QWidget *parent)
    : EntrySettingsDialog(*FindKindDefinition(QStringLiteral("cgzh")), parent)
{
}
