/*
 * The page-2 criteria dialog: the standard goods boxes plus the disabled-flag combo, with its
 * search sent to page 1 of the stock-alarm window.
 */
#include "pickers_stock/sp_kcbj2_find.h"

#include "pickers_stock/sp_kcbj.h"

Tsp_kcbj2_find_frm::Tsp_kcbj2_find_frm(Tsp_kcbj_frm *host)
    : StockCriteriaDialog(QStringLiteral("sp_kcbj2_find_frm"),
                          GoodsBoxes({{Box::Disabled, QStringLiteral("ComboBox2")}}),
                          host),
      m_host(host)
{
    fillBoxes();
}

bool Tsp_kcbj2_find_frm::RunSearch(QString *)
{
    return m_host->Search(1, goodsCriteria());
}
