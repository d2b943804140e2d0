#pragma once
// The records every window shares for the whole run of the program (one
// instance each, reachable by name), the pick-state handshake of the pickers,
// the rights test, and the small helpers without windows that lists, dialogs
// and reports use: rounding by the display settings, byte length and cutting
// back a line dataset (decimal masks and amounts in capitals come from
// platform/values/NumberMasks.h).
//
// Every record starts empty: texts empty, integers 0, references null.
#include <QString>

#include "platform/values/NumberMasks.h"

class DataSet;

// ---------------------------------------------------------------- records

// The operator who logged in. "00000" is the administrator.
struct Tsp_user {
    QString OperatorCode; // sp_czyb.czybh
    QString OperatorName; // sp_czyb.czyxm
    QString Rights;       // sp_czyb.czyqx: "code_state/code_state/..."
};

// The company chosen at login.
struct Tsp_gsxx {
    QString CompanyName;    // gsmc
    QString CompanyAddress; // gsdz
    QString CompanyPhone;   // lxdh
    QString CompanyFax;     // gscz
};

// Display masks ("0", "0.#" ... "0.#########") and automatic numbering.
struct Tsp_sz {
    QString QuantityFormat;
    QString PriceFormat;
    QString AmountFormat;
    int AutoNumbering = 0; // 1: person, partner and goods codes are generated
};

// What a caller tells the goods-side pickers before opening them.
struct Tsp_spbs {
    int GoodsCallerCode = 0; // 5: hand back one goods in GoodsPick; 0: browse only
    int OtherCallerCode = 0; // stock, stock-alarm and source-document pickers
    QString PriceSourceCode; // "1".."7"
};

// The result of a tree picker (regions, industries, departments, goods and
// partner categories). The root gives an empty code and text.
struct TreeNodePick {
    QString NodeCode;
    QString NodeText;
    int PickState = 0;
};
struct Tsp_dq : TreeNodePick {};
struct Tsp_hy : TreeNodePick {};
struct Tsp_bm : TreeNodePick {};
struct Tsp_fl : TreeNodePick {};
struct Twldw_fl : TreeNodePick {};

// The person chosen in the personnel picker.
struct Tsp_ry {
    QString PersonCode;       // rybh
    QString PersonName;       // ryxm
    QString PersonDepartment; // rybm
    QString PersonPosition;   // ryzw
    int PickState = 0;
};

// One warehouse name, or a warehouse filter text ("/a/b/" any of, "\a\b\"
// all but).
struct Tsp_ck {
    QString WarehouseText;
    int PickState = 0;
};

// The partner chosen in the partner picker, copied from its sp_wldwb row.
struct Twldw {
    QString PartnerCode;      // wldwbh
    QString PartnerName;      // wldwmc
    QString PartnerAddress;   // dz
    QString PartnerPhone;     // dh
    QString PartnerFax;       // cz
    QString TaxRate;          // hsl, as text
    QString SettlementMethod; // jzfs
    QString ManagerCode;      // zrbh
    QString ManagerName;      // zrxm
    QString DeveloperCode;    // kfybh
    QString DeveloperName;    // kfyxm
    QString FollowUpCode;     // gdybh
    QString FollowUpName;     // gdyxm
    QString SalesmanCode;     // ywybh
    QString SalesmanName;     // ywyxm
    QString DepartmentCode;   // bmbh
    QString DepartmentName;   // bmmc
    int PickState = 0;
};

// Partner code and caller code for each of the four partner-bound pickers.
struct Tgl_bs {
    QString CustomerGoodsPartner;
    int CustomerGoodsCallerCode = 0;
    QString LatestShipmentPartner;
    int LatestShipmentCallerCode = 0;
    QString SupplierGoodsPartner;
    int SupplierGoodsCallerCode = 0;
    QString LatestPurchasePartner;
    int LatestPurchaseCallerCode = 0;
};

// The warehouse whose stock the stock picker lists (empty: all).
struct Tlszfc {
    QString StockPickerWarehouse;
};

// One goods chosen in value mode (GoodsCallerCode 5).
struct Tsp {
    QString GoodsCode; // spbh
    QString GoodsName; // spmc
    int PickState = 0;
};

extern Tsp_user CurrentOperator;
extern Tsp_gsxx CurrentCompany;
extern Tsp_sz DisplaySettings;
extern Tsp_spbs GoodsPickerContext;
extern Tsp_dq RegionPick;
extern Tsp_hy IndustryPick;
extern Tsp_bm DepartmentPick;
extern Tsp_fl GoodsCategoryPick;
extern Twldw_fl PartnerCategoryPick;
extern Tsp_ry PersonPick;
extern Tsp_ck WarehousePick;
extern Twldw PartnerPick;
extern Tgl_bs PartnerGoodsContext;
extern Tlszfc StockPickerContext;
extern Tsp GoodsPick;

// The calling entry dialog's line dataset, handed to import dialogs and the
// open-amount pickers. Not owned.
extern DataSet *TargetLineDataSet;

// ---------------------------------------------------------------- handshake
// A picker sets PickState to 0 when shown, adds 1 when a choice is made (after
// filling the record) and adds 1 whenever it closes; the caller acts only when
// PickMade(PickState) after the modal show returns.
void PickerShown(int &pickState);
void PickerChose(int &pickState);
void PickerClosing(int &pickState);
bool PickMade(int pickState);

// ---------------------------------------------------------------- rights
// True when the operator may use the command with this permission code: the
// administrator "00000" may use everything; otherwise the first occurrence of
// the code in Rights decides, by the state character after its "_": anything
// but "1" allows. A code not in Rights is denied.
bool RightsAllow(const Tsp_user &op, const QString &permissionCode);
bool RightsAllow(const QString &permissionCode); // CurrentOperator

// ---------------------------------------------------------------- numbers
// A line amount: round(round(qty) x round(price)) by the settings' masks.
double LineAmount(double qty, double price, const Tsp_sz &settings);
double LineAmount(double qty, double price); // DisplaySettings
double RoundQuantity(double value);
double RoundPrice(double value);
double RoundAmount(double value);
// The SQL function sp_round(x, places) on the program's connection (and on
// every connection opened later): x read as a number (text as it reads as a
// number, surrounding blanks ignored) and rounded as RoundToPlaces; places
// below 0 or NULL leave it unrounded. A value that is no number (NULL, text
// that does not read as one, not finite) makes the statement fail. Calling
// it again does no harm.
bool RegisterRoundingSqlFunction();

// ---------------------------------------------------------------- texts
// Length of a text in bytes of the multi-byte code page the widths are
// counted in: ASCII characters 1, every other character 2.
int ByteLength(const QString &text);

// ---------------------------------------------------------------- datasets
// Deletes every row of the dataset after the first keep rows (an import that
// failed cuts the target back to the rows it had before it began).
void TruncateDataSet(int keep, DataSet *ds);
