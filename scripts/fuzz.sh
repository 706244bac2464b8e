#!/usr/bin/env bash
# Fuzzes the return file with libFuzzer: bytes through the loader, the calculation, the checks,
# the e-file and the result document, built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz (or $SK_FUZZ_BUILD_DIR).
#   scripts/fuzz.sh [SECONDS] [libFuzzer options…]     e.g. scripts/fuzz.sh 3600 -fork=4
# Seeds: the example returns, 400 generated varied returns (half of them with amounts near the
# file's limits, scripts/generate-returns.py) and fuzz/regressions (every input a fault was once
# found with); the corpus grows in build-fuzz/corpus. A finding is written to build-fuzz/findings/ and
# fails the command: fix the fault and add the file to fuzz/regressions/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${1:-3600}
shift || true

"$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSK_FUZZ=ON -DSK_BUILD_TESTS=OFF -DSK_BUILD_BENCH=OFF >/dev/null
# The return file's schema gives scripts/generate-returns.py its keys.
cmake --build "$build" -j "$(nproc)" --target fuzz_return sktax_return_schema_file
schema="$build/share/sktax/return.schema.json"

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus" "$build/findings"
for example in "$here"/examples/*.json; do
  case "$example" in *.expected.json) continue ;; esac
  cp "$example" "$seeds/"
done
# Varied returns reach deep branches of every form in minutes; amounts near the limits reach
# what a saved return can no longer hold.
python3 "$here/scripts/generate-returns.py" --schema "$schema" --count 200 --seed 1 --dir "$seeds/varied"
python3 "$here/scripts/generate-returns.py" --schema "$schema" --count 200 --seed 2 --extreme --dir "$seeds/extreme"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
if ! ./bin/fuzz_return -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
       -dict="$here/fuzz/return.dict" -artifact_prefix="$build/findings/" -print_final_stats=1 \
       "$@" "$build/corpus" "$seeds" "$seeds/varied" "$seeds/extreme" "$here/fuzz/regressions"; then
  echo "fuzz: a fault was found; the input is in $build/findings/ (add it to fuzz/regressions/ once fixed)" >&2
  exit 1
fi
