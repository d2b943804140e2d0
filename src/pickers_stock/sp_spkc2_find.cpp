/*
 * The criteria dialog of page 子仓库. It offers the goods boxes plus warehouse box ComboBox3, filled
 * once at construction. A search turns the warehouse text into a condition on c.ckmc and runs it
 * on page 1.
 */
#include "pickers_stock/sp_spkc2_find.h"

#include "pickers_stock/sp_spkc.h"
#include "reference/WarehouseFilter.h"

Tsp_spkc2_find_frm::Tsp_spkc2_find_frm(Tsp_spkc_frm *host)
    : StockCriteriaDialog(QStringLiteral("sp_spkc2_find_frm"),
                          GoodsBoxes({{Box::Warehouse, QStringLiteral("ComboBox3")}}),
                          host),
      m_host(host)
{
    fillBoxes();
}

bool Tsp_spkc2_find_frm::RunSearch(QString *refusal)
{
    SqlCondition warehouse;
    // If the warehouse text is refused, false comes back with the reason in refusal, before any
    // query runs.
    if (!BuildWarehouseClause(warehouseText(), QStringLiteral("c.ckmc"), QStringLiteral("仓库名称"), &warehouse,
                              refusal))
        return false;
    return m_host->Search(1, goodsCriteria(), warehouse);
}
