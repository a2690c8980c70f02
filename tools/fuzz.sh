#!/usr/bin/env bash
# Runs every fuzz target of a build for a number of seconds each.
#   bash tools/fuzz.sh BUILD_DIR SECONDS [TARGET...]
# With FUZZ_RUNS=N each target instead runs N inputs from a fixed seed: the same inputs on
# every machine, so that a run fails only on a change of the code (CI); SECONDS above 0 then
# bounds each target's run, so that a slow target cannot stretch the whole.
# Each target starts from its seeds (fuzz/corpus/<target>/) and from what earlier runs
# kept (BUILD_DIR/fuzz-corpus/<target>/); a crash, a leak or a hang leaves its input in
# BUILD_DIR/fuzz-artifacts/ and fails the run. FUZZ_JOBS targets run side by side (1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"; seconds="$2"; shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/*_fuzz; do
    [ -x "$exe" ] && targets+=("$(basename "$exe")")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets in $build/fuzz" >&2; exit 1; }
mkdir -p "$build/fuzz-artifacts"
jobs="${FUZZ_JOBS:-1}"
# One target's run; its outcome in BUILD_DIR/fuzz-artifacts/<target>.status.
run_target() {
  local t="$1" corpus="$build/fuzz-corpus/$1" args length seeds=()
  mkdir -p "$corpus"
  if [ -n "${FUZZ_RUNS:-}" ]; then
    args=(-runs="$FUZZ_RUNS" -seed=1); length="$FUZZ_RUNS runs"
    if [ "$seconds" -gt 0 ]; then
      args+=(-max_total_time="$seconds"); length+=" or ${seconds}s"
    fi
  else
    args=(-max_total_time="$seconds"); length="${seconds}s"
  fi
  args+=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$build/fuzz-artifacts/$t-")
  [ -f "$root/fuzz/$t.dict" ] && args+=(-dict="$root/fuzz/$t.dict")
  [ -d "$root/fuzz/corpus/$t" ] && seeds+=("$root/fuzz/corpus/$t")
  echo "fuzz: $t for $length"
  if "$build/fuzz/$t" "${args[@]}" "$corpus" "${seeds[@]}" >"$build/fuzz-artifacts/$t.log" 2>&1; then
    echo passed >"$build/fuzz-artifacts/$t.status"
  else
    echo failed >"$build/fuzz-artifacts/$t.status"
  fi
}
for t in "${targets[@]}"; do
  rm -f "$build/fuzz-artifacts/$t.status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_target "$t" &
done
wait
failed=()
for t in "${targets[@]}"; do
  if [ "$(cat "$build/fuzz-artifacts/$t.status" 2>/dev/null)" != passed ]; then
    failed+=("$t")
    echo "fuzz: $t failed:" >&2
    tail -n 60 "$build/fuzz-artifacts/$t.log" >&2
  else
    echo "fuzz: $t"
    grep -E '^stat::number_of_executed_units' "$build/fuzz-artifacts/$t.log" | sed "s/^/  /" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $build/fuzz-artifacts/)" >&2
  exit 1
fi
