// The analyses on the main menu, handed to the shell (shell/AreaRegistration.h):
// the purchase analyses (采购管理), the sales analyses (销售管理: 销售排行榜,
// 销售明细与汇总, 年份销售分析, 销售业绩分析), the receivable and payable lists
// and the money analyses (应收应付). Each opens as the one instance of its
// child window.
#include "analysis/MoneyAnalysisWindows.h"
#include "analysis/PurchaseAnalyses.h"
#include "analysis/SalesAnalysisWindows.h"
#include "common/MenuWindows.h"

namespace {

// The entry `handlerName` opening a new Window made from the definition
// `definition()` gives (the purchase analyses have no window class of
// their own).
template <class Window, class Definition>
QPair<QString, MenuWindowFactory> MenuEntryOf(const char *handlerName, Definition (*definition)())
{
    return {QString::fromLatin1(handlerName), [definition] { return static_cast<QWidget *>(new Window(definition())); }};
}

} // namespace

AreaMenuWindows AnalysisMenuWindows()
{
    return {
        MenuEntryOf<ReportWindow>("N415", CgjgfxbReport), // 采购价格分析表
        MenuEntryOf<ReportWindow>("N416", SplsjgbReport), // 商品历史价格表
        MenuEntryOf<YearlyChartWindow>("N417", NfcgebChart), // 年份采购额表
        MenuEntryOf<YearlyTableWindow>("N418", SpnfcgebTable), // 商品年份采购额表
        MenuEntryOf<YearlyTableWindow>("N419", GysnfcgebTable), // 供应商年份采购额表
        MenuEntryWindow<Tsp_spxslphb_frm>("N516"), // 商品销售量排行榜
        MenuEntryWindow<Tsp_spxsephb_frm>("N517"), // 商品销售额排行榜
        MenuEntryWindow<Tsp_spxslrphb_frm>("N518"), // 商品销售利润排行榜
        MenuEntryWindow<Tsp_khxsephb_frm>("N519"), // 客户销售额排行榜
        MenuEntryWindow<Tsp_khxslrphb_frm>("N520"), // 客户销售利润排行榜
        MenuEntryWindow<Tsp_spxsmx_frm>("N521"), // 商品销售明细表
        MenuEntryWindow<Tsp_spxshz_frm>("N522"), // 商品销售汇总表
        MenuEntryWindow<Tsp_khxsmx_frm>("N523"), // 客户销售明细表
        MenuEntryWindow<Tsp_khxshz_frm>("N524"), // 客户销售汇总表
        MenuEntryWindow<Tsp_nfxseb_frm>("N525"), // 年份销售额表
        MenuEntryWindow<Tsp_nfxslrb_frm>("N526"), // 年份销售利润表
        MenuEntryWindow<Tsp_spnfxslb_frm>("N527"), // 商品年份销售量表
        MenuEntryWindow<Tsp_spnfxseb_frm>("N528"), // 商品年份销售额表
        MenuEntryWindow<Tsp_spnfxslrb_frm>("N529"), // 商品年份销售利润表
        MenuEntryWindow<Tsp_khnfxseb_frm>("N530"), // 客户年份销售额表
        MenuEntryWindow<Tsp_khnfxslrb_frm>("N531"), // 客户年份销售利润表
        MenuEntryWindow<Tsp_bmyjmx_frm>("N532"), // 部门业绩明细表
        MenuEntryWindow<Tsp_zryjmx_frm>("N533"), // 主任业绩明细表
        MenuEntryWindow<Tsp_kfyyjmx_frm>("N534"), // 开发员业绩明细表
        MenuEntryWindow<Tsp_gdyyjmx_frm>("N535"), // 跟单员业绩明细表
        MenuEntryWindow<Tsp_ywyyjmx_frm>("N536"), // 业务员业绩明细表
        MenuEntryWindow<Tsp_bmyjhz_frm>("N537"), // 部门业绩汇总表
        MenuEntryWindow<Tsp_zryjhz_frm>("N538"), // 主任业绩汇总表
        MenuEntryWindow<Tsp_kfyyjhz_frm>("N539"), // 开发员业绩汇总表
        MenuEntryWindow<Tsp_gdyyjhz_frm>("N540"), // 跟单员业绩汇总表
        MenuEntryWindow<Tsp_ywyyjhz_frm>("N541"), // 业务员业绩汇总表
        MenuEntryWindow<Tsp_ysklb_frm>("N706"), // 应收款列表
        MenuEntryWindow<Tsp_yfklb_frm>("N707"), // 应付款列表
        MenuEntryWindow<Tsp_nfskeb_frm>("N708"), // 年份收款额表
        MenuEntryWindow<Tsp_nffkeb_frm>("N709"), // 年份付款额表
        MenuEntryWindow<Tsp_wldwnfskeb_frm>("N710"), // 往来单位年份收款额表
        MenuEntryWindow<Tsp_wldwnffkeb_frm>("N711"), // 往来单位年份付款额表
        MenuEntryWindow<Tsp_chskfxb_frm>("N712"), // 出货收款分析表
        MenuEntryWindow<Tsp_jhfkfxb_frm>("N713"), // 进货付款分析表
    };
}
