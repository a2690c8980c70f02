#!/usr/bin/env bash
# The X-screen tests: the tests that drive the windows with the real pointer and keys (xdotool)
# or take their pictures, on a virtual screen under a window manager. Offscreen (ctest) they
# skip; here each runs at 1366x768 and at 1920x1080.
#
#   tools/xscreen_tests.sh [BUILD_DIR]      (make test runs it after ctest; make xtest alone)
#
# An X-screen test is one whose name says so: "...OnTheXScreen", a suite "...X11", or a picture
# test "Screens...". Each size has XSCREEN_JOBS (3) screens of its own (Xvfb with openbox); a
# screen runs one test suite at a time (the pointer and the keyboard are the screen's), taking
# the next when it is done; all screens side by side. XSCREEN_FILTER (a GoogleTest filter) runs a
# part of them. Where Xvfb, openbox or xdotool is missing, no X server starts or no X-screen test
# is built, the tests are skipped with a message saying why (bash tools/setup.sh screenshots
# installs the tools) and the script ends well; in CI (CI set, as .ci/run runs, or
# XSCREEN_REQUIRED=1, as make ci runs this stage) that is a failure, and so is a run in which no
# X-screen test passed or one skipped. The tests that only write pictures or prints for the eye
# where FRAMEQS_SHOTS names a folder are picture tests ("Screens..."): this stage sets it, so they
# run here. Pictures go to BUILD_DIR/xscreen/<size>/, each suite's output to
# BUILD_DIR/xscreen/logs/.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
filter=${XSCREEN_FILTER:-'*XScreen*:*X11*:*.Screens*'}
read -r -a sizes <<<"${XSCREEN_SIZES:-1366x768 1920x1080}"
jobs=${XSCREEN_JOBS:-3}
item_timeout=${XSCREEN_TIMEOUT:-600}

# In CI the X-screen tests must run: a skip there fails the stage.
required=${XSCREEN_REQUIRED:-0}
case "${CI:-}" in "" | 0 | false | False | FALSE | no) ;; *) required=1 ;; esac
skip() {
  if [ "$required" = 1 ]; then
    echo "xscreen: X-screen tests cannot run, which fails CI: $*" >&2
    exit 1
  fi
  echo "xscreen: X-screen tests skipped: $*" >&2
  exit 0
}
missing=()
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || skip "${missing[*]} missing; run: bash tools/setup.sh screenshots"

# The test suites with X-screen tests, as "binary Suite.Test:Suite.Test…" lines.
items=()
while IFS= read -r bin; do
  suite="" tests=""
  while IFS= read -r line; do
    case "$line" in
      " "*) line=${line#"${line%%[! ]*}"}; tests+="${tests:+:}$suite.${line%% *}" ;;
      *.*) [ -n "$tests" ] && items+=("$bin $tests"); tests=""; suite=${line%%.*} ;;
    esac
  done < <(QT_QPA_PLATFORM=offscreen timeout 60 "$bin" --gtest_list_tests --gtest_filter="$filter" 2>/dev/null </dev/null)
  [ -n "$tests" ] && items+=("$bin $tests")
done < <(find "$build/tests" -type f -perm -u+x -name 'test_*' ! -path '*/CMakeFiles/*' | sort)
[ ${#items[@]} -gt 0 ] || skip "no X-screen tests built in $build/tests"

out=$build/xscreen
work=$(mktemp -d)
pids=() workers=()
# Everything this script started, by its id: a worker's running test (its timeout, which passes
# the signal on) and the worker, then the screens and their window managers.
stop_all() {
  local w c
  for w in "${workers[@]}"; do
    for c in $(ps -o pid= --ppid "$w" 2>/dev/null); do kill "$c" 2>/dev/null || true; done
    kill "$w" 2>/dev/null || true
    wait "$w" 2>/dev/null || true
  done
  workers=()
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
  rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# A virtual screen of the size with openbox on it, its display (":N") in display_of[name]; run
# in this shell, so that its processes are this script's to stop. Xvfb picks a free display
# itself, so a screen left by another run or its lock is no hindrance.
declare -A display_of
screen() {
  local size=$1 name=$2
  : >"$work/$name.display"
  Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$work/$name.display" \
    >/dev/null 2>"$work/$name.xvfb.log" </dev/null &
  local xvfb=$!
  pids+=($xvfb)
  # up when it has written its display; a server that ended is waited for no longer
  for _ in $(seq 40); do
    [ -s "$work/$name.display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.25
  done
  [ -s "$work/$name.display" ] || return 1
  display_of[$name]=":$(head -1 "$work/$name.display")"
  DISPLAY=${display_of[$name]} openbox >"$work/$name.wm.log" 2>&1 </dev/null &
  pids+=($!)
}

# The next suite for a screen of the size: its index in items, none when all are taken.
take() {
  local size=$1 n
  exec 9>>"$work/$size.lock"
  flock 9
  n=$(cat "$work/$size.next" 2>/dev/null || echo 0)
  echo $((n + 1)) >"$work/$size.next"
  flock -u 9
  exec 9>&-
  [ "$n" -lt ${#items[@]} ] && echo "$n"
}

# A screen of the size takes the suites one after another, as the size's other screens do;
# the failed ones noted.
worker() {
  local display=$1 size=$2 shots="$out/$size" k
  mkdir -p "$shots"
  while k=$(take "$size"); do
    local bin=${items[k]%% *} tests=${items[k]#* }
    local suite=${tests%%.*}
    suite=${suite//\//-}
    local log="$out/logs/$size-$(basename "$bin")-$suite.log"
    if ! DISPLAY=$display FRAMEQS_X11_DISPLAY=$display QT_QPA_PLATFORM=xcb FRAMEQS_SHOTS="$shots" \
         timeout "$item_timeout" "$bin" --gtest_filter="$tests" >"$log" 2>&1 </dev/null; then
      echo "$size $(basename "$bin") $suite" >>"$work/failed"
    fi
    grep -h '^\[  \(FAILED  \|SKIPPED \)\] [^ ]*\.' "$log" | grep -v ', listed below' | sort -u | sed "s|^|xscreen: $size |"
  done
}

for size in "${sizes[@]}"; do
  for ((j = 0; j < jobs; j++)); do
    screen "$size" "$size-$j" || { cat "$work/$size-$j.xvfb.log" >&2; skip "no X server started at $size"; }
  done
done
sleep 1   # the window managers up
# the pictures and logs of the run before, once this one can run
rm -rf "$out"
mkdir -p "$out/logs"
echo "xscreen: ${#items[@]} suites at ${sizes[*]}, $jobs screens a size"
start=$SECONDS
for size in "${sizes[@]}"; do
  for ((j = 0; j < jobs; j++)); do
    worker "${display_of[$size-$j]}" "$size" &
    workers+=($!)
  done
done
for p in "${workers[@]}"; do wait "$p"; done
workers=()
ran=$(cat "$out"/logs/*.log | grep -c '^\[       OK \]' || true)
echo "xscreen: $ran tests passed in $((SECONDS - start)) s; pictures in $out"
if [ "$required" = 1 ] && [ ! -s "$work/failed" ]; then
  # a test that skips here did not run where it must: so many skipped fail CI as none passed
  skipped=$(cat "$out"/logs/*.log | grep '^\[  SKIPPED \] [^ ]*\.' | grep -v ', listed below' | sed 's/ (.*//' | sort -u | wc -l)
  if [ "$ran" -eq 0 ] || [ "$skipped" -gt 0 ]; then
    echo "xscreen: $skipped X-screen tests skipped, $ran passed, which fails CI" >&2
    exit 1
  fi
fi
if [ -s "$work/failed" ]; then
  echo "xscreen: failed:" >&2
  while read -r size bin suite; do
    echo "---- $size $bin $suite" >&2
    grep -v '^\[ \|^$' "$out/logs/$size-$bin-$suite.log" | tail -40 >&2
  done <"$work/failed"
  exit 1
fi
