#pragma once
// A document kind's data: its descriptor (common/DocumentKind.h) and what
// else sets the kind apart - the links to source documents and the routes
// they are taken over by, the popup of the entry and edit dialogs, the
// search shape, what the list and the print show - without any window.
// Every kind's data is stated once, in the engine (engine/kinds/
// KindCatalogue.h); the window area that owns a kind adds its window and
// header-block factories (documents/KindDefinition.h, a KindData with them)
// and registers the whole. The engine reads the data here, by code.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/DocumentKind.h"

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
// (documents/SourcePicker.h) lists the source documents whose flag is still
// "N", copies their lines with linkField := the source's number, and the
// kind's save sets the flag of every source so named ("update sp_<source>b
// set <flag>='Y'" for line values beginning with the source's series).
struct SourceRoute {
    QString sourceKind;   // "cgdd"
    QString linkField;    // "dddh": one of the kind's links
    QString flag;         // "sfone" or "sftwo" of the source's header table
    QString popupItem;    // "N1": the Source item of the popup
    QString popupCaption; // "采购订单"
    PickerCodes callerCodes; // the caller code of the new-document / edit dialog
    QString iniSection;   // DezUD.ini section of the picker's "连续选择": "CGDDGL"
    // Only sources of the document's own partner: the picker refuses a
    // source of another partner (wldwbh, letter case ignored) while the
    // dialog names one, and the save refuses lines that name such a source
    // (OtherPartnerSource, engine/DocumentSaver.h).
    bool samePartner = false;
};

// The standard document search (documents/DocumentSearchDialog.h): 单据编号,
// 备注%, the partner, the staff, 结帐方式, 审核, 作废 and the document dates,
// plus what the shape adds.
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

struct KindData : DocumentKind {
    QVector<LinkColumn> links; // sourceLinks are their fields
    QVector<SourceRoute> routes;
    QVector<PopupItem> popup;
    SearchShape search;
    QHash<QString, QString> printFields; // report object -> header field, where it differs or is the kind's own
    // Report objects the print fills with something else than a header field
    // (the company's phone on a shipment): object -> its text at print time.
    QHash<QString, std::function<QString()>> printExtras;
    // The header grid of the list and of the source pickers, when the kind
    // shows its columns in another order or width than the standard one;
    // titles and masks stay the standard ones.
    QVector<ListColumn> listColumns;
    ListShape listShape;

    // The route from a source kind, or null.
    const SourceRoute *routeFrom(const QString &sourceKind) const;
    // The route behind a popup item, or null.
    const SourceRoute *routeAt(const QString &popupItem) const;
    // A title of a link field; empty when the field is no link.
    QString linkTitle(const QString &field) const;
};

// The kind's sourceLinks: the fields of its links, in their order.
void SetSourceLinks(KindData &kind);

// The goods pickers of the new-document and edit dialogs: the codes add,
// add + 1 (a row), add + 2 (edit) and add + 3 (a row in the edit dialog).
void SetGoodsPickers(KindData &kind, int add);

// Approval moves the stock of the kind's one warehouse (ComboBox120,
// 入库仓库 for stock in, 出库仓库 for stock out).
void SetOneWarehouse(KindData &kind, StockDirection direction);

// The fields of a goods line: djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh,
// spflmc, then the kind's own ("sl", "dj", "je", "bz" …).
QStringList GoodsLineFields(const QStringList &own);

// The kinds' data. Every kind of the catalogue (engine/kinds/KindCatalogue.h)
// is known from the start; the window layer registers each kind's
// definition (a KindData that lives as long as the program) once it is
// stored, and from then on the code points at it (so does a code registered
// again, and a code the catalogue lacks).
void RegisterKindData(const KindData &data);
// The data of a kind, or null for a code that is no kind.
const KindData *FindKindData(const QString &code);
// The data of a kind (the kind itself when it is one); a code that is no
// kind is a programming error.
const KindData &KindDataOf(const DocumentKind &kind);
