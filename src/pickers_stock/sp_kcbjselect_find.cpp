/*
 * The stock-alarm picker's search dialog: the standard goods boxes plus the disabled combo, with
 * each search passed to the picker's Search.
 */
#include "pickers_stock/sp_kcbjselect_find.h"

#include "pickers_stock/sp_kcbjselect.h"
#include "reference/ReferencePicker.h"

class Tsp_spselect_frm;

Tsp_kcbjselect_find_frm::Tsp_kcbjselect_find_frm(Tsp_kcbjselect_frm *picker)
    : StockCriteriaDialog(QStringLiteral("sp_kcbjselect_find_frm"),
                          GoodsBoxes({{Box::Disabled, QStringLiteral("ComboBox2")}}),
                          picker),
      m_picker(picker)
{
    fillBoxes();
}

bool Tsp_kcbjselect_find_frm::RunSearch(QString *)
{
    return m_picker->Search(goodsCriteria());
}

void Tsp_kcbjselect_find_frm::done(int result)
{
    // Frees the goods picker before the base class's done finishes the dialog.
    FreePicker<Tsp_spselect_frm>();
    StockCriteriaDialog::done(result);
}
