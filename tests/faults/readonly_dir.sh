#!/usr/bin/env bash
# A working directory in which nothing can be created or removed: the run
# reports a path/file access error (code 75), ends with the completion lines
# and status 1, and the source, the templates and an old output stay.
# Root ignores permission bits, so as root the directory is made read-only
# by a read-only bind mount in a private mount namespace; where that is not
# possible the test is skipped (status 77).
source "$(dirname "$0")/lib.sh"

PROGRAM=$'start: LOAD s00, 01\r\nJUMP start\r\n'

run_wrapped() {
  timeout -k 10 "$RUN_LIMIT" unshare --mount --propagation private \
    sh -c 'mount --bind "$PWD" "$PWD" && mount -o remount,bind,ro "$PWD" "$PWD" && cd "$PWD" && exec "$@"' \
    sh "$VOREL2" "$@" </dev/null 2>stderr.out | cat >"$SAVED/console"
  STATUS=${PIPESTATUS[0]}
  mv "$SAVED/console" console.out
}

# Probe: can this machine make the directory read-only for the run?
fresh_dir
if (( EUID == 0 )); then
  unshare --mount --propagation private sh -c \
    'mount --bind "$PWD" "$PWD" && mount -o remount,bind,ro "$PWD" "$PWD" && cd "$PWD" && ! touch probe' \
    >/dev/null 2>&1 || { echo "no read-only bind mount here (needs unshare and mount as root)"; exit 77; }
  rm -f probe
fi

for stale in none prog.log; do
  CASE=read-only-working-directory-stale-$stale
  fresh_dir
  printf '%s' "$PROGRAM" >prog.dvl
  [[ $stale != none ]] && printf 'old log\r\n' >"$stale"
  save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe prog.log
  if (( EUID == 0 )); then run_wrapped prog; else chmod a-w .; run prog; chmod u+w .; fi
  (( STATUS > 128 )) && fail "$CASE: the run was killed by signal $(( STATUS - 128 ))"
  expect_status 1
  printf '%s%s' "$ACCESS_REPORT" "$COMPLETE" >want
  expect_tail want
  for f in pass1.dat constant.txt "${OUTPUTS[@]}"; do
    [[ $f == "$stale" ]] && continue
    [[ -e $f ]] && fail "$CASE: $f was created in a read-only directory"
  done
  unchanged
done

finish
