#pragma once
class QApplication;
// The start-up sequence: opens the database beside the program, shows the main
// window and runs the message loop. Returns the program's exit code.
int RunProgram(QApplication &app);
