#pragma once
// Settlement methods: partners and document headers copy the name into jzfs.
// The windows are the flat-list set (FlatList.h) on this member.
#include "reference/FlatList.h"

// "结帐方式"
class Tsp_jzfs_frm : public FlatListWindow {
    Q_OBJECT
public:
    explicit Tsp_jzfs_frm(QWidget *parent = nullptr);

protected:
    FlatListAddDialog *createAddDialog() override;
    FlatListEditDialog *createEditDialog() override;
    FlatListFindDialog *createFindDialog() override;
};

// "添加结帐方式"
class Tsp_jzfsadd_frm : public FlatListAddDialog {
    Q_OBJECT
public:
    explicit Tsp_jzfsadd_frm(FlatListWindow *host);
};

// "修改结帐方式"
class Tsp_jzfsupdate_frm : public FlatListEditDialog {
    Q_OBJECT
public:
    explicit Tsp_jzfsupdate_frm(FlatListWindow *host);
};

// "查询结帐方式"
class Tsp_jzfsfind_frm : public FlatListFindDialog {
    Q_OBJECT
public:
    explicit Tsp_jzfsfind_frm(FlatListWindow *host);
};
