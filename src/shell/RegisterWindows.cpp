/*
 * Puts the admin windows and handlers, each area's menu windows and the document kinds on the
 * menu, in a fixed order, once per run.
 */
#include "shell/RegisterWindows.h"

#include "shell/AreaRegistration.h"
#include "shell/sp_mainmenu.h"

void RegisterAreaWindows(const AreaMenuWindows &windows)
{
    for (const auto &window : windows)
        RegisterMenuWindow(window.first, window.second);
}

void RegisterAdminWindows()
{
    RegisterAreaWindows(AdminMenuWindows());
    for (const auto &handler : AdminMenuHandlers())
        RegisterMenuHandler(handler.first, handler.second);
}

void RegisterAllWindows()
{
    static bool done = false;
    if (done)
        return;
    // The flag is set before anything is registered, so a nested or repeated call returns at once.
    done = true;
    RegisterAdminWindows();
    RegisterAreaWindows(ReferenceMenuWindows());
    RegisterAreaWindows(PartnersGoodsMenuWindows());
    InstallGoodsPicker();
    RegisterAreaWindows(AnalysisMenuWindows());
    RegisterAreaWindows(StockMenuWindows());
    RegisterDocumentWindows();
}
