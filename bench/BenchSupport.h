#pragma once
// What the benchmarks share: the return that uses every form, timing against a baseline in the
// same loop, and the process's memory. The calculation's steps are the document's own.

#include "ReturnDocument.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <chrono>

// Each timed benchmark runs this many times and reports the median (with mean and spread).
constexpr int kRepetitions = 7;

// The bench's return: a coupled return with every provincial form and worksheets in use.
QString everyFormReturnPath();
// Loads, builds and calculates `path` into `doc`; on a fault says why in `error`.
bool openDocument(ReturnDocument& doc, const QString& path, QString* error);

// Kilobytes resident now, and the peak so far.
long residentKb();
long peakResidentKb();

// Times `subject` and `baseline` alternately, `batch` runs of each per iteration, and reports
// the time of one subject run divided by `units` (use with UseManualTime()); the counters
// `baseline_us` (per unit) and `x_baseline` (subject time over baseline time) come from the
// same loop.
template <class Subject, class Baseline>
void timeAgainstBaseline(benchmark::State& state, int batch, double units, Subject subject, Baseline baseline)
{
    using Clock = std::chrono::steady_clock;
    double subjectTotal = 0, baselineTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i)
            subject();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i)
            baseline();
        const auto t2 = Clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        const double b = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(s / batch / units);
        subjectTotal += s;
        baselineTotal += b;
    }
    const double runs = static_cast<double>(state.iterations()) * batch * units;
    state.counters["baseline_us"] = baselineTotal / runs * 1e6;
    state.counters["x_baseline"] = baselineTotal > 0 ? subjectTotal / baselineTotal : 0.0;
}
