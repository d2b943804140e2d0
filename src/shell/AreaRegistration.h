#pragma once
// What the business areas and the administration bring to the program, as the shell calls it at
// start-up: every area's registration functions, declared here and defined
// in the area named beside each. The shell reaches the areas through these
// declarations and the link only, never through an area's own headers.
#include "common/MenuWindows.h"

// The document kinds each area owns (documents/KindDefinition.h); a later call
// states them afresh.
void RegisterPurchaseKinds();      // purchasing/PurchaseKinds.cpp
void RegisterSalesKinds();         // sales/SalesKinds.cpp
void RegisterStockDocumentKinds(); // stock_documents/StockDocumentKinds.cpp
void RegisterMoneyKinds();         // money/MoneyKinds.cpp

// The windows each area puts on the main menu (common/MenuWindows.h).
AreaMenuWindows ReferenceMenuWindows();     // reference/ReferenceMenuWindows.cpp
AreaMenuWindows PartnersGoodsMenuWindows(); // partners_goods/PartnersGoodsMenuWindows.cpp
AreaMenuWindows StockMenuWindows();         // pickers_stock/StockMenuWindows.cpp
AreaMenuWindows AnalysisMenuWindows();      // analysis/AnalysisMenuWindows.cpp
// The list and the reports of every registered kind, as far as they are built.
AreaMenuWindows KindMenuWindows(); // documents/KindMenuWindows.cpp
// The administration windows of "系统设置" and "修改密码".
AreaMenuWindows AdminMenuWindows();   // admin/AdminMenuWindows.cpp
AreaMenuHandlers AdminMenuHandlers(); // admin/AdminMenuWindows.cpp: backup, restore, compaction

// Makes the goods picker the one the criteria dialogs and entry dialogs open.
void InstallGoodsPicker(); // pickers_stock/sp_spselect.cpp
