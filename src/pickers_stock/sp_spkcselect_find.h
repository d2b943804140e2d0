#pragma once
// "查询" of the stock picker: goods conditions, the warehouse (filled with the
// picker's warehouse on every showing, and editable) and the disabled flag.
// "确定&Y" reloads the picker's list with every matching row; the dialog
// stays open. The warehouse comes from the box alone: an emptied box
// searches every warehouse, and the picker keeps its own warehouse.
#include "pickers_stock/StockCriteria.h"

class Tsp_spkcselect_frm;

class Tsp_spkcselect_find_frm : public StockCriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spkcselect_find_frm(Tsp_spkcselect_frm *picker);

public Q_SLOTS:
    void FormShow() override;

protected:
    bool RunSearch(QString *refusal) override;
    // Frees the partner, person and goods pickers as well (those of the
    // dialog the stock picker serves, which start afresh).
    void done(int result) override;

private:
    Tsp_spkcselect_frm *m_picker;
};
