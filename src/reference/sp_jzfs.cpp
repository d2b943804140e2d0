/*
 * Binds the settlement-method flat-list set to SettlementMethodList(). The list window creates its
 * add, edit and find dialogs when asked, and each dialog is given the same list description, so
 * all four windows work on one table and field.
 */
#include "reference/sp_jzfs.h"

Tsp_jzfs_frm::Tsp_jzfs_frm(QWidget *parent) : FlatListWindow(SettlementMethodList(), parent) {}

FlatListAddDialog *Tsp_jzfs_frm::createAddDialog()
{
    return new Tsp_jzfsadd_frm(this);
}

FlatListEditDialog *Tsp_jzfs_frm::createEditDialog()
{
    return new Tsp_jzfsupdate_frm(this);
}

FlatListFindDialog *Tsp_jzfs_frm::createFindDialog()
{
    return new Tsp_jzfsfind_frm(this);
}

Tsp_jzfsadd_frm::Tsp_jzfsadd_frm(FlatListWindow *host) : FlatListAddDialog(SettlementMethodList(), host) {}

Tsp_jzfsupdate_frm::Tsp_jzfsupdate_frm(FlatListWindow *host) : FlatListEditDialog(SettlementMethodList(), host) {}

Tsp_jzfsfind_frm::Tsp_jzfsfind_frm(FlatListWindow *host) : FlatListFindDialog(SettlementMethodList(), host) {}
