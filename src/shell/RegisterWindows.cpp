#include "shell/RegisterWindows.h"

#include "shell/AreaRegistration.h"
#include "shell/sp_czrz.h"
#include "shell/sp_mainmenu.h"

void RegisterAreaWindows(const AreaMenuWindows &windows)
{
    for (const auto &window : windows)
        RegisterMenuWindow(window.first, window.second);
}

void RegisterShellWindows()
{
    RegisterMenuWindow<Tsp_czrz_frm>(QStringLiteral("N807")); // 操作日志
}

void RegisterAllWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterShellWindows();
    RegisterAdminWindows();
    RegisterAreaWindows(ReferenceMenuWindows());
    RegisterAreaWindows(PartnersGoodsMenuWindows());
    InstallGoodsPicker();
    RegisterAreaWindows(AnalysisMenuWindows());
    RegisterAreaWindows(StockMenuWindows());
    RegisterDocumentWindows();
}
