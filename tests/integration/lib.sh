# Helpers shared by the integration scripts.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# expect_outputs <folder> <name>: every output of one program exists there.
expect_outputs() {
  local ext
  for ext in coe vhd v m hex dec fmt log; do
    [[ -f $1/$2.$ext ]] || fail "$1/$2.$ext was not written"
  done
}

# expect_no_pass_files <folder>...: vorel2-asm left no pass file behind.
expect_no_pass_files() {
  local left
  left=$(find "$@" -maxdepth 1 \( -name 'pass?.dat' -o -name constant.txt -o -name labels.txt \) -print)
  [[ -z $left ]] || fail "pass files left behind: $left"
}

# newer_files <marker> <folder>...: the files of the folders changed after the marker.
newer_files() {
  local marker=$1
  shift
  find "$@" -type f -newer "$marker" -print
}

# new_marker <file>: a time mark that later writes are certainly newer than.
new_marker() {
  sleep 1.1
  touch "$1"
  sleep 1.1
}

# set_up_sources <scratch>: copies of two examples, a faulty program, a
# program named loop and the shipped templates, so the test can change them.
set_up_sources() {
  mkdir -p "$1/src" "$1/templates"
  cp "$root/examples/blink.dvl" "$root/examples/uart_tx.dvl" "$1/src/"
  cp "$root/templates/ROM_form.coe" "$root/templates/ROM_form.vhd" "$root/templates/ROM_form.v" \
    "$1/templates/"
  printf 'start: LOAD s00, 00\n       JUMP nowhere\n' > "$1/src/faulty.dvl"
  # A name that VHDL reserves, and no other format of the tests.
  printf 'start: JUMP start\n' > "$1/src/loop.dvl"
}
