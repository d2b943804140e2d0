#pragma once
// Faults of the lower layers (database, driver, files) and the fault log.
//
// A lower layer that fails still hands its technical text up through the
// usual error strings, so that services can pass it on unchanged. Before it
// does, it passes the text through Fault::Technical, which writes it with its
// context (the statement, the file) to the fault log in the program's folder
// and remembers it. The message helper (Messages.h) never shows a remembered
// text to the user: Msg::Failure shows the window's own message in its place,
// and any other message that carries one falls back to a plain sentence.
// A refusal of the program's own ("名称不能为空!") is not technical and is
// shown as it is.
#include <QString>

namespace Fault {

inline const QString LogFileName = QStringLiteral("sp_error.log");

// What a technical fault says about the database file, when anything.
enum class Kind {
    Other,
    Locked,   // another program holds the database locked
    ReadOnly, // the file or its folder cannot be written
    Settings, // the settings file DezUD.ini could not be written
};

// Writes `detail` with `context` to the fault log, remembers it as technical
// and returns it unchanged. An empty detail is returned as it is.
QString Technical(const QString &detail, const QString &context = QString(), Kind kind = Kind::Other);

// True when `text` is, or contains, a technical text remembered by
// Technical (the most recent few hundred are kept).
bool IsTechnical(const QString &text);
// The kind of the technical text `text` is or contains (Other when none).
Kind KindOf(const QString &text);

// The folder of the fault log: the program's folder (AppDir keeps it in step;
// until then the executable's folder).
void SetLogFolder(const QString &folder);
QString LogFilePath();

// Appends one line to the fault log: the time, `what` and `context`. The
// file is owner-only; beyond 1 MB its older half is dropped.
void WriteLog(const QString &what, const QString &context = QString());

} // namespace Fault
