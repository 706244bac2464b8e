// The calculation, the checks and the e-file of the return that uses every form, and memory
// over a long run of calculations.

#include "BenchSupport.h"

#include <vector>

namespace {

constexpr double kReturnsPerDocument = 2; // the taxpayer and the coupled spouse

// Every amount field of every form and worksheet of the document.
std::vector<CFloatField*> amountFields(const ReturnDocument& doc)
{
    std::vector<CFloatField*> fields;
    auto take = [&fields](CField* f) {
        if (f->kind() == CField::Kind::Float || f->kind() == CField::Kind::Percent)
            fields.push_back(static_cast<CFloatField*>(f));
    };
    for (const auto& r : doc.returns()) {
        for (const ReturnDocument::TaxReturn::Form& form : r->forms) {
            for (CField* f : form.data->fieldList())
                take(f);
            for (CWSBaseData* ws : form.data->worksheetList()) {
                for (CField* f : ws->fields())
                    take(f);
            }
        }
    }
    return fields;
}

// Both passes over each return; the floor reads and writes every amount field once.
void BM_Recalculation(benchmark::State& state)
{
    ReturnDocument doc;
    QString error;
    if (!openDocument(doc, everyFormReturnPath(), &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    // The passes alone must leave the return as the host's whole run does.
    const QByteArray calculated = writeJson(resultDocumentJson(doc));
    doc.calculatePasses();
    if (writeJson(resultDocumentJson(doc)) != calculated) {
        state.SkipWithError("the passes alone calculate differently from the host's run");
        return;
    }
    const std::vector<CFloatField*> fields = amountFields(doc);
    state.counters["amount_fields"] = static_cast<double>(fields.size());
    timeAgainstBaseline(
        state, 100, kReturnsPerDocument, [&doc] { doc.calculatePasses(); },
        [&fields] {
            for (CFloatField* f : fields) {
                double v = f->value;
                benchmark::DoNotOptimize(v);
                f->value = v;
            }
            benchmark::ClobberMemory();
        });
}
// Fixed iterations: the time reported is one return's, a small part of each iteration's.
BENCHMARK(BM_Recalculation)
    ->Name("recalculation/per_return")
    ->UseManualTime()
    ->Iterations(2000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Every check, every form's e-file lines and the copy to the federal return, as the document
// runs them after the passes.
void BM_ChecksAndEfile(benchmark::State& state)
{
    ReturnDocument doc;
    QString error;
    if (!openDocument(doc, everyFormReturnPath(), &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    // Run again on the same passes, the step must write what the host's whole run wrote.
    const QByteArray calculated = writeJson(resultDocumentJson(doc));
    doc.calculateChecksAndEfile();
    if (writeJson(resultDocumentJson(doc)) != calculated) {
        state.SkipWithError("the checks and e-file alone differ from the host's run");
        return;
    }
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        doc.calculateChecksAndEfile();
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / kReturnsPerDocument);
    }
    state.counters["efile_lines"] = doc.taxpayer().efileLineCount + doc.spouse()->efileLineCount;
}
BENCHMARK(BM_ChecksAndEfile)
    ->Name("checks_and_efile/per_return")
    ->UseManualTime()
    ->Iterations(20000)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// 100,000 whole calculations of the return in the host's order: resident memory after a warm-up
// and at the end.
void BM_MemoryCalculations(benchmark::State& state)
{
    ReturnDocument doc;
    QString error;
    if (!openDocument(doc, everyFormReturnPath(), &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    constexpr int kWarmUp = 1000;
    constexpr int kRuns = 100000;
    long before = 0, peakBefore = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i)
            doc.recalculate();
        before = residentKb();
        peakBefore = peakResidentKb();
        for (int i = 0; i < kRuns; ++i)
            doc.recalculate();
    }
    state.counters["calculations"] = kRuns;
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_after_kB"] = static_cast<double>(residentKb());
    state.counters["rss_growth_kB"] = static_cast<double>(residentKb() - before);
    state.counters["peak_before_kB"] = static_cast<double>(peakBefore);
    state.counters["peak_after_kB"] = static_cast<double>(peakResidentKb());
}
BENCHMARK(BM_MemoryCalculations)
    ->Name("memory/100000_calculations")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
