#!/usr/bin/env bash
# Builds (as scripts/build.sh does) and runs the benchmarks on one core. Each timed benchmark
# reports the median of its repetitions, and where it has a baseline measured in the same run,
# `baseline_us` and the ratio `x_baseline`. Extra arguments go to Google Benchmark, e.g.
#   scripts/bench.sh --benchmark_filter=recalculation
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_BUILD_DIR:-$here/build}
"$here/scripts/build.sh" >/dev/null
pin=()
if command -v taskset >/dev/null; then
  pin=(taskset -c "${SK_BENCH_CPU:-0}")
fi
exec "${pin[@]}" "$build/bin/sk_bench" "$@"
