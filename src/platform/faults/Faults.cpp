/*
 * Keeps a process-wide record of technical fault texts and appends them to a log file. Technical
 * remembers a non-blank text in a list capped at 256 entries and moves a repeated text to the
 * newest end. It then calls WriteLog. IsTechnical and KindOf scan that list newest first for any
 * remembered text contained in the given one. All shared state sits in one function-local State
 * guarded by a non-recursive mutex, so no function here calls another that locks while it holds
 * that lock.
 */
#include "platform/faults/Faults.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace Fault {
namespace {

// Technical drops the oldest entries beyond this count.
constexpr int Remembered = 256;
// Shorten acts only above this size and keeps LogLimit / 2 bytes.
constexpr qint64 LogLimit = 1024 * 1024;

struct State {
    QMutex mutex;
    QString folder;
    QList<QPair<QString, Kind>> recent; // newest last
};

State &state()
{
    static State s;
    return s;
}

QString OneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

// The caller holds s.mutex. An empty folder means none was set; the application directory is used
// when a QCoreApplication exists, otherwise the working directory.
QString FolderLocked(const State &s)
{
    if (!s.folder.isEmpty())
        return s.folder;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

// Keeps the newer half of a log that has grown past its limit.
void Shorten(const QString &path)
{
    QFile f(path);
    if (f.size() <= LogLimit || !f.open(QIODevice::ReadWrite))
        return;
    // Example: a 1,100,000-byte log is read from offset 1,100,000 − 524,288 = 575,712, and the
    // partial line at the start of that tail is dropped so the file begins on a whole line.
    f.seek(f.size() - LogLimit / 2);
    QByteArray tail = f.readAll();
    const qsizetype firstLine = tail.indexOf('\n');
    if (firstLine >= 0)
        tail.remove(0, firstLine + 1);
    // The file is truncated and rewritten in place with the tail.
    f.resize(0);
    f.seek(0);
    f.write(tail);
}

} // namespace

QString Technical(const QString &detail, const QString &context, Kind kind)
{
    // Blank details are neither remembered nor logged.
    if (detail.trimmed().isEmpty())
        return detail;
    {
        // The lock lives only in this block, because WriteLog below takes the same mutex.
        State &s = state();
        QMutexLocker lock(&s.mutex);
        // A repeated text is removed and appended again, so it counts as the newest and is the
        // last to fall out of the cap.
        for (qsizetype i = 0; i < s.recent.size(); ++i)
            if (s.recent.at(i).first == detail) {
                s.recent.removeAt(i);
                break;
            }
        s.recent.append({detail, kind});
        while (s.recent.size() > Remembered)
            s.recent.removeFirst();
    }
    WriteLog(detail, context);
    return detail;
}

Kind KindOf(const QString &text)
{
    if (text.isEmpty())
        return Kind::Other;
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // Newest first: when several remembered texts are contained in text, the most recently
    // remembered one decides the kind.
    for (qsizetype i = s.recent.size() - 1; i >= 0; --i)
        if (text.contains(s.recent.at(i).first))
            return s.recent.at(i).second;
    return Kind::Other;
}

bool IsTechnical(const QString &text)
{
    if (text.isEmpty())
        return false;
    State &s = state();
    QMutexLocker lock(&s.mutex);
    for (qsizetype i = s.recent.size() - 1; i >= 0; --i)
        if (text.contains(s.recent.at(i).first))
            return true;
    return false;
}

void SetLogFolder(const QString &folder)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.folder = folder;
}

QString LogFilePath()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return QDir(FolderLocked(s)).filePath(LogFileName);
}

void WriteLog(const QString &what, const QString &context)
{
    // The path is taken before locking, because LogFilePath locks the same mutex itself.
    const QString path = LogFilePath();
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // Shortening runs under the lock, so two threads of this process never rewrite the file at
    // once.
    Shorten(path);
    QFile f(path);
    // The log may name tables, columns and file paths: owner-only.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\t')
                   + OneLine(what);
    // The context column is added only when it is not blank; OneLine removes line breaks, so each
    // entry stays on one line.
    if (!context.trimmed().isEmpty())
        line += QLatin1Char('\t') + OneLine(context);
    f.write(line.toUtf8() + '\n');
}

} // namespace Fault
