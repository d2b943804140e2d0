#pragma once
// The goods picker's search dialog: the goods search dialog (same form,
// checks and messages) rewriting the picker's goods query instead of the
// goods list window's.
#include "partners_goods/sp_spfind.h"

class Tsp_spselectfind_frm : public Tsp_spfind_frm {
    Q_OBJECT
public:
    explicit Tsp_spselectfind_frm(DataSet *goods, QWidget *parent = nullptr);
};
