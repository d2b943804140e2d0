#pragma once
// "查询" of page 1 of the stock-alarm window (below the lower limit): goods
// conditions, among them the disabled flag (停用 "Y" or "N").
#include "pickers_stock/StockCriteria.h"

class Tsp_kcbj_frm;

class Tsp_kcbj1_find_frm : public StockCriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_kcbj1_find_frm(Tsp_kcbj_frm *host);

protected:
    bool RunSearch(QString *refusal) override;

private:
    Tsp_kcbj_frm *m_host;
};
