#pragma once
// The detail and summary reports of the purchase documents: requisitions
// (sp_cgsqb), orders (sp_cgddb) and receipts (sp_cgzhb), each a ReportSpec
// (ReportPair.h).
//
// Detail reports: one row per document line with its header's columns;
// approved documents blue, void ones red. A document without lines gives one
// row with empty goods columns (the headers are joined to their lines).
// Summary reports: one row per goods code of the matching lines, with the
// goods' current name, barcode, model (规格), unit, category and remark from
// the goods master, the summed quantity (sumsl), the summed amount (sumwqsje)
// and the quantity-weighted average price (avgwqsdj). Goods whose quantities
// sum to zero have no average: the value is empty (shown as 0 through the
// price mask), never a division by zero or by a rounding remainder.
//
// Every report shows documents in every state: approval is only a criterion,
// and void documents are left out only while "作废" says "N" (its default).
#include "reports/ReportPair.h"

ReportSpec CgsqmxReport(); // 采购申请明细表
ReportSpec CgsqhzReport(); // 采购申请汇总表
ReportSpec CgddmxReport(); // 采购订单明细表
ReportSpec CgddhzReport(); // 采购订单汇总表
ReportSpec CgzhmxReport(); // 采购进货明细表
ReportSpec CgzhhzReport(); // 采购进货汇总表
