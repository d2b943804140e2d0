#pragma once
// The windows of money receipts (skd, 收款单) and payments (fkd, 付款单) under
// their class names: the lists 收款单管理 / 付款单管理, the entry and edit
// dialogs (SettlementForm.h), search, entry settings and the line import
// (SettlementImport.h). Approving, unapproving and voiding in the lists
// settle the named shipments and purchase receipts (ApprovalService.h,
// SettlementPaid).
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"
#include "documents/EntrySettingsDialog.h"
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

// ---------------------------------------------------------------- receipts

class Tsp_skdgl_frm : public MoneyListWindow {
public:
    explicit Tsp_skdgl_frm(QWidget *parent = nullptr) : MoneyListWindow(*FindKindDefinition("skd"), parent) {}
};

class Tsp_skdgladd_frm : public MoneyEntryForm {
public:
    explicit Tsp_skdgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : MoneyEntryForm(*FindKindDefinition("skd"), list, parent)
    {
    }
};

class Tsp_skdglupdate_frm : public MoneyEditForm {
public:
    explicit Tsp_skdglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : MoneyEditForm(*FindKindDefinition("skd"), list, parent)
    {
    }
};

class Tsp_skdglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_skdglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

class Tsp_skdglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_skdglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindKindDefinition("skd"), parent) {}
};

// Template excel/收款单.xlsx.
class Tsp_djdr_skd_frm : public SettlementImportDialog {
public:
    explicit Tsp_djdr_skd_frm(QWidget *parent = nullptr) : SettlementImportDialog(*FindKindDefinition("skd"), parent) {}
};

// ---------------------------------------------------------------- payments

class Tsp_fkdgl_frm : public MoneyListWindow {
public:
    explicit Tsp_fkdgl_frm(QWidget *parent = nullptr) : MoneyListWindow(*FindKindDefinition("fkd"), parent) {}
};

class Tsp_fkdgladd_frm : public MoneyEntryForm {
public:
    explicit Tsp_fkdgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : MoneyEntryForm(*FindKindDefinition("fkd"), list, parent)
    {
    }
};

class Tsp_fkdglupdate_frm : public MoneyEditForm {
public:
    explicit Tsp_fkdglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : MoneyEditForm(*FindKindDefinition("fkd"), list, parent)
    {
    }
};

class Tsp_fkdglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_fkdglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

class Tsp_fkdglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_fkdglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindKindDefinition("fkd"), parent) {}
};

// Template excel/付款单.xlsx.
class Tsp_djdr_fkd_frm : public SettlementImportDialog {
public:
    explicit Tsp_djdr_fkd_frm(QWidget *parent = nullptr) : SettlementImportDialog(*FindKindDefinition("fkd"), parent) {}
};
