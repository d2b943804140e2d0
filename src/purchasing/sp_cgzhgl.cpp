#include "purchasing/sp_cgzhgl.h"

#include "documents/DocumentSpec.h"

Tsp_cgzhgl_frm::Tsp_cgzhgl_frm(QWidget *parent) : DocumentListWindow(*FindDocumentSpec(QStringLiteral("cgzh")), parent)
{
}
