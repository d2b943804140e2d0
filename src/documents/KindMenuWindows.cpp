// The windows of the registered document kinds on the main menu, handed to
// the shell (shell/AreaRegistration.h): the list of each kind whose windows
// are built, and the reports of each kind that has them (they read the
// kind's tables only, so they work before the kind's own windows do).
#include "common/MenuWindows.h"
#include "documents/KindDefinition.h"

AreaMenuWindows KindMenuWindows()
{
    AreaMenuWindows windows;
    for (const KindDefinition &definition : AllKindDefinitions()) {
        if (definition.windows.built)
            windows.append({definition.listHandler, definition.windows.list});
        if (definition.windows.detailReport)
            windows.append({definition.detailHandler, definition.windows.detailReport});
        if (definition.windows.summaryReport)
            windows.append({definition.summaryHandler, definition.windows.summaryReport});
    }
    return windows;
}
