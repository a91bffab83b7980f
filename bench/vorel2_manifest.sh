# shellcheck shell=bash
# Sourced by bench/run.sh and bench/asm.sh.
#
# vorel2_manifest DIR: the file operations of the vorel2 run just made in
# DIR, with the sizes it left, in the order the passes do them: what the
# floor replays.
vorel2_manifest() {
  local d=$1 f
  size() { stat -c %s "$d/$1"; }
  for f in pass1.dat pass2.dat pass3.dat pass4.dat pass5.dat constant.txt labels.txt \
           prog.log prog.coe prog.fmt prog.hex prog.dec prog.vhd prog.v prog.m; do
    echo "delete $f"
  done
  echo "read prog.dvl";   echo "write pass1.dat $(size pass1.dat)"
  echo "read pass1.dat";  echo "write pass2.dat $(size pass2.dat)"; echo "write constant.txt $(size constant.txt)"
  echo "read pass2.dat";  echo "write pass3.dat $(size pass3.dat)"; echo "write labels.txt $(size labels.txt)"
  echo "read pass3.dat";  echo "write pass4.dat $(size pass4.dat)"
  echo "read pass4.dat";  echo "write pass5.dat $(size pass5.dat)"
  echo "read pass5.dat";  echo "write prog.fmt $(size prog.fmt)"
  echo "read pass5.dat";  echo "write prog.log $(size prog.log)"
  echo "read ROM_form.coe"; echo "write prog.coe $(size prog.coe)"
  echo "read ROM_form.vhd"; echo "write prog.vhd $(size prog.vhd)"
  echo "read ROM_form.v";   echo "write prog.v $(size prog.v)"
  echo "write prog.m $(size prog.m)"; echo "write prog.hex $(size prog.hex)"; echo "write prog.dec $(size prog.dec)"
  echo "console $(size console.out)"
}
