#pragma once
// "查询" of page 子仓库 of the stock-on-hand window: goods conditions and the
// warehouse box (one name, "/A/B/" any of, "\A\B\" all but).
#include "pickers_stock/StockCriteria.h"

class Tsp_spkc_frm;

class Tsp_spkc2_find_frm : public StockCriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spkc2_find_frm(Tsp_spkc_frm *host);

protected:
    bool RunSearch(QString *refusal) override;

private:
    Tsp_spkc_frm *m_host;
};
