#!/usr/bin/env bash
# The continuous-integration run (make ci): each stage timed.
#   main build (g++, warnings are errors): programs and tests, then every test
#   sanitizer build (clang, ASan + UBSan): the model and calculation tests, then a
#   thousand inputs of each fuzz target from a fixed seed (the same inputs on every run)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
stage() {
  local name="$1"; shift
  local t0=$SECONDS
  echo "ci: $name"
  "$@"
  echo "ci: $name done in $((SECONDS - t0)) s"
}
stage setup bash -c 'bash tools/setup.sh && bash tools/setup.sh fuzz'
stage "configure" bash -c '
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFRAMEQS_WERROR=ON -DFRAMEQS_BENCHMARKS=OFF >/dev/null
  CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DFRAMEQS_WERROR=ON -DFRAMEQS_FUZZ=ON -DFRAMEQS_BENCHMARKS=OFF >/dev/null'
stage "main build" cmake --build build -j "$jobs"
stage "tests" bash -c "cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $jobs"
stage "sanitizer build" cmake --build build-san -j "$jobs" --target test_shared_model test_colcalc fuzz_targets
stage "sanitizer tests" bash tools/sanitize_tests.sh build-san \
    tests/shared/model/test_shared_model tests/calc/colcalc/test_colcalc
stage "fuzzing" env FUZZ_RUNS="${CI_FUZZ_RUNS:-1000}" bash tools/fuzz.sh build-san 0
ccache -s 2>/dev/null | grep -E 'Hits|Misses' || true
