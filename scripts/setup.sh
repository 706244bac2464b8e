#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the project need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  binutils python3 fonts-dejavu-core libjemalloc-dev
  clang libclang-rt-14-dev
  xvfb xauth qttranslations5-l10n
  poppler-utils
  lintian desktop-file-utils shared-mime-info man-db
  python3-dev python3-pybind11 python3-pytest python3-jsonschema
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

# Another package manager (unattended upgrades, a second run of this script) may hold apt's
# locks for a while: wait for them, up to 15 minutes, rather than fail at once.
apt_get() {
  local tries=0 log
  log=$(mktemp)
  while true; do
    if "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=60 "$@" 2>"$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 0
    fi
    cat "$log" >&2
    if ! grep -qE 'Could not get lock|Unable to acquire|is another process using it' "$log" || [ "$tries" -ge 90 ]; then
      rm -f "$log"
      return 1
    fi
    tries=$((tries + 1))
    echo "setup.sh: another package manager holds the lock; waiting (${tries}/90)" >&2
    sleep 10
  done
}

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
