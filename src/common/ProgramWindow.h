#pragma once
// The program's main window as the windows below the shell see it. The
// shell's main window (shell/sp_main.cpp) fills ProgramMainWindow in when it
// is made and empties it when it is freed; without a main window everything
// in it is empty.
#include <QString>
#include <functional>

class QWidget;

struct MainWindowLink {
    QWidget *window = nullptr;        // the owner of the administration's dialogs
    QString *chosenFile = nullptr;    // the file chosen for backup or restore
    QString *resultMessage = nullptr; // the result sentence of backup, restore or compaction
    std::function<void()> stopWatchdog;  // the thirty-second connection watchdog
    std::function<void()> startWatchdog;
    std::function<bool()> reconnect; // opens the database file again; on success the watchdog runs again
};

extern MainWindowLink ProgramMainWindow;
