// The fuzz target's run of one input: the return the whole way through with every check of what
// came out, against the return alone as `sktax calc --json --save` runs it. The checks cost less
// than the return (`x_baseline` below 2) on a small return and on the one with every form.

#include "BenchSupport.h"

#include "ModulePath.h"
#include "ReturnCheck.h"

#include <QFile>

namespace {

QByteArray fileText(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Read, built, calculated, its result document and its saved return written.
bool runReturn(const QByteArray& text, const QString& module)
{
    ReturnInput input;
    InputError error;
    ReturnDocument doc;
    QString why;
    if (!readReturnFile(text, &input, &error) || !doc.loadModule(module, &why) || !doc.build(input, &error))
        return false;
    doc.recalculate();
    QByteArray shown;
    appendResultDocumentCompact(doc, &shown);
    const QByteArray saved = writeJson(savedReturnJson(doc));
    benchmark::DoNotOptimize(shown.size() + saved.size());
    return true;
}

void BM_ReturnChecks(benchmark::State& state, const QString& path)
{
    const QByteArray text = fileText(path);
    const QString module = modulePath();
    if (text.isEmpty() || !runReturn(text, module)) {
        state.SkipWithError("cannot run the bench's return");
        return;
    }
    std::string fault;
    timeAgainstBaseline(
        state, 10, 1,
        [&] {
            std::string f = checkReturnBytes(text.constData(), static_cast<size_t>(text.size()), module);
            if (fault.empty())
                fault = std::move(f);
        },
        [&] { runReturn(text, module); });
    if (!fault.empty())
        state.SkipWithError(fault.c_str());
    state.counters["input_bytes"] = text.size();
}
BENCHMARK_CAPTURE(BM_ReturnChecks, small_return, QStringLiteral(SK_BENCH_DIR "/../examples/couple-children.json"))
    ->Name("fuzz_checks/small_return")
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReturnChecks, every_form, everyFormReturnPath())
    ->Name("fuzz_checks/every_form")
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
