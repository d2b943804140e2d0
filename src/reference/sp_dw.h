#pragma once
// Goods units: the unit names goods copy into sp_spb.spdwmc.
// The windows are the flat-list set (FlatList.h) on this member.
#include "reference/FlatList.h"

// "商品单位信息"
class Tsp_dw_frm : public FlatListWindow {
    Q_OBJECT
public:
    explicit Tsp_dw_frm(QWidget *parent = nullptr);

protected:
    FlatListAddDialog *createAddDialog() override;
    FlatListEditDialog *createEditDialog() override;
    FlatListFindDialog *createFindDialog() override;
};

// "添加商品单位信息"
class Tsp_dwadd_frm : public FlatListAddDialog {
    Q_OBJECT
public:
    explicit Tsp_dwadd_frm(FlatListWindow *host);
};

// "修改商品单位信息"
class Tsp_dwupdate_frm : public FlatListEditDialog {
    Q_OBJECT
public:
    explicit Tsp_dwupdate_frm(FlatListWindow *host);
};

// "查询商品单位信息"
class Tsp_dwfind_frm : public FlatListFindDialog {
    Q_OBJECT
public:
    explicit Tsp_dwfind_frm(FlatListWindow *host);
};
