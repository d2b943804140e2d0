#pragma once
// The sales kinds: quotations (xsbj), orders (xsdd), shipments (xsch),
// returns (xsth) and exchanges (xshh), each a registered document spec
// (documents/DocumentSpec.h). Their windows are not built yet: the specs
// hold their data, routes, popups and searches.

// Registers the five kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterSalesKinds();
