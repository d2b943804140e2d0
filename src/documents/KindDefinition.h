#pragma once
// A document kind as the area that owns it states it: one KindDefinition per
// kind, registered at start-up. The document framework (this folder) reads
// everything that sets a kind apart from its definition and keeps no table of its
// own keyed by kind code.
//
// ============================================================ adding a kind
// All of it happens in the area that owns the kind; documents/ is not edited.
// 1. A function returning the kind's KindDefinition, from NewKindDefinition
//    or NewPartnerKind (purchasing/PurchaseKinds.cpp has complete ones): the
//    descriptor (common/DocumentKind.h), links, routes, popup, search,
//    blocks, listColumns / listShape and printFields where the kind differs
//    from the standard, reports, and windows.built once its windows work.
// 2. No window classes: RegisterKindDefinition makes every window the kind
//    leaves open (list, entry, edit, settings, search, import, source
//    pickers, detail and summary report with their criteria dialogs) under
//    its form name (sp_<doc>gl_frm, sp_<doc>mxfind_frm …). Only a window with
//    behaviour of its own is a class of the area, set as the factory of its
//    role in `windows` (or route.createPicker).
// 3. The area's registration function (RegisterSalesKinds() …) registers
//    it; the shell calls that function at start-up (shell/AreaRegistration.h)
//    and puts the kind's lists and reports on the menu. Tests open the
//    windows through the registry (tests/support/KindWindows.h); the
//    completeness test (tests/shell/tst_documentkinds.cpp) checks every
//    registered kind.
//
// ============================================================ what the kind brings along
// - Entry-setting items of its own (a transfer's two warehouses, a money
//   document's payment method and account): listed in entrySettingItems at
//   their place and described in ownEntryItems (OwnEntryItem,
//   common/DocumentKind.h); the settings dialog builds, shows, checks (in
//   item order, the first refusal stops, nothing written) and writes them
//   (one transaction) like the standard ones.
// - Header blocks: `blocks` lists them in order, empty gives every standard
//   block (StandardHeaderBlocks.h); every header has DateAndStaff and Number.
//   The panel calls the blocks in list order, so at "保存&S" the checks and
//   their messages come in block order, then the lines, then checkEntries.
//   A block type of the area's own subclasses HeaderBlock (HeaderBlocks.h)
//   and is listed with HeaderBlockOf<>(); for a built kind every entry
//   setting but the price source dj is named by one of its blocks.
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

// What the list window shows otherwise than the standard grids, where the
// pickers keep the standard.
struct ListShape {
    QHash<QString, int> headerWidths; // header grid column -> width ("ckmc" -> 80)
    bool quantityBeforeUnit = false;  // the lines grid shows 数量 before 单位
};

// The kind's windows. RegisterKindDefinition fills every factory left empty
// with the framework's window; a kind sets one only for a window with
// behaviour of its own.
struct DocumentWindows {
    // The kind's windows work: its list goes on the menu, its new-document,
    // edit and import dialogs are offered. The reports go on the menu
    // whenever the kind has them.
    bool built = false;
    DocumentWindowFactory list; // the list window (sp_<doc>gl_frm)
    // Add and Edit get the list window as opener, Import the entry or edit
    // dialog, Settings and Search the list window.
    DocumentDialogFactory add, edit, import, settings, search;
    DocumentWindowFactory detailReport, summaryReport; // sp_<doc>mx_frm, sp_<doc>hz_frm
};

struct KindDefinition;
// A kind's detail or summary report, made from its definition.
using KindReportFunction = std::function<ReportDefinition(const KindDefinition &, KindReport)>;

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
    ListShape listShape;
    // The kind's detail and summary reports; empty: none.
    KindReportFunction reports;
    DocumentWindows windows;

    // The kind's report of that role (reports must be set).
    ReportDefinition report(KindReport role) const { return reports(*this, role); }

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

// A purchase or sales kind: the partner of `role` in Edit3, priced lines,
// approved with "审核&W", its reports PartnerKindReport. New lines take the
// role's price: a supplier's kind the purchase price (进价, PriceSourceCode
// "2", else the goods' spjj), a customer's kind the retail price (零售价,
// "6", else spsj).
KindDefinition NewPartnerKind(const char *code, const char *name, const char *series, const char *prefix,
                              const char *handlers, PartnerRole role);

// The goods pickers of the new-document and edit dialogs: the codes add,
// add + 1 (a row), add + 2 (edit) and add + 3 (a row in the edit dialog).
void SetGoodsPickers(KindDefinition &kind, int add);

// Approval moves the stock of the kind's one warehouse (ComboBox120,
// 入库仓库 for stock in, 出库仓库 for stock out).
void SetOneWarehouse(KindDefinition &kind, StockDirection direction);

// The fields of a goods line: djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh,
// spflmc, then the kind's own ("sl", "dj", "je", "bz" …).
QStringList GoodsLineFields(const QStringList &own);

// The detail and summary report of a purchase or sales kind
// (PartnerDocumentReport, reports/DocumentReports.h): its links, and its
// department, warehouse, partner's number and due date as its search has
// them; a customer's kind shows the customer's staff.
ReportDefinition PartnerKindReport(const KindDefinition &kind, KindReport role);

// Registers a kind (its area's registration function calls it at start-up
// and in tests). A code registered before gets the new definition in place, so
// references to the kind stay valid and registering again undoes any
// setFactory. Fills what the KindDefinition leaves to the framework: sourceLinks from
// links, the windows of a built kind, settings and search of a kind whose
// search is offered, the report windows of a kind with reports.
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
