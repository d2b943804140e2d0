// The document windows on the main menu. Only kinds whose whole family of
// windows works are registered.
#include "purchasing/sp_cgzhgl.h"
#include "shell/sp_mainmenu.h"

void RegisterDocumentWindows()
{
    RegisterMenuWindow<Tsp_cgzhgl_frm>(QStringLiteral("N406")); // 采购进货管理
}
