#pragma once
// Puts every window of the business areas on its main-menu entry. Each area
// has its own registration function; RegisterAllWindows calls them all and
// runs once, before the main window builds its menu.
void RegisterShellWindows();
void RegisterAdminWindows();
void RegisterTreeWindows();
void RegisterFlatListWindows();
void RegisterPersonnelWindows();
void RegisterPartnerWindows();
void RegisterGoodsWindows();
void RegisterStockWindows();
// Registers every area's document kinds (again: afresh), then puts the list of
// each kind whose windows are built, and the reports of each kind that has
// them, on their menu entries.
void RegisterDocumentWindows();
// Registers every area's document kinds (again: afresh); also for tests.
void RegisterAllDocumentKinds();
void RegisterPurchaseReportWindows(); // the purchase analyses
void RegisterSalesAnalysisWindows();
void RegisterMoneyAnalysisWindows(); // receivables, payables and the money analyses

void RegisterAllWindows();
