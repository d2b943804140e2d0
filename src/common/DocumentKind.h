#pragma once
// What sets one kind of business document apart from another (26 kinds):
// names, number series, tables, menu and rights codes, what approval does,
// warehouse and partner boxes, the caller codes of the goods-line pickers,
// prices, line fields, entry settings and import templates. The names
// derived from a kind's code and name are functions.
//
// A kind's values are stated once, in the area that owns the kind, as part
// of its registered document definition (documents/KindDefinition.h); the lower
// layers (pickers, numbering) only ever get a kind handed to them.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// What approving a kind does (undone by unapproval and voiding).
enum class ApprovalKind {
    StatusOnly,         // requisitions, orders, quotations
    WarehouseStock,     // one-warehouse goods kinds: stock in or out
    WarehouseTransfer,  // transfers: out of one warehouse, into another
    StocktakingReplace, // stocktaking: counted quantities replace the stock
    SettlementPaid,     // money receipts and payments: settled amounts
};

enum class StockDirection { None, StockIn, StockOut };

// Whose code the partner box Edit3 takes.
enum class PartnerRole { None, Supplier, Customer, Any };

// The shape of the line dataset.
enum class LineShape {
    Priced,     // sl, dj, je
    Unpriced,   // sl only
    Count,      // stocktaking count lines
    Settlement, // money lines naming the settled documents
};

enum class ApprovalAction { Approve, Unapprove, Void };

// The caller codes a goods-line picker's shared record takes for the kind's
// new-document dialog (add) and edit dialog (edit); 0 when the picker does
// not serve the kind.
struct PickerCodes {
    int add = 0;
    int edit = 0;
    int of(bool editMode) const { return editMode ? edit : add; }
    bool offered() const { return add != 0 || edit != 0; }
};

// An entry-setting item of a kind's own, beside the standard items the
// settings dialog knows by itself (jbr, sqbm, ckmc, wldw, lxr, hsl, jzfs,
// dj). The kind lists its key in entrySettingItems, where it takes its place
// (order of showing, checking and writing), and describes it here; the
// settings dialog builds, shows, checks and writes it like a standard item.
struct OwnEntryItem {
    enum class Field {
        List, // an editable drop-down filled by listSql; a text not listed is refused with notInList
        Code, // a code box with its "▼" picker and the read-only name beside it
    };
    QString item;     // "zffs": the row <doc>gl_<item> of sp_kdszb
    QString caption;  // "支付方式": mc of the row, the check box's text, the field's caption
    QString checkBox; // "CheckBox67" under 必填项 (bt "Y" when ticked); empty: no box, bt is not written
    QString field;    // the default's control under 默认值: "ComboBox67" (List) or the code box (Code)
    QString fieldCaption; // the caption above the field when it is not `caption` ("经办人编号")
    Field type = Field::List;
    // List: the names, one column, in list order ("select zffs from sp_zffsb order by zffs").
    QString listSql;
    QString notInList; // "没有这个支付方式,请从下拉框中选择!"
    // Code: the look-up by the bound code giving the name and the disabled
    // flag ('Y' refused), e.g. "select ryxm, ryty from sp_ryb where rybh = ? limit 1".
    QString lookupSql;
    QString unknownMessage;  // no row for the code
    QString disabledMessage; // the row is disabled
    QString pickerButton;    // "SpeedButton30"
    QString nameField;       // "Edit31": read-only, the looked-up name
    QString nameCaption;     // its caption
    // Opens the picker; true with the picked code and name. freePicker, when
    // set, runs as the dialog closes once the picker was opened.
    std::function<bool(QString *code, QString *name)> pick;
    std::function<void()> freePicker;
    // Another item whose default this one must not repeat (both given, letter
    // case ignored), checked after this item's own check.
    QString differentFrom; // "ckck"
    QString sameMessage;   // "入库仓库与出库仓库不能为相同的仓库!"
};

// A drop-down item refused with "没有这个<caption>,请从下拉框中选择!"; no check
// box when checkBox is empty.
OwnEntryItem OwnListItem(const QString &item, const QString &caption, const QString &checkBox,
                         const QString &field, const QString &listSql);

struct DocumentKind {
    QString code;             // "cgzh": names the tables, windows and settings keys
    QString name;             // "采购进货": series name and clearing caption
    QString series;           // "CJ": document numbers and the sp_lsh row
    QString permissionPrefix; // "04a3"
    QString listHandler;      // main-menu handlers of the list and the two reports
    QString detailHandler;
    QString summaryHandler;
    int detailMenuNumber = 2; // the reports' menu codes are f2z/f3z or f4z/f5z

    ApprovalKind approval = ApprovalKind::StatusOnly;
    StockDirection direction = StockDirection::None;
    // The warehouse box of the entry dialogs ("ComboBox120"; "ComboBox1" for
    // transfers, whose in-warehouse box sits beside it) and its caption.
    // Stocktaking has no box but names its "盘点仓库".
    QString warehouseBox;
    QString warehouseCaption;
    // The caption of the document's department (bmbh/bmmc) in the header,
    // the list, the settings and the search; its refusal when required is
    // the caption + "不能为空!".
    QString departmentCaption = QStringLiteral("申请部门");
    PartnerRole partnerRole = PartnerRole::None;

    // GoodsCallerCode of the goods picker: add dialog (&A, 增行), edit dialog.
    int addPickerCode = 0;
    int addRowPickerCode = 0;
    int editPickerCode = 0;
    int editRowPickerCode = 0;
    LineShape lineShape = LineShape::Priced;
    QString defaultPriceCode;   // PriceSourceCode when <doc>gl_dj is missing
    QString fallbackPriceField; // goods price for any other code
    // OtherCallerCode of the stock picker and the stock-alarm picker,
    // SupplierGoodsCallerCode / CustomerGoodsCallerCode of the partner-goods
    // pickers, LatestPurchaseCallerCode / LatestShipmentCallerCode of the
    // latest-trade pickers.
    PickerCodes stockPicker;
    PickerCodes stockAlarmPicker;
    PickerCodes supplierGoodsPicker;
    PickerCodes customerGoodsPicker;
    PickerCodes latestPurchasePicker;
    PickerCodes latestShipmentPicker;

    QStringList lineFields;       // fields of the line dataset (ClientDataSet1)
    QStringList sourceLinks;      // line columns naming a source document
    QStringList entrySettingItems; // <doc>gl_<item> keys of sp_kdszb
    QVector<OwnEntryItem> ownEntryItems; // the items of the kind's own among them
    QString importTemplate;       // file in the folder "excel"
    bool hasSfone = false;        // follow-on flags of the header table
    bool hasSftwo = false;
    // Money documents: the kind whose yje they settle, what its documents
    // are called in texts ("进货" / "出货") and what settling does ("付" / "收").
    QString settledKind;
    QString settledWord;
    QString settlingWord;

    // ---- list window
    QString dateCaption;    // title of the document date kdrq: "进货日期"
    QString approveCaption; // caption of the approve button: "审核&W" or "审核&S"

    // ---- tables and menu
    static QString HeaderTableOf(const QString &kindCode) { return QStringLiteral("sp_") + kindCode + QLatin1Char('b'); }
    QString headerTable() const { return HeaderTableOf(code); }
    // Money documents: the header table of the documents they settle.
    QString settledHeaderTable() const { return settledKind.isEmpty() ? QString() : HeaderTableOf(settledKind); }
    QString lineTable() const { return QStringLiteral("sp_") + code + QStringLiteral("jlb"); }
    QString listMenuCode() const;    // "04a3f1z"
    QString detailMenuCode() const;  // "04a3f2z"
    QString summaryMenuCode() const; // "04a3f3z"
    // A right of the list window: k in "k1".."k9", "l1", "l2" ("k5" ->
    // "04a3f1k5z"); any other k gives an empty code.
    QString listRight(const QString &k) const;

    // ---- windows
    // Class of one of the kind's windows: "gl" list, "gladd", "glupdate",
    // "glfind", "glsz", "mx" detail report, "hz" summary report
    // ("gl" -> "Tsp_cgzhgl_frm"). The window's objectName is the class name
    // without its leading "T".
    QString className(const QString &window) const;
    QString formName(const QString &window) const { return className(window).mid(1); }
    QString importClassName() const; // "Tsp_djdr_cgzh_frm"

    // ---- names and texts
    QString listCaption() const { return name + QStringLiteral("管理"); }
    QString listLayout1() const { return QStringLiteral("table/") + code + QStringLiteral("gl1"); }
    QString listLayout2() const { return QStringLiteral("table/") + code + QStringLiteral("gl2"); }
    QString printTemplate() const { return QStringLiteral("report/sp_") + code + QStringLiteral("gl.frf"); }
    QString importTemplatePath() const { return QStringLiteral("excel/") + importTemplate; }
    QString printMenuCaption() const { return name + QStringLiteral("打印"); }
    QString designMenuCaption() const { return name + QStringLiteral("设计"); }
    QString listExportTitle() const { return name + QStringLiteral("列表"); }
    QString goodsExportTitle() const { return name + QStringLiteral("商品信息"); }
    QString linesLoadError() const { return QStringLiteral("加载") + name + QStringLiteral("记录时出现错误!"); }
    QString linesSaveError() const { return QStringLiteral("保存") + name + QStringLiteral("记录时出现错误!"); }
    QString duplicateGoodsQuestion() const
    {
        return name + QStringLiteral("中已经添加了这个商品编号,是否还要添加?");
    }
    QString partnerEmptyMessage() const; // "供应商编号不能为空!" ...; empty without partner
    // What the partner is called: "供应商", "客户", "往来单位" (also without a partner).
    QString partnerWord() const;
    // The description of an item of the kind's own, or null.
    const OwnEntryItem *ownEntryItem(const QString &item) const;
    QString entrySettingKey(const QString &item) const { return code + QStringLiteral("gl_") + item; }
    // LIKE pattern of all the kind's entry settings ("cgzhgl_%"); bind it.
    QString entrySettingPattern() const { return code + QStringLiteral("gl_%"); }

    // Title of the partner columns: "供应商编号"/"供应商名称", "客户…", "往来单位…".
    QString partnerCodeTitle() const;
    QString partnerNameTitle() const;
    // Refusal of the approval commands while a counted warehouse of the
    // document has an unapproved stocktaking; empty for kinds without stock.
    QString stocktakingLockMessage() const;
    // Message of an approval whose line failed: "保存商品编号" + spbh +
    // "时出现错误!"; money documents name the settled document ("保存进货单号").
    QString approvalLineError(const QString &lineKey) const;
    // The line field that names a line in messages: spbh; dh (the settled
    // document) for settlement lines.
    QString lineKeyField() const;
    // Message of a save whose line could not be written: "保存商品编号" + spbh +
    // "时出现错误!"; money documents "保存出货单号:" + dh + "时出现错误!".
    QString lineSaveError(const QString &lineKey) const;

    // The question asked before approving, unapproving or voiding. Money
    // documents without lines ask the plain question.
    QString approvalQuestion(ApprovalAction action, bool hasLines = true) const;
};
