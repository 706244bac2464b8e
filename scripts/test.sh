#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite on the normal build, then on a
# build with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking, then runs the fuzz
# targets (fuzz/targets) for a bounded time in all. Any failure or sanitizer report fails the
# command.
# SK_BUILD_DIR, SK_ASAN_BUILD_DIR and SK_FUZZ_BUILD_DIR pick the build directories (build,
# build-asan, build-fuzz); SK_FUZZ_SECONDS the fuzzing time (60 s, 120 s under CI).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_BUILD_DIR:-$here/build}
asan=${SK_ASAN_BUILD_DIR:-$here/build-asan}
jobs=$(nproc)

"$here/scripts/build.sh"
echo "== tests: normal build"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== tests: sanitized build"
cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSK_SANITIZE=ON -DSK_BUILD_BENCH=OFF >/dev/null
cmake --build "$asan" -j "$jobs"
# Reports end the process with a failing status; a leak is reported when the process ends, with
# full stacks so that tests/lsan.supp can name the Qt plug-in it suppresses.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:check_initialization_order=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp:print_suppressions=0
(cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== fuzzing"
seconds=${SK_FUZZ_SECONDS:-60}
if [ "${CI:-}" = "true" ] && [ -z "${SK_FUZZ_SECONDS:-}" ]; then
  seconds=120
fi
"$here/scripts/fuzz.sh" "$seconds"
