left by an earlier run: prog.vhd
