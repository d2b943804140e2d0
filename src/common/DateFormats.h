#pragma once
// The program's own date and time formats. The program never changes the
// system's regional settings; every window that turns dates into text or
// text into dates uses these: year-month-day joined by "-", times on a
// 24-hour clock without a morning or afternoon mark.
#include <QString>

namespace DateFormats {

inline const QString ShortDate = QStringLiteral("yyyy-MM-dd");
inline const QString LongDate = QStringLiteral("yyyy'年'M'月'd'日'");
inline const QString Time = QStringLiteral("HH:mm:ss");
// Date and time as stored in the database and shown in the status bar.
inline const QString DateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace DateFormats
