#pragma once
// Other receipts (qtrk, "其它入库": approval raises the stock of the
// document's warehouse) and other issues (qtck, "其它出库": approval lowers
// it). Both take any partner (往来单位) with its contacts, tax rate,
// settlement method and the partner's own number (往来单位单号); they have no
// due date and no source documents. Their windows are the framework's, made
// from the definitions (StockDocumentKinds.cpp, their data
// engine/kinds/StockKindData.cpp), but for the settings dialog.
#include "documents/EntrySettingsDialog.h"

// The settings dialog "设置" of both kinds: the framework's, with the tax-rate
// and settlement boxes named CheckBox20 (税率(%)), CheckBox21 (结帐方式) and
// ComboBox4 (the default settlement method).
class OtherStockSettingsDialog : public EntrySettingsDialog {
public:
    OtherStockSettingsDialog(const QString &kindCode, QWidget *parent);
};
