#include "pickers_stock/sp_kcbjselect_find.h"

#include "pickers_stock/sp_kcbjselect.h"

Tsp_kcbjselect_find_frm::Tsp_kcbjselect_find_frm(Tsp_kcbjselect_frm *picker)
    : StockCriteriaDialog(QStringLiteral("sp_kcbjselect_find_frm"),
                          {{Box::GoodsCode, QStringLiteral("Edit21")},
                           {Box::Name, QStringLiteral("Edit22")},
                           {Box::Barcode, QStringLiteral("Edit23")},
                           {Box::Spec, QStringLiteral("Edit24")},
                           {Box::Category, QStringLiteral("Edit25")},
                           {Box::Unit, QStringLiteral("ComboBox1")},
                           {Box::Disabled, QStringLiteral("ComboBox2")},
                           {Box::Remark, QStringLiteral("Edit1")}},
                          picker),
      m_picker(picker)
{
    fillBoxes();
}

bool Tsp_kcbjselect_find_frm::RunSearch(QString *)
{
    return m_picker->Search(goodsCriteria());
}
