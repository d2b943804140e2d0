#pragma once
// The goods edit dialog "修改商品信息": the add dialog's fields filled from the
// opener's current goods row, the code box disabled, plus "停用". Its two
// price lists start as copies of the opener's customer and supplier price
// queries (loaded for the current goods item, LoadPriceList) and its save
// writes their changes by id together with the goods row, in one
// transaction; it closes after one save.
#include "partners_goods/sp_spadd.h"

class Tsp_spupdate_frm : public GoodsEditDialog {
    Q_OBJECT
public:
    Tsp_spupdate_frm(DataSet *goods, DataSet *customerPrices, DataSet *supplierPrices, QWidget *parent = nullptr);

public Q_SLOTS:
    void SpeedButton1Click() override;
    void FormShow() override;

protected:
    Tsp_spupdate_frm(const QString &formName, DataSet *goods, DataSet *customerPrices, DataSet *supplierPrices,
                     QWidget *parent);
};
