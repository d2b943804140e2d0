// The personnel list on the main menu ("人员信息"): a child window, one
// instance at a time.
#include "reference/sp_ry.h"
#include "shell/sp_mainmenu.h"

void RegisterPersonnelWindows()
{
    RegisterMenuWindow<Tsp_ry_frm>(QStringLiteral("N301"));
}
