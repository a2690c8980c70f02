#!/usr/bin/env bash
# tools/setup.sh against a package manager whose lock another install holds: fake dpkg-query
# (nothing installed), sudo and apt-get on PATH; apt-get fails for the lock as often as
# $FAKE_LOCKED says (a count, or "always").
set -uo pipefail
setup=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat >"$fake/dpkg-query" <<'X'
#!/usr/bin/env bash
exit 1
X
cat >"$fake/sudo" <<'X'
#!/usr/bin/env bash
exec "$@"
X
cat >"$fake/apt-get" <<'X'
#!/usr/bin/env bash
n=$(cat "$FAKE_DIR/tries" 2>/dev/null || echo 0)
echo $((n + 1)) >"$FAKE_DIR/tries"
echo "$*" >>"$FAKE_DIR/calls"
if [ "$FAKE_LOCKED" = always ] || [ "$n" -lt "$FAKE_LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
[ "${FAKE_BROKEN:-}" = 1 ] && { echo "E: Unable to locate package nothing" >&2; exit 100; }
exit 0
X
chmod +x "$fake"/*
fail() { echo "FAIL: $*"; exit 1; }
run() {   # locked-count wait-seconds [broken]
  rm -f "$fake/tries" "$fake/calls"
  FAKE_DIR=$fake FAKE_LOCKED=$1 FAKE_BROKEN=${3:-} SETUP_LOCK_WAIT=$2 SETUP_LOCK_POLL=1 PATH="$fake:$PATH" \
    bash "$setup" screenshots >"$fake/out" 2>&1
}

# the lock is let go after two tries: both steps run, the run succeeds
run 2 30 || fail "lock let go: $(cat "$fake/out")"
grep -q "waiting up to 30 s" "$fake/out" || fail "no word of waiting: $(cat "$fake/out")"
[ "$(grep -c '^update' "$fake/calls")" = 3 ] || fail "update tried $(grep -c '^update' "$fake/calls") times"
grep -q '^install .*xvfb' "$fake/calls" || fail "install never ran"

# the lock is held past the bound: a clear failure after about the bound, install never tried
start=$SECONDS
run always 2 && fail "succeeded with the lock held"
[ $((SECONDS - start)) -le 10 ] || fail "waited $((SECONDS - start)) s past a 2 s bound"
grep -q "still holds the package lock after 2 s" "$fake/out" || fail "no clear message: $(cat "$fake/out")"
grep -q '^install' "$fake/calls" && fail "install ran with the lock held"

# another failure is not waited on
start=$SECONDS
run 0 30 1 && fail "succeeded though apt-get failed"
[ $((SECONDS - start)) -le 5 ] || fail "waited on a failure that is no lock"
grep -q "Unable to locate package" "$fake/out" || fail "apt-get's own message lost: $(cat "$fake/out")"
echo ok
