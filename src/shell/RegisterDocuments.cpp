// The document kinds: every area registers the kinds it owns; each kind whose
// windows are built puts its list on its menu entry, and each kind that has
// its reports puts them on theirs (they read the kind's tables only, so they
// work before the kind's own windows do).
#include "documents/DocumentSpec.h"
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
    for (const DocumentSpec &spec : AllDocumentSpecs()) {
        if (spec.windows.built)
            RegisterMenuWindow(spec.listHandler, spec.windows.list);
        if (spec.windows.detailReport)
            RegisterMenuWindow(spec.detailHandler, spec.windows.detailReport);
        if (spec.windows.summaryReport)
            RegisterMenuWindow(spec.summaryHandler, spec.windows.summaryReport);
    }
}
