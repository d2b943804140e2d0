// The windows of the reference lists on the main menu (基础信息), handed to
// the shell (shell/AreaRegistration.h): the five tree-list editors (each
// opening creates the editor, shows it modally and frees it; the menu table
// gives these entries the modal kind), the six flat lists and the personnel
// list (child windows, one instance each).
#include "common/MenuWindows.h"
#include "reference/sp_ck.h"
#include "reference/sp_dw.h"
#include "reference/sp_jzfs.h"
#include "reference/sp_ry.h"
#include "reference/sp_treeedit.h"
#include "reference/sp_wldwly.h"
#include "reference/sp_zffs.h"
#include "reference/sp_zhxx.h"

AreaMenuWindows ReferenceMenuWindows()
{
    return {
        MenuEntryWindow<Tsp_bm_frm>("N300"),     // 部门信息
        MenuEntryWindow<Tsp_dq_frm>("N308"),     // 地区信息
        MenuEntryWindow<Tsp_hy_frm>("N309"),     // 行业信息
        MenuEntryWindow<Tsp_wldwfl_frm>("N310"), // 往来单位分类
        MenuEntryWindow<Tsp_fl_frm>("N312"),     // 商品分类信息
        MenuEntryWindow<Tsp_ck_frm>("N302"),     // 仓库信息
        MenuEntryWindow<Tsp_zffs_frm>("N305"),   // 支付方式
        MenuEntryWindow<Tsp_zhxx_frm>("N306"),   // 账户信息
        MenuEntryWindow<Tsp_jzfs_frm>("N307"),   // 结帐方式
        MenuEntryWindow<Tsp_wldwly_frm>("N316"), // 往来单位来源
        MenuEntryWindow<Tsp_dw_frm>("N313"),     // 商品单位信息
        MenuEntryWindow<Tsp_ry_frm>("N301"),     // 人员信息
    };
}
