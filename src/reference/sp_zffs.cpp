/*
 * Binds the flat-list window and its add, edit and find dialogs to the payment-method list. Each
 * class passes PaymentMethodList() to its base. The window's factory methods create a new matching
 * dialog on each call, hosted by the window.
 */
#include "reference/sp_zffs.h"

Tsp_zffs_frm::Tsp_zffs_frm(QWidget *parent) : FlatListWindow(PaymentMethodList(), parent) {}

FlatListAddDialog *Tsp_zffs_frm::createAddDialog()
{
    return new Tsp_zffsadd_frm(this);
}

FlatListEditDialog *Tsp_zffs_frm::createEditDialog()
{
    return new Tsp_zffsupdate_frm(this);
}

FlatListFindDialog *Tsp_zffs_frm::createFindDialog()
{
    return new Tsp_zffsfind_frm(this);
}

Tsp_zffsadd_frm::Tsp_zffsadd_frm(FlatListWindow *host) : FlatListAddDialog(PaymentMethodList(), host) {}

Tsp_zffsupdate_frm::Tsp_zffsupdate_frm(FlatListWindow *host) : FlatListEditDialog(PaymentMethodList(), host) {}

Tsp_zffsfind_frm::Tsp_zffsfind_frm(FlatListWindow *host) : FlatListFindDialog(PaymentMethodList(), host) {}
