#include "shell/RegisterWindows.h"

#include "pickers_stock/sp_spselect.h"
#include "shell/sp_czrz.h"
#include "shell/sp_mainmenu.h"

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
    RegisterTreeWindows();
    RegisterFlatListWindows();
    RegisterPersonnelWindows();
    RegisterPartnerWindows();
    RegisterGoodsWindows();
    InstallGoodsPicker();
    RegisterPurchaseReportWindows();
    RegisterSalesAnalysisWindows();
    RegisterMoneyAnalysisWindows();
    RegisterStockWindows();
    RegisterDocumentWindows();
}
