/*
 * The criteria dialog of page 总仓库. It fills its goods boxes once, at construction, and searches
 * page 0 with an empty warehouse condition.
 */
#include "pickers_stock/sp_spkc1_find.h"

#include "pickers_stock/sp_spkc.h"

Tsp_spkc1_find_frm::Tsp_spkc1_find_frm(Tsp_spkc_frm *host)
    : StockCriteriaDialog(QStringLiteral("sp_spkc1_find_frm"),
                          GoodsBoxes(),
                          host),
      m_host(host)
{
    fillBoxes();
}

bool Tsp_spkc1_find_frm::RunSearch(QString *)
{
    return m_host->Search(0, goodsCriteria(), SqlCondition());
}
