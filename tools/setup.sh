#!/usr/bin/env bash
# Installs every system package that building, testing and running Frameqs needs (python3 runs
# the tree checks of the tests).
# Idempotent; prints nothing when all is present.
#   bash tools/setup.sh               the build, the tests and the program
#   bash tools/setup.sh screenshots   only what tools/screenshots.sh needs besides:
#                                     a virtual screen, a window manager, key input, capture
#   bash tools/setup.sh fuzz          besides the build: clang and its sanitizer and libFuzzer
#                                     runtimes, for the sanitizer build and the fuzz targets
set -euo pipefail
if [ "${1:-}" = screenshots ]; then
  pkgs=(xvfb openbox xdotool imagemagick)
elif [ "${1:-}" = fuzz ]; then
  pkgs=(clang libclang-rt-dev)
else
  pkgs=(cmake ninja-build g++ make ccache pkg-config
        qt6-base-dev libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
        libgtest-dev libgmock-dev googletest libbenchmark-dev lld
        fonts-ipafont-gothic fonts-ipafont-mincho fontconfig poppler-utils python3)
fi
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
# Another package install (one at boot on a fresh machine) may hold the package lock: each
# apt-get run is retried while it fails for the lock, for at most SETUP_LOCK_WAIT seconds.
lock_wait=${SETUP_LOCK_WAIT:-600}
lock_poll=${SETUP_LOCK_POLL:-10}
deadline=$((SECONDS + lock_wait))
apt() {
  local err
  err=$(mktemp)
  while true; do
    if $SUDO apt-get "$@" 2>"$err"; then
      cat "$err" >&2
      rm -f "$err"
      return 0
    fi
    if ! grep -qiE 'could not get lock|unable to acquire the dpkg frontend lock|unable to lock' "$err"; then
      cat "$err" >&2
      rm -f "$err"
      echo "setup: apt-get $1 failed" >&2
      exit 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$err" >&2
      rm -f "$err"
      echo "setup: another package install still holds the package lock after ${lock_wait} s;" \
           "wait for it to finish (or stop it) and run tools/setup.sh again" >&2
      exit 1
    fi
    [ -n "${waiting:-}" ] || echo "setup: another package install holds the package lock; waiting up to ${lock_wait} s" >&2
    waiting=1
    sleep "$lock_poll"
  done
}
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt update -qq
apt install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
