#pragma once
// The money kinds: receipts (skd), which settle sales shipments, and payments
// (fkd), which settle purchase receipts; each a registered document spec
// (documents/DocumentSpec.h). Their windows are not built yet.

// Registers the two kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterMoneyKinds();
