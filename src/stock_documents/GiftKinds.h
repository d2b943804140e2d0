#pragma once
// Gifts: goods received from a partner as a gift (hzd 获赠单) and goods given
// to a partner (zsd 赠送单). Both name a partner with a contact, a tax rate
// (recorded and printed; no amount is computed from it) and one warehouse,
// and carry priced lines; a gift names no source document and nothing refers
// to it. Approving a gift received adds each line's quantity to the stock of
// its warehouse, approving a gift given takes it out; unapproving and voiding
// move it back (documents/ApprovalService.h). Saving never moves stock.
//
// The two kinds are the borrowing kinds' design (BorrowingKinds.h) with their
// own data (StockDocumentKinds.cpp): code, name, number series KH / KZ, the
// direction and the captions of their warehouse and date, the price new lines
// start with (purchase price for gifts received, retail price for gifts
// given) and the picker codes. Their windows (GiftWindows.h) are the same
// templates under the gift class names.

struct KindDefinition;

// The windows of a gift kind: built, with the kind's class names.
void CompleteGiftKind(KindDefinition &definition);
