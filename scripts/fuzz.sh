#!/usr/bin/env bash
# Runs every fuzz target of fuzz/targets with libFuzzer, built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz (or $SK_FUZZ_BUILD_DIR), the given seconds shared
# out evenly between them.
#   scripts/fuzz.sh [SECONDS] [libFuzzer options…]     e.g. scripts/fuzz.sh 3600 -fork=4
# Each target NAME starts from its seeds and fuzz/regressions/NAME (every input a fault was once
# found with) and grows its corpus in build-fuzz/corpus/NAME. fuzz_return's seeds are the example
# returns and 400 generated varied returns (half of them with amounts near the file's limits,
# scripts/generate-returns.py). A finding is written to build-fuzz/findings/NAME/ and fails the
# command once every target has run: fix the fault and add the file to fuzz/regressions/NAME/.
# A listed target that does not build, or a regressions folder of no listed target, fails too.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_FUZZ_BUILD_DIR:-$here/build-fuzz}
jobs=${SK_FUZZ_JOBS:-$(nproc)}
seconds=${1:-3600}
shift || true
case "$seconds" in '' | *[!0-9]*) echo "fuzz: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;; esac

# The targets: name, longest input, dictionary or '-'.
names=()
max_lens=()
dicts=()
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
  line_number=$((line_number + 1))
  case "$line" in '' | '#'*) continue ;; esac
  read -r name max_len dict extra <<<"$line"
  where="fuzz/targets:$line_number"
  if [ -z "${dict:-}" ] || [ -n "${extra:-}" ]; then
    echo "fuzz: $where: expected a name, a longest input and a dictionary or '-'" >&2
    exit 2
  fi
  case "$max_len" in '' | *[!0-9]* | 0) echo "fuzz: $where: the longest input must be a positive number" >&2; exit 2 ;; esac
  if [ "$dict" != "-" ] && [ ! -f "$here/fuzz/$dict" ]; then
    echo "fuzz: $where: no dictionary fuzz/$dict" >&2
    exit 2
  fi
  for known in "${names[@]}"; do
    if [ "$known" = "$name" ]; then
      echo "fuzz: $where: $name is listed twice" >&2
      exit 2
    fi
  done
  names+=("$name")
  max_lens+=("$max_len")
  dicts+=("$dict")
done <"$here/fuzz/targets"
if [ "${#names[@]}" -eq 0 ]; then
  echo "fuzz: fuzz/targets lists no target" >&2
  exit 2
fi
# Regressions belong to a listed target, so that none goes unreplayed.
for entry in "$here"/fuzz/regressions/*; do
  [ -e "$entry" ] || continue
  base=$(basename "$entry")
  listed=
  for name in "${names[@]}"; do
    [ "$name" = "$base" ] && listed=yes
  done
  if [ ! -d "$entry" ] || [ -z "$listed" ]; then
    echo "fuzz: fuzz/regressions/$base is not the folder of a target listed in fuzz/targets" >&2
    exit 2
  fi
done

"$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSK_FUZZ=ON -DSK_BUILD_TESTS=OFF -DSK_BUILD_BENCH=OFF >/dev/null
# The return file's schema gives scripts/generate-returns.py its keys.
if ! cmake --build "$build" -j "$jobs" --target "${names[@]}" sktax_return_schema_file; then
  echo "fuzz: the targets of fuzz/targets do not all build: ${names[*]}" >&2
  exit 1
fi
for name in "${names[@]}"; do
  if [ ! -x "$build/bin/$name" ]; then
    echo "fuzz: $name built no program $build/bin/$name" >&2
    exit 1
  fi
done

# What a target starts from besides its corpus and its regressions.
seed() {
  local name=$1 dir=$2
  case "$name" in
    fuzz_return)
      local schema="$build/share/sktax/return.schema.json"
      for example in "$here"/examples/*.json; do
        case "$example" in *.expected.json) continue ;; esac
        cp "$example" "$dir/"
      done
      # Varied returns reach deep branches of every form in minutes; amounts near the limits
      # reach what a saved return can no longer hold.
      python3 "$here/scripts/generate-returns.py" --schema "$schema" --count 200 --seed 1 --dir "$dir/varied"
      python3 "$here/scripts/generate-returns.py" --schema "$schema" --count 200 --seed 2 --extreme --dir "$dir/extreme"
      ;;
  esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
count=${#names[@]}
share=$((seconds / count))
[ "$share" -ge 1 ] || share=1
failed=()
for i in "${!names[@]}"; do
  name=${names[$i]}
  # The seconds that do not divide evenly go to the first target.
  time=$share
  [ "$i" -eq 0 ] && [ "$seconds" -gt $((share * count)) ] && time=$((seconds - share * (count - 1)))
  seeds="$build/seeds/$name"
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$findings"
  seed "$name" "$seeds"
  inputs=("$corpus" "$seeds")
  for dir in "$seeds"/*/; do
    [ -d "$dir" ] && inputs+=("${dir%/}")
  done
  [ -d "$here/fuzz/regressions/$name" ] && inputs+=("$here/fuzz/regressions/$name")
  options=(-max_total_time="$time" -max_len="${max_lens[$i]}" -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$findings/" -print_final_stats=1)
  [ "${dicts[$i]}" != "-" ] && options+=(-dict="$here/fuzz/${dicts[$i]}")
  before=$(find "$findings" -type f | wc -l)
  echo "== fuzz: $name for $time s"
  status=0
  (cd "$build" && "./bin/$name" "${options[@]}" "$@" "${inputs[@]}") || status=$?
  after=$(find "$findings" -type f | wc -l)
  if [ "$status" -ne 0 ] || [ "$after" -gt "$before" ]; then
    echo "fuzz: $name found a fault (exit $status); the input is in $findings/ (add it to fuzz/regressions/$name/ once fixed)" >&2
    failed+=("$name")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz: faults found by ${failed[*]}" >&2
  exit 1
fi
