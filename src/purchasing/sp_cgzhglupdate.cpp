#include "purchasing/sp_cgzhglupdate.h"

#include "documents/DocumentSpec.h"

Tsp_cgzhglupdate_frm::Tsp_cgzhglupdate_frm(DocumentListWindow *list, QWidget *parent)
    : DocumentEditForm(*FindDocumentSpec(QStringLiteral("cgzh")), list, parent)
{
}
