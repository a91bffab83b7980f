# shellcheck shell=bash disable=SC2034
# Shared by the fault scripts: a fresh working directory, the shipped
# templates, runs of the binary with a time guard, and checks that report the
# first difference. Sourced as: source lib.sh <vorel2> <repo-root>
set -uo pipefail

VOREL2=${1:?usage: <script> <vorel2> <repo-root>}
ROOT=${2:?usage: <script> <vorel2> <repo-root>}
RUN_LIMIT=${RUN_LIMIT:-900}   # seconds a run may take before it counts as hung
FAILED=0

WORK=$(mktemp -d -t vorel2-faults.XXXXXX)
SAVED=$(mktemp -d -t vorel2-saved.XXXXXX)
cleanup() { [[ -n ${KEEP:-} ]] && { echo "kept $WORK" >&2; return; }; chmod -R u+w "$WORK" 2>/dev/null; rm -rf "$WORK" "$SAVED"; }
trap cleanup EXIT
cd "$WORK" || exit 1

fail() { echo "FAIL: $*" >&2; FAILED=1; }
finish() { (( FAILED == 0 )) && echo "all checks passed"; exit "$FAILED"; }

# fresh_dir: empties the working directory and puts the shipped templates in.
fresh_dir() {
  cd / && chmod -R u+w "$WORK" 2>/dev/null
  rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
  local t
  for t in ROM_form.vhd ROM_form.v ROM_form.coe; do
    cp "$ROOT/templates/$t" . || { echo "missing template $ROOT/templates/$t" >&2; exit 1; }
  done
}

# save NAME...: keeps copies of inputs to compare after the run.
save() {
  rm -rf "$SAVED" && mkdir -p "$SAVED"
  local f
  for f in "$@"; do [[ -f $f ]] && cp -p "$f" "$SAVED/$f"; done
}
# unchanged: every saved file is byte-identical in the working directory.
unchanged() {
  local f
  for f in "$SAVED"/*; do
    [[ -e $f ]] || continue
    cmp -s "$f" "$(basename "$f")" || fail "$CASE: $(basename "$f") was changed by the run"
  done
}

# run ARGS...: runs vorel2 with stdin from /dev/null; console in ./console.out
# (written through a pipe, so that a file size limit on the run does not
# apply to it), exit status in $STATUS. A run that outlives RUN_LIMIT fails.
run() {
  local -a st
  timeout -k 10 "$RUN_LIMIT" ${PREFIX:-} "$VOREL2" "$@" </dev/null 2>stderr.out | cat >"$SAVED/console"
  st=("${PIPESTATUS[@]}")
  STATUS=${st[0]}
  mv "$SAVED/console" console.out
  (( STATUS == 124 || STATUS == 137 )) && fail "$CASE: the run did not end within $RUN_LIMIT s"
  (( STATUS > 128 )) && fail "$CASE: the run was killed by signal $(( STATUS - 128 ))"
  return 0
}

expect_status() {
  [[ $STATUS == "$1" ]] || fail "$CASE: exit status $STATUS, expected $1"
}

# The console from the line after the banner (the banner is four lines: the
# version line, an empty line, the title and an empty line).
after_banner() { tail -n +5 console.out; }

# expect_after_banner FILE: the console after the banner is exactly FILE.
expect_after_banner() {
  if ! after_banner | cmp -s - "$1"; then
    fail "$CASE: console differs from the expected text"
    after_banner | cmp - "$1" | head -n 1 >&2
    diff <(after_banner | cut -c1-120) <(cut -c1-120 "$1") | head -n 20 >&2
  fi
}

# expect_tail FILE: the console ends with exactly the bytes of FILE.
expect_tail() {
  local n
  n=$(wc -c <"$1")
  if ! tail -c "$n" console.out | cmp -s - "$1"; then
    fail "$CASE: console does not end with the expected text"
    echo "--- expected end:" >&2; cut -c1-120 "$1" >&2
    echo "--- actual end:" >&2; tail -c "$n" console.out | cut -c1-120 >&2
  fi
}

expect_contains() {  # expect_contains FILE TEXT
  grep -qF -- "$2" "$1" || fail "$CASE: $1 lacks the text '$2'"
}
expect_exists() { local f; for f in "$@"; do [[ -e $f ]] || fail "$CASE: $f does not exist"; done; }
expect_absent() { local f; for f in "$@"; do [[ -e $f ]] && fail "$CASE: $f exists"; done; return 0; }

# Texts of the run's ending, as the console shows them.
COMPLETE=$'\nVOREL2 complete.\n\n'
SUCCESS=$'\nVOREL2 successful.\n'"$COMPLETE"
CORRECT=$'\nPlease correct and try again.\n'"$COMPLETE"
ACCESS_REPORT=$'\nERROR - This error was probably caused during an attempt to
        specify to run the program with either the executable
        or the DVL file in a remote location or network drive.
        Please place all files in a working directory and
        execute locally.\n'
# The start of the report for an unlisted code; the contact lines that follow
# are the implementer's own.
unexpected_report() {
  printf 'err number =  %d \nUnexpected Error!\n\n    Your DVL file would be a useful test case,\n    so please consider sending it and VOREL2 version details to:- \n\n' "$1"
}

# The outputs of a successful run of prog.dvl.
OUTPUTS=(prog.log prog.coe prog.vhd prog.v prog.m prog.fmt prog.hex prog.dec)

# lines FILE: the number of CR LF line ends in FILE.
# count.dvl: a program without warnings that writes a counter to port 01
# for ever.
write_count_dvl() {
  cat > count.dvl <<'EOF'
CONSTANT led_port, 01
NAMEREG s00, count
       LOAD count, 00
loop:  OUTPUT count, led_port
       ADD count, 01
       JUMP loop
EOF
}

crlf_lines() { grep -c $'\r$' "$1"; }

# closed_stdout CMD...: runs CMD with a standard output that nobody reads any
# more (a pipe whose last reader closed before the run: every write fails at
# once, with no race against a reader such as head), stdin from /dev/null
# and stderr into ./stderr.out; the exit status in $STATUS.
closed_stdout() {
  local fifo=.closed-stdout.fifo reader writer
  rm -f "$fifo" && mkfifo "$fifo" || exit 1
  exec {reader}<>"$fifo"
  exec {writer}>"$fifo"
  exec {reader}<&-
  rm -f "$fifo"
  timeout -k 5 60 "$@" >&"$writer" 2>stderr.out </dev/null
  STATUS=$?
  exec {writer}>&-
}

# expect_quiet_closed_stdout STATUS CMD...: CMD into a closed standard output
# ends with STATUS, by no signal, and says nothing on stderr.
expect_quiet_closed_stdout() {
  local want=$1
  shift
  closed_stdout "$@"
  [[ $STATUS == "$want" ]] || fail "$* into a closed pipe: status $STATUS, expected $want"
  [[ -s stderr.out ]] && fail "$* into a closed pipe wrote to stderr: $(head -c 200 stderr.out)"
  return 0
}

# interrupted SIGNAL CMD...: runs CMD under strace with every write held up
# for two seconds, so that SIGNAL, sent half a second in, finds the run with
# its outputs begun (with INTERRUPTED_AT=read: every read, so that it finds
# the run reading its input); the exit status in $STATUS.
interrupted() {
  local signal=$1 tracer tracee call=${INTERRUPTED_AT:-write}
  shift
  # LeakSanitizer cannot run under a tracer; a build without it ignores this.
  ASAN_OPTIONS=detect_leaks=0 \
    strace -f -qq -o /dev/null -e trace="$call" -e inject="$call":delay_enter=2000000 "$@" \
    </dev/null >/dev/null 2>stderr.out &
  tracer=$!
  sleep 0.5
  tracee=$(pgrep -P "$tracer" | head -n 1)
  [[ -n $tracee ]] || { fail "$*: no traced process to signal"; wait "$tracer"; return; }
  kill -s "$signal" "$tracee"
  wait "$tracer"
  STATUS=$?
}

# left_beside FILE...: the names in the working directory beyond FILE... and
# the fault scripts' own, as a run that left a file behind shows.
left_beside() {
  local name keep
  for name in .* *; do
    [[ $name == . || $name == .. || ! -e $name && ! -L $name ]] && continue
    for keep in "$@" stderr.out ROM_form.vhd ROM_form.v ROM_form.coe; do
      [[ $name == "$keep" ]] && continue 2
    done
    echo "$name"
  done
}
