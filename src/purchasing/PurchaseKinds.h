#pragma once
// The purchase kinds: requisitions (cgsq), orders (cgdd), receipts (cgzh),
// returns (cgth) and exchanges (cghh), each a registered document spec
// (documents/DocumentSpec.h). Requisitions, orders and receipts have their
// windows and reports; returns and exchanges their data, search and
// settings so far.

// Registers the five kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterPurchaseKinds();
