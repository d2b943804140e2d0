// The six flat reference lists on the main menu ("基础信息"): each entry opens
// the one instance of its list window.
#include "reference/sp_ck.h"
#include "reference/sp_dw.h"
#include "reference/sp_jzfs.h"
#include "reference/sp_wldwly.h"
#include "reference/sp_zffs.h"
#include "reference/sp_zhxx.h"
#include "shell/sp_mainmenu.h"

void RegisterFlatListWindows()
{
    RegisterMenuWindow<Tsp_ck_frm>(QStringLiteral("N302"));
    RegisterMenuWindow<Tsp_zffs_frm>(QStringLiteral("N305"));
    RegisterMenuWindow<Tsp_zhxx_frm>(QStringLiteral("N306"));
    RegisterMenuWindow<Tsp_jzfs_frm>(QStringLiteral("N307"));
    RegisterMenuWindow<Tsp_wldwly_frm>(QStringLiteral("N316"));
    RegisterMenuWindow<Tsp_dw_frm>(QStringLiteral("N313"));
}
