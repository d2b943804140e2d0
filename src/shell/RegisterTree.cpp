// The five tree-list editors on the main menu: each opening creates the
// editor, shows it modally and frees it (the menu table gives these entries
// the modal kind).
#include "reference/sp_treeedit.h"
#include "shell/sp_mainmenu.h"

void RegisterTreeWindows()
{
    RegisterMenuWindow<Tsp_bm_frm>(QStringLiteral("N300"));
    RegisterMenuWindow<Tsp_dq_frm>(QStringLiteral("N308"));
    RegisterMenuWindow<Tsp_hy_frm>(QStringLiteral("N309"));
    RegisterMenuWindow<Tsp_wldwfl_frm>(QStringLiteral("N310"));
    RegisterMenuWindow<Tsp_fl_frm>(QStringLiteral("N312"));
}
