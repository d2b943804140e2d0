#pragma once
// The detail and summary reports of the requisition kinds
// (RequisitionKinds.h), each a ReportDefinition (reports/ReportPair.h) made from
// the kind: its header and line tables, its name in the captions, its date,
// warehouse and department captions, its rights prefix.
//
// The detail report "<name>明细表" (unit sp_<doc>mx) lists one row per line
// with its header's date, warehouse, department, staff and states; the
// summary "<name>汇总表" (unit sp_<doc>hz) sums the quantities per goods, with
// the goods' current master data. Neither has a price or an amount. Their
// criteria are the goods, the document and the staff, the kind's department
// (the picked one and every one below it) and warehouse (a warehouse filter
// text, 多仓库), approval, void ("N" when the dialog opens) and the document
// dates (this month, ticked).
#include "reports/ReportPair.h"

struct DocumentKind;

ReportDefinition RequisitionReportDefinition(const DocumentKind &kind, KindReport report);
