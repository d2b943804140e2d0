#pragma once
// The process's peak resident memory, and a way to start counting it anew
// (Linux: /proc/self/status VmHWM, reset through /proc/self/clear_refs).
#include <QFile>
#include <QString>

namespace peak {

// Starts a new peak at the memory now in use; false where that is not
// possible.
inline bool Reset()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// The peak since the last Reset (or the start), in kilobytes; -1 unknown.
inline qint64 Kilobytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The peak since the last Reset (or the start), in megabytes; -1 unknown.
inline double Megabytes()
{
    const qint64 kb = Kilobytes();
    return kb < 0 ? -1.0 : kb / 1024.0;
}

// Resident memory now, in kilobytes; -1 unknown.
inline qint64 CurrentKilobytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace peak
