#pragma once
// "查询" of page 2 of the stock-alarm window (above the upper limit): goods
// conditions, among them the disabled flag (停用 "Y" or "N").
#include "pickers_stock/StockCriteria.h"

class Tsp_kcbj_frm;

class Tsp_kcbj2_find_frm : public StockCriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_kcbj2_find_frm(Tsp_kcbj_frm *host);

protected:
    bool RunSearch(QString *refusal) override;

private:
    Tsp_kcbj_frm *m_host;
};
