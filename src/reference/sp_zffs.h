#pragma once
// Payment methods: money receipts and payments keep the name in zffs.
// The windows are the flat-list set (FlatList.h) on this member.
#include "reference/FlatList.h"

// "支付方式"
class Tsp_zffs_frm : public FlatListWindow {
    Q_OBJECT
public:
    explicit Tsp_zffs_frm(QWidget *parent = nullptr);

protected:
    FlatListAddDialog *createAddDialog() override;
    FlatListEditDialog *createEditDialog() override;
    FlatListFindDialog *createFindDialog() override;
};

// "添加支付方式"
class Tsp_zffsadd_frm : public FlatListAddDialog {
    Q_OBJECT
public:
    explicit Tsp_zffsadd_frm(FlatListWindow *host);
};

// "修改支付方式"
class Tsp_zffsupdate_frm : public FlatListEditDialog {
    Q_OBJECT
public:
    explicit Tsp_zffsupdate_frm(FlatListWindow *host);
};

// "查询支付方式"
class Tsp_zffsfind_frm : public FlatListFindDialog {
    Q_OBJECT
public:
    explicit Tsp_zffsfind_frm(FlatListWindow *host);
};
