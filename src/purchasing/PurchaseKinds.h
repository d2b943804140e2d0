#pragma once
// The purchase kinds: requisitions (cgsq), orders (cgdd), receipts (cgzh),
// returns (cgth) and exchanges (cghh), each a registered document definition
// (documents/KindDefinition.h): their data as the engine states it
// (engine/kinds/PurchaseKindData.cpp) with their header blocks, their
// windows and their two reports.

// Registers the five kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterPurchaseKinds();
