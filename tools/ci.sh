#!/usr/bin/env bash
# The continuous-integration run (make ci): each stage timed.
#   make test: the README's test command, with warnings as errors (g++): configures and
#   builds the programs and the tests (benchmarks off, as they are timed, not run), then runs
#   every test (timed as three stages: the build, the tests offscreen, then the X-screen tests
#   on virtual screens with a window manager at 1366x768 and 1920x1080, tools/xscreen_tests.sh,
#   which here fails where they cannot run: a tool missing, no X server started, no X-screen test
#   built or none passed)
#   sanitizer build (clang, ASan + UBSan): the model and calculation tests, then a
#   thousand inputs of each fuzz target from a fixed seed (the same inputs on every run),
#   at most CI_FUZZ_SECONDS (5) a target; its library sources compile each on its own
#   (FRAMEQS_UNITY_LIBRARIES=OFF), so that one that leans on another of its unity group fails
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
# The tests and the fuzz targets write, fsync and rename many small files in temporary
# folders: on a disk-backed /tmp most of their time is spent waiting for the disk. When
# /dev/shm (memory) has room, the temporary folders go there; what is written and checked
# is the same. CI_TMPDIR names another folder; CI_TMPDIR=- keeps TMPDIR as it is.
if [ -z "${CI_TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -ge 1048576 ]; then
  CI_TMPDIR="$(mktemp -d /dev/shm/frameqs-ci.XXXXXX)"
  trap 'rm -rf "$CI_TMPDIR"' EXIT
fi
if [ -n "${CI_TMPDIR:-}" ] && [ "$CI_TMPDIR" != - ]; then
  export TMPDIR="$CI_TMPDIR"
  echo "ci: temporary files in $TMPDIR"
fi
# Each stage prints its wall time and the CPU time of its processes.
stage() {
  local name="$1"; shift
  local TIMEFORMAT="ci: $name done in %0R s (CPU %0U s user + %0S s system)"
  echo "ci: $name"
  time "$@"
}
stage setup bash -c 'bash tools/setup.sh && bash tools/setup.sh fuzz && bash tools/setup.sh screenshots'
flags="-DFRAMEQS_WERROR=ON -DFRAMEQS_BENCHMARKS=OFF"
stage "make test: build" make build JOBS="$jobs" CMAKE_FLAGS="$flags"
stage "make test: tests" make test JOBS="$jobs" CMAKE_FLAGS="$flags" XSCREEN=0
stage "make test: X-screen tests" env XSCREEN_REQUIRED=1 bash tools/xscreen_tests.sh build
stage "sanitizer configure" make san-configure CMAKE_FLAGS="-DFRAMEQS_WERROR=ON -DFRAMEQS_UNITY_LIBRARIES=OFF"
stage "sanitizer build" cmake --build build-san -j "$jobs" --target test_shared_model test_sheets_model test_calcfamily test_colcalc fuzz_targets
# The binaries in parts, JOBS at a time, the one with the longest single test first.
stage "sanitizer tests" env SANITIZE_JOBS="$jobs" bash tools/sanitize_tests.sh build-san \
    tests/calc/family/test_calcfamily tests/shared/model/test_shared_model tests/calc/colcalc/test_colcalc tests/sheets/model/test_sheets_model
stage "fuzzing" env FUZZ_RUNS="${CI_FUZZ_RUNS:-1000}" FUZZ_JOBS="$jobs" bash tools/fuzz.sh build-san "${CI_FUZZ_SECONDS:-5}"
ccache -s 2>/dev/null | grep -E 'Hits|Misses' || true
