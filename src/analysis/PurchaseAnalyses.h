#pragma once
// The purchase analyses: what was paid for goods and how much was bought,
// read from purchase receipts only (sp_cgzhb, sp_cgzhjlb). Void receipts
// never count, unapproved ones do; returns and exchanges are not taken off.
// Their rights are the menu code with "f1".."f4" before its closing "z".
//
//  - 采购价格分析表: per goods of the matching lines, the highest, lowest
//    and quantity-weighted average unit price, the latest receipt date and
//    the highest unit price paid on that date (dates compared exactly, time
//    of day included). Goods columns from the goods master; a goods whose
//    quantities sum to zero has no average (empty, shown as 0).
//  - 商品历史价格表: every matching line, newest first within a goods, with
//    the names as they were on the receipt (only the unit from the master)
//    and the effective price je/sl.
//  - 年份采购额表: the twelve months of a year as list and chart.
//  - 商品年份采购额表 / 供应商年份采购额表: the year and its months per goods
//    (the line's goods code, names from the goods master) and per supplier
//    (the receipt's supplier code, names from the partner table). A goods
//    criterion narrows a supplier's amounts to those goods and the other way
//    round. 供应商名称% tests the name copied onto the receipt in the goods
//    table and the partner's current name in the supplier table.

#include "reports/ReportPair.h"
#include "reports/YearlyWindows.h"

ReportDefinition CgjgfxbReport();          // 采购价格分析表
ReportDefinition SplsjgbReport();          // 商品历史价格表
YearlyChartDefinition NfcgebChart();       // 年份采购额表
YearlyTableDefinition SpnfcgebTable();     // 商品年份采购额表
YearlyTableDefinition GysnfcgebTable();    // 供应商年份采购额表
