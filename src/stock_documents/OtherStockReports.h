#pragma once
// The detail and summary reports of other receipts (sp_qtrkb) and other
// issues (sp_qtckb): the document report shape (reports/DocumentReports.h)
// with the partner called 往来单位, the warehouse (入库仓库 / 出库仓库, a
// warehouse filter text) and the partner's own number (往来单位单号); no due
// date and no source documents.
#include "reports/ReportPair.h"

struct DocumentKind;

// The kind's detail ("<name>明细表") or summary report ("<name>汇总表").
ReportDefinition OtherStockReport(const DocumentKind &kind, KindReport role);
