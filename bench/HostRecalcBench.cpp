// The whole host recalculation of a return (both passes, the checks, the e-file lines, the copy
// to the federal return) against the two passes alone, measured in the same loop.

#include "BenchSupport.h"

namespace {

constexpr double kReturnsPerDocument = 2; // the taxpayer and the coupled spouse

void BM_HostRecalculation(benchmark::State& state)
{
    ReturnDocument doc;
    QString error;
    if (!openDocument(doc, everyFormReturnPath(), &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    // Run again and again, the document must give the same result as its first calculation.
    const QByteArray calculated = writeJson(resultDocumentJson(doc));
    for (int i = 0; i < 3; ++i)
        doc.recalculate();
    if (writeJson(resultDocumentJson(doc)) != calculated) {
        state.SkipWithError("a recalculation changed the result");
        return;
    }
    timeAgainstBaseline(
        state, 100, kReturnsPerDocument, [&doc] { doc.recalculate(); },
        [&doc] { doc.calculatePasses(); });
    state.counters["efile_lines"] = doc.taxpayer().efileLineCount + doc.spouse()->efileLineCount;
}
// `baseline_us` is the two passes per return; `x_baseline` the whole recalculation over them.
BENCHMARK(BM_HostRecalculation)
    ->Name("host_recalculation/per_return")
    ->UseManualTime()
    ->Iterations(1000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
