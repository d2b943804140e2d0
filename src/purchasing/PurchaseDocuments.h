#pragma once
// The windows of purchase requisitions (cgsq) and purchase orders (cgdd):
// the framework's windows under the kinds' class names. What sets the two
// kinds apart is data of their definitions (PurchaseKinds.cpp): the requisition's
// requesting department (entry item sqbm) and no source; the order's due
// date, its requisition picker (popup "采购申请") and the requisitions its
// save marks as followed up (sfone, through the lines' sqdh).
#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"

// ---------------------------------------------------------------- requisitions

class Tsp_cgsqgl_frm : public DocumentListWindow {
public:
    explicit Tsp_cgsqgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindKindDefinition("cgsq"), parent) {}
};

class Tsp_cgsqgladd_frm : public DocumentEntryForm {
public:
    explicit Tsp_cgsqgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(*FindKindDefinition("cgsq"), list, parent)
    {
    }
};

class Tsp_cgsqglupdate_frm : public DocumentEditForm {
public:
    explicit Tsp_cgsqglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(*FindKindDefinition("cgsq"), list, parent)
    {
    }
};

class Tsp_cgsqglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_cgsqglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindKindDefinition("cgsq"), parent) {}
};

class Tsp_cgsqglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_cgsqglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

// Template excel/采购申请单.xlsx.
class Tsp_djdr_cgsq_frm : public DocumentLineImportDialog {
public:
    explicit Tsp_djdr_cgsq_frm(QWidget *parent = nullptr)
        : DocumentLineImportDialog(*FindKindDefinition("cgsq"), parent)
    {
    }
};

// ---------------------------------------------------------------- orders

class Tsp_cgddgl_frm : public DocumentListWindow {
public:
    explicit Tsp_cgddgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindKindDefinition("cgdd"), parent) {}
};

class Tsp_cgddgladd_frm : public DocumentEntryForm {
public:
    explicit Tsp_cgddgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(*FindKindDefinition("cgdd"), list, parent)
    {
    }
};

class Tsp_cgddglupdate_frm : public DocumentEditForm {
public:
    explicit Tsp_cgddglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(*FindKindDefinition("cgdd"), list, parent)
    {
    }
};

class Tsp_cgddglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_cgddglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindKindDefinition("cgdd"), parent) {}
};

class Tsp_cgddglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_cgddglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

// Template excel/采购订单.xlsx.
class Tsp_djdr_cgdd_frm : public DocumentLineImportDialog {
public:
    explicit Tsp_djdr_cgdd_frm(QWidget *parent = nullptr)
        : DocumentLineImportDialog(*FindKindDefinition("cgdd"), parent)
    {
    }
};
