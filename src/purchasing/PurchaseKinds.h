#pragma once
// The purchase kinds: requisitions (cgsq), orders (cgdd), receipts (cgzh),
// returns (cgth) and exchanges (cghh), each a registered document definition
// (documents/KindDefinition.h), each with its windows and its two reports.

// Registers the five kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterPurchaseKinds();
