/*
 * Turns each kind's identity strings into KindData and gathers every area's kinds into one
 * catalogue. NewKindData converts the UTF-8 literals and splits the handler string;
 * NewPartnerKindData adds the purchase and sales defaults on top of it. AllKindData builds the
 * deque once, in a function-local static, from the four area lists, filling each kind's
 * sourceLinks. StatedKindData searches that deque by code.
 */
#include "engine/kinds/KindCatalogue.h"

#include <QtGlobal>

KindData NewKindData(const char *code, const char *name, const char *series, const char *prefix,
                     const char *handlers)
{
    KindData s;
    s.code = QString::fromUtf8(code);
    s.name = QString::fromUtf8(name);
    s.series = QString::fromUtf8(series);
    s.permissionPrefix = QString::fromUtf8(prefix);
    // Split on single spaces with empty parts skipped, and value() yields an empty QString past
    // the end, so "N400 N401" leaves summaryHandler empty.
    const QStringList h = QString::fromUtf8(handlers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    s.listHandler = h.value(0);
    s.detailHandler = h.value(1);
    s.summaryHandler = h.value(2);
    return s;
}

KindData NewPartnerKindData(const char *code, const char *name, const char *series, const char *prefix,
                            const char *handlers, PartnerRole role)
{
    KindData s = NewKindData(code, name, series, prefix, handlers);
    const bool supplier = role == PartnerRole::Supplier;
    s.partnerRole = role;
    s.lineShape = LineShape::Priced;
    s.defaultPriceCode = supplier ? QStringLiteral("2") : QStringLiteral("6");
    s.fallbackPriceField = supplier ? QStringLiteral("spjj") : QStringLiteral("spsj");
    s.approveCaption = QStringLiteral("审核&W");
    return s;
}

const std::deque<KindData> &AllKindData()
{
    // A deque, because later push_back calls never move the elements already stored, which keeps
    // the references StatedKindData hands out valid.
    static const std::deque<KindData> all = [] {
        std::deque<KindData> kinds;
        for (const QVector<KindData> &area : {PurchaseKindData(), SalesKindData(), StockKindData(), MoneyKindData()})
            for (KindData data : area) {
                SetSourceLinks(data);
                kinds.push_back(std::move(data));
            }
        return kinds;
    }();
    return all;
}

const KindData &StatedKindData(const QString &code)
{
    for (const KindData &data : AllKindData())
        if (data.code == code)
            return data;
    // qFatal aborts, so no reference is returned for an unknown code.
    qFatal("no document kind %s", qPrintable(code));
}
