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
#include "reports/ReportPair.h"

struct DocumentKind;

// The kind's detail ("<name>明细表") or summary report ("<name>汇总表").
ReportDefinition StockMoveReport(const DocumentKind &kind, KindReport role);
