#pragma once
// The report pair of the stocktaking kind (ReportPair.h): "商品盘点明细表"
// (one row per count line with its stocktaking's columns) and "商品盘点汇总表"
// (one row per goods with the sums of the four quantities and four amounts
// of the matching count lines; only stocktakings with lines count). Their
// criteria: the goods (on the lines in the detail, on the goods master in
// the summary), 备注%, 单据编号, the staff, 盘点仓库 with 多仓库, 审核, 作废 ("N"
// when opened), 盘点日期 (this month, ticked) and 审核日期 (unticked).
#include "reports/ReportPair.h"

struct DocumentKind;

ReportDefinition StocktakingReport(const DocumentKind &kind, KindReport role);
