// The purchase analyses on the main menu (采购管理): each opens as the one
// instance of its child window. (The documents' own reports come with their
// kinds, RegisterDocuments.cpp.)
#include "purchasing/sp_cgjgfxb.h"
#include "purchasing/sp_gysnfcgeb.h"
#include "purchasing/sp_nfcgeb.h"
#include "purchasing/sp_splsjgb.h"
#include "purchasing/sp_spnfcgeb.h"
#include "shell/sp_mainmenu.h"

void RegisterPurchaseReportWindows()
{
    RegisterMenuWindow<Tsp_cgjgfxb_frm>(QStringLiteral("N415"));   // 采购价格分析表
    RegisterMenuWindow<Tsp_splsjgb_frm>(QStringLiteral("N416"));   // 商品历史价格表
    RegisterMenuWindow<Tsp_nfcgeb_frm>(QStringLiteral("N417"));    // 年份采购额表
    RegisterMenuWindow<Tsp_spnfcgeb_frm>(QStringLiteral("N418"));  // 商品年份采购额表
    RegisterMenuWindow<Tsp_gysnfcgeb_frm>(QStringLiteral("N419")); // 供应商年份采购额表
}
