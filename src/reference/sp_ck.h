#pragma once
// Warehouses: the one flat list whose rows carry a code besides the name.
// Stock rows and documents name a warehouse by its code ckbh and copy its name
// ckmc; a rename changes no copy. Codes are "CK" and at least 4 digits, drawn
// as the numeric maximum plus one (CK10000 follows CK9999), never changed.
// Names may not hold "/" or "\", the separators of warehouse filter texts.
// A warehouse with stock rows cannot be deleted.
#include "reference/FlatList.h"

// The code the next warehouse gets: "CK0001" for the first, else the highest
// number behind "CK" plus one, zero-padded to at least 4 digits. Codes that
// are not "CK" followed by digits are left out. False when it cannot be
// worked out (the database failed, a number too large).
bool NextWarehouseCode(QString *code, QString *error = nullptr);

// True when the stock table holds any row of the warehouse (even one whose
// quantity is back at zero). `ok` false when the test failed.
bool WarehouseHasStock(const QString &warehouseCode, bool *ok = nullptr, QString *error = nullptr);

// "仓库信息"
class Tsp_ck_frm : public FlatListWindow {
    Q_OBJECT
public:
    explicit Tsp_ck_frm(QWidget *parent = nullptr);

protected:
    FlatListAddDialog *createAddDialog() override;
    FlatListEditDialog *createEditDialog() override;
    FlatListFindDialog *createFindDialog() override;
    bool DeleteAllowed() override;
};

// "添加仓库信息": draws the code on "确定&Y".
class Tsp_ckadd_frm : public FlatListAddDialog {
    Q_OBJECT
public:
    explicit Tsp_ckadd_frm(FlatListWindow *host);

protected:
    bool newRowValues(QVariantMap *values) override;
};

// "修改仓库信息"
class Tsp_ckupdate_frm : public FlatListEditDialog {
    Q_OBJECT
public:
    explicit Tsp_ckupdate_frm(FlatListWindow *host);
};

// "查询仓库信息"
class Tsp_ckfind_frm : public FlatListFindDialog {
    Q_OBJECT
public:
    explicit Tsp_ckfind_frm(FlatListWindow *host);
};
