#pragma once
// The windows of sales orders (xsdd) and sales shipments (xsch): the
// framework's windows under the kinds' class names. What sets the kinds apart
// is data of their definitions (SalesKinds.cpp): the customer with his sales staff,
// the customer's order number and the due date of both; the shipment's
// issuing warehouse, its sales-order picker (popup "销售订单") and the stock
// its approval takes out.
#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"

// ---------------------------------------------------------------- orders

class Tsp_xsddgl_frm : public DocumentListWindow {
public:
    explicit Tsp_xsddgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindKindDefinition("xsdd"), parent) {}
};

class Tsp_xsddgladd_frm : public DocumentEntryForm {
public:
    explicit Tsp_xsddgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(*FindKindDefinition("xsdd"), list, parent)
    {
    }
};

class Tsp_xsddglupdate_frm : public DocumentEditForm {
public:
    explicit Tsp_xsddglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(*FindKindDefinition("xsdd"), list, parent)
    {
    }
};

class Tsp_xsddglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_xsddglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindKindDefinition("xsdd"), parent) {}
};

class Tsp_xsddglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_xsddglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

// Template excel/销售订单.xlsx.
class Tsp_djdr_xsdd_frm : public DocumentLineImportDialog {
public:
    explicit Tsp_djdr_xsdd_frm(QWidget *parent = nullptr)
        : DocumentLineImportDialog(*FindKindDefinition("xsdd"), parent)
    {
    }
};

// ---------------------------------------------------------------- shipments

class Tsp_xschgl_frm : public DocumentListWindow {
public:
    explicit Tsp_xschgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindKindDefinition("xsch"), parent) {}
};

class Tsp_xschgladd_frm : public DocumentEntryForm {
public:
    explicit Tsp_xschgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(*FindKindDefinition("xsch"), list, parent)
    {
    }
};

class Tsp_xschglupdate_frm : public DocumentEditForm {
public:
    explicit Tsp_xschglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(*FindKindDefinition("xsch"), list, parent)
    {
    }
};

class Tsp_xschglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_xschglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindKindDefinition("xsch"), parent) {}
};

class Tsp_xschglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_xschglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

// Template excel/销售出货单.xlsx.
class Tsp_djdr_xsch_frm : public DocumentLineImportDialog {
public:
    explicit Tsp_djdr_xsch_frm(QWidget *parent = nullptr)
        : DocumentLineImportDialog(*FindKindDefinition("xsch"), parent)
    {
    }
};
