/*
 * The criteria dialog of the stock balance sheet. It ties each box name to a goods or warehouse
 * criterion and refills the boxes when it is shown. On search it first turns the warehouse box
 * text into a condition on c.ckmc, then passes that condition and the goods criteria to the host
 * window's Search.
 */
#include "pickers_stock/sp_kcjcdfind.h"

#include "pickers_stock/sp_kcjcd.h"
#include "reference/WarehouseFilter.h"

Tsp_kcjcdfind_frm::Tsp_kcjcdfind_frm(Tsp_kcjcd_frm *host)
    : StockCriteriaDialog(QStringLiteral("sp_kcjcdfind_frm"),
                          {{Box::GoodsCode, QStringLiteral("Edit50")},
                           {Box::Name, QStringLiteral("Edit51")},
                           {Box::Barcode, QStringLiteral("Edit52")},
                           {Box::Spgg, QStringLiteral("Edit53")},
                           {Box::Category, QStringLiteral("Edit54")},
                           {Box::Unit, QStringLiteral("ComboBox50")},
                           {Box::Remark, QStringLiteral("Edit62")},
                           {Box::Warehouse, QStringLiteral("ComboBox3")}},
                          host),
      m_host(host)
{
}

void Tsp_kcjcdfind_frm::FormShow()
{
    StockCriteriaDialog::FormShow();
    fillBoxes();
}

bool Tsp_kcjcdfind_frm::RunSearch(QString *refusal)
{
    SqlCondition warehouse;
    // If BuildWarehouseClause refuses the warehouse text, the search stops here with its reason in
    // refusal, and the host is never queried.
    if (!BuildWarehouseClause(warehouseText(), QStringLiteral("c.ckmc"), QStringLiteral("仓库名称"), &warehouse,
                              refusal))
        return false;
    // No error text is asked of the host, so a failed query comes back only as false.
    return m_host->Search(goodsCriteria(), warehouse);
}
