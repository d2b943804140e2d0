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
#include "reports/ReportWindows.h"

ReportDefinition SpdbmxReport(); // 商品调拨明细表
ReportDefinition SpdbhzReport(); // 商品调拨汇总表
ReportDefinition SpbsmxReport(); // 商品报损明细表
ReportDefinition SpbshzReport(); // 商品报损汇总表
ReportDefinition SpbymxReport(); // 商品报溢明细表
ReportDefinition SpbyhzReport(); // 商品报溢汇总表

using Tsp_spdbmx_frm = ReportWindowOf<SpdbmxReport>;
using Tsp_spdbmxfind_frm = CriteriaDialogOf<SpdbmxReport>;
using Tsp_spdbhz_frm = ReportWindowOf<SpdbhzReport>;
using Tsp_spdbhzfind_frm = CriteriaDialogOf<SpdbhzReport>;
using Tsp_spbsmx_frm = ReportWindowOf<SpbsmxReport>;
using Tsp_spbsmxfind_frm = CriteriaDialogOf<SpbsmxReport>;
using Tsp_spbshz_frm = ReportWindowOf<SpbshzReport>;
using Tsp_spbshzfind_frm = CriteriaDialogOf<SpbshzReport>;
using Tsp_spbymx_frm = ReportWindowOf<SpbymxReport>;
using Tsp_spbymxfind_frm = CriteriaDialogOf<SpbymxReport>;
using Tsp_spbyhz_frm = ReportWindowOf<SpbyhzReport>;
using Tsp_spbyhzfind_frm = CriteriaDialogOf<SpbyhzReport>;
