#pragma once
// The windows of purchase returns (cgth) and purchase exchanges (cghh): the
// framework's windows under the kinds' class names. Both take lines from
// approved purchase receipts through the receipt picker (popup "采购进货"):
// a return marks the receipt's sfone, an exchange its sftwo, so a receipt
// can be taken once into each. Both move stock out of their warehouse
// (出库仓库) when approved; an exchange has no incoming side. What sets the
// two apart is data of their specs (PurchaseKinds.cpp).
#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/DocumentSpec.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"

// ---------------------------------------------------------------- returns

class Tsp_cgthgl_frm : public DocumentListWindow {
public:
    explicit Tsp_cgthgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindDocumentSpec("cgth"), parent) {}
};

class Tsp_cgthgladd_frm : public DocumentEntryForm {
public:
    explicit Tsp_cgthgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(*FindDocumentSpec("cgth"), list, parent)
    {
    }
};

class Tsp_cgthglupdate_frm : public DocumentEditForm {
public:
    explicit Tsp_cgthglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(*FindDocumentSpec("cgth"), list, parent)
    {
    }
};

class Tsp_cgthglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_cgthglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindDocumentSpec("cgth"), parent) {}
};

class Tsp_cgthglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_cgthglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

// Template excel/采购退货单.xlsx.
class Tsp_djdr_cgth_frm : public DocumentLineImportDialog {
public:
    explicit Tsp_djdr_cgth_frm(QWidget *parent = nullptr)
        : DocumentLineImportDialog(*FindDocumentSpec("cgth"), parent)
    {
    }
};

// ---------------------------------------------------------------- exchanges

class Tsp_cghhgl_frm : public DocumentListWindow {
public:
    explicit Tsp_cghhgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindDocumentSpec("cghh"), parent) {}
};

class Tsp_cghhgladd_frm : public DocumentEntryForm {
public:
    explicit Tsp_cghhgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(*FindDocumentSpec("cghh"), list, parent)
    {
    }
};

class Tsp_cghhglupdate_frm : public DocumentEditForm {
public:
    explicit Tsp_cghhglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(*FindDocumentSpec("cghh"), list, parent)
    {
    }
};

class Tsp_cghhglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_cghhglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindDocumentSpec("cghh"), parent) {}
};

class Tsp_cghhglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_cghhglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

// Template excel/采购换货单.xlsx.
class Tsp_djdr_cghh_frm : public DocumentLineImportDialog {
public:
    explicit Tsp_djdr_cghh_frm(QWidget *parent = nullptr)
        : DocumentLineImportDialog(*FindDocumentSpec("cghh"), parent)
    {
    }
};
