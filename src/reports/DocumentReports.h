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
#include "reports/ReportPair.h"

namespace DocumentReports {

ReportColumn Col(const char *field, const char *title, int width, ReportColumn::Mask mask = ReportColumn::Mask::None,
                 ReportColumn::Footer footer = ReportColumn::Footer::None);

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

// The columns of every summary report.
QVector<ReportColumn> SummaryColumns();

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

// A detail report: rows coloured by state, ordered by document and line.
ReportDefinition Detail(const char *unit, const char *caption, const char *menuCode, const QString &head,
                  const QVector<ReportColumn> &columns, const QVector<ReportCriterion> &criteria);
// A summary report over the header and line tables, ordered by goods code.
ReportDefinition Summary(const char *unit, const char *caption, const char *menuCode, const QString &headerTable,
                   const QString &lineTable, const QVector<ReportCriterion> &criteria);

// A kind of stock document as its two reports see it: its header and line
// tables ("sp_qtrkb", "sp_qtrkjlb"), the label of its document date and of its
// one warehouse (a.ckmc; none for a kind with two).
struct StockKind {
    const char *header;
    const char *lines;
    const char *date;
    const char *warehouse;
};

// A kind's criteria for its detail (summary false) or summary report, and its
// detail columns.
using StockKindCriteria = QVector<ReportCriterion> (*)(const StockKind &kind, bool summary);
using StockKindColumns = QVector<ReportColumn> (*)(const StockKind &kind);

// The detail report of a kind: `headerColumns` ("a.djbh,…") then the shared
// line columns, over the kind's tables.
ReportDefinition KindDetail(const StockKind &kind, const char *unit, const char *caption, const char *menuCode,
                      const QString &headerColumns, StockKindColumns columns, StockKindCriteria criteria);
// The summary report of a kind over its tables.
ReportDefinition KindSummary(const StockKind &kind, const char *unit, const char *caption, const char *menuCode,
                       StockKindCriteria criteria);

} // namespace DocumentReports
