#pragma once
// The personnel edit dialog "修改人员信息": the add dialog's boxes filled from
// the host list's current row, the code box disabled, plus "停用". A changed
// name renames the operator of the same code in the same transaction.
#include "reference/sp_ryadd.h"

class Tsp_ryupdate_frm : public PersonnelEditDialog {
    Q_OBJECT
public:
    explicit Tsp_ryupdate_frm(DataSet *host, QWidget *parent = nullptr);

public Q_SLOTS:
    void SpeedButton1Click() override;
    void FormShow();

protected:
    Tsp_ryupdate_frm(const QString &formName, DataSet *host, QWidget *parent);
    void showEvent(QShowEvent *event) override;
};

// The picker's edit dialog: the same, on the picker's current row.
class Tsp_ryselectupdate_frm : public Tsp_ryupdate_frm {
    Q_OBJECT
public:
    explicit Tsp_ryselectupdate_frm(DataSet *host, QWidget *parent = nullptr);
};
