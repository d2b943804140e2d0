#pragma once
// The program's entry sequence: splash, main window (hidden; single-instance
// guard and database), introduction window, login, message loop, and the
// restart that "重新登录" asks for.
#include <QString>
#include <functional>

class QApplication;

// Runs the whole program and returns its exit code: 1 when the database could
// not be opened at start, otherwise 0 (also for a second copy, which ends
// silently).
int RunProgram(QApplication &app);

// How long the splash stays up (3000 ms). Tests shorten it.
void SetSplashDuration(int milliseconds);
int SplashDuration();

// Starts a new copy of the program after the message loop has ended with the
// main window's RestartFlag set. The default starts the executable detached,
// without arguments, in the current directory; tests put a recorder here.
using ProcessLauncher = std::function<bool(const QString &program)>;
void SetRestartLauncher(ProcessLauncher launcher);

// Asks the message loop to end: the program then ends (or restarts) without
// asking anything further.
void EndProgram();
