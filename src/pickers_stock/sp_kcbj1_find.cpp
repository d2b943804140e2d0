/*
 * Maps the page-1 criteria dialog's boxes to goods criteria, by widget name, and sends its search
 * to page 0 of the stock-alarm window.
 */
#include "pickers_stock/sp_kcbj1_find.h"

#include "pickers_stock/sp_kcbj.h"

Tsp_kcbj1_find_frm::Tsp_kcbj1_find_frm(Tsp_kcbj_frm *host)
    : StockCriteriaDialog(QStringLiteral("sp_kcbj1_find_frm"),
                          {{Box::GoodsCode, QStringLiteral("Edit21")},
                           {Box::Name, QStringLiteral("Edit22")},
                           {Box::Barcode, QStringLiteral("Edit23")},
                           {Box::Spec, QStringLiteral("Edit24")},
                           {Box::Category, QStringLiteral("Edit25")},
                           {Box::Unit, QStringLiteral("ComboBox1")},
                           {Box::Disabled, QStringLiteral("ComboBox2")},
                           {Box::Remark, QStringLiteral("Edit1")}},
                          host),
      m_host(host)
{
    fillBoxes();
}

bool Tsp_kcbj1_find_frm::RunSearch(QString *)
{
    // Page index 0 is the below-lower-limit page. No error text is collected, so a failed query
    // shows only as a false result.
    return m_host->Search(0, goodsCriteria());
}
