/*
 * Defines the constructors of the window classes declared in SalesAnalysisWindows.h. Each
 * constructor calls its factory from SalesAnalyses.h and passes the returned definition, together
 * with the parent, to its base window; it does nothing else. The factory runs once for each window
 * constructed, so every open window starts from a definition built by its own call. A constructor
 * that called the wrong factory would still compile, because each base accepts any definition of
 * its kind; only the names keep window and report paired.
 */
#include "analysis/SalesAnalysisWindows.h"

#include "analysis/SalesAnalyses.h"

// The rankings and the sales detail and summary windows take a ReportDefinition through
// ReportWindow.
Tsp_spxslphb_frm::Tsp_spxslphb_frm(QWidget *parent) : ReportWindow(SpxslphbReport(), parent) {}
Tsp_spxsephb_frm::Tsp_spxsephb_frm(QWidget *parent) : ReportWindow(SpxsephbReport(), parent) {}
Tsp_spxslrphb_frm::Tsp_spxslrphb_frm(QWidget *parent) : ReportWindow(SpxslrphbReport(), parent) {}
Tsp_khxsephb_frm::Tsp_khxsephb_frm(QWidget *parent) : ReportWindow(KhxsephbReport(), parent) {}
Tsp_khxslrphb_frm::Tsp_khxslrphb_frm(QWidget *parent) : ReportWindow(KhxslrphbReport(), parent) {}
Tsp_spxsmx_frm::Tsp_spxsmx_frm(QWidget *parent) : ReportWindow(SpxsmxReport(), parent) {}
Tsp_spxshz_frm::Tsp_spxshz_frm(QWidget *parent) : ReportWindow(SpxshzReport(), parent) {}
Tsp_khxsmx_frm::Tsp_khxsmx_frm(QWidget *parent) : ReportWindow(KhxsmxReport(), parent) {}
Tsp_khxshz_frm::Tsp_khxshz_frm(QWidget *parent) : ReportWindow(KhxshzReport(), parent) {}
// The two yearly charts pass a YearlyChartDefinition to YearlyChartWindow instead.
Tsp_nfxseb_frm::Tsp_nfxseb_frm(QWidget *parent) : YearlyChartWindow(NfxsebChart(), parent) {}
Tsp_nfxslrb_frm::Tsp_nfxslrb_frm(QWidget *parent) : YearlyChartWindow(NfxslrbChart(), parent) {}
// The five per-goods and per-customer yearly tables go through YearlyTableWindow with a
// YearlyTableDefinition.
Tsp_spnfxslb_frm::Tsp_spnfxslb_frm(QWidget *parent) : YearlyTableWindow(SpnfxslbTable(), parent) {}
Tsp_spnfxseb_frm::Tsp_spnfxseb_frm(QWidget *parent) : YearlyTableWindow(SpnfxsebTable(), parent) {}
Tsp_spnfxslrb_frm::Tsp_spnfxslrb_frm(QWidget *parent) : YearlyTableWindow(SpnfxslrbTable(), parent) {}
Tsp_khnfxseb_frm::Tsp_khnfxseb_frm(QWidget *parent) : YearlyTableWindow(KhnfxsebTable(), parent) {}
Tsp_khnfxslrb_frm::Tsp_khnfxslrb_frm(QWidget *parent) : YearlyTableWindow(KhnfxslrbTable(), parent) {}
// The performance detail windows follow: department first, then the four staff roles, in the same
// order as their factories.
Tsp_bmyjmx_frm::Tsp_bmyjmx_frm(QWidget *parent) : ReportWindow(BmyjmxReport(), parent) {}
Tsp_zryjmx_frm::Tsp_zryjmx_frm(QWidget *parent) : ReportWindow(ZryjmxReport(), parent) {}
Tsp_kfyyjmx_frm::Tsp_kfyyjmx_frm(QWidget *parent) : ReportWindow(KfyyjmxReport(), parent) {}
Tsp_gdyyjmx_frm::Tsp_gdyyjmx_frm(QWidget *parent) : ReportWindow(GdyyjmxReport(), parent) {}
Tsp_ywyyjmx_frm::Tsp_ywyyjmx_frm(QWidget *parent) : ReportWindow(YwyyjmxReport(), parent) {}
// The summaries repeat that order, department and then the four roles, each with its own factory.
Tsp_bmyjhz_frm::Tsp_bmyjhz_frm(QWidget *parent) : ReportWindow(BmyjhzReport(), parent) {}
Tsp_zryjhz_frm::Tsp_zryjhz_frm(QWidget *parent) : ReportWindow(ZryjhzReport(), parent) {}
Tsp_kfyyjhz_frm::Tsp_kfyyjhz_frm(QWidget *parent) : ReportWindow(KfyyjhzReport(), parent) {}
Tsp_gdyyjhz_frm::Tsp_gdyyjhz_frm(QWidget *parent) : ReportWindow(GdyyjhzReport(), parent) {}
Tsp_ywyyjhz_frm::Tsp_ywyyjhz_frm(QWidget *parent) : ReportWindow(YwyyjhzReport(), parent) {}
