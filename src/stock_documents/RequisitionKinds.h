#pragma once
// Requisitions for use: goods a department takes out of a warehouse for its
// own use (lyd 领用单) and the goods it brings back (lyghd 领用归还单). The
// two kinds are one design and differ only in their data
// (engine/kinds/StockKindData.cpp): code, name, number series,
// the stock direction of their one warehouse (lyd takes goods out, lyghd
// brings them in), the date, warehouse and department captions and the
// picker codes.
//
// They carry no prices: a document names a department (bmbh, a department
// tree code, and its name bmmc, only ever picked) in place of a partner, and
// its lines hold goods and quantities with a remark. A return names no
// requisition: nothing links it to one or limits its goods or quantities.
// Approving moves each line's quantity out of or into the warehouse;
// unapproving and voiding move it back (engine/ApprovalService.h).
//
// Their windows are the document framework's, made from the definitions;
// the list's lines show the quantity before the unit. Each kind has its
// report pair (RequisitionReports.h).
#include <QVector>

#include "reports/ReportPair.h"

struct KindDefinition;

// The window part of the two kinds: their header blocks (date and staff,
// warehouse, department, number, remark) and their reports; built. The
// list's columns and lines and the print's department object are in their
// data.
void CompleteRequisitionKind(KindDefinition &definition);

// The search "查询" of a requisition list, conditions in the order they are
// added: 单据编号, 备注%, 经办人编号, 经办人姓名, 审核, 作废, the department
// (the picked department and every one below it), the warehouse (a warehouse
// filter text under the kind's warehouse caption, with 多仓库), then the
// document dates (unticked). `statesFirst`: the row 审核 | 作废 stands above
// the row department | warehouse (the requisition's dialog), else below it.
QVector<ReportCriterion> RequisitionSearchCriteria(const KindDefinition &definition, bool statesFirst);
