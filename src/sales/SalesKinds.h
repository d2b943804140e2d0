#pragma once
// The sales kinds: quotations (xsbj), orders (xsdd), shipments (xsch),
// returns (xsth) and exchanges (xshh), each a registered document definition
// (documents/KindDefinition.h). The definitions hold their data, routes, popups and
// searches; each kind has its detail and summary reports (SalesReports.h).

// Registers the five kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterSalesKinds();
