#pragma once
// The detail and summary reports of transfers (sp_spdbb), losses (sp_spbsb)
// and overflows (sp_spbyb): the document report shape
// (reports/DocumentReports.h) without a partner, settlement or due date.
//
// Their criteria: the goods (on the lines in the details, on the goods
// master in the summaries), 备注%, 单据编号, the person, 审核, 作废 ("N" when
// opened), the warehouse and the document dates (this month, ticked).
// Losses and overflows have one warehouse, 出库仓库 or 入库仓库 on a.ckmc.
// A transfer names two: 出库仓库 (ComboBox3, a.ckckmc) and 入库仓库
// (ComboBox4, a.rkckmc), each a warehouse filter text with its own 多仓库;
// both must pass, and a malformed 出库仓库 is refused before 入库仓库 is read.
#include "reports/CriteriaDialog.h"
#include "reports/ReportPair.h"

ReportSpec SpdbmxReport(); // 商品调拨明细表
ReportSpec SpdbhzReport(); // 商品调拨汇总表
ReportSpec SpbsmxReport(); // 商品报损明细表
ReportSpec SpbshzReport(); // 商品报损汇总表
ReportSpec SpbymxReport(); // 商品报溢明细表
ReportSpec SpbyhzReport(); // 商品报溢汇总表

// The criteria dialog "查询" of the report made by Make: <unit>find_frm.
template <ReportSpec (*Make)()>
class StockMoveCriteriaDialog : public CriteriaDialog {
public:
    explicit StockMoveCriteriaDialog(ReportWindow *window)
        : CriteriaDialog(window->spec().unit + QStringLiteral("find_frm"), window)
    {
    }
};

// The report window made by Make.
template <ReportSpec (*Make)()>
class StockMoveReportWindow : public ReportWindow {
public:
    explicit StockMoveReportWindow(QWidget *parent = nullptr) : ReportWindow(Make(), parent) {}

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new StockMoveCriteriaDialog<Make>(this); }
};

using Tsp_spdbmx_frm = StockMoveReportWindow<SpdbmxReport>;
using Tsp_spdbmxfind_frm = StockMoveCriteriaDialog<SpdbmxReport>;
using Tsp_spdbhz_frm = StockMoveReportWindow<SpdbhzReport>;
using Tsp_spdbhzfind_frm = StockMoveCriteriaDialog<SpdbhzReport>;
using Tsp_spbsmx_frm = StockMoveReportWindow<SpbsmxReport>;
using Tsp_spbsmxfind_frm = StockMoveCriteriaDialog<SpbsmxReport>;
using Tsp_spbshz_frm = StockMoveReportWindow<SpbshzReport>;
using Tsp_spbshzfind_frm = StockMoveCriteriaDialog<SpbshzReport>;
using Tsp_spbymx_frm = StockMoveReportWindow<SpbymxReport>;
using Tsp_spbymxfind_frm = StockMoveCriteriaDialog<SpbymxReport>;
using Tsp_spbyhz_frm = StockMoveReportWindow<SpbyhzReport>;
using Tsp_spbyhzfind_frm = StockMoveCriteriaDialog<SpbyhzReport>;
