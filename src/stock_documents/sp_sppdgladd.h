#pragma once
// "添加商品盘点": the new-document dialog of stocktakings (kind sppd), opened
// by "添加&N" of the stocktaking list. It opens empty, with only "盘仓库&N"
// and "退出&Q"; "盘仓库&N" SpeedButton1 chooses the warehouse
// (Tsp_ckselect_frm, "选择盘点仓库") and loads its stock rows as the count
// sheet (StocktakingSheet::LoadCountSheet), replacing every line and the
// header's entries after the question "此次盘点的数据没有保存,是否要盘点?"
// while a loaded sheet is unsaved. A warehouse that already has an open
// count is refused with the stocktaking lock's message and nothing is
// loaded. After a save "盘仓库&N" starts the next
// count without a question. The rest is CountSheetForm.h.
#include "reference/ReferencePicker.h"
#include "stock_documents/CountSheetForm.h"

class Tsp_ckselect_frm;

class Tsp_sppdgladd_frm : public CountSheetForm<DocumentEntryForm> {
    Q_OBJECT
public:
    explicit Tsp_sppdgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr);
    ~Tsp_sppdgladd_frm() override;

public Q_SLOTS:
    void SpeedButton1Click(); // 盘仓库&N

public:
    // The warehouse chooser, living as long as the dialog.
    KeptPicker<Tsp_ckselect_frm> WarehousePicker;

protected:
    void Start() override;
};
