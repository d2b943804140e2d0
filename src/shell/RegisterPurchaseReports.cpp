// The detail and summary reports of the purchase documents and the purchase
// analyses on the main menu (采购管理): each opens as the one instance of its
// child window.
#include "purchasing/sp_cgddhz.h"
#include "purchasing/sp_cgjgfxb.h"
#include "purchasing/sp_cgddmx.h"
#include "purchasing/sp_cgsqhz.h"
#include "purchasing/sp_cgsqmx.h"
#include "purchasing/sp_cgzhhz.h"
#include "purchasing/sp_cgzhmx.h"
#include "purchasing/sp_gysnfcgeb.h"
#include "purchasing/sp_nfcgeb.h"
#include "purchasing/sp_splsjgb.h"
#include "purchasing/sp_spnfcgeb.h"
#include "shell/sp_mainmenu.h"

void RegisterPurchaseReportWindows()
{
    RegisterMenuWindow<Tsp_cgsqmx_frm>(QStringLiteral("N401")); // 采购申请明细表
    RegisterMenuWindow<Tsp_cgsqhz_frm>(QStringLiteral("N402")); // 采购申请汇总表
    RegisterMenuWindow<Tsp_cgddmx_frm>(QStringLiteral("N404")); // 采购订单明细表
    RegisterMenuWindow<Tsp_cgddhz_frm>(QStringLiteral("N405")); // 采购订单汇总表
    RegisterMenuWindow<Tsp_cgzhmx_frm>(QStringLiteral("N407")); // 采购进货明细表
    RegisterMenuWindow<Tsp_cgzhhz_frm>(QStringLiteral("N408")); // 采购进货汇总表
    RegisterMenuWindow<Tsp_cgjgfxb_frm>(QStringLiteral("N415"));   // 采购价格分析表
    RegisterMenuWindow<Tsp_splsjgb_frm>(QStringLiteral("N416"));   // 商品历史价格表
    RegisterMenuWindow<Tsp_nfcgeb_frm>(QStringLiteral("N417"));    // 年份采购额表
    RegisterMenuWindow<Tsp_spnfcgeb_frm>(QStringLiteral("N418"));  // 商品年份采购额表
    RegisterMenuWindow<Tsp_gysnfcgeb_frm>(QStringLiteral("N419")); // 供应商年份采购额表
}
