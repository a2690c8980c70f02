#!/usr/bin/env bash
# tools/xscreen_tests.sh where the X-screen tests cannot run, with stand-ins on PATH for the X
# server, the window manager, xdotool and a test binary: in CI (CI=true, or XSCREEN_REQUIRED=1
# as make ci gives it) each way of not running fails, naming why; outside CI each is a skip
# that says why and ends well. A stand-in screen on which the test passes ends well in CI, one
# on which it, or one test of several, skips fails there.
set -uo pipefail
script=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# bin/: the tools that start; nox/: an X server that cannot start; noxvfb/: no X server at all
# (only what the script needs before it looks for one). The screen's X server gives its display
# and waits; the window manager waits.
mkdir -p "$fake/bin" "$fake/nox" "$fake/noxvfb" "$fake/build/tests" "$fake/empty/tests"
printf '#!/usr/bin/env bash\necho 99 >&5\nexec sleep 60\n' >"$fake/bin/Xvfb"
printf '#!/usr/bin/env bash\nexec sleep 60\n' >"$fake/bin/openbox"
printf '#!/usr/bin/env bash\nexit 0\n' >"$fake/bin/xdotool"
printf '#!/usr/bin/env bash\necho "_XSERVTransSocketUNIXCreateListener: cannot start" >&2\nexit 1\n' >"$fake/nox/Xvfb"
cp "$fake/bin/openbox" "$fake/bin/xdotool" "$fake/noxvfb/"
ln -s "$(command -v dirname)" "$fake/noxvfb/dirname"
# A test binary with one X-screen test; it passes, or skips when FAKE_SKIP is set.
cat >"$fake/build/tests/test_fake" <<'X'
#!/usr/bin/env bash
case "$*" in
  *--gtest_list_tests*) printf 'FakeTest.\n  KeysOnTheXScreen\n' ;;
  *) case "${FAKE_SKIP:-}" in
       "") echo '[       OK ] FakeTest.KeysOnTheXScreen (0 ms)' ;;
       one) echo '[       OK ] FakeTest.PictureOnTheXScreen (0 ms)'
            echo '[  SKIPPED ] FakeTest.KeysOnTheXScreen (0 ms)'
            echo '[  SKIPPED ] 1 test, listed below:'
            echo '[  SKIPPED ] FakeTest.KeysOnTheXScreen' ;;
       *) echo '[  SKIPPED ] FakeTest.KeysOnTheXScreen (0 ms)' ;;
     esac ;;
esac
X
chmod +x "$fake"/bin/* "$fake"/nox/* "$fake"/noxvfb/* "$fake/build/tests/test_fake"

# run CI|local PATH BUILD [VAR=value ...]: the script's exit code in $rc, its output in $fake/out
run() {
  local where=$1 path=$2 build=$3
  shift 3
  local ci=(-u CI -u XSCREEN_REQUIRED)
  [ "$where" = CI ] && ci=(-u XSCREEN_REQUIRED CI=true)
  env "${ci[@]}" XSCREEN_SIZES=1366x768 XSCREEN_JOBS=1 PATH="$path" "$@" \
    "$(command -v bash)" "$script" "$build" >"$fake/out" 2>&1 </dev/null
  rc=$?
}
expect() {   # what rc text
  [ "$rc" = "$2" ] || fail "$1: exit $rc, not $2: $(cat "$fake/out")"
  grep -q -- "$3" "$fake/out" || fail "$1: no \"$3\" in: $(cat "$fake/out")"
}

run CI "$fake/noxvfb" "$fake/build"
expect "CI without Xvfb" 1 "cannot run, which fails CI: Xvfb missing"
run local "$fake/noxvfb" "$fake/build"
expect "a machine without Xvfb" 0 "skipped: Xvfb missing"
run CI "$fake/nox:$fake/bin:$PATH" "$fake/build"
expect "CI with an X server that cannot start" 1 "cannot run, which fails CI: no X server started at 1366x768"
run local "$fake/nox:$fake/bin:$PATH" "$fake/build"
expect "a machine whose X server cannot start" 0 "skipped: no X server started"
run CI "$fake/bin:$PATH" "$fake/empty"
expect "CI with no X-screen test built" 1 "cannot run, which fails CI: no X-screen tests built"
run local "$fake/bin:$PATH" "$fake/empty"
expect "a machine with no X-screen test built" 0 "skipped: no X-screen tests built"
# make ci's stage outside CI's environment: required all the same
env -u CI XSCREEN_REQUIRED=1 PATH="$fake/noxvfb" "$(command -v bash)" "$script" "$fake/build" >"$fake/out" 2>&1 </dev/null
rc=$?
expect "make ci's stage without Xvfb" 1 "Xvfb missing"
run CI "$fake/bin:$PATH" "$fake/build" FAKE_SKIP=1
expect "CI whose X-screen tests all skip" 1 "1 X-screen tests skipped, 0 passed, which fails CI"
run CI "$fake/bin:$PATH" "$fake/build" FAKE_SKIP=one
expect "CI where one X-screen test passes and one skips" 1 "1 X-screen tests skipped, 1 passed, which fails CI"
run local "$fake/bin:$PATH" "$fake/build" FAKE_SKIP=one
expect "a machine where one X-screen test skips" 0 "1 tests passed"
run CI "$fake/bin:$PATH" "$fake/build"
expect "CI whose X-screen test passes" 0 "1 tests passed"
echo "xscreen stage: 11 cases as expected"
