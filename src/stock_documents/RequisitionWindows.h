#pragma once
// The windows of the requisition kinds (RequisitionKinds.h) under their
// class names, made for each kind by its tag. Every window is the document
// framework's or the report pair's, driven by the kind's definition: the dialogs
// are the borrowing kinds' templates (BorrowingWindows.h); the list is the
// framework's with its lines' quantity before the unit, the reports show
// quantities only (RequisitionReports.h).
//
//   list            Tsp_<doc>gl_frm        "领用单管理" …
//   new document    Tsp_<doc>gladd_frm     "添加领用单" …
//   edit            Tsp_<doc>glupdate_frm  "修改领用单" …
//   entry settings  Tsp_<doc>glsz_frm      "设置"
//   search          Tsp_<doc>glfind_frm    "查询"
//   line import     Tsp_djdr_<doc>_frm     "导入"
//   detail report   Tsp_<doc>mx_frm        "领用单明细表" …, criteria Tsp_<doc>mxfind_frm
//   summary report  Tsp_<doc>hz_frm        "领用单汇总表" …, criteria Tsp_<doc>hzfind_frm
#include "stock_documents/BorrowingWindows.h"
#include "stock_documents/RequisitionReports.h"

namespace requisition {

// The kinds, as template arguments: the code, the caption of the department
// and whether the search shows 审核 | 作废 above the department's row.
struct Lyd {
    static constexpr char code[] = "lyd";
    static constexpr const char *department = "领用部门";
    static constexpr bool statesFirst = true;
};
struct Lyghd {
    static constexpr char code[] = "lyghd";
    static constexpr const char *department = "归还部门";
    static constexpr bool statesFirst = false;
};

// The dialogs and the reports' criteria are the borrowing kinds'.
using borrowing::Edit;
using borrowing::Entry;
using borrowing::Import;
using borrowing::ReportCriteria;
using borrowing::Search;
using borrowing::Settings;
using borrowing::DefinitionOfKind;

// The list: the framework's, with the quantity of a line before its unit.
class ListWindow : public DocumentListWindow {
public:
    ListWindow(const DocumentKind &kind, QWidget *parent);
};

template <class K>
class List : public ListWindow {
public:
    explicit List(QWidget *parent = nullptr) : ListWindow(DefinitionOfKind<K>(), parent) {}
};

// The report windows, showing quantities only.
template <class K, BorrowingReport R>
class Report : public ReportWindow {
public:
    explicit Report(QWidget *parent = nullptr) : ReportWindow(RequisitionReportDefinition(DefinitionOfKind<K>(), R), parent) {}

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new ReportCriteria<K, R>(this); }
};

} // namespace requisition

// ---------------------------------------------------------------- 领用单
using Tsp_lydgl_frm = requisition::List<requisition::Lyd>;
using Tsp_lydgladd_frm = requisition::Entry<requisition::Lyd>;
using Tsp_lydglupdate_frm = requisition::Edit<requisition::Lyd>;
using Tsp_lydglsz_frm = requisition::Settings<requisition::Lyd>;
using Tsp_lydglfind_frm = requisition::Search<requisition::Lyd>;
using Tsp_djdr_lyd_frm = requisition::Import<requisition::Lyd>;
using Tsp_lydmx_frm = requisition::Report<requisition::Lyd, BorrowingReport::Detail>;
using Tsp_lydmxfind_frm = requisition::ReportCriteria<requisition::Lyd, BorrowingReport::Detail>;
using Tsp_lydhz_frm = requisition::Report<requisition::Lyd, BorrowingReport::Summary>;
using Tsp_lydhzfind_frm = requisition::ReportCriteria<requisition::Lyd, BorrowingReport::Summary>;

// ---------------------------------------------------------------- 领用归还单
using Tsp_lyghdgl_frm = requisition::List<requisition::Lyghd>;
using Tsp_lyghdgladd_frm = requisition::Entry<requisition::Lyghd>;
using Tsp_lyghdglupdate_frm = requisition::Edit<requisition::Lyghd>;
using Tsp_lyghdglsz_frm = requisition::Settings<requisition::Lyghd>;
using Tsp_lyghdglfind_frm = requisition::Search<requisition::Lyghd>;
using Tsp_djdr_lyghd_frm = requisition::Import<requisition::Lyghd>;
using Tsp_lyghdmx_frm = requisition::Report<requisition::Lyghd, BorrowingReport::Detail>;
using Tsp_lyghdmxfind_frm = requisition::ReportCriteria<requisition::Lyghd, BorrowingReport::Detail>;
using Tsp_lyghdhz_frm = requisition::Report<requisition::Lyghd, BorrowingReport::Summary>;
using Tsp_lyghdhzfind_frm = requisition::ReportCriteria<requisition::Lyghd, BorrowingReport::Summary>;
