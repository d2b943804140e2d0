#pragma once
// The partner edit dialog "修改往来单位信息": the add dialog's boxes loaded
// from the opener's current partner (the code box disabled: a partner's code
// never changes), plus "停用". Its contacts are a copy of the opener's
// contact rows taken when the dialog is created; additions, changes and
// deletions are logged and, at "确定&Y", written to sp_wldw_lxrb by id in the
// same transaction as the partner row. A failed save keeps the log, so a
// retry writes every change.
#include "partners_goods/sp_wldwadd.h"

class Tsp_wldwupdate_frm : public PartnerEditDialog {
    Q_OBJECT
public:
    Tsp_wldwupdate_frm(DataSet *partners, DataSet *contacts, QWidget *parent = nullptr);

public Q_SLOTS:
    void SpeedButton1Click() override;
    void FormShow() override;

protected:
    Tsp_wldwupdate_frm(const QString &formName, DataSet *partners, DataSet *contacts, QWidget *parent);
};

// The same, on the partner picker's current row.
class Tsp_wldwselectupdate_frm : public Tsp_wldwupdate_frm {
    Q_OBJECT
public:
    Tsp_wldwselectupdate_frm(DataSet *partners, DataSet *contacts, QWidget *parent = nullptr);
};
