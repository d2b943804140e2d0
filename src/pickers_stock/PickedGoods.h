#pragma once
// How the goods-line pickers (goods, stock, stock-alarm, partner-goods and
// latest-trade pickers) turn the goods row the user picked into a new line
// of the entry or edit dialog that opened them.
//
// The dialog tells a picker its target directly with a LineSink: its line
// dataset (ClientDataSet1), its document kind and whether it is the add or
// the edit dialog. The picker appends to that sink and nowhere else; with the
// sink it gets the caller code its picker class gives that target
// (GoodsListPicker::setTarget).
//
// AppendPickedGoods is the one routine every picker appends with; each
// picker passes its own rules (disabled goods refused or not, the price
// taken by PriceSourceCode or from one of its own columns).
#include <QString>
#include <QVariant>

#include "common/DocumentKind.h"
#include "engine/GoodsPrices.h" // PriceSourceColumn, GoodsLinePrice

class DataSet;

// The dialog a picker appends to. Handed by the dialog to the picker (or the
// line import) at every opening; nothing here is owned.
struct LineSink {
    DataSet *lines = nullptr;           // the dialog's line dataset
    const DocumentKind *kind = nullptr; // the document the lines belong to
    bool editMode = false;              // the edit dialog (…glupdate_frm), not the add dialog (…gladd_frm)
    QString priceSourceCode;            // the dialog's PriceSourceCode (its entry setting <doc>gl_dj)

    bool valid() const { return lines && kind; }
};

// ---------------------------------------------------------------- caller codes
// The code each picker class gives a target; 0 when the picker does not
// serve the target's kind.

// GoodsCallerCode of the goods picker: the "商品信息&A" opening (odd code,
// continuous selection offered) or the "增行&Y" opening (even code).
int GoodsPickerCallerCode(const LineSink &sink, bool rowCommand);

// OtherCallerCode of the stock picker and the stock-alarm picker (the kind's
// DocumentKind::stockPicker, stockAlarmPicker).
int StockPickerCallerCode(const LineSink &sink);
int StockAlarmPickerCallerCode(const LineSink &sink);
// SupplierGoodsCallerCode / CustomerGoodsCallerCode of the partner-goods
// pickers (DocumentKind::supplierGoodsPicker, customerGoodsPicker).
int SupplierGoodsCallerCode(const LineSink &sink);
int CustomerGoodsCallerCode(const LineSink &sink);
// LatestPurchaseCallerCode (purchase receipts) / LatestShipmentCallerCode
// (sales shipments): DocumentKind::latestPurchasePicker, latestShipmentPicker.
int LatestPurchaseCallerCode(const LineSink &sink);
int LatestShipmentCallerCode(const LineSink &sink);

// ---------------------------------------------------------------- prices

// PriceSourceCode as an entry dialog takes it when it starts a document or
// shows an edit dialog: the setting <doc>gl_dj of sp_kdszb as stored (also
// an empty one), or the kind's default code when the row is missing or
// cannot be read. Kinds without prices (lyd, lyghd) give an empty text.
QString LoadPriceSourceCode(const DocumentKind &kind);

// ---------------------------------------------------------------- the append

struct AppendRules {
    bool refuseDisabled = true; // spty "Y": "此商品信息已停用!"
    // Empty: the price by the sink's PriceSourceCode and the kind's
    // fallback. Otherwise the picked row's column holding the line price
    // (the agreed price spdj, the latest price avgwqszjdj).
    QString priceColumn;
};

enum class AppendResult {
    Appended, // a line was added and posted
    Refused,  // disabled goods, a duplicate refused or answered No, a post refused: nothing written
};

// Appends the current row of picked (an open, not empty list of goods rows
// with spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spty and the prices)
// to the sink's lines:
//  1. disabled goods are refused when the rules say so, before anything else;
//  2. a line with the same spbh (letter case ignored) makes a stocktaking
//     refuse ("商品盘点中已经添加了这个商品编号!") and every other kind ask
//     the kind's question (Yes/No); No refuses;
//  3. a new line gets the seven goods texts, then by the kind's line shape:
//     priced sl 0, dj the price, je 0; unpriced sl 0; count qcsl, kcsl,
//     pdsl, sysl 0, dj the price, qcje, kcje, pdje, syje 0;
//  4. the line is posted: the dialog's own posting rules then stamp and
//     round it. A refused post is cancelled and its reason shown.
// The sink must be valid. Messages have the caption "信息框".
AppendResult AppendPickedGoods(const DataSet &picked, const LineSink &sink, const AppendRules &rules = {});

// ---------------------------------------------------------------- continuous selection
// The tick of a picker's box "连续选择", kept in DezUD.ini beside the
// program under [section] BS: "1" ticked, anything else not; a missing file
// or key counts as ticked. A file that cannot be read counts as ticked.
bool ReadContinuousSelection(const QString &section);
// Writes "1" or "0" (SettingsFile::Write); false when the file could not be
// written, its lock not had within a short wait included.
bool WriteContinuousSelection(const QString &section, bool ticked);

// Messages the pickers share.
namespace PickerMsg {
inline const QString NothingChosen = QStringLiteral("没有选中数据!");
inline const QString GoodsDisabled = QStringLiteral("此商品信息已停用!");
inline const QString SearchFailed = QStringLiteral("查询过程中出现错误!");
} // namespace PickerMsg
