#!/usr/bin/env bash
# Runs test binaries of a sanitizer build, each once in one process, side by side.
#   bash tools/sanitize_tests.sh BUILD_DIR BINARY...   (binaries relative to BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"; shift
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
pids=()
for t in "$@"; do
  "$build/$t" --gtest_brief=1 >"$build/$(basename "$t").sanitize.log" 2>&1 &
  pids+=($!)
done
status=0
i=0
for t in "$@"; do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "sanitize: $t failed:" >&2
    tail -n 80 "$build/$(basename "$t").sanitize.log" >&2
  else
    echo "sanitize: $t passed"
  fi
  i=$((i + 1))
done
exit $status
