#!/usr/bin/env bash
# Screenshots of Frameqs as a user sees it, to be checked by eye: the program runs
# on a virtual screen with a window manager, at 1366x768 and at 1920x1080, on a
# fresh drive root, and is driven by the keyboard from the job list to a new job,
# its board, the job list with the job, a question and the settings window. Then the
# sheet chooser and the sheet editor's pages, history panel and history drag, from
# frameqs_sheet_screens (tools/sheet_screens), which seeds a job at the sheet step; then the
# twelve tabs of the tally window and its prints (PDF), when the tally tests are built; then the
# footing lists and a printed footing and strip page, and the stair list's page, sheets and print,
# when the list tests are built.
#
#   tools/screenshots.sh [BUILD_DIR]      (make screenshots builds first)
#
# Needs Xvfb, openbox, xdotool and ImageMagick's import: `bash tools/setup.sh
# screenshots` installs them. The pictures go to BUILD_DIR/screenshots/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
app=$build/src/app/Frameqs
out=$build/screenshots
sizes=(1366x768 1920x1080)

for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool missing; run: bash tools/setup.sh screenshots" >&2; exit 1; }
done
[ -x "$app" ] || { echo "screenshots: $app not built" >&2; exit 1; }
sheets=$build/tools/sheet_screens/frameqs_sheet_screens
cmake --build "$build" --target frameqs_sheet_screens >/dev/null 2>&1 ||
  echo "screenshots: frameqs_sheet_screens not built; no sheet editor pictures" >&2

work=$(mktemp -d)
pids=()
stop_all() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

# Waits up to $2 seconds for a window whose title matches $1; its id on stdout.
window() {
  local id
  for _ in $(seq $((${2:-20} * 4))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}

shot() {
  sleep 0.8   # let the program paint
  import -window root "$out/$size-$1.png"
  echo "  $size-$1.png"
}

keys() { xdotool key --delay 150 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 120 "$1"; sleep 0.4; }

mkdir -p "$out"
rm -f "$out"/*.png
for size in "${sizes[@]}"; do
  echo "screenshots at $size"
  : >"$work/display"
  Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 40); do [ -s "$work/display" ] && break; sleep 0.25; done
  [ -s "$work/display" ] || { echo "screenshots: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
  openbox >"$work/wm.log" 2>&1 &
  pids+=($!)
  sleep 1

  drives="$work/drives-$size"
  mkdir -p "$drives" "$work/prints"
  FRAMEQS_DRIVES="$drives" FRAMEQS_PRINT_PDF="$work/prints" "$app" >"$work/app-$size.log" 2>&1 &
  app_pid=$!
  pids+=($app_pid)
  start=$(window "zizeスタート" 30) || { echo "screenshots: no start window" >&2; cat "$work/app-$size.log" >&2; exit 1; }
  xdotool windowactivate --sync "$start" 2>/dev/null || true
  shot 1-job-list

  keys Return                         # the empty first row: a new job
  shot 2-new-job
  type_text "倉庫新築工事"
  keys Return                         # to the date box
  type_text "2026-12-16"
  keys Return                         # to the board: the first step selected
  shot 3-board

  keys Up space                       # ファイル操作: the job is written and listed
  shot 4-job-list-with-job
  keys Return                         # open it again: its board, the name box
  keys Return Return                  # name and date as they are: the first step
  keys Up Tab Tab Tab Tab space       # 終了 asks first
  if window "zize処理終了" 5 >/dev/null; then
    shot 5-message
    keys Escape                       # no: back to the name box
  else
    echo "screenshots: the end question did not come up" >&2
  fi
  keys Return Return                  # the first step selected again
  keys Return                         # the settings window
  if window "zize初期設定" 10 >/dev/null; then
    shot 6-settings
  else
    echo "screenshots: the settings window did not come up" >&2
    shot 6-no-settings
  fi
  if [ -x "$sheets" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    "$sheets" "$work/sheets-$size" >"$work/sheets-$size.log" 2>&1 ||
      { echo "screenshots: the sheet pictures failed" >&2; cat "$work/sheets-$size.log" >&2; }
    for f in "$work/sheets-$size"/screen-*.png; do
      [ -e "$f" ] || continue
      name=$(basename "$f"); name=${name#screen-}
      cp "$f" "$out/$size-$name"
      echo "  $size-$name"
    done
  fi
  stop_all
  # The twelve tally tabs on a job of sheets, and the tally prints as PDF files, through the
  # tally window test (make test_tally builds it).
  tally=$build/tests/tally/test_tally
  if [ -x "$tally" ]; then
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 40); do [ -s "$work/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -1 "$work/display")"
    openbox >"$work/wm.log" 2>&1 &
    pids+=($!)
    sleep 1
    mkdir -p "$work/tally-$size"
    QT_QPA_PLATFORM=xcb FRAMEQS_SHOTS="$work/tally-$size" "$tally" --gtest_filter='*EveryTabShowsItsControls*' \
      >"$work/tally-$size.log" 2>&1 || { echo "screenshots: the tally tabs failed" >&2; tail -20 "$work/tally-$size.log" >&2; }
    for f in "$work/tally-$size"/*; do
      [ -e "$f" ] && cp "$f" "$out/$size-$(basename "$f")" && echo "  $size-$(basename "$f")"
    done
    stop_all
  fi
  # The footing and stair lists' index pages and sheets, and printed footing, strip and stair pages as
  # PDF, through the list tests (make test_lists builds them).
  lists=$build/tests/lists/test_lists
  if [ -x "$lists" ]; then
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 40); do [ -s "$work/display" ] && break; sleep 0.25; done
    export DISPLAY=":$(head -1 "$work/display")"
    openbox >"$work/wm.log" 2>&1 &
    pids+=($!)
    sleep 1
    mkdir -p "$work/lists-$size"
    QT_QPA_PLATFORM=xcb FRAMEQS_SHOTS="$work/lists-$size" "$lists" --gtest_filter='*PrintedFootingPageCarriesTheFigureTexts*:*PrintedStripPageCarriesTheRebarTexts*:*KdnListWindowTest.PrintedPageCarriesTheCaptions*' \
      >"$work/lists-$size.log" 2>&1 || { echo "screenshots: the footing lists failed" >&2; tail -20 "$work/lists-$size.log" >&2; }
    for f in "$work/lists-$size"/*; do
      [ -e "$f" ] && cp "$f" "$out/$size-$(basename "$f")" && echo "  $size-$(basename "$f")"
    done
    stop_all
  fi
done
echo "screenshots in $out"
