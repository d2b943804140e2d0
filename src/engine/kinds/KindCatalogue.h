#pragma once
// Every document kind's data, stated once, by area: the purchase kinds
// (PurchaseKindData.cpp), the sales kinds (SalesKindData.cpp), the stock
// documents (StockKindData.cpp) and the money documents
// (MoneyKindData.cpp). The engine answers FindKindData / KindDataOf from
// this catalogue for every kind; the window area that owns a kind takes its
// data from here, adds the kind's windows, header blocks, reports and search
// criteria (documents/KindDefinition.h) and registers the whole, which the
// engine then reads in its place.
#include <QString>
#include <QVector>
#include <deque>

#include "engine/KindData.h"

// A kind with its identity: code, name, number series, rights prefix and the
// menu handlers of its list, detail and summary windows ("N406 N407 N408").
KindData NewKindData(const char *code, const char *name, const char *series, const char *prefix,
                     const char *handlers);

// A purchase or sales kind: the partner of `role` in Edit3, priced lines,
// approved with "审核&W". New lines take the role's price: a supplier's kind
// the purchase price (进价, PriceSourceCode "2", else the goods' spjj), a
// customer's kind the retail price (零售价, "6", else spsj).
KindData NewPartnerKindData(const char *code, const char *name, const char *series, const char *prefix,
                            const char *handlers, PartnerRole role);

// The kinds of each area, in the order the area registers them.
QVector<KindData> PurchaseKindData(); // cgsq cgdd cgzh cgth cghh
QVector<KindData> SalesKindData();    // xsbj xsdd xsch xsth xshh
QVector<KindData> StockKindData();    // lyd lyghd jrd jrghd jcd jcghd hzd zsd spdb spbs spby qtrk qtck sppd
QVector<KindData> MoneyKindData();    // skd fkd

// All 26 kinds, purchase, sales, stock and money documents in that order,
// their sourceLinks filled from their links. Made at first use; the
// references stay valid.
const std::deque<KindData> &AllKindData();

// A kind's data as stated here (not as a window layer may have registered it
// since); a code that is no kind is a programming error.
const KindData &StatedKindData(const QString &code);
