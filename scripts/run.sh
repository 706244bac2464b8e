#!/usr/bin/env bash
# Installs what is missing, builds, and calculates a shipped example return.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_BUILD_DIR:-$here/build}
"$here/scripts/build.sh"
if [ -x "$build/bin/sktax" ]; then
  "$build/bin/sktax" calc "$here/examples/${1:-single-first-home}.json"
fi
