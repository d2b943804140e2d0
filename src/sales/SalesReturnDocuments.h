#pragma once
// The windows of sales returns (xsth) and sales exchanges (xshh): the
// framework's windows and the report pair under the kinds' class names.
// Both take lines from approved sales shipments through the shipment picker
// (popup "销售出货"): a return marks the shipment's sfone, an exchange its
// sftwo, so a shipment can be taken once into each. A return brings the
// goods back into its warehouse (入库仓库) when approved, an exchange takes
// them out of its own (出库仓库); an exchange has no incoming side. What
// sets the two apart is data of their definitions (SalesKinds.cpp) and reports
// (SalesReports.h).
#include "documents/KindWindows.h"
#include "reports/ReportWindows.h"
#include "sales/SalesReports.h"

// ---------------------------------------------------------------- returns

using Tsp_xsthgl_frm = KindListWindow<"xsth">;
using Tsp_xsthgladd_frm = KindEntryForm<"xsth">;
using Tsp_xsthglupdate_frm = KindEditForm<"xsth">;
using Tsp_xsthglsz_frm = KindSettingsDialog<"xsth">;
using Tsp_xsthglfind_frm = KindSearchDialog<"xsth">;
using Tsp_djdr_xsth_frm = KindImportDialog<"xsth">; // template excel/销售退货单.xlsx
using Tsp_xsthmx_frm = ReportWindowOf<XsthmxReport>;
using Tsp_xsthmxfind_frm = CriteriaDialogOf<XsthmxReport>;
using Tsp_xsthhz_frm = ReportWindowOf<XsthhzReport>;
using Tsp_xsthhzfind_frm = CriteriaDialogOf<XsthhzReport>;

// ---------------------------------------------------------------- exchanges

using Tsp_xshhgl_frm = KindListWindow<"xshh">;
using Tsp_xshhgladd_frm = KindEntryForm<"xshh">;
using Tsp_xshhglupdate_frm = KindEditForm<"xshh">;
using Tsp_xshhglsz_frm = KindSettingsDialog<"xshh">;
using Tsp_xshhglfind_frm = KindSearchDialog<"xshh">;
using Tsp_djdr_xshh_frm = KindImportDialog<"xshh">; // template excel/销售换货单.xlsx
using Tsp_xshhmx_frm = ReportWindowOf<XshhmxReport>;
using Tsp_xshhmxfind_frm = CriteriaDialogOf<XshhmxReport>;
using Tsp_xshhhz_frm = ReportWindowOf<XshhhzReport>;
using Tsp_xshhhzfind_frm = CriteriaDialogOf<XshhhzReport>;
