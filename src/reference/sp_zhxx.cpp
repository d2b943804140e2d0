/*
 * Binds the flat-list window and its add, edit and find dialogs to the account list. Each class
 * passes AccountList() to its base. The window's factory methods create a new matching dialog on
 * each call, hosted by the window.
 */
#include "reference/sp_zhxx.h"

Tsp_zhxx_frm::Tsp_zhxx_frm(QWidget *parent) : FlatListWindow(AccountList(), parent) {}

FlatListAddDialog *Tsp_zhxx_frm::createAddDialog()
{
    return new Tsp_zhxxadd_frm(this);
}

FlatListEditDialog *Tsp_zhxx_frm::createEditDialog()
{
    return new Tsp_zhxxupdate_frm(this);
}

FlatListFindDialog *Tsp_zhxx_frm::createFindDialog()
{
    return new Tsp_zhxxfind_frm(this);
}

Tsp_zhxxadd_frm::Tsp_zhxxadd_frm(FlatListWindow *host) : FlatListAddDialog(AccountList(), host) {}

Tsp_zhxxupdate_frm::Tsp_zhxxupdate_frm(FlatListWindow *host) : FlatListEditDialog(AccountList(), host) {}

Tsp_zhxxfind_frm::Tsp_zhxxfind_frm(FlatListWindow *host) : FlatListFindDialog(AccountList(), host) {}
