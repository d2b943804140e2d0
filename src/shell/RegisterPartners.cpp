// The partner list on the main menu and tile page ("往来单位信息"): a child
// window, one instance at a time.
#include "partners_goods/sp_wldw.h"
#include "shell/sp_mainmenu.h"

void RegisterPartnerWindows()
{
    RegisterMenuWindow<Tsp_wldw_frm>(QStringLiteral("N311"));
}
