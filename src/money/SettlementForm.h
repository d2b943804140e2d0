#pragma once
// What the new-document dialogs ("添加收款单" Tsp_skdgladd_frm, "添加付款单"
// Tsp_fkdgladd_frm) and the edit dialogs ("修改收款单", "修改付款单") of the
// money kinds have over the generic document dialogs: their lines are
// settlement lines (SettlementLines.h) and a document may have none.
//
//  - Header: 收款日期/付款日期, 经办人, 支付方式, 账户名称, 原始单号, 单据编号,
//    the partner (往来单位) with its contact, 总额 (TypedTotalBlock, shown
//    exactly while there is no line), 备注.
//  - Line bar: "出货单号" / "进货单号" Edit5 (Enter adds), "增行&Y"
//    SpeedButton7 (the settled document of that number), "删行&D"
//    SpeedButton10, "销售出货&E" / "采购进货&E" SpeedButton89 (the open-amount
//    picker of the partner, OpenAmountPicker.h), "导入&R" SpeedButton34.
//  - Grid DBGridEh1: 单号, 日期, 总额, 已收/已付金额, 未收/未付金额, 本次收款/
//    付款金额 (editable), 备注 (editable), 还剩金额; the totals in two footer
//    rows. Every post runs the line rule (SettlementLines::PostRule).
//  - "增行&Y": an empty number "出货单号不能为空!"; a number already among the
//    lines "收款单中已经添加了这个出货单号,不能重复添加!"; a number of no
//    document clears the box without a message; an unapproved document "此出货
//    单号没有审核,不能使用!", a void one "此出货单号已经作废,不能使用!";
//    otherwise the line (stored number, open amount) is appended.
//  - "保存&S" is offered with or without lines; a document without lines
//    saves its typed total. Closing an unsaved document asks "数据没有保存,
//    真的要退出吗?" with or without lines.
//  - The print: without lines the line table's headings (the band of
//    Memo500..Memo508) are left out and "Memo88" spells the typed total.
#include <QPointer>

#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"

class OpenAmountPicker;
class QLabel;
class QPushButton;
class TypedTotalBlock;

template <class Base>
class SettlementForm : public Base {
public:
    SettlementForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent);

    QPushButton *SpeedButton89 = nullptr; // 销售出货&E / 采购进货&E
    QLabel *Label5 = nullptr;             // 出货单号 / 进货单号 (caption of Edit5)

    // 总额 (Edit70): the block of the header.
    TypedTotalBlock *totalBlock() const;
    // The open-amount picker once opened (kept until the dialog closes).
    OpenAmountPicker *picker() const;

    void SpeedButton7Click() override; // 增行&Y, Enter in Edit5
    void SpeedButton89Click();         // the open-amount picker
    void reject() override;

protected:
    void Start() override;
    bool Save() override;
    void AdjustPrint(TfrReport *report) override;

    // 保存&S, 删行&D, the picker button and the typed total follow the lines.
    void updateSettlementButtons();
};

extern template class SettlementForm<DocumentEntryForm>;
extern template class SettlementForm<DocumentEditForm>;

using MoneyEntryForm = SettlementForm<DocumentEntryForm>;
using MoneyEditForm = SettlementForm<DocumentEditForm>;

// Leaves the line table out of a money document's print (a document without
// lines): the headings' band "Band500" (the page header) 20 lower, the
// objects Memo500..Memo508 hidden.
void HideSettlementLinesInPrint(TfrReport *report);
