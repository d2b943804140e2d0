// The three stock windows on the main menu (库存管理), handed to the shell
// (shell/AreaRegistration.h): child windows, one instance each.
#include "common/MenuWindows.h"
#include "pickers_stock/sp_kcbj.h"
#include "pickers_stock/sp_kcjcd.h"
#include "pickers_stock/sp_spkc.h"

AreaMenuWindows StockMenuWindows()
{
    return {
        MenuEntryWindow<Tsp_spkc_frm>("N646"),  // 商品库存信息
        MenuEntryWindow<Tsp_kcbj_frm>("N647"),  // 库存报警信息
        MenuEntryWindow<Tsp_kcjcd_frm>("N648"), // 库存结存单
    };
}
