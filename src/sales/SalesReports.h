#pragma once
// The detail and summary reports of the sales documents: quotations
// (sp_xsbjb), orders (sp_xsddb) and shipments (sp_xschb), each a ReportDefinition
// of the document report shape (DocumentReports.h), the partner being the
// customer. The detail reports carry the customer's staff and department as
// copied onto the header (主任, 开发员, 跟单员, 业务员, 所属部门).
//
// Shipments have the issuing warehouse (出库仓库, a warehouse filter text), a
// due date (收款期限), the customer's document number (客户单号) and the
// source order of each line (订单单号). Orders have no warehouse and no
// source; their document date keeps the label 出货日期 as on the order's own
// windows. Quotations have none of these; their date is the 报价日期.
//
// Returns (sp_xsthb) and exchanges (sp_xshhb) have the warehouse the goods
// come back to (入库仓库) or leave (出库仓库), the customer's document
// number and, per line, the order and the shipment it came from (订单单号,
// 出货单号); they have no due date.
#include "reports/ReportPair.h"

ReportDefinition XsbjmxReport(); // 销售报价明细表
ReportDefinition XsbjhzReport(); // 销售报价汇总表
ReportDefinition XsddmxReport(); // 销售订单明细表
ReportDefinition XsddhzReport(); // 销售订单汇总表
ReportDefinition XschmxReport(); // 销售出货明细表
ReportDefinition XschhzReport(); // 销售出货汇总表
ReportDefinition XsthmxReport(); // 销售退货明细表
ReportDefinition XsthhzReport(); // 销售退货汇总表
ReportDefinition XshhmxReport(); // 销售换货明细表
ReportDefinition XshhhzReport(); // 销售换货汇总表
