/*
 * Declares one criteria dialog class and one window class for each sales analysis, in the order of
 * the factory functions in SalesAnalyses.h. Each window derives from ReportWindow,
 * YearlyChartWindow or YearlyTableWindow, and its constructor, defined in
 * SalesAnalysisWindows.cpp, supplies the matching definition. Its CreateCriteriaDialog override
 * names the dialog class it opens. No dialog adds any members: each passes a fixed name and the
 * window that made it to CriteriaDialog. Adding an analysis therefore takes a factory function, a
 * dialog class, a window class and that window's constructor, all kept in step by name.
 */
#pragma once
// The windows of the sales analyses and their criteria dialogs "查询"
// (SalesAnalyses.h): each window hands its definition to the report pair or the
// yearly windows and opens its own dialog.
#include "reports/CriteriaDialog.h"
#include "reports/YearlyWindows.h"

// 商品销售量排行榜
class Tsp_spxslphbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // The name passed to CriteriaDialog is the class name without its leading T; every dialog in
    // this file follows that pattern.
    explicit Tsp_spxslphbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spxslphbfind_frm"), window) {}
};
class Tsp_spxslphb_frm : public ReportWindow {
    Q_OBJECT
public:
    // The parent defaults to nullptr; the body in SalesAnalysisWindows.cpp supplies the definition
    // from SpxslphbReport().
    explicit Tsp_spxslphb_frm(QWidget *parent = nullptr);

protected:
    // Each call returns a new Tsp_spxslphbfind_frm built with this window, never a cached one.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spxslphbfind_frm(this); }
};

// 商品销售额排行榜
class Tsp_spxsephbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // Same shape as the ranking dialog above: only the name string differs.
    explicit Tsp_spxsephbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spxsephbfind_frm"), window) {}
};
class Tsp_spxsephb_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_spxsephb_frm(QWidget *parent = nullptr);

protected:
    // The pairing rests on names alone, because every dialog takes a ReportWindow*; returning
    // another report's dialog here would still compile.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spxsephbfind_frm(this); }
};

// 商品销售利润排行榜
class Tsp_spxslrphbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // The profit ranking gets its own dialog, separate from the amount ranking's.
    explicit Tsp_spxslrphbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spxslrphbfind_frm"), window) {}
};
class Tsp_spxslrphb_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_spxslrphb_frm(QWidget *parent = nullptr);

protected:
    // A new dialog on each call, bound to this profit-ranking window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spxslrphbfind_frm(this); }
};

// 客户销售额排行榜
class Tsp_khxsephbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // The customer rankings keep the sp_ prefix in the dialog name, like the goods rankings.
    explicit Tsp_khxsephbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_khxsephbfind_frm"), window) {}
};
class Tsp_khxsephb_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_khxsephb_frm(QWidget *parent = nullptr);

protected:
    // Opens the customer amount ranking's dialog, not the goods one declared above.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_khxsephbfind_frm(this); }
};

// 客户销售利润排行榜
class Tsp_khxslrphbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_khxslrphbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_khxslrphbfind_frm"), window) {}
};
class Tsp_khxslrphb_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_khxslrphb_frm(QWidget *parent = nullptr);

protected:
    // Returns the dialog of the customer profit ranking for this window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_khxslrphbfind_frm(this); }
};

// 商品销售明细表
class Tsp_spxsmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // Detail and summary reports each have their own dialog, even for the same goods.
    explicit Tsp_spxsmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spxsmxfind_frm"), window) {}
};
class Tsp_spxsmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_spxsmx_frm(QWidget *parent = nullptr);

protected:
    // Opens the goods sales detail dialog for this window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spxsmxfind_frm(this); }
};

// 商品销售汇总表
class Tsp_spxshzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spxshzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spxshzfind_frm"), window) {}
};
class Tsp_spxshz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_spxshz_frm(QWidget *parent = nullptr);

protected:
    // Returns a new goods summary dialog, bound to this window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spxshzfind_frm(this); }
};

// 客户销售明细表
class Tsp_khxsmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_khxsmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_khxsmxfind_frm"), window) {}
};
class Tsp_khxsmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_khxsmx_frm(QWidget *parent = nullptr);

protected:
    // Opens the customer detail dialog, a class separate from the customer summary's.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_khxsmxfind_frm(this); }
};

// 客户销售汇总表
class Tsp_khxshzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_khxshzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_khxshzfind_frm"), window) {}
};
class Tsp_khxshz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_khxshz_frm(QWidget *parent = nullptr);

protected:
    // Returns the customer summary dialog, built with this window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_khxshzfind_frm(this); }
};

// 年份销售额表
class Tsp_nfxsebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // The yearly dialogs still take a ReportWindow*, the same as the report dialogs.
    explicit Tsp_nfxsebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_nfxsebfind_frm"), window) {}
};
class Tsp_nfxseb_frm : public YearlyChartWindow {
    Q_OBJECT
public:
    explicit Tsp_nfxseb_frm(QWidget *parent = nullptr);

protected:
    // Passing this as a ReportWindow* compiles only because YearlyChartWindow derives from
    // ReportWindow.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_nfxsebfind_frm(this); }
};

// 年份销售利润表
class Tsp_nfxslrbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_nfxslrbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_nfxslrbfind_frm"), window) {}
};
class Tsp_nfxslrb_frm : public YearlyChartWindow {
    Q_OBJECT
public:
    explicit Tsp_nfxslrb_frm(QWidget *parent = nullptr);

protected:
    // Same conversion as the other yearly chart: this window is handed over as its ReportWindow
    // base.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_nfxslrbfind_frm(this); }
};

// 商品年份销售量表
class Tsp_spnfxslbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spnfxslbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spnfxslbfind_frm"), window) {}
};
// The yearly tables derive from YearlyTableWindow and still override CreateCriteriaDialog like the
// other windows.
class Tsp_spnfxslb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_spnfxslb_frm(QWidget *parent = nullptr);

protected:
    // Passing this here compiles only because YearlyTableWindow also derives from ReportWindow.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spnfxslbfind_frm(this); }
};

// 商品年份销售额表
class Tsp_spnfxsebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spnfxsebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spnfxsebfind_frm"), window) {}
};
class Tsp_spnfxseb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_spnfxseb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spnfxsebfind_frm(this); }
};

// 商品年份销售利润表
class Tsp_spnfxslrbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_spnfxslrbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_spnfxslrbfind_frm"), window) {}
};
class Tsp_spnfxslrb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_spnfxslrb_frm(QWidget *parent = nullptr);

protected:
    // Opens the goods yearly profit dialog, not the amount or quantity one.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_spnfxslrbfind_frm(this); }
};

// 客户年份销售额表
class Tsp_khnfxsebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_khnfxsebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_khnfxsebfind_frm"), window) {}
};
class Tsp_khnfxseb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_khnfxseb_frm(QWidget *parent = nullptr);

protected:
    // Opens the dialog of the customer yearly amount table for this window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_khnfxsebfind_frm(this); }
};

// 客户年份销售利润表
class Tsp_khnfxslrbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_khnfxslrbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_khnfxslrbfind_frm"), window) {}
};
class Tsp_khnfxslrb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_khnfxslrb_frm(QWidget *parent = nullptr);

protected:
    // Last of the yearly tables; it returns the customer yearly profit dialog.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_khnfxslrbfind_frm(this); }
};

// 部门业绩明细表
class Tsp_bmyjmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // The performance detail dialogs start here, department first, each an ordinary
    // CriteriaDialog.
    explicit Tsp_bmyjmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_bmyjmxfind_frm"), window) {}
};
class Tsp_bmyjmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_bmyjmx_frm(QWidget *parent = nullptr);

protected:
    // Opens the department detail dialog for this window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_bmyjmxfind_frm(this); }
};

// 主任业绩明细表
class Tsp_zryjmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_zryjmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_zryjmxfind_frm"), window) {}
};
class Tsp_zryjmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_zryjmx_frm(QWidget *parent = nullptr);

protected:
    // Each staff role has its own detail dialog class.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_zryjmxfind_frm(this); }
};

// 开发员业绩明细表
class Tsp_kfyyjmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_kfyyjmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_kfyyjmxfind_frm"), window) {}
};
class Tsp_kfyyjmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_kfyyjmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_kfyyjmxfind_frm(this); }
};

// 跟单员业绩明细表
class Tsp_gdyyjmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_gdyyjmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_gdyyjmxfind_frm"), window) {}
};
class Tsp_gdyyjmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_gdyyjmx_frm(QWidget *parent = nullptr);

protected:
    // Opens the dialog of the third role's detail report.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_gdyyjmxfind_frm(this); }
};

// 业务员业绩明细表
class Tsp_ywyyjmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_ywyyjmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_ywyyjmxfind_frm"), window) {}
};
class Tsp_ywyyjmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_ywyyjmx_frm(QWidget *parent = nullptr);

protected:
    // Returns the fourth role's detail dialog.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_ywyyjmxfind_frm(this); }
};

// 部门业绩汇总表
class Tsp_bmyjhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // The performance summary dialogs follow in the same order as the detail ones.
    explicit Tsp_bmyjhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_bmyjhzfind_frm"), window) {}
};
class Tsp_bmyjhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_bmyjhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_bmyjhzfind_frm(this); }
};

// 主任业绩汇总表
class Tsp_zryjhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_zryjhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_zryjhzfind_frm"), window) {}
};
class Tsp_zryjhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_zryjhz_frm(QWidget *parent = nullptr);

protected:
    // The summary windows are plain ReportWindows, the same as the detail windows.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_zryjhzfind_frm(this); }
};

// 开发员业绩汇总表
class Tsp_kfyyjhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_kfyyjhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_kfyyjhzfind_frm"), window) {}
};
class Tsp_kfyyjhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_kfyyjhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_kfyyjhzfind_frm(this); }
};

// 跟单员业绩汇总表
class Tsp_gdyyjhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_gdyyjhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_gdyyjhzfind_frm"), window) {}
};
class Tsp_gdyyjhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_gdyyjhz_frm(QWidget *parent = nullptr);

protected:
    // Opens the third role's summary dialog.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_gdyyjhzfind_frm(this); }
};

// 业务员业绩汇总表
class Tsp_ywyyjhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_ywyyjhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_ywyyjhzfind_frm"), window) {}
};
class Tsp_ywyyjhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_ywyyjhz_frm(QWidget *parent = nullptr);

protected:
    // Last window in the file; it returns the fourth role's summary dialog.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_ywyyjhzfind_frm(this); }
};
