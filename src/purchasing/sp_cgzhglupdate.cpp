#include "purchasing/sp_cgzhglupdate.h"

Tsp_cgzhglupdate_frm::Tsp_cgzhglupdate_frm(DocumentListWindow *list, QWidget *parent)
    : DocumentEditForm(*FindDocumentKind(QStringLiteral("cgzh")), list, parent)
{
}
