#pragma once
// Document numbers: the kind's two-letter series code, the save date as
// yymmdd and a serial of at least four digits that restarts every month
// ("CJ2403150001"). The serial runs through the month while the day part
// changes; a month differing from the last number's (characters 3 to 6 of
// zhdh) restarts it at 1, also when the clock was set back. The number
// depends on the day it is saved, not on the document's own date.
#include <QDate>
#include <QString>

#include "engine/NumberSeries.h"

struct DocumentKind;

inline const QString DocumentNumberFailureMessage = QStringLiteral("生成单据编号时出现错误!");

// The number of a serial on a save date.
QString DocumentNumberText(const QString &series, const QDate &saveDate, qint64 serial);

// Draws the next free number of the series inside the caller's save
// transaction (refused outside one). The series row is created on first use
// with lsh "0" and the series name; numbers already stored in the header
// table are stepped over. Without a save date every pass reads today's date.
NumberDraw NextDocumentNumber(const QString &series, const QString &seriesName, const QString &headerTable,
                              const QDate &saveDate = QDate());
NumberDraw NextDocumentNumber(const DocumentKind &kind, const QDate &saveDate = QDate());
