// Benchmark (not a test): the purchase-receipt detail and summary reports
// over 1,000,000 document lines (100,000 receipts of 10 lines, 2,000 goods,
// all in 2024), each run the way the user runs it (criteria dialog 确定&Y:
// query, load into the window's dataset, grid reset, footers), next to the
// same SQL with the same bound values run directly (a forward-only query
// reading every value of every row). Prints both times and their ratio.
//
//   bench_reports [lines]
#include "../reports/BenchWindows.h"
#include "KindWindows.h"

int main(int argc, char **argv)
{
    RegisterAllDocumentKinds();
    return benchwin::Main(argc, argv, "bench_reports", benchdata::fill, BoundQuery{KindWindows::DetailReport("cgzh").sql(QString()), {}}, [] {
        benchwin::CompareDates("detail", 2024, KindWindows::Detail("cgzh"));
        benchwin::CompareDates("summary", 2024, KindWindows::Summary("cgzh"));
    });
}
