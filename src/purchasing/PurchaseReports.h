#pragma once
// The detail and summary reports of the purchase documents: requisitions
// (sp_cgsqb), orders (sp_cgddb) and receipts (sp_cgzhb), each a ReportSpec
// of the document report shape (DocumentReports.h), the partner being the
// supplier.
#include "reports/ReportPair.h"

ReportSpec CgsqmxReport(); // 采购申请明细表
ReportSpec CgsqhzReport(); // 采购申请汇总表
ReportSpec CgddmxReport(); // 采购订单明细表
ReportSpec CgddhzReport(); // 采购订单汇总表
ReportSpec CgzhmxReport(); // 采购进货明细表
ReportSpec CgzhhzReport(); // 采购进货汇总表
