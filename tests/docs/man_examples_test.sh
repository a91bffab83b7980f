#!/usr/bin/env bash
# man_examples_test.sh <build folder> <repository root> <scratch folder>
#
# Every example in the EXAMPLES section of the four man pages runs as
# written: the build is installed into a scratch prefix, whose bin/ is put
# first on the PATH, and the command lines of each page (the lines between
# .nf and .fi, the roff escapes undone) run one after the other as one shell
# script, in a folder of their own that holds the files the page's text says
# the user has. The prefix the pages name, /usr/local, stands for the scratch
# prefix, and ~ for a home that holds the vorel2 sources as ~/vorel2.
set -euo pipefail
build=$(realpath "$1")
root=$(realpath "$2")
scratch=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/home"
scratch=$(realpath "$scratch")
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" > "$scratch/install.txt" 2>&1 ||
  { cat "$scratch/install.txt"; fail "cmake --install failed"; }
ln -s "$root" "$scratch/home/vorel2"
export PATH="$prefix/bin:$PATH" HOME="$scratch/home"
unset VOREL2_TEMPLATES GITHUB_ACTIONS

# examples <man page>: its example command lines, as a shell reads them.
examples() {
  awk '/^\.SH EXAMPLES/ { in_section = 1; next }
       /^\.SH/ { in_section = 0 }
       in_section && /^\.nf/ { in_block = 1; next }
       in_section && /^\.fi/ { in_block = 0; next }
       in_section && in_block { print }' "$1" |
    sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\e/\\/g' -e "s|/usr/local|$prefix|g"
}

# The files each page's text says the user has.
prepare() {
  case $1 in
    vorel2-asm)
      mkdir -p src
      cp "$root/examples/blink.dvl" src/pwm.dvl
      cp "$root/examples/uart_tx.dvl" src/
      ;;
    vorel2-image)
      # An image of a program in three formats, an older image with the
      # labels of its run, and two builds of one program to compare.
      cp "$root/examples/blink.dvl" prog.dvl
      vorel2-asm -q -w --formats=hex,coe --name prog prog.dvl
      cp prog.hex old.hex
      (mkdir -p run && cd run && cp "$root/examples/blink.dvl" "$root"/templates/ROM_form.* . &&
        vorel2 blink > /dev/null && cp labels.txt ..)
      mkdir -p build1 build2
      cp prog.hex build1/
      vorel2-image convert prog.hex build2/prog.mif
      ;;
    vorel2-sim)
      # "the shipped uart_tx example", and the output kept as expected.txt.
      cp "$root/examples/uart_tx.dvl" .
      printf '0 0A 01\n0 09 A5\n100 0A 00\n' > send.txt
      vorel2-sim --stimulus send.txt --cycles 1300 uart_tx.dvl > expected.txt
      ;;
  esac
}

for page in "$root"/docs/*.1; do
  name=$(basename "$page" .1)
  work=$scratch/$name
  mkdir -p "$work"
  examples "$page" > "$scratch/$name.sh"
  [[ -s $scratch/$name.sh ]] || fail "$name.1 has no example"
  (cd "$work" && prepare "$name") || fail "the files for the examples of $name.1 could not be made"
  echo "== $name.1"
  cat "$scratch/$name.sh"
  if ! (cd "$work" && bash -e "$scratch/$name.sh" > "$scratch/$name.out" 2>&1); then
    cat "$scratch/$name.out"
    fail "an example of $name.1 failed"
  fi
done
echo "PASS"
