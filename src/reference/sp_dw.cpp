/*
 * Binds the goods-unit flat-list set to GoodsUnitList(). The list window creates its add, edit and
 * find dialogs when asked, and each dialog is handed the same list description.
 */
#include "reference/sp_dw.h"

Tsp_dw_frm::Tsp_dw_frm(QWidget *parent) : FlatListWindow(GoodsUnitList(), parent) {}

FlatListAddDialog *Tsp_dw_frm::createAddDialog()
{
    return new Tsp_dwadd_frm(this);
}

FlatListEditDialog *Tsp_dw_frm::createEditDialog()
{
    return new Tsp_dwupdate_frm(this);
}

FlatListFindDialog *Tsp_dw_frm::createFindDialog()
{
    return new Tsp_dwfind_frm(this);
}

Tsp_dwadd_frm::Tsp_dwadd_frm(FlatListWindow *host) : FlatListAddDialog(GoodsUnitList(), host) {}

Tsp_dwupdate_frm::Tsp_dwupdate_frm(FlatListWindow *host) : FlatListEditDialog(GoodsUnitList(), host) {}

Tsp_dwfind_frm::Tsp_dwfind_frm(FlatListWindow *host) : FlatListFindDialog(GoodsUnitList(), host) {}
