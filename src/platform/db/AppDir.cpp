/*
 * Finds the program's folder in three steps: a folder set by SetAppDir, when not empty, comes
 * first; otherwise the executable's directory while a QCoreApplication exists; otherwise the
 * process's current working directory. SetAppDir also moves the fault log to that folder.
 */
#include "platform/db/AppDir.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/faults/Faults.h"

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString AppDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetAppDir(const QString &dir)
{
    overrideDir() = dir;
    // The fault log lives in the program's folder.
    Fault::SetLogFolder(dir);
}

QString AppPath(const QString &relative)
{
    return QDir(AppDir()).filePath(relative);
}
