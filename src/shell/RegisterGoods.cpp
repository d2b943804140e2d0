// The goods list on the main menu and its tile ("商品信息"): a child window,
// one instance at a time.
#include "partners_goods/sp_sp.h"
#include "shell/sp_mainmenu.h"

void RegisterGoodsWindows()
{
    RegisterMenuWindow<Tsp_sp_frm>(QStringLiteral("N314"));
}
