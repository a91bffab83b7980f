left by an earlier run: prog.m
