#pragma once
// Accounts: name, number, holder, bank and remark; money receipts and payments
// keep the account name in zhmc. The list keeps its grid layout in table/zhxx.
// The windows are the flat-list set (FlatList.h) on this member.
#include "reference/FlatList.h"

// "账户信息"
class Tsp_zhxx_frm : public FlatListWindow {
    Q_OBJECT
public:
    explicit Tsp_zhxx_frm(QWidget *parent = nullptr);

protected:
    FlatListAddDialog *createAddDialog() override;
    FlatListEditDialog *createEditDialog() override;
    FlatListFindDialog *createFindDialog() override;
};

// "添加账户信息"
class Tsp_zhxxadd_frm : public FlatListAddDialog {
    Q_OBJECT
public:
    explicit Tsp_zhxxadd_frm(FlatListWindow *host);
};

// "修改账户信息"
class Tsp_zhxxupdate_frm : public FlatListEditDialog {
    Q_OBJECT
public:
    explicit Tsp_zhxxupdate_frm(FlatListWindow *host);
};

// "查询账户信息"
class Tsp_zhxxfind_frm : public FlatListFindDialog {
    Q_OBJECT
public:
    explicit Tsp_zhxxfind_frm(FlatListWindow *host);
};
