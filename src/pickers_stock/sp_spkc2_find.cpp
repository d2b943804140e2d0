#include "pickers_stock/sp_spkc2_find.h"

#include "pickers_stock/sp_spkc.h"
#include "reference/WarehouseFilter.h"

Tsp_spkc2_find_frm::Tsp_spkc2_find_frm(Tsp_spkc_frm *host)
    : StockCriteriaDialog(QStringLiteral("sp_spkc2_find_frm"),
                          {{Box::GoodsCode, QStringLiteral("Edit21")},
                           {Box::Name, QStringLiteral("Edit22")},
                           {Box::Barcode, QStringLiteral("Edit23")},
                           {Box::Spec, QStringLiteral("Edit24")},
                           {Box::Category, QStringLiteral("Edit25")},
                           {Box::Unit, QStringLiteral("ComboBox1")},
                           {Box::Warehouse, QStringLiteral("ComboBox3")},
                           {Box::Remark, QStringLiteral("Edit1")}},
                          host),
      m_host(host)
{
    fillBoxes();
}

bool Tsp_spkc2_find_frm::RunSearch(QString *refusal)
{
    SqlCondition warehouse;
    if (!BuildWarehouseClause(warehouseText(), QStringLiteral("c.ckmc"), QStringLiteral("仓库名称"), &warehouse,
                              refusal))
        return false;
    return m_host->Search(1, goodsCriteria(), warehouse);
}
