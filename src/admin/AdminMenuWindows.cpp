// The administration windows on the main menu ("系统设置" and "修改密码"),
// handed to the shell (shell/AreaRegistration.h). Backup, restore and
// compaction are handlers of their own: they ask and prepare before their
// progress dialog and report after it.
#include "admin/sp_bfsjk.h"
#include "admin/sp_czrz.h"
#include "admin/sp_gsxxsz.h"
#include "admin/sp_hfsjk.h"
#include "admin/sp_mmxg.h"
#include "admin/sp_qxsz.h"
#include "admin/sp_sjqk.h"
#include "admin/sp_xtcssz.h"
#include "admin/sp_yssjk.h"
#include "common/MenuWindows.h"

AreaMenuWindows AdminMenuWindows()
{
    return {
        MenuEntryWindow<Tsp_sjqk_frm>("N800"),   // 数据清空设置
        MenuEntryWindow<Tsp_gsxxsz_frm>("N801"), // 公司信息设置
        MenuEntryWindow<Tsp_xtcssz_frm>("N802"), // 系统初始设置
        MenuEntryWindow<Tsp_qxsz_frm>("N803"),   // 权限设置
        MenuEntryWindow<Tsp_czrz_frm>("N807"),   // 操作日志
        MenuEntryWindow<Tsp_mmxg_frm>("N901"),   // 修改密码
    };
}

AreaMenuHandlers AdminMenuHandlers()
{
    return {
        {QStringLiteral("N804"), [] { N804Click(); }}, // 压缩数据库
        {QStringLiteral("N805"), [] { N805Click(); }}, // 备份数据库
        {QStringLiteral("N806"), [] { N806Click(); }}, // 恢复数据库
    };
}
