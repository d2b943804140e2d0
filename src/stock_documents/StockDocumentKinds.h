#pragma once
// The stock documents: issues to departments and their returns (lyd,
// lyghd), borrowing in and out with their returns (jrd, jrghd, jcd, jcghd),
// gifts received and given (hzd, zsd), transfers (spdb), losses and surpluses
// (spbs, spby), other receipts and issues (qtrk, qtck) and stocktaking
// (sppd); each a registered document definition (documents/KindDefinition.h):
// their data as the engine states it (engine/kinds/StockKindData.cpp) with
// their header blocks, searches and reports, the framework making their
// windows (OtherStockDocuments.h, BorrowingKinds.h,
// RequisitionKinds.h, TransferKind.h, AdjustmentKinds.h; the count sheet of
// stocktaking is its own, StocktakingKind.h).

// Registers the fourteen kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterStockDocumentKinds();
