#pragma once
// The sales kinds: quotations (xsbj), orders (xsdd), shipments (xsch),
// returns (xsth) and exchanges (xshh), each a registered document definition
// (documents/KindDefinition.h). The definitions hold their data, routes, popups and
// searches; the framework makes their windows and their detail and summary
// reports from them.

// Registers the five kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterSalesKinds();
