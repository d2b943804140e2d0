#include "purchasing/sp_cgzhgladd.h"

Tsp_cgzhgladd_frm::Tsp_cgzhgladd_frm(DocumentListWindow *list, QWidget *parent)
    : DocumentEntryForm(*FindDocumentKind(QStringLiteral("cgzh")), list, parent)
{
}
