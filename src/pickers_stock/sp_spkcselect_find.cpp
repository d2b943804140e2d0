/*
 * The search dialog of the stock picker. It builds goods conditions, with spbh on the stock row
 * and the other columns on the goods, adds the warehouse name from its box, and reloads the picker
 * through Search. On closing it also frees the partner, person and goods pickers.
 */
#include "pickers_stock/sp_spkcselect_find.h"

#include <QComboBox>
#include <QPushButton>

#include "pickers_stock/sp_spkcselect.h"
#include "reference/ReferencePicker.h"

// Only these type names are needed here, as template arguments of FreePicker.
class Tsp_ryselect_frm;
class Tsp_spselect_frm;
class Tsp_wldwselect_frm;

Tsp_spkcselect_find_frm::Tsp_spkcselect_find_frm(Tsp_spkcselect_frm *picker)
    : StockCriteriaDialog(QStringLiteral("sp_spkcselect_find_frm"),
                          GoodsBoxes({{Box::Warehouse, QStringLiteral("ComboBox2")},
                                      {Box::Disabled, QStringLiteral("ComboBox3")}}),
                          picker),
      m_picker(picker)
{
    // One warehouse name here, never a filter of several.
    if (SpeedButton81)
        SpeedButton81->hide();
    fillBoxes();
}

void Tsp_spkcselect_find_frm::FormShow()
{
    StockCriteriaDialog::FormShow();
    // The box is set after the base FormShow has run, so it shows the picker's warehouse name at
    // every showing.
    if (QComboBox *box = comboBox(Box::Warehouse))
        box->setEditText(m_picker->warehouse());
}

bool Tsp_spkcselect_find_frm::RunSearch(QString *)
{
    QVariantList params;
    QString conditions = RenderCriteria(
        goodsCriteria(),
        [](const QString &column) {
            return (column == QLatin1String("spbh") ? QStringLiteral("a.") : QStringLiteral("b.")) + column;
        },
        &params);
    const QString warehouse = warehouseText();
    // An empty box adds no warehouse condition, so every warehouse is searched.
    if (!warehouse.isEmpty()) {
        if (!conditions.isEmpty())
            conditions += QStringLiteral(" and ");
        conditions += QStringLiteral("c.ckmc = ?");
        params << warehouse;
    }
    return m_picker->Search(conditions, params);
}

void Tsp_spkcselect_find_frm::done(int result)
{
    FreePicker<Tsp_wldwselect_frm>();
    FreePicker<Tsp_ryselect_frm>();
    FreePicker<Tsp_spselect_frm>();
    // The base done runs last, after the three pickers are freed.
    StockCriteriaDialog::done(result);
}
