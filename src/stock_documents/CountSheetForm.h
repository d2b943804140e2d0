#pragma once
// What the new-document dialog (Tsp_sppdgladd_frm, "添加商品盘点") and the edit
// dialog (Tsp_sppdglupdate_frm, "修改商品盘点") of a stocktaking have over the
// generic document dialogs: their lines are a count sheet
// (StocktakingSheet.h).
//
//  - Lines grid DBGridEh1: 商品编号 (记录数), 商品名称, 商品规格, 分类名称, 单位,
//    库存数量, 盘点数量, 单价, 备注, 期初数量, 损溢数量 (each quantity "总计"
//    and its sum), 期初金额, 库存金额, 盘点金额, 损溢金额 ("总额" and the sum),
//    条形码; only 盘点数量, 单价 and 备注 can be typed in.
//  - Every post of a line recalculates it (RecalculateCountLine); a negative
//    counted quantity or price is refused and the line stays in edit. A
//    line being appended (增行&Y, 商品信息&A, the import) whose goods still
//    has a stock row in the counted warehouse - its loaded line was deleted
//    - takes its book and opening quantities from that row.
//  - "增行&Y" refuses goods already on the sheet ("商品盘点中已经添加了这个商品
//    编号!"); "删除全部&C" SpeedButton6 removes every line; there is no
//    "其它信息&B".
//  - "保存&S" may save a sheet without lines after the question "仓库<name>中
//    没有任何数据,是否真的要保存?"; a warehouse has at most one stocktaking
//    that is neither approved nor void, so saving a second one is refused
//    with the stocktaking lock's message (StockService.h), and so is
//    choosing such a warehouse for a new count.
//  - The header: 盘点日期, 经办人, 单据编号, 盘点仓库 Edit3 (read-only; the new
//    document takes it from "盘仓库&N"), 备注 Edit8 (StocktakingKind.h).
#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"

class QLineEdit;
class QPushButton;

template <class Base>
class CountSheetForm : public Base {
public:
    CountSheetForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent);

    QPushButton *SpeedButton6 = nullptr; // 删除全部&C

    // 盘点仓库 (the header's Edit3).
    QLineEdit *warehouseBox() const;
    // The counted total: the sum of pdje (the header's ze, the print's capitals).
    double CountedTotal() const;

    void SpeedButton7Click() override; // 增行&Y, Enter in 商品编号 or 条形码%
    void SpeedButton6Click(); // 删除全部&C

protected:
    bool CheckBeforeSave() override;
    bool Save() override;

    // Save enabled while the sheet can be saved (also without lines),
    // 删行&D and 删除全部&C while there are lines.
    void updateCountButtons();
    // False, after the stocktaking lock's message (or `failure` when the
    // test fails), when warehouse ckbh has a stocktaking other than
    // `ownNumber` that is neither approved nor void.
    bool WarehouseFreeToCount(const QString &ckbh, const QString &ownNumber, const QString &failure);
    // False until a warehouse is loaded into a new document.
    bool m_sheetOpen = true;

private:
    bool BeforeCountPost(DataSet &line);
    void AppendGoods(const DataSet &goods);
};

extern template class CountSheetForm<DocumentEntryForm>;
extern template class CountSheetForm<DocumentEditForm>;
