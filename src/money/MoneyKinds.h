#pragma once
// The money kinds: receipts (skd), which settle sales shipments, and payments
// (fkd), which settle purchase receipts; each a registered KindDefinition
// (documents/KindDefinition.h): their data as the engine states it
// (engine/kinds/MoneyKindData.cpp) with their windows (MoneyDocuments.h), the
// open-amount pickers (OpenAmountPicker.h) and their reports
// (MoneyReports.h).

// Registers the two kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterMoneyKinds();
