#!/usr/bin/env bash
# sktax batch against one `sktax calc --json` process per return, measured side by side in one
# run on generated returns (scripts/generate-returns.py, seeded): one core, then all cores.
#   scripts/bench-batch.sh [RETURNS]        RETURNS for batch (default 100000); 300 for the processes
#   scripts/bench-batch.sh --million        also one million returns on all cores, results to
#                                           /dev/null and --summary to a file
# SK_BUILD_DIR picks the build (build); the returns are written to a temporary folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_BUILD_DIR:-$here/build}
sktax=$build/bin/sktax
schema=$build/share/sktax/return.schema.json
million=false
count=100000
for a in "$@"; do
  case $a in
    --million) million=true ;;
    *) count=$a ;;
  esac
done
[ -x "$sktax" ] || { echo "bench-batch: build first ($sktax is missing)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

now() { date +%s.%N; }
elapsed() { python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$1" "$2"; }
rate() { python3 -c "import sys; n, s = float(sys.argv[1]), float(sys.argv[2]); print('%.0f' % (n / s))" "$1" "$2"; }
ratio() { python3 -c "import sys; print('%.1f' % (float(sys.argv[1]) / float(sys.argv[2])))" "$1" "$2"; }

python3 "$here/scripts/generate-returns.py" --schema "$schema" --count "$count" --seed 1 --jsonl "$work/returns.jsonl"
processes=300
mkdir "$work/one"
head -n "$processes" "$work/returns.jsonl" | split -l 1 -a 4 --additional-suffix=.json - "$work/one/r"

# Returns per second: one process per return, then one batch on one core, then on all cores.
t0=$(now)
for f in "$work"/one/*.json; do
  "$sktax" calc --json "$f" >/dev/null || [ $? -eq 1 ]
done
t1=$(now)
process_rate=$(rate "$processes" "$(elapsed "$t0" "$t1")")

t0=$(now)
taskset -c 0 "$sktax" batch "$work/returns.jsonl" --jobs 1 --out /dev/null --summary "$work/s1.csv" || [ $? -eq 3 ]
t1=$(now)
one_rate=$(rate "$count" "$(elapsed "$t0" "$t1")")

t0=$(now)
"$sktax" batch "$work/returns.jsonl" --out /dev/null --summary "$work/sn.csv" || [ $? -eq 3 ]
t1=$(now)
all_rate=$(rate "$count" "$(elapsed "$t0" "$t1")")
cmp -s "$work/s1.csv" "$work/sn.csv" || { echo "bench-batch: the summaries differ" >&2; exit 1; }

echo "one process per return (sktax calc --json): $process_rate returns/s ($processes returns)"
echo "sktax batch --jobs 1 (one core):            $one_rate returns/s ($count returns), $(ratio "$one_rate" "$process_rate")x the processes"
echo "sktax batch, $cores cores:                      $all_rate returns/s, $(ratio "$all_rate" "$one_rate")x one core (target $(python3 -c "print('%.1f' % (0.7 * $cores))")x)"

if $million; then
  python3 "$here/scripts/generate-returns.py" --schema "$schema" --count 1000000 --seed 1 --jsonl "$work/million.jsonl"
  t0=$(now)
  "$sktax" batch "$work/million.jsonl" --out /dev/null --summary "$work/million.csv" || [ $? -eq 3 ]
  t1=$(now)
  seconds=$(elapsed "$t0" "$t1")
  million_rate=$(rate 1000000 "$seconds")
  # The start and the end of a batch (about a tenth of a second) weigh less over a million.
  echo "one million returns, $cores cores:          $(printf '%.1f' "$seconds") s, $million_rate returns/s, $(ratio "$million_rate" "$one_rate")x one core ($(($(wc -l < "$work/million.csv") - 1)) summary rows)"
fi
