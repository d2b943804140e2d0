// The receivable and payable lists and the money analyses on the main menu
// (应收应付) and so on the tile page: each opens as the one instance of its
// child window.
#include "analysis/MoneyAnalysisWindows.h"
#include "shell/sp_mainmenu.h"

void RegisterMoneyAnalysisWindows()
{
    RegisterMenuWindow<Tsp_ysklb_frm>(QStringLiteral("N706"));      // 应收款列表
    RegisterMenuWindow<Tsp_yfklb_frm>(QStringLiteral("N707"));      // 应付款列表
    RegisterMenuWindow<Tsp_nfskeb_frm>(QStringLiteral("N708"));     // 年份收款额表
    RegisterMenuWindow<Tsp_nffkeb_frm>(QStringLiteral("N709"));     // 年份付款额表
    RegisterMenuWindow<Tsp_wldwnfskeb_frm>(QStringLiteral("N710")); // 往来单位年份收款额表
    RegisterMenuWindow<Tsp_wldwnffkeb_frm>(QStringLiteral("N711")); // 往来单位年份付款额表
    RegisterMenuWindow<Tsp_chskfxb_frm>(QStringLiteral("N712"));    // 出货收款分析表
    RegisterMenuWindow<Tsp_jhfkfxb_frm>(QStringLiteral("N713"));    // 进货付款分析表
}
