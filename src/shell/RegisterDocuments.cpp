// The document kinds: every area registers the kinds it owns; each kind whose
// windows are built puts its list on its menu entry, and each kind that has
// its reports puts them on theirs (they read the kind's tables only, so they
// work before the kind's own windows do).
#include "documents/KindDefinition.h"
#include "shell/AreaRegistration.h"
#include "shell/RegisterWindows.h"
#include "shell/sp_mainmenu.h"

void RegisterAllDocumentKinds()
{
    RegisterPurchaseKinds();
    RegisterSalesKinds();
    RegisterStockDocumentKinds();
    RegisterMoneyKinds();
}

void RegisterDocumentWindows()
{
    RegisterAllDocumentKinds();
    for (const KindDefinition &definition : AllKindDefinitions()) {
        if (definition.windows.built)
            RegisterMenuWindow(definition.listHandler, definition.windows.list);
        if (definition.windows.detailReport)
            RegisterMenuWindow(definition.detailHandler, definition.windows.detailReport);
        if (definition.windows.summaryReport)
            RegisterMenuWindow(definition.summaryHandler, definition.windows.summaryReport);
    }
}
