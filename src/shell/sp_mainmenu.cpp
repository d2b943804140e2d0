/*
 * Builds the program's main menu from one table of rows and routes every entry through a registry
 * of handlers keyed by entry name. Window classes register through RegisterMenuWindow (child
 * windows as single instances, modal ones as dialogs) or RegisterMenuHandler, and the built-in
 * entries (calculator, text editor, help, about box, web page, close-all) are added by
 * EnsureBuiltIns the first time the registry is used. Each menu action or tile carries its handler
 * name and permission code as dynamic properties; GateMenuEntries records whether the operator's
 * rights allow it, and every registry change re-applies the enabled state to all tracked roots.
 * DispatchMenuEntry checks rights again before calling the handler, so a greyed entry cannot be
 * reached another way.
 */
#include "shell/sp_mainmenu.h"

#include <QAction>
#include <QColor>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/dialogs/Messages.h"
#include "shell/sp_zjm.h"

namespace {

// The menu as rows: depth 0 a top-level menu, depth 1 its entries and
// submenus, depth 2 the entries of a submenu. Entries give their component
// name, caption, permission code, kind and the window class they open.
struct Row {
    // Menu opens a menu or submenu at its depth and Sep adds a separator to the enclosing menu;
    // neither becomes a MainMenuEntry. MainMenuEntries turns Child and Modal into the matching
    // kind and Special into Special.
    enum Type { Menu, Sep, Child, Modal, Special };
    // BuildMainMenu keeps only two open menus, so Menu rows use depth 0 or 1, entry and separator
    // rows use depth 1 or 2, and a depth-2 row must come after a depth-1 Menu row under the same
    // top-level menu.
    int depth;
    // Becomes the action's object name and the handler key; FindMainMenuEntry returns the first
    // row with a given name, and separators leave it empty.
    const char *name;
    const char *caption;
    // An empty code means MenuEntryAllowed lets any operator through and GateMenuEntries never
    // stores a rights result for the entry.
    const char *code;
    Type type;
    // MainMenuEntries drops the first character to get the form name, e.g. "Tsp_bm_frm" gives
    // "sp_bm_frm"; an empty class gives an empty form name.
    const char *windowClass;
};

// clang-format off
const Row kMenu[] = {
    {0, "Menu03", "基础信息", "", Row::Menu, ""},
    {1, "N300", "部门信息", "03a1z", Row::Modal, "Tsp_bm_frm"},
    {1, "N301", "人员信息", "03a2z", Row::Child, "Tsp_ry_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N302", "仓库信息", "03a3z", Row::Child, "Tsp_ck_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N305", "支付方式", "03a6z", Row::Child, "Tsp_zffs_frm"},
    {1, "N306", "账户信息", "03a7z", Row::Child, "Tsp_zhxx_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N307", "结帐方式", "03a8z", Row::Child, "Tsp_jzfs_frm"},
    {1, "N308", "地区信息", "03a9z", Row::Modal, "Tsp_dq_frm"},
    {1, "N309", "行业信息", "03b1z", Row::Modal, "Tsp_hy_frm"},
    {1, "N316", "往来单位来源", "03b8z", Row::Child, "Tsp_wldwly_frm"},
    {1, "N310", "往来单位分类", "03b2z", Row::Modal, "Tsp_wldwfl_frm"},
    {1, "N311", "往来单位信息", "03b3z", Row::Child, "Tsp_wldw_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N312", "商品分类信息", "03b4z", Row::Modal, "Tsp_fl_frm"},
    {1, "N313", "商品单位信息", "03b5z", Row::Child, "Tsp_dw_frm"},
    {1, "N314", "商品信息", "03b6z", Row::Child, "Tsp_sp_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N43", "退出", "", Row::Special, ""},
    {0, "Menu04", "采购管理", "", Row::Menu, ""},
    {1, "Menu04a1", "采购申请", "", Row::Menu, ""},
    {2, "N400", "采购申请管理", "04a1f1z", Row::Child, "Tsp_cgsqgl_frm"},
    {2, "N401", "采购申请明细表", "04a1f2z", Row::Child, "Tsp_cgsqmx_frm"},
    {2, "N402", "采购申请汇总表", "04a1f3z", Row::Child, "Tsp_cgsqhz_frm"},
    {1, "Menu04a2", "采购订单", "", Row::Menu, ""},
    {2, "N403", "采购订单管理", "04a2f1z", Row::Child, "Tsp_cgddgl_frm"},
    {2, "N404", "采购订单明细表", "04a2f2z", Row::Child, "Tsp_cgddmx_frm"},
    {2, "N405", "采购订单汇总表", "04a2f3z", Row::Child, "Tsp_cgddhz_frm"},
    {1, "Menu04a3", "采购进货", "", Row::Menu, ""},
    {2, "N406", "采购进货管理", "04a3f1z", Row::Child, "Tsp_cgzhgl_frm"},
    {2, "N407", "采购进货明细表", "04a3f2z", Row::Child, "Tsp_cgzhmx_frm"},
    {2, "N408", "采购进货汇总表", "04a3f3z", Row::Child, "Tsp_cgzhhz_frm"},
    {1, "Menu04a4", "采购退货", "", Row::Menu, ""},
    {2, "N409", "采购退货管理", "04a4f1z", Row::Child, "Tsp_cgthgl_frm"},
    {2, "N410", "采购退货明细表", "04a4f2z", Row::Child, "Tsp_cgthmx_frm"},
    {2, "N411", "采购退货汇总表", "04a4f3z", Row::Child, "Tsp_cgthhz_frm"},
    {1, "Menu04a5", "采购换货", "", Row::Menu, ""},
    {2, "N412", "采购换货管理", "04a5f1z", Row::Child, "Tsp_cghhgl_frm"},
    {2, "N413", "采购换货明细表", "04a5f2z", Row::Child, "Tsp_cghhmx_frm"},
    {2, "N414", "采购换货汇总表", "04a5f3z", Row::Child, "Tsp_cghhhz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N415", "采购价格分析表", "04a6z", Row::Child, "Tsp_cgjgfxb_frm"},
    {1, "N416", "商品历史价格表", "04a7z", Row::Child, "Tsp_splsjgb_frm"},
    {1, "N417", "年份采购额表", "04a8z", Row::Child, "Tsp_nfcgeb_frm"},
    {1, "N418", "商品年份采购额表", "04a9z", Row::Child, "Tsp_spnfcgeb_frm"},
    {1, "N419", "供应商年份采购额表", "04b1z", Row::Child, "Tsp_gysnfcgeb_frm"},
    {0, "Menu05", "销售管理", "", Row::Menu, ""},
    {1, "Menu05a9", "销售报价", "", Row::Menu, ""},
    {2, "N542", "销售报价管理", "05a9f1z", Row::Child, "Tsp_xsbjgl_frm"},
    {2, "N543", "销售报价明细表", "05a9f2z", Row::Child, "Tsp_xsbjmx_frm"},
    {2, "N544", "销售报价汇总表", "05a9f3z", Row::Child, "Tsp_xsbjhz_frm"},
    {1, "Menu05a1", "销售订单", "", Row::Menu, ""},
    {2, "N500", "销售订单管理", "05a1f1z", Row::Child, "Tsp_xsddgl_frm"},
    {2, "N503", "销售订单明细表", "05a1f4z", Row::Child, "Tsp_xsddmx_frm"},
    {2, "N504", "销售订单汇总表", "05a1f5z", Row::Child, "Tsp_xsddhz_frm"},
    {1, "Menu05a2", "销售出货", "", Row::Menu, ""},
    {2, "N505", "销售出货管理", "05a2f1z", Row::Child, "Tsp_xschgl_frm"},
    {2, "N508", "销售出货明细表", "05a2f4z", Row::Child, "Tsp_xschmx_frm"},
    {2, "N509", "销售出货汇总表", "05a2f5z", Row::Child, "Tsp_xschhz_frm"},
    {1, "Menu05a3", "销售退货", "", Row::Menu, ""},
    {2, "N510", "销售退货管理", "05a3f1z", Row::Child, "Tsp_xsthgl_frm"},
    {2, "N511", "销售退货明细表", "05a3f2z", Row::Child, "Tsp_xsthmx_frm"},
    {2, "N512", "销售退货汇总表", "05a3f3z", Row::Child, "Tsp_xsthhz_frm"},
    {1, "Menu05a4", "销售换货", "", Row::Menu, ""},
    {2, "N513", "销售换货管理", "05a4f1z", Row::Child, "Tsp_xshhgl_frm"},
    {2, "N514", "销售换货明细表", "05a4f2z", Row::Child, "Tsp_xshhmx_frm"},
    {2, "N515", "销售换货汇总表", "05a4f3z", Row::Child, "Tsp_xshhhz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "Menu05a5", "销售排行榜", "", Row::Menu, ""},
    {2, "N516", "商品销售量排行榜", "05a5f1z", Row::Child, "Tsp_spxslphb_frm"},
    {2, "N517", "商品销售额排行榜", "05a5f2z", Row::Child, "Tsp_spxsephb_frm"},
    {2, "N518", "商品销售利润排行榜", "05a5f3z", Row::Child, "Tsp_spxslrphb_frm"},
    {2, "", "", "", Row::Sep, ""},
    {2, "N519", "客户销售额排行榜", "05a5f4z", Row::Child, "Tsp_khxsephb_frm"},
    {2, "N520", "客户销售利润排行榜", "05a5f5z", Row::Child, "Tsp_khxslrphb_frm"},
    {1, "Menu05a6", "销售明细与汇总", "", Row::Menu, ""},
    {2, "N521", "商品销售明细表", "05a6f1z", Row::Child, "Tsp_spxsmx_frm"},
    {2, "N522", "商品销售汇总表", "05a6f2z", Row::Child, "Tsp_spxshz_frm"},
    {2, "", "", "", Row::Sep, ""},
    {2, "N523", "客户销售明细表", "05a6f3z", Row::Child, "Tsp_khxsmx_frm"},
    {2, "N524", "客户销售汇总表", "05a6f4z", Row::Child, "Tsp_khxshz_frm"},
    {1, "Menu05a7", "年份销售分析", "", Row::Menu, ""},
    {2, "N525", "年份销售额表", "05a7f1z", Row::Child, "Tsp_nfxseb_frm"},
    {2, "N526", "年份销售利润表", "05a7f2z", Row::Child, "Tsp_nfxslrb_frm"},
    {2, "", "", "", Row::Sep, ""},
    {2, "N527", "商品年份销售量表", "05a7f3z", Row::Child, "Tsp_spnfxslb_frm"},
    {2, "N528", "商品年份销售额表", "05a7f4z", Row::Child, "Tsp_spnfxseb_frm"},
    {2, "N529", "商品年份销售利润表", "05a7f5z", Row::Child, "Tsp_spnfxslrb_frm"},
    {2, "", "", "", Row::Sep, ""},
    {2, "N530", "客户年份销售额表", "05a7f6z", Row::Child, "Tsp_khnfxseb_frm"},
    {2, "N531", "客户年份销售利润表", "05a7f7z", Row::Child, "Tsp_khnfxslrb_frm"},
    {1, "Menu05a8", "销售业绩分析", "", Row::Menu, ""},
    {2, "N532", "部门业绩明细表", "05a8f1z", Row::Child, "Tsp_bmyjmx_frm"},
    {2, "N533", "主任业绩明细表", "05a8f2z", Row::Child, "Tsp_zryjmx_frm"},
    {2, "N534", "开发员业绩明细表", "05a8f3z", Row::Child, "Tsp_kfyyjmx_frm"},
    {2, "N535", "跟单员业绩明细表", "05a8f4z", Row::Child, "Tsp_gdyyjmx_frm"},
    {2, "N536", "业务员业绩明细表", "05a8f5z", Row::Child, "Tsp_ywyyjmx_frm"},
    {2, "", "", "", Row::Sep, ""},
    {2, "N537", "部门业绩汇总表", "05a8f6z", Row::Child, "Tsp_bmyjhz_frm"},
    {2, "N538", "主任业绩汇总表", "05a8f7z", Row::Child, "Tsp_zryjhz_frm"},
    {2, "N539", "开发员业绩汇总表", "05a8f8z", Row::Child, "Tsp_kfyyjhz_frm"},
    {2, "N540", "跟单员业绩汇总表", "05a8f9z", Row::Child, "Tsp_gdyyjhz_frm"},
    {2, "N541", "业务员业绩汇总表", "05a8g1z", Row::Child, "Tsp_ywyyjhz_frm"},
    {0, "Menu06", "库存管理", "", Row::Menu, ""},
    {1, "Menu06a3", "借入单", "", Row::Menu, ""},
    {2, "N606", "借入单管理", "06a3f1z", Row::Child, "Tsp_jrdgl_frm"},
    {2, "N607", "借入单明细表", "06a3f2z", Row::Child, "Tsp_jrdmx_frm"},
    {2, "N608", "借入单汇总表", "06a3f3z", Row::Child, "Tsp_jrdhz_frm"},
    {1, "Menu06a4", "借入归还单", "", Row::Menu, ""},
    {2, "N609", "借入归还单管理", "06a4f1z", Row::Child, "Tsp_jrghdgl_frm"},
    {2, "N610", "借入归还单明细表", "06a4f2z", Row::Child, "Tsp_jrghdmx_frm"},
    {2, "N611", "借入归还单汇总表", "06a4f3z", Row::Child, "Tsp_jrghdhz_frm"},
    {1, "Menu06a5", "借出单", "", Row::Menu, ""},
    {2, "N612", "借出单管理", "06a5f1z", Row::Child, "Tsp_jcdgl_frm"},
    {2, "N613", "借出单明细表", "06a5f2z", Row::Child, "Tsp_jcdmx_frm"},
    {2, "N614", "借出单汇总表", "06a5f3z", Row::Child, "Tsp_jcdhz_frm"},
    {1, "Menu06a6", "借出归还单", "", Row::Menu, ""},
    {2, "N615", "借出归还单管理", "06a6f1z", Row::Child, "Tsp_jcghdgl_frm"},
    {2, "N616", "借出归还单明细表", "06a6f2z", Row::Child, "Tsp_jcghdmx_frm"},
    {2, "N617", "借出归还单汇总表", "06a6f3z", Row::Child, "Tsp_jcghdhz_frm"},
    {1, "Menu06a7", "获赠单", "", Row::Menu, ""},
    {2, "N618", "获赠单管理", "06a7f1z", Row::Child, "Tsp_hzdgl_frm"},
    {2, "N619", "获赠单明细表", "06a7f2z", Row::Child, "Tsp_hzdmx_frm"},
    {2, "N620", "获赠单汇总表", "06a7f3z", Row::Child, "Tsp_hzdhz_frm"},
    {1, "Menu06a8", "赠送单", "", Row::Menu, ""},
    {2, "N621", "赠送单管理", "06a8f1z", Row::Child, "Tsp_zsdgl_frm"},
    {2, "N622", "赠送单明细表", "06a8f2z", Row::Child, "Tsp_zsdmx_frm"},
    {2, "N623", "赠送单汇总表", "06a8f3z", Row::Child, "Tsp_zsdhz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "Menu06a1", "领用单", "", Row::Menu, ""},
    {2, "N600", "领用单管理", "06a1f1z", Row::Child, "Tsp_lydgl_frm"},
    {2, "N601", "领用单明细表", "06a1f2z", Row::Child, "Tsp_lydmx_frm"},
    {2, "N602", "领用单汇总表", "06a1f3z", Row::Child, "Tsp_lydhz_frm"},
    {1, "Menu06a2", "领用归还单", "", Row::Menu, ""},
    {2, "N603", "领用归还单管理", "06a2f1z", Row::Child, "Tsp_lyghdgl_frm"},
    {2, "N604", "领用归还单明细表", "06a2f2z", Row::Child, "Tsp_lyghdmx_frm"},
    {2, "N605", "领用归还单汇总表", "06a2f3z", Row::Child, "Tsp_lyghdhz_frm"},
    {1, "Menu06a9", "商品调拨", "", Row::Menu, ""},
    {2, "N624", "商品调拨管理", "06a9f1z", Row::Child, "Tsp_spdbgl_frm"},
    {2, "N625", "商品调拨明细表", "06a9f2z", Row::Child, "Tsp_spdbmx_frm"},
    {2, "N626", "商品调拨汇总表", "06a9f3z", Row::Child, "Tsp_spdbhz_frm"},
    {1, "Menu06b1", "商品报损", "", Row::Menu, ""},
    {2, "N627", "商品报损管理", "06b1f1z", Row::Child, "Tsp_spbsgl_frm"},
    {2, "N628", "商品报损明细表", "06b1f2z", Row::Child, "Tsp_spbsmx_frm"},
    {2, "N629", "商品报损汇总表", "06b1f3z", Row::Child, "Tsp_spbshz_frm"},
    {1, "Menu06b2", "商品报溢", "", Row::Menu, ""},
    {2, "N630", "商品报溢管理", "06b2f1z", Row::Child, "Tsp_spbygl_frm"},
    {2, "N631", "商品报溢明细表", "06b2f2z", Row::Child, "Tsp_spbymx_frm"},
    {2, "N632", "商品报溢汇总表", "06b2f3z", Row::Child, "Tsp_spbyhz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "Menu06b3", "其它入库", "", Row::Menu, ""},
    {2, "N633", "其它入库管理", "06b3f1z", Row::Child, "Tsp_qtrkgl_frm"},
    {2, "N636", "其它入库明细表", "06b3f4z", Row::Child, "Tsp_qtrkmx_frm"},
    {2, "N637", "其它入库汇总表", "06b3f5z", Row::Child, "Tsp_qtrkhz_frm"},
    {1, "Menu06b4", "其它出库", "", Row::Menu, ""},
    {2, "N638", "其它出库管理", "06b4f1z", Row::Child, "Tsp_qtckgl_frm"},
    {2, "N641", "其它出库明细表", "06b4f4z", Row::Child, "Tsp_qtckmx_frm"},
    {2, "N642", "其它出库汇总表", "06b4f5z", Row::Child, "Tsp_qtckhz_frm"},
    {1, "Menu06b5", "商品盘点", "", Row::Menu, ""},
    {2, "N643", "商品盘点管理", "06b5f1z", Row::Child, "Tsp_sppdgl_frm"},
    {2, "N644", "商品盘点明细表", "06b5f2z", Row::Child, "Tsp_sppdmx_frm"},
    {2, "N645", "商品盘点汇总表", "06b5f3z", Row::Child, "Tsp_sppdhz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N646", "商品库存信息", "06b6z", Row::Child, "Tsp_spkc_frm"},
    {1, "N647", "库存报警信息", "06b7z", Row::Child, "Tsp_kcbj_frm"},
    {1, "N648", "库存结存单", "06b8z", Row::Child, "Tsp_kcjcd_frm"},
    {0, "Menu07", "应收应付", "", Row::Menu, ""},
    {1, "Menu07a1", "收款单", "", Row::Menu, ""},
    {2, "N700", "收款单管理", "07a1f1z", Row::Child, "Tsp_skdgl_frm"},
    {2, "N701", "收款单明细表", "07a1f2z", Row::Child, "Tsp_skdmx_frm"},
    {2, "N702", "收款单汇总表", "07a1f3z", Row::Child, "Tsp_skdhz_frm"},
    {1, "Menu07a2", "付款单", "", Row::Menu, ""},
    {2, "N703", "付款单管理", "07a2f1z", Row::Child, "Tsp_fkdgl_frm"},
    {2, "N704", "付款单明细表", "07a2f2z", Row::Child, "Tsp_fkdmx_frm"},
    {2, "N705", "付款单汇总表", "07a2f3z", Row::Child, "Tsp_fkdhz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N712", "出货收款分析表", "07a9z", Row::Child, "Tsp_chskfxb_frm"},
    {1, "N713", "进货付款分析表", "07b1z", Row::Child, "Tsp_jhfkfxb_frm"},
    {1, "N706", "应收款列表", "07a3z", Row::Child, "Tsp_ysklb_frm"},
    {1, "N707", "应付款列表", "07a4z", Row::Child, "Tsp_yfklb_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N708", "年份收款额表", "07a5z", Row::Child, "Tsp_nfskeb_frm"},
    {1, "N709", "年份付款额表", "07a6z", Row::Child, "Tsp_nffkeb_frm"},
    {1, "N710", "往来单位年份收款额表", "07a7z", Row::Child, "Tsp_wldwnfskeb_frm"},
    {1, "N711", "往来单位年份付款额表", "07a8z", Row::Child, "Tsp_wldwnffkeb_frm"},
    {0, "Menu09", "系统设置", "", Row::Menu, ""},
    {1, "N800", "数据清空设置", "09a1z", Row::Child, "Tsp_sjqk_frm"},
    {1, "N801", "公司信息设置", "09a2z", Row::Child, "Tsp_gsxxsz_frm"},
    {1, "N802", "系统初始设置", "09a3z", Row::Modal, "Tsp_xtcssz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N803", "权限设置", "09a4z", Row::Child, "Tsp_qxsz_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N804", "压缩数据库", "09a5z", Row::Modal, "Tsp_yssjk_frm"},
    {1, "N805", "备份数据库", "09a6z", Row::Modal, "Tsp_bfsjk_frm"},
    {1, "N806", "恢复数据库", "09a7z", Row::Modal, "Tsp_hfsjk_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N807", "操作日志", "09a8z", Row::Child, "Tsp_czrz_frm"},
    {0, "MenuAux", "辅助设置", "", Row::Menu, ""},
    {1, "N900", "重新登录", "", Row::Special, ""},
    {1, "N901", "修改密码", "", Row::Modal, "Tsp_mmxg_frm"},
    {1, "", "", "", Row::Sep, ""},
    {1, "N903", "计算器", "", Row::Special, ""},
    {1, "N904", "记事本", "", Row::Special, ""},
    {1, "", "", "", Row::Sep, ""},
    {1, "N905", "帮助文件", "", Row::Special, ""},
    {1, "N906", "关于系统", "", Row::Modal, "Tsp_gyxt_frm"},
    {1, "N907", "系统网站", "", Row::Special, ""},
    {0, "MenuWindow", "已开窗体", "", Row::Menu, ""},
    {1, "N4", "关闭全部子窗体", "", Row::Special, ""},
};
// clang-format on

const char *const kHandlerProperty = "handlerName";
// Copy of the row's permission code on each action, read by GateMenuEntries.
const char *const kCodeProperty = "permissionCode";
// The last RightsAllow result written by GateMenuEntries; while it is absent the entry counts as
// allowed.
const char *const kRightsProperty = "rightsAllowed";
// Marks the separator and actions FillWindowList adds, so the next fill removes exactly those and
// keeps the fixed entry.
const char *const kWindowListItem = "windowListItem";

// A function-local static, constructed on first use whichever caller reaches it first.
QHash<QString, std::function<void()>> &Handlers()
{
    static QHash<QString, std::function<void()>> handlers;
    return handlers;
}

// Menu bars and tile pages whose entries follow the registrations.
QList<QPointer<QObject>> &Trackers()
{
    // QPointer entries turn null when a tracked menu bar or page is destroyed;
    // RefreshTrackedEntries drops them before use.
    static QList<QPointer<QObject>> trackers;
    return trackers;
}

// Called at the top of RegisterMenuHandler before it inserts, so a later registration under a
// built-in's name replaces the built-in instead of being overwritten by it.
void EnsureBuiltIns()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    auto &h = Handlers();
    h.insert(QStringLiteral("N4"), [] { CloseAllChildWindows(); });
    h.insert(QStringLiteral("N903"), [] { StartCalculator(); });
    h.insert(QStringLiteral("N904"), [] { StartTextEditor(); });
    h.insert(QStringLiteral("N905"), [] { OpenHelpFile(); });
    // The form name matches the object name the about box's constructor sets; N906 is also a Modal
    // row, so RegisterMenuWindow can replace this handler.
    h.insert(QStringLiteral("N906"), [] { ShowMenuDialog<Tsp_gyxt_frm>(QStringLiteral("sp_gyxt_frm")); });
    h.insert(QStringLiteral("N907"), [] { OpenMakerWebPage(); });
}

// The root itself plus all descendants (findChildren searches recursively) that carry a handler
// name; separators, submenus and the window-list actions carry none and are skipped.
QList<QObject *> EntryObjects(QObject *root)
{
    QList<QObject *> out;
    if (root->property(kHandlerProperty).isValid())
        out << root;
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *o : all)
        if (o->property(kHandlerProperty).isValid())
            out << o;
    return out;
}

// Enabled when something is registered for the entry and the last gating
// (if any) allowed it.
void ApplyEntryState(QObject *o)
{
    // An entry is enabled only when both hold: rights allow it (or it was never gated) and a
    // handler is registered. For example N300 stays grey, even for an operator with right 03a1z,
    // until a window is registered for it.
    const QVariant allowed = o->property(kRightsProperty);
    const bool on = (!allowed.isValid() || allowed.toBool())
                    && MenuEntryAvailable(o->property(kHandlerProperty).toString());
    // Menu entries are QActions and tiles are widgets; any other object is left as it is.
    if (auto *action = qobject_cast<QAction *>(o))
        action->setEnabled(on);
    else if (auto *widget = qobject_cast<QWidget *>(o))
        widget->setEnabled(on);
}

void RefreshTrackedEntries()
{
    auto &trackers = Trackers();
    // Drops destroyed roots first so EntryObjects is never called with null.
    trackers.removeAll(QPointer<QObject>());
    for (const QPointer<QObject> &root : std::as_const(trackers))
        for (QObject *o : EntryObjects(root))
            ApplyEntryState(o);
}

// "已开窗体": "关闭全部子窗体", then the open child windows; the chosen one is
// activated.
void FillWindowList(QMenu *menu)
{
    // A copy of the list, so removing and deleting actions does not disturb the loop.
    const QList<QAction *> actions = menu->actions();
    for (QAction *a : actions)
        if (a->property(kWindowListItem).toBool()) {
            menu->removeAction(a);
            delete a;
        }
    // Without a registered child host only the fixed entry is shown.
    QMdiArea *area = ChildHost();
    if (!area)
        return;
    const QList<QMdiSubWindow *> subs = area->subWindowList();
    // With no child windows open no separator is added either.
    if (subs.isEmpty())
        return;
    QAction *sep = menu->addSeparator();
    sep->setProperty(kWindowListItem, true);
    for (QMdiSubWindow *sub : subs) {
        auto *a = new QAction(sub->windowTitle(), menu);
        a->setProperty(kWindowListItem, true);
        a->setCheckable(true);
        a->setChecked(sub == area->activeSubWindow());
        // With the subwindow as context object, the connection ends when it is destroyed, so a
        // stale list action cannot reach a deleted window; the action itself goes on the next
        // fill.
        QObject::connect(a, &QAction::triggered, sub, [sub] {
            if (sub->isMinimized())
                sub->showNormal();
            // The subwindow may have been taken out of its area since the list was built.
            if (QMdiArea *owner = sub->mdiArea())
                owner->setActiveSubWindow(sub);
        });
        menu->addAction(a);
    }
}

void StartTool(const QString &key, const QString &fallback)
{
    const QSettings ini(AppPath(QStringLiteral("DezUD.ini")), QSettings::IniFormat);
    QString command = ini.value(QStringLiteral("TOOLS/") + key).toString().trimmed();
    if (command.isEmpty())
        command = fallback;
    QStringList args = QProcess::splitCommand(command);
    if (args.isEmpty())
        return;
    const QString program = args.takeFirst();
    QProcess::startDetached(program, args);
}

} // namespace

const QList<MainMenuEntry> &MainMenuEntries()
{
    // Built once from kMenu and never changed, so pointers handed out by FindMainMenuEntry stay
    // valid for the program's life.
    static const QList<MainMenuEntry> entries = [] {
        QList<MainMenuEntry> out;
        QString top, sub;
        for (const Row &r : kMenu) {
            // A depth-0 Menu row sets the top caption and clears the submenu caption; a depth-1
            // Menu row sets the submenu caption.
            if (r.type == Row::Menu) {
                (r.depth == 0 ? top : sub) = QString::fromUtf8(r.caption);
                if (r.depth == 0)
                    sub.clear();
                continue;
            }
            if (r.type == Row::Sep)
                continue;
            // An entry directly in a top-level menu ends any submenu, so N415 after the 采购换货
            // submenu gets an empty submenu caption.
            if (r.depth == 1)
                sub.clear();
            MainMenuEntry e;
            e.handlerName = QString::fromUtf8(r.name);
            e.caption = QString::fromUtf8(r.caption);
            e.permissionCode = QString::fromUtf8(r.code);
            // Only Child, Modal and Special rows get here, since Menu and Sep rows were skipped
            // above.
            e.kind = r.type == Row::Child   ? MainMenuEntry::Child
                     : r.type == Row::Modal ? MainMenuEntry::Modal
                                            : MainMenuEntry::Special;
            // The form name is the class name without its leading "T".
            e.formName = QString::fromUtf8(r.windowClass).mid(1);
            e.menuCaption = top;
            e.submenuCaption = sub;
            out << e;
        }
        return out;
    }();
    return entries;
}

// Linear search over the entry list; unknown names, separators and menu rows give null.
const MainMenuEntry *FindMainMenuEntry(const QString &handlerName)
{
    for (const MainMenuEntry &e : MainMenuEntries())
        if (e.handlerName == handlerName)
            return &e;
    return nullptr;
}

// False for names not in the table and for Special entries (N4, N43, N900, N903 and so on), which
// take no window. A null factory unregisters the entry and still returns true.
bool RegisterMenuWindow(const QString &handlerName, WindowFactory factory)
{
    const MainMenuEntry *entry = FindMainMenuEntry(handlerName);
    if (!entry || entry->kind == MainMenuEntry::Special)
        return false;
    if (!factory) {
        RegisterMenuHandler(handlerName, {});
        return true;
    }
    // The form name and factory are copied into the handler, so it does not depend on the caller's
    // objects.
    const QString formName = entry->formName;
    if (entry->kind == MainMenuEntry::Child)
        RegisterMenuHandler(handlerName, [formName, factory] { SingletonChildWindow(formName, factory); });
    else
        RegisterMenuHandler(handlerName, [formName, factory] { ShowMenuDialog(formName, factory); });
    return true;
}

// An empty handler removes the entry; each change re-applies enabled state to every tracked root,
// so menus built before a window registers light up at once.
void RegisterMenuHandler(const QString &handlerName, std::function<void()> handler)
{
    EnsureBuiltIns();
    if (handler)
        Handlers().insert(handlerName, std::move(handler));
    else
        Handlers().remove(handlerName);
    RefreshTrackedEntries();
}

// Only whether something is registered; rights are not considered here.
bool MenuEntryAvailable(const QString &handlerName)
{
    EnsureBuiltIns();
    return Handlers().contains(handlerName);
}

// Names outside the table and rows with an empty code (N43, N900, the built-ins) are always
// allowed; otherwise RightsAllow decides at the time of the call.
bool MenuEntryAllowed(const QString &handlerName)
{
    const MainMenuEntry *entry = FindMainMenuEntry(handlerName);
    return !entry || entry->permissionCode.isEmpty() || RightsAllow(entry->permissionCode);
}

void DispatchMenuEntry(const QString &handlerName)
{
    EnsureBuiltIns();
    // Whichever way an entry is reached (menu, tile, a direct call), an
    // operator without its right gets nothing: the same test that greys it.
    if (!MenuEntryAllowed(handlerName))
        return;
    // A copy: the handler may register or take back entries while it runs.
    const std::function<void()> handler = Handlers().value(handlerName);
    // An entry with nothing registered does nothing when reached.
    if (!handler)
        return;
    handler();
}

// Walks kMenu once: open[0] and open[1] hold the latest menu at depth 0 and 1, and each entry or
// separator goes into open[depth - 1]. Each action reaches its handler only through
// DispatchMenuEntry by name, so rights are checked when it is triggered, not just when it was
// built.
QMenuBar *BuildMainMenu(QMainWindow *main)
{
    auto *bar = new QMenuBar(main);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *open[2] = {nullptr, nullptr}; // the menu at depth 0 and the submenu at depth 1
    for (const Row &r : kMenu) {
        const QString caption = QString::fromUtf8(r.caption);
        const QString name = QString::fromUtf8(r.name);
        if (r.type == Row::Menu) {
            // A top-level menu is owned by the bar, a submenu by the current top-level menu.
            auto *menu = new QMenu(caption, r.depth == 0 ? static_cast<QWidget *>(bar) : open[0]);
            menu->setObjectName(name);
            if (r.depth == 0)
                bar->addMenu(menu);
            else
                open[0]->addMenu(menu);
            open[r.depth] = menu;
            continue;
        }
        // For N400 at depth 2 this is the 采购申请 submenu; for N300 at depth 1 it is the 基础信息 menu.
        QMenu *parent = open[r.depth - 1];
        if (r.type == Row::Sep) {
            parent->addSeparator();
            continue;
        }
        auto *action = new QAction(caption, parent);
        action->setObjectName(name);
        action->setProperty(kHandlerProperty, name);
        action->setProperty(kCodeProperty, QString::fromUtf8(r.code));
        QObject::connect(action, &QAction::triggered, action, [name] { DispatchMenuEntry(name); });
        parent->addAction(action);
    }
    // The window list is rebuilt each time the menu opens, so it always matches the open child
    // windows.
    if (auto *windows = bar->findChild<QMenu *>(QStringLiteral("MenuWindow")))
        QObject::connect(windows, &QMenu::aboutToShow, windows, [windows] { FillWindowList(windows); });
    main->setMenuBar(bar);
    // Only when no child host is set yet, and only if the central widget is a QMdiArea.
    if (!ChildHost())
        if (auto *area = qobject_cast<QMdiArea *>(main->centralWidget()))
            SetChildHost(area);
    // The actions are not gated yet, so at this point only registration decides their state;
    // GateMainMenu adds the rights result.
    TrackMenuEntries(bar);
    return bar;
}

// Accepts a null bar and does nothing then.
void GateMainMenu(QMenuBar *menu)
{
    if (menu)
        GateMenuEntries(menu);
}

// Only entries with a code get a stored result, which stays until the next gating; entries without
// one keep counting as allowed.
void GateMenuEntries(QObject *root)
{
    for (QObject *o : EntryObjects(root)) {
        const QString code = o->property(kCodeProperty).toString();
        if (!code.isEmpty())
            o->setProperty(kRightsProperty, RightsAllow(code));
        ApplyEntryState(o);
    }
}

// A root already tracked is not added twice; its entries' state is applied right away.
void TrackMenuEntries(QObject *root)
{
    if (!Trackers().contains(root))
        Trackers() << root;
    for (QObject *o : EntryObjects(root))
        ApplyEntryState(o);
}

void StartCalculator()
{
    StartTool(QStringLiteral("CALC"), DefaultCalculator);
}

void StartTextEditor()
{
    StartTool(QStringLiteral("EDITOR"), DefaultTextEditor);
}

// Missing file: an information message and nothing opened; otherwise the system's handler for the
// file type opens it.
void OpenHelpFile()
{
    const QString path = AppPath(QStringLiteral("Help.CHM"));
    if (!QFile::exists(path)) {
        Msg::Info(QStringLiteral("帮助文件Help.CHM不存在!"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void OpenMakerWebPage()
{
    QDesktopServices::openUrl(QUrl(MakerWebAddress));
}

// ---------------------------------------------------------------- about box

Tsp_gyxt_frm::Tsp_gyxt_frm(QWidget *parent) : QDialog(parent)
{
    // Matches the form name the N906 built-in passes to ShowMenuDialog.
    setObjectName(QStringLiteral("sp_gyxt_frm"));
    setWindowTitle(QStringLiteral("关于系统"));
    // Kept above other windows, without the context help button.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *picture = new ClickableLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    // Both the picture and the address line below open the web page through OpenMakerWebPage.
    picture->setPixmap(DrawTilePicture(QStringLiteral("V"), QColor(0x40, 0x00, 0x80), 96));
    picture->setCursor(Qt::PointingHandCursor);
    connect(picture, &ClickableLabel::clicked, this, [] { OpenMakerWebPage(); });

    auto *maker = new QLabel(QStringLiteral("Velmora软件"), this);
    maker->setObjectName(QStringLiteral("Label1"));
    QFont bold = maker->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    maker->setFont(bold);

    // The address is HTML-escaped before going into the link; the activated link's text is
    // ignored, since OpenMakerWebPage opens the address itself.
    auto *address = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerWebAddress.toHtmlEscaped()), this);
    address->setObjectName(QStringLiteral("Label2"));
    address->setCursor(Qt::PointingHandCursor);
    connect(address, &QLabel::linkActivated, this, [] { OpenMakerWebPage(); });

    // "&Y" gives the button the Alt+Y shortcut, and as the default button it also takes Enter; it
    // accepts while the other button rejects, and both close the dialog.
    auto *ok = new QPushButton(QStringLiteral("确定&Y"), this);
    ok->setObjectName(QStringLiteral("SpeedButton1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *quit = new QPushButton(QStringLiteral("退出&Q"), this);
    quit->setObjectName(QStringLiteral("SpeedButton2"));
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);

    auto *text = new QVBoxLayout;
    text->addStretch();
    text->addWidget(maker);
    text->addWidget(address);
    text->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(16);
    top->addLayout(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
