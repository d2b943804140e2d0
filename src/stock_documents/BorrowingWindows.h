#pragma once
// The windows of the borrowing and lending kinds (BorrowingKinds.h) under
// their class names: one template per window, made for each kind by its tag.
// Every window is the document framework's or the report pair's, driven by
// the kind's definition; nothing here behaves differently from kind to kind. The
// gift kinds have the same windows (GiftWindows.h); the requisition kinds
// take the dialogs and the reports' criteria (RequisitionWindows.h).
//
//   list            Tsp_<doc>gl_frm        "借入单管理" …
//   new document    Tsp_<doc>gladd_frm     "添加借入单" …
//   edit            Tsp_<doc>glupdate_frm  "修改借入单" …
//   entry settings  Tsp_<doc>glsz_frm      "设置"
//   search          Tsp_<doc>glfind_frm    "查询"
//   line import     Tsp_djdr_<doc>_frm     "导入"
//   detail report   Tsp_<doc>mx_frm        "借入单明细表" …, criteria Tsp_<doc>mxfind_frm
//   summary report  Tsp_<doc>hz_frm        "借入单汇总表" …, criteria Tsp_<doc>hzfind_frm
#include "documents/DocumentFactories.h"
#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"
#include "documents/KindWindows.h"
#include "reports/CriteriaDialog.h"
#include "stock_documents/BorrowingReports.h"

namespace borrowing {

// The kinds, as template arguments.
struct Jrd {
    static constexpr char code[] = "jrd";
};
struct Jrghd {
    static constexpr char code[] = "jrghd";
};
struct Jcd {
    static constexpr char code[] = "jcd";
};
struct Jcghd {
    static constexpr char code[] = "jcghd";
};

template <class K>
const KindDefinition &DefinitionOfKind()
{
    return DefinitionOfKindCode<K::code>();
}

// The list: the framework's, with the warehouse column 80 wide.
class ListWindow : public DocumentListWindow {
public:
    ListWindow(const DocumentKind &kind, QWidget *parent);
};

template <class K>
class List : public ListWindow {
public:
    explicit List(QWidget *parent = nullptr) : ListWindow(DefinitionOfKind<K>(), parent) {}
};

// The dialogs are the framework's, made for the kind by its code (KindWindows.h).
template <class K>
using Entry = KindEntryForm<K::code>;
template <class K>
using Edit = KindEditForm<K::code>;
template <class K>
using Settings = KindSettingsDialog<K::code>;
template <class K>
using Search = KindSearchDialog<K::code>;
template <class K>
using Import = KindImportDialog<K::code>;

// The criteria dialog "查询" of a report window (its form name: the
// window's unit + "find_frm").
template <class K, BorrowingReport R>
class ReportCriteria : public CriteriaDialog {
public:
    explicit ReportCriteria(ReportWindow *window)
        : CriteriaDialog(window->definition().unit + QStringLiteral("find_frm"), window)
    {
    }
};

template <class K, BorrowingReport R>
class Report : public ReportWindow {
public:
    explicit Report(QWidget *parent = nullptr) : ReportWindow(BorrowingReportDefinition(DefinitionOfKind<K>(), R), parent) {}

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new ReportCriteria<K, R>(this); }
};

// The windows of the kind of tag K on its definition: built, with the classes above.
template <class K>
void SetWindows(KindDefinition &s)
{
    s.windows.built = true;
    s.windows.list = WindowOf<List<K>>();
    s.windows.add = ListDialogOf<Entry<K>>();
    s.windows.edit = ListDialogOf<Edit<K>>();
    s.windows.settings = DialogOf<Settings<K>>();
    s.windows.search = SearchDialogOf<Search<K>>();
    s.windows.import = DialogOf<Import<K>>();
    s.windows.detailReport = WindowOf<Report<K, BorrowingReport::Detail>>();
    s.windows.summaryReport = WindowOf<Report<K, BorrowingReport::Summary>>();
}

} // namespace borrowing

// ---------------------------------------------------------------- 借入单
using Tsp_jrdgl_frm = borrowing::List<borrowing::Jrd>;
using Tsp_jrdgladd_frm = borrowing::Entry<borrowing::Jrd>;
using Tsp_jrdglupdate_frm = borrowing::Edit<borrowing::Jrd>;
using Tsp_jrdglsz_frm = borrowing::Settings<borrowing::Jrd>;
using Tsp_jrdglfind_frm = borrowing::Search<borrowing::Jrd>;
using Tsp_djdr_jrd_frm = borrowing::Import<borrowing::Jrd>;
using Tsp_jrdmx_frm = borrowing::Report<borrowing::Jrd, BorrowingReport::Detail>;
using Tsp_jrdmxfind_frm = borrowing::ReportCriteria<borrowing::Jrd, BorrowingReport::Detail>;
using Tsp_jrdhz_frm = borrowing::Report<borrowing::Jrd, BorrowingReport::Summary>;
using Tsp_jrdhzfind_frm = borrowing::ReportCriteria<borrowing::Jrd, BorrowingReport::Summary>;

// ---------------------------------------------------------------- 借入归还单
using Tsp_jrghdgl_frm = borrowing::List<borrowing::Jrghd>;
using Tsp_jrghdgladd_frm = borrowing::Entry<borrowing::Jrghd>;
using Tsp_jrghdglupdate_frm = borrowing::Edit<borrowing::Jrghd>;
using Tsp_jrghdglsz_frm = borrowing::Settings<borrowing::Jrghd>;
using Tsp_jrghdglfind_frm = borrowing::Search<borrowing::Jrghd>;
using Tsp_djdr_jrghd_frm = borrowing::Import<borrowing::Jrghd>;
using Tsp_jrghdmx_frm = borrowing::Report<borrowing::Jrghd, BorrowingReport::Detail>;
using Tsp_jrghdmxfind_frm = borrowing::ReportCriteria<borrowing::Jrghd, BorrowingReport::Detail>;
using Tsp_jrghdhz_frm = borrowing::Report<borrowing::Jrghd, BorrowingReport::Summary>;
using Tsp_jrghdhzfind_frm = borrowing::ReportCriteria<borrowing::Jrghd, BorrowingReport::Summary>;

// ---------------------------------------------------------------- 借出单
using Tsp_jcdgl_frm = borrowing::List<borrowing::Jcd>;
using Tsp_jcdgladd_frm = borrowing::Entry<borrowing::Jcd>;
using Tsp_jcdglupdate_frm = borrowing::Edit<borrowing::Jcd>;
using Tsp_jcdglsz_frm = borrowing::Settings<borrowing::Jcd>;
using Tsp_jcdglfind_frm = borrowing::Search<borrowing::Jcd>;
using Tsp_djdr_jcd_frm = borrowing::Import<borrowing::Jcd>;
using Tsp_jcdmx_frm = borrowing::Report<borrowing::Jcd, BorrowingReport::Detail>;
using Tsp_jcdmxfind_frm = borrowing::ReportCriteria<borrowing::Jcd, BorrowingReport::Detail>;
using Tsp_jcdhz_frm = borrowing::Report<borrowing::Jcd, BorrowingReport::Summary>;
using Tsp_jcdhzfind_frm = borrowing::ReportCriteria<borrowing::Jcd, BorrowingReport::Summary>;

// ---------------------------------------------------------------- 借出归还单
using Tsp_jcghdgl_frm = borrowing::List<borrowing::Jcghd>;
using Tsp_jcghdgladd_frm = borrowing::Entry<borrowing::Jcghd>;
using Tsp_jcghdglupdate_frm = borrowing::Edit<borrowing::Jcghd>;
using Tsp_jcghdglsz_frm = borrowing::Settings<borrowing::Jcghd>;
using Tsp_jcghdglfind_frm = borrowing::Search<borrowing::Jcghd>;
using Tsp_djdr_jcghd_frm = borrowing::Import<borrowing::Jcghd>;
using Tsp_jcghdmx_frm = borrowing::Report<borrowing::Jcghd, BorrowingReport::Detail>;
using Tsp_jcghdmxfind_frm = borrowing::ReportCriteria<borrowing::Jcghd, BorrowingReport::Detail>;
using Tsp_jcghdhz_frm = borrowing::Report<borrowing::Jcghd, BorrowingReport::Summary>;
using Tsp_jcghdhzfind_frm = borrowing::ReportCriteria<borrowing::Jcghd, BorrowingReport::Summary>;
