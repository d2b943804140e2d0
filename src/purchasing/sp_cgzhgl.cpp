/*
 * Builds the receipt list on the cgzh definition, which must already be registered.
 */
#include "purchasing/sp_cgzhgl.h"

#include "documents/KindDefinition.h"

Tsp_cgzhgl_frm::Tsp_cgzhgl_frm(QWidget *parent) : DocumentListWindow(*FindKindDefinition(QStringLiteral("cgzh")), parent)
{
}
