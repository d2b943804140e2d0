#pragma once
// The windows of the gift kinds (GiftKinds.h) under their class names, made
// from the borrowing kinds' templates (BorrowingWindows.h) by the kinds' tags.
//
//   list            Tsp_<doc>gl_frm        "获赠单管理", "赠送单管理"
//   new document    Tsp_<doc>gladd_frm     "添加获赠单" …
//   edit            Tsp_<doc>glupdate_frm  "修改获赠单" …
//   entry settings  Tsp_<doc>glsz_frm      "设置"
//   search          Tsp_<doc>glfind_frm    "查询"
//   line import     Tsp_djdr_<doc>_frm     "导入"
//   detail report   Tsp_<doc>mx_frm        "获赠单明细表" …, criteria Tsp_<doc>mxfind_frm
//   summary report  Tsp_<doc>hz_frm        "获赠单汇总表" …, criteria Tsp_<doc>hzfind_frm
#include "stock_documents/BorrowingWindows.h"

namespace gifts {

struct Hzd {
    static constexpr char code[] = "hzd";
};
struct Zsd {
    static constexpr char code[] = "zsd";
};

} // namespace gifts

// ---------------------------------------------------------------- 获赠单
using Tsp_hzdgl_frm = borrowing::List<gifts::Hzd>;
using Tsp_hzdgladd_frm = borrowing::Entry<gifts::Hzd>;
using Tsp_hzdglupdate_frm = borrowing::Edit<gifts::Hzd>;
using Tsp_hzdglsz_frm = borrowing::Settings<gifts::Hzd>;
using Tsp_hzdglfind_frm = borrowing::Search<gifts::Hzd>;
using Tsp_djdr_hzd_frm = borrowing::Import<gifts::Hzd>;
using Tsp_hzdmx_frm = borrowing::Report<gifts::Hzd, BorrowingReport::Detail>;
using Tsp_hzdmxfind_frm = borrowing::ReportCriteria<gifts::Hzd, BorrowingReport::Detail>;
using Tsp_hzdhz_frm = borrowing::Report<gifts::Hzd, BorrowingReport::Summary>;
using Tsp_hzdhzfind_frm = borrowing::ReportCriteria<gifts::Hzd, BorrowingReport::Summary>;

// ---------------------------------------------------------------- 赠送单
using Tsp_zsdgl_frm = borrowing::List<gifts::Zsd>;
using Tsp_zsdgladd_frm = borrowing::Entry<gifts::Zsd>;
using Tsp_zsdglupdate_frm = borrowing::Edit<gifts::Zsd>;
using Tsp_zsdglsz_frm = borrowing::Settings<gifts::Zsd>;
using Tsp_zsdglfind_frm = borrowing::Search<gifts::Zsd>;
using Tsp_djdr_zsd_frm = borrowing::Import<gifts::Zsd>;
using Tsp_zsdmx_frm = borrowing::Report<gifts::Zsd, BorrowingReport::Detail>;
using Tsp_zsdmxfind_frm = borrowing::ReportCriteria<gifts::Zsd, BorrowingReport::Detail>;
using Tsp_zsdhz_frm = borrowing::Report<gifts::Zsd, BorrowingReport::Summary>;
using Tsp_zsdhzfind_frm = borrowing::ReportCriteria<gifts::Zsd, BorrowingReport::Summary>;
