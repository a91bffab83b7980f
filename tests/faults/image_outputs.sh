#!/usr/bin/env bash
# vorel2-image writes each output whole: under a name of its own beside the
# output, created exclusively, renamed into place only when the run has
# succeeded. Concurrent runs onto one output each leave a whole file; a link
# or a file already lying beside the output is never written through; a
# device, a named pipe and /dev/stdout are written in place; a folder is
# refused. A closed standard output and the signals end the run quietly with
# their statuses, leaving nothing behind; the memory stays bounded however
# large the input.
#   image_outputs.sh <vorel2-image> <repo-root>
source "$(dirname "$0")/lib.sh"
IMAGE=$VOREL2

fresh_dir
cp "$ROOT/tests/interop/image.hex" a.hex
awk 'BEGIN { for (i = 0; i < 1024; i++) printf "%05X\n", (i * 7) % 262144 }' > b.hex
"$IMAGE" convert a.hex ref-a.mif || fail "a.hex was not converted"
"$IMAGE" convert b.hex ref-b.mif || fail "b.hex was not converted"
cmp -s ref-a.mif ref-b.mif && fail "the two images give the same MIF"
INPUTS=(a.hex b.hex ref-a.mif ref-b.mif)

CASE="concurrent converts"
rounds=${ROUNDS:-150}
start=$SECONDS
for ((round = 0; round < rounds; round++)); do
  for i in 1 2 3 4; do
    if ((i % 2)); then in=a.hex; else in=b.hex; fi
    timeout 20 "$IMAGE" convert "$in" out.mif 2>>stderr.out &
  done
  wait
  if ! cmp -s out.mif ref-a.mif && ! cmp -s out.mif ref-b.mif; then
    fail "$CASE: round $round left an out.mif that is neither whole output"
    break
  fi
done
[[ -s stderr.out ]] && fail "$CASE: a run complained: $(head -c 300 stderr.out)"
left=$(left_beside "${INPUTS[@]}" out.mif)
[[ -z $left ]] || fail "$CASE: left behind: $left"
((SECONDS - start < 120)) || fail "$CASE: $rounds rounds took $((SECONDS - start)) s"
rm -f out.mif stderr.out

CASE="a link beside the output"
echo precious > precious.txt
ln -s precious.txt .o.mif.vorel2-image-tmp
for n in 0 1 2 3; do ln -s precious.txt ".o.mif.$n.tmp"; done
"$IMAGE" convert a.hex o.mif || fail "$CASE: the run failed"
[[ $(cat precious.txt) == precious ]] || fail "$CASE: precious.txt was written through a link"
cmp -s o.mif ref-a.mif || fail "$CASE: o.mif is not the whole output"
rm -f precious.txt .o.mif.* o.mif

CASE="a folder as the output"
mkdir d.mif
"$IMAGE" convert a.hex d.mif 2>stderr.out
STATUS=$?
expect_status 1
[[ $(cat stderr.out) == "vorel2-image: d.mif: Is a directory" ]] ||
  fail "$CASE: stderr: $(cat stderr.out)"
[[ -d d.mif ]] || fail "$CASE: the folder is gone"
rmdir d.mif

CASE="a named pipe as the output"
mkfifo pipe.mif
timeout 20 cat pipe.mif > got.mif &
reader=$!
timeout 20 "$IMAGE" convert a.hex pipe.mif || fail "$CASE: the run failed"
wait "$reader"
[[ -p pipe.mif ]] || fail "$CASE: the pipe was replaced"
cmp -s got.mif ref-a.mif || fail "$CASE: the reader got no whole output"
rm -f pipe.mif got.mif

CASE="/dev/stdout as the output"
"$IMAGE" convert a.hex /dev/stdout --to mif | cat > got.mif
cmp -s got.mif ref-a.mif || fail "$CASE: through a pipe, the output did not arrive"
: > got.mif
inode=$(stat -c %i got.mif)
"$IMAGE" convert a.hex /dev/stdout --to mif > got.mif || fail "$CASE: into a file, the run failed"
cmp -s got.mif ref-a.mif || fail "$CASE: into a file, the output did not arrive"
[[ $(stat -c %i got.mif) == "$inode" ]] || fail "$CASE: the file behind /dev/stdout was replaced"
[[ -L /dev/stdout || -e /dev/stdout ]] || fail "$CASE: /dev/stdout is gone"
rm -f got.mif

CASE="a closed standard output"
expect_quiet_closed_stdout 1 "$IMAGE" --help
expect_quiet_closed_stdout 1 "$IMAGE" --version
expect_quiet_closed_stdout 1 "$IMAGE" info a.hex
expect_quiet_closed_stdout 1 "$IMAGE" info --json a.hex
expect_quiet_closed_stdout 1 "$IMAGE" convert a.hex /dev/stdout --to mif
expect_quiet_closed_stdout 2 "$IMAGE" diff a.hex b.hex
awk 'BEGIN { for (i = 0; i < 1024; i++) print "00000" }' > zeros.hex
expect_quiet_closed_stdout 1 "$IMAGE" disasm zeros.hex
left=$(left_beside "${INPUTS[@]}" zeros.hex)
[[ -z $left ]] || fail "$CASE: left behind: $left"

CASE="signals"
for signal in INT TERM; do
  want=$([[ $signal == INT ]] && echo 130 || echo 143)
  interrupted "$signal" "$IMAGE" convert a.hex out.v -T "$ROOT/templates"
  expect_status "$want"
  [[ -s stderr.out ]] && fail "$CASE: SIG$signal: stderr: $(head -c 200 stderr.out)"
  [[ -e out.v ]] && fail "$CASE: SIG$signal left a partial out.v"
  left=$(left_beside "${INPUTS[@]}" zeros.hex)
  [[ -z $left ]] || fail "$CASE: SIG$signal left behind: $left"
done

# GNU time's maximum resident set, in KiB.
peak_kib() {
  /usr/bin/time -f %M -o peak.txt "$@" >/dev/null 2>stderr.out
  STATUS=$?
  kib=$(tail -n 1 peak.txt)
}
CASE="memory"
# AddressSanitizer's shadow and quarantine would be measured with the reader.
if [[ -x /usr/bin/time ]] && ! grep -qa __asan_init "$IMAGE"; then
  # 180 MB of #define lines of names all different through a pipe, then the
  # array.
  big_header() {
    seq -f '#define PROGRAM_WORD_VALUE_%09g 1' 5000000
    echo "int p[1024] = {$(printf '0,%.0s' {1..1023})0};"
  }
  peak_kib "$IMAGE" info /dev/stdin --from h < <(big_header)
  expect_status 0
  ((kib < 65536)) || fail "$CASE: info on 180 MB of #define lines took $kib KiB"
  # Endless input: a line of zeros is cut at 1 MiB, a .bin after 3072 bytes.
  peak_kib "$IMAGE" info /dev/zero --from hex
  expect_status 1
  [[ $(cat stderr.out) == "vorel2-image: /dev/zero:1: line longer than 1 MiB" ]] ||
    fail "$CASE: /dev/zero as hex: $(head -c 200 stderr.out)"
  ((kib < 65536)) || fail "$CASE: /dev/zero as hex took $kib KiB"
  peak_kib "$IMAGE" info /dev/zero --from bin
  expect_status 1
  ((kib < 65536)) || fail "$CASE: /dev/zero as bin took $kib KiB"
  # One MIF entry of endless words.
  peak_kib "$IMAGE" info /dev/stdin --from mif < <(printf 'WIDTH=18;\nDEPTH=1024;\nCONTENT BEGIN\n0 :'; yes ' 0' | head -n 20000000)
  expect_status 1
  ((kib < 65536)) || fail "$CASE: a MIF entry of 20 M words took $kib KiB"
fi
# Out of memory is a message and status 2, never an uncaught exception: the
# line of zeros cannot grow to its cap in 4 MB of address space (a build
# that cannot even start in so little, as one with AddressSanitizer, skips).
CASE="out of memory"
if (ulimit -v 4000 && "$IMAGE" --version >/dev/null 2>&1) 2>/dev/null; then
  (ulimit -v 4000 && "$IMAGE" info /dev/zero --from hex >/dev/null 2>stderr.out)
  STATUS=$?
  expect_status 2
  [[ $(cat stderr.out) == "vorel2-image: out of memory" ]] || fail "$CASE: stderr: $(head -c 200 stderr.out)"
fi
finish
