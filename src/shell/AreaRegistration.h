#pragma once
// What the business areas bring to the program, as the shell calls it at
// start-up: every area's registration functions, declared here and defined
// in the area named beside each. The shell reaches the areas through these
// declarations and the link only, never through an area's own headers.
#include <QPair>
#include <QString>
#include <QVector>
#include <functional>

class QWidget;

// Main-menu entries an area brings: the handler ("N415") and the window it opens.
using AreaMenuWindows = QVector<QPair<QString, std::function<QWidget *()>>>;

// The document kinds each area owns (documents/KindDefinition.h); a later call
// states them afresh.
void RegisterPurchaseKinds();      // purchasing/PurchaseKinds.cpp
void RegisterSalesKinds();         // sales/SalesKinds.cpp
void RegisterStockDocumentKinds(); // stock_documents/StockDocumentKinds.cpp
void RegisterMoneyKinds();         // money/MoneyKinds.cpp

// The purchase analyses of 采购管理.
AreaMenuWindows PurchaseAnalysisWindows(); // purchasing/PurchaseAnalysisWindows.cpp
