#pragma once
// The detail and summary reports of the purchase documents: requisitions
// (sp_cgsqb), orders (sp_cgddb), receipts (sp_cgzhb), returns (sp_cgthb) and
// exchanges (sp_cghhb), each a ReportDefinition of the document report shape
// (DocumentReports.h), the partner being the supplier. Returns and exchanges
// show the receipt each line came from (进货单号, zhdh) and have no due date;
// their warehouse is the one the goods leave (出库仓库).
#include "reports/ReportPair.h"

ReportDefinition CgsqmxReport(); // 采购申请明细表
ReportDefinition CgsqhzReport(); // 采购申请汇总表
ReportDefinition CgddmxReport(); // 采购订单明细表
ReportDefinition CgddhzReport(); // 采购订单汇总表
ReportDefinition CgzhmxReport(); // 采购进货明细表
ReportDefinition CgzhhzReport(); // 采购进货汇总表
ReportDefinition CgthmxReport(); // 采购退货明细表
ReportDefinition CgthhzReport(); // 采购退货汇总表
ReportDefinition CghhmxReport(); // 采购换货明细表
ReportDefinition CghhhzReport(); // 采购换货汇总表
