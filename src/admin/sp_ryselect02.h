#pragma once
// The operator picker "人员信息" of the permissions window: the personnel
// picker with its add, edit and search dialogs, whose choose command makes
// the chosen person an operator. It asks for the new operator's first
// password (Tsp_mmsrjm_frm, which reports through EncodedPassword and
// PickState), adds the operator through the permissions window's operator
// query, lists and selects him there and puts the operator page into edit
// mode.
#include "reference/MasterBrowser.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_ryfind.h"
#include "reference/sp_ryupdate.h"

class Tsp_qxsz_frm;

class Tsp_ryselect02_frm : public MasterBrowser {
    Q_OBJECT
public:
    explicit Tsp_ryselect02_frm(Tsp_qxsz_frm *owner, QWidget *parent = nullptr);

    // Filled by the first-password dialog.
    QString EncodedPassword;
    int PickState = 0;

public Q_SLOTS:
    // "选中&S" and a double click in the list.
    void ChooseOperator();

protected:
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;

private:
    Tsp_qxsz_frm *m_owner;
};

class Tsp_ryselect02add_frm : public Tsp_ryadd_frm {
    Q_OBJECT
public:
    explicit Tsp_ryselect02add_frm(DataSet *host, QWidget *parent = nullptr);
};

class Tsp_ryselect02update_frm : public Tsp_ryupdate_frm {
    Q_OBJECT
public:
    explicit Tsp_ryselect02update_frm(DataSet *host, QWidget *parent = nullptr);
};

class Tsp_ryselect02find_frm : public Tsp_ryfind_frm {
    Q_OBJECT
public:
    explicit Tsp_ryselect02find_frm(DataSet *host, QWidget *parent = nullptr);
};
