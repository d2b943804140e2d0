/*
 * Keeps one process-wide map from kind code to KindData. The map is filled from the catalogue on
 * first use, and RegisterKindData can later point a code at other data. The KindData lookups
 * (routes by source kind or popup item, link titles) scan their vectors in order and return the
 * first match. The Set… helpers fill fields derived from other settings. KindDataOf treats a code
 * with no entry as fatal.
 */
#include "engine/KindData.h"

#include <QtGlobal>

#include "engine/kinds/KindCatalogue.h"

namespace {

QHash<QString, const KindData *> &Registered()
{
    // Built once, on the first call. Addresses of the catalogue's elements are stored, and
    // QHash::insert replaces, so if the catalogue repeats a code, its last entry wins.
    static QHash<QString, const KindData *> registered = [] {
        QHash<QString, const KindData *> stated;
        for (const KindData &data : AllKindData())
            stated.insert(data.code, &data);
        return stated;
    }();
    return registered;
}

} // namespace

const SourceRoute *KindData::routeFrom(const QString &sourceKind) const
{
    // The first matching route wins, so a later route from the same source kind is never returned.
    for (const SourceRoute &r : routes)
        if (r.sourceKind == sourceKind)
            return &r;
    return nullptr;
}

const SourceRoute *KindData::routeAt(const QString &popupItem) const
{
    for (const SourceRoute &r : routes)
        if (r.popupItem == popupItem)
            return &r;
    return nullptr;
}

QString KindData::linkTitle(const QString &field) const
{
    // Gives an empty string both when no link has the field and when the matching link's title is
    // empty.
    for (const LinkColumn &l : links)
        if (l.field == field)
            return l.title;
    return QString();
}

void SetSourceLinks(KindData &kind)
{
    // Clearing first makes the call repeatable: sourceLinks ends up mirroring links in order, with
    // nothing left from an earlier call.
    kind.sourceLinks.clear();
    for (const LinkColumn &l : kind.links)
        kind.sourceLinks << l.field;
}

void SetGoodsPickers(KindData &kind, int add)
{
    // Four consecutive codes, for example add = 100 gives 100, 101, 102 and 103.
    kind.addPickerCode = add;
    kind.addRowPickerCode = add + 1;
    kind.editPickerCode = add + 2;
    kind.editRowPickerCode = add + 3;
}

void SetOneWarehouse(KindData &kind, StockDirection direction)
{
    kind.approval = ApprovalKind::WarehouseStock;
    kind.direction = direction;
    kind.warehouseBox = QStringLiteral("ComboBox120");
    // Any direction other than StockIn, None included, gets the stock-out caption.
    kind.warehouseCaption =
        direction == StockDirection::StockIn ? QStringLiteral("入库仓库") : QStringLiteral("出库仓库");
}

QStringList GoodsLineFields(const QStringList &own)
{
    // The common fields come first, then own in its given order; duplicates are not removed.
    return QStringList{QStringLiteral("djbh"),   QStringLiteral("spbh"),   QStringLiteral("spmc"),
                       QStringLiteral("sptxm"),  QStringLiteral("spgg"),   QStringLiteral("spdwmc"),
                       QStringLiteral("spflbh"), QStringLiteral("spflmc")}
           + own;
}

void RegisterKindData(const KindData &data)
{
    // Replaces whatever the code pointed at before, from the catalogue or an earlier call. Only
    // the address is kept, so data must stay alive while lookups run.
    Registered().insert(data.code, &data);
}

const KindData *FindKindData(const QString &code)
{
    return Registered().value(code, nullptr);
}

const KindData &KindDataOf(const DocumentKind &kind)
{
    const KindData *data = FindKindData(kind.code);
    // qFatal ends the program, so callers always get a reference to registered data.
    if (!data)
        qFatal("document kind %s is not registered", qPrintable(kind.code));
    return *data;
}
