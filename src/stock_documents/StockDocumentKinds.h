#pragma once
// The stock documents: issues to departments and their returns (lyd,
// lyghd), borrowing in and out with their returns (jrd, jrghd, jcd, jcghd),
// gifts received and given (hzd, zsd), transfers (spdb), losses and surpluses
// (spbs, spby), other receipts and issues (qtrk, qtck) and stocktaking
// (sppd); each a registered document definition (documents/KindDefinition.h). The
// windows of other receipts and issues (OtherStockDocuments.h,
// OtherStockReports.h), of borrowing and lending (BorrowingKinds.h), of
// gifts (GiftKinds.h) and of issues to departments and their returns
// (RequisitionKinds.h) are built.

// Registers the fourteen kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterStockDocumentKinds();
