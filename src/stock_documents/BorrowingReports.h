#pragma once
// The detail and summary reports of the borrowing and lending kinds
// (BorrowingKinds.h) and of the gift kinds, each a ReportDefinition (reports/ReportPair.h) made from the
// kind: its header and line tables, its name in the captions, its date and
// warehouse captions, its rights prefix.
//
// Both have the shape of every document report (reports/DocumentReports.h):
// the detail report "<name>明细表" (unit sp_<doc>mx) one row per line with
// its header's warehouse and tax rate besides the shared columns, the summary
// "<name>汇总表" (unit sp_<doc>hz) one row per goods. Their criteria are the
// shared ones without a settlement, with the kind's warehouse (a warehouse
// filter text, 多仓库) and its document dates.
#include "reports/ReportPair.h"

struct DocumentKind;


ReportDefinition BorrowingReportDefinition(const DocumentKind &kind, KindReport report);
