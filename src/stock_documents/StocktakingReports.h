#pragma once
// The report pair of the stocktaking kind (ReportPair.h): "商品盘点明细表"
// (one row per count line with its stocktaking's columns) and "商品盘点汇总表"
// (one row per goods with the sums of the four quantities and four amounts
// of the matching count lines; only stocktakings with lines count). Their
// criteria: the goods (on the lines in the detail, on the goods master in
// the summary), 备注%, 单据编号, the staff, 盘点仓库 with 多仓库, 审核, 作废 ("N"
// when opened), 盘点日期 (this month, ticked) and 审核日期 (unticked).
#include "reports/CriteriaDialog.h"
#include "reports/ReportPair.h"

ReportDefinition SppdmxReport();
ReportDefinition SppdhzReport();

// The windows, Tsp_sppdmx_frm and Tsp_sppdhz_frm, with their criteria
// dialogs Tsp_sppdmxfind_frm and Tsp_sppdhzfind_frm.
class Tsp_sppdmx_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_sppdmx_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};

class Tsp_sppdhz_frm : public ReportWindow {
    Q_OBJECT
public:
    explicit Tsp_sppdhz_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override;
};

class Tsp_sppdmxfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_sppdmxfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_sppdmxfind_frm"), window) {}
};

class Tsp_sppdhzfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_sppdhzfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_sppdhzfind_frm"), window) {}
};
