#!/usr/bin/env bash
# Installs every system package that building, testing and running Frameqs needs.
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
        qt6-base-dev libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n
        libgtest-dev libgmock-dev googletest libbenchmark-dev lld
        fonts-ipafont-gothic fonts-ipafont-mincho fontconfig poppler-utils)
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
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
