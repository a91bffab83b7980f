left by an earlier run: prog.v
