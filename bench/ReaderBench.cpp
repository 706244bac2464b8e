// The strict readers: the return file that uses every form, objects of many keys, whose
// duplicate check must stay linear (the reported complexity), and a form of many keys that it
// does not know, refused in about the time its text takes to read.

#include "BenchSupport.h"

#include "Json.h"
#include "ModulePath.h"
#include "ReturnDocument.h"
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

// SK428 holding `count` distinct keys of four letters or digits that name no field: 460,000 of
// them fill a return file nearly to its size limit.
QByteArray formOfManyKeys(int64_t count)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QByteArray text = "{\"forms\": {\"SK428\": {";
    text.reserve(static_cast<int>(count * 9 + 32));
    for (int64_t i = 0; i < count; ++i) {
        char key[] = "\"0000\":0,";
        int64_t n = i;
        for (int d = 4; d >= 1; --d, n /= 62)
            key[d] = digits[n % 62];
        text.append(key, i + 1 < count ? 9 : 8);
    }
    text += "}}}";
    return text;
}

// Refusing the form (read, checked, built until its first key is refused) against reading the
// same text as JSON alone: `x_baseline` stays near 1 at every size.
void BM_RefuseFormOfManyKeys(benchmark::State& state)
{
    const QByteArray text = formOfManyKeys(state.range(0));
    if (text.size() > kMaxReturnFileBytes) {
        state.SkipWithError("the form does not fit in a return file");
        return;
    }
    ReturnDocument doc;
    QString why;
    if (!doc.loadModule(modulePath(), &why)) {
        state.SkipWithError(why.toUtf8().constData());
        return;
    }
    bool refused = true;
    timeAgainstBaseline(
        state, 1, 1,
        [&] {
            ReturnInput input;
            InputError error;
            refused = refused && readReturnFile(text, &input, &error) && !doc.build(input, &error);
        },
        [&] {
            JsonValue v;
            JsonSyntaxError error;
            benchmark::DoNotOptimize(readJson(text, &v, &error));
        });
    if (!refused)
        state.SkipWithError("the form was not refused at its build");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_RefuseFormOfManyKeys)
    ->RangeMultiplier(4)
    ->Range(7000, 460000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
