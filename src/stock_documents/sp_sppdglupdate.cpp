/*
 * Edit dialog for a stored stocktaking: runs the base Start, then refreshes the count buttons for
 * the loaded lines.
 */
#include "stock_documents/sp_sppdglupdate.h"

#include "documents/KindDefinition.h"

Tsp_sppdglupdate_frm::Tsp_sppdglupdate_frm(DocumentListWindow *list, QWidget *parent)
    : CountSheetForm<DocumentEditForm>(*FindKindDefinition(QStringLiteral("sppd")), list, parent)
{
}

void Tsp_sppdglupdate_frm::Start()
{
    CountSheetForm<DocumentEditForm>::Start();
    updateCountButtons();
}
