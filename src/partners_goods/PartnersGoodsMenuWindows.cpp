// The partner list and the goods list on the main menu and its tiles
// (往来单位信息, 商品信息), handed to the shell (shell/AreaRegistration.h):
// child windows, one instance each.
#include "common/MenuWindows.h"
#include "partners_goods/sp_sp.h"
#include "partners_goods/sp_wldw.h"

AreaMenuWindows PartnersGoodsMenuWindows()
{
    return {
        MenuEntryWindow<Tsp_wldw_frm>("N311"), // 往来单位信息
        MenuEntryWindow<Tsp_sp_frm>("N314"),   // 商品信息
    };
}
