// Benchmark (not a test): the yearly purchase tables by goods and by
// supplier and the yearly purchase chart over 1,000,000 receipt lines
// (100,000 receipts of 10 lines, 2,000 goods, 200 suppliers, all in 2024),
// each run the way the user runs it (criteria dialog 确定&Y for 2024: query,
// load into the window's dataset, grid or chart, footers), next to the same
// SQL with the same bound values run directly (a forward-only query reading
// every value of every row). Prints both times and their ratio.
//
//   bench_analyses [lines]
#include "../reports/BenchWindows.h"
#include "analysis/PurchaseAnalyses.h"

int main(int argc, char **argv)
{
    return benchwin::Main(argc, argv, "bench_analyses", benchdata::fill,
                          MonthRowsQuery(NfcgebChart().source, 2024, SqlCondition{}), [] {
        benchwin::CompareYear("goods", 2024, std::make_unique<YearlyTableWindow>(SpnfcgebTable()));
        benchwin::CompareYear("suppliers", 2024, std::make_unique<YearlyTableWindow>(GysnfcgebTable()));
        benchwin::CompareYear("chart", 2024, std::make_unique<YearlyChartWindow>(NfcgebChart()));
    });
}
