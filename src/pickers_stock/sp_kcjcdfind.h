#pragma once
// "查询" of the stock balance sheet: goods conditions and the warehouse box
// (one name, "/A/B/" any of, "\A\B\" all but). The unit and warehouse boxes
// are filled afresh at every showing.
#include "pickers_stock/StockCriteria.h"

class Tsp_kcjcd_frm;

class Tsp_kcjcdfind_frm : public StockCriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_kcjcdfind_frm(Tsp_kcjcd_frm *host);

    void FormShow() override;

protected:
    bool RunSearch(QString *refusal) override;

private:
    Tsp_kcjcd_frm *m_host;
};
