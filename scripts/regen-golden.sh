#!/usr/bin/env bash
# Regenerates the golden files of the examples on purpose: examples/<name>.expected.json (the
# result document of `sktax calc --json`) and examples/<name>.efile (its e-file return lines),
# and tests/app/golden/ui-dump/<FORM>.json (the widget tree of `sktax ui-dump FORM`, offscreen).
# Review the diff before committing it. Builds first; SK_BUILD_DIR picks the build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target sktax
cd "$here/examples"
for example in *.json; do
  case "$example" in *.expected.json) continue ;; esac
  name=${example%.json}
  "$build/bin/sktax" calc "$example" --json --efile "$name.efile" > "$name.expected.json.new"
  mv "$name.expected.json.new" "$name.expected.json"
  echo "regenerated $name"
done
golden="$here/tests/app/golden/ui-dump"
mkdir -p "$golden"
for form in SK428 SK_S2 SK_S11 RC360 T1237 T1284; do
  QT_QPA_PLATFORM=offscreen "$build/bin/sktax" ui-dump "$form" > "$golden/$form.json.new"
  mv "$golden/$form.json.new" "$golden/$form.json"
  echo "regenerated ui-dump $form"
done
