#pragma once
// The sales kinds: quotations (xsbj), orders (xsdd), shipments (xsch),
// returns (xsth) and exchanges (xshh), each a registered document definition
// (documents/KindDefinition.h): their data as the engine states it
// (engine/kinds/SalesKindData.cpp) with their header blocks; the framework
// makes their windows and their detail and summary reports from them.

// Registers the five kinds; a later call states them afresh. Called at
// start-up and by tests.
void RegisterSalesKinds();
