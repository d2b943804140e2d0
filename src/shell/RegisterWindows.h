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
void RegisterDocumentWindows();
void RegisterPurchaseReportWindows();

void RegisterAllWindows();
