#pragma once
// The windows of other receipts (qtrk, "其它入库": approval raises the stock
// of the document's warehouse) and other issues (qtck, "其它出库": approval
// lowers it). Both take any partner (往来单位) with its contacts, tax rate,
// settlement method and the partner's own number (往来单位单号); they have no
// due date and no source documents. The entry and edit dialogs, search and
// import are the framework's, driven by the definitions (StockDocumentKinds.cpp).
#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"
#include "documents/EntrySettingsDialog.h"

class Tsp_qtrkgl_frm : public DocumentListWindow {
public:
    explicit Tsp_qtrkgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindKindDefinition("qtrk"), parent) {}
};

class Tsp_qtckgl_frm : public DocumentListWindow {
public:
    explicit Tsp_qtckgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindKindDefinition("qtck"), parent) {}
};

// The settings dialog "设置" of both kinds: the framework's, with the tax-rate
// and settlement boxes named CheckBox20 (税率(%)), CheckBox21 (结帐方式) and
// ComboBox4 (the default settlement method).
class OtherStockSettingsDialog : public EntrySettingsDialog {
public:
    OtherStockSettingsDialog(const char *kindCode, QWidget *parent);
};

class Tsp_qtrkglsz_frm : public OtherStockSettingsDialog {
public:
    explicit Tsp_qtrkglsz_frm(QWidget *parent = nullptr) : OtherStockSettingsDialog("qtrk", parent) {}
};

class Tsp_qtckglsz_frm : public OtherStockSettingsDialog {
public:
    explicit Tsp_qtckglsz_frm(QWidget *parent = nullptr) : OtherStockSettingsDialog("qtck", parent) {}
};
