#pragma once
// Puts every window of the business areas on its main-menu entry: each area
// hands over its windows through its registration function
// (shell/AreaRegistration.h); RegisterAllWindows puts them all on the menu
// and runs once, before the main window builds its menu.
#include "common/MenuWindows.h"

// Puts the windows an area hands over on their menu entries.
void RegisterAreaWindows(const AreaMenuWindows &windows);
void RegisterAdminWindows();
// Registers every area's document kinds (again: afresh), then puts the list of
// each kind whose windows are built, and the reports of each kind that has
// them, on their menu entries.
void RegisterDocumentWindows();
// Registers every area's document kinds (again: afresh); also for tests.
void RegisterAllDocumentKinds();

void RegisterAllWindows();
