#pragma once
// The shape shared by the detail and summary reports of the document kinds
// (ReportPair.h): the header table joined to its lines ("a" and "b"), and for
// summaries the goods master ("c").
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
#include <QPair>

#include "reports/ReportPair.h"

struct DocumentKind;

namespace DocumentReports {

using namespace ReportTerms;

ReportColumn Col(const char *field, const char *title, int width, ReportColumn::Mask mask = ReportColumn::Mask::None,
                 ReportColumn::Footer footer = ReportColumn::Footer::None);

// Detail columns: the goods of a line (商品编号, 商品名称, 商品规格, 分类名称,
// 单位), and with its 数量, 单价 and 金额 (masks and footers); the partner's
// address (地址, 电话, 传真); the contact, the staff and the states (联系人,
// 部门, 联系电话, 经办人, 审核, 作废).
QVector<ReportColumn> GoodsColumns();
QVector<ReportColumn> PricedGoodsColumns();
QVector<ReportColumn> AddressColumns();
QVector<ReportColumn> ContactAndStateColumns();

// The header columns every detail query starts with ("a.djbh,…,a.sfzf,").
QString CommonHeaderColumns();
// The line columns every detail query starts with ("b.spbh,…,b.bz").
QString CommonLineColumns();

// "select  <header columns>,  <line columns>  from  ( <header> as a left join
// <lines> as b  on a.djbh=b.djbh) ".
QString DetailHead(const QString &headerColumns, const QString &lineColumns, const QString &headerTable,
                   const QString &lineTable);
// The per-goods summary over the header and line tables and the goods master.
QString SummaryHead(const QString &headerTable, const QString &lineTable);
// A per-goods summary selecting `sums` ("sum(b.sl) as sumsl, …") after the
// goods columns; `withLinesOnly`: documents without lines are left out
// (header and lines inner-joined).
QString GoodsSummaryHead(const QString &sums, const QString &headerTable, const QString &lineTable,
                         bool withLinesOnly = false);

// The columns of every summary report.
QVector<ReportColumn> SummaryColumns();

// The goods boxes of the document reports and analyses (tabs 0..4): 商品编号
// on the line (b.spbh), then 商品名称%, 条形码%, 商品规格% and 分类名称 on
// the goods columns of the table aliased `goods` ("b" the lines, "c" the
// goods master …).
QVector<ReportCriterion> GoodsNameCriteria(const QString &goods);
// The goods boxes every document report starts with (tabs 0..5): 商品编号
// on the lines, 商品名称%, 条形码%, 商品规格%, 分类名称 and 单位 on the lines in
// detail reports, on the goods master in summary reports.
QVector<ReportCriterion> GoodsCriteria(bool summary);
// The criteria of every document report, in the order their conditions are
// added: the goods (on the lines in detail reports, on the goods master in
// summary reports; the goods code always on the lines), the document and
// partner (`partner`: "供应商" or "客户", labelling its code and name boxes;
// empty for kinds without a partner), the person, settlement (left out for
// kinds without one), approval and void. 审核 and 作废 take the places
// approvedTab and approvedTab + 1.
QVector<ReportCriterion> CommonCriteria(bool summary, const QString &partner, int approvedTab,
                                        bool settlement = true);
// The document dates (a.kdrq, DateTimePicker1/2), ticked.
ReportCriterion DocumentDates(const QString &label, int tab);
// The due dates (a.fkqx, DateTimePicker5/6), unticked.
ReportCriterion DueDates(const QString &label, int tab);

// An analysis over documents: its rights are the menu code with "f1".."f4"
// before its closing "z", its column dialog 180 wide, void documents never
// count.
ReportDefinition Analysis(const char *unit, const char *caption, const char *menuCode);

// A detail report: rows coloured by state, ordered by document and line.
ReportDefinition Detail(const char *unit, const char *caption, const char *menuCode, const QString &head,
                  const QVector<ReportColumn> &columns, const QVector<ReportCriterion> &criteria);
// A summary report over the header and line tables, ordered by goods code.
ReportDefinition Summary(const char *unit, const char *caption, const char *menuCode, const QString &headerTable,
                   const QString &lineTable, const QVector<ReportCriterion> &criteria);

// A kind's report named after the kind: unit sp_<doc>mx or sp_<doc>hz,
// caption "<name>明细表" or "<name>汇总表", the kind's menu code. The detail
// report selects `headerColumns` ("a.djbh,…") and `lineColumns` over the
// kind's tables; the summary sums the kind's lines per goods.
ReportDefinition KindDetailReport(const DocumentKind &kind, const QString &headerColumns, const QString &lineColumns,
                                  const QVector<ReportColumn> &columns, const QVector<ReportCriterion> &criteria);
ReportDefinition KindSummaryReport(const DocumentKind &kind, const QVector<ReportCriterion> &criteria);

// What a partner document's reports show besides the shared columns and
// criteria, as the kind states it.
struct PartnerReportShape {
    QVector<QPair<QString, QString>> links; // line fields naming source documents, with their titles
    bool department = false;   // a.bmmc (the kind's department caption) and its criterion
    bool warehouse = false;    // a.ckmc (the kind's warehouse caption) after the date
    bool partnerDocNo = false; // a.wldwdh, "<partner>单号"
    bool dueDate = false;      // a.fkqx, 付款期限 / 收款期限
    bool staff = false;        // the customer's staff (主任 … 所属部门) after the fax
    // The dialog places the partner's number before a single link and alone
    // in its row after two; otherwise after the links.
    bool partnerNumberPaired = false;
};

// The detail or summary report of a purchase or sales kind: the header
// columns and the kind's own (department, due date, warehouse, tax rate,
// settlement, partner's number, staff), its lines with their links; the
// shared criteria with the partner, then the department, the links, the
// partner's number, the warehouse, the document dates and the due dates.
// The box beside 结帐方式 (tab 12) holds the warehouse, else the
// department, else the first link; the others follow from tab 14, then
// 审核 | 作废, the document dates and the due dates.
ReportDefinition PartnerDocumentReport(const DocumentKind &kind, KindReport role, const PartnerReportShape &shape);

} // namespace DocumentReports
