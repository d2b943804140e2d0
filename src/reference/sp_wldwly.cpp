/*
 * Binds the flat-list window and its add, edit and find dialogs to the partner-source list. Each
 * class only passes PartnerSourceList() to its base. The window's three factory methods create a
 * new matching dialog on each call, with the window as host.
 */
#include "reference/sp_wldwly.h"

Tsp_wldwly_frm::Tsp_wldwly_frm(QWidget *parent) : FlatListWindow(PartnerSourceList(), parent) {}

FlatListAddDialog *Tsp_wldwly_frm::createAddDialog()
{
    return new Tsp_wldwlyadd_frm(this);
}

FlatListEditDialog *Tsp_wldwly_frm::createEditDialog()
{
    return new Tsp_wldwlyupdate_frm(this);
}

FlatListFindDialog *Tsp_wldwly_frm::createFindDialog()
{
    return new Tsp_wldwlyfind_frm(this);
}

Tsp_wldwlyadd_frm::Tsp_wldwlyadd_frm(FlatListWindow *host) : FlatListAddDialog(PartnerSourceList(), host) {}

Tsp_wldwlyupdate_frm::Tsp_wldwlyupdate_frm(FlatListWindow *host) : FlatListEditDialog(PartnerSourceList(), host) {}

Tsp_wldwlyfind_frm::Tsp_wldwlyfind_frm(FlatListWindow *host) : FlatListFindDialog(PartnerSourceList(), host) {}
