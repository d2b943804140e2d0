#pragma once
// "查询" of page 总仓库 of the stock-on-hand window: goods conditions only.
#include "pickers_stock/StockCriteria.h"

class Tsp_spkc_frm;

class Tsp_spkc1_find_frm : public StockCriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spkc1_find_frm(Tsp_spkc_frm *host);

protected:
    bool RunSearch(QString *refusal) override;

private:
    Tsp_spkc_frm *m_host;
};
