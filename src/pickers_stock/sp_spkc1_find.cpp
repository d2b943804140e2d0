#include "pickers_stock/sp_spkc1_find.h"

#include "pickers_stock/sp_spkc.h"

Tsp_spkc1_find_frm::Tsp_spkc1_find_frm(Tsp_spkc_frm *host)
    : StockCriteriaDialog(QStringLiteral("sp_spkc1_find_frm"),
                          {{Box::GoodsCode, QStringLiteral("Edit21")},
                           {Box::Name, QStringLiteral("Edit22")},
                           {Box::Barcode, QStringLiteral("Edit23")},
                           {Box::Spec, QStringLiteral("Edit24")},
                           {Box::Category, QStringLiteral("Edit25")},
                           {Box::Unit, QStringLiteral("ComboBox1")},
                           {Box::Remark, QStringLiteral("Edit1")}},
                          host),
      m_host(host)
{
    fillBoxes();
}

bool Tsp_spkc1_find_frm::RunSearch(QString *)
{
    return m_host->Search(0, goodsCriteria(), SqlCondition());
}
