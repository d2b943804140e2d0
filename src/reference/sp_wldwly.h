#pragma once
// Partner sources: partners copy the name into sp_wldwb.wldwly.
// The windows are the flat-list set (FlatList.h) on this member.
#include "reference/FlatList.h"

// "往来单位来源"
class Tsp_wldwly_frm : public FlatListWindow {
    Q_OBJECT
public:
    explicit Tsp_wldwly_frm(QWidget *parent = nullptr);

protected:
    FlatListAddDialog *createAddDialog() override;
    FlatListEditDialog *createEditDialog() override;
    FlatListFindDialog *createFindDialog() override;
};

// "添加往来单位来源"
class Tsp_wldwlyadd_frm : public FlatListAddDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwlyadd_frm(FlatListWindow *host);
};

// "修改往来单位来源"
class Tsp_wldwlyupdate_frm : public FlatListEditDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwlyupdate_frm(FlatListWindow *host);
};

// "查询往来单位来源"
class Tsp_wldwlyfind_frm : public FlatListFindDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwlyfind_frm(FlatListWindow *host);
};
