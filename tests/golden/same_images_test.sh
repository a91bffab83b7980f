#!/usr/bin/env bash
# same_images_test.sh <vorel2-asm> <vorel2-image> <repository root> <scratch folder>
#
# vorel2-asm writes every image format that vorel2-image writes, through the
# same writers, so its files must equal those of vorel2-image convert --name.
# For every shipped example this assembles all fourteen outputs in one run and
# converts the .hex it wrote into each of vorel2-image's twelve formats, with
# the same name and templates, and compares the files byte for byte.
set -euo pipefail
asm=$(realpath "$1")
image=$(realpath "$2")
root=$(realpath "$3")
scratch=$4

rm -rf "$scratch"
mkdir -p "$scratch"
formats=(hex dec coe vhd v m mif mem memb ihex bin h)
compared=0 failed=0

for example in "$root"/examples/*.dvl; do
  name=$(basename "$example" .dvl)
  work=$scratch/$name
  mkdir -p "$work/asm" "$work/image"
  "$asm" -q -w -o "$work/asm" -T "$root/templates" \
    --formats=hex,dec,coe,vhd,v,m,fmt,log,mif,mem,memb,ihex,bin,h "$example"
  for ext in "${formats[@]}"; do
    "$image" convert "$work/asm/$name.hex" "$work/image/$name.$ext" --name "$name" \
      -T "$root/templates"
    if cmp -s "$work/asm/$name.$ext" "$work/image/$name.$ext"; then
      compared=$((compared + 1))
    else
      echo "FAIL: $name.$ext of vorel2-asm differs from vorel2-image convert's"
      failed=$((failed + 1))
    fi
  done
done

echo "same images: $compared equal, $failed differ"
[[ $failed == 0 && $compared -gt 0 ]]
