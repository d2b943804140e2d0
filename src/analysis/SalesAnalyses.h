#pragma once
// The sales analyses: what was shipped, read from the sales shipments only
// (sp_xschb, sp_xschjlb) with the goods master (sp_spb) and the partner
// table (sp_wldwb). They write nothing; sales returns, exchanges, orders and
// quotations are never read.
//
// Rankings, sales detail and summary, yearly charts and yearly tables:
// void shipments never count, unapproved ones do. A line's cost is its
// quantity times the goods' cost price as it stands in the goods master when
// the report runs (0 for goods without a cost price or without a master
// row), its profit the amount less that cost; both are summed line by line,
// so a changed cost price changes every past profit at the next query. An
// average unit price is the amount over the quantity (summed amount over
// summed quantity in a summary) and stays empty where the quantity is zero.
// Goods rows show the line's goods code with the goods' current master data,
// customer rows the shipment's customer code with the partner's current
// name, region and industry.
//
//  - Rankings (排行榜): every goods or customer of the matching lines once,
//    the measure descending, equal measures by code.
//  - 商品/客户销售明细表: one row per line with the names copied onto the
//    shipment; 商品/客户销售汇总表: one row per goods or customer.
//  - 年份销售额表 / 年份销售利润表: the twelve months of a year, list and chart.
//  - 商品/客户年份销售…表: the year and its months per goods or customer.
//
// Performance reports (业绩明细表 / 业绩汇总表): every line amount of a
// shipment counts in full for the department and for each of the four staff
// roles (主任, 开发员, 跟单员, 业务员) recorded on its header; a shipment
// without lines still gives its row. Void shipments are left out only while
// 作废 keeps its "N". The summaries total per recorded code and name; the
// shipments that record nobody for the role are one row with an empty name,
// listed first.
#include "reports/ReportPair.h"
#include "reports/YearlyWindows.h"

ReportDefinition SpxslphbReport();    // 商品销售量排行榜
ReportDefinition SpxsephbReport();    // 商品销售额排行榜
ReportDefinition SpxslrphbReport();   // 商品销售利润排行榜
ReportDefinition KhxsephbReport();    // 客户销售额排行榜
ReportDefinition KhxslrphbReport();   // 客户销售利润排行榜

ReportDefinition SpxsmxReport();      // 商品销售明细表
ReportDefinition SpxshzReport();      // 商品销售汇总表
ReportDefinition KhxsmxReport();      // 客户销售明细表
ReportDefinition KhxshzReport();      // 客户销售汇总表

YearlyChartDefinition NfxsebChart();  // 年份销售额表
YearlyChartDefinition NfxslrbChart(); // 年份销售利润表

YearlyTableDefinition SpnfxslbTable();  // 商品年份销售量表
YearlyTableDefinition SpnfxsebTable();  // 商品年份销售额表
YearlyTableDefinition SpnfxslrbTable(); // 商品年份销售利润表
YearlyTableDefinition KhnfxsebTable();  // 客户年份销售额表
YearlyTableDefinition KhnfxslrbTable(); // 客户年份销售利润表

ReportDefinition BmyjmxReport();      // 部门业绩明细表
ReportDefinition ZryjmxReport();      // 主任业绩明细表
ReportDefinition KfyyjmxReport();     // 开发员业绩明细表
ReportDefinition GdyyjmxReport();     // 跟单员业绩明细表
ReportDefinition YwyyjmxReport();     // 业务员业绩明细表
ReportDefinition BmyjhzReport();      // 部门业绩汇总表
ReportDefinition ZryjhzReport();      // 主任业绩汇总表
ReportDefinition KfyyjhzReport();     // 开发员业绩汇总表
ReportDefinition GdyyjhzReport();     // 跟单员业绩汇总表
ReportDefinition YwyyjhzReport();     // 业务员业绩汇总表
