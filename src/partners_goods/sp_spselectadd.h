#pragma once
// The goods picker's add dialog: the goods add dialog (same form, checks and
// messages) appending to the picker's goods query instead of the goods list
// window's. The picker creates it on its own goods query (update table
// sp_spb, key spbh), shows it modally and frees it.
#include "partners_goods/sp_spadd.h"

class Tsp_spselectadd_frm : public Tsp_spadd_frm {
    Q_OBJECT
public:
    explicit Tsp_spselectadd_frm(DataSet *goods, QWidget *parent = nullptr);
};
