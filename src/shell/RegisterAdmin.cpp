// The administration windows on the main menu "系统设置" and "修改密码".
// Backup, restore and compaction are handlers of their own: they ask and
// prepare before their progress dialog and report after it.
#include "shell/sp_bfsjk.h"
#include "shell/sp_gsxxsz.h"
#include "shell/sp_hfsjk.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_mmxg.h"
#include "shell/sp_qxsz.h"
#include "shell/sp_sjqk.h"
#include "shell/sp_xtcssz.h"
#include "shell/sp_yssjk.h"

void RegisterAdminWindows()
{
    RegisterMenuWindow<Tsp_sjqk_frm>(QStringLiteral("N800"));
    RegisterMenuWindow<Tsp_gsxxsz_frm>(QStringLiteral("N801"));
    RegisterMenuWindow<Tsp_xtcssz_frm>(QStringLiteral("N802"));
    RegisterMenuWindow<Tsp_qxsz_frm>(QStringLiteral("N803"));
    RegisterMenuHandler(QStringLiteral("N804"), [] { N804Click(); });
    RegisterMenuHandler(QStringLiteral("N805"), [] { N805Click(); });
    RegisterMenuHandler(QStringLiteral("N806"), [] { N806Click(); });
    RegisterMenuWindow<Tsp_mmxg_frm>(QStringLiteral("N901"));
}
