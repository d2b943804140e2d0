#pragma once
// The money analyses: what is still to be collected on sales shipments and
// still to be paid on purchase receipts, and what was received and paid in
// a year. They only read: the settled amount `yje` of a shipment or receipt
// is written by the approval, unapproval and voiding of money receipts and
// payments, and its open amount `wje` is `ze` - `yje`. Void documents never
// count; approval is not asked for.
//
//  - 应收款列表 / 应付款列表: shipment or purchase-receipt headers with their
//    total, settled and open amounts, by partner, due date and number. With
//    the default criteria: every document due this month (the document
//    dates unticked, the due dates ticked). With both due dates unticked
//    only documents that have a due date are listed, of any due date.
//  - 出货收款分析表 / 进货付款分析表: the same rows chosen by document date
//    (this month's documents at first, with or without a due date), by
//    partner and number.
//    The status group (所有 / 已收款 / 未收款) keeps every document, the
//    fully settled ones (ze <= yje, overpaid and zero totals included) or
//    the open ones (ze > yje).
//  - 年份收款额表 / 年份付款额表: the money receipts' or payments' amounts of
//    the twelve months of a year, as list and chart.
//  - 往来单位年份收款额表 / 往来单位年份付款额表: the year and its months per
//    partner of the receipts or payments (customers and suppliers are one
//    partner list), narrowed by the partner's region and industry, each
//    with everything below it. A partner code missing from the partner list
//    keeps its row with empty names, and passes no region or industry.
#include "reports/ReportPair.h"
#include "reports/YearlyWindows.h"

// A list of open amounts. `dueDateRequired`: with neither due date ticked,
// documents without a due date are left out.
struct OpenAmountDefinition {
    ReportDefinition report;
    bool dueDateRequired = false;
};

OpenAmountDefinition YsklbReport();     // 应收款列表
OpenAmountDefinition YfklbReport();     // 应付款列表
OpenAmountDefinition ChskfxbReport();   // 出货收款分析表
OpenAmountDefinition JhfkfxbReport();   // 进货付款分析表

YearlyChartDefinition NfskebChart();    // 年份收款额表
YearlyChartDefinition NffkebChart();    // 年份付款额表

YearlyTableDefinition WldwnfskebTable(); // 往来单位年份收款额表
YearlyTableDefinition WldwnffkebTable(); // 往来单位年份付款额表
