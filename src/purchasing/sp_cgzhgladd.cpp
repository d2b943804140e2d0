#include "purchasing/sp_cgzhgladd.h"

#include "documents/DocumentSpec.h"

Tsp_cgzhgladd_frm::Tsp_cgzhgladd_frm(DocumentListWindow *list, QWidget *parent)
    : DocumentEntryForm(*FindDocumentSpec(QStringLiteral("cgzh")), list, parent)
{
}
