#pragma once
// DezUD.ini, the settings file beside the program, and the one way every
// part of the program writes it. It is read with QSettings (IniFormat),
// which reads without waiting for any lock. A write:
//  - takes the file's lock "DezUD.ini.lock" (QLockFile, the lock QSettings
//    takes, so that no two writers meet), waiting for it a short bounded time
//    (about two seconds) at most: a lock another run holds, or one the program
//    cannot open, is never waited for longer;
//  - reads the file as it is and changes only the lines of the keys it is
//    given, writing their values as QSettings writes them: every other line
//    (the user's own keys and comments too) stays as it was;
//  - puts the new content in place through DbFiles::WriteFileContent: a new
//    file "~STxxxxxx" (six letters or digits) beside it, held locked while it
//    is written, flushed and read back whole, then renamed over DezUD.ini
//    (over the file it names, when it is a symbolic link, which stays one).
// Any failure (the lock not had in time, a read-only DezUD.ini, a write that
// fails, a full disk) leaves DezUD.ini exactly as it was and returns false;
// the caller goes on without remembering. A "~ST…" file of a write that died
// is removed by the next start (DbFiles::RemoveSettingsLeftovers).
#include <QList>
#include <QString>
#include <QVariant>

namespace SettingsFile {

inline const QString FileName = QStringLiteral("DezUD.ini");
inline const QString LockName = FileName + QStringLiteral(".lock");
// The beginning of the name of a write's new file, before six random letters
// or digits.
inline const QString TemporaryPrefix = QStringLiteral("~ST");

// A key "SECTION/NAME" (letters, digits, '_', '-' and '.', the section not
// "General") and its new value: a text, or a list of texts (read back with
// toStringList); no value, or an empty list, removes the key.
struct Change {
    QString key;
    QVariant value;
};

// Writes the changes in one go; true once DezUD.ini holds them (also when
// it held them already).
bool Write(const QList<Change> &changes);
bool Write(const QString &key, const QVariant &value);

// True when DezUD.ini is not read-only and its lock can be had within the
// bounded wait of a write.
bool CanBeWritten();

} // namespace SettingsFile
