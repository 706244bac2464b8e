#!/usr/bin/env bash
# Builds the project and its Debian package, sktax_<version>_<arch>.deb, in build/ (or
# $SK_BUILD_DIR). Install it with: sudo apt install ./build/sktax_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SK_BUILD_DIR:-$here/build}
"$here/scripts/build.sh"
cd "$build"
cpack -G DEB
