#include "purchasing/sp_cgzhgl.h"

Tsp_cgzhgl_frm::Tsp_cgzhgl_frm(QWidget *parent) : DocumentListWindow(*FindDocumentKind(QStringLiteral("cgzh")), parent)
{
}
