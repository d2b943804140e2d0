#pragma once
// Losses (spbs, "商品报损": goods written off, taken out of one warehouse on
// approval) and overflows (spby, "商品报溢": surplus goods written on, put into
// one warehouse on approval): twin kinds without a partner, differing only
// in their data (engine/kinds/StockKindData.cpp). Header: date and staff, the
// warehouse ComboBox120 (出库仓库 / 入库仓库, always required), the number and
// the remark. Their list, entry, edit, settings and import windows are the
// framework's; the print names the warehouse in "Memo450".
#include <QVector>

#include "documents/KindDefinition.h"

// The search "查询" of a loss or overflow list, conditions in this order:
// 单据编号 Edit1, 备注% Edit2, 经办人编号 Edit5 (▼ SpeedButton4), 经办人姓名
// Edit6, 审核 ComboBox1, 作废 ComboBox2, the warehouse ComboBox120 under the
// kind's caption (多仓库 SpeedButton81; a malformed filter text shows
// "出库仓库不规范!" / "入库仓库不规范!"), the document dates DateTimePicker1..2.
QVector<ReportCriterion> AdjustmentSearchCriteria(const KindDefinition &definition);

// Puts the header blocks and the search of a loss or overflow into its
// definition; built.
void StateAdjustmentWindows(KindDefinition &definition);
