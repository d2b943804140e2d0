#pragma once
// The goods picker's edit dialog: the goods edit dialog (same form, checks
// and messages) on the picker's current goods row and copies of the picker's
// own customer and supplier price queries, which the picker loads with
// LoadPriceList before creating it.
#include "partners_goods/sp_spupdate.h"

class Tsp_spselectupdate_frm : public Tsp_spupdate_frm {
    Q_OBJECT
public:
    Tsp_spselectupdate_frm(DataSet *goods, DataSet *customerPrices, DataSet *supplierPrices,
                           QWidget *parent = nullptr);
};
