# Started by the runner through "--emulator /bin/sh": shows its argument and
# the permissions of the file that the case's "readonly" names.
printf 'ran %s\n' "$1"
stat -c %A ro.txt
