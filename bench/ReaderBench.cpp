// The strict readers: the return file that uses every form, and objects of many keys, whose
// duplicate check must stay linear (the reported complexity).

#include "BenchSupport.h"

#include "Json.h"
#include "ReturnFile.h"

#include <QFile>

namespace {

QByteArray everyFormText()
{
    QFile in(everyFormReturnPath());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Read and checked as sktax does before the module sees it; nothing in it is wrong, so no
// error text is made.
void BM_ReadReturnFile(benchmark::State& state)
{
    const QByteArray text = everyFormText();
    if (text.isEmpty()) {
        state.SkipWithError("cannot read the bench's return");
        return;
    }
    for (auto _ : state) {
        ReturnInput input;
        InputError error;
        if (!readReturnFile(text, &input, &error)) {
            state.SkipWithError(error.describe().toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(input);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_ReadReturnFile)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// One object of N distinct keys.
void BM_ReadObjectOfManyKeys(benchmark::State& state)
{
    QByteArray text = "{";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += (i ? ",\"k" : "\"k") + QByteArray::number(static_cast<qlonglong>(i)) + "\":0";
    text += "}";
    for (auto _ : state) {
        JsonValue v;
        JsonSyntaxError error;
        if (!readJson(text, &v, &error)) {
            state.SkipWithError(error.message.toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(v);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadObjectOfManyKeys)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

} // namespace
