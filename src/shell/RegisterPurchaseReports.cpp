// The purchase analyses on the main menu (采购管理): each opens as the one
// instance of its child window. (The documents' own reports come with their
// kinds, RegisterDocuments.cpp.)
#include "shell/AreaRegistration.h"
#include "shell/RegisterWindows.h"
#include "shell/sp_mainmenu.h"

void RegisterPurchaseReportWindows()
{
    for (const auto &window : PurchaseAnalysisWindows())
        RegisterMenuWindow(window.first, window.second);
}
