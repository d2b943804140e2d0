#pragma once
// The detail and summary reports of money receipts and payments on the
// report pair (ReportPair.h): 收款单明细表 / 付款单明细表 list every settlement
// line with its header, ordered by partner, document and line; 收款单汇总表 /
// 付款单汇总表 give one row per partner with the amount received or paid.
// The amount counted is the line's bckje, or the header's total where the
// document has no lines (its total was typed). Documents of every state are
// reported; 作废 starts at "N".
#include "reports/ReportPair.h"

struct DocumentKind;

ReportDefinition MoneyDetailReport(const DocumentKind &kind);
ReportDefinition MoneySummaryReport(const DocumentKind &kind);
// The kind's detail or summary report.
ReportDefinition MoneyReport(const DocumentKind &kind, KindReport role);
// The criteria of the four dialogs; the summary's 往来单位名称% looks at the
// partner list (c.wldwmc), the detail's at the document (a.wldwmc).
QVector<ReportCriterion> MoneyReportCriteria(const DocumentKind &kind, bool summary);
