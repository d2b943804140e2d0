#pragma once
// The detail and summary reports of other receipts (sp_qtrkb) and other
// issues (sp_qtckb): the document report shape (reports/DocumentReports.h)
// with the partner called 往来单位, the warehouse (入库仓库 / 出库仓库, a
// warehouse filter text) and the partner's own number (往来单位单号); no due
// date and no source documents.
#include "reports/ReportWindows.h"

ReportDefinition QtrkmxReport(); // 其它入库明细表
ReportDefinition QtrkhzReport(); // 其它入库汇总表
ReportDefinition QtckmxReport(); // 其它出库明细表
ReportDefinition QtckhzReport(); // 其它出库汇总表

using Tsp_qtrkmx_frm = ReportWindowOf<QtrkmxReport>;
using Tsp_qtrkmxfind_frm = CriteriaDialogOf<QtrkmxReport>;
using Tsp_qtrkhz_frm = ReportWindowOf<QtrkhzReport>;
using Tsp_qtrkhzfind_frm = CriteriaDialogOf<QtrkhzReport>;
using Tsp_qtckmx_frm = ReportWindowOf<QtckmxReport>;
using Tsp_qtckmxfind_frm = CriteriaDialogOf<QtckmxReport>;
using Tsp_qtckhz_frm = ReportWindowOf<QtckhzReport>;
using Tsp_qtckhzfind_frm = CriteriaDialogOf<QtckhzReport>;
