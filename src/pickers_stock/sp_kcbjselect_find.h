#pragma once
// "查询" of the stock-alarm picker: goods conditions and the disabled flag,
// no warehouse. "确定&Y" reloads the picker's alarm list with the goods
// matching them; the dialog stays open.
#include "pickers_stock/StockCriteria.h"

class Tsp_kcbjselect_frm;

class Tsp_kcbjselect_find_frm : public StockCriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_kcbjselect_find_frm(Tsp_kcbjselect_frm *picker);

protected:
    bool RunSearch(QString *refusal) override;
    // Frees the goods picker as well, whoever keeps it (the dialog the
    // stock-alarm picker serves starts its "商品信息&A" afresh).
    void done(int result) override;

private:
    Tsp_kcbjselect_frm *m_picker;
};
