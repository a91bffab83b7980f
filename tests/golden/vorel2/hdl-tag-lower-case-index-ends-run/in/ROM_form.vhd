{begin template}
good => X"{INIT_00}",
bad => X"{INIT_0a}",
after => X"{INIT_01}"
