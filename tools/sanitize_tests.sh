#!/usr/bin/env bash
# Runs test binaries of a sanitizer build, side by side.
#   bash tools/sanitize_tests.sh BUILD_DIR BINARY...   (binaries relative to BUILD_DIR)
# Each binary's tests are split by GoogleTest sharding into SANITIZE_JOBS parts (nproc),
# every test in exactly one part, and SANITIZE_JOBS parts run at once, the binaries in the
# order given (the longest first), so that one long binary does not hold up the end alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"; shift
jobs="${SANITIZE_JOBS:-$(nproc)}"
[ "$jobs" -ge 1 ] || jobs=1
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
# One part's run; its outcome in <log>.status.
run_part() {
  local t="$1" index="$2" log="$3"
  if GTEST_TOTAL_SHARDS="$jobs" GTEST_SHARD_INDEX="$index" \
       "$build/$t" --gtest_brief=1 >"$log" 2>&1; then
    echo passed >"$log.status"
  else
    echo failed >"$log.status"
  fi
}
logs=()
for t in "$@"; do
  for ((i = 0; i < jobs; i++)); do
    log="$build/$(basename "$t").sanitize.$i.log"
    rm -f "$log.status"
    logs+=("$log")
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || true
    done
    run_part "$t" "$i" "$log" &
  done
done
wait
status=0
for t in "$@"; do
  failed=0
  for ((i = 0; i < jobs; i++)); do
    log="$build/$(basename "$t").sanitize.$i.log"
    if [ "$(cat "$log.status" 2>/dev/null)" != passed ]; then
      [ $failed -eq 1 ] || echo "sanitize: $t failed:" >&2
      failed=1
      echo "sanitize: part $((i + 1)) of $jobs:" >&2
      tail -n 80 "$log" >&2
    fi
  done
  if [ $failed -eq 1 ]; then
    status=1
  else
    echo "sanitize: $t passed"
  fi
done
exit $status
