#pragma once
// A document kind as the area that owns it states it: one KindDefinition per
// kind, registered at start-up. The document framework (this folder) reads
// everything that sets a kind apart from its definition and keeps no table of its
// own keyed by kind code.
//
// ============================================================ adding a kind
// Everything below happens in the area that owns the kind (sales/, money/,
// stock_documents/ …); nothing in documents/ is edited.
//
// 1. The KindDefinition. Write a function returning the filled KindDefinition, starting
//    from NewKindDefinition (see purchasing/PurchaseKinds.cpp for five complete
//    ones, sales/SalesKinds.cpp, stock_documents/StockDocumentKinds.cpp and
//    money/MoneyKinds.cpp for the data of the others):
//    - the descriptor (common/DocumentKind.h): code, name, series,
//      permissionPrefix, the three menu handlers, detailMenuNumber, approval
//      and direction, warehouseBox/warehouseCaption, departmentCaption
//      (申请部门, 领用部门 …), partnerRole, the goods picker codes
//      (add/addRow/edit/editRow) and the other pickers' codes
//      (stockPicker, stockAlarmPicker, supplierGoodsPicker,
//      customerGoodsPicker, latestPurchasePicker, latestShipmentPicker), line
//      shape, prices, lineFields, entrySettingItems (with ownEntryItems for
//      items of the kind's own), importTemplate,
//      hasSfone/hasSftwo, the money words, dateCaption, approveCaption;
//    - links: the line fields that name source documents, with their grid
//      titles ({"dddh", "订单单号"}); they must be among lineFields;
//    - routes: one SourceRoute per kind whose documents this kind takes over
//      (source kind, link field, the follow-on flag the save sets on the
//      source, popup item and caption, OtherCallerCode add/edit, DezUD.ini
//      section, optionally the picker's thin class, and samePartner where
//      only sources of the document's own partner may be taken);
//    - popup: the items of "其它信息&B" in menu order (a Source item carries
//      the name of its route's popupItem);
//    - search: the standard search's shape (offered, partner's number,
//      warehouse, due date, department, date label), or searchCriteria for a
//      search of its own;
//    - blocks: the header blocks of the entry and edit dialogs, in order
//      (see "header blocks" below); empty: all standard blocks;
//    - listColumns: the header grid's columns with their widths, when the
//      kind orders them otherwise than the standard grid;
//    - printExtras: print objects filled from elsewhere than the header;
//    - printFields: print objects that take another header field than the
//      standard set ({"Memo29", "bmmc"}), or objects of the kind's own
//      template that the standard set lacks;
//    - windows: built = true once the kind's windows work (its list goes on
//      the menu, its new-document, edit and import dialogs are offered); the
//      factories of thin classes (list, add, edit, import, settings, search,
//      detailReport, summaryReport; DocumentFactories.h makes them from the
//      classes). An empty factory of a built kind gets
//      the generic window of the framework for that kind; settings and search
//      are offered for every kind whose search is offered and whose entry
//      items the settings dialog knows (the standard ones, or the kind's own
//      described in ownEntryItems: see "entry-setting items of a kind's own").
// 2. Thin classes: only where a window carries the kind's class name for a
//    reason (tests cast to it) or has behaviour of its own; they construct
//    the generic class with *FindKindDefinition("<code>"). Windows without
//    behaviour of their own are named by aliases of the templates of
//    documents/KindWindows.h (using Tsp_xsthgl_frm = KindListWindow<"xsth">)
//    and reports/ReportWindows.h (ReportWindowOf<XsthmxReport>).
// 3. Registration: a function of the area, e.g. RegisterSalesKinds(), that
//    calls RegisterKindDefinition for each of its kinds; calling it again
//    states the kinds afresh. The shell declares it in
//    shell/AreaRegistration.h (add a new area's function there), calls it at
//    start-up (shell/RegisterDocuments.cpp) and puts every
//    built kind's list, and every kind's reports (built or not: they read
//    the tables only), on their menu entries from the registry.
//    Tests call the same function.
// 4. Tests: the completeness test (tests/shell/tst_documentkinds.cpp) checks
//    every registered kind by itself: routes, links, popup and its pickers'
//    caller codes, search, the entry settings (every item known to the
//    settings dialog), the header (date, number, a block for every entry
//    setting of a built kind), and that a built kind has its list, dialogs
//    and menu entries. Add tests for what is genuinely the kind's own.
//
// ============================================================ Entry-setting items of a kind's own
// The settings dialog "设置" (EntrySettingsDialog) knows the standard items
// jbr, sqbm, ckmc, wldw, lxr, hsl, jzfs and dj by itself. An item of the
// kind's own (a transfer's two warehouses, a money document's payment method
// and account) is listed in entrySettingItems at its place (the order of the
// boxes and fields, of the checks and of the rows written) and described in
// ownEntryItems (OwnEntryItem, common/DocumentKind.h):
//
//   s.entrySettingItems = {"jbr", "zffs", "zhmc", "wldw", "lxr"};
//   s.ownEntryItems = {OwnListItem("zffs", "支付方式", "CheckBox67", "ComboBox67",
//                                  "select zffs from sp_zffsb order by zffs"),
//                      OwnListItem("zhmc", "账户名称", "CheckBox68", "ComboBox68",
//                                  "select zhmc from sp_zhxxb order by zhmc")};
//
// - item: the row <doc>gl_<item> of sp_kdszb; caption: mc of the row, the
//   check box's text and the field's caption (fieldCaption when it differs);
// - checkBox: the 必填项 box (bt "Y"/"N"); empty: no box, bt is not written;
// - field: the default's control. Field::List (OwnListItem): an editable
//   drop-down of 20 rows filled by listSql, a text not in the list (letter
//   case ignored) refused with notInList ("没有这个<caption>,请从下拉框中选择!").
//   Field::Code: a code box with its "▼" button pickerButton and the
//   read-only name box nameField (nameCaption); lookupSql takes the bound
//   code and gives the name and the disabled flag ('Y'), refused with
//   unknownMessage / disabledMessage; pick opens the picker (true with code
//   and name), freePicker runs when the dialog closes after a pick;
// - differentFrom / sameMessage: the default may not repeat another item's
//   (both filled, letter case ignored), checked after the item's own check:
//     OwnEntryItem in = OwnListItem("rkck", "入库仓库", {}, "ComboBox2", warehouses);
//     in.differentFrom = "ckck";
//     in.sameMessage = "入库仓库与出库仓库不能为相同的仓库!";
// The dialog builds, shows (sz into the field, the name looked up), checks
// (in item order, first refusal stops, nothing written) and writes (every
// item's row in one transaction) these items like the standard ones. Nothing
// in documents/ is edited. The completeness test checks that the dialog knows
// every item of every kind (EntrySettingsDialog::Supports) and that all its
// controls have names of their own. Settings and search are then offered
// for the kind as soon as its search is (search or searchCriteria). The
// kind's header block shows the item in the entry dialogs and names it in
// entryItems().
//
// ============================================================ header blocks
// The header of the entry and edit dialogs (DocumentHeaderBlocks, "Panel2")
// is made of the blocks the kind lists in `blocks`, in order:
//
//   #include "documents/StandardHeaderBlocks.h"
//   namespace B = StandardHeaderBlock;
//   s.blocks = {B::DateAndStaff(), B::Warehouse(), B::PartnerDocument(), B::Number(),
//               B::Partner(), B::TaxAndSettlement(), B::Remark()};
//
// An empty list gives all standard blocks in that order. The standard blocks
// (StandardHeaderBlocks.h) each build only what the kind has and keep their
// widgets as the panel's named members (Header->Edit3 …, null when not
// built): DateAndStaff (DateTimePicker1, Edit1/SpeedButton5/Edit2; item
// jbr), Warehouse (ComboBox120, kinds whose warehouseBox is "ComboBox120";
// item ckmc), PartnerDocument (Edit77 and DateTimePicker3 where the header
// table has wldwdh / fkqx), Department (Edit25/SpeedButton11; item sqbm),
// Number (Edit6; ends the first row), Partner (Edit3 … Edit52, contact
// ComboBox51/Edit56/Edit58; items wldw, lxr), TaxAndSettlement (Edit91 item
// hsl, ComboBox92 item jzfs), Remark (Edit10, to the end of its row).
// Every header has DateAndStaff and Number: the framework reads the date and
// the number box.
//
// Fields are placed left to right in list order. The panel calls the blocks
// in list order to build, fill lists, clear, give the entry defaults, paint
// required captions (edit dialog), load a stored row, take over a source
// header (while the partner code is empty), enable, check at "保存&S"
// (checkRequired of every block, then the lines, then checkEntries; the
// first refusal stops the save, so messages come in block order), take typed
// dates, and give the header columns to save (only the header table's
// columns are written) and to print.
//
// A block type of an area's own (the customer and its staff of sales, the
// two warehouses of a transfer, the payment way and account of money
// documents) is a subclass of HeaderBlock (HeaderBlocks.h) in that area,
// listed with HeaderBlockOf<>(); nothing in documents/ is edited:
//
//   class TransferWarehousesBlock : public HeaderBlock {
//       Q_OBJECT
//   public:
//       using HeaderBlock::HeaderBlock;
//       void build() override;      // HeaderUi::Combo(&panel(), "ComboBox7"),
//                                   // panel().place(panel().addCaption("ComboBox7", "调出仓库"), box)
//       QStringList entryItems() const override { return {"ckck", "rkck"}; }
//       void fillLists() override;  // warehouses from sp_ckb
//       void clear() override;
//       void applyDefaults() override;  // settings().defaultValue("ckck"), paintItem(...)
//       void paintRequired() override;
//       void load(const QVariantMap &row) override;
//       void setEditable(bool editable) override;
//       bool checkEntries() override;   // refuse("调出仓库不能为空!", box); return false
//       void values(QVariantMap &v) const override;  // column -> value
//       bool stockWarehouse(QString *name) const override;  // the stock picker's warehouse
//   };
//   s.blocks = {B::DateAndStaff(), HeaderBlockOf<TransferWarehousesBlock>(), B::Number(), B::Remark()};
//
// Every override is optional but build(). Helpers of HeaderBlock: kind(),
// settings() (the entry settings), paintItem(item, captions, redOnly),
// required(control) (its caption is red), refuse(message, box),
// callOnExit(box, fn) (leaving the box, not for a message or another
// window), panel().addCaption / place(caption, box, button, span) / nextRow()
// / hasColumn(column) / locked() (a saved document: look-ups change nothing).
// Widgets: HeaderUi::Box, Combo, DropButton, with the component name as
// objectName. partnerLookedUp(taxRate, settlement) runs after every look-up
// or pick of the partner (empty values when it was emptied or not found),
// with panel().Edit3 holding the partner code: a block that follows the
// customer (its staff) refreshes there. entryItems() names the entry
// settings whose boxes the block built; for a built kind every setting but
// the price source dj must be named by one of its blocks.
// ==========================================================================
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

#include "common/DocumentKind.h"
#include "documents/DocumentDialogs.h"
#include "documents/HeaderBlocks.h"
#include "reports/ReportPair.h"

class QWidget;
class SourceDocumentPicker;

using DocumentWindowFactory = std::function<QWidget *()>;

// The commands of "其它信息&B" (PopupMenu4) of the entry and edit dialogs.
enum class PopupCommand {
    Source,         // the source-document picker of a route
    SupplierGoods,  // 供应商--商品关联
    CustomerGoods,  // 客户--商品关联
    LatestPurchase, // 供应商--商品最近进货记录 (edit dialog: 供应商历史进货记录)
    LatestShipment, // 客户--商品最近出货记录
    StockAlarm,     // 库存报警信息
    Stock,          // 商品库存信息
};

struct PopupItem {
    QString name; // the action's objectName: "N1", "MenuItem2" …
    PopupCommand command = PopupCommand::Stock;
};

// A line field naming a source document, and its grid title.
struct LinkColumn {
    QString field; // "dddh"
    QString title; // "订单单号"
};

// How the kind takes over documents of an earlier kind: the source picker
// (SourcePicker.h) lists the source documents whose flag is still "N",
// copies their lines with linkField := the source's number, and the kind's
// save sets the flag of every source so named ("update sp_<source>b set
// <flag>='Y'" for line values beginning with the source's series).
struct SourceRoute {
    QString sourceKind;   // "cgdd"
    QString linkField;    // "dddh": one of the kind's links
    QString flag;         // "sfone" or "sftwo" of the source's header table
    QString popupItem;    // "N1": the Source item of the popup
    QString popupCaption; // "采购订单"
    PickerCodes callerCodes; // OtherCallerCode from the new-document / edit dialog
    QString iniSection;   // DezUD.ini section of the picker's "连续选择": "CGDDGL"
    // The picker window; empty: the generic picker of the source kind.
    std::function<SourceDocumentPicker *(QWidget *parent)> createPicker;
    // Only sources of the document's own partner: the picker refuses a
    // source of another partner (wldwbh, letter case ignored) while the
    // dialog names one, and the save refuses lines that name such a source
    // (OtherPartnerSource, DocumentSaver.h).
    bool samePartner = false;
};

// The standard document search (DocumentSearchDialog.h): 单据编号, 备注%, the
// partner, the staff, 结帐方式, 审核, 作废 and the document dates, plus what
// the shape adds.
struct SearchShape {
    bool offered = false;      // the kind has the standard search
    bool partnerDocNo = false; // 供应商单号% / 客户单号% (wldwdh)
    bool warehouse = false;    // the warehouse box with 多仓库 (ckmc)
    bool dueDate = false;      // 付款期限 / 收款期限 (fkqx)
    bool department = false;   // 申请部门 (bmbh, the picked node and below)
    QString dateLabel;         // the document date's label; empty: dateCaption
};

// A column of the header grid, where a kind orders the grid its own way.
struct ListColumn {
    QString field; // "zrxm"
    int width = 0; // pixels
};

struct DocumentWindows {
    // The kind's windows work: its list goes on the menu, its new-document,
    // edit and import dialogs are offered. The reports go on the menu
    // whenever their factories are set.
    bool built = false;
    DocumentWindowFactory list; // the list window (Tsp_<doc>gl_frm)
    // Add and Edit get the list window as opener, Import the entry or edit
    // dialog, Settings and Search the list window.
    DocumentDialogFactory add, edit, import, settings, search;
    DocumentWindowFactory detailReport, summaryReport; // Tsp_<doc>mx_frm, Tsp_<doc>hz_frm
};

struct KindDefinition : DocumentKind {
    QVector<LinkColumn> links; // sourceLinks are their fields
    QVector<SourceRoute> routes;
    QVector<PopupItem> popup;
    SearchShape search;
    // A search of the kind's own instead of the standard one.
    std::function<QVector<ReportCriterion>(const KindDefinition &)> searchCriteria;
    // The header blocks of the entry and edit dialogs, in order; empty: the
    // standard ones (StandardHeaderBlocks.h).
    QVector<HeaderBlockFactory> blocks;
    QHash<QString, QString> printFields; // report object -> header field, where it differs or is the kind's own
    // Report objects the print fills with something else than a header field
    // (the company's phone on a shipment): object -> its text at print time.
    QHash<QString, std::function<QString()>> printExtras;
    // The header grid of the list and of the source pickers, when the kind
    // shows its columns in another order or width than the standard one;
    // titles and masks stay the standard ones.
    QVector<ListColumn> listColumns;
    DocumentWindows windows;

    // The route from a source kind, or null.
    const SourceRoute *routeFrom(const QString &sourceKind) const;
    // The route behind a popup item, or null.
    const SourceRoute *routeAt(const QString &popupItem) const;
    // A title of a link field; empty when the field is no link.
    QString linkTitle(const QString &field) const;
};

// A definition with the kind's identity: code, name, number series, rights prefix
// and the menu handlers of its list, detail and summary windows
// ("N406 N407 N408").
KindDefinition NewKindDefinition(const char *code, const char *name, const char *series, const char *prefix,
                             const char *handlers);

// The fields of a goods line: djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh,
// spflmc, then the kind's own ("sl", "dj", "je", "bz" …).
QStringList GoodsLineFields(const QStringList &own);

// Registers a kind (its area's registration function calls it at start-up
// and in tests). A code registered before gets the new definition in place, so
// references to the kind stay valid and registering again undoes any
// setFactory. Fills what the KindDefinition leaves to the framework: sourceLinks from
// links, the generic windows of a built kind, settings and search of a kind
// whose search is offered.
const KindDefinition &RegisterKindDefinition(KindDefinition definition);

// The registered kinds, in the order of registration (references stay valid).
const std::deque<KindDefinition> &AllKindDefinitions();
inline const std::deque<KindDefinition> &AllDocumentKinds() { return AllKindDefinitions(); }
const KindDefinition *FindKindDefinition(const QString &code);
inline const KindDefinition *FindDocumentKind(const QString &code) { return FindKindDefinition(code); }
// The registered definition of a kind (the kind itself when it is one); a kind
// that was never registered is a programming error.
const KindDefinition &DefinitionOf(const DocumentKind &kind);
// For replacing a registered kind's window factories (DocumentDialogs::setFactory).
KindDefinition *EditableKindDefinition(const QString &code);
