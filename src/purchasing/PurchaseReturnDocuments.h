#pragma once
// The windows of purchase returns (cgth) and purchase exchanges (cghh): the
// framework's windows and the report pair under the kinds' class names. Both
// take lines from approved purchase receipts through the receipt picker
// (popup "采购进货"): a return marks the receipt's sfone, an exchange its
// sftwo, so a receipt can be taken once into each. Both move stock out of
// their warehouse (出库仓库) when approved; an exchange has no incoming side.
// What sets the two apart is data of their definitions (PurchaseKinds.cpp) and
// reports (PurchaseReports.h).
#include "documents/KindWindows.h"
#include "purchasing/PurchaseReports.h"
#include "reports/ReportWindows.h"

// ---------------------------------------------------------------- returns

using Tsp_cgthgl_frm = KindListWindow<"cgth">;
using Tsp_cgthgladd_frm = KindEntryForm<"cgth">;
using Tsp_cgthglupdate_frm = KindEditForm<"cgth">;
using Tsp_cgthglsz_frm = KindSettingsDialog<"cgth">;
using Tsp_cgthglfind_frm = KindSearchDialog<"cgth">;
using Tsp_djdr_cgth_frm = KindImportDialog<"cgth">; // template excel/采购退货单.xlsx
using Tsp_cgthmx_frm = ReportWindowOf<CgthmxReport>;
using Tsp_cgthmxfind_frm = CriteriaDialogOf<CgthmxReport>;
using Tsp_cgthhz_frm = ReportWindowOf<CgthhzReport>;
using Tsp_cgthhzfind_frm = CriteriaDialogOf<CgthhzReport>;

// ---------------------------------------------------------------- exchanges

using Tsp_cghhgl_frm = KindListWindow<"cghh">;
using Tsp_cghhgladd_frm = KindEntryForm<"cghh">;
using Tsp_cghhglupdate_frm = KindEditForm<"cghh">;
using Tsp_cghhglsz_frm = KindSettingsDialog<"cghh">;
using Tsp_cghhglfind_frm = KindSearchDialog<"cghh">;
using Tsp_djdr_cghh_frm = KindImportDialog<"cghh">; // template excel/采购换货单.xlsx
using Tsp_cghhmx_frm = ReportWindowOf<CghhmxReport>;
using Tsp_cghhmxfind_frm = CriteriaDialogOf<CghhmxReport>;
using Tsp_cghhhz_frm = ReportWindowOf<CghhhzReport>;
using Tsp_cghhhzfind_frm = CriteriaDialogOf<CghhhzReport>;
