// The three stock windows on the main menu (库存管理): "商品库存信息" N646,
// "库存报警信息" N647, "库存结存单" N648; each opens as the one instance of its
// child window.
#include "pickers_stock/sp_kcbj.h"
#include "pickers_stock/sp_kcjcd.h"
#include "pickers_stock/sp_spkc.h"
#include "shell/sp_mainmenu.h"

void RegisterStockWindows()
{
    RegisterMenuWindow<Tsp_spkc_frm>(QStringLiteral("N646"));
    RegisterMenuWindow<Tsp_kcbj_frm>(QStringLiteral("N647"));
    RegisterMenuWindow<Tsp_kcjcd_frm>(QStringLiteral("N648"));
}
