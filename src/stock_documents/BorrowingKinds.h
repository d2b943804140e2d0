#pragma once
// Borrowing and lending: goods borrowed in from a partner (jrd 借入单), the
// borrowed goods given back (jrghd 借入归还单), goods lent out (jcd 借出单)
// and the lent goods taken back (jcghd 借出归还单). The four kinds are one
// design and differ only in their data (engine/kinds/StockKindData.cpp): code, name,
// number series, the stock direction of their one warehouse (jrd and jcghd
// bring goods in, jrghd and jcd take them out), the warehouse and date
// captions, the price the goods lines start with (purchase price for the
// borrowing kinds, retail price for the lending kinds) and the picker codes.
//
// A return is a document of its own: it names no loan, and nothing keeps a
// balance of goods still borrowed or lent. Approving a document moves each
// line's quantity into or out of its warehouse; unapproving and voiding move
// it back (engine/ApprovalService.h).
//
// Gifts received (hzd 获赠单) and given (zsd 赠送单) are the same design with
// their own data: a partner with a contact, a tax rate (recorded and printed;
// no amount is computed from it), one warehouse, priced lines and no source.
//
// Their windows are the document framework's, made from the definitions;
// the list shows the warehouse column 80 wide. Each kind has its report pair
// (BorrowingReports.h).
#include <QVector>

#include "reports/ReportPair.h"

struct KindDefinition;

// The search "查询" of a borrowing, lending or gift list, conditions in the order
// they are added: 单据编号, 备注%, 往来单位编号, 往来单位名称%, 经办人编号,
// 经办人姓名, 审核, 作废, the warehouse (a warehouse filter text under the
// kind's warehouse caption, with 多仓库), then the document dates (unticked).
// The tab order puts the warehouse after the staff.
QVector<ReportCriterion> BorrowingSearchCriteria(const KindDefinition &definition);
