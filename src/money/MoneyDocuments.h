#pragma once
// The windows of money receipts (skd, 收款单) and payments (fkd, 付款单) with
// behaviour of their own: the lists 收款单管理 / 付款单管理, the entry and
// edit dialogs (SettlementForm.h) and the line import (SettlementImport.h);
// search and entry settings are the framework's. Approving, unapproving and voiding in the lists
// settle the named shipments and purchase receipts (ApprovalService.h,
// SettlementPaid).
#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"
#include "money/SettlementForm.h"
#include "money/SettlementImport.h"

// The list of a money kind; its print of a document without lines leaves
// the line table out and spells the header's total.
class MoneyListWindow : public DocumentListWindow {
    Q_OBJECT
public:
    MoneyListWindow(const DocumentKind &kind, QWidget *parent = nullptr);

protected:
    void FillReport(TfrReport *report) override;
};
