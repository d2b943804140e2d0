#pragma once
// What the stocktaking kind (sppd, "商品盘点") has of its own beyond the
// data of its definition (engine/kinds/StockKindData.cpp): its header, its
// search and its windows.
#include <QVector>

#include "documents/KindDefinition.h"

// The search of the stocktaking list (Tsp_sppdglfind_frm), conditions in
// this order: 单据编号 Edit1, 备注% Edit12, 经办人编号 Edit5 (▼ SpeedButton4),
// 经办人姓名 Edit6, 审核 ComboBox1, 作废 ComboBox2, 盘点仓库 ComboBox3 (多仓库
// SpeedButton81), 盘点日期 DateTimePicker1..2 (kdrq), 审核日期
// DateTimePicker5..6 (shrq).
QVector<ReportCriterion> StocktakingSearchCriteria(const KindDefinition &definition);

// Puts the stocktaking's header, search and windows into its definition.
// Header of the entry and edit dialogs: 盘点日期 and 经办人, 单据编号, then
// 盘点仓库 Edit3 (read-only: the new document fills it by "盘仓库&N", the
// edit dialog shows the stored one; the save looks its code up, "盘点仓库不能
// 为空!", "盘点仓库不存在!") and 备注 Edit8. Windows of its own: the list
// Tsp_sppdgl_frm, the count dialogs Tsp_sppdgladd_frm and
// Tsp_sppdglupdate_frm; its reports are StocktakingReport
// (StocktakingReports.h); the settings, the line import and the report
// windows are the framework's.
void StateStocktakingWindows(KindDefinition &definition);
