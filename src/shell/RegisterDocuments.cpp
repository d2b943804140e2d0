// The document kinds: every area registers the kinds it owns; each kind whose
// windows are built puts its list on its menu entry, and each kind that has
// its reports puts them on theirs (documents/KindMenuWindows.cpp).
#include "shell/AreaRegistration.h"
#include "shell/RegisterWindows.h"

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
    RegisterAreaWindows(KindMenuWindows());
}
