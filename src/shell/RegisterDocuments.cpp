// The document windows on the main menu. Only kinds whose whole family of
// windows works are registered.
#include "purchasing/DocumentLists.h"
#include "purchasing/sp_cgzhgl.h"
#include "shell/sp_mainmenu.h"

void RegisterDocumentWindows()
{
    RegisterMenuWindow<Tsp_cgsqgl_frm>(QStringLiteral("N400")); // 采购申请管理
    RegisterMenuWindow<Tsp_cgddgl_frm>(QStringLiteral("N403")); // 采购订单管理
    RegisterMenuWindow<Tsp_cgzhgl_frm>(QStringLiteral("N406")); // 采购进货管理
}
