// The sales analyses on the main menu (销售管理: 销售排行榜, 销售明细与汇总,
// 年份销售分析, 销售业绩分析) and so on the tile page: each opens as the one
// instance of its child window.
#include "analysis/SalesAnalysisWindows.h"
#include "shell/sp_mainmenu.h"

void RegisterSalesAnalysisWindows()
{
    RegisterMenuWindow<Tsp_spxslphb_frm>(QStringLiteral("N516"));  // 商品销售量排行榜
    RegisterMenuWindow<Tsp_spxsephb_frm>(QStringLiteral("N517"));  // 商品销售额排行榜
    RegisterMenuWindow<Tsp_spxslrphb_frm>(QStringLiteral("N518")); // 商品销售利润排行榜
    RegisterMenuWindow<Tsp_khxsephb_frm>(QStringLiteral("N519"));  // 客户销售额排行榜
    RegisterMenuWindow<Tsp_khxslrphb_frm>(QStringLiteral("N520")); // 客户销售利润排行榜
    RegisterMenuWindow<Tsp_spxsmx_frm>(QStringLiteral("N521"));    // 商品销售明细表
    RegisterMenuWindow<Tsp_spxshz_frm>(QStringLiteral("N522"));    // 商品销售汇总表
    RegisterMenuWindow<Tsp_khxsmx_frm>(QStringLiteral("N523"));    // 客户销售明细表
    RegisterMenuWindow<Tsp_khxshz_frm>(QStringLiteral("N524"));    // 客户销售汇总表
    RegisterMenuWindow<Tsp_nfxseb_frm>(QStringLiteral("N525"));    // 年份销售额表
    RegisterMenuWindow<Tsp_nfxslrb_frm>(QStringLiteral("N526"));   // 年份销售利润表
    RegisterMenuWindow<Tsp_spnfxslb_frm>(QStringLiteral("N527"));  // 商品年份销售量表
    RegisterMenuWindow<Tsp_spnfxseb_frm>(QStringLiteral("N528"));  // 商品年份销售额表
    RegisterMenuWindow<Tsp_spnfxslrb_frm>(QStringLiteral("N529")); // 商品年份销售利润表
    RegisterMenuWindow<Tsp_khnfxseb_frm>(QStringLiteral("N530"));  // 客户年份销售额表
    RegisterMenuWindow<Tsp_khnfxslrb_frm>(QStringLiteral("N531")); // 客户年份销售利润表
    RegisterMenuWindow<Tsp_bmyjmx_frm>(QStringLiteral("N532"));    // 部门业绩明细表
    RegisterMenuWindow<Tsp_zryjmx_frm>(QStringLiteral("N533"));    // 主任业绩明细表
    RegisterMenuWindow<Tsp_kfyyjmx_frm>(QStringLiteral("N534"));   // 开发员业绩明细表
    RegisterMenuWindow<Tsp_gdyyjmx_frm>(QStringLiteral("N535"));   // 跟单员业绩明细表
    RegisterMenuWindow<Tsp_ywyyjmx_frm>(QStringLiteral("N536"));   // 业务员业绩明细表
    RegisterMenuWindow<Tsp_bmyjhz_frm>(QStringLiteral("N537"));    // 部门业绩汇总表
    RegisterMenuWindow<Tsp_zryjhz_frm>(QStringLiteral("N538"));    // 主任业绩汇总表
    RegisterMenuWindow<Tsp_kfyyjhz_frm>(QStringLiteral("N539"));   // 开发员业绩汇总表
    RegisterMenuWindow<Tsp_gdyyjhz_frm>(QStringLiteral("N540"));   // 跟单员业绩汇总表
    RegisterMenuWindow<Tsp_ywyyjhz_frm>(QStringLiteral("N541"));   // 业务员业绩汇总表
}
