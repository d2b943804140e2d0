// The document kinds: every area registers the kinds it owns; each kind whose
// windows are built puts its list and its two reports on their menu entries.
#include "documents/DocumentSpec.h"
#include "money/MoneyKinds.h"
#include "purchasing/PurchaseKinds.h"
#include "sales/SalesKinds.h"
#include "shell/RegisterWindows.h"
#include "shell/sp_mainmenu.h"
#include "stock_documents/StockDocumentKinds.h"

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
        if (!spec.windows.built)
            continue;
        RegisterMenuWindow(spec.listHandler, spec.windows.list);
        if (spec.windows.detailReport)
            RegisterMenuWindow(spec.detailHandler, spec.windows.detailReport);
        if (spec.windows.summaryReport)
            RegisterMenuWindow(spec.summaryHandler, spec.windows.summaryReport);
    }
}
